/*
 * Loads one embedded drawing by name, checks that the elements the code looks up exist with the
 * right type and parent, and measures how closely it paints like a reference renderer. The
 * constructor parses the resource into D, which the lookups, StopColor and Render all use.
 * ShareLikeReference compares Render's bitmap with the reference's picture of the drawing's file
 * on disk. Render changes D's alignment and does not restore it, so anything that depends on the
 * drawing's own alignment has to be checked first.
 */
#include "DrawingContract.h"

#include "framework/ZVSVGHost.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Resources.h"
#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGShapes.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

namespace ZV::Dravik::Testing {

namespace {

// Channels may differ this much, and a pixel may match one of its neighbours, where two
// rasterisers shade an edge differently.
constexpr int Tolerance = 8;
constexpr int Reach = 1;

// The casts accept derived classes too, so Graphic holds for any element that draws, whatever its
// exact class.
bool IsOfKind(const Svg::TSVGElement& E, TKind Kind)
{
    switch (Kind) {
    case TKind::Graphic:
        return dynamic_cast<const Svg::TSVGGraphicElement*>(&E);
    case TKind::Group:
        return dynamic_cast<const Svg::TSVGGroup*>(&E);
    case TKind::Path:
        return dynamic_cast<const Svg::TSVGPath*>(&E);
    case TKind::Rectangle:
        return dynamic_cast<const Svg::TSVGRectangle*>(&E);
    case TKind::Text:
        return dynamic_cast<const Svg::TSVGText*>(&E);
    case TKind::Gradient:
        return dynamic_cast<const Svg::TSVGCustomGradient*>(&E);
    }
    return false;
}

} // namespace

DrawingContract::DrawingContract(std::string_view Name) : ResourceName(Name)
{
    Rtl::TResourceStream Stream(DravikResources(), ResourceName);
    D.LoadFromStream(Stream);
}

void DrawingContract::ExpectElements(std::span<const TContractElement> Elements)
{
    for (const TContractElement& C : Elements) {
        SCOPED_TRACE(std::string(C.Id));
        Svg::TSVGElement* Found = nullptr;
        // Looked up as the base class, so an element of another class is found and reported as the
        // wrong kind, not as missing.
        if (!D.IdTable().TryGetValue(C.Id, Found)) {
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_TRUE(IsOfKind(*Found, C.Kind)) << "another kind than the code looks it up as";
        if (!C.Parent.empty()) {
            // A failed assertion leaves the whole function, so the remaining elements go
            // unchecked; a missing id only skips its own.
            ASSERT_NE(Found->Parent(), nullptr);
            EXPECT_EQ(Found->Parent()->Id(), C.Parent);
        }
    }
}

std::vector<std::string> DrawingContract::ChildIds(const Svg::TSVGElement& Parent)
{
    std::vector<std::string> Ids;
    for (const Svg::TSVGElement* Child : Parent.Items())
        Ids.push_back(Child->Id());
    return Ids;
}

// Unlike ChildIds, leaves out children that do not draw or have no id.
std::vector<std::string> DrawingContract::PaintOrder(const Svg::TSVGElement& Parent) const
{
    std::vector<std::string> Ids;
    for (const Svg::TSVGElement* Child : Parent.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child) && !Child->Id().empty())
            Ids.push_back(Child->Id());
    return Ids;
}

Gdip::TZVGPColor DrawingContract::StopColor(std::string_view GradientId, int Index)
{
    auto& Gradient = E<Svg::TSVGCustomGradient>(GradientId);
    // Negative indexes count from the end: with three stops, -1 becomes 2, the last.
    const int Resolved = Index < 0 ? Gradient.Items().Count() + Index : Index;
    return dynamic_cast<Svg::TSVGGradientStop&>(*Gradient.Items()[Resolved]).GetStopBrush().Color();
}

std::unique_ptr<Gdip::TZVGPBitmap> DrawingContract::Render(int Width, int Height)
{
    // Stretched to the size, as the reference renderer draws a size given both ways.
    D.AspectRatio().SetAlign(Svg::TSVGAlign::None);
    auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Width, Height);
    Gdip::TZVGPCanvas Canvas(*Bitmap);
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Width), static_cast<float>(Height));
    D.Draw(D.FitToRect(R), Canvas, R);
    return Bitmap;
}

double DrawingContract::ShareLikeReference(int Width, int Height)
{
    const std::string File = JoinPath(ZV_DRAWINGS_DIR, ResourceName + ".svg");
    const auto Ours = Render(Width, Height);
    const auto Reference = RenderReference(TReferenceRenderer::Rsvg, File, Width, Height);
    const double Share = ShareWithin(*Ours, *Reference, Tolerance, Reach);
    // A single differing pixel is enough to leave a comparison sheet, whatever share the caller
    // accepts.
    if (Share < 1)
        WriteComparison(*Ours, *Reference, Tolerance, "drawing-" + ResourceName);
    return Share;
}

} // namespace ZV::Dravik::Testing
