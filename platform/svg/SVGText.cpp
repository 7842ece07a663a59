#include "platform/svg/SVGText.h"

#include "platform/svg/SVGTextDetail.h"

#include <cmath>
#include <cstddef>

namespace Svg::Paint {

namespace {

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

// Glyph outlines are painted as one shape, so a gradient spans the whole text.
void PaintGlyphOutlines(cairo_t* Cr, const TPaint& Fill, const TPaint& StrokePaint,
                        const TStroke& Stroke)
{
    FillCurrentPath(Cr, Fill, TFillRule::NonZero);
    StrokeCurrentPath(Cr, StrokePaint, Stroke);
    cairo_new_path(Cr);
}

} // namespace

TTextMetrics MeasureText(cairo_t* Cr, const std::string& Utf8, const TFontSpec& Font)
{
    TTextMetrics Metrics;
    cairo_save(Cr);
    Detail::TGlyphRun Run;
    if (Detail::SelectFont(Cr, Font) && Detail::ShapeText(Cr, Utf8, Run)) {
        cairo_font_extents_t Extents;
        cairo_font_extents(Cr, &Extents);
        Metrics.Advance = Run.Width;
        Metrics.Ascent = Extents.ascent;
        Metrics.Descent = Extents.descent;
    }
    cairo_restore(Cr);
    return Metrics;
}

double DrawText(cairo_t* Cr, const std::string& Utf8, double X, double Y, const TFontSpec& Font,
                TTextAnchor Anchor, const TPaint& Fill, const TPaint& StrokePaint,
                const TStroke& Stroke)
{
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        return X;
    }
    double End = X;
    cairo_save(Cr);
    Detail::TGlyphRun Run;
    if (Detail::SelectFont(Cr, Font) && Detail::ShapeText(Cr, Utf8, Run)) {
        const double Start = X - AnchorShift(Anchor, Run.Width);
        for (cairo_glyph_t& Glyph : Run.Glyphs) {
            Glyph.x += Start;
            Glyph.y += Y;
        }
        cairo_new_path(Cr);
        cairo_glyph_path(Cr, Run.Glyphs.data(), static_cast<int>(Run.Glyphs.size()));
        PaintGlyphOutlines(Cr, Fill, StrokePaint, Stroke);
        End = Start + Run.Width;
    }
    cairo_restore(Cr);
    return End;
}

double PathLength(const Gfx::TZVPathData& Path) { return Detail::TPathWalker(Path).Length(); }

double DrawTextOnPath(cairo_t* Cr, const std::string& Utf8, const Gfx::TZVPathData& Path,
                      double StartOffset, const TFontSpec& Font, TTextAnchor Anchor,
                      const TPaint& Fill, const TPaint& StrokePaint, const TStroke& Stroke)
{
    if (!std::isfinite(StartOffset)) {
        return StartOffset;
    }
    double End = StartOffset;
    cairo_save(Cr);
    Detail::TGlyphRun Run;
    if (Detail::SelectFont(Cr, Font) && Detail::ShapeText(Cr, Utf8, Run)) {
        const Detail::TPathWalker Walker(Path);
        const double Start = StartOffset - AnchorShift(Anchor, Run.Width);
        cairo_new_path(Cr);
        for (std::size_t I = 0; I < Run.Glyphs.size(); ++I) {
            const double HalfAdvance = Run.Advances[I] / 2;
            Detail::TPathWalker::TPlace Place;
            if (!Walker.PlaceAt(Start + Run.Glyphs[I].x + HalfAdvance, Place)) {
                continue;
            }
            // The outline is recorded in device space, so the turn need not outlive it.
            cairo_save(Cr);
            cairo_translate(Cr, Place.X, Place.Y);
            cairo_rotate(Cr, Place.Angle);
            cairo_glyph_t Glyph = Run.Glyphs[I];
            Glyph.x = -HalfAdvance;
            Glyph.y = 0;
            cairo_glyph_path(Cr, &Glyph, 1);
            cairo_restore(Cr);
        }
        PaintGlyphOutlines(Cr, Fill, StrokePaint, Stroke);
        End = Start + Run.Width;
    }
    cairo_restore(Cr);
    return End;
}

} // namespace Svg::Paint
