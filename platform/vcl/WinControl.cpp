#include "platform/vcl/WinControl.h"

#include "platform/cairo/CairoSupport.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <string>

namespace Vcl {

TWinControl::~TWinControl()
{
    for (TControl* Control : FControls)
        Control->FParent = nullptr;
}

void TWinControl::Create(Rtl::TComponent* AOwner)
{
    TControl::Create(AOwner);
    FColor = 0xFFF0F0F0;
}

TControl* TWinControl::Controls(int32_t Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw Rtl::EListError("Control index " + std::to_string(Index) + " lies outside 0 .. "
                              + std::to_string(ControlCount() - 1));
    return FControls[static_cast<size_t>(Index)];
}

void TWinControl::SetColor(uint32_t Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Invalidate();
}

void TWinControl::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Invalidate();
}

void TWinControl::GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent* Root)
{
    for (TControl* Control : FControls)
        if (Control->Owner() == Root)
            Proc(Control);
}

void TWinControl::PaintOn(cairo_t* Context)
{
    PaintBackground(Context);
    PaintControls(Context);
}

void TWinControl::PaintBackground(cairo_t* Context)
{
    const Cairo::TSavedContext Saved(Context);
    Cairo::SetSourceColor(Context, FColor);
    cairo_paint(Context);
}

void TWinControl::PaintControls(cairo_t* Context)
{
    double ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
    cairo_clip_extents(Context, &ClipLeft, &ClipTop, &ClipRight, &ClipBottom);
    // By index: a paint handler that frees a control shortens the list under the loop.
    for (size_t I = 0; I < FControls.size(); ++I) {
        TControl* Control = FControls[I];
        if (!Control->Visible())
            continue;
        // Only the part inside what is painted is clipped to: cairo's fixed-point coordinates
        // would wrap a control far outside back into view, or fail on it, so such a one is left out.
        const double Left = std::max<double>(Control->Left(), ClipLeft);
        const double Top = std::max<double>(Control->Top(), ClipTop);
        const double Right = std::min(static_cast<double>(Control->Left()) + Control->Width(), ClipRight);
        const double Bottom = std::min(static_cast<double>(Control->Top()) + Control->Height(), ClipBottom);
        // A control of no size inside still gets its paint; one beyond the clip does not.
        if (Left > Right || Top > Bottom)
            continue;
        const Cairo::TSavedContext Saved(Context);
        cairo_rectangle(Context, Left, Top, Right - Left, Bottom - Top);
        cairo_clip(Context);
        cairo_translate(Context, Control->Left(), Control->Top());
        Control->PaintOn(Context);
    }
}

void TWinControl::InsertControl(TControl* Control) { FControls.push_back(Control); }

void TWinControl::RemoveControl(TControl* Control)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
}

} // namespace Vcl
