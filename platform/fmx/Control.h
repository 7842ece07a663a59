#pragma once
// The base of everything placed on an FMX form: a position and a size in Singles, its own
// opacity, enabled and visible state, an update bracket, repaint requests, mouse input,
// painting on a canvas inside a scene, the controls it holds, and the framework properties
// every control carries.

#include "platform/cairo/CairoSupport.h"
#include "platform/fmx/Canvas.h"
#include "platform/fmx/ControlParts.h"
#include "platform/fmx/Types.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace Fmx {

class TControl;

using TPaintEvent = std::function<void(Rtl::TObject* Sender, TCanvas& Canvas, const Gfx::TRectF& ARect)>;

class TControl : public Rtl::TComponent {
public:
    TControl() = default;
    // Leaves the parent; the controls it holds lose theirs (their owners still free them).
    ~TControl() override;

    // Enabled, visible, opaque, anchored at the left and top, hit-testable.
    void Create(Rtl::TComponent* AOwner) override;

    TControl* Parent() const { return FParent; }
    // Puts the control on top of AParent's controls (nullptr: takes it off). Rtl::Exception
    // when AParent is the control itself or one of its own children.
    void SetParent(TControl* AParent);
    void SetParentComponent(Rtl::TComponent* Value) override;
    // The controls it holds, bottom first; Controls(I) raises EListError outside them.
    int32_t ControlCount() const { return static_cast<int32_t>(FControls.size()); }
    TControl* Controls(int32_t Index) const;
    // Form text nests the controls it holds that Root owns, in z-order.
    void GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent* Root) override;

    // The place in the parent; a change requests a repaint.
    TPosition& Position() { return FPosition; }
    const TPosition& Position() const { return FPosition; }
    void SetPosition(const TPosition& Value) { FPosition.Assign(Value); }
    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    // Negative or not finite sizes are stored as 0; a change requests a repaint and runs Resize.
    void SetWidth(float Value);
    void SetHeight(float Value);
    void SetBounds(float X, float Y, float AWidth, float AHeight);
    // (0, 0, Width, Height): the control's own rectangle.
    Gfx::TRectF LocalRect() const;
    // What the control's painting is clipped to, in its own coordinates: its own rectangle.
    virtual Gfx::TRectF GetClipRect() const;

    // 0..1; the form paints the control and what it holds faded by it.
    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value);
    bool Enabled() const { return FEnabled; }
    // A change runs EnabledChanged.
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    // Records a repaint request; the form paints everything at its next paint.
    void Repaint();
    int32_t RepaintCount() const { return FRepaintCount; }

    // The update bracket: nests; closing the outermost one runs DoEndUpdate. An EndUpdate
    // without a BeginUpdate is ignored.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdating > 0; }

    // While the control paints, the canvas of the paint; otherwise a canvas over a scratch
    // surface with the same coordinates, for measuring and hit tests.
    TCanvas& Canvas();

    // Input handlers; each raises its event.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void Click();

    // Framework properties kept for the application and for form text; nothing here lays
    // out, rotates, scales, drags or shows menus.
    TAlignLayout Align() const { return FAlign; }
    void SetAlign(TAlignLayout Value) { FAlign = Value; }
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }
    bool ClipChildren() const { return FClipChildren; }
    void SetClipChildren(bool Value) { FClipChildren = Value; }
    bool ClipParent() const { return FClipParent; }
    void SetClipParent(bool Value) { FClipParent = Value; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    bool EnableDragHighlight() const { return FEnableDragHighlight; }
    void SetEnableDragHighlight(bool Value) { FEnableDragHighlight = Value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool Value) { FHitTest = Value; }
    TBounds& Padding() { return FPadding; }
    TBounds& Margins() { return FMargins; }
    float RotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(float Value) { FRotationAngle = Value; }
    TRotationCenter& RotationCenter() { return FRotationCenter; }
    TScale& Scale() { return FScale; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    TBounds& TouchTargetExpansion() { return FTouchTargetExpansion; }
    int32_t TabOrder() const { return FTabOrder; }
    void SetTabOrder(int32_t Value) { FTabOrder = Value; }

    TPaintEvent OnPainting;
    TPaintEvent OnPaint;
    Rtl::TNotifyEvent OnResize;
    Rtl::TNotifyEvent OnClick;
    Rtl::TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    Rtl::TNotifyEvent OnMouseEnter;
    Rtl::TNotifyEvent OnMouseLeave;

protected:
    // Runs after every change of size; raises OnResize.
    virtual void Resize();
    // Runs after Enabled changed; requests a repaint.
    virtual void EnabledChanged();
    // Runs when the outermost update bracket closes; nothing here.
    virtual void DoEndUpdate();
    // The control's own drawing on Canvas(), between OnPainting and OnPaint; here Paint.
    virtual void DoPaint();
    virtual void Paint();

    // Paints the control and, over it, the controls it holds on Context, whose origin is the
    // parent's top-left corner; what lies outside the context's clip is left out.
    void PaintTo(cairo_t* Context);

private:
    void PaintContent(cairo_t* Context);

    TControl* FParent = nullptr;
    std::vector<TControl*> FControls;
    TPosition FPosition;
    float FWidth = 0;
    float FHeight = 0;
    float FOpacity = 1;
    bool FEnabled = false;
    bool FVisible = false;
    int32_t FRepaintCount = 0;
    int32_t FUpdating = 0;
    TCanvas* FPaintCanvas = nullptr;
    // The canvas over the scratch context goes before the context.
    Cairo::TContextPtr FScratch;
    std::unique_ptr<TCanvas> FScratchCanvas;
    TAlignLayout FAlign = TAlignLayout::None;
    TAnchors FAnchors;
    bool FClipChildren = false;
    bool FClipParent = false;
    TCursor FCursor = crDefault;
    TDragMode FDragMode = dmManual;
    bool FEnableDragHighlight = false;
    bool FLocked = false;
    bool FHitTest = false;
    TBounds FPadding;
    TBounds FMargins;
    float FRotationAngle = 0;
    TRotationCenter FRotationCenter;
    TScale FScale;
    bool FTabStop = false;
    TBounds FTouchTargetExpansion;
    int32_t FTabOrder = -1;
};

} // namespace Fmx
