#pragma once
// Bases of the paint objects: brushes, pens and fonts hold plain values; the SVG layer
// derives its fill, stroke and font from them and reacts to changes through Changed.

#include "platform/gdiplus/ZVGPColor.h"
#include "platform/rtl/System.h"

#include <string>

namespace Gdip {

class TZVGPBrush : public Rtl::TPersistent {
public:
    TZVGPColor Color() const { return FColor; }
    // Virtual, so that a colour set through this base reaches the paint an element draws with.
    virtual void SetColor(TZVGPColor Value);

protected:
    // Called after every change of a value.
    virtual void Changed() {}
    TZVGPColor FColor = 0xFF000000;
};

class TZVGPPen : public TZVGPBrush {
public:
    float Width() const { return FWidth; }
    void SetWidth(float Value);

protected:
    float FWidth = 1;
};

enum class TZVGPFontStyle { Normal, Italic, Oblique };

class TZVGPFont : public Rtl::TPersistent {
public:
    const std::string& Family() const { return FFamily; }
    void SetFamily(const std::string& Value);
    float Size() const { return FSize; }
    void SetSize(float Value);
    // CSS weight: 400 normal, 700 bold.
    int Weight() const { return FWeight; }
    void SetWeight(int Value);
    TZVGPFontStyle Style() const { return FStyle; }
    void SetStyle(TZVGPFontStyle Value);

    void Assign(const Rtl::TPersistent& Source) override;
    // Family, Size, Weight and Style, so that a font property streams as Font.Size and so on.
    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    virtual void Changed() {}
    std::string FFamily = "sans-serif";
    float FSize = 12;
    int FWeight = 400;
    TZVGPFontStyle FStyle = TZVGPFontStyle::Normal;
};

} // namespace Gdip
