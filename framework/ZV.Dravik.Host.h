#pragma once
// The host control of this build's flavour: the VCL one, or the FMX one of unit
// FMX.ZV.SVGControl.

#include "framework/ZV.Dravik.Flavour.h"

#if ZV_FMX
#include "fmx/FMX.ZV.SVGControl.h"
#else
#include "framework/ZVSVGControl.h"
#endif
