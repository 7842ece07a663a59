/*
 * Paint objects that keep no paint of their own: reads come from the owner element's computed
 * style, and edits are written into the owner's attribute values together with a flag saying that
 * the element now sets them. After writing, an edit calls Changed, which copies the owner's own
 * values into the base brush or pen and then tells the owner. The font and stop brush only pass
 * their change on.
 */
#include "platform/svg/SVGBrush.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGGraphicElement.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Svg {

namespace {

// The colour's own alpha times the opacity.
Gdip::TZVGPColor WithOpacity(Gdip::TZVGPColor Color, float Opacity)
{
    // Opacity outside 0 to 1 is clamped, so the product stays within a byte. An opaque colour at
    // 0.5 gives 127.5, which rounds to 128 under the default rounding mode.
    const double Alpha = std::nearbyint(std::clamp(double(Opacity), 0.0, 1.0) * Gdip::AlphaOf(Color));
    return (Color & 0x00FFFFFF) | (static_cast<Gdip::TZVGPColor>(Alpha) << 24);
}

} // namespace

template <class TBase>
TSVGPaintOf<TBase>::TSVGPaintOf(TSVGGraphicElement& Owner, TSVGStyleProperty Paint, TSVGStyleProperty Opacity)
    : FOwner(Owner), FPaint(Paint), FOpacity(Opacity)
{
}

template <class TBase>
TSVGPaintKind TSVGPaintOf<TBase>::Kind() const
{
    return ComputedPaint().Kind;
}

template <class TBase>
void TSVGPaintOf<TBase>::SetKind(TSVGPaintKind Value)
{
    // Checked before OwnPaint is called, so a rejected value leaves the element without a new
    // paint of its own.
    const auto Ordinal = static_cast<int32_t>(Value);
    if (Ordinal < 0 || Ordinal > static_cast<int32_t>(TSVGPaintKind::Reference))
        throw Rtl::EArgumentOutOfRange("Paint kind " + std::to_string(Ordinal) + " is out of range");
    OwnPaint().Kind = Value;
    Changed();
}

template <class TBase>
std::string TSVGPaintOf<TBase>::URI() const
{
    return ComputedPaint().URI;
}

template <class TBase>
void TSVGPaintOf<TBase>::SetURI(const std::string& Value)
{
    OwnPaint().URI = Value;
    Changed();
}

template <class TBase>
Gdip::TZVGPColor TSVGPaintOf<TBase>::Color() const
{
    return WithOpacity(ComputedPaint().Color, ComputedOpacity());
}

template <class TBase>
void TSVGPaintOf<TBase>::SetColor(Gdip::TZVGPColor Value)
{
    TSVGPaintValue& Paint = OwnPaint();
    // The alpha goes into the opacity and the colour is stored opaque; keeping it in both would
    // apply it twice on reading. For 0x80FF0000 the stored colour is 0xFFFF0000 and the opacity
    // 128/255, which WithOpacity turns back into alpha 128.
    Paint.Color = Value | 0xFF000000;
    Paint.CurrentColor = false;
    OwnOpacity() = static_cast<float>(Gdip::AlphaOf(Value) / 255.0);
    Changed();
}

template <class TBase>
void TSVGPaintOf<TBase>::Changed()
{
    // The base fields are refreshed before the owner hears of the change, so whatever it does in
    // response finds them current.
    RefreshMirror();
    FOwner.Changed();
}

template <class TBase>
TSVGPaintValue& TSVGPaintOf<TBase>::OwnPaint()
{
    TSVGStyleValues& Own = FOwner.FAttributes;
    TSVGPaintValue& Paint = FPaint == TSVGStyleProperty::Fill ? Own.Fill : Own.Stroke;
    if (!FOwner.FAttributeSet.Contains(FPaint)) {
        // Taken before the flag is set, while the element still counts as having no paint of its
        // own. Editing one part, such as the URI, thus keeps the other inherited parts.
        Paint = ComputedPaint();
        FOwner.FAttributeSet.Include(FPaint);
    }
    return Paint;
}

template <class TBase>
float& TSVGPaintOf<TBase>::OwnOpacity()
{
    // Unlike OwnPaint, this does not start from the inherited value, so the caller must assign the
    // result at once.
    FOwner.FAttributeSet.Include(FOpacity);
    return FOpacity == TSVGStyleProperty::FillOpacity ? FOwner.FAttributes.FillOpacity
                                                      : FOwner.FAttributes.StrokeOpacity;
}

template <class TBase>
TSVGPaintValue TSVGPaintOf<TBase>::ComputedPaint() const
{
    const TSVGStyleValues Computed = FOwner.ComputedStyle();
    return FPaint == TSVGStyleProperty::Fill ? Computed.Fill : Computed.Stroke;
}

template <class TBase>
float TSVGPaintOf<TBase>::ComputedOpacity() const
{
    const TSVGStyleValues Computed = FOwner.ComputedStyle();
    return FOpacity == TSVGStyleProperty::FillOpacity ? Computed.FillOpacity : Computed.StrokeOpacity;
}

template <class TBase>
void TSVGPaintOf<TBase>::RefreshMirror()
{
    const TSVGStyleValues& Own = FOwner.FAttributes;
    this->FColor = FPaint == TSVGStyleProperty::Fill ? WithOpacity(Own.Fill.Color, Own.FillOpacity)
                                                     : WithOpacity(Own.Stroke.Color, Own.StrokeOpacity);
    // Only the pen base has a width field; the brush instantiation would not compile with a plain
    // if.
    if constexpr (std::is_base_of_v<Gdip::TZVGPPen, TBase>)
        this->FWidth = Own.StrokeWidth;
}

// The template bodies are visible only here, so a paint on another base class needs its own
// instantiation line.
template class TSVGPaintOf<Gdip::TZVGPBrush>;
template class TSVGPaintOf<Gdip::TZVGPPen>;

TSVGBrush::TSVGBrush(TSVGGraphicElement& Owner)
    : TSVGPaintOf(Owner, TSVGStyleProperty::Fill, TSVGStyleProperty::FillOpacity)
{
}

TSVGPen::TSVGPen(TSVGGraphicElement& Owner)
    : TSVGPaintOf(Owner, TSVGStyleProperty::Stroke, TSVGStyleProperty::StrokeOpacity)
{
}

float TSVGPen::Width() const { return FOwner.ComputedStyle().StrokeWidth; }

void TSVGPen::SetWidth(float Value)
{
    // NaN and infinities become 0, since clamp alone would let NaN through; -3 also gives 0, and
    // 1e9 gives 1e7.
    FOwner.FAttributes.StrokeWidth = std::isfinite(Value) ? std::clamp(Value, 0.0f, 1e7f) : 0.0f;
    FOwner.FAttributeSet.Include(TSVGStyleProperty::StrokeWidth);
    Changed();
}

void TSVGFont::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TSVGStopBrush::Changed() { FOwner.Changed(); }

} // namespace Svg
