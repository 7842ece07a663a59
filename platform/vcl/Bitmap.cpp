/*
 * Decodes an uncompressed 24-bit bitmap resource into a cairo image surface that the object owns.
 * Loading checks the headers, the size and the length of the data before it creates a surface,
 * then copies the pixels row by row. Width and Height read the surface and give 0 while there is
 * none.
 */
#include "platform/vcl/Bitmap.h"

#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <cstring>

namespace Vcl {

namespace {

uint32_t Read32(const uint8_t* At) { return At[0] | At[1] << 8 | At[2] << 16 | uint32_t{At[3]} << 24; }
uint16_t Read16(const uint8_t* At) { return static_cast<uint16_t>(At[0] | At[1] << 8); }

// The file header (14 bytes) and the info header (40) of an uncompressed 24-bit bitmap.
constexpr size_t HeadersSize = 54;
constexpr int32_t LargestSide = 16384;

} // namespace

TBitmap::~TBitmap()
{
    if (FSurface)
        cairo_surface_destroy(FSurface);
}

void TBitmap::LoadFromResourceName(const Rtl::TResourceModule& Module, const std::string& Name)
{
    Rtl::TResourceStream Stream(Module, Name);
    const uint8_t* Data = Stream.Data();
    const size_t Size = Stream.Size();
    // Always throws, so the code after a failed check is not reached and may rely on what was
    // checked.
    const auto Refuse = [&](const std::string& Why) {
        throw Rtl::Exception("Bitmap resource " + Name + " of module " + Module.Name() + " " + Why);
    };
    if (Size < HeadersSize || Data[0] != 'B' || Data[1] != 'M')
        Refuse("is no bitmap");
    const uint32_t Offset = Read32(Data + 10);
    if (Read32(Data + 14) < 40 || Offset < HeadersSize)
        Refuse("has no header of a bitmap");
    const auto Width = static_cast<int32_t>(Read32(Data + 18));
    // In 64 bits: the most negative height has no positive twin in 32.
    const auto RawHeight = static_cast<int64_t>(static_cast<int32_t>(Read32(Data + 22)));
    if (Read16(Data + 28) != 24 || Read32(Data + 30) != 0)
        Refuse("is no uncompressed bitmap of 24 bits a pixel");
    // Rows run from the bottom up unless the height is negative.
    const bool BottomUp = RawHeight > 0;
    const int64_t Height = BottomUp ? RawHeight : -RawHeight;
    if (Width <= 0 || Height <= 0 || Width > LargestSide || Height > LargestSide)
        Refuse("has a size no bitmap has");
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes of pixels and a stride
    // of 16.
    const size_t Stride = (static_cast<size_t>(Width) * 3 + 3) / 4 * 4;
    // Offset is compared first because Size - Offset is unsigned and would wrap if Offset were
    // larger.
    if (Offset > Size || Stride * static_cast<size_t>(Height) > Size - Offset)
        Refuse("is cut short");

    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, static_cast<int>(Height));
    if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
        // Released before Refuse, which throws and would otherwise leak it.
        cairo_surface_destroy(Surface);
        Refuse("cannot be held in memory");
    }
    cairo_surface_flush(Surface);
    unsigned char* Pixels = cairo_image_surface_get_data(Surface);
    const int PixelStride = cairo_image_surface_get_stride(Surface);
    for (int64_t Y = 0; Y < Height; ++Y) {
        const uint8_t* Row = Data + Offset + Stride * static_cast<size_t>(BottomUp ? Height - 1 - Y : Y);
        auto* Target = reinterpret_cast<uint32_t*>(Pixels + static_cast<ptrdiff_t>(Y) * PixelStride);
        for (int32_t X = 0; X < Width; ++X) {
            const uint8_t* Pixel = Row + 3 * static_cast<size_t>(X);
            // The file stores blue, green, red; the surface wants one 32-bit value with red above
            // green above blue, so bytes 1, 2, 3 become 0xFF030201.
            Target[X] = 0xFF000000u | uint32_t{Pixel[2]} << 16 | uint32_t{Pixel[1]} << 8 | Pixel[0];
        }
    }
    cairo_surface_mark_dirty(Surface);
    // The old surface goes only after the new one is complete, so a load that throws leaves the
    // previous pixels in place.
    if (FSurface)
        cairo_surface_destroy(FSurface);
    FSurface = Surface;
}

int32_t TBitmap::Width() const { return FSurface ? cairo_image_surface_get_width(FSurface) : 0; }

int32_t TBitmap::Height() const { return FSurface ? cairo_image_surface_get_height(FSurface) : 0; }

} // namespace Vcl
