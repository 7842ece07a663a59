/*
 * Recolours gradient stops in place, either flat, by ratios walked from one end, or by a shift
 * relative to one stop. The overloads that take an id find the gradient and pass it to those that
 * take a reference. The stops' tags are the shared state: SaveGradientColor puts the original
 * colours there, and RetintGradient restores from them before it tints, so saving has to come
 * first. No repaint is requested here; callers do that.
 */
#include "framework/ZV.Dravik.Instruments.h"

#include "platform/rtl/Exceptions.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

// This counts the gradient's children of whatever kind; one that is not a stop makes StopBrush
// throw when it is reached.
int32_t StopCount(const Svg::TSVGCustomGradient& Gradient) { return Gradient.Items().Count(); }

// Child Index of the gradient as a stop.
Svg::TSVGStopBrush& StopBrush(Svg::TSVGCustomGradient& Gradient, int32_t Index)
{
    auto* Stop = dynamic_cast<Svg::TSVGGradientStop*>(Gradient.Items()[Index]);
    if (!Stop)
        throw Rtl::EInvalidCast("Child " + std::to_string(Index) + " of gradient '" + Gradient.Id() +
                                "' is not a gradient stop");
    return Stop->GetStopBrush();
}

[[noreturn]] void ThrowStopIndex(const Svg::TSVGCustomGradient& Gradient, int32_t Index)
{
    throw Rtl::EListError("Stop index " + std::to_string(Index) + " is outside the " +
                          std::to_string(StopCount(Gradient)) + " stops of gradient '" + Gradient.Id() + "'");
}

// Index among the stops, a negative index counting from the last; EListError outside them.
int32_t StopIndex(const Svg::TSVGCustomGradient& Gradient, int32_t Index)
{
    const int32_t Count = StopCount(Gradient);
    // With 4 stops, -1 resolves to 3, while -5 resolves to -1 and is refused. The error names the
    // index as the caller gave it.
    const int32_t Resolved = Index < 0 ? Count + Index : Index;
    if (Resolved < 0 || Resolved >= Count)
        ThrowStopIndex(Gradient, Index);
    return Resolved;
}

// A single stop has no neighbour to measure a step against: it takes the colour whole.
bool TakeWholeWhenSingle(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color)
{
    if (StopCount(Gradient) != 1)
        return false;
    StopBrush(Gradient, 0).SetColor(Color);
    return true;
}

} // namespace

// Every stop takes Color whole, alpha included, which flattens the gradient. The two
// ChangeGradientColor methods keep the alphas of the neighbouring stops instead.
void TZVSVGCustomInstrument::SetGradientStopColors(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color)
{
    for (int32_t I = 0; I < StopCount(Gradient); ++I)
        StopBrush(Gradient, I).SetColor(Color);
}

// Walks away from the anchor and repeats the old relative changes on the new colour. Grey stops
// 100, 150, 75 with a new start of grey 80 become 80, 120, 60: the factors are 1.5 and then 0.5.
void TZVSVGCustomInstrument::ChangeGradientColor(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color,
                                                 bool FromStart)
{
    const int32_t N = StopCount(Gradient);
    if (N == 0 || TakeWholeWhenSingle(Gradient, Color))
        return;
    const int32_t Anchor = FromStart ? 0 : N - 1;
    const int32_t Step = FromStart ? 1 : -1;
    Svg::TSVGStopBrush& AnchorBrush = StopBrush(Gradient, Anchor);
    // The anchor's old colour has to be read before it is overwritten, since the first ratio and
    // the test for matching stops both need it.
    const TZVGPColor First = AnchorBrush.Color();
    AnchorBrush.SetColor(Color);
    TZVGPColor Prev = First;
    TZVGPColor Cur = Color;
    // Both bounds are tested because the walk runs upwards from the first stop or downwards from
    // the last.
    for (int32_t I = Anchor + Step; I >= 0 && I < N; I += Step) {
        Svg::TSVGStopBrush& Brush = StopBrush(Gradient, I);
        const TZVGPColor Old = Brush.Color();
        Cur = ColorMath::RatioWalkStep(Cur, Old, Prev, First, Color);
        Brush.SetColor(Cur);
        // The next ratio is measured between old colours, so Prev takes the stop's colour from
        // before the change, not Cur.
        Prev = Old;
    }
}

void TZVSVGCustomInstrument::ChangeGradientColor(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color,
                                                 int32_t Index)
{
    const int32_t N = StopCount(Gradient);
    // Gradients with no stop or a single one are settled before Index is checked, so an index
    // outside them does not throw here.
    if (N == 0 || TakeWholeWhenSingle(Gradient, Color))
        return;
    if (Index < 0 || Index >= N)
        ThrowStopIndex(Gradient, Index);
    // Ref is a copy taken before the loop, because the loop also recolours the stop at Index. With
    // a Ref channel of 100 and a new one of 160, a stop at 50 goes to 110 and one at 220 is held
    // at 255.
    const TZVGPColor Ref = StopBrush(Gradient, Index).Color();
    for (int32_t I = 0; I < N; ++I) {
        Svg::TSVGStopBrush& Brush = StopBrush(Gradient, I);
        Brush.SetColor(ColorMath::AdditiveShiftStep(Brush.Color(), Ref, Color));
    }
}

// The tag's previous content is overwritten. Calling this after a tint would make the tinted
// colours the new starting point for RetintGradient.
void TZVSVGCustomInstrument::SaveGradientColor(Svg::TSVGCustomGradient& Gradient)
{
    for (int32_t I = 0; I < StopCount(Gradient); ++I) {
        const TZVGPColor Color = StopBrush(Gradient, I).Color();
        Gradient.Items()[I]->SetTag(static_cast<int32_t>(Color));
    }
}

void TZVSVGCustomInstrument::RestoreGradientColor(Svg::TSVGCustomGradient& Gradient)
{
    for (int32_t I = 0; I < StopCount(Gradient); ++I) {
        Svg::TSVGStopBrush& Brush = StopBrush(Gradient, I);
        // The cast back to unsigned returns the same 32 bits that were saved, alpha included. A
        // gradient that was never saved gets whatever its tags hold.
        Brush.SetColor(static_cast<TZVGPColor>(Gradient.Items()[I]->Tag()));
    }
}

Svg::TSVGCustomGradient* TZVSVGCustomInstrument::FindGradient(std::string_view Id) const
{
    return FindElement<Svg::TSVGCustomGradient>(Id);
}

bool TZVSVGCustomInstrument::SaveGradientColor(std::string_view Id)
{
    return EditElement<Svg::TSVGCustomGradient>(Id, [&](Svg::TSVGCustomGradient& G) { SaveGradientColor(G); });
}

bool TZVSVGCustomInstrument::RetintGradient(std::string_view Id, TZVGPColor Color, bool FromStart)
{
    return EditElement<Svg::TSVGCustomGradient>(Id, [&](Svg::TSVGCustomGradient& G) {
        // Starting from the saved colours keeps repeated tints independent: a channel clamped by
        // one tint would otherwise have lost its ratio for the next.
        RestoreGradientColor(G);
        ChangeGradientColor(G, Color, FromStart);
    });
}

// The type of the last argument picks the method: true or false walks ratios from an end, while 0
// shifts all stops relative to stop 0.
bool TZVSVGCustomInstrument::RetintGradient(std::string_view Id, TZVGPColor Color, int32_t Index)
{
    return EditElement<Svg::TSVGCustomGradient>(Id, [&](Svg::TSVGCustomGradient& G) {
        RestoreGradientColor(G);
        ChangeGradientColor(G, Color, Index);
    });
}

bool TZVSVGCustomInstrument::SetGradientStopColors(std::string_view Id, TZVGPColor Color)
{
    return EditElement<Svg::TSVGCustomGradient>(Id, [&](Svg::TSVGCustomGradient& G) { SetGradientStopColors(G, Color); });
}

// Index may count from the end, so -1 recolours the last stop. The stop's alpha is replaced as
// well.
bool TZVSVGCustomInstrument::SetStopColor(std::string_view Id, int32_t Index, TZVGPColor Color)
{
    return EditElement<Svg::TSVGCustomGradient>(
        Id, [&](Svg::TSVGCustomGradient& G) { StopBrush(G, StopIndex(G, Index)).SetColor(Color); });
}

bool TZVSVGCustomInstrument::ReadStopColor(std::string_view Id, int32_t Index, TZVGPColor& Field) const
{
    return EditElement<Svg::TSVGCustomGradient>(
        Id, [&](Svg::TSVGCustomGradient& G) { Field = StopBrush(G, StopIndex(G, Index)).Color(); });
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
