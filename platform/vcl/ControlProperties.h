#pragma once
// Ready-made published-property entries of the framework's control properties, for the
// tables of concrete control classes. Each class lists them in its own order, so they come
// as the runs that every class keeps together:
//
//   static const Rtl::TPropertyTable Table{
//       Vcl::PositionProperties(),
//       ...the class's own properties...,
//       Vcl::PlacementProperties(),
//       Vcl::HintProperties(),
//       Vcl::VisibleProperty(),
//       Vcl::HeightProperty(200),
//       Vcl::WidthProperty(100),
//   };

#include "platform/rtl/TypInfo.h"

#include <cstdint>
#include <optional>

namespace Vcl {

// Left, Top: always stored.
const Rtl::TPropertyTable& PositionProperties();
// Without a default the size is always stored.
Rtl::TPropertyInfo WidthProperty(std::optional<int32_t> Default = std::nullopt);
Rtl::TPropertyInfo HeightProperty(std::optional<int32_t> Default = std::nullopt);
// Align, Anchors, AutoSize, Constraints, DragCursor, DragKind, DragMode, Enabled.
const Rtl::TPropertyTable& PlacementProperties();
// ParentShowHint, ShowHint, Touch. PopupMenu refers to another component, which form text
// does not carry, so it has no entry.
const Rtl::TPropertyTable& HintProperties();
const Rtl::TPropertyInfo& VisibleProperty();
// Color (default 0xFFF0F0F0), Caption: the properties of controls that hold controls.
const Rtl::TPropertyTable& ColorCaptionProperties();

} // namespace Vcl
