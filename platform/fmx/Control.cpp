/*
 * Keeps a tree of controls and paints it recursively: PaintTo moves the origin to a control and
 * clips to its rectangle, then PaintContent draws the control and calls PaintTo for its children
 * in list order, so the last one ends up on top. Parent and child point at each other without
 * ownership, so SetParent and the destructor must keep both sides in step. Repaint merely counts
 * requests; drawing waits for PaintTo.
 */
#include "platform/fmx/Control.h"

#include "platform/rtl/Exceptions.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Fmx {

namespace {

float SizeOf(float Value) { return std::isfinite(Value) && Value > 0 ? Value : 0; }

// Whether the rectangle at (X, Y) of the given size, in the context's user space, can be seen
// through its clip: far away or not finite, it is left out instead of wrapping into view.
bool SeenThroughClip(cairo_t* Context, float X, float Y, float Width, float Height)
{
    if (!std::isfinite(X) || !std::isfinite(Y) || Width <= 0 || Height <= 0)
        return false;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    cairo_clip_extents(Context, &Left, &Top, &Right, &Bottom);
    // The comparisons are strict, so a control that only touches the clip's edge is left out.
    return X < Right && Y < Bottom && X + Width > Left && Y + Height > Top;
}

} // namespace

TControl::~TControl()
{
    // Children outlive this control, so their pointers to it are cleared; otherwise their own
    // destructors would reach into a list that is gone.
    for (TControl* Control : FControls)
        Control->FParent = nullptr;
    if (FParent)
        FParent->FControls.erase(std::remove(FParent->FControls.begin(), FParent->FControls.end(), this),
                                 FParent->FControls.end());
}

void TControl::Create(Rtl::TComponent* AOwner)
{
    Rtl::TComponent::Create(AOwner);
    FEnabled = true;
    FVisible = true;
    FAnchors = {akLeft, akTop};
    FEnableDragHighlight = true;
    FHitTest = true;
    FTabStop = true;
    FPosition.OnChange = [this](Rtl::TObject*) { Repaint(); };
}

void TControl::SetParent(TControl* AParent)
{
    if (AParent == FParent)
        return;
    // Searched before anything changes, so a refusal leaves the tree as it was. A cycle would make
    // PaintContent and PaintTo call each other without end.
    for (const TControl* Outer = AParent; Outer; Outer = Outer->FParent)
        if (Outer == this)
            throw Rtl::Exception("Control '" + Name() + "' cannot be placed inside itself");
    if (FParent)
        FParent->FControls.erase(std::remove(FParent->FControls.begin(), FParent->FControls.end(), this),
                                 FParent->FControls.end());
    FParent = AParent;
    if (FParent)
        FParent->FControls.push_back(this);
    Repaint();
}

void TControl::SetParentComponent(Rtl::TComponent* Value)
{
    // A null Value passes the test below and takes the control off its parent; only a component
    // that isn't a control raises.
    auto* Control = dynamic_cast<TControl*>(Value);
    if (Value && !Control)
        throw Rtl::Exception("Control '" + Name() + "' cannot be placed inside '" + Value->Name()
                             + "', which holds no controls");
    SetParent(Control);
}

TControl* TControl::Controls(int32_t Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw Rtl::EListError("Control index " + std::to_string(Index) + " lies outside 0 .. "
                              + std::to_string(ControlCount() - 1));
    return FControls[static_cast<size_t>(Index)];
}

void TControl::GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent* Root)
{
    for (TControl* Control : FControls)
        if (Control->Owner() == Root)
            Proc(Control);
}

void TControl::SetWidth(float Value) { SetBounds(FPosition.X(), FPosition.Y(), Value, FHeight); }
void TControl::SetHeight(float Value) { SetBounds(FPosition.X(), FPosition.Y(), FWidth, Value); }

void TControl::SetBounds(float X, float Y, float AWidth, float AHeight)
{
    AWidth = SizeOf(AWidth);
    AHeight = SizeOf(AHeight);
    // Compared after SizeOf, so that setting -5 on a width of 0 counts as no change.
    const bool Resized = AWidth != FWidth || AHeight != FHeight;
    // Done before the early return, so that a pure move takes effect; the position's own event
    // requests the repaint.
    FPosition.SetPoint(X, Y);
    if (!Resized)
        return;
    FWidth = AWidth;
    FHeight = AHeight;
    Repaint();
    Resize();
}

Gfx::TRectF TControl::LocalRect() const { return Gfx::TRectF{0, 0, FWidth, FHeight}; }

Gfx::TRectF TControl::GetClipRect() const { return LocalRect(); }

void TControl::SetOpacity(float Value)
{
    // NaN would pass through clamp and differ from every stored value, so it is taken as fully
    // opaque.
    const float Clamped = std::isnan(Value) ? 1 : std::clamp(Value, 0.0f, 1.0f);
    if (Clamped == FOpacity)
        return;
    FOpacity = Clamped;
    Repaint();
}

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    EnabledChanged();
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Repaint();
}

void TControl::Repaint() { ++FRepaintCount; }

void TControl::BeginUpdate() { ++FUpdating; }

void TControl::EndUpdate()
{
    if (FUpdating == 0)
        return;
    if (--FUpdating == 0)
        DoEndUpdate();
}

void TControl::DoEndUpdate() {}

TCanvas& TControl::Canvas()
{
    if (FPaintCanvas)
        return *FPaintCanvas;
    // Made at the first call outside a paint and then kept for later ones.
    if (!FScratchCanvas) {
        FScratch = Cairo::MakeScratchContext();
        FScratchCanvas = std::make_unique<TCanvas>(FScratch.get());
    }
    return *FScratchCanvas;
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TControl::EnabledChanged() { Repaint(); }

void TControl::DoPaint() { Paint(); }

void TControl::Paint() {}

void TControl::PaintTo(cairo_t* Context)
{
    if (!FVisible || !SeenThroughClip(Context, FPosition.X(), FPosition.Y(), FWidth, FHeight))
        return;
    const Cairo::TSavedContext Saved(Context);
    cairo_translate(Context, FPosition.X(), FPosition.Y());
    // Children are painted inside this clip as well, so they are cut at the control's edges
    // whatever ClipChildren says.
    cairo_rectangle(Context, 0, 0, FWidth, FHeight);
    cairo_clip(Context);
    if (FOpacity >= 1) {
        PaintContent(Context);
        return;
    }
    // Painting into a group first fades the finished picture as one; fading each shape separately
    // would let overlapping ones show through each other.
    cairo_push_group(Context);
    try {
        PaintContent(Context);
    } catch (...) {
        // The group must be closed before Saved restores the context, and the pattern it yields
        // belongs to the caller.
        cairo_pattern_destroy(cairo_pop_group(Context));
        throw;
    }
    cairo_pop_group_to_source(Context);
    cairo_paint_with_alpha(Context, FOpacity);
}

void TControl::PaintContent(cairo_t* Context)
{
    {
        TCanvas PaintCanvas(Context);
        FPaintCanvas = &PaintCanvas;
        struct TRelease {
            TCanvas*& Canvas;
            ~TRelease() { Canvas = nullptr; }
        } Release{FPaintCanvas};
        // Release is declared after PaintCanvas and so is destroyed first: FPaintCanvas is null
        // again before the canvas goes, also when a handler raises.
        const Gfx::TRectF R = LocalRect();
        if (OnPainting)
            OnPainting(this, PaintCanvas, R);
        DoPaint();
        if (OnPaint)
            OnPaint(this, PaintCanvas, R);
    }
    // By index: a paint handler that frees a control shortens the list under the loop.
    for (size_t I = 0; I < FControls.size(); ++I)
        FControls[I]->PaintTo(Context);
}

} // namespace Fmx
