/*
 * Translates an element's resolved style values into the plain structures that the paint
 * primitives take. Each function is stateless and builds its result from its arguments, so calls
 * can come in any order. FillPaint and StrokePaint both go through ToPaint, which needs the
 * document because a paint may name a gradient by id. The enum translations test for the special
 * values and let everything else land on one default, such as a butt cap or a miter join.
 */
#include "platform/svg/SVGRenderStyle.h"

#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

namespace Svg {

namespace {

// Copies an already resolved gradient field by field. Any spread other than Reflect or Repeat
// becomes Pad, and any units other than UserSpaceOnUse become ObjectBoundingBox.
Paint::TGradient ToGradient(const TSVGGradientGeometry& G)
{
    Paint::TGradient Result;
    Result.Kind = G.Radial ? Paint::TGradientKind::Radial : Paint::TGradientKind::Linear;
    Result.Units = G.Units == TSVGGradientUnits::UserSpaceOnUse ? Paint::TGradientUnits::UserSpaceOnUse
                                                                : Paint::TGradientUnits::ObjectBoundingBox;
    Result.X1 = G.X1;
    Result.Y1 = G.Y1;
    Result.X2 = G.X2;
    Result.Y2 = G.Y2;
    Result.Cx = G.Cx;
    Result.Cy = G.Cy;
    Result.R = G.R;
    Result.Fx = G.Fx;
    Result.Fy = G.Fy;
    Result.Fr = G.Fr;
    Result.Transform = G.Transform;
    Result.Spread = G.Spread == TSVGSpreadMethod::Reflect  ? Paint::TSpreadMethod::Reflect
                    : G.Spread == TSVGSpreadMethod::Repeat ? Paint::TSpreadMethod::Repeat
                                                           : Paint::TSpreadMethod::Pad;
    for (const auto& S : G.Stops)
        Result.Stops.push_back({S.Offset, S.Color, S.Opacity});
    return Result;
}

} // namespace

Paint::TPaint ToPaint(const TSVGDocument& Document, const TSVGPaintValue& Value, float Opacity)
{
    Paint::TPaint Result;
    Result.Opacity = Opacity;
    // Set before the kind is known, because a solid paint and a solid fallback behind a reference
    // both take their colour from here.
    Result.Color = Value.Color;
    TSVGPaintKind Kind = Value.Kind;
    if (Kind == TSVGPaintKind::Reference) {
        // The cast gives null both for an id that is not in the table and for an element that is
        // not a gradient, so both cases go on to the fallback below.
        if (const auto* G = dynamic_cast<const TSVGCustomGradient*>(Document.IdTable().Get(Value.URI))) {
            Result.Kind = Paint::TPaintKind::Gradient;
            Result.Gradient = ToGradient(G->Resolve());
            // Tells the painter that Color holds a usable fallback even though the gradient was
            // found.
            Result.Fallback = Value.Fallback == TSVGPaintKind::Solid;
            return Result;
        }
        // From here the fallback is treated as if it had been written directly: Solid paints with
        // Color, anything else paints nothing.
        Kind = Value.Fallback;
    }
    Result.Kind = Kind == TSVGPaintKind::Solid ? Paint::TPaintKind::Solid : Paint::TPaintKind::None;
    return Result;
}

Paint::TPaint FillPaint(const TSVGDocument& Document, const TSVGStyleValues& Style)
{
    return ToPaint(Document, Style.Fill, Style.FillOpacity);
}

Paint::TPaint StrokePaint(const TSVGDocument& Document, const TSVGStyleValues& Style)
{
    return ToPaint(Document, Style.Stroke, Style.StrokeOpacity);
}

Paint::TStroke StrokeOf(const TSVGStyleValues& Style)
{
    Paint::TStroke S;
    S.Width = Style.StrokeWidth;
    S.Cap = Style.StrokeLinecap == TSVGLineCap::Round    ? Paint::TLineCap::Round
            : Style.StrokeLinecap == TSVGLineCap::Square ? Paint::TLineCap::Square
                                                         : Paint::TLineCap::Butt;
    S.Join = Style.StrokeLinejoin == TSVGLineJoin::Round   ? Paint::TLineJoin::Round
             : Style.StrokeLinejoin == TSVGLineJoin::Bevel ? Paint::TLineJoin::Bevel
                                                           : Paint::TLineJoin::Miter;
    S.MiterLimit = Style.StrokeMiterlimit;
    S.DashArray = Style.StrokeDasharray;
    S.DashOffset = Style.StrokeDashoffset;
    return S;
}

Paint::TFillRule FillRuleOf(const TSVGStyleValues& Style)
{
    return Style.FillRule == TSVGFillRule::EvenOdd ? Paint::TFillRule::EvenOdd : Paint::TFillRule::NonZero;
}

Paint::TFontSpec FontOf(const TSVGStyleValues& Style)
{
    Paint::TFontSpec Font;
    // Drops whatever families a new font spec starts with, so that only the names from the list
    // count.
    Font.Families.clear();
    std::string_view List = Style.FontFamily;
    while (!List.empty()) {
        // Without a further comma find returns npos, and the minimum turns that into the rest of
        // the list. "Arial, , serif" gives Arial and serif; the blank name between the commas is
        // skipped.
        const size_t Comma = std::min(List.find(','), List.size());
        const std::string_view Family = TrimSpaces(List.substr(0, Comma));
        if (!Family.empty())
            Font.Families.emplace_back(Family);
        // Steps over the comma too, but not past the end after the last name, where remove_prefix
        // would be undefined.
        List.remove_prefix(std::min(Comma + 1, List.size()));
    }
    // An empty or blank list still yields one family, so Families is never empty on return.
    if (Font.Families.empty())
        Font.Families.emplace_back("sans-serif");
    Font.Size = Style.FontSize;
    Font.Weight = Style.FontWeight;
    Font.Style = Style.FontStyle == Gdip::TZVGPFontStyle::Italic    ? Paint::TFontStyle::Italic
                 : Style.FontStyle == Gdip::TZVGPFontStyle::Oblique ? Paint::TFontStyle::Oblique
                                                                    : Paint::TFontStyle::Normal;
    return Font;
}

Paint::TTextAnchor AnchorOf(const TSVGStyleValues& Style)
{
    return Style.TextAnchor == TSVGTextAnchor::Middle ? Paint::TTextAnchor::Middle
           : Style.TextAnchor == TSVGTextAnchor::End  ? Paint::TTextAnchor::End
                                                      : Paint::TTextAnchor::Start;
}

} // namespace Svg
