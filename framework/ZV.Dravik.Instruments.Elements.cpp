// The instrument base's edits of drawing elements by id, shared by every class.

#include "framework/ZV.Dravik.Instruments.h"

#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// Only the visibility is set; neither this nor ShowElements asks for a repaint itself.
bool TZVSVGCustomInstrument::ShowElement(std::string_view Id, bool Visible)
{
    return EditElement(Id, [&](Svg::TSVGGraphicElement& Element) { Element.SetVisible(Visible); });
}

void TZVSVGCustomInstrument::ShowElements(std::initializer_list<std::string_view> Ids, bool Visible)
{
    for (std::string_view Id : Ids)
        ShowElement(Id, Visible);
}

namespace {

// The walk starts at Element itself, so an element counts as within itself. A null Element is
// within nothing.
bool IsWithin(const Svg::TSVGElement* Element, const Svg::TSVGElement& Ancestor)
{
    for (; Element; Element = Element->Parent())
        if (Element == &Ancestor)
            return true;
    return false;
}

} // namespace

// Ids are looked up one at a time and those without a graphic element are skipped. The repaint is
// requested once at the end, and only if something was freed.
void TZVSVGCustomInstrument::FreeElements(std::initializer_list<std::string_view> Ids)
{
    bool Freed = false;
    for (std::string_view Id : Ids) {
        Svg::TSVGGraphicElement* Element = FindElement(Id);
        if (!Element)
            continue;
        // The host would go on painting the freed element through its pointer.
        if (IsWithin(FActiveSVGElement, *Element))
            SetActiveSVGElement(nullptr);
        // What lay outside the moving element is in the cached layers.
        if (!FActiveSVGElement || !IsWithin(Element, *FActiveSVGElement))
            FNeedBuffers = true;
        // Both ancestry tests have to come before this line, because they walk parent pointers of
        // elements that must still exist.
        delete Element;
        Freed = true;
    }
    if (Freed)
        Invalidate();
}

// The notification comes last, so whoever reacts to it finds the style flag, the kind and the
// colour already in place.
void TZVSVGCustomInstrument::PaintElement(Svg::TSVGGraphicElement& Element, TPaint Paint, TZVGPColor Color,
                                          TPaintEdit Edit)
{
    const bool IsFill = Paint == TPaint::Fill;
    // The paint's entry in the style is marked as not set; the other style entries stay as they
    // are.
    if (Edit.DropStyle)
        Element.StyleProperties().SetSet(IsFill ? Svg::TSVGStyleProperty::Fill : Svg::TSVGStyleProperty::Stroke,
                                         false);
    // The cast gives both arms of the conditional one type, so the colour can be set through the
    // same reference for fill and stroke.
    Gdip::TZVGPBrush& Brush = IsFill ? static_cast<Gdip::TZVGPBrush&>(Element.Fill()) : Element.Stroke();
    if (Edit.KindFromColor) {
        // Only exactly 0 means none: a transparent colour with other bits set still paints.
        const auto Kind = Color == 0 ? Svg::TSVGPaintKind::None : Svg::TSVGPaintKind::Solid;
        if (IsFill)
            Element.Fill().SetKind(Kind);
        else
            Element.Stroke().SetKind(Kind);
    }
    // The colour is stored even when the kind has just become None, so ReadPaintColor gives back 0
    // afterwards.
    Brush.SetColor(Color);
    // With any other Notify value no change is announced here, and that is left to the caller.
    if (Edit.Notify == TNotify::Element)
        Element.Changed();
    else if (Edit.Notify == TNotify::Document)
        FSVG->Changed();
}

bool TZVSVGCustomInstrument::PaintElement(std::string_view Id, TPaint Paint, TZVGPColor Color, TPaintEdit Edit)
{
    return EditElement(Id, [&](Svg::TSVGGraphicElement& Element) { PaintElement(Element, Paint, Color, Edit); });
}

// This reads the brush's colour without looking at its kind, so a paint of kind None still yields
// the colour it holds. Field is written only when an element is edited.
bool TZVSVGCustomInstrument::ReadPaintColor(std::string_view Id, TPaint Paint, TZVGPColor& Field) const
{
    return EditElement(Id, [&](const Svg::TSVGGraphicElement& Element) {
        Field = Paint == TPaint::Fill ? Element.Fill().Color() : Element.Stroke().Color();
    });
}

bool TZVSVGCustomInstrument::SetElementText(std::string_view Id, const std::string& Text)
{
    return EditElement<Svg::TSVGCustomText>(Id, [&](Svg::TSVGCustomText& Element) { Element.SetText(Text); });
}

bool TZVSVGCustomInstrument::SetPaintReference(std::string_view Id, TPaint Paint, std::string_view URI)
{
    return EditElement(Id, [&](Svg::TSVGGraphicElement& Element) {
        if (Paint == TPaint::Fill)
            Element.Fill().SetURI(std::string(URI));
        else
            Element.Stroke().SetURI(std::string(URI));
        Element.Changed();
    });
}

// The container is looked up only when E is given; a null E or an unknown Id gives false.
bool TZVSVGCustomInstrument::ElementLiesIn(const Svg::TSVGElement* E, std::string_view Id) const
{
    const Svg::TSVGGraphicElement* Container = E ? FindElement(Id) : nullptr;
    return Container && E->HasAncestor(Container);
}

// The field is stored before the drawing is touched, so the property keeps its new value even when
// the drawing has no such element. The repaint needs both a changed value and a painted element;
// assigning the same value again does nothing.
void TZVSVGCustomInstrument::SetColorProperty(TZVGPColor& Field, TZVGPColor Value, std::string_view Id, TPaint Paint,
                                              TPaintEdit Edit)
{
    if (StoreChanged(Field, Value) && PaintElement(Id, Paint, Value, Edit))
        MarkStaleAndRepaint();
}

// Follows the same order as SetColorProperty: the text is kept in Field even if no text element
// carries the id.
void TZVSVGCustomInstrument::SetTextProperty(std::string& Field, const std::string& Value, std::string_view Id)
{
    if (StoreChanged(Field, Value) && SetElementText(Id, Value))
        MarkStaleAndRepaint();
}

bool TZVSVGCustomInstrument::ApplyFont(std::string_view Id, const Svg::TSVGFont& Font)
{
    return EditElement(Id, [&](Svg::TSVGGraphicElement& Element) {
        // The font entries leave the style's set before the new font is assigned; unrelated
        // entries such as the fill remain.
        Element.StyleProperties().SetValue(Element.StyleProperties().Value() - Svg::SVGFontStyleProperties);
        Element.SetFont(Font);
        Element.Changed();
    });
}

// The element's matrix is replaced, not multiplied. A caller that wants to keep the drawing's own
// transform has to include it in Matrix, as RangeMath::LevelMatrix does.
bool TZVSVGCustomInstrument::SetElementMatrix(std::string_view Id, const Gfx::TMatrix& Matrix)
{
    return EditElement(Id, [&](Svg::TSVGGraphicElement& Element) {
        Element.SetMatrix(Matrix);
        Element.Changed();
    });
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
