#include "platform/svg/SVGCustomTextLayout.h"

#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGRenderStyle.h"

namespace Svg {

namespace {

struct TCursor {
    double X = 0, Y = 0;
    bool Started = false;
};

double AnchorShare(TSVGTextAnchor Anchor)
{
    return Anchor == TSVGTextAnchor::Middle ? 0.5 : Anchor == TSVGTextAnchor::End ? 1 : 0;
}

// The referenced path in the coordinates of the text, or nothing.
bool PathOf(const TSVGTextPath& E, Gfx::TZVPathData& Path)
{
    const TSVGDocument* D = E.GetDocument();
    const auto* Referenced = D ? dynamic_cast<const TSVGPath*>(D->IdTable().Get(E.Reference())) : nullptr;
    if (!Referenced)
        return false;
    Path.Assign(Referenced->Data());
    Path.ApplyMatrix(Referenced->Matrix());
    return true;
}

void Layout(const TSVGCustomText& E, const TSVGStyleValues& Inherited, TCursor& Cursor,
            std::vector<TSVGTextRun>& Runs, cairo_t* Cr)
{
    if (!E.Visible())
        return;
    const TSVGStyleValues Style = E.ResolveStyle(Inherited);
    const bool Placed = E.GetX().has_value() || !Cursor.Started;
    if (E.GetX())
        Cursor.X = *E.GetX();
    if (E.GetY())
        Cursor.Y = *E.GetY();
    Cursor.X += E.GetDX();
    Cursor.Y += E.GetDY();
    Cursor.Started = true;
    if (const auto* OnPath = dynamic_cast<const TSVGTextPath*>(&E)) {
        TSVGTextRun Run;
        Run.Element = &E;
        Run.Style = Style;
        Run.OnPath = true;
        auto Path = std::make_shared<Gfx::TZVPathData>();
        if (PathOf(*OnPath, *Path)) {
            Run.Path = Path;
            const double Length = Paint::PathLength(*Path);
            const TSVGLength& Offset = OnPath->StartOffset();
            Run.StartOffset = Offset.Unit() == TSVGUnit::Percent ? Offset.Value() * Length : Offset.ToPixels(Length);
            Run.Metrics = Paint::MeasureText(Cr, E.Text(), FontOf(Style));
            Runs.push_back(std::move(Run));
        }
    } else if (!E.Text().empty()) {
        TSVGTextRun Run;
        Run.Element = &E;
        Run.Style = Style;
        Run.Metrics = Paint::MeasureText(Cr, E.Text(), FontOf(Style));
        Run.X = Cursor.X - (Placed ? Run.Metrics.Advance * AnchorShare(Style.TextAnchor) : 0);
        Run.Y = Cursor.Y;
        Cursor.X = Run.X + Run.Metrics.Advance;
        Runs.push_back(std::move(Run));
    }
    for (const TSVGElement* Child : E.Items())
        if (const auto* Span = dynamic_cast<const TSVGCustomText*>(Child))
            Layout(*Span, Style, Cursor, Runs, Cr);
}

} // namespace

std::vector<TSVGTextRun> LayoutText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited, cairo_t* Cr)
{
    std::vector<TSVGTextRun> Runs;
    TCursor Cursor;
    Layout(Text, Inherited, Cursor, Runs, Cr);
    return Runs;
}

std::optional<Gfx::TRectF> RunBounds(const TSVGTextRun& Run, const Gfx::TMatrix& M)
{
    if (Run.OnPath) {
        // The path's box grown by the glyphs' height: an estimate that holds the glyphs.
        if (!Run.Path || Run.Path->IsEmpty() || Run.Element->Text().empty())
            return std::nullopt;
        const Gfx::TRectF B = Run.Path->GetBounds();
        const auto Grow = static_cast<float>(Run.Metrics.Ascent + Run.Metrics.Descent);
        return Gfx::ZVTransformRect(Gfx::ZVRect(B.Left - Grow, B.Top - Grow, B.Right + Grow, B.Bottom + Grow), M);
    }
    if (Run.Metrics.Advance <= 0)
        return std::nullopt;
    const Gfx::TRectF Box = Gfx::ZVRect(static_cast<float>(Run.X), static_cast<float>(Run.Y - Run.Metrics.Ascent),
                                        static_cast<float>(Run.X + Run.Metrics.Advance),
                                        static_cast<float>(Run.Y + Run.Metrics.Descent));
    return Gfx::ZVTransformRect(Box, M);
}

TSVGScratchContext::TSVGScratchContext()
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), FContext(cairo_create(FSurface))
{
}

TSVGScratchContext::~TSVGScratchContext()
{
    cairo_destroy(FContext);
    cairo_surface_destroy(FSurface);
}

} // namespace Svg
