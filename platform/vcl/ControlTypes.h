#pragma once
// The value types and event signatures that controls share: alignment, anchors, cursors,
// drag and mouse state, and the handler types of the control events.

#include "platform/rtl/Sets.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <functional>

namespace Vcl {

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum TAlign : int32_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : int32_t { akLeft, akTop, akRight, akBottom };
using TAnchors = Rtl::TSet<TAnchorKind, akBottom>;

// Cursor identifiers are small signed numbers; the built-in ones are negative.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crDrag = -12;

enum TDragKind : int32_t { dkDrag, dkDock };
enum TDragMode : int32_t { dmManual, dmAutomatic };
enum TDragState : int32_t { dsDragEnter, dsDragLeave, dsDragMove };

enum TMouseButton : int32_t { mbLeft, mbRight, mbMiddle };
enum TMouseActivate : int32_t { maDefault, maActivate, maActivateAndEat, maNoActivate, maNoActivateAndEat };

enum TShiftStateItem : int32_t {
    ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen, ssCommand, ssHorizontal
};
using TShiftState = Rtl::TSet<TShiftStateItem, ssHorizontal>;

// What a gesture handler learns: which gesture, and where it happened in the control.
struct TGestureEventInfo {
    int32_t GestureID = 0;
    TPoint Location;
};

using TMouseEvent =
    std::function<void(Rtl::TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(Rtl::TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseActivateEvent = std::function<void(Rtl::TObject* Sender, TMouseButton Button, TShiftState Shift,
                                               int32_t X, int32_t Y, int32_t HitTest,
                                               TMouseActivate& MouseActivate)>;
using TContextPopupEvent = std::function<void(Rtl::TObject* Sender, TPoint MousePos, bool& Handled)>;
using TGestureEvent =
    std::function<void(Rtl::TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled)>;
using TDragDropEvent = std::function<void(Rtl::TObject* Sender, Rtl::TObject* Source, int32_t X, int32_t Y)>;
using TDragOverEvent = std::function<void(Rtl::TObject* Sender, Rtl::TObject* Source, int32_t X, int32_t Y,
                                          TDragState State, bool& Accept)>;
// Raised when a drag or a docking ends; Target is nullptr when it was dropped nowhere.
using TEndDragEvent = std::function<void(Rtl::TObject* Sender, Rtl::TObject* Target, int32_t X, int32_t Y)>;
// The handler may supply the object that represents the drag or the docking.
using TStartDragEvent = std::function<void(Rtl::TObject* Sender, Rtl::TObject*& DragObject)>;

} // namespace Vcl
