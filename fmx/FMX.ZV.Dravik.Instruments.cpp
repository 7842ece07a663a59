// The FMX flavour's end of the instruments' update bracket, which is the control's own.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

void TZVSVGCustomInstrument::DoEndUpdate()
{
    if (!IsUpdating())
        InitializeGauge();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
