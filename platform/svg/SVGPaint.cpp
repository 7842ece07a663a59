/*
 * Turns path data into cairo path operations, then fills, strokes or hit-tests the result.
 * DrawPath builds the path once and uses it for both fill and stroke, while the hit tests build
 * theirs in place of the caller's path and put that back. Changes to the drawing state are
 * bracketed by save and restore, which do not cover the current path.
 */
#include "platform/svg/SVGPaint.h"

#include "platform/svg/SVGPaintDetail.h"

#include <cmath>
#include <cstddef>

namespace Svg::Paint {

namespace {

cairo_fill_rule_t ToCairo(TFillRule Rule)
{
    return Rule == TFillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

bool IsFinite(const Gfx::TPointF& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

// The end of the figure starting at First: the next move, or the end of the points.
std::size_t FigureEnd(const std::vector<Gfx::TPathPoint>& Points, std::size_t First)
{
    // Starting one past First makes every figure at least one entry long, even without a leading
    // move; the loop in AppendPath needs that to advance.
    std::size_t I = First + 1;
    while (I < Points.size() && Points[I].Kind != Gfx::TPathPointKind::MoveTo) {
        ++I;
    }
    return I;
}

bool FigureIsFinite(const std::vector<Gfx::TPathPoint>& Points, std::size_t First,
                    std::size_t End)
{
    for (std::size_t I = First; I < End; ++I) {
        if (!IsFinite(Points[I].Point)) {
            return false;
        }
    }
    return true;
}

void AppendFigure(cairo_t* Cr, const std::vector<Gfx::TPathPoint>& Points, std::size_t First,
                  std::size_t End)
{
    for (std::size_t I = First; I < End; ++I) {
        const Gfx::TPointF& P = Points[I].Point;
        switch (Points[I].Kind) {
        case Gfx::TPathPointKind::MoveTo:
            cairo_move_to(Cr, P.X, P.Y);
            break;
        case Gfx::TPathPointKind::LineTo:
            cairo_line_to(Cr, P.X, P.Y);
            break;
        case Gfx::TPathPointKind::CurveTo:
            // A curve takes three entries: two control points and the end point. At I = 4 with End
            // = 7 it uses 4, 5 and 6; with End = 6 it is incomplete and adds nothing.
            if (I + 2 < End) {
                const Gfx::TPointF& C2 = Points[I + 1].Point;
                const Gfx::TPointF& E = Points[I + 2].Point;
                cairo_curve_to(Cr, P.X, P.Y, C2.X, C2.Y, E.X, E.Y);
            }
            // Together with the loop's own step this passes all three entries, so the later two
            // are not read as segments.
            I += 2;
            break;
        case Gfx::TPathPointKind::Close:
            cairo_close_path(Cr);
            break;
        }
    }
}

// Runs Test on Path in the current user space and puts the caller's path back afterwards.
template <typename TTest>
bool TestPath(cairo_t* Cr, const Gfx::TZVPathData& Path, TTest Test)
{
    // cairo_save does not keep the path, hence the copy. It is in user-space coordinates, so Test
    // must leave the matrix as it found it.
    cairo_path_t* Saved = cairo_copy_path(Cr);
    cairo_new_path(Cr);
    AppendPath(Cr, Path);
    const bool Hit = Test();
    cairo_new_path(Cr);
    cairo_append_path(Cr, Saved);
    cairo_path_destroy(Saved);
    return Hit;
}

} // namespace

cairo_matrix_t ToCairoMatrix(const Gfx::TMatrix& M)
{
    cairo_matrix_t Result;
    // Both forms compute x' = x * m11 + y * m21 + m31, so the elements pass in the same order,
    // translation last.
    cairo_matrix_init(&Result, M.m11, M.m12, M.m21, M.m22, M.m31, M.m32);
    return Result;
}

void AppendPath(cairo_t* Cr, const Gfx::TZVPathData& Path)
{
    // A figure with a point that cannot be placed is left out whole rather than bent.
    const std::vector<Gfx::TPathPoint>& Points = Path.Points();
    std::size_t First = 0;
    while (First < Points.size()) {
        const std::size_t End = FigureEnd(Points, First);
        if (FigureIsFinite(Points, First, End)) {
            AppendFigure(Cr, Points, First, End);
        }
        First = End;
    }
}

void FillCurrentPath(cairo_t* Cr, const TPaint& Paint, TFillRule Rule)
{
    cairo_save(Cr);
    if (Detail::SetPaintSource(Cr, Paint)) {
        cairo_set_fill_rule(Cr, ToCairo(Rule));
        Detail::PaintCurrentPath(Cr, Detail::TCoverage::Fill);
    }
    cairo_restore(Cr);
}

void StrokeCurrentPath(cairo_t* Cr, const TPaint& Paint, const TStroke& Stroke)
{
    cairo_save(Cr);
    // The source is set up only once ApplyStroke has accepted the stroke; the restore runs in
    // either case.
    if (Detail::ApplyStroke(Cr, Stroke) && Detail::SetPaintSource(Cr, Paint)) {
        Detail::PaintCurrentPath(Cr, Detail::TCoverage::Stroke);
    }
    cairo_restore(Cr);
}

void DrawPath(cairo_t* Cr, const Gfx::TZVPathData& Path, TFillRule Rule, const TPaint& Fill,
              const TPaint& StrokePaint, const TStroke& Stroke)
{
    cairo_new_path(Cr);
    AppendPath(Cr, Path);
    // The fill keeps the current path, which is what the stroke then follows.
    FillCurrentPath(Cr, Fill, Rule);
    StrokeCurrentPath(Cr, StrokePaint, Stroke);
    cairo_new_path(Cr);
}

bool HitFill(cairo_t* Cr, const Gfx::TZVPathData& Path, TFillRule Rule, double X, double Y)
{
    return TestPath(Cr, Path, [&] {
        cairo_save(Cr);
        cairo_set_fill_rule(Cr, ToCairo(Rule));
        // The test ignores clipping and the paint, so callers account for those themselves. The
        // rule matters inside nested figures wound the same way: the inner area is hit under
        // NonZero but not under EvenOdd.
        const bool Hit = cairo_in_fill(Cr, X, Y);
        cairo_restore(Cr);
        return Hit;
    });
}

bool HitStroke(cairo_t* Cr, const Gfx::TZVPathData& Path, const TStroke& Stroke, double X,
               double Y)
{
    return TestPath(Cr, Path, [&] {
        cairo_save(Cr);
        // A stroke that ApplyStroke turns down is never hit.
        const bool Hit = Detail::ApplyStroke(Cr, Stroke) && cairo_in_stroke(Cr, X, Y);
        cairo_restore(Cr);
        return Hit;
    });
}

} // namespace Svg::Paint
