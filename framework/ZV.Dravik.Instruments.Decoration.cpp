#include "framework/ZV.Dravik.Instruments.h"

#include "platform/rtl/Exceptions.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

Svg::TSVGPath* TZVSVGCustomInstrument::DecorationElement() const { return FindElement<Svg::TSVGPath>(FDecorationID); }

void TZVSVGCustomInstrument::UpdateDecoration()
{
    if (Svg::TSVGPath* Element = DecorationElement()) {
        // A custom path is the user's: every later initialisation would otherwise lose it.
        if (FDecoration == TDecoration::dcNone)
            Element->Data().Clear();
        else if (const char* Shape = DecorationShape(FDecoration))
            Element->Data().SetPathString(Shape);
    }
    MarkStaleAndRepaint();
}

bool TZVSVGCustomInstrument::UpdateDialDecoration()
{
    const char* Shape = DialDecorationShape(FDecoration);
    if (!Shape)
        return false;
    if (Svg::TSVGPath* Element = DecorationElement())
        Element->Data().SetPathString(Shape);
    MarkStaleAndRepaint();
    return true;
}

void TZVSVGCustomInstrument::CheckDecoration(TDecoration Value)
{
    if (!DecorationName(Value))
        throw Rtl::EArgumentOutOfRange("Decoration " + std::to_string(static_cast<int32_t>(Value)) +
                                       " is not one of the decorations");
}

void TZVSVGCustomInstrument::SetDecoration(TDecoration Value)
{
    if (Value == FDecoration)
        return;
    CheckDecoration(Value);
    FDecoration = Value;
    // Choosing a custom decoration starts from an empty path; DecorationPath fills it. An id on
    // something else than a path is left to the class's own UpdateDecoration.
    if (Value == TDecoration::dcCustom)
        if (auto* Element = dynamic_cast<Svg::TSVGPath*>(FSVG->IdTable().Get(FDecorationID)))
            Element->Data().Clear();
    UpdateDecoration();
}

Gfx::TZVPathData* TZVSVGCustomInstrument::GetDecorationPath() const
{
    Svg::TSVGPath* Element = DecorationElement();
    return Element ? &Element->Data() : nullptr;
}

void TZVSVGCustomInstrument::SetDecorationPath(const Gfx::TZVPathData& Value)
{
    Svg::TSVGPath* Element = DecorationElement();
    if (!Element)
        return;
    Element->SetData(Value);
    // The field, not the setter: UpdateDecoration must not run over the path just set.
    FDecoration = TDecoration::dcCustom;
    MarkStaleAndRepaint();
}

bool TZVSVGCustomInstrument::IsDecorationPathStored() const { return FDecoration == TDecoration::dcCustom; }

} // namespace ZV::Dravik::inline ZV_FLAVOUR
