/*
 * Builds the published-property entries that control classes splice into their own tables. The
 * fixed runs are built once, on the first call, and handed out by reference. Width and height
 * entries are made afresh on each call, because their default differs from class to class. The
 * entries bind to TControl's members, except colour and caption, which need a TWinControl.
 */
#include "platform/vcl/ControlProperties.h"

#include "platform/vcl/WinControl.h"

#include <algorithm>
#include <limits>

namespace Vcl {

namespace {

using P = Rtl::TPublished<TControl>;

// HeightProperty(200) arrives here with Default set, so 200 becomes the entry's default; with
// std::nullopt the declaration is converted as it stands, without one.
Rtl::TPropertyInfo WithDefault(Rtl::TPropertyDecl<TControl, int32_t> Declared, std::optional<int32_t> Default)
{
    return Default ? Declared.Default(*Default) : Declared;
}

// Brings a 32-bit value into TCursor's range of -32768 .. 32767 before narrowing it: 40000 becomes
// 32767, where a bare cast would give -25536.
TCursor ToCursor(int32_t Value)
{
    return static_cast<TCursor>(std::clamp<int32_t>(Value, std::numeric_limits<TCursor>::min(),
                                                    std::numeric_limits<TCursor>::max()));
}

} // namespace

const Rtl::TPropertyTable& PositionProperties()
{
    static const Rtl::TPropertyTable Group{
        P::Integer("Left", &TControl::Left, &TControl::SetLeft),
        P::Integer("Top", &TControl::Top, &TControl::SetTop),
    };
    return Group;
}

Rtl::TPropertyInfo WidthProperty(std::optional<int32_t> Default)
{
    return WithDefault(P::Integer("Width", &TControl::Width, &TControl::SetWidth), Default);
}

Rtl::TPropertyInfo HeightProperty(std::optional<int32_t> Default)
{
    return WithDefault(P::Integer("Height", &TControl::Height, &TControl::SetHeight), Default);
}

const Rtl::TPropertyTable& PlacementProperties()
{
    // The name lists follow the order of the enumerators in ControlTypes.h, so a change there has
    // to be repeated here. DragCursor is written through ToCursor because the property is 32 bits
    // wide and the field type only 16.
    static const Rtl::TPropertyTable Group{
        P::Enumeration("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
                       &TControl::Align, &TControl::SetAlign)
            .Default(alNone),
        P::Set("Anchors", {"akLeft", "akTop", "akRight", "akBottom"},
               [](const TControl& C) { return C.Anchors().Mask(); },
               [](TControl& C, uint64_t Mask) { C.SetAnchors(TAnchors::FromMask(Mask)); })
            .Default(TAnchors{akLeft, akTop}.Mask()),
        P::Boolean("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize).Default(false),
        P::Object("Constraints", [](TControl& C) -> Rtl::TPersistent& { return C.Constraints(); }),
        P::Integer("DragCursor", &TControl::DragCursor,
                   [](TControl& C, int32_t Value) { C.SetDragCursor(ToCursor(Value)); })
            .Default(crDrag),
        P::Enumeration("DragKind", {"dkDrag", "dkDock"}, &TControl::DragKind, &TControl::SetDragKind)
            .Default(dkDrag),
        P::Enumeration("DragMode", {"dmManual", "dmAutomatic"}, &TControl::DragMode, &TControl::SetDragMode)
            .Default(dmManual),
        P::Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true),
    };
    return Group;
}

const Rtl::TPropertyTable& HintProperties()
{
    static const Rtl::TPropertyTable Group{
        P::Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true),
        P::Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Default(false),
        P::Object("Touch", [](TControl& C) -> Rtl::TPersistent& { return C.Touch(); }),
    };
    return Group;
}

const Rtl::TPropertyInfo& VisibleProperty()
{
    static const Rtl::TPropertyInfo Info =
        P::Boolean("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    return Info;
}

const Rtl::TPropertyTable& ColorCaptionProperties()
{
    using W = Rtl::TPublished<TWinControl>;
    // The default colour repeats the value TWinControl::Create sets; change both together, or a
    // newly created control no longer matches its default.
    static const Rtl::TPropertyTable Group{
        W::Color("Color", &TWinControl::Color, &TWinControl::SetColor).Default(0xFFF0F0F0u),
        W::String("Caption", &TWinControl::Caption, &TWinControl::SetCaption).Default(""),
    };
    return Group;
}

} // namespace Vcl
