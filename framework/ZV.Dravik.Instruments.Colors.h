#pragma once
// Colour arithmetic of the instruments: blends for flat bevel shades, the shadow colour of a
// light, and the per-stop steps of the two gradient re-tints.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/gdiplus/ZVGPColor.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

using Gdip::TZVGPColor;

// Colour burn and colour dodge of Src over Dest, on premultiplied channels. A transparent
// Dest gives channel 0 where the blend would divide by its alpha.
TZVGPColor BurnColor(TZVGPColor Dest, TZVGPColor Src);
TZVGPColor DodgeColor(TZVGPColor Dest, TZVGPColor Src);

namespace ColorMath {

TZVGPColor PremultiplyColor(TZVGPColor C);

// Red, green and blue each times Factor, rounded half to even and held within 0..255; the
// alpha kept. The lighter and darker shades the instruments derive from one colour.
TZVGPColor ScaleColor(TZVGPColor C, double Factor);

// The light colour with its grey share removed; alpha kept.
TZVGPColor ShadowColorOf(TZVGPColor Light);

// One stop of the ratio walk: the stop's new colour from the previous stop's new colour Cur,
// the stop's own colour Old, the previous stop's own colour Prev, the anchor's own colour
// First and the new colour.
TZVGPColor RatioWalkStep(TZVGPColor Cur, TZVGPColor Old, TZVGPColor Prev, TZVGPColor First,
                         TZVGPColor Color);

// One stop of the additive shift relative to the reference stop's own colour Ref.
TZVGPColor AdditiveShiftStep(TZVGPColor Old, TZVGPColor Ref, TZVGPColor Color);

} // namespace ColorMath

} // namespace ZV::Dravik::inline ZV_FLAVOUR
