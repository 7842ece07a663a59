/*
 * Builds the shared list of property entries through which a control's state is read and written
 * by name. Simple values go through getter and setter pairs, while sub-objects are reached by
 * reference and bring their own tables. The list is made on the first call and shared by later
 * ones.
 */
#include "platform/fmx/ControlProperties.h"

#include "platform/fmx/Control.h"

#include <algorithm>
#include <limits>

namespace Fmx {

namespace {

using P = Rtl::TPublished<TControl>;

// Wraps a getter that returns a sub-object so that it yields a plain TPersistent reference. Get is
// a member pointer copied into the lambda, so nothing dangles after Sub returns. Getter is deduced
// from the argument, so the name passed must not be overloaded.
template <class Getter>
Rtl::TPropertyInfo Sub(const char* Name, Getter Get)
{
    return P::Object(Name, [Get](TControl& C) -> Rtl::TPersistent& { return (C.*Get)(); });
}

// Brings a 32-bit number from streaming into the 16-bit cursor range. 40000 becomes 32767 and
// -40000 becomes -32768; a bare cast would turn 40000 into -25536, a different cursor.
TCursor ToCursor(int32_t Value)
{
    return static_cast<TCursor>(std::clamp<int32_t>(Value, std::numeric_limits<TCursor>::min(),
                                                    std::numeric_limits<TCursor>::max()));
}

} // namespace

const Rtl::TPropertyTable& ControlProperties()
{
    // Enumeration names are matched to values by position, so each list must keep the order of its
    // enum: "Client" stands at index 9, the value of TAlignLayout::Client. Inserting a name in the
    // middle would shift every later one. A default here should equal the state of a newly made
    // control, since a property left out of the text is not set on reading.
    static const Rtl::TPropertyTable Group{
        P::Enumeration("Align",
                       {"None", "Top", "Left", "Right", "Bottom", "MostTop", "MostBottom", "MostLeft", "MostRight",
                        "Client", "Contents", "Center", "VertCenter", "HorzCenter", "Horizontal", "Vertical",
                        "Scale", "Fit", "FitLeft", "FitRight"},
                       &TControl::Align, &TControl::SetAlign)
            .Default(TAlignLayout::None),
        P::Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"},
               [](const TControl& C) { return C.Anchors().Mask(); },
               [](TControl& C, uint64_t Mask) { C.SetAnchors(TAnchors::FromMask(Mask)); })
            .Default(TAnchors{akLeft, akTop}.Mask()),
        P::Boolean("ClipChildren", &TControl::ClipChildren, &TControl::SetClipChildren).Default(false),
        P::Boolean("ClipParent", &TControl::ClipParent, &TControl::SetClipParent).Default(false),
        P::Integer("Cursor", &TControl::Cursor, [](TControl& C, int32_t Value) { C.SetCursor(ToCursor(Value)); })
            .Default(crDefault),
        P::Enumeration("DragMode", {"dmManual", "dmAutomatic"}, &TControl::DragMode, &TControl::SetDragMode)
            .Default(dmManual),
        P::Boolean("EnableDragHighlight", &TControl::EnableDragHighlight, &TControl::SetEnableDragHighlight)
            .Default(true),
        P::Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true),
        P::Boolean("Locked", &TControl::Locked, &TControl::SetLocked).Default(false),
        P::Single("Height", &TControl::Height, &TControl::SetHeight),
        P::Boolean("HitTest", &TControl::HitTest, &TControl::SetHitTest).Default(true),
        Sub("Padding", &TControl::Padding),
        P::Single("Opacity", &TControl::Opacity, &TControl::SetOpacity).Default(1.0f),
        Sub("Margins", &TControl::Margins),
        P::Object("Position", [](TControl& C) -> Rtl::TPersistent& { return C.Position(); }),
        P::Single("RotationAngle", &TControl::RotationAngle, &TControl::SetRotationAngle).Default(0.0f),
        Sub("RotationCenter", &TControl::RotationCenter),
        Sub("Scale", &TControl::Scale),
        P::Boolean("TabStop", &TControl::TabStop, &TControl::SetTabStop).Default(true),
        Sub("TouchTargetExpansion", &TControl::TouchTargetExpansion),
        P::Boolean("Visible", &TControl::Visible, &TControl::SetVisible).Default(true),
        P::Single("Width", &TControl::Width, &TControl::SetWidth),
        P::Integer("TabOrder", &TControl::TabOrder, &TControl::SetTabOrder).Default(-1),
    };
    return Group;
}

} // namespace Fmx
