/*
 * Keeps a control's place in its parent, its bounds and its enabled and visible state, and turns
 * changes of these into repaint requests. The setters of single sides all go through SetBounds,
 * and enabling goes through CMEnabledChanged. Invalidate itself draws nothing and just counts the
 * request. Input methods pass straight to their events when a handler is set.
 */
#include "platform/vcl/Control.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/WinControl.h"

#include <algorithm>

namespace Vcl {

TControl::~TControl()
{
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::Create(Rtl::TComponent* AOwner)
{
    Rtl::TComponent::Create(AOwner);
    // The fields start out disabled and invisible, so a control has these defaults only once
    // Create has run.
    FEnabled = true;
    FVisible = true;
    FAnchors = {akLeft, akTop};
    FDragCursor = crDrag;
    FParentShowHint = true;
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    // The walk starts at AParent itself, which also catches a control placed in itself, and runs
    // before anything changes, so a throw leaves the control where it was.
    for (const TControl* Outer = AParent; Outer; Outer = Outer->FParent)
        if (Outer == this)
            throw Rtl::Exception("Control '" + Name() + "' cannot be placed inside itself");
    // The old parent is reached through FParent, so it must be told before the field is
    // overwritten.
    if (FParent)
        FParent->RemoveControl(this);
    FParent = AParent;
    if (FParent)
        FParent->InsertControl(this);
    Invalidate();
}

void TControl::SetParentComponent(Rtl::TComponent* Value)
{
    auto* WinControl = dynamic_cast<TWinControl*>(Value);
    if (Value && !WinControl)
        throw Rtl::Exception("Control '" + Name() + "' cannot be placed inside '" + Value->Name()
                             + "', which holds no controls");
    // A null Value gets here as a null parent and takes the control off.
    SetParent(WinControl);
}

void TControl::SetLeft(int32_t Value) { SetBounds(Value, FTop, FWidth, FHeight); }
void TControl::SetTop(int32_t Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
void TControl::SetWidth(int32_t Value) { SetBounds(FLeft, FTop, Value, FHeight); }
void TControl::SetHeight(int32_t Value) { SetBounds(FLeft, FTop, FWidth, Value); }

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    // Clamped before the comparison, so setting a width of -5 on a control of width 0 counts as no
    // change.
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    const bool Resized = AWidth != FWidth || AHeight != FHeight;
    if (!Resized && ALeft == FLeft && ATop == FTop)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    // Runs last, so an OnResize handler already sees the new bounds.
    if (Resized)
        Resize();
}

Gfx::TRect TControl::BoundsRect() const
{
    return Gfx::TRect{FLeft, FTop, FLeft + FWidth, FTop + FHeight};
}

Gfx::TRect TControl::ClientRect() const { return Gfx::TRect{0, 0, FWidth, FHeight}; }

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    CMEnabledChanged();
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Invalidate();
}

void TControl::Invalidate() { ++FInvalidateCount; }

void TControl::Repaint() { Invalidate(); }

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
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

void TControl::CMEnabledChanged() { Invalidate(); }

void TControl::PaintOn(cairo_t*) {}

} // namespace Vcl
