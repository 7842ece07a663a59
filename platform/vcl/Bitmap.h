#pragma once
// A bitmap of the widget framework: pixels loaded from a bitmap resource of a module (24 bits
// a pixel, as the Windows bitmap format stores them), offered through a handle.

#include "platform/rtl/Resources.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Vcl {

// What a bitmap's handle names: its pixels, while the bitmap lives.
using HBITMAP = cairo_surface_t*;

class TBitmap : public Rtl::TObject {
public:
    TBitmap() = default;
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Replaces the pixels by those of the bitmap resource Name of Module. EResNotFound for a
    // resource the module lacks, Rtl::Exception for one that is no uncompressed 24-bit bitmap.
    void LoadFromResourceName(const Rtl::TResourceModule& Module, const std::string& Name);

    int32_t Width() const;
    int32_t Height() const;
    // Null while nothing is loaded; freed with the bitmap, so whoever keeps the pixels copies them.
    HBITMAP Handle() const { return FSurface; }

private:
    cairo_surface_t* FSurface = nullptr;
};

} // namespace Vcl
