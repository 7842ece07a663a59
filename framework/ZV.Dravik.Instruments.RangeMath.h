#pragma once
// A value held between two bounds and the level that shows it: bounds that push each other
// apart, values kept between them, and the fraction and matrix that scale a level about its
// bottom edge. Every function answers a defined result for every input.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/graphics/Geometry.h"
#include "platform/svg/SVGGraphicElement.h"

namespace ZV::Dravik::inline ZV_FLAVOUR::RangeMath {

// Min := V. A V at or above Max pushes Max one unit above it, and a Value below V rises to V.
// False, and nothing changed, when V equals Min or is not a number. Beyond 2^24 one unit may
// be lost to rounding, so that the pushed bound equals V.
bool PushMin(float V, float& Min, float& Max, float& Value);
// Max := V, the mirror: a Min at or above V is pushed one unit below it, a Value above V
// falls to V.
bool PushMax(float V, float& Min, float& Max, float& Value);

// V within Low .. High; NaN gives Low.
float ClampToRange(float V, float Low, float High);
// The value setter's rule: false when V equals Value as stored, compared before clamping, so
// that an out-of-range V is taken again each time; otherwise Value := V within Low .. High.
bool StoreInRange(float V, float& Value, float Low, float High);

// How far Value lies from Low towards High, within 0 .. 1. A range without width, or one
// whose quotient is no number (infinite bounds), shows an empty level: 0.
double LevelFraction(double Value, double Low, double High);

// A level as the drawing gives it: the top and height of its bounds in its own coordinates,
// and its own matrix.
struct TLevel {
    float Y = 0;
    float Height = 0;
    Gfx::TMatrix Matrix;
    float Bottom() const { return Y + Height; }
};
TLevel LevelOf(const Svg::TSVGGraphicElement& Element);

// A level's own matrix: its y scaled by Fraction about its bottom edge y = Bottom, then the
// matrix the drawing gives it. At 1 the level shows as drawn, at 0 it collapses onto its edge.
Gfx::TMatrix LevelMatrix(float Fraction, float Bottom, const Gfx::TMatrix& Own);
Gfx::TMatrix LevelMatrix(const TLevel& Level, float Fraction);

// The top edge of a level that reaches from Top to Top + Height when full, at Fraction,
// rounded to single.
float LevelTop(double Top, double Height, double Fraction);

} // namespace ZV::Dravik::inline ZV_FLAVOUR::RangeMath
