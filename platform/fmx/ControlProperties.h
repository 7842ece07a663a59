#pragma once
// The FMX control's published-property entries, for the tables of concrete control classes,
// in the order the FMX controls publish them. Width and Height are Singles without a default;
// Position streams as Position.X and Position.Y, always. PopupMenu refers to another
// component, which form text does not carry, so it has no entry; Size would repeat Width and
// Height, so it has none either.

#include "platform/rtl/TypInfo.h"

namespace Fmx {

// Align, Anchors, ClipChildren, ClipParent, Cursor, DragMode, EnableDragHighlight, Enabled,
// Locked, Height, HitTest, Padding, Opacity, Margins, Position, RotationAngle, RotationCenter,
// Scale, TabStop, TouchTargetExpansion, Visible, Width, TabOrder.
const Rtl::TPropertyTable& ControlProperties();

} // namespace Fmx
