/*
 * Both comparisons read the 32-bit premultiplied pixels straight from the cairo surfaces,
 * composite them over white and judge a pair by its largest channel difference. ShareWithin turns
 * that into the fraction of pixels that match in both directions. WriteComparison uses the same
 * measure to colour a map beside the two images, so a pixel marked red there is one that fails at
 * the same tolerance with no reach. The readers borrow the bitmaps' memory, so the bitmaps must
 * stay alive and unchanged while a comparison runs.
 */
#include "tests/support/PixelComparison.h"

#include "tests/support/TestPaths.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace ZV::Dravik::Testing {

namespace {

using TChannels = std::array<int, 4>; // red, green, blue over white; then alpha

// Premultiplied pixels composite over white by adding the white that shows through.
TChannels OverWhite(uint32_t Premultiplied)
{
    // A premultiplied channel is at most its alpha, so no sum passes 255. Half-transparent red
    // 0x80800000 has alpha 128, lets 127 of the white through and becomes 255, 127, 127 with alpha
    // 128.
    const int A = int(Premultiplied >> 24);
    const int Through = 255 - A;
    return {int((Premultiplied >> 16) & 0xFF) + Through, int((Premultiplied >> 8) & 0xFF) + Through,
            int(Premultiplied & 0xFF) + Through, A};
}

class TPixelReader {
public:
    explicit TPixelReader(const Gdip::TZVGPBitmap& B)
    {
        // Without a surface FData stays null, so operator() may be called just for pixels of a
        // bitmap that has one.
        if (!B.Surface())
            return;
        // Cairo may still hold drawing back; its pixel memory is up to date for direct reading
        // after a flush.
        cairo_surface_flush(B.Surface());
        FData = cairo_image_surface_get_data(B.Surface());
        FStride = cairo_image_surface_get_stride(B.Surface());
    }
    uint32_t operator()(int X, int Y) const
    {
        // The stride counts bytes and may include padding, so the row is found on the byte pointer
        // before the cast to whole pixels. Nothing checks X and Y; callers keep them inside the
        // bitmap.
        return reinterpret_cast<const uint32_t*>(FData + Y * FStride)[X];
    }

private:
    // Borrowed from the surface, not freed here.
    const unsigned char* FData = nullptr;
    int FStride = 0;
};

int Difference(const TChannels& A, const TChannels& B)
{
    // The worst channel decides, not the sum: 255, 127, 127, 128 against 255, 255, 255, 0 gives
    // 128.
    int Worst = 0;
    for (size_t I = 0; I < A.size(); ++I)
        Worst = std::max(Worst, std::abs(A[I] - B[I]));
    return Worst;
}

Gdip::TZVGPColor Opaque(int R, int G, int B)
{
    return Gdip::MakeColor(0xFF, uint8_t(R), uint8_t(G), uint8_t(B));
}

Gdip::TZVGPColor DifferenceShade(const TChannels& Actual, const TChannels& Expected, int Tolerance)
{
    const int D = Difference(Actual, Expected);
    if (D <= Tolerance) {
        // The three channels sum to 0..765, and 765 / 19 is 40, so black gives 215 and white 255
        // without overflowing a byte.
        const int Grey = 215 + (Expected[0] + Expected[1] + Expected[2]) / 19; // faint, 215..255
        return Opaque(Grey, Grey, Grey);
    }
    // A difference of 1 gives 179, a pale red; from 180 on the result is 0, pure red.
    const int Fade = std::max(0, 180 - D); // the larger the difference, the deeper the red
    return Opaque(255, Fade, Fade);
}

std::string SafeFileName(const std::string& Name)
{
    std::string Safe = Name;
    // A slash is replaced too, so a name cannot lead into another folder. The cast matters because
    // isalnum is undefined for negative char values. Different names can end up the same: "a b"
    // and "a/b" both become "a_b".
    for (char& C : Safe)
        if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '-' || C == '_' || C == '.'))
            C = '_';
    return Safe;
}

} // namespace

double ShareWithin(const Gdip::TZVGPBitmap& A, const Gdip::TZVGPBitmap& B, int Tolerance, int Reach)
{
    // This comes before the test for emptiness, so an empty bitmap against a filled one gives 0
    // and not 1.
    if (A.Width() != B.Width() || A.Height() != B.Height())
        return 0;
    const long Total = long(A.Width()) * A.Height();
    if (Total == 0)
        return 1;
    const TPixelReader PixelA(A), PixelB(B);
    // The window is cut off at the bitmap's edges; A's size serves for both because they are equal
    // by now. With a Reach of 0 it is the one pixel at X, Y. A pixel without a match costs up to
    // (2 * Reach + 1) squared comparisons.
    auto MatchesNear = [&](const TPixelReader& Own, const TPixelReader& Other, int X, int Y) {
        const TChannels C = OverWhite(Own(X, Y));
        for (int J = std::max(0, Y - Reach); J <= std::min(A.Height() - 1, Y + Reach); ++J)
            for (int I = std::max(0, X - Reach); I <= std::min(A.Width() - 1, X + Reach); ++I)
                if (Difference(C, OverWhite(Other(I, J))) <= Tolerance)
                    return true;
        return false;
    };
    // Both directions are needed. If A has a single black dot on white and B is all white, B's
    // pixel finds white beside the dot in A, but the dot finds no black in B, so the pixel counts
    // as different.
    long Alike = 0;
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            Alike += MatchesNear(PixelA, PixelB, X, Y) && MatchesNear(PixelB, PixelA, X, Y);
    return double(Alike) / double(Total);
}

std::string WriteComparison(const Gdip::TZVGPBitmap& Actual, const Gdip::TZVGPBitmap& Expected, int Tolerance,
                            const std::string& Name)
{
    constexpr int Gap = 4;
    // Images 10 and 20 wide give 10 + 20 + 20 + 8 = 58. The height is at least 1, so two empty
    // images still give a sheet with pixels to save.
    const int Width = Actual.Width() + Expected.Width() + std::max(Actual.Width(), Expected.Width()) + 2 * Gap;
    const int Height = std::max({Actual.Height(), Expected.Height(), 1});
    Gdip::TZVGPBitmap Sheet(Width, Height);
    // The grey stays visible in the gaps and below the shorter image.
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Sheet.SetPixel(X, Y, Opaque(128, 128, 128));

    const TPixelReader PixelActual(Actual), PixelExpected(Expected);
    // Alpha is dropped here, so a pixel that differs in alpha alone looks the same in both
    // pictures and shows up just in the map.
    auto Paint = [&](const Gdip::TZVGPBitmap& B, const TPixelReader& Pixel, int Left) {
        for (int Y = 0; Y < B.Height(); ++Y)
            for (int X = 0; X < B.Width(); ++X) {
                const TChannels C = OverWhite(Pixel(X, Y));
                Sheet.SetPixel(Left + X, Y, Opaque(C[0], C[1], C[2]));
            }
    };
    Paint(Actual, PixelActual, 0);
    Paint(Expected, PixelExpected, Actual.Width() + Gap);

    const int MapLeft = Actual.Width() + Expected.Width() + 2 * Gap;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < std::max(Actual.Width(), Expected.Width()); ++X) {
            // Where only one of the two has a pixel, the other counts as transparent.
            const bool InActual = X < Actual.Width() && Y < Actual.Height();
            const bool InExpected = X < Expected.Width() && Y < Expected.Height();
            // A missing pixel becomes white with alpha 0. Against opaque white it therefore
            // differs by 255 in alpha and is drawn pure red.
            const TChannels A = OverWhite(InActual ? PixelActual(X, Y) : 0);
            const TChannels E = OverWhite(InExpected ? PixelExpected(X, Y) : 0);
            Sheet.SetPixel(MapLeft + X, Y, DifferenceShade(A, E, Tolerance));
        }

    const std::string File = OutputFile(SafeFileName(Name) + ".png");
    Sheet.SaveToPNG(File);
    return File;
}

} // namespace ZV::Dravik::Testing
