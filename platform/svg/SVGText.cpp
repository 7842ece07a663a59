/*
 * Turns UTF-8 text into placed glyphs and paints them on a cairo context. Straight text and text
 * on a path take the same steps: check the position and the font size, shape the text once, move
 * the start back for the anchor, collect placed glyphs, and pass them to DrawGlyphs. Both return
 * where the next span continues, so spans can be chained.
 */
#include "platform/svg/SVGText.h"

#include "platform/svg/SVGTextDetail.h"

#include <cmath>
#include <cstddef>

namespace Svg::Paint {

namespace {

// The distance to step back from the anchor: for a width of 80 anchored at 100, the text starts at
// 100 for Start, 60 for Middle and 20 for End.
double AnchorShift(TTextAnchor Anchor, double Width)
{
    switch (Anchor) {
    case TTextAnchor::Middle:
        return Width / 2;
    case TTextAnchor::End:
        return Width;
    case TTextAnchor::Start:
        break;
    }
    return 0;
}

bool IsFinite(const TPlacedGlyph& Glyph)
{
    // A NaN or infinite value would put the cairo context into a lasting error state. Advance is
    // not tested because drawing does not use it.
    return std::isfinite(Glyph.X) && std::isfinite(Glyph.Y) && std::isfinite(Glyph.Angle);
}

} // namespace

TTextMetrics MeasureText(cairo_t* Cr, const std::string& Utf8, const TFontSpec& Font)
{
    // The answer depends on Cr's current matrix: size 12 under a uniform scale of 3000 comes to
    // 36000 device pixels, over the 32768 limit, and measures zero.
    return Detail::FitsTheDevice(Cr, Font) ? ShapeText(Utf8, Font).Metrics : TTextMetrics{};
}

void PlaceText(const TShapedText& Text, double X, double Y, std::vector<TPlacedGlyph>& Placed)
{
    for (const TShapedGlyph& Glyph : Text.Glyphs) {
        // PenX already counts from the start of the text, so advances are not summed here: X =
        // 100, PenX = 20 and OffsetX = -2 give 118.
        Placed.push_back({Glyph.Index, X + Glyph.PenX + Glyph.OffsetX, Y + Glyph.OffsetY, 0, Glyph.Advance});
    }
}

void DrawGlyphs(cairo_t* Cr, const std::vector<TPlacedGlyph>& Glyphs, const TFontSpec& Font, const TPaint& Fill,
                const TPaint& StrokePaint, const TStroke& Stroke)
{
    if (Glyphs.empty()) {
        return;
    }
    cairo_save(Cr);
    if (Detail::SelectFont(Cr, Font)) {
        // cairo_save does not cover the path, so leftovers are dropped here; they would be painted
        // along with the glyphs.
        cairo_new_path(Cr);
        std::vector<cairo_glyph_t> Upright;
        for (const TPlacedGlyph& Glyph : Glyphs) {
            if (!IsFinite(Glyph)) {
                continue;
            }
            if (Glyph.Angle == 0) {
                Upright.push_back({Glyph.Index, Glyph.X, Glyph.Y});
                continue;
            }
            // The outline is recorded in device space, so the turn need not outlive it.
            cairo_save(Cr);
            // Move first, then turn: the other order would swing the glyph's position around the
            // user-space origin.
            cairo_translate(Cr, Glyph.X, Glyph.Y);
            cairo_rotate(Cr, Glyph.Angle);
            const cairo_glyph_t Turned{Glyph.Index, 0, 0};
            cairo_glyph_path(Cr, &Turned, 1);
            cairo_restore(Cr);
        }
        cairo_glyph_path(Cr, Upright.data(), static_cast<int>(Upright.size()));
        // Glyph outlines are painted as one shape, so a gradient spans the whole text.
        FillCurrentPath(Cr, Fill, TFillRule::NonZero);
        // Needs the path to be still there after the fill, and puts the outline on top of it.
        StrokeCurrentPath(Cr, StrokePaint, Stroke);
        cairo_new_path(Cr);
    }
    cairo_restore(Cr);
}

double DrawText(cairo_t* Cr, const std::string& Utf8, double X, double Y, const TFontSpec& Font,
                TTextAnchor Anchor, const TPaint& Fill, const TPaint& StrokePaint,
                const TStroke& Stroke)
{
    if (!std::isfinite(X) || !std::isfinite(Y) || !Detail::FitsTheDevice(Cr, Font)) {
        return X;
    }
    const TShapedText Text = ShapeText(Utf8, Font);
    const double Start = X - AnchorShift(Anchor, Text.Metrics.Advance);
    std::vector<TPlacedGlyph> Placed;
    PlaceText(Text, Start, Y, Placed);
    DrawGlyphs(Cr, Placed, Font, Fill, StrokePaint, Stroke);
    // Counted from Start, not X: with X = 100 and an advance of 80 this gives 180, 140 or 100 for
    // Start, Middle and End.
    return Start + Text.Metrics.Advance;
}

double PathLength(const Gfx::TZVPathData& Path) { return Detail::TPathWalker(Path).Length(); }

TTextPath::TTextPath(const Gfx::TZVPathData& Path) : FWalker(std::make_unique<Detail::TPathWalker>(Path)) {}

// Defined here because the header only forward-declares TPathWalker, and unique_ptr needs the
// complete type to delete it.
TTextPath::~TTextPath() = default;

double TTextPath::Length() const { return FWalker->Length(); }

void TTextPath::Place(const TShapedText& Text, double Start, std::vector<TPlacedGlyph>& Placed) const
{
    const std::vector<TShapedGlyph>& Glyphs = Text.Glyphs;
    // The glyphs of one character (a base and its marks, or a ligature) move together.
    for (std::size_t First = 0; First < Glyphs.size();) {
        std::size_t End = First + 1;
        double Advance = Glyphs[First].Advance;
        // Compares neighbours only, so the glyphs of a cluster have to stand next to each other.
        for (; End < Glyphs.size() && Glyphs[End].Cluster == Glyphs[First].Cluster; ++End) {
            Advance += Glyphs[End].Advance;
        }
        // PenX = 20 and an advance of 10 give 25; with Start = 60 the path is asked for its place
        // at 85.
        const double Middle = Glyphs[First].PenX + Advance / 2;
        Detail::TPathWalker::TPlace Place;
        if (FWalker->PlaceAt(Start + Middle, Place)) {
            const double Cos = std::cos(Place.Angle), Sin = std::sin(Place.Angle);
            for (std::size_t I = First; I < End; ++I) {
                // The glyph's origin relative to the cluster's middle, turned with the path: Dx =
                // -5, Dy = 0 on a path heading straight down (Cos 0, Sin 1) lands 5 above the
                // place.
                const double Dx = Glyphs[I].PenX - Middle + Glyphs[I].OffsetX, Dy = Glyphs[I].OffsetY;
                Placed.push_back({Glyphs[I].Index, Place.X + Dx * Cos - Dy * Sin, Place.Y + Dx * Sin + Dy * Cos,
                                  Place.Angle, Glyphs[I].Advance});
            }
        }
        First = End;
    }
}

double DrawTextOnPath(cairo_t* Cr, const std::string& Utf8, const Gfx::TZVPathData& Path,
                      double StartOffset, const TFontSpec& Font, TTextAnchor Anchor,
                      const TPaint& Fill, const TPaint& StrokePaint, const TStroke& Stroke)
{
    if (!std::isfinite(StartOffset) || !Detail::FitsTheDevice(Cr, Font)) {
        return StartOffset;
    }
    const TShapedText Text = ShapeText(Utf8, Font);
    const double Start = StartOffset - AnchorShift(Anchor, Text.Metrics.Advance);
    std::vector<TPlacedGlyph> Placed;
    TTextPath(Path).Place(Text, Start, Placed);
    DrawGlyphs(Cr, Placed, Font, Fill, StrokePaint, Stroke);
    // Counts the full advance even when glyphs fell off the path: offset 50, advance 40 and Middle
    // start at 30 and return 70.
    return Start + Text.Metrics.Advance;
}

} // namespace Svg::Paint
