/*
 * Changes the attributes of brushes, pens and fonts and reports each change through Changed. A
 * setter given the value already held returns early, so it reports nothing. The new value is
 * stored before Changed runs, so whatever reacts to it reads the new state.
 */
#include "platform/gdiplus/ZVGPBrush.h"

#include "platform/rtl/TypInfo.h"

namespace Gdip {

void TZVGPBrush::SetColor(TZVGPColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TZVGPPen::SetWidth(float Value)
{
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

void TZVGPFont::SetFamily(const std::string& Value)
{
    if (Value == FFamily)
        return;
    FFamily = Value;
    Changed();
}

void TZVGPFont::SetSize(float Value)
{
    if (Value == FSize)
        return;
    FSize = Value;
    Changed();
}

void TZVGPFont::SetWeight(int Value)
{
    if (Value == FWeight)
        return;
    FWeight = Value;
    Changed();
}

void TZVGPFont::SetStyle(TZVGPFontStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TZVGPFont::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TZVGPFont*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    // The fields are copied directly because the setters would call Changed up to four times; here
    // it runs once, even when the fonts were already equal.
    FFamily = Other->FFamily;
    FSize = Other->FSize;
    FWeight = Other->FWeight;
    FStyle = Other->FStyle;
    Changed();
}

const Rtl::TPropertyTable* TZVGPFont::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVGPFont>;
    // Style names follow the order of the TZVGPFontStyle values. Defaults should match a newly
    // made font: a property omitted as default is not set on reading.
    static const Rtl::TPropertyTable Table{
        P::String("Family", &TZVGPFont::Family, &TZVGPFont::SetFamily).Default(std::string("sans-serif")),
        P::Single("Size", &TZVGPFont::Size, &TZVGPFont::SetSize).Default(12.0f),
        P::Integer("Weight", &TZVGPFont::Weight, &TZVGPFont::SetWeight).Default(400),
        P::Enumeration("Style", {"fsNormal", "fsItalic", "fsOblique"}, &TZVGPFont::Style, &TZVGPFont::SetStyle)
            .Default(TZVGPFontStyle::Normal),
    };
    return &Table;
}

} // namespace Gdip
