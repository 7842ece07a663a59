#pragma once
// The base of everything placed on a form: position and size in the parent, enabled and
// visible state, repaint requests, mouse input and the framework properties every control
// carries.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/ControlParts.h"
#include "platform/vcl/ControlTypes.h"

#include <cstdint>

typedef struct _cairo cairo_t;

namespace Vcl {

class TWinControl;

class TControl : public Rtl::TComponent {
public:
    TControl() = default;
    // Leaves the parent.
    ~TControl() override;

    // Enabled, visible, anchored at the left and top, hints taken from the parent.
    void Create(Rtl::TComponent* AOwner) override;

    // The control that paints this one; it also lists it among its controls.
    TWinControl* Parent() const { return FParent; }
    // Puts the control on top of AParent's controls (nullptr: takes it off). Rtl::Exception
    // when AParent is the control itself or one of its own children.
    void SetParent(TWinControl* AParent);
    // The form reader places nested controls this way; only a TWinControl holds controls.
    void SetParentComponent(Rtl::TComponent* Value) override;

    // Position in the parent's client area and size; negative sizes are stored as 0.
    int32_t Left() const { return FLeft; }
    int32_t Top() const { return FTop; }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    void SetLeft(int32_t Value);
    void SetTop(int32_t Value);
    void SetWidth(int32_t Value);
    void SetHeight(int32_t Value);
    // A change requests a repaint; a change of size then runs Resize.
    void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
    // (Left, Top, Left + Width, Top + Height) in the parent.
    Gfx::TRect BoundsRect() const;
    // (0, 0, Width, Height).
    Gfx::TRect ClientRect() const;

    bool Enabled() const { return FEnabled; }
    // A change sends the enabled-changed notification (CMEnabledChanged).
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    // A change requests a repaint; an invisible control is not painted.
    void SetVisible(bool Value);

    // Records a repaint request; the form paints everything at its next paint.
    virtual void Invalidate();
    // Nothing is on a screen to update at once, so this is a repaint request too.
    void Repaint();
    // How many repaint requests the control received.
    int32_t InvalidateCount() const { return FInvalidateCount; }

    // Input handlers; each raises its event.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void Click();

    // Framework properties kept for the application and for form text; nothing here lays
    // out, drags, docks, shows hints or menus.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value) { FAlign = Value; }
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    TSizeConstraints& Constraints() { return FConstraints; }
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& Value) { FConstraints.Assign(Value); }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }
    // Not owned; the caller keeps the menu alive while it is set.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value) { FPopupMenu = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    TTouchManager& Touch() { return FTouch; }
    const TTouchManager& Touch() const { return FTouch; }
    void SetTouch(const TTouchManager& Value) { FTouch.Assign(Value); }

    Rtl::TNotifyEvent OnClick;
    TContextPopupEvent OnContextPopup;
    Rtl::TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDock;
    TEndDragEvent OnEndDrag;
    TGestureEvent OnGesture;
    TMouseActivateEvent OnMouseActivate;
    TMouseEvent OnMouseDown;
    Rtl::TNotifyEvent OnMouseEnter;
    Rtl::TNotifyEvent OnMouseLeave;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    Rtl::TNotifyEvent OnResize;
    TStartDragEvent OnStartDock;
    TStartDragEvent OnStartDrag;

protected:
    // Runs after every change of size; raises OnResize.
    virtual void Resize();
    // The enabled-changed notification; requests a repaint.
    virtual void CMEnabledChanged();

    // Draws the control on Context, whose origin is the control's top-left corner and whose
    // clip is the control's rectangle. A bare control draws nothing.
    virtual void PaintOn(cairo_t* Context);

private:
    friend class TWinControl;

    TWinControl* FParent = nullptr;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    bool FEnabled = false;
    bool FVisible = false;
    int32_t FInvalidateCount = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors;
    bool FAutoSize = false;
    TSizeConstraints FConstraints;
    TCursor FDragCursor = crDefault;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    bool FParentShowHint = false;
    TPopupMenu* FPopupMenu = nullptr;
    bool FShowHint = false;
    TTouchManager FTouch;
};

} // namespace Vcl
