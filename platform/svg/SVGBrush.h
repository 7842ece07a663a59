#pragma once
// The fill, stroke and font objects of elements, and the colour brush of gradient stops.

#include "platform/gdiplus/ZVGPBrush.h"
#include "platform/svg/SVGStyle.h"

#include <cstdint>
#include <string>

namespace Svg {

class TSVGGraphicElement;
class TSVGGradientStop;

// The paint behaviour shared by an element's fill (on a brush) and stroke (on a pen). Reads
// answer what the element draws with (inherited when it sets none); the first edit gives the
// element a paint of its own, starting from the inherited one. Every edit marks the document
// changed.
template <class TBase>
class TSVGPaintOf : public TBase {
public:
    TSVGPaintOf(const TSVGPaintOf&) = delete;
    TSVGPaintOf& operator=(const TSVGPaintOf&) = delete;

    TSVGPaintKind Kind() const;
    // Raises EArgumentOutOfRange for a value outside the enumeration.
    void SetKind(TSVGPaintKind Value);
    // The plain id of the gradient a reference paints with.
    std::string URI() const;
    void SetURI(const std::string& Value);
    // ARGB; the alpha is the fill or stroke opacity.
    Gdip::TZVGPColor Color() const;
    void SetColor(Gdip::TZVGPColor Value) override;

protected:
    TSVGPaintOf(TSVGGraphicElement& Owner, TSVGStyleProperty Paint, TSVGStyleProperty Opacity);
    void Changed() override;
    // Keeps the base class's fields equal to the element's own values.
    void RefreshMirror();

    TSVGGraphicElement& FOwner;

private:
    TSVGPaintValue& OwnPaint();
    TSVGPaintValue ComputedPaint() const;
    float& OwnOpacity();
    float ComputedOpacity() const;

    TSVGStyleProperty FPaint;
    TSVGStyleProperty FOpacity;
};

class TSVGBrush : public TSVGPaintOf<Gdip::TZVGPBrush> {
private:
    friend class TSVGGraphicElement;
    explicit TSVGBrush(TSVGGraphicElement& Owner);
};

class TSVGPen : public TSVGPaintOf<Gdip::TZVGPPen> {
public:
    float Width() const;
    void SetWidth(float Value);

private:
    friend class TSVGGraphicElement;
    explicit TSVGPen(TSVGGraphicElement& Owner);
};

// A font description that text elements take (SetFont); sans-serif 12 px unless changed.
class TSVGFont : public Gdip::TZVGPFont {
public:
    Rtl::TNotifyEvent OnChange;

protected:
    void Changed() override;
};

// A gradient stop's colour (stop-color); stop-opacity is kept apart, on the stop.
class TSVGStopBrush : public Gdip::TZVGPBrush {
public:
    TSVGStopBrush(const TSVGStopBrush&) = delete;
    TSVGStopBrush& operator=(const TSVGStopBrush&) = delete;

protected:
    void Changed() override;

private:
    friend class TSVGGradientStop;
    explicit TSVGStopBrush(TSVGGradientStop& Owner) : FOwner(Owner) {}
    TSVGGradientStop& FOwner;
};

} // namespace Svg
