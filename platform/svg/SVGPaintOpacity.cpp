/*
 * Composites a drawing as one unit under a shared opacity, optionally turned grey first.
 * PushOpacity redirects drawing on the context into a temporary group, which either PopOpacity or
 * PopGreyed must end. PopGreyed rewrites the group's pixels in place, then leaves the painting to
 * PopOpacity.
 */
#include "platform/svg/SVGPaint.h"

#include "platform/svg/SVGPaintDetail.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Svg::Paint {

namespace {

// Luminance weights out of 256 (0.2126, 0.7152, 0.0722). Applied to premultiplied
// channels, the grey stays within the pixel's alpha.
constexpr uint32_t RedWeight = 54;
constexpr uint32_t GreenWeight = 183;
constexpr uint32_t BlueWeight = 19;

uint32_t GreyPixel(uint32_t Pixel)
{
    const uint32_t Red = (Pixel >> 16) & 0xFF;
    const uint32_t Green = (Pixel >> 8) & 0xFF;
    const uint32_t Blue = Pixel & 0xFF;
    // The weights add up to 256 and the 128 rounds to nearest, so white stays white: (256 * 255 +
    // 128) >> 8 = 255.
    const uint32_t Grey = (RedWeight * Red + GreenWeight * Green + BlueWeight * Blue + 128) >> 8;
    return (Pixel & 0xFF000000u) | (Grey << 16) | (Grey << 8) | Grey;
}

void GreyImage(cairo_surface_t* Image)
{
    const cairo_format_t Format = cairo_image_surface_get_format(Image);
    if (Format != CAIRO_FORMAT_ARGB32 && Format != CAIRO_FORMAT_RGB24) {
        return; // no colour to take away
    }
    cairo_surface_flush(Image);
    unsigned char* Data = cairo_image_surface_get_data(Image);
    const int Width = cairo_image_surface_get_width(Image);
    const int Height = cairo_image_surface_get_height(Image);
    const int Stride = cairo_image_surface_get_stride(Image);
    if (Data == nullptr) {
        return;
    }
    for (int Y = 0; Y < Height; ++Y) {
        unsigned char* Row = Data + static_cast<std::ptrdiff_t>(Y) * Stride;
        for (int X = 0; X < Width; ++X) {
            uint32_t Pixel = 0;
            // Cairo keeps a pixel as a native-endian 32-bit word, so copying it whole keeps
            // GreyPixel's shifts right on either byte order.
            std::memcpy(&Pixel, Row + 4 * X, 4);
            Pixel = GreyPixel(Pixel);
            std::memcpy(Row + 4 * X, &Pixel, 4);
        }
    }
    cairo_surface_mark_dirty(Image);
}

} // namespace

void PushOpacity(cairo_t* Cr) { cairo_push_group(Cr); }

void PopOpacity(cairo_t* Cr, float Opacity)
{
    cairo_pattern_t* Group = cairo_pop_group(Cr);
    cairo_save(Cr);
    cairo_set_source(Cr, Group);
    cairo_paint_with_alpha(Cr, Detail::UnitOpacity(Opacity));
    cairo_restore(Cr);
    // Popping the group handed over a reference, which must be released here.
    cairo_pattern_destroy(Group);
}

void PopGreyed(cairo_t* Cr, float Opacity)
{
    cairo_surface_t* Target = cairo_get_group_target(Cr);
    cairo_surface_flush(Target);
    cairo_surface_t* Image = cairo_surface_map_to_image(Target, nullptr);
    GreyImage(Image);
    // Unmapping writes the edits back and ends Image, so it must precede popping the group.
    cairo_surface_unmap_image(Target, Image);
    PopOpacity(Cr, Opacity);
}

} // namespace Svg::Paint
