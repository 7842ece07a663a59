// What the traffic light's code relies on in its drawing: ids with their kinds, the painting
// order around the lamps, the uses of the shared housings and decorations, the gradients'
// stops and the colours read as defaults.

#include "DrawingContract.h"

#include "instruments/TrafficLightSVG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::TrafficLightSVG;
using Strings = std::vector<std::string>;
using Colours = std::vector<Gdip::TZVGPColor>;

// The base class receives the resource name and provides the drawing D and the lookup E that the
// tests work with.
class TrafficLightDrawing : public ShippedDrawingTest {
protected:
    TrafficLightDrawing() : ShippedDrawingTest(Ids::ResourceName) {}
};

// One lamp's ids, as the class names them.
struct TLampIds {
    // The fields share one type and are filled by position, so two ids in the wrong order still
    // compile. The kind checks and the reference checks below are what would show it.
    std::string_view Assembly, Lamp, Overlay, Decoration, DecorationUse, Shadow, Front, Left, Right;
};

const TLampIds Lamps[] = {
    {Ids::AssemblyRed, Ids::RedLight, Ids::RedLightShine, Ids::DecorationRed, Ids::useDecorationRed,
     Ids::RedLeftShadow, Ids::useRedFrontHousing, Ids::useRedLeftHousing, Ids::useRedRightHousing},
    {Ids::AssemblyYellow, Ids::YellowLight, Ids::YellowLightShine, Ids::DecorationYellow, Ids::useDecorationYellow,
     Ids::YellowLeftShadow, Ids::useYellowFrontHousing, Ids::useYellowLeftHousing, Ids::useYellowRightHousing},
    {Ids::AssemblyGreen, Ids::GreenLight, Ids::GreenLightShine, Ids::DecorationGreen, Ids::useDecorationGreen,
     Ids::GreenLeftShadow, Ids::useGreenFrontHousing, Ids::useGreenLeftHousing, Ids::useGreenRightHousing},
};

TEST_F(TrafficLightDrawing, EveryContractIdIsThereWithTheKindTheCodeLooksUp)
{
    // Lists the 16 ids that exist once; the loop below adds nine for each of the three lamps,
    // which makes 43.
    std::vector<TContractId> Contract{
        {Ids::TopDome, TKind::Path},
        {Ids::Frame, TKind::Graphic},
        {Ids::Lights, TKind::Group},
        {Ids::Decorations, TKind::Group},
        {Ids::FrontHousing, TKind::Group},
        {Ids::LeftHousing, TKind::Group},
        {Ids::RightHousing, TKind::Group},
        {Ids::LeftHood, TKind::Path},
        {Ids::RightHood, TKind::Path},
        {Ids::radialGradientDome, TKind::Gradient},
        {Ids::linearGradientFrame, TKind::Gradient},
        {Ids::linearGradientHousing, TKind::Gradient},
        {Ids::GradientLeftHousing, TKind::Gradient},
        {Ids::GradientRightHousing, TKind::Gradient},
        {Ids::GradientShine, TKind::Gradient},
        {Ids::GradientDim, TKind::Gradient},
    };
    for (const TLampIds& L : Lamps)
        Contract.insert(Contract.end(), {{L.Assembly, TKind::Group},
                                         {L.Lamp, TKind::Path},
                                         {L.Overlay, TKind::Path},
                                         {L.Decoration, TKind::Path},
                                         {L.DecorationUse, TKind::Use},
                                         {L.Shadow, TKind::Path},
                                         {L.Front, TKind::Use},
                                         {L.Left, TKind::Use},
                                         {L.Right, TKind::Use}});
    // The whole list is checked in one call, after the lamps' ids have been added.
    ExpectContractIds(D, Contract);
}

TEST_F(TrafficLightDrawing, RootSizeAndViewBoxAreTheContractsAndTheBoundsWidenToTheirAspect)
{
    EXPECT_FLOAT_EQ(D.GetWidth(), 696);
    EXPECT_FLOAT_EQ(D.GetHeight(), 644);
    const Gfx::TRectF B = D.GetBounds();
    // The view box is 583.92 by 686.42, narrower in proportion than the root's 696 by 644. The
    // height therefore stays and the width grows to about 741.8, shared equally between both
    // sides, which puts the left edge near -79.
    EXPECT_NEAR(B.Top, 0, 1e-3);
    EXPECT_NEAR(B.Height(), 686.42, 1e-3);
    EXPECT_NEAR(B.Width(), 686.42 * 696 / 644, 1e-2) << "widened about the view box's middle";
    EXPECT_NEAR((B.Left + B.Right) / 2, 583.92 / 2, 1e-2);
}

TEST_F(TrafficLightDrawing, TheLampsLieBetweenTheHousingsAndTheDecorationsAndShadows)
{
    std::vector<std::string> Painted;
    // Only graphic elements are collected, so gradients and other children that paint nothing do
    // not disturb the positions checked below.
    for (const Svg::TSVGElement* Child : D.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child))
            Painted.push_back(Child->Id());
    // Two for dome and frame, nine housing uses, then lamps, decorations and shadows: 2 + 9 + 3 =
    // 14. The test must stop here on another count, because the iterators and indexes below would
    // run past the end.
    ASSERT_EQ(Painted.size(), 14u);
    // SVG paints children in document order, so a later entry covers an earlier one. Moving the
    // lamps before the housings would hide them behind these.
    EXPECT_EQ(Strings(Painted.begin(), Painted.begin() + 2), (Strings{"TopDome", "Frame"}));
    EXPECT_EQ(Strings(Painted.begin() + 2, Painted.begin() + 11),
              (Strings{"useRedFrontHousing", "useRedLeftHousing", "useRedRightHousing", "useYellowFrontHousing",
                       "useYellowLeftHousing", "useYellowRightHousing", "useGreenFrontHousing", "useGreenLeftHousing",
                       "useGreenRightHousing"}));
    EXPECT_EQ(Painted[11], "Lights");
    EXPECT_EQ(Painted[12], "Decorations");
    // The same red, yellow, green order holds in each of the three groups.
    EXPECT_EQ(ChildIds(E(Ids::Lights)), (Strings{"AssemblyRed", "AssemblyYellow", "AssemblyGreen"}));
    EXPECT_EQ(ChildIds(E(Ids::Decorations)), (Strings{"useDecorationRed", "useDecorationYellow", "useDecorationGreen"}));
    // The shadows' group is reached by its place as the drawing's last child, so an element added
    // after it would be taken for it here.
    auto& Shadows = *dynamic_cast<Svg::TSVGGraphicElement*>(D.Items()[D.Items().Count() - 1]);
    EXPECT_EQ(ChildIds(Shadows), (Strings{"RedLeftShadow", "YellowLeftShadow", "GreenLeftShadow"}));
    // Black at a quarter opacity on the group darkens what lies below without hiding it; the three
    // shadows take both from their parent.
    EXPECT_EQ(Shadows.Fill().Color(), 0xFF000000u);
    EXPECT_FLOAT_EQ(Shadows.ComputedStyle().Opacity, 0.25f);
}

TEST_F(TrafficLightDrawing, EachAssemblyHoldsItsLampItsOverlayAndARingAndUsesTheSharedDefinitions)
{
    for (const TLampIds& L : Lamps) {
        SCOPED_TRACE(std::string(L.Assembly));
        const auto& Assembly = E(L.Assembly);
        // The children are read by index below, so the test stops if there are not exactly three.
        ASSERT_EQ(Assembly.Items().Count(), 3);
        // Compares addresses, which proves that the element found by id is this very child and not
        // another one elsewhere in the drawing.
        EXPECT_EQ(Assembly.Items()[0], &E(L.Lamp));
        EXPECT_EQ(Assembly.Items()[1], &E(L.Overlay));
        EXPECT_EQ(Assembly.Items()[2]->Id(), "") << "the ring, which no code touches";
        // The lamp has a plain colour that can be set directly, while the overlay above it refers
        // to a shared gradient for its shine.
        EXPECT_EQ(E(L.Lamp).Fill().Kind(), Svg::TSVGPaintKind::Solid);
        EXPECT_EQ(E(L.Overlay).Fill().Kind(), Svg::TSVGPaintKind::Reference);
        EXPECT_EQ(E(L.Overlay).Fill().URI(), Ids::GradientShine);
        EXPECT_EQ(E<Svg::TSVGUse>(L.DecorationUse).Reference(), L.Decoration);
        EXPECT_EQ(E<Svg::TSVGPath>(L.Decoration).Data().Count(), 0) << "empty in the drawing";
        // The three lamps use the same housing definitions, so a change to one of these shows at
        // every lamp.
        EXPECT_EQ(E<Svg::TSVGUse>(L.Front).Reference(), Ids::FrontHousing);
        EXPECT_EQ(E<Svg::TSVGUse>(L.Left).Reference(), Ids::LeftHousing);
        EXPECT_EQ(E<Svg::TSVGUse>(L.Right).Reference(), Ids::RightHousing);
        // The decoration's 100 by 100 box lies over the lamp, inside its disc.
        const Gfx::TRectF Lamp = E(L.Lamp).GetTransformedBounds(Gfx::ZVIdentityMatrix());
        // The matrix of the use element carries the decoration's own 100 by 100 space into the
        // drawing.
        const Gfx::TMatrix& Box = E(L.DecorationUse).Matrix();
        const Gfx::TPointF Middle = Gfx::ZVTransformPoint({50, 50}, Box);
        EXPECT_NEAR(Middle.X, (Lamp.Left + Lamp.Right) / 2, 0.01);
        EXPECT_NEAR(Middle.Y, (Lamp.Top + Lamp.Bottom) / 2, 0.01);
        // The corner is the box's farthest point from its middle, so a corner inside the radius
        // keeps the whole box on the lamp. At a scale of 1 it would lie about 70.7 from the
        // middle, and the disc's radius would have to be larger.
        const Gfx::TPointF Corner = Gfx::ZVTransformPoint({0, 0}, Box);
        EXPECT_LT(std::hypot(Corner.X - Middle.X, Corner.Y - Middle.Y), Lamp.Width() / 2);
    }
    // The hoods sit inside the shared housings, so each lamp's use shows them along with the rest
    // of the housing.
    EXPECT_EQ(E(Ids::LeftHood).Parent(), &E(Ids::LeftHousing));
    EXPECT_EQ(E(Ids::RightHood).Parent(), &E(Ids::RightHousing));
    EXPECT_EQ(E(Ids::LeftHood).Fill().URI(), Ids::GradientLeftHousing);
    EXPECT_EQ(E(Ids::RightHood).Fill().URI(), Ids::GradientRightHousing);
    EXPECT_EQ(E(Ids::TopDome).Fill().URI(), Ids::radialGradientDome);
    EXPECT_EQ(E(Ids::Frame).Fill().URI(), Ids::linearGradientFrame);
}

TEST_F(TrafficLightDrawing, GradientsHoldTheStopsTheColourSettersCountOn)
{
    // Number and order of the stops matter as well as their colours, since a setter that addresses
    // stops by position depends on both.
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::radialGradientDome)),
              (Colours{0xFFC6C6C6, 0xFF393939, 0xFF000000}));
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame)),
              (Colours{0xFF000000, 0xFF2A2A2A, 0xFF2A2A2A, 0xFF292929, 0xFFB1B1B1}));
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientHousing)),
              (Colours{0xFF929292, 0xFF242424, 0xFF000000}));
    for (std::string_view Hood : {Ids::GradientLeftHousing, Ids::GradientRightHousing}) {
        // A gradient without stops takes those of the gradient it refers to. Both hoods therefore
        // follow the housing gradient's three stops; a stop of their own would cut that link.
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(Hood).Reference(), Ids::linearGradientHousing) << Hood;
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(Hood).Items().Count(), 0) << Hood;
    }
    // The overlays: white and black stops of partial opacity.
    for (std::string_view Overlay : {Ids::GradientShine, Ids::GradientDim}) {
        SCOPED_TRACE(std::string(Overlay));
        auto& G = E<Svg::TSVGCustomGradient>(Overlay);
        // The lookup asks only for the common gradient type, so the radial kind is checked
        // separately.
        EXPECT_NE(dynamic_cast<Svg::TSVGRadialGradient*>(&G), nullptr);
        bool White = false, Black = false;
        for (Svg::TSVGElement* Child : G.Items()) {
            auto& Stop = dynamic_cast<Svg::TSVGGradientStop&>(*Child);
            // The mask drops the alpha byte and leaves red, green and blue, so that a stop counts
            // as white or black whatever its opacity.
            const Gdip::TZVGPColor C = Stop.GetStopBrush().Color() & 0xFFFFFF;
            EXPECT_TRUE(C == 0xFFFFFF || C == 0) << std::hex << C;
            White |= C == 0xFFFFFF;
            Black |= C == 0;
            // A fully opaque stop would cover the lamp's own colour at that point.
            EXPECT_LT(Stop.StopOpacity(), 1);
        }
        // The flags gather over all stops, so one of each colour is enough, in whatever order they
        // come.
        EXPECT_TRUE(White && Black);
    }
}

TEST_F(TrafficLightDrawing, ColoursTheClassReadsAsItsDefaults)
{
    // These colours have to be read before the loop below, which overwrites the group's fill.
    EXPECT_EQ(E(Ids::Decorations).Fill().Color(), 0xFFFFFFFFu);
    EXPECT_EQ(E(Ids::Decorations).Stroke().Color(), 0xFF000000u);
    EXPECT_FLOAT_EQ(E(Ids::Decorations).ComputedStyle().Opacity, 0.5f);
    EXPECT_EQ(E(Ids::FrontHousing).Fill().Color(), 0xFF242424u);
    EXPECT_EQ(E(Ids::RedLight).Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(E(Ids::YellowLight).Fill().Color(), 0xFFD5D600u);
    EXPECT_EQ(E(Ids::GreenLight).Fill().Color(), 0xFF00E400u);
    // Children that show a group's colour carry none of their own.
    for (std::string_view Use : {Ids::useDecorationRed, Ids::useDecorationYellow, Ids::useDecorationGreen}) {
        // Changes the group and then reads the child. A child with a fill of its own would keep it
        // and not report the new colour.
        E(Ids::Decorations).Fill().SetColor(0xFF123456);
        EXPECT_EQ(E(Use).Fill().Color(), 0xFF123456u) << Use;
    }
}

TEST_F(TrafficLightDrawing, LooksLikeTheReferenceRenderersPicture)
{
    // 348 by 322 is half of the root's 696 by 644, so the picture keeps the drawing's proportions.
    ExpectLikeTheReference(Ids::ResourceName, 348, 322);
}

} // namespace
