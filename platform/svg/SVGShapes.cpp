/*
 * Holds the basic shapes: each keeps its geometry in plain fields, fills them from attributes or
 * setters, and turns them into a path when asked. Setters limit their values and report a change,
 * while ReadAttribute handles the names a shape knows and hands the rest to its base class.
 * GetGeometry replaces the given path and returns true even when the shape is empty, leaving an
 * empty path. A radius of -1 in a rectangle or ellipse means "not given" and is worked out only
 * when the path is built.
 */
#include "platform/svg/SVGShapes.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>
#include <cmath>

namespace Svg {

namespace {

// Control distance of a cubic quarter ellipse, as a fraction of the radius.
constexpr float Kappa = 0.5522847498f;

// Negative, infinite and NaN values become 0; the rest goes through ClampCoordinate.
float NonNegative(float Value) { return std::isfinite(Value) && Value > 0 ? ClampCoordinate(Value) : 0; }

// A quarter arc from the current point to End, turning about a corner: the controls lie
// along the tangents at both ends.
void QuarterArc(Gfx::TZVPathData& Path, const Gfx::TPointF& From, const Gfx::TPointF& Corner, const Gfx::TPointF& End)
{
    // Moves from A towards B by Kappa. For an arc from (90, 0) about the corner (100, 0) to (100,
    // 10), the controls are about (95.52, 0) and (100, 4.48).
    const auto Toward = [](const Gfx::TPointF& A, const Gfx::TPointF& B) {
        return Gfx::ZVPoint(A.X + (B.X - A.X) * Kappa, A.Y + (B.Y - A.Y) * Kappa);
    };
    Path.CurveTo(Toward(From, Corner), Toward(End, Corner), End);
}

// Reads Name into Field when it is one of the attributes of Table.
template <size_t N>
bool ReadGeometry(const TSVGElement& E, std::string_view Name, std::string_view Value,
                  const std::pair<std::string_view, std::pair<float*, TSVGAxis>> (&Table)[N])
{
    for (const auto& [Known, Target] : Table) {
        if (Name != Known)
            continue;
        // A malformed length leaves the field as it was. The result is still true, because the
        // name was recognised and the base class need not see it.
        if (const auto L = E.LengthAttribute(Value, Target.second))
            *Target.first = *L;
        return true;
    }
    return false;
}

// Reads rx or ry: one that is auto, negative or malformed counts as not given, so that the
// other one applies (negative radii mean that).
bool ReadRadius(const TSVGElement& E, std::string_view Name, std::string_view Value, float& Rx, float& Ry)
{
    if (Name != "rx" && Name != "ry")
        return false;
    // Stores -1 for "not given", which differs from a written 0: a zero radius stays zero, while
    // -1 takes the other radius.
    const auto L = E.LengthAttribute(Value, Name == "rx" ? TSVGAxis::Horizontal : TSVGAxis::Vertical);
    (Name == "rx" ? Rx : Ry) = L && *L >= 0 ? NonNegative(*L) : -1;
    return true;
}

} // namespace

// --- path

TSVGPath::TSVGPath(TSVGDocument* Document) : TSVGGraphicElement(Document)
{
    // SetData only assigns to FData and does not call Changed itself, unlike the setters of the
    // other shapes; changes to the data are reported through this handler.
    FData.OnChange = [this](Rtl::TObject*) { Changed(); };
}

void TSVGPath::SetData(const Gfx::TZVPathData& Value) { FData.Assign(Value); }

bool TSVGPath::GetGeometry(Gfx::TZVPathData& Path) const
{
    Path.Assign(FData);
    return true;
}

bool TSVGPath::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name != "d")
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    FData.SetPathStringUpToError(std::string(Value));
    return true;
}

// Makes a blank element of the same class for Document. Each shape returns its own class here, and
// its values are carried over by CopyFrom.
TSVGElement* TSVGPath::NewInstance(TSVGDocument* Document) const { return new TSVGPath(Document); }

// Source must be of this class, as the cast is not checked. The same holds for the other shapes.
void TSVGPath::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    FData.Assign(static_cast<const TSVGPath&>(Source).FData);
}

// --- rectangle

void TSVGRectangle::SetX(float Value)
{
    FX = ClampCoordinate(Value);
    Changed();
}

void TSVGRectangle::SetY(float Value)
{
    FY = ClampCoordinate(Value);
    Changed();
}

void TSVGRectangle::SetWidth(float Value)
{
    FWidth = NonNegative(Value);
    Changed();
}

void TSVGRectangle::SetHeight(float Value)
{
    FHeight = NonNegative(Value);
    Changed();
}

bool TSVGRectangle::GetGeometry(Gfx::TZVPathData& Path) const
{
    Path.Clear();
    // A rectangle without width or height has no outline at all, so not even its stroke is drawn.
    if (!(FWidth > 0) || !(FHeight > 0))
        return true;
    // With only ry = 8 given both radii are 8, and with neither given both are 0.
    float Rx = FRx >= 0 ? FRx : std::max(FRy, 0.0f);
    float Ry = FRy >= 0 ? FRy : Rx;
    // Limited only after a missing radius has been filled in. A 10 by 40 rectangle with just rx =
    // 8 gets Rx 5 but Ry 8.
    Rx = std::min(Rx, FWidth / 2);
    Ry = std::min(Ry, FHeight / 2);
    const float L = FX, T = FY, R = FX + FWidth, B = FY + FHeight;
    using Gfx::ZVPoint;
    // One zero radius is enough to make all the corners square.
    if (Rx <= 0 || Ry <= 0) {
        Path.MoveTo(ZVPoint(L, T));
        Path.LineTo(ZVPoint(R, T));
        Path.LineTo(ZVPoint(R, B));
        Path.LineTo(ZVPoint(L, B));
        Path.ClosePath();
        return true;
    }
    // Goes round from the end of the top left corner: top, right, bottom, left. Each QuarterArc
    // starts where the line before it ended, which it relies on because it does not move there
    // itself.
    Path.MoveTo(ZVPoint(L + Rx, T));
    Path.LineTo(ZVPoint(R - Rx, T));
    QuarterArc(Path, ZVPoint(R - Rx, T), ZVPoint(R, T), ZVPoint(R, T + Ry));
    Path.LineTo(ZVPoint(R, B - Ry));
    QuarterArc(Path, ZVPoint(R, B - Ry), ZVPoint(R, B), ZVPoint(R - Rx, B));
    Path.LineTo(ZVPoint(L + Rx, B));
    QuarterArc(Path, ZVPoint(L + Rx, B), ZVPoint(L, B), ZVPoint(L, B - Ry));
    Path.LineTo(ZVPoint(L, T + Ry));
    QuarterArc(Path, ZVPoint(L, T + Ry), ZVPoint(L, T), ZVPoint(L + Rx, T));
    Path.ClosePath();
    return true;
}

bool TSVGRectangle::ReadAttribute(std::string_view Name, std::string_view Value)
{
    using A = TSVGAxis;
    // Radii are read apart from the table, because for them a negative or malformed value has a
    // meaning of its own.
    if (ReadRadius(*this, Name, Value, FRx, FRy))
        return true;
    const std::pair<std::string_view, std::pair<float*, TSVGAxis>> Table[] = {
        {"x", {&FX, A::Horizontal}}, {"y", {&FY, A::Vertical}}, {"width", {&FWidth, A::Horizontal}},
        {"height", {&FHeight, A::Vertical}}};
    if (!ReadGeometry(*this, Name, Value, Table))
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    // ReadGeometry stores lengths as read, so sizes are limited afterwards. A width of -5 becomes
    // 0 and the rectangle draws nothing.
    FWidth = NonNegative(FWidth);
    FHeight = NonNegative(FHeight);
    return true;
}

TSVGElement* TSVGRectangle::NewInstance(TSVGDocument* Document) const { return new TSVGRectangle(Document); }

void TSVGRectangle::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGRectangle&>(Source);
    FX = S.FX;
    FY = S.FY;
    FWidth = S.FWidth;
    FHeight = S.FHeight;
    // Copied as stored, so a radius that was not given stays so in the copy.
    FRx = S.FRx;
    FRy = S.FRy;
}

// --- ellipse and circle

void TSVGEllipse::SetCenter(float Cx, float Cy)
{
    FCx = ClampCoordinate(Cx);
    FCy = ClampCoordinate(Cy);
    Changed();
}

void TSVGEllipse::SetRadii(float Rx, float Ry)
{
    // A radius set here counts as given: a negative argument becomes 0, which empties the ellipse,
    // and does not fall back to the other radius.
    FRx = NonNegative(Rx);
    FRy = NonNegative(Ry);
    Changed();
}

// A missing radius takes the other one, and when both are missing the result is 0.
float TSVGEllipse::GetRx() const { return FRx >= 0 ? FRx : std::max(FRy, 0.0f); }

float TSVGEllipse::GetRy() const { return FRy >= 0 ? FRy : std::max(FRx, 0.0f); }

bool TSVGEllipse::GetGeometry(Gfx::TZVPathData& Path) const
{
    Path.Clear();
    const float Rx = GetRx(), Ry = GetRy();
    if (!(Rx > 0) || !(Ry > 0))
        return true;
    using Gfx::ZVPoint;
    const float L = FCx - Rx, R = FCx + Rx, T = FCy - Ry, B = FCy + Ry;
    // Four quarter arcs starting at the rightmost point and passing the bottom, left and top. Each
    // one ends where the next begins.
    Path.MoveTo(ZVPoint(R, FCy));
    QuarterArc(Path, ZVPoint(R, FCy), ZVPoint(R, B), ZVPoint(FCx, B));
    QuarterArc(Path, ZVPoint(FCx, B), ZVPoint(L, B), ZVPoint(L, FCy));
    QuarterArc(Path, ZVPoint(L, FCy), ZVPoint(L, T), ZVPoint(FCx, T));
    QuarterArc(Path, ZVPoint(FCx, T), ZVPoint(R, T), ZVPoint(R, FCy));
    Path.ClosePath();
    return true;
}

bool TSVGEllipse::ReadAttribute(std::string_view Name, std::string_view Value)
{
    using A = TSVGAxis;
    const std::pair<std::string_view, std::pair<float*, TSVGAxis>> Table[] = {{"cx", {&FCx, A::Horizontal}},
                                                                              {"cy", {&FCy, A::Vertical}}};
    // The first reader that knows the name ends the chain, so the base class sees only names that
    // neither of the others took.
    return ReadRadius(*this, Name, Value, FRx, FRy) || ReadGeometry(*this, Name, Value, Table) ||
           TSVGGraphicElement::ReadAttribute(Name, Value);
}

TSVGElement* TSVGEllipse::NewInstance(TSVGDocument* Document) const { return new TSVGEllipse(Document); }

void TSVGEllipse::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGEllipse&>(Source);
    FCx = S.FCx;
    FCy = S.FCy;
    FRx = S.FRx;
    FRy = S.FRy;
}

bool TSVGCircle::ReadAttribute(std::string_view Name, std::string_view Value)
{
    // Skips the ellipse's reader, which would otherwise let rx or ry turn the circle into an
    // ellipse.
    if (Name == "rx" || Name == "ry")
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    if (Name != "r")
        return TSVGEllipse::ReadAttribute(Name, Value);
    // Both radii are set together to keep the circle round. A negative r becomes 0 and draws
    // nothing; a malformed one keeps the earlier radius.
    if (const auto R = LengthAttribute(Value, TSVGAxis::Diagonal))
        FRx = FRy = NonNegative(*R);
    return true;
}

TSVGElement* TSVGCircle::NewInstance(TSVGDocument* Document) const { return new TSVGCircle(Document); }

// --- line

void TSVGLine::SetPoints(const Gfx::TPointF& Start, const Gfx::TPointF& End)
{
    FStart = Gfx::ZVPoint(ClampCoordinate(Start.X), ClampCoordinate(Start.Y));
    FEnd = Gfx::ZVPoint(ClampCoordinate(End.X), ClampCoordinate(End.Y));
    Changed();
}

bool TSVGLine::GetGeometry(Gfx::TZVPathData& Path) const
{
    Path.Clear();
    // The path stays open, and a line whose ends coincide still yields both steps.
    Path.MoveTo(FStart);
    Path.LineTo(FEnd);
    return true;
}

bool TSVGLine::ReadAttribute(std::string_view Name, std::string_view Value)
{
    using A = TSVGAxis;
    // The table points straight into the coordinates of the two end points, so reading x1 leaves
    // y1 untouched.
    const std::pair<std::string_view, std::pair<float*, TSVGAxis>> Table[] = {
        {"x1", {&FStart.X, A::Horizontal}}, {"y1", {&FStart.Y, A::Vertical}},
        {"x2", {&FEnd.X, A::Horizontal}},   {"y2", {&FEnd.Y, A::Vertical}}};
    return ReadGeometry(*this, Name, Value, Table) || TSVGGraphicElement::ReadAttribute(Name, Value);
}

TSVGElement* TSVGLine::NewInstance(TSVGDocument* Document) const { return new TSVGLine(Document); }

void TSVGLine::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGLine&>(Source);
    FStart = S.FStart;
    FEnd = S.FEnd;
}

// --- polyline and polygon

void TSVGPolyline::SetPoints(const std::vector<Gfx::TPointF>& Value)
{
    FPoints.clear();
    for (const Gfx::TPointF& P : Value)
        FPoints.push_back(Gfx::ZVPoint(ClampCoordinate(P.X), ClampCoordinate(P.Y)));
    Changed();
}

bool TSVGPolyline::GetGeometry(Gfx::TZVPathData& Path) const
{
    Path.Clear();
    for (size_t I = 0; I < FPoints.size(); ++I)
        I == 0 ? Path.MoveTo(FPoints[I]) : Path.LineTo(FPoints[I]);
    // A single point is not closed, even for a shape that closes its outline.
    if (Closed() && FPoints.size() > 1)
        Path.ClosePath();
    return true;
}

bool TSVGPolyline::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name != "points")
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    // Cleared before parsing, so a malformed list does not leave the earlier points in place.
    FPoints.clear();
    // A malformed list draws nothing.
    std::vector<float> Numbers;
    if (const auto List = ParseNumberList(Value))
        Numbers = *List;
    // Takes the numbers in pairs and drops an odd one at the end: "1 2 3" gives only the point (1,
    // 2). Writing I + 1 on the left avoids the wrap-around that size() - 1 would have on an empty
    // list.
    for (size_t I = 0; I + 1 < Numbers.size(); I += 2)
        FPoints.push_back(Gfx::ZVPoint(Numbers[I], Numbers[I + 1]));
    return true;
}

TSVGElement* TSVGPolyline::NewInstance(TSVGDocument* Document) const { return new TSVGPolyline(Document); }

void TSVGPolyline::CopyFrom(const TSVGElement& Source)
{
    TSVGGraphicElement::CopyFrom(Source);
    FPoints = static_cast<const TSVGPolyline&>(Source).FPoints;
}

TSVGElement* TSVGPolygon::NewInstance(TSVGDocument* Document) const { return new TSVGPolygon(Document); }

} // namespace Svg
