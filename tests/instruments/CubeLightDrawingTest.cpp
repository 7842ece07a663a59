// What the cube light's code relies on in its drawing: the traffic light's red lamp ids with
// their kinds, the painting order around the lamp, the frame's stops and the colours read as
// defaults.

#include "DrawingContract.h"

#include "instruments/CubeLightSVG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::CubeLightSVG;
using Strings = std::vector<std::string>;

// The cube light's drawing is checked by itself, without a control: ids and element kinds, child
// order, references, colours and finally its look against a reference picture. The base class gets
// the drawing from its resource name and offers it as D, with E for lookups by id. The expected
// figures describe the drawing as it stands, so an edit to the drawing that moves, recolours or
// reorders something here has to be matched by the code that relies on it.
class CubeLightDrawing : public ShippedDrawingTest {
protected:
    CubeLightDrawing() : ShippedDrawingTest(Ids::ResourceName) {}
};

TEST_F(CubeLightDrawing, EveryContractIdIsThereWithTheKindTheCodeLooksUp)
{
    // The kind counts as much as the id, because lookups are typed: path data needs a path, stops
    // need a gradient and a reference needs a use element.
    ExpectContractIds(D, {{Ids::Frame, TKind::Graphic},
                          {Ids::useRedFrontHousing, TKind::Use},
                          {Ids::FrontHousing, TKind::Group},
                          {Ids::Lights, TKind::Group},
                          {Ids::AssemblyRed, TKind::Group},
                          {Ids::RedLight, TKind::Path},
                          {Ids::RedLightShine, TKind::Path},
                          {Ids::Decorations, TKind::Group},
                          {Ids::DecorationRed, TKind::Path},
                          {Ids::linearGradientFrame, TKind::Gradient},
                          {Ids::GradientShine, TKind::Gradient},
                          {Ids::GradientDim, TKind::Gradient}});
}

TEST_F(CubeLightDrawing, RootSizeWithoutAViewBoxAndThePaintingOrderAroundTheLamp)
{
    EXPECT_FLOAT_EQ(D.GetWidth(), 236.07001f);
    EXPECT_FLOAT_EQ(D.GetHeight(), 222.84462f);
    // With no view box, the bounds start at 0, 0 and have the root's own width and height, so
    // drawing units are not rescaled by the root.
    EXPECT_EQ(D.GetBounds(), Gfx::ZVRect(0, 0, 236.07001f, 222.84462f));
    // Children that are not graphic elements are left out. What remains is in painting order,
    // later over earlier: the frame lies lowest and the decorations on top.
    std::vector<std::string> Painted;
    for (const Svg::TSVGElement* Child : D.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child))
            Painted.push_back(Child->Id());
    EXPECT_EQ(Painted, (Strings{"Frame", "useRedFrontHousing", "Lights", "Decorations"}));
    EXPECT_EQ(ChildIds(E(Ids::Lights)), (Strings{"AssemblyRed"}));
    const auto& Assembly = E(Ids::AssemblyRed);
    // The count is asserted before the items are indexed. The lamp precedes its shine, so the
    // shine is painted over it.
    ASSERT_EQ(Assembly.Items().Count(), 3);
    EXPECT_EQ(Assembly.Items()[0], &E(Ids::RedLight));
    EXPECT_EQ(Assembly.Items()[1], &E(Ids::RedLightShine));
    EXPECT_EQ(Assembly.Items()[2]->Id(), "") << "the ring, which no code touches";
    EXPECT_EQ(E<Svg::TSVGUse>(Ids::useRedFrontHousing).Reference(), Ids::FrontHousing);
    ASSERT_EQ(E(Ids::Decorations).Items().Count(), 1);
    auto* Use = dynamic_cast<Svg::TSVGUse*>(E(Ids::Decorations).Items()[0]);
    ASSERT_NE(Use, nullptr);
    EXPECT_EQ(Use->Reference(), Ids::DecorationRed);
    // The decoration's box lies over the lamp.
    const Gfx::TRectF Lamp = E(Ids::RedLight).GetTransformedBounds(Gfx::ZVIdentityMatrix());
    // The point (50, 50) of the decoration's own space, taken through the use element's matrix,
    // must land on the middle of the lamp's bounds to within 0.01.
    const Gfx::TPointF Middle = Gfx::ZVTransformPoint({50, 50}, Use->Matrix());
    EXPECT_NEAR(Middle.X, (Lamp.Left + Lamp.Right) / 2, 0.01);
    EXPECT_NEAR(Middle.Y, (Lamp.Top + Lamp.Bottom) / 2, 0.01);
}

TEST_F(CubeLightDrawing, TheFrameGradientAndTheColoursReadAsDefaults)
{
    // The order of the stops matters as well as their colours. The fourth is 0xFF292929, one step
    // darker than the two before it, so reading a neighbouring stop gives a different colour.
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame)),
              (std::vector<Gdip::TZVGPColor>{0xFF000000, 0xFF2A2A2A, 0xFF2A2A2A, 0xFF292929, 0xFFB1B1B1}));
    EXPECT_EQ(E(Ids::Frame).Fill().URI(), Ids::linearGradientFrame);
    EXPECT_EQ(E(Ids::FrontHousing).Fill().Color(), 0xFF242424u);
    EXPECT_EQ(E(Ids::RedLight).Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(E(Ids::RedLightShine).Fill().URI(), Ids::GradientShine);
    // The decoration path has no paint of its own: it reads black, and shows the group's.
    EXPECT_EQ(E(Ids::DecorationRed).Fill().Color(), 0xFF000000u);
    EXPECT_EQ(E(Ids::DecorationRed).Stroke().Color(), 0xFF000000u);
    // White at half opacity sits on the group, so a shape whose path has no paint appears in that,
    // while reading the path's own fill gives black.
    EXPECT_EQ(E(Ids::Decorations).Fill().Color(), 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(E(Ids::Decorations).ComputedStyle().Opacity, 0.5f);
    // The path starts without data, so no decoration shows until a shape is set.
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::DecorationRed).Data().Count(), 0);
}

TEST_F(CubeLightDrawing, LooksLikeTheReferenceRenderersPicture) { ExpectLikeTheReference(Ids::ResourceName, 267, 252); }

} // namespace
