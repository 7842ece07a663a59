#pragma once
// Style properties: which ones an element sets, and the values an element draws with.

#include "platform/gdiplus/ZVGPBrush.h"
#include "platform/gdiplus/ZVGPColor.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Svg {

// Ordinals are part of the interface (callers pass 14 for fill and 40 for stroke); the gaps
// belong to properties this renderer does not draw.
enum class TSVGStyleProperty : int {
    Color = 5,
    Display = 12,
    Fill = 14,
    FillOpacity = 15,
    FillRule = 16,
    FontFamily = 20,
    FontSize = 21,
    FontStyle = 24,
    FontWeight = 26,
    Opacity = 36,
    StopColor = 38,
    StopOpacity = 39,
    Stroke = 40,
    StrokeDasharray = 41,
    StrokeDashoffset = 42,
    StrokeLinecap = 43,
    StrokeLinejoin = 44,
    StrokeMiterlimit = 45,
    StrokeOpacity = 46,
    StrokeWidth = 47,
    TextAnchor = 48,
    Visibility = 50,
};
inline constexpr int SVGStylePropertyLimit = 64;

// A set of style properties (a value type).
class TSVGPropertySet {
public:
    constexpr TSVGPropertySet() = default;
    constexpr TSVGPropertySet(std::initializer_list<TSVGStyleProperty> Properties)
    {
        for (TSVGStyleProperty P : Properties)
            FBits |= Bit(P);
    }
    constexpr bool Contains(TSVGStyleProperty P) const { return (FBits & Bit(P)) != 0; }
    constexpr void Include(TSVGStyleProperty P) { FBits |= Bit(P); }
    constexpr void Exclude(TSVGStyleProperty P) { FBits &= ~Bit(P); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    friend constexpr TSVGPropertySet operator+(TSVGPropertySet A, TSVGPropertySet B) { return FromBits(A.FBits | B.FBits); }
    friend constexpr TSVGPropertySet operator-(TSVGPropertySet A, TSVGPropertySet B) { return FromBits(A.FBits & ~B.FBits); }
    friend constexpr TSVGPropertySet operator*(TSVGPropertySet A, TSVGPropertySet B) { return FromBits(A.FBits & B.FBits); }
    friend constexpr bool operator==(TSVGPropertySet, TSVGPropertySet) = default;

private:
    static constexpr uint64_t Bit(TSVGStyleProperty P) { return uint64_t(1) << static_cast<int>(P); }
    static constexpr TSVGPropertySet FromBits(uint64_t Bits)
    {
        TSVGPropertySet S;
        S.FBits = Bits;
        return S;
    }
    uint64_t FBits = 0;
};

inline constexpr TSVGPropertySet SVGFontStyleProperties{TSVGStyleProperty::FontFamily, TSVGStyleProperty::FontSize,
                                                        TSVGStyleProperty::FontWeight, TSVGStyleProperty::FontStyle};

// The style entries of one element (from its style attribute); they outrank its
// presentation attributes, brush, pen and font.
class TSVGStylePropertiesSet {
public:
    TSVGPropertySet Value() const { return FValue; }
    void SetValue(TSVGPropertySet Value);
    bool Contains(TSVGStyleProperty P) const { return FValue.Contains(P); }
    // Dropping the fill or the stroke drops its opacity too: a paint's colour carries its
    // alpha, which a stale opacity entry would outrank.
    void SetSet(TSVGStyleProperty P, bool Present);
    // Ordinal form; raises EArgumentOutOfRange outside 0..63.
    void SetSet(int Ordinal, bool Present);

    Rtl::TNotifyEvent OnChange;

private:
    TSVGPropertySet FValue;
};

enum class TSVGPaintKind : int { None = 0, Solid = 1, Reference = 2 };
enum class TSVGFillRule { NonZero, EvenOdd };
enum class TSVGLineCap { Butt, Round, Square };
enum class TSVGLineJoin { Miter, Round, Bevel };
enum class TSVGTextAnchor { Start, Middle, End };

// A fill or stroke. A reference names a gradient by its plain id; when that cannot be used,
// Fallback applies (a solid fallback takes Color).
struct TSVGPaintValue {
    TSVGPaintKind Kind = TSVGPaintKind::Solid;
    // The colour's own alpha; fill and stroke opacity are separate.
    Gdip::TZVGPColor Color = 0xFF000000;
    std::string URI;
    TSVGPaintKind Fallback = TSVGPaintKind::None;
    // Color is the color property of the element that draws with it (currentColor).
    bool CurrentColor = false;
    friend bool operator==(const TSVGPaintValue&, const TSVGPaintValue&) = default;
};

// Where a stop's colour comes from: its own value, its color property, or its gradient's stop-color.
enum class TSVGStopColorSource { Own, CurrentColor, Inherit };

// Every property value an element draws with; initial values as SVG defines them.
struct TSVGStyleValues {
    TSVGPaintValue Fill;
    float FillOpacity = 1;
    TSVGFillRule FillRule = TSVGFillRule::NonZero;
    TSVGPaintValue Stroke{TSVGPaintKind::None, 0xFF000000, {}, TSVGPaintKind::None};
    float StrokeOpacity = 1;
    float StrokeWidth = 1;
    float StrokeMiterlimit = 4;
    float StrokeDashoffset = 0;
    std::vector<float> StrokeDasharray;
    TSVGLineCap StrokeLinecap = TSVGLineCap::Butt;
    TSVGLineJoin StrokeLinejoin = TSVGLineJoin::Miter;
    float Opacity = 1;
    bool Visible = true;    // visibility
    bool Displayed = true;  // display
    std::string FontFamily = "sans-serif";
    float FontSize = 12;
    int FontWeight = 400;
    Gdip::TZVGPFontStyle FontStyle = Gdip::TZVGPFontStyle::Normal;
    TSVGTextAnchor TextAnchor = TSVGTextAnchor::Start;
    Gdip::TZVGPColor Color = 0xFF000000; // what currentColor stands for
    Gdip::TZVGPColor StopColor = 0xFF000000;
    TSVGStopColorSource StopColorSource = TSVGStopColorSource::Own;
    float StopOpacity = 1;
};

// Copies the properties in Which from Source to Target.
void CopyProperties(const TSVGStyleValues& Source, TSVGPropertySet Which, TSVGStyleValues& Target);
// What a child starts from: Parent's inherited properties, the others at their initial values.
TSVGStyleValues InheritedStyle(const TSVGStyleValues& Parent);

} // namespace Svg
