#pragma once
// Small cairo helpers of the painting code.

#include <cairo.h>

#include <cstdint>

namespace Vcl {

// Keeps a context's state for the length of a scope, also when painting raises.
class TSavedContext {
public:
    explicit TSavedContext(cairo_t* Context) : FContext(Context) { cairo_save(FContext); }
    ~TSavedContext() { cairo_restore(FContext); }
    TSavedContext(const TSavedContext&) = delete;
    TSavedContext& operator=(const TSavedContext&) = delete;

private:
    cairo_t* FContext;
};

// Color is 0xAARRGGBB.
inline void SetSourceColor(cairo_t* Context, uint32_t Color)
{
    const auto Channel = [Color](int Shift) { return ((Color >> Shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(Context, Channel(16), Channel(8), Channel(0), Channel(24));
}

} // namespace Vcl
