/*
 * Declares the drawable shapes as elements that keep their figures in fields of their own and give
 * them out as path data through GetGeometry. ReadAttribute takes the figures in by attribute name,
 * while the setters serve callers in code. NewInstance and CopyFrom are the hooks behind copying:
 * the first is overridden in each concrete shape, the second where a shape has fields to carry
 * over. TSVGCircle and TSVGPolygon add no fields and build on the ellipse and the polyline.
 */
#pragma once
// The basic shapes: path, rectangle, circle, ellipse, line, polyline and polygon.

#include "platform/graphics/ZVPathData.h"
#include "platform/svg/SVGGraphicElement.h"

#include <vector>

namespace Svg {

class TSVGPath : public TSVGGraphicElement {
public:
    explicit TSVGPath(TSVGDocument* Document);
    // The live path data; its changes mark the document changed.
    Gfx::TZVPathData& Data() { return FData; }
    // Both forms refer to the element's own member, so the reference must not outlive the element.
    const Gfx::TZVPathData& Data() const { return FData; }
    // Copies Value's figures.
    void SetData(const Gfx::TZVPathData& Value);

    bool GetGeometry(Gfx::TZVPathData& Path) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    Gfx::TZVPathData FData;
};

class TSVGRectangle : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;
    float GetX() const { return FX; }
    float GetY() const { return FY; }
    float GetWidth() const { return FWidth; }
    float GetHeight() const { return FHeight; }
    // Gives the field as it stands, so a radius that was not given reads as -1 here;
    // TSVGEllipse::GetRx resolves that case instead.
    float GetRx() const { return FRx; }
    float GetRy() const { return FRy; }
    void SetX(float Value);
    void SetY(float Value);
    // Negative sizes count as 0 (nothing is drawn).
    void SetWidth(float Value);
    void SetHeight(float Value);

    bool GetGeometry(Gfx::TZVPathData& Path) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    // A field added to this shape has to be carried over here as well, or copies lose it.
    void CopyFrom(const TSVGElement& Source) override;

private:
    // With width and height at 0, a new rectangle draws nothing until both are set.
    float FX = 0, FY = 0, FWidth = 0, FHeight = 0;
    // Negative: not given (the other radius applies).
    float FRx = -1, FRy = -1;
};

class TSVGEllipse : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;
    float GetCx() const { return FCx; }
    float GetCy() const { return FCy; }
    // A radius the file does not give (or gives as auto) is the other one.
    float GetRx() const;
    // With FRx = 5 and FRy = -1 both getters stand for 5, so only the fields tell whether a radius
    // was given.
    float GetRy() const;
    void SetCenter(float Cx, float Cy);
    // Negative radii count as 0.
    void SetRadii(float Rx, float Ry);

    bool GetGeometry(Gfx::TZVPathData& Path) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

    // Protected rather than private, which lets TSVGCircle reach the centre and radii.
    float FCx = 0, FCy = 0;
    // Negative: not given (the other radius applies).
    float FRx = -1, FRy = -1;
};

// An ellipse whose radii are kept equal. Geometry and CopyFrom are inherited; NewInstance is not,
// so that a copy can be a circle again.
class TSVGCircle : public TSVGEllipse {
public:
    using TSVGEllipse::TSVGEllipse;
    // Reads the x radius alone and relies on SetR writing the same value to both.
    float GetR() const { return GetRx(); }
    void SetR(float Value) { SetRadii(Value, Value); }
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
};

class TSVGLine : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;
    // Returned by value: changing the result does not move the line, SetPoints does.
    Gfx::TPointF GetStart() const { return FStart; }
    Gfx::TPointF GetEnd() const { return FEnd; }
    void SetPoints(const Gfx::TPointF& Start, const Gfx::TPointF& End);

    bool GetGeometry(Gfx::TZVPathData& Path) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;

private:
    Gfx::TPointF FStart, FEnd;
};

class TSVGPolyline : public TSVGGraphicElement {
public:
    using TSVGGraphicElement::TSVGGraphicElement;
    // Refers to the element's own list; a later change of the points can invalidate iterators into
    // it.
    const std::vector<Gfx::TPointF>& Points() const { return FPoints; }
    void SetPoints(const std::vector<Gfx::TPointF>& Value);

    bool GetGeometry(Gfx::TZVPathData& Path) const override;
    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    void CopyFrom(const TSVGElement& Source) override;
    // The geometric difference between the two shapes: through (0,0), (10,0), (10,10) a polyline
    // stays open, while a polygon also has the edge back to (0,0).
    virtual bool Closed() const { return false; }

private:
    std::vector<Gfx::TPointF> FPoints;
};

class TSVGPolygon : public TSVGPolyline {
public:
    using TSVGPolyline::TSVGPolyline;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;
    bool Closed() const override { return true; }
};

} // namespace Svg
