#pragma once
// Linear and radial gradients with their stops, and href inheritance between gradients.

#include "platform/graphics/Geometry.h"
#include "platform/svg/SVGBrush.h"
#include "platform/svg/SVGElement.h"
#include "platform/svg/SVGLength.h"

#include <optional>
#include <vector>

namespace Svg {

enum class TSVGGradientUnits { ObjectBoundingBox, UserSpaceOnUse };
enum class TSVGSpreadMethod { Pad, Reflect, Repeat };

class TSVGGradientStop : public TSVGElement {
public:
    explicit TSVGGradientStop(TSVGDocument* Document);

    // 0..1 along the gradient.
    float Offset() const { return FOffset; }
    void SetOffset(float Value);
    // The stop's colour (stop-color; opaque unless set otherwise).
    TSVGStopBrush& GetStopBrush() { return FBrush; }
    const TSVGStopBrush& GetStopBrush() const { return FBrush; }
    // stop-opacity, multiplying the colour's alpha; 0..1.
    float StopOpacity() const { return FStopOpacity; }
    void SetStopOpacity(float Value);

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    // What currentColor stands for here: the stop's color, else its gradient's, else that of
    // the elements holding the gradient.
    Gdip::TZVGPColor CurrentColor() const;

    float FOffset = 0;
    TSVGStopBrush FBrush;
    float FStopOpacity = 1;
    std::optional<Gdip::TZVGPColor> FColorProperty;
};

// A gradient with everything inherited through href resolved. Coordinates are fractions of
// the bounding box (ObjectBoundingBox) or user units.
struct TSVGGradientGeometry {
    bool Radial = false;
    float X1 = 0, Y1 = 0, X2 = 1, Y2 = 0;
    float Cx = 0.5f, Cy = 0.5f, R = 0.5f, Fx = 0.5f, Fy = 0.5f, Fr = 0;
    TSVGGradientUnits Units = TSVGGradientUnits::ObjectBoundingBox;
    Gfx::TMatrix Transform;
    TSVGSpreadMethod Spread = TSVGSpreadMethod::Pad;
    struct TStop {
        float Offset = 0;
        Gdip::TZVGPColor Color = 0xFF000000;
        float Opacity = 1;
    };
    // Offsets clamped to 0..1 and non-decreasing.
    std::vector<TStop> Stops;
};

// Its Items are its stops, in order.
class TSVGCustomGradient : public TSVGElement {
public:
    using TSVGElement::TSVGElement;

    // The plain id of the gradient this one inherits from.
    const std::string& Reference() const { return FReference; }
    void SetReference(const std::string& Value);
    TSVGGradientUnits Units() const { return FUnits; }
    void SetUnits(TSVGGradientUnits Value);
    const Gfx::TMatrix& GradientTransform() const { return FTransform; }
    void SetGradientTransform(const Gfx::TMatrix& Value);
    TSVGSpreadMethod SpreadMethod() const { return FSpread; }
    void SetSpreadMethod(TSVGSpreadMethod Value);

    // This gradient with what it inherits; a cycle of references ends where it closes, and
    // a chain ends after 64 gradients.
    TSVGGradientGeometry Resolve() const;
    // The gradient's own color and stop-color properties, which its stops may take.
    std::optional<Gdip::TZVGPColor> ColorProperty() const { return FColorProperty; }
    std::optional<Gdip::TZVGPColor> StopColorProperty() const { return FStopColorProperty; }

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    enum TAttribute { atUnits, atTransform, atSpread, atX1, atY1, atX2, atY2, atCx, atCy, atR, atFx, atFy, atFr, atCount };
    bool IsSet(TAttribute A) const { return FSet & (1u << A); }
    void MarkSet(TAttribute A) { FSet |= 1u << A; }
    // Applies this class's own attributes that are set (and those of its kind only).
    virtual void ApplyOwnGeometry(TSVGGradientGeometry& G) const = 0;
    // A length attribute of the gradient: percentages are fractions for bounding-box units
    // and parts of the viewport otherwise.
    void ReadGradientLength(std::string_view Value, TAttribute A, TSVGLength& Target);
    float LengthValue(const TSVGLength& L, TSVGGradientUnits Units, TSVGAxis Axis) const;
    void CopyFrom(const TSVGElement& Source) override;

private:
    const TSVGCustomGradient* ReferencedGradient() const;
    void ApplyCommon(TSVGGradientGeometry& G) const;

    std::string FReference;
    TSVGGradientUnits FUnits = TSVGGradientUnits::ObjectBoundingBox;
    Gfx::TMatrix FTransform;
    TSVGSpreadMethod FSpread = TSVGSpreadMethod::Pad;
    uint32_t FSet = 0;
    std::optional<Gdip::TZVGPColor> FColorProperty, FStopColorProperty;
};

class TSVGLinearGradient : public TSVGCustomGradient {
public:
    using TSVGCustomGradient::TSVGCustomGradient;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void ApplyOwnGeometry(TSVGGradientGeometry& G) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    TSVGLength FX1, FY1, FX2, FY2;
};

class TSVGRadialGradient : public TSVGCustomGradient {
public:
    using TSVGCustomGradient::TSVGCustomGradient;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void ApplyOwnGeometry(TSVGGradientGeometry& G) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    TSVGLength FCx, FCy, FR, FFx, FFy, FFr;
};

} // namespace Svg
