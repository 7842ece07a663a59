/*
 * Gathers, for one element of a text, the values that place its glyphs, so that comparing two such
 * records tells whether a layout still holds.
 */
#include "platform/svg/SVGTextLayoutCache.h"

#include "platform/svg/SVGDocument.h"

namespace Svg {

TSVGTextLayoutInput LayoutInputOf(const TSVGCustomText& E, const TSVGStyleValues& Style, size_t Parent)
{
    TSVGTextLayoutInput Input;
    Input.Parent = Parent;
    Input.Text = E.Text();
    Input.Positions = E.CharacterPositions();
    Input.FontFamily = Style.FontFamily;
    Input.FontSize = Style.FontSize;
    Input.FontWeight = Style.FontWeight;
    Input.FontStyle = Style.FontStyle;
    Input.TextAnchor = Style.TextAnchor;
    // A plain element keeps the record's defaults for the path fields, so they never make two
    // plain elements differ.
    const auto* OnPath = dynamic_cast<const TSVGTextPath*>(&E);
    if (!OnPath)
        return Input;
    Input.IsTextPath = true;
    Input.StartOffset = OnPath->StartOffset().Value();
    Input.StartOffsetUnit = OnPath->StartOffset().Unit();
    if (const TSVGPath* Path = FollowedPath(*OnPath)) {
        Input.HasPath = true;
        Input.PathPoints = Path->Data().Points();
        Input.PathMatrix = Path->Matrix();
    }
    return Input;
}

const TSVGPath* FollowedPath(const TSVGTextPath& E)
{
    const TSVGDocument* D = E.GetDocument();
    // The cast makes a reference to an element of another kind count as no path.
    return D ? dynamic_cast<const TSVGPath*>(D->IdTable().Get(E.Reference())) : nullptr;
}

} // namespace Svg
