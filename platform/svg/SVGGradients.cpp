/*
 * Holds gradients and their stops as read from attributes or set by callers, and turns them into
 * one finished geometry for painting. Attributes are stored unresolved with a flag telling that
 * they were given; Resolve then follows the chain of references and lets nearer gradients override
 * farther ones. Stop colors work differently: currentColor and inherit are settled while the
 * stop's attributes are read, so the stop must already sit in its gradient, and the gradient's own
 * color attributes must have been read. The setters announce a change, while the gradient and stop
 * readers store values without doing so.
 */
#include "platform/svg/SVGGradients.h"

#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>
#include <cmath>

namespace Svg {

// --- stops

TSVGGradientStop::TSVGGradientStop(TSVGDocument* Document) : TSVGElement(Document), FBrush(*this) {}

void TSVGGradientStop::SetOffset(float Value)
{
    // The finite test is needed because clamp lets NaN through. 1.5 becomes 1, but infinity
    // becomes 0.
    FOffset = std::isfinite(Value) ? std::clamp(Value, 0.0f, 1.0f) : 0.0f;
    Changed();
}

void TSVGGradientStop::SetStopOpacity(float Value)
{
    FStopOpacity = std::isfinite(Value) ? std::clamp(Value, 0.0f, 1.0f) : 1.0f;
    Changed();
}

bool TSVGGradientStop::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "offset") {
        // A malformed offset keeps the earlier value, yet the attribute still counts as known.
        if (const auto Offset = ParseOpacity(Value))
            FOffset = *Offset;
        return true;
    }
    // Declarations are parsed into scratch values, and Set tells which were really given; just the
    // three properties a stop uses are taken over.
    TSVGStyleValues Values;
    TSVGPropertySet Set;
    if (Name == "style")
        ApplyStyleAttribute(Value, Values, Set);
    else if (!ApplyDeclaration(Name, Value, Values, Set))
        return TSVGElement::ReadAttribute(Name, Value);
    // The file reads style last, so its entries win over the attributes; color comes before
    // stop-color, so that currentColor finds it.
    if (Set.Contains(TSVGStyleProperty::Color))
        FColorProperty = Values.Color;
    if (Set.Contains(TSVGStyleProperty::StopColor)) {
        const auto* Gradient = dynamic_cast<const TSVGCustomGradient*>(Parent());
        switch (Values.StopColorSource) {
        case TSVGStopColorSource::Own: FBrush.FColor = Values.StopColor; break;
        // The color found now is stored, so a later change of an ancestor's color does not reach
        // this stop.
        case TSVGStopColorSource::CurrentColor: FBrush.FColor = CurrentColor(); break;
        case TSVGStopColorSource::Inherit:
            // The gradient records a stop-color just when it is a color of its own; without one,
            // or without a gradient as parent, the fallback applies.
            FBrush.FColor = (Gradient ? Gradient->StopColorProperty() : std::nullopt).value_or(0xFF000000);
            break;
        }
    }
    if (Set.Contains(TSVGStyleProperty::StopOpacity))
        FStopOpacity = Values.StopOpacity;
    return true;
}

// Takes the nearest color: the stop's own, then that of an enclosing gradient, then the computed
// style of the first graphic element above. A gradient without a color is passed over, so a stop
// in it gets the color of the group around it.
Gdip::TZVGPColor TSVGGradientStop::CurrentColor() const
{
    if (FColorProperty)
        return *FColorProperty;
    for (const TSVGElement* P = Parent(); P; P = P->Parent()) {
        if (const auto* Gradient = dynamic_cast<const TSVGCustomGradient*>(P); Gradient && Gradient->ColorProperty())
            return *Gradient->ColorProperty();
        if (const auto* Graphic = dynamic_cast<const TSVGGraphicElement*>(P))
            return Graphic->ComputedStyle().Color;
    }
    return 0xFF000000;
}

TSVGElement* TSVGGradientStop::NewInstance(TSVGDocument* Document) const { return new TSVGGradientStop(Document); }

void TSVGGradientStop::CopyFrom(const TSVGElement& Source)
{
    TSVGElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGGradientStop&>(Source);
    FOffset = S.FOffset;
    // Only the color is copied, since the brush is bound to the stop it was constructed with.
    FBrush.FColor = S.FBrush.FColor;
    FStopOpacity = S.FStopOpacity;
    FColorProperty = S.FColorProperty;
}

// --- gradients

void TSVGCustomGradient::SetReference(const std::string& Value)
{
    // Kept as an id and looked up at each resolution, so the gradient it names may be added or
    // replaced later.
    FReference = Value;
    Changed();
}

void TSVGCustomGradient::SetUnits(TSVGGradientUnits Value)
{
    FUnits = Value;
    // The flag makes this value win over a referenced gradient's, even when it equals the default.
    MarkSet(atUnits);
    Changed();
}

void TSVGCustomGradient::SetGradientTransform(const Gfx::TMatrix& Value)
{
    FTransform = Value;
    MarkSet(atTransform);
    Changed();
}

void TSVGCustomGradient::SetSpreadMethod(TSVGSpreadMethod Value)
{
    FSpread = Value;
    MarkSet(atSpread);
    Changed();
}

const TSVGCustomGradient* TSVGCustomGradient::ReferencedGradient() const
{
    if (!FDocument || FReference.empty())
        return nullptr;
    // An id that belongs to some other kind of element gives null, which ends the chain.
    return dynamic_cast<const TSVGCustomGradient*>(FDocument->IdTable().Get(FReference));
}

// Overwrites only what this gradient was given, so values from farther along the chain stay
// visible through the gaps.
void TSVGCustomGradient::ApplyCommon(TSVGGradientGeometry& G) const
{
    if (IsSet(atUnits))
        G.Units = FUnits;
    if (IsSet(atTransform))
        G.Transform = FTransform;
    if (IsSet(atSpread))
        G.Spread = FSpread;
}

namespace {

// Gradients one resolution follows, this one included: real files chain two or three, and a
// chain of thousands resolved for every painted shape would take quadratic time.
constexpr size_t MaxChain = 64;

} // namespace

// Builds the chain, then applies it from the far end back to this gradient, so the nearest setting
// is written last and wins. Common attributes go first, then defaults, then each gradient's own
// lengths, because both defaults and lengths depend on the final units.
TSVGGradientGeometry TSVGCustomGradient::Resolve() const
{
    std::vector<const TSVGCustomGradient*> Chain{this};
    for (const TSVGCustomGradient* G = ReferencedGradient(); G && Chain.size() < MaxChain; G = G->ReferencedGradient()) {
        // A loop of references ends here: A to B and back to A gives the chain A, B.
        if (std::find(Chain.begin(), Chain.end(), G) != Chain.end())
            break;
        Chain.push_back(G);
    }
    TSVGGradientGeometry Geometry;
    // The kind comes from this gradient alone; a referenced gradient of the other kind still
    // supplies units, transform, spread and stops.
    Geometry.Radial = dynamic_cast<const TSVGRadialGradient*>(this) != nullptr;
    // Units first: the lengths of every gradient in the chain are read in them.
    for (auto G = Chain.rbegin(); G != Chain.rend(); ++G)
        (*G)->ApplyCommon(Geometry);
    // The defaults are percentages: of the box, or of the viewport in user space.
    const auto Default = [&](float Fraction, TSVGAxis Axis) {
        // Percentages are held as fractions, so 0.5 means 50%: it stays 0.5 in box units, and
        // becomes 100 in user space where the axis reference is 200.
        return LengthValue(TSVGLength(Fraction, TSVGUnit::Percent), Geometry.Units, Axis);
    };
    Geometry.X1 = Default(0, TSVGAxis::Horizontal);
    Geometry.Y1 = Default(0, TSVGAxis::Vertical);
    Geometry.X2 = Default(1, TSVGAxis::Horizontal);
    Geometry.Y2 = Default(0, TSVGAxis::Vertical);
    Geometry.Cx = Default(0.5f, TSVGAxis::Horizontal);
    Geometry.Cy = Default(0.5f, TSVGAxis::Vertical);
    Geometry.R = Default(0.5f, TSVGAxis::Diagonal);
    // The focus follows the centre unless some gradient of the chain sets it.
    Geometry.Fx = Geometry.Fy = NAN;
    for (auto G = Chain.rbegin(); G != Chain.rend(); ++G)
        (*G)->ApplyOwnGeometry(Geometry);
    // Done after the whole chain, so the final centre is used, whichever gradient set it. Each
    // axis is separate: with only fx given as 0.7 and cy at 0.5, the focus is 0.7, 0.5.
    if (std::isnan(Geometry.Fx))
        Geometry.Fx = Geometry.Cx;
    if (std::isnan(Geometry.Fy))
        Geometry.Fy = Geometry.Cy;

    for (const TSVGCustomGradient* G : Chain) {
        // Stops are not merged: the nearest gradient that has child elements supplies them all,
        // and the search ends there.
        if (G->Items().Count() == 0)
            continue;
        float Previous = 0;
        for (const TSVGElement* Item : G->Items()) {
            const auto* Stop = dynamic_cast<const TSVGGradientStop*>(Item);
            if (!Stop)
                continue;
            // Offsets may not run backwards, so a smaller one is raised to its predecessor: 0.5,
            // 0.3, 0.8 become 0.5, 0.5, 0.8.
            Previous = std::max(Previous, Stop->Offset());
            Geometry.Stops.push_back({Previous, Stop->GetStopBrush().Color(), Stop->StopOpacity()});
        }
        break;
    }
    return Geometry;
}

bool TSVGCustomGradient::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "href" || Name == "xlink:href") {
        FReference = ParseHref(Value);
    } else if (Name == "gradientUnits") {
        // An unknown value leaves the flag unset, so a referenced gradient's units or the default
        // still apply. The transform and the spread method below follow the same rule.
        if (Value == "userSpaceOnUse" || Value == "objectBoundingBox") {
            FUnits = Value == "userSpaceOnUse" ? TSVGGradientUnits::UserSpaceOnUse : TSVGGradientUnits::ObjectBoundingBox;
            MarkSet(atUnits);
        }
    } else if (Name == "gradientTransform") {
        if (const auto M = ParseTransform(Value)) {
            FTransform = *M;
            MarkSet(atTransform);
        }
    } else if (Name == "color" || Name == "stop-color" || Name == "style") {
        TSVGStyleValues Values;
        TSVGPropertySet Set;
        if (Name == "style")
            ApplyStyleAttribute(Value, Values, Set);
        else
            ApplyDeclaration(Name, Value, Values, Set);
        if (Set.Contains(TSVGStyleProperty::Color))
            FColorProperty = Values.Color;
        // Other sources, such as inherit, leave the recorded color untouched.
        if (Set.Contains(TSVGStyleProperty::StopColor) && Values.StopColorSource == TSVGStopColorSource::Own)
            FStopColorProperty = Values.StopColor;
    } else if (Name == "spreadMethod") {
        const std::string_view V = TrimSpaces(Value);
        if (V == "pad" || V == "reflect" || V == "repeat") {
            FSpread = V == "pad" ? TSVGSpreadMethod::Pad : V == "reflect" ? TSVGSpreadMethod::Reflect : TSVGSpreadMethod::Repeat;
            MarkSet(atSpread);
        }
    } else {
        return TSVGElement::ReadAttribute(Name, Value);
    }
    return true;
}

void TSVGCustomGradient::ReadGradientLength(std::string_view Value, TAttribute A, TSVGLength& Target)
{
    if (const auto L = ParseLength(Value)) {
        // Value and flag change together; a malformed length changes neither and so counts as not
        // given.
        Target = *L;
        MarkSet(A);
    }
}

float TSVGCustomGradient::LengthValue(const TSVGLength& L, TSVGGradientUnits Units, TSVGAxis Axis) const
{
    // In box units the result is a fraction of the box, so a percentage is used as it stands and
    // other units convert against a reference of 1. In user space a percentage counts from the
    // document's viewport, or from 0 without a document.
    if (Units == TSVGGradientUnits::ObjectBoundingBox)
        return ClampCoordinate(L.Unit() == TSVGUnit::Percent ? L.Value() : L.ToPixels(1));
    return ClampCoordinate(L.ToPixels(FDocument ? FDocument->PercentReference(Axis) : 0));
}

void TSVGCustomGradient::CopyFrom(const TSVGElement& Source)
{
    TSVGElement::CopyFrom(Source);
    const auto& S = static_cast<const TSVGCustomGradient&>(Source);
    // Copied as an id, so a copy made in another document looks it up there.
    FReference = S.FReference;
    FUnits = S.FUnits;
    FTransform = S.FTransform;
    FSpread = S.FSpread;
    // The flags must travel with the values, since Resolve ignores a value whose flag is unset.
    // They cover the subclasses' lengths too.
    FSet = S.FSet;
    FColorProperty = S.FColorProperty;
    FStopColorProperty = S.FStopColorProperty;
}

bool TSVGLinearGradient::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "x1") ReadGradientLength(Value, atX1, FX1);
    else if (Name == "y1") ReadGradientLength(Value, atY1, FY1);
    else if (Name == "x2") ReadGradientLength(Value, atX2, FX2);
    else if (Name == "y2") ReadGradientLength(Value, atY2, FY2);
    else return TSVGCustomGradient::ReadAttribute(Name, Value);
    return true;
}

TSVGElement* TSVGLinearGradient::NewInstance(TSVGDocument* Document) const { return new TSVGLinearGradient(Document); }

void TSVGLinearGradient::ApplyOwnGeometry(TSVGGradientGeometry& G) const
{
    // A linear gradient referenced by a radial one has no lengths to offer it.
    if (G.Radial)
        return;
    using A = TSVGAxis;
    // Lengths are read in the resolved units, not in those of the gradient that holds them: an x2
    // of 50% taken over by a gradient in user space gives 100 where the horizontal reference is
    // 200.
    if (IsSet(atX1)) G.X1 = LengthValue(FX1, G.Units, A::Horizontal);
    if (IsSet(atY1)) G.Y1 = LengthValue(FY1, G.Units, A::Vertical);
    if (IsSet(atX2)) G.X2 = LengthValue(FX2, G.Units, A::Horizontal);
    if (IsSet(atY2)) G.Y2 = LengthValue(FY2, G.Units, A::Vertical);
}

void TSVGLinearGradient::CopyFrom(const TSVGElement& Source)
{
    TSVGCustomGradient::CopyFrom(Source);
    const auto& S = static_cast<const TSVGLinearGradient&>(Source);
    FX1 = S.FX1;
    FY1 = S.FY1;
    FX2 = S.FX2;
    FY2 = S.FY2;
}

bool TSVGRadialGradient::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "cx") ReadGradientLength(Value, atCx, FCx);
    else if (Name == "cy") ReadGradientLength(Value, atCy, FCy);
    else if (Name == "r") ReadGradientLength(Value, atR, FR);
    else if (Name == "fx") ReadGradientLength(Value, atFx, FFx);
    else if (Name == "fy") ReadGradientLength(Value, atFy, FFy);
    else if (Name == "fr") ReadGradientLength(Value, atFr, FFr);
    else return TSVGCustomGradient::ReadAttribute(Name, Value);
    return true;
}

TSVGElement* TSVGRadialGradient::NewInstance(TSVGDocument* Document) const { return new TSVGRadialGradient(Document); }

void TSVGRadialGradient::ApplyOwnGeometry(TSVGGradientGeometry& G) const
{
    if (!G.Radial)
        return;
    using A = TSVGAxis;
    if (IsSet(atCx)) G.Cx = LengthValue(FCx, G.Units, A::Horizontal);
    if (IsSet(atCy)) G.Cy = LengthValue(FCy, G.Units, A::Vertical);
    // A negative radius becomes 0 instead of being dropped, so it still overrides a referenced
    // gradient's radius.
    if (IsSet(atR)) G.R = std::max(0.0f, LengthValue(FR, G.Units, A::Diagonal));
    // Replaces the NaN that Resolve put there, which stops the focus from following the centre on
    // this axis.
    if (IsSet(atFx)) G.Fx = LengthValue(FFx, G.Units, A::Horizontal);
    if (IsSet(atFy)) G.Fy = LengthValue(FFy, G.Units, A::Vertical);
    if (IsSet(atFr)) G.Fr = std::max(0.0f, LengthValue(FFr, G.Units, A::Diagonal));
}

void TSVGRadialGradient::CopyFrom(const TSVGElement& Source)
{
    TSVGCustomGradient::CopyFrom(Source);
    const auto& S = static_cast<const TSVGRadialGradient&>(Source);
    FCx = S.FCx;
    FCy = S.FCy;
    FR = S.FR;
    FFx = S.FFx;
    FFy = S.FFy;
    FFr = S.FFr;
}

} // namespace Svg
