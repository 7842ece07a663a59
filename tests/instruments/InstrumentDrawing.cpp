/*
 * Loads a named drawing from the library's resources and gives tests checks of its structure, its
 * gradient stops and its rendering. The constructor parses the drawing into D, and the lookups and
 * renderings work on that document. Structure checks go through D's id table or walk an element's
 * children. The comparison renders D and has rsvg-convert draw the .svg file of the same name,
 * then counts the pixels that agree.
 */
#include "InstrumentDrawing.h"

#include "framework/ZVSVGHost.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Resources.h"
#include "platform/svg/SVGGradients.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

namespace ZV::Dravik::Testing {

namespace {

// Channels may differ this much, and a pixel may match one of its neighbours, where two
// rasterisers shade an edge differently.
constexpr int Tolerance = 8;
constexpr int Reach = 1;

} // namespace

InstrumentDrawing::InstrumentDrawing(std::string_view Name) : ResourceName(Name)
{
    Rtl::TResourceStream Stream(DravikResources(), ResourceName);
    D.LoadFromStream(Stream);
}

void InstrumentDrawing::ExpectElements(std::span<const TContractElement> Elements)
{
    for (const TContractElement& C : Elements) {
        const TContractId Id{C.Id, C.Kind};
        // Reports a missing id or a wrong kind; the lookup below only decides whether the parent
        // can be checked.
        ExpectContractIds(D.IdTable(), {&Id, 1});
        Svg::TSVGElement* Found = nullptr;
        if (C.Parent.empty() || !D.IdTable().TryGetValue(C.Id, Found))
            continue;
        // Ends the whole check, not just this element, since the next line reads through the
        // parent.
        ASSERT_NE(Found->Parent(), nullptr) << C.Id;
        EXPECT_EQ(Found->Parent()->Id(), C.Parent) << C.Id;
    }
}

std::vector<std::string> InstrumentDrawing::ChildIds(const Svg::TSVGElement& Parent)
{
    std::vector<std::string> Ids;
    for (const Svg::TSVGElement* Child : Parent.Items())
        Ids.push_back(Child->Id());
    return Ids;
}

std::vector<std::string> InstrumentDrawing::PaintOrder(const Svg::TSVGElement& Parent) const
{
    std::vector<std::string> Ids;
    // Children that are not graphic elements are passed over.
    for (const Svg::TSVGElement* Child : Parent.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child) && !Child->Id().empty())
            Ids.push_back(Child->Id());
    return Ids;
}

Gdip::TZVGPColor InstrumentDrawing::StopColor(std::string_view GradientId, int Index)
{
    auto& Gradient = E<Svg::TSVGCustomGradient>(GradientId);
    // With four stops, -1 resolves to 3 and -4 to 0; an index beyond either end is not caught
    // here.
    const int Resolved = Index < 0 ? Gradient.Items().Count() + Index : Index;
    return dynamic_cast<Svg::TSVGGradientStop&>(*Gradient.Items()[Resolved]).GetStopBrush().Color();
}

std::unique_ptr<Gdip::TZVGPBitmap> InstrumentDrawing::Render(int Width, int Height)
{
    // Stretched to the size, as the reference renderer draws a size given both ways.
    D.AspectRatio().SetAlign(Svg::TSVGAlign::None);
    auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Width, Height);
    Gdip::TZVGPCanvas Canvas(*Bitmap);
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Width), static_cast<float>(Height));
    // FitToRect depends on the alignment set above, which stays on D for later draws.
    D.Draw(D.FitToRect(R), Canvas, R);
    return Bitmap;
}

double InstrumentDrawing::ShareLikeReference(int Width, int Height)
{
    const std::string File = JoinPath(ZV_DRAWINGS_DIR, ResourceName + ".svg");
    const auto Ours = Render(Width, Height);
    const auto Reference = RenderReference(TReferenceRenderer::Rsvg, File, Width, Height);
    const double Share = ShareWithin(*Ours, *Reference, Tolerance, Reach);
    // A single pixel out of tolerance is enough to write the sheet.
    if (Share < 1)
        WriteComparison(*Ours, *Reference, Tolerance, "drawing-" + ResourceName);
    return Share;
}

} // namespace ZV::Dravik::Testing
