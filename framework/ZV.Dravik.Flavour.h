#pragma once
// The widget framework this build of the library's sources is for. The runtime libraries
// compile the same framework and catalogue sources twice, ZV_FMX 0 for the VCL flavour and 1
// for the FMX one; each flavour's classes live in an inline namespace of their own
// (ZV::Dravik::VclFlavour, ZV::Dravik::FmxFlavour), so both can live in one program. Code
// of either flavour is written once against the names below.

#ifndef ZV_FMX
#define ZV_FMX 0
#endif

#if ZV_FMX
#include "platform/fmx/Bitmap.h"
#include "platform/fmx/Control.h"
#include "platform/fmx/Form.h"
#define ZV_FLAVOUR FmxFlavour
#else
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVTransparentControl.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Form.h"
#define ZV_FLAVOUR VclFlavour
#endif

// Unit names as help topics and the palette know them: a catalogue unit's VCL name, prefixed
// "FMX." in the FMX flavour (ZV_UNIT("ZV.Dravik.Batteries")), and the host control's unit.
#if ZV_FMX
#define ZV_UNIT(Name) "FMX." Name
#define ZV_HOST_UNIT "FMX.ZV.SVGControl"
#else
#define ZV_UNIT(Name) Name
#define ZV_HOST_UNIT "ZVSVGControl"
#endif

#include <cstdint>

namespace ZV::Dravik::inline ZV_FLAVOUR {

#if ZV_FMX
namespace Framework = ::Fmx;
// Mouse positions arrive as floats.
using TMouseCoordinate = float;
// What the host control derives from, and the bitmaps of its cached layers.
using THostBase = Fmx::TControl;
using TLayerBitmap = Fmx::TBitmap;
// The host's Quality after construction.
inline constexpr int32_t DefaultQuality = 2;
#else
namespace Framework = ::Vcl;
using TMouseCoordinate = int32_t;
using THostBase = Gdip::TZVCustomTransparentGraphicControl;
using TLayerBitmap = Gdip::TZVGPBitmap;
inline constexpr int32_t DefaultQuality = 1;
#endif

// The framework's control base, form and mouse input types.
using TFrameworkControl = Framework::TControl;
using TFrameworkForm = Framework::TForm;
using TMouseButton = Framework::TMouseButton;
using TShiftState = Framework::TShiftState;

} // namespace ZV::Dravik::inline ZV_FLAVOUR
