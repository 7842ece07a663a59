// The VCL flavour's update bracket of the instruments: a counter of their own.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

void TZVSVGCustomInstrument::BeginUpdate() { ++FUpdateCount; }

void TZVSVGCustomInstrument::EndUpdate()
{
    // A close without an open bracket would leave the count negative and block every later
    // initialisation.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        InitializeGauge();
}

bool TZVSVGCustomInstrument::IsUpdating() const { return FUpdateCount > 0; }

} // namespace ZV::Dravik::inline ZV_FLAVOUR
