#pragma once
// The few cairo chores the widget layers share: scoped state, owning pointers, status checks,
// a context for measuring outside a paint and 0xAARRGGBB colours.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Cairo {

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

struct TContextRelease {
    void operator()(cairo_t* Context) const { cairo_destroy(Context); }
};
struct TSurfaceRelease {
    void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
};
using TContextPtr = std::unique_ptr<cairo_t, TContextRelease>;
using TSurfacePtr = std::unique_ptr<cairo_surface_t, TSurfaceRelease>;

// Raises Rtl::Exception "What: reason" unless Status is success.
void CheckStatus(cairo_status_t Status, const std::string& What);

// A context on a surface of one pixel, where text and paths are measured outside a paint.
TContextPtr MakeScratchContext();

// Color is 0xAARRGGBB.
void SetSourceColor(cairo_t* Context, uint32_t Color);

} // namespace Cairo
