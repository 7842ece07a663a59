// The document's drawing and hit-test operations.

#include "platform/svg/SVGDocument.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGCustomTextLayout.h"
#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGRenderer.h"

namespace Svg {

namespace {

// Saves the context and clips it to Rect; restores it when it goes, also on an exception.
class TClippedContext {
public:
    TClippedContext(cairo_t* Cr, const Gfx::TRectF& Rect) : FCr(Cr)
    {
        cairo_save(FCr);
        cairo_new_path(FCr);
        cairo_rectangle(FCr, Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        cairo_clip(FCr);
    }
    ~TClippedContext() { cairo_restore(FCr); }
    TClippedContext(const TClippedContext&) = delete;
    TClippedContext& operator=(const TClippedContext&) = delete;

private:
    cairo_t* FCr;
};

bool Inside(const Gfx::TPointF& P, const Gfx::TRectF& R)
{
    return P.X >= R.Left && P.X <= R.Right && P.Y >= R.Top && P.Y <= R.Bottom;
}

} // namespace

void TSVGDocument::Draw(const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect)
{
    Render(TSVGDrawPart::All, nullptr, false, M, Canvas, Rect);
}

void TSVGDocument::DrawElement(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                               const Gfx::TRectF& Rect)
{
    Render(TSVGDrawPart::Element, E, true, M, Canvas, Rect);
}

void TSVGDocument::DrawElementsBefore(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                                      const Gfx::TRectF& Rect, bool Inclusive)
{
    Render(TSVGDrawPart::Before, E, Inclusive, M, Canvas, Rect);
}

void TSVGDocument::DrawElementsAfter(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                                     const Gfx::TRectF& Rect, bool Inclusive)
{
    Render(TSVGDrawPart::After, E, Inclusive, M, Canvas, Rect);
}

void TSVGDocument::Render(TSVGDrawPart Part, const TSVGElement* Target, bool Inclusive, const Gfx::TMatrix& M,
                          Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect)
{
    bool DrawIt = true;
    if (OnDrawing)
        OnDrawing(this, M, Canvas, Rect, DrawIt);
    if (!DrawIt)
        return;
    cairo_t* Cr = Canvas.Context();
    {
        const TClippedContext Clip(Cr, Rect);
        // On a failed context every call is wasted, and cairo leaks what some of them answer.
        if (cairo_status(Cr) == CAIRO_STATUS_SUCCESS && FOpacity > 0 && ApplyMatrix(Cr, M)) {
            // The whole drawing is composed first so that its opacity and greying apply once.
            const bool Group = !FEnabled || FOpacity < 1;
            if (Group)
                Paint::PushOpacity(Cr);
            try {
                RenderDocument(*this, Cr, Part, Target, Inclusive);
            } catch (...) {
                if (Group)
                    Paint::PopOpacity(Cr, 0);
                throw;
            }
            if (Group && FEnabled)
                Paint::PopOpacity(Cr, FOpacity);
            else if (Group)
                Paint::PopGreyed(Cr, FOpacity);
        }
    }
    // A failed context draws nothing more, so the caller must learn of it now rather than
    // find a picture with parts missing, or a failure to write it.
    if (cairo_status(Cr) != CAIRO_STATUS_SUCCESS)
        throw Rtl::Exception(std::string("Drawing failed: ") + cairo_status_to_string(cairo_status(Cr)));
    if (OnDrawn)
        OnDrawn(this, M, Canvas, Rect);
}

TSVGGraphicElement* TSVGDocument::ElementAtPoint(const Gfx::TMatrix& M, Gdip::TZVGPCanvas&, const Gfx::TPointF& P,
                                                 const Gfx::TRectF& Rect, bool IncludeHidden)
{
    if (!Inside(P, Rect))
        return nullptr;
    return ElementAtPoint(P.X, P.Y, M, IncludeHidden);
}

TSVGGraphicElement* TSVGDocument::ElementAtPoint(float X, float Y, const Gfx::TMatrix& M, bool IncludeHidden)
{
    const TSVGScratchContext Scratch;
    if (!ApplyMatrix(Scratch.Context(), M))
        return nullptr;
    // The elements are this document's own; the walk only reads them.
    return const_cast<TSVGGraphicElement*>(HitTestDocument(*this, Scratch.Context(), X, Y, IncludeHidden));
}

} // namespace Svg
