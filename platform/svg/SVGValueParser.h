#pragma once
// Attribute values: numbers, lengths, colours, paints, transforms and style declarations.
// Malformed values answer nothing (the attribute is then ignored); absurd numbers are clamped.

#include "platform/graphics/Geometry.h"
#include "platform/svg/SVGLength.h"
#include "platform/svg/SVGStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Svg {

// Coordinates beyond this are absurd; clamping keeps them away from undefined conversions.
inline constexpr double SVGMaxCoordinate = 1e7;
// NaN becomes 0, everything else is clamped to +-SVGMaxCoordinate.
float ClampCoordinate(double Value);

std::string_view TrimSpaces(std::string_view Text);

std::optional<double> ParseNumber(std::string_view Text);
// The items of a list separated by spaces and/or commas.
std::vector<std::string_view> ListItems(std::string_view Text);
// Numbers separated by spaces and/or commas; nothing when any item is malformed.
std::optional<std::vector<float>> ParseNumberList(std::string_view Text);
std::optional<TSVGLength> ParseLength(std::string_view Text);
// "min-x min-y width height" as a rectangle; nothing unless width and height are positive.
std::optional<Gfx::TRectF> ParseViewBox(std::string_view Text);
// A number, or a percentage as a fraction; clamped to 0..1.
std::optional<float> ParseOpacity(std::string_view Text);
// Keywords and transparent, #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(), hsl() and hsla();
// the alpha is the colour's own, apart from any opacity. currentColor is not a colour here.
std::optional<Gdip::TZVGPColor> ParseColor(std::string_view Text);
std::optional<TSVGPaintValue> ParsePaint(std::string_view Text);
std::optional<Gfx::TMatrix> ParseTransform(std::string_view Text);
// The plain id of a same-document reference "#id"; empty for anything else.
std::string ParseHref(std::string_view Text);
// The plain id of "url(#id)"; empty for anything else.
std::string ParseURLReference(std::string_view Text);

// What the relative lengths of a declaration count from where it is read; each is asked only
// when a value needs it. Without an element: a 12 px font and no viewport.
class TSVGLengthBase {
public:
    virtual ~TSVGLengthBase() = default;
    // em and ex in stroke widths and dashes.
    virtual double FontSize() const { return 12; }
    // em, ex and percentages of a font-size.
    virtual double ParentFontSize() const { return 12; }
    // Percentages of stroke widths and dashes: the viewport's normalised diagonal.
    virtual double Diagonal() const { return 0; }
};

// Applies one presentation property (attribute or style declaration) to Values and records
// it in Specified; false for an unknown property or a malformed value.
bool ApplyDeclaration(std::string_view Name, std::string_view Value, TSVGStyleValues& Values,
                      TSVGPropertySet& Specified, const TSVGLengthBase& Base = TSVGLengthBase());
// Applies every declaration of a style attribute ("name: value; ..."); CSS comments are left out.
void ApplyStyleAttribute(std::string_view Style, TSVGStyleValues& Values, TSVGPropertySet& Specified,
                         const TSVGLengthBase& Base = TSVGLengthBase());

} // namespace Svg
