#pragma once
// The value types and event signatures of the FMX controls: colours, alignment, anchors,
// cursors, drag and mouse state. Positions and sizes are Singles.

#include "platform/rtl/Sets.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <functional>

namespace Fmx {

// 0xAARRGGBB, as the other colours of the library.
using TAlphaColor = uint32_t;

enum TAlignLayout : int32_t {
    None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight, Client, Contents,
    Center, VertCenter, HorzCenter, Horizontal, Vertical, Scale, Fit, FitLeft, FitRight
};

enum TAnchorKind : int32_t { akLeft, akTop, akRight, akBottom };
using TAnchors = Rtl::TSet<TAnchorKind, akBottom>;

// Cursor identifiers are small signed numbers; the built-in ones are negative.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;

enum TDragMode : int32_t { dmManual, dmAutomatic };

enum TMouseButton : int32_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem : int32_t {
    ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen, ssCommand, ssHorizontal
};
using TShiftState = Rtl::TSet<TShiftStateItem, ssHorizontal>;

using TMouseEvent =
    std::function<void(Rtl::TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y)>;
using TMouseMoveEvent = std::function<void(Rtl::TObject* Sender, TShiftState Shift, float X, float Y)>;
using TMouseWheelEvent =
    std::function<void(Rtl::TObject* Sender, TShiftState Shift, int32_t WheelDelta, bool& Handled)>;

} // namespace Fmx
