// The SVG loader and renderer: whatever loads draws with the canvas intact, before, element
// and after drawn one over the other equal the whole drawing, and hit tests and bounds end.

#include "fuzz/FuzzSupport.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"

#include <cairo.h>

#include <cstring>
#include <vector>

namespace {

using namespace ZV::Fuzz;

constexpr int Side = 48;
constexpr size_t BoundsChecked = 16;

// Every graphic element reached through graphic parents only, in document order.
void CollectDrawn(Svg::TSVGElement& E, std::vector<Svg::TSVGGraphicElement*>& Found)
{
    for (Svg::TSVGElement* Child : E.Items())
        if (auto* G = dynamic_cast<Svg::TSVGGraphicElement*>(Child)) {
            Found.push_back(G);
            CollectDrawn(*G, Found);
        }
}

// Group opacity composes the groups around an element once in the whole drawing but once per
// part in the layers, so only elements without it around them make the parts add up.
bool LayersAddUp(const Svg::TSVGGraphicElement& E)
{
    for (const Svg::TSVGElement* P = E.Parent(); P; P = P->Parent()) {
        const auto* G = dynamic_cast<const Svg::TSVGGraphicElement*>(P);
        if (G && G->ResolveStyle(Svg::TSVGStyleValues{}).Opacity < 1)
            return false;
    }
    return true;
}

template <class TDrawing>
void DrawChecked(Gdip::TZVGPBitmap& Bitmap, const char* What, TDrawing Drawing)
{
    Gdip::TZVGPCanvas Canvas(Bitmap);
    Drawing(Canvas);
    if (cairo_status(Canvas.Context()) != CAIRO_STATUS_SUCCESS)
        Fail(std::string(What) + " left the canvas failed: " + cairo_status_to_string(cairo_status(Canvas.Context())));
    if (cairo_surface_status(Bitmap.Surface()) != CAIRO_STATUS_SUCCESS)
        Fail(std::string(What) + " left the bitmap failed");
}

bool SamePixels(const Gdip::TZVGPBitmap& A, const Gdip::TZVGPBitmap& B)
{
    cairo_surface_flush(A.Surface());
    cairo_surface_flush(B.Surface());
    const size_t Bytes = static_cast<size_t>(cairo_image_surface_get_stride(A.Surface())) * Side;
    return std::memcmp(cairo_image_surface_get_data(A.Surface()), cairo_image_surface_get_data(B.Surface()), Bytes) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    Svg::TSVGDocument Document;
    try {
        Document.LoadFromData(Data, Size);
    } catch (const Rtl::ESVGLoadError&) {
        return 0;
    }
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, Side, Side);
    const Gfx::TMatrix M = Document.FitToRect(R);

    Gdip::TZVGPBitmap Whole(Side, Side);
    DrawChecked(Whole, "drawing", [&](Gdip::TZVGPCanvas& C) { Document.Draw(M, C, R); });

    std::vector<Svg::TSVGGraphicElement*> Drawn;
    CollectDrawn(Document, Drawn);
    std::vector<Svg::TSVGGraphicElement*> Targets;
    for (Svg::TSVGGraphicElement* E : Drawn)
        if (LayersAddUp(*E))
            Targets.push_back(E);
    if (!Targets.empty()) {
        const size_t Index = InputHash(Data, Size) % Targets.size();
        const Svg::TSVGGraphicElement* Target = Targets[Index];
        Gdip::TZVGPBitmap Layered(Side, Side);
        DrawChecked(Layered, "layered drawing", [&](Gdip::TZVGPCanvas& C) {
            Document.DrawElementsBefore(Target, M, C, R);
            Document.DrawElement(Target, M, C, R);
            Document.DrawElementsAfter(Target, M, C, R);
        });
        if (!SamePixels(Whole, Layered))
            Fail("before, element and after of candidate " + std::to_string(Index) + " (id '" + Target->Id() +
                 "') do not add up to the whole drawing");
    }

    for (int Y = 0; Y < Side; Y += 6)
        for (int X = 0; X < Side; X += 6)
            Document.ElementAtPoint(static_cast<float>(X), static_cast<float>(Y), M, (X + Y) % 12 == 0);
    Document.GetBounds();
    for (size_t I = 0; I < Drawn.size() && I < BoundsChecked; ++I)
        Drawn[I]->GetTransformedBounds(M);
    return 0;
}
