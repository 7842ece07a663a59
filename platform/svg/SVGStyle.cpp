/*
 * Tracks which style properties an element sets and moves property values from one value set to
 * another. Edits of a TSVGStylePropertiesSet all end in SetValue, so listeners hear of real
 * changes only. CopyProperties maps each property to its fields, and InheritedStyle uses it to lay
 * a parent's inheritable values over fresh initial ones.
 */
#include "platform/svg/SVGStyle.h"

#include "platform/rtl/Exceptions.h"

namespace Svg {

void TSVGStylePropertiesSet::SetValue(TSVGPropertySet Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    // FValue is stored first, so a handler that calls Value() sees the new set. The sender is null
    // and does not identify this object.
    if (OnChange)
        OnChange(nullptr);
}

void TSVGStylePropertiesSet::SetSet(TSVGStyleProperty P, bool Present)
{
    // Edits a copy and stores it once: dropping Fill from {Fill, FillOpacity, Stroke} leaves
    // {Stroke} with one notification, not two.
    TSVGPropertySet Next = FValue;
    if (Present) {
        Next.Include(P);
    } else {
        Next.Exclude(P);
        if (P == TSVGStyleProperty::Fill)
            Next.Exclude(TSVGStyleProperty::FillOpacity);
        else if (P == TSVGStyleProperty::Stroke)
            Next.Exclude(TSVGStyleProperty::StrokeOpacity);
    }
    SetValue(Next);
}

void TSVGStylePropertiesSet::SetSet(int Ordinal, bool Present)
{
    // Must precede the cast: the set shifts a 64-bit one by the ordinal, which is undefined for
    // negative values and from 64 up.
    if (Ordinal < 0 || Ordinal >= SVGStylePropertyLimit)
        throw Rtl::EArgumentOutOfRange("Style property ordinal " + std::to_string(Ordinal) + " is out of range");
    // Ordinals in the enum's gaps, such as 13, pass too; their bit is kept, but CopyProperties
    // copies nothing for it.
    SetSet(static_cast<TSVGStyleProperty>(Ordinal), Present);
}

// Fields outside Which keep what T had. A new property needs a line here and, if children inherit
// it, an entry in InheritedStyle.
void CopyProperties(const TSVGStyleValues& S, TSVGPropertySet Which, TSVGStyleValues& T)
{
    using P = TSVGStyleProperty;
    if (Which.Contains(P::Fill)) T.Fill = S.Fill;
    if (Which.Contains(P::FillOpacity)) T.FillOpacity = S.FillOpacity;
    if (Which.Contains(P::FillRule)) T.FillRule = S.FillRule;
    if (Which.Contains(P::Stroke)) T.Stroke = S.Stroke;
    if (Which.Contains(P::StrokeOpacity)) T.StrokeOpacity = S.StrokeOpacity;
    if (Which.Contains(P::StrokeWidth)) T.StrokeWidth = S.StrokeWidth;
    if (Which.Contains(P::StrokeMiterlimit)) T.StrokeMiterlimit = S.StrokeMiterlimit;
    if (Which.Contains(P::StrokeDashoffset)) T.StrokeDashoffset = S.StrokeDashoffset;
    if (Which.Contains(P::StrokeDasharray)) T.StrokeDasharray = S.StrokeDasharray;
    if (Which.Contains(P::StrokeLinecap)) T.StrokeLinecap = S.StrokeLinecap;
    if (Which.Contains(P::StrokeLinejoin)) T.StrokeLinejoin = S.StrokeLinejoin;
    if (Which.Contains(P::Opacity)) T.Opacity = S.Opacity;
    if (Which.Contains(P::Visibility)) T.Visible = S.Visible;
    if (Which.Contains(P::Display)) T.Displayed = S.Displayed;
    if (Which.Contains(P::FontFamily)) T.FontFamily = S.FontFamily;
    if (Which.Contains(P::FontSize)) T.FontSize = S.FontSize;
    if (Which.Contains(P::FontWeight)) T.FontWeight = S.FontWeight;
    if (Which.Contains(P::FontStyle)) T.FontStyle = S.FontStyle;
    if (Which.Contains(P::TextAnchor)) T.TextAnchor = S.TextAnchor;
    if (Which.Contains(P::Color)) T.Color = S.Color;
    // The colour travels with its source, since the colour alone does not tell whether it is the
    // stop's own.
    if (Which.Contains(P::StopColor)) {
        T.StopColor = S.StopColor;
        T.StopColorSource = S.StopColorSource;
    }
    if (Which.Contains(P::StopOpacity)) T.StopOpacity = S.StopOpacity;
}

TSVGStyleValues InheritedStyle(const TSVGStyleValues& Parent)
{
    using P = TSVGStyleProperty;
    // Opacity, Display, StopColor and StopOpacity are left out. A group's opacity applies to the
    // group as a whole, so a child of a parent at 0.5 starts at 1; inheriting would fade it twice,
    // to 0.25.
    static constexpr TSVGPropertySet Inherited{
        P::Fill, P::FillOpacity, P::FillRule, P::Stroke, P::StrokeOpacity, P::StrokeWidth,
        P::StrokeMiterlimit, P::StrokeDashoffset, P::StrokeDasharray, P::StrokeLinecap,
        P::StrokeLinejoin, P::Visibility, P::FontFamily, P::FontSize, P::FontWeight,
        P::FontStyle, P::TextAnchor, P::Color};
    TSVGStyleValues Child;
    CopyProperties(Parent, Inherited, Child);
    return Child;
}

} // namespace Svg
