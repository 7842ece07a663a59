#pragma once
// Whole SVG documents drawn into bitmaps, and what their pixels show, for the document tests.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/svg/SVGDocument.h"
#include "tests/gdiplus/PixelChecks.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace SVGDocumentPixels {

// The SVG text of a root of Width by Height user units holding Body.
inline std::string SvgOf(const std::string& Body, int Width = 200, int Height = 100,
                         const std::string& RootAttributes = "")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" +
           std::to_string(Width) + "\" height=\"" + std::to_string(Height) + "\" " + RootAttributes + ">" + Body +
           "</svg>";
}

// The document drawn into a bitmap of Width by Height pixels, fitted to it.
inline std::unique_ptr<Gdip::TZVGPBitmap> Draw(Svg::TSVGDocument& D, int Width = 200, int Height = 100)
{
    auto B = std::make_unique<Gdip::TZVGPBitmap>(Width, Height);
    Gdip::TZVGPCanvas C(*B);
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Width), static_cast<float>(Height));
    D.Draw(D.FitToRect(R), C, R);
    return B;
}

// The SVG body in a root of Width by Height user units, drawn at one pixel a unit.
inline std::unique_ptr<Gdip::TZVGPBitmap> Render(const std::string& Body, int Width = 200, int Height = 100,
                                                 const std::string& RootAttributes = "")
{
    Svg::TSVGDocument D;
    D.LoadFromText(SvgOf(Body, Width, Height, RootAttributes));
    return Draw(D, Width, Height);
}

// The box of the pixels with alpha of at least Threshold for which Where answers true.
struct TInk {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
    int Count = 0;
    bool Empty() const { return Count == 0; }
    double CentreX() const { return (Left + Right) / 2.0; }
    double CentreY() const { return (Top + Bottom) / 2.0; }
};

inline TInk InkOf(const Gdip::TZVGPBitmap& B, const std::function<bool(int, int)>& Where = nullptr,
                  int Threshold = 64)
{
    TInk Ink;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X) {
            if (Gdip::AlphaOf(B.Pixel(X, Y)) < Threshold || (Where && !Where(X, Y)))
                continue;
            if (Ink.Count++ == 0) {
                Ink = {X, Y, X + 1, Y + 1, 1};
                continue;
            }
            Ink.Left = std::min(Ink.Left, X);
            Ink.Top = std::min(Ink.Top, Y);
            Ink.Right = std::max(Ink.Right, X + 1);
            Ink.Bottom = std::max(Ink.Bottom, Y + 1);
        }
    return Ink;
}

// Pixels whose channels differ by more than Tolerance; bitmaps of other sizes differ everywhere.
inline int DifferentPixels(const Gdip::TZVGPBitmap& A, const Gdip::TZVGPBitmap& B, int Tolerance = 0)
{
    if (A.Width() != B.Width() || A.Height() != B.Height())
        return A.Width() * A.Height() + B.Width() * B.Height();
    int Count = 0;
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            Count += PixelChecks::ChannelDistance(A.Pixel(X, Y), B.Pixel(X, Y)) > Tolerance;
    return Count;
}

} // namespace SVGDocumentPixels
