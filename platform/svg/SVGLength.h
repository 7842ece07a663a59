#pragma once
// A length with its unit, as attributes write it.

#include "platform/rtl/System.h"

namespace Svg {

// Percent (9) holds a fraction: 0.5 is 50 %.
enum class TSVGUnit : int { None = 0, Px = 1, Pt = 2, Pc = 3, Mm = 4, Cm = 5, In = 6, Em = 7, Ex = 8, Percent = 9 };

// What a percentage counts from: the viewport's width, height or normalised diagonal.
enum class TSVGAxis { Horizontal, Vertical, Diagonal };

class TSVGLength : public Rtl::TPersistent {
public:
    TSVGLength() = default;
    TSVGLength(float Value, TSVGUnit Unit) : FValue(Value), FUnit(Unit) {}
    TSVGLength(const TSVGLength& Other) : Rtl::TPersistent(Other), FValue(Other.FValue), FUnit(Other.FUnit) {}
    TSVGLength& operator=(const TSVGLength& Other);

    float Value() const { return FValue; }
    TSVGUnit Unit() const { return FUnit; }
    // Raises EArgumentOutOfRange for a unit outside the enumeration.
    void SetAsUnit(float Value, TSVGUnit Unit);
    void Assign(const Rtl::TPersistent& Source) override;

    // In user units (px); a percentage is that fraction of Reference, em and ex count from FontSize.
    double ToPixels(double Reference, double FontSize = 12) const;

    friend bool operator==(const TSVGLength& A, const TSVGLength& B) { return A.FValue == B.FValue && A.FUnit == B.FUnit; }

    // Called after every change; the copy constructor leaves it empty.
    Rtl::TNotifyEvent OnChange;

private:
    float FValue = 0;
    TSVGUnit FUnit = TSVGUnit::None;
};

} // namespace Svg
