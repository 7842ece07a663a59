/*
 * Keeps a value and its two bounds consistent and turns the value into the geometry of a level.
 * The setters work on the caller's fields by reference and report whether anything was taken. For
 * display, LevelFraction gives the share, which LevelMatrix or LevelTop then applies to the level
 * that LevelOf read from the drawing.
 */
#include "framework/ZV.Dravik.Instruments.RangeMath.h"

#include <algorithm>
#include <cmath>

namespace ZV::Dravik::inline ZV_FLAVOUR::RangeMath {

bool PushMin(float V, float& Min, float& Max, float& Value)
{
    // A bound that is not a number would turn both bounds into NaN and leave nothing to clamp to.
    if (V == Min || std::isnan(V))
        return false;
    // The negated comparison is also true for a NaN Max, which is thereby replaced. A V of 10
    // against a Max of 5 gives a Max of 11.
    if (!(V < Max))
        Max = V + 1;
    if (Value < V)
        Value = V;
    Min = V;
    return true;
}

bool PushMax(float V, float& Min, float& Max, float& Value)
{
    if (V == Max || std::isnan(V))
        return false;
    if (!(V > Min))
        Min = V - 1;
    if (Value > V)
        Value = V;
    Max = V;
    return true;
}

float ClampToRange(float V, float Low, float High)
{
    if (V < Low)
        return Low;
    if (V > High)
        return High;
    // NaN fails both comparisons above and so arrives here.
    return std::isnan(V) ? Low : V;
}

bool StoreInRange(float V, float& Value, float Low, float High)
{
    if (V == Value)
        return false;
    Value = ClampToRange(V, Low, High);
    return true;
}

double LevelFraction(double Value, double Low, double High)
{
    const double Span = High - Low;
    // This form also catches a NaN span and reversed bounds, not only equal ones.
    if (!(Span > 0))
        return 0;
    const double Fraction = (Value - Low) / Span;
    return std::isfinite(Fraction) ? std::clamp(Fraction, 0.0, 1.0) : 0.0;
}

Gfx::TMatrix LevelMatrix(float Fraction, float Bottom, const Gfx::TMatrix& Own)
{
    // The edge moves to y = 0, is scaled there and moves back, so it stays in place: with Bottom
    // 80 and Fraction 0.25, y = 40 goes to -40, -10 and then 70.
    const Gfx::TMatrix AboutBottom = Gfx::ZVMatrixMultiply(
        Gfx::ZVMatrixMultiply(Gfx::CreateTranslateZVMatrix(0, -Bottom), Gfx::CreateScaleZVMatrix(1, Fraction)),
        Gfx::CreateTranslateZVMatrix(0, Bottom));
    return Gfx::ZVMatrixMultiply(AboutBottom, Own);
}

TLevel LevelOf(const Svg::TSVGGraphicElement& Element)
{
    const Gfx::TRectF Bounds = Element.GetBounds();
    return {Bounds.Top, Bounds.Height(), Element.Matrix()};
}

Gfx::TMatrix LevelMatrix(const TLevel& Level, float Fraction)
{
    return LevelMatrix(Fraction, Level.Bottom(), Level.Matrix);
}

float LevelTop(double Top, double Height, double Fraction)
{
    return static_cast<float>(Top + Height * (1 - Fraction));
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR::RangeMath
