#include "platform/gdiplus/ZVGPBrush.h"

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
    FFamily = Other->FFamily;
    FSize = Other->FSize;
    FWeight = Other->FWeight;
    FStyle = Other->FStyle;
    Changed();
}

} // namespace Gdip
