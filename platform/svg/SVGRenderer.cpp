/*
 * Draws a document on a cairo context and finds the element under a point, with two recursive
 * walkers that visit elements in painting order. Each passes the parent's style values down as
 * Inherited, resolves the element's own from them, and brackets matrix changes with a cairo save
 * and restore. TPainter can limit itself to what lies before, at or after a target, while
 * THitTester keeps the last element hit, which is the topmost. A text element is handled once, at
 * its outermost element, as a list of laid out runs. Both entry points hold a TSVGUse::TWalk for
 * the length of the walk.
 */
#include "platform/svg/SVGRenderer.h"

#include "platform/svg/SVGCustomTextLayout.h"
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGPaint.h"
#include "platform/svg/SVGRenderStyle.h"
#include "platform/svg/SVGText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Svg {

namespace {

// Finite, with a determinant and an inverse that are finite and not zero: what cairo asks of
// the matrices it keeps (its inversion of a pure scale skips the determinant, its checks do not).
bool IsUsableMatrix(const cairo_matrix_t& M)
{
    // The determinant is tested apart from the inversion, and a NaN or infinite entry that slips
    // past it is caught by the loop below.
    const double Determinant = M.xx * M.yy - M.yx * M.xy;
    cairo_matrix_t Inverse = M;
    if (!std::isfinite(Determinant) || Determinant == 0 || cairo_matrix_invert(&Inverse) != CAIRO_STATUS_SUCCESS)
        return false;
    for (double V : {M.xx, M.yx, M.xy, M.yy, M.x0, M.y0, Inverse.xx, Inverse.yx, Inverse.xy, Inverse.yy, Inverse.x0,
                     Inverse.y0})
        if (!std::isfinite(V))
            return false;
    return true;
}

// True for a text element whose parent is not one, including a text element without a parent.
// Nested spans answer false, since their characters are drawn by the outermost element.
bool IsOutermostText(const TSVGGraphicElement& E)
{
    return dynamic_cast<const TSVGCustomText*>(&E) && !dynamic_cast<const TSVGCustomText*>(E.Parent());
}

// The graphic ancestors of E, outermost first.
std::vector<const TSVGGraphicElement*> AncestorsOf(const TSVGElement& E)
{
    // Ancestors that are not graphic elements are left out, as they bring neither a matrix nor a
    // style. The list is collected from the parent upwards and then reversed.
    std::vector<const TSVGGraphicElement*> Chain;
    for (const TSVGElement* P = E.Parent(); P; P = P->Parent())
        if (const auto* G = dynamic_cast<const TSVGGraphicElement*>(P))
            Chain.push_back(G);
    std::reverse(Chain.begin(), Chain.end());
    return Chain;
}

// Where E lies against Target in document order. An element's own characters come before
// those of its children, so an ancestor of Target lies before it.
enum class TOrder { Before, Within, After };

// The two ancestor tests settle the cases where one element contains the other. What remains are
// separate branches, which are compared at the point where their paths from the root part.
TOrder OrderOf(const TSVGElement& E, const TSVGElement& Target)
{
    if (&E == &Target || E.HasAncestor(&Target))
        return TOrder::Within;
    if (Target.HasAncestor(&E))
        return TOrder::Before;
    const auto RootFirst = [](const TSVGElement& From) {
        std::vector<const TSVGElement*> Chain;
        for (const TSVGElement* P = &From; P; P = P->Parent())
            Chain.push_back(P);
        std::reverse(Chain.begin(), Chain.end());
        return Chain;
    };
    const std::vector<const TSVGElement*> A = RootFirst(E), B = RootFirst(Target);
    size_t I = 0;
    while (I < A.size() && I < B.size() && A[I] == B[I])
        ++I;
    if (I == 0 || I == A.size() || I == B.size())
        return TOrder::After;
    const TSVGElementList& Siblings = A[I - 1]->Items();
    return Siblings.IndexOf(A[I]) < Siblings.IndexOf(B[I]) ? TOrder::Before : TOrder::After;
}

bool HasGraphicChildren(const TSVGGraphicElement& E)
{
    return std::any_of(E.Items().begin(), E.Items().end(), [](const TSVGElement* Child) { return DrawnInPlace(Child); });
}

// Clips the context to Clip (user space) when there is one; false when nothing can show through.
bool ClipTo(cairo_t* Cr, const std::optional<Gfx::TRectF>& Clip)
{
    // No clip means no limit, whereas an empty clip hides everything. The negated comparisons also
    // treat a NaN size as empty.
    if (!Clip)
        return true;
    if (!(Clip->Width() > 0) || !(Clip->Height() > 0))
        return false;
    // cairo_rectangle adds to the current path, so a path left over from earlier would become part
    // of the clip. cairo_clip intersects with the clip in force and clears the path; only a
    // cairo_restore widens it again.
    cairo_new_path(Cr);
    cairo_rectangle(Cr, Clip->Left, Clip->Top, Clip->Width(), Clip->Height());
    cairo_clip(Cr);
    return true;
}

// A shape that paints only its fill or only its stroke looks the same with its opacity folded
// into that paint as composed in a group of its own, and costs no offscreen surface.
void FoldOpacityOfSinglePaintShape(const TSVGGraphicElement& E, TSVGStyleValues& Style)
{
    // Uses, texts and elements with drawn children keep their group: their parts can overlap, and
    // folding would let one part show through another.
    if (!(Style.Opacity < 1) || dynamic_cast<const TSVGUse*>(&E) || dynamic_cast<const TSVGCustomText*>(&E) ||
        HasGraphicChildren(E))
        return;
    const bool PaintsFill = Style.Fill.Kind != TSVGPaintKind::None;
    const bool PaintsStroke = Style.Stroke.Kind != TSVGPaintKind::None && Style.StrokeWidth > 0;
    if (PaintsFill && PaintsStroke)
        return;
    // With opacity 0.5 and fill opacity 0.5 the fill ends up at 0.25. Opacity must then become 1,
    // or the frame would apply it a second time.
    Style.FillOpacity *= Style.Opacity;
    Style.StrokeOpacity *= Style.Opacity;
    Style.Opacity = 1;
}

// Opens what an element puts around its content: its matrix, below full opacity a group, and
// for a viewport its clip and the matrix of its content.
class TElementFrame {
public:
    // The order matters: the group opens under the element's matrix, and the clip and content
    // matrix are set inside the group. Each step is skipped once an earlier one has failed.
    TElementFrame(cairo_t* Cr, const TSVGGraphicElement& E, const TSVGStyleValues& Style) : FCr(Cr)
    {
        cairo_save(FCr);
        FOpen = ApplyMatrix(FCr, E.Matrix());
        FOpacity = Style.Opacity;
        // Remembered apart from FOpen, because the clip or content matrix can still fail after the
        // group was pushed, and the destructor must pop it all the same.
        FGroup = FOpen && FOpacity < 1;
        if (FGroup)
            Paint::PushOpacity(FCr);
        FOpen = FOpen && ClipTo(FCr, E.ContentClip()) && ApplyMatrix(FCr, E.ContentMatrix());
    }
    // Undoes the constructor in reverse: the group was pushed after the save, so it has to be
    // popped before the restore.
    ~TElementFrame()
    {
        if (FGroup)
            Paint::PopOpacity(FCr, FOpacity);
        cairo_restore(FCr);
    }
    // A copy would pop the group and restore the context twice.
    TElementFrame(const TElementFrame&) = delete;
    TElementFrame& operator=(const TElementFrame&) = delete;
    // False when the matrix collapses the content: nothing of it can show.
    bool Open() const { return FOpen; }

private:
    cairo_t* FCr;
    bool FOpen = false;
    bool FGroup = false;
    float FOpacity = 1;
};

// Draws the part of the document that FPart asks for. Element goes straight down the target's
// ancestors; the other parts walk the tree from the root and use FPhase to know whether the target
// has been passed.
class TPainter {
public:
    TPainter(const TSVGDocument& Document, cairo_t* Cr, TSVGDrawPart Part, const TSVGElement* Target, bool Inclusive)
        : FDocument(Document), FCr(Cr), FPart(Part), FTarget(Target), FInclusive(Inclusive)
    {
    }

    void Run()
    {
        if (FPart == TSVGDrawPart::Element) {
            DrawUnderAncestors();
            return;
        }
        Walk(FDocument, TSVGStyleValues{});
    }

private:
    enum class TPhase { Before, After };

    // The target alone, under the frames and styles of its ancestors.
    void DrawUnderAncestors()
    {
        // A missing target, or one that is not a graphic element, draws nothing.
        const auto* Target = dynamic_cast<const TSVGGraphicElement*>(FTarget);
        if (!Target)
            return;
        DrawThrough(AncestorsOf(*Target), 0, TSVGStyleValues{}, *Target);
    }

    // Recursion rather than a loop keeps the frame of each ancestor open until the target is
    // drawn. For root > g > rect, index 0 opens the root, 1 opens g, and 2 equals the chain's size
    // and draws rect.
    void DrawThrough(const std::vector<const TSVGGraphicElement*>& Chain, size_t Index,
                     const TSVGStyleValues& Inherited, const TSVGGraphicElement& Target)
    {
        if (Index == Chain.size()) {
            DrawSubtree(Target, Inherited);
            return;
        }
        const TSVGGraphicElement& E = *Chain[Index];
        // An invisible ancestor hides the target as well.
        if (!E.Visible())
            return;
        const TSVGStyleValues Style = E.ResolveStyle(Inherited);
        const TElementFrame Frame(FCr, E, Style);
        if (!Frame.Open())
            return;
        // A span is drawn as runs of its text, laid out as a whole.
        if (IsOutermostText(E))
            DrawText(static_cast<const TSVGCustomText&>(E), Inherited);
        else
            DrawThrough(Chain, Index + 1, Style, Target);
    }

    // Before and After: everything in document order, the target's ancestors entered.
    void Walk(const TSVGGraphicElement& E, const TSVGStyleValues& Inherited)
    {
        // The target is settled as a whole, drawn or left out, and whatever follows in document
        // order belongs to After.
        if (&E == FTarget) {
            if (FInclusive)
                DrawSubtree(E, Inherited);
            FPhase = TPhase::After;
            return;
        }
        if (!FTarget || !FTarget->HasAncestor(&E)) {
            // An element that does not contain the target lies wholly on one side of it. Before
            // wants those met while the phase is still Before, After wants those met once it has
            // changed.
            const bool Wanted = FPart == TSVGDrawPart::All || (FPart == TSVGDrawPart::Before) == (FPhase == TPhase::Before);
            if (Wanted)
                DrawSubtree(E, Inherited);
            return;
        }
        // The target sits somewhere inside this hidden element and is passed along with it.
        // Without the change of phase, later siblings would be missing from After.
        if (!E.Visible()) {
            FPhase = TPhase::After;
            return;
        }
        const TSVGStyleValues Style = E.ResolveStyle(Inherited);
        const TElementFrame Frame(FCr, E, Style);
        if (IsOutermostText(E)) {
            // Text that holds the target is drawn in both parts, and DrawsRun picks the runs for
            // each. The phase changes even when the frame is closed.
            if (Frame.Open())
                DrawText(static_cast<const TSVGCustomText&>(E), Inherited);
            FPhase = TPhase::After;
            return;
        }
        // A closed frame draws nothing, but the children are still gone through to notice where
        // the target is passed.
        for (const TSVGElement* Child : E.Items())
            if (const auto* G = DrawnInPlace(Child)) {
                if (Frame.Open())
                    Walk(*G, Style);
                else if (G == FTarget || FTarget->HasAncestor(G))
                    FPhase = TPhase::After;
            }
    }

    // Draws E and everything below it, with no regard to FPart except for the runs of a text that
    // holds the target.
    void DrawSubtree(const TSVGGraphicElement& E, const TSVGStyleValues& Inherited)
    {
        // Once the context has failed nothing more can show; the caller hears of it.
        if (!E.Visible() || cairo_status(FCr) != CAIRO_STATUS_SUCCESS)
            return;
        TSVGStyleValues Style = E.ResolveStyle(Inherited);
        // Has to come before the frame, which reads Style.Opacity to decide on a group.
        FoldOpacityOfSinglePaintShape(E, Style);
        const TElementFrame Frame(FCr, E, Style);
        if (!Frame.Open())
            return;
        if (IsOutermostText(E)) {
            // Layout starts from the parent's style, so it is given Inherited and not the style
            // resolved here.
            DrawText(static_cast<const TSVGCustomText&>(E), Inherited);
            return;
        }
        // Own content goes first, so that the children paint over it.
        DrawOwn(E, Style);
        for (const TSVGElement* Child : E.Items())
            if (const auto* G = DrawnInPlace(Child))
                DrawSubtree(*G, Style);
    }

    void DrawOwn(const TSVGGraphicElement& E, const TSVGStyleValues& Style)
    {
        if (const auto* Use = dynamic_cast<const TSVGUse*>(&E)) {
            // Expansion lives until the end of this block and so spans the drawing of the content.
            // Nothing is drawn when it was not entered or the use refers to nothing.
            const TSVGUse::TExpansion Expansion(*Use);
            const TSVGGraphicElement* Content = Use->Referenced();
            if (!Expansion.Entered() || !Content)
                return;
            // Keeps the instance's clip and matrix away from the children of E that DrawSubtree
            // draws next. The clip is set before the matrix, as it is given in the space outside
            // it.
            cairo_save(FCr);
            if (ClipTo(FCr, Use->InstanceClip()) && ApplyMatrix(FCr, Use->InstanceMatrix()))
                DrawSubtree(*Content, Style);
            cairo_restore(FCr);
            return;
        }
        // Style.Visible silences only this element's own geometry, and its children are still
        // visited. E.Visible(), tested in DrawSubtree, drops the whole subtree.
        Gfx::TZVPathData Geometry;
        if (!Style.Visible || !E.GetGeometry(Geometry))
            return;
        Paint::DrawPath(FCr, Geometry, FillRuleOf(Style), FillPaint(FDocument, Style), StrokePaint(FDocument, Style),
                        StrokeOf(Style));
    }

    // A run of Text that this part draws: all of them, unless the target is a span of Text.
    bool DrawsRun(const TSVGCustomText& Text, const TSVGTextRun& Run) const
    {
        if (FPart == TSVGDrawPart::All || !FTarget || !FTarget->HasAncestor(&Text))
            return true;
        // With sibling spans A, B and C and B as the target, Before draws A, Element draws B and
        // After draws C. Inclusive adds B to Before or After.
        const TOrder Order = OrderOf(*Run.Element, *FTarget);
        switch (FPart) {
        case TSVGDrawPart::Before:
            return Order == TOrder::Before || (FInclusive && Order == TOrder::Within);
        case TSVGDrawPart::After:
            return Order == TOrder::After || (FInclusive && Order == TOrder::Within);
        case TSVGDrawPart::Element:
        case TSVGDrawPart::All:
            break;
        }
        return Order == TOrder::Within;
    }

    void DrawText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited)
    {
        // The whole text is laid out even when few of its runs are drawn, so a run keeps the same
        // place whichever part is asked for.
        for (const TSVGTextRun& Run : LayoutText(Text, Inherited))
            if (Run.Style.Visible && DrawsRun(Text, Run))
                Paint::DrawGlyphs(FCr, Run.Glyphs, FontOf(Run.Style), FillPaint(FDocument, Run.Style),
                                  StrokePaint(FDocument, Run.Style), StrokeOf(Run.Style));
    }

    const TSVGDocument& FDocument;
    cairo_t* FCr;
    TSVGDrawPart FPart;
    // May be null; Before then draws the whole document and After draws nothing.
    const TSVGElement* FTarget;
    bool FInclusive;
    // Changes once, from Before to After, and is not set back, so a painter serves a single Run.
    TPhase FPhase = TPhase::Before;
};

// Visits elements in the order they are painted and lets each hit replace the one before. The
// point stays in device coordinates and is mapped back to user space wherever a test needs it.
// Opacity is not looked at, so a fully transparent shape can still be hit.
class THitTester {
public:
    THitTester(const TSVGDocument& Document, cairo_t* Cr, double X, double Y, bool IncludeHidden)
        : FDocument(Document), FCr(Cr), FX(X), FY(Y), FIncludeHidden(IncludeHidden)
    {
    }

    const TSVGGraphicElement* Run()
    {
        Visit(FDocument, TSVGStyleValues{});
        return FHit;
    }

private:
    void Visit(const TSVGGraphicElement& E, const TSVGStyleValues& Inherited)
    {
        // An invisible element takes its whole subtree out of the test, unless hidden ones are
        // asked for.
        if (!E.Visible() && !FIncludeHidden)
            return;
        const TSVGStyleValues Style = E.ResolveStyle(Inherited);
        cairo_save(FCr);
        if (ApplyMatrix(FCr, E.Matrix())) {
            if (IsOutermostText(E))
                TestText(static_cast<const TSVGCustomText&>(E), Inherited);
            else
                VisitOwnAndChildren(E, Style);
        }
        cairo_restore(FCr);
    }

    void VisitOwnAndChildren(const TSVGGraphicElement& E, const TSVGStyleValues& Style)
    {
        if (const auto* Use = dynamic_cast<const TSVGUse*>(&E)) {
            const TSVGUse::TExpansion Expansion(*Use);
            const TSVGGraphicElement* Content = Use->Referenced();
            // The clip is tested before the instance matrix is applied, because Inside maps the
            // point through whatever matrix is current.
            if (Expansion.Entered() && Content && Inside(Use->InstanceClip()) && ApplyMatrix(FCr, Use->InstanceMatrix())) {
                // Only the outermost use is kept. If use A shows a group that holds use B, a hit
                // inside B's content is reported as A.
                const TSVGGraphicElement* Outer = FUse;
                if (!FUse)
                    FUse = Use;
                Visit(*Content, Style);
                FUse = Outer;
            }
        } else {
            TestShape(E, Style);
        }
        // A point outside the viewport's clip can hit none of the children. The clip is tested in
        // the space outside the content matrix.
        if (!Inside(E.ContentClip()) || !ApplyMatrix(FCr, E.ContentMatrix()))
            return;
        for (const TSVGElement* Child : E.Items())
            if (const auto* G = DrawnInPlace(Child))
                Visit(*G, Style);
    }

    // Whether the point lies inside Clip (user space), or there is no clip.
    bool Inside(const std::optional<Gfx::TRectF>& Clip) const
    {
        if (!Clip)
            return true;
        // Copies are needed because cairo overwrites the coordinates it converts. The edges of the
        // clip count as inside.
        double X = FX, Y = FY;
        cairo_device_to_user(FCr, &X, &Y);
        return X >= Clip->Left && X <= Clip->Right && Y >= Clip->Top && Y <= Clip->Bottom;
    }

    void TestShape(const TSVGGraphicElement& E, const TSVGStyleValues& Style)
    {
        Gfx::TZVPathData Geometry;
        if ((!Style.Visible && !FIncludeHidden) || !E.GetGeometry(Geometry))
            return;
        double X = FX, Y = FY;
        cairo_device_to_user(FCr, &X, &Y);
        // The stroke is tested only when the fill missed, since either one is enough.
        const bool Fill = Style.Fill.Kind != TSVGPaintKind::None && Paint::HitFill(FCr, Geometry, FillRuleOf(Style), X, Y);
        const bool Stroke = !Fill && Style.Stroke.Kind != TSVGPaintKind::None &&
                            Paint::HitStroke(FCr, Geometry, StrokeOf(Style), X, Y);
        if (Fill || Stroke)
            Record(E);
    }

    void TestText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited)
    {
        double X = FX, Y = FY;
        cairo_device_to_user(FCr, &X, &Y);
        for (const TSVGTextRun& Run : LayoutText(Text, Inherited)) {
            if (!Run.Style.Visible && !FIncludeHidden)
                continue;
            // The identity matrix leaves the box in the text's own space, where the point was
            // mapped above. A run without a box cannot be hit. The run's own element is recorded,
            // so a span can answer instead of the whole text.
            const auto Box = RunBounds(Run, Gfx::ZVIdentityMatrix());
            if (Box && X >= Box->Left && X <= Box->Right && Y >= Box->Top && Y <= Box->Bottom)
                Record(*Run.Element);
        }
    }

    // The latest call wins, and inside a use the use stands in for E.
    void Record(const TSVGGraphicElement& E) { FHit = FUse ? FUse : &E; }

    const TSVGDocument& FDocument;
    cairo_t* FCr;
    double FX, FY;
    bool FIncludeHidden;
    const TSVGGraphicElement* FUse = nullptr;
    const TSVGGraphicElement* FHit = nullptr;
};

} // namespace

bool ApplyMatrix(cairo_t* Cr, const Gfx::TMatrix& M)
{
    // The identity leaves the context as it is, so the checks are skipped.
    if (Gfx::IsIdentityMatrix(M))
        return true;
    const cairo_matrix_t CM = Paint::ToCairoMatrix(M);
    // Matrices fine one by one may multiply into one that collapses or overflows; cairo would
    // fail the context on it and draw nothing more.
    cairo_matrix_t Composed;
    cairo_get_matrix(Cr, &Composed);
    // Same order as cairo_transform: M applies first, then the current matrix, so this is the
    // matrix the context would get. Scales of 1e-30 nested six deep give a factor of 1e-180 and a
    // determinant of 1e-360, which underflows to 0 and is refused.
    cairo_matrix_multiply(&Composed, &CM, &Composed);
    if (!IsUsableMatrix(CM) || !IsUsableMatrix(Composed))
        return false;
    cairo_transform(Cr, &CM);
    return true;
}

void RenderDocument(const TSVGDocument& Document, cairo_t* Cr, TSVGDrawPart Part, const TSVGElement* Target,
                    bool Inclusive)
{
    // Declared before the painter runs, so that it lasts for the whole traversal.
    const TSVGUse::TWalk Walk;
    TPainter(Document, Cr, Part, Target, Inclusive).Run();
}

const TSVGGraphicElement* HitTestDocument(const TSVGDocument& Document, cairo_t* Cr, double X, double Y,
                                          bool IncludeHidden)
{
    const TSVGUse::TWalk Walk;
    return THitTester(Document, Cr, X, Y, IncludeHidden).Run();
}

} // namespace Svg
