// What the glass battery's code relies on in its drawing: ids with their kinds and nesting,
// the painting order around the level, the gradients it re-tints and the colours it reads as
// its defaults.

#include "InstrumentDrawing.h"
#include "instruments/BatterySVG.h"

#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGGradients.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::BatterySVG;

// Loads the glass battery's drawing by its resource name, so the tests look at the same artwork
// the control uses.
class BatteryDrawing : public InstrumentDrawing {
protected:
    BatteryDrawing() : InstrumentDrawing(Ids::ResourceName) {}
};

// An id with its kind and, where a third value is given, the id of its parent. Renaming or
// regrouping an element in the artwork has to be matched here and in the code that looks it up.
const TContractElement Elements[] = {
    {Ids::LevelGroup, TElementKind::Group},
    {Ids::BottomGlowLevel, TElementKind::Path, Ids::LevelGroup},
    {Ids::LevelHighlights, TElementKind::Group, Ids::LevelGroup},
    {Ids::MarkersLevel, TElementKind::Path, Ids::LevelGroup},
    {Ids::TopGroup, TElementKind::Group},
    {Ids::Connector, TElementKind::Group, Ids::TopGroup},
    {Ids::BatteryTopBump, TElementKind::Rectangle, Ids::Connector},
    {Ids::BatteryTopBumpHighlight, TElementKind::Path, Ids::Connector},
    {Ids::BatteryTop, TElementKind::Path, Ids::TopGroup},
    {Ids::TopHighlights, TElementKind::Group, Ids::TopGroup},
    {Ids::GlassGroup, TElementKind::Group},
    {Ids::Markers, TElementKind::Path},
    {Ids::Decoration, TElementKind::Path},
    {Ids::GlassHighlightsGroup, TElementKind::Group},
    {Ids::GlassEdge, TElementKind::Rectangle},
    {Ids::BottomGroup, TElementKind::Group},
    {Ids::BatteryBottom, TElementKind::Path, Ids::BottomGroup},
    {Ids::BottomHighlights, TElementKind::Group, Ids::BottomGroup},
    {Ids::BatteryBottomToplight, TElementKind::Rectangle, Ids::BottomGroup},
    {Ids::GradientLevel, TElementKind::Gradient},
    {Ids::GradientTop, TElementKind::Gradient},
    {Ids::GradientBottom, TElementKind::Gradient},
    {Ids::GradientConnector, TElementKind::Gradient},
    {Ids::GradientBatteryTop, TElementKind::Gradient},
    {Ids::GradientBatteryBottom, TElementKind::Gradient},
    {Ids::GradientHighlights, TElementKind::Gradient},
};

TEST_F(BatteryDrawing, EveryIdIsThereWithItsKindUnderItsParent) { ExpectElements(Elements); }

TEST_F(BatteryDrawing, ViewBoxOfAnUprightBattery)
{
    // The box starts at the origin, so drawing coordinates need no offset.
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_NEAR(B.Left, 0, 1e-4);
    EXPECT_NEAR(B.Top, 0, 1e-4);
    EXPECT_NEAR(B.Width(), 111.897, 1e-3);
    EXPECT_NEAR(B.Height(), 242.189, 1e-3);
}

TEST_F(BatteryDrawing, TheLevelIsPaintedFirstAndEverythingElseOverIt)
{
    const Svg::TSVGElement* First = nullptr;
    // Definitions and gradients are also children of the root but paint nothing, so the search
    // passes over what is not a graphic element.
    for (const Svg::TSVGElement* Child : D.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child)) {
            First = Child;
            break;
        }
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Id(), Ids::LevelGroup);
    // Later names paint over earlier ones: glass, markers and caps cover the level, which hides
    // its edges when it moves.
    EXPECT_EQ(PaintOrder(D), (std::vector<std::string>{"LevelGroup", "TopGroup", "GlassGroup", "Markers",
                                                       "GlassHighlightsGroup", "GlassEdge", "BottomGroup"}));
}

TEST_F(BatteryDrawing, TheDecorationIsKeptAmongTheDefinitionsAndShownBesideTheMarkers)
{
    auto& Decoration = E<Svg::TSVGPath>(Ids::Decoration);
    // Under the definitions the path is not painted where it stands. It appears through the use
    // element that refers to it.
    EXPECT_NE(dynamic_cast<Svg::TSVGDefs*>(Decoration.Parent()), nullptr);
    const std::vector<std::string> Order = ChildIds(D);
    // Both start at -1, so a missing use element cannot pass for one directly after the markers.
    int Markers = -1, Use = -1;
    // ChildIds and Items run in the same order, so one index serves for both.
    for (int I = 0; I < D.Items().Count(); ++I) {
        if (Order[I] == Ids::Markers)
            Markers = I;
        if (auto* U = dynamic_cast<Svg::TSVGUse*>(D.Items()[I]); U && U->Reference() == Ids::Decoration)
            Use = I;
    }
    EXPECT_EQ(Use, Markers + 1) << "the use element follows the markers";
    // Colours are written with alpha first, so the leading FF means opaque.
    EXPECT_EQ(Decoration.Fill().Color(), 0xFFFFEF42u);
    EXPECT_EQ(Decoration.Stroke().Color(), 0xFF6B0101u);
}

TEST_F(BatteryDrawing, TheLevelGroupHasAMatrixOfItsOwnAndNoHiddenArtworkInItsBounds)
{
    auto& Level = E(Ids::LevelGroup);
    // The group's own matrix is part of the artwork. Code that moves the level has to combine with
    // it, since replacing it would lose the drawn position.
    EXPECT_FALSE(Gfx::IsIdentityMatrix(Level.Matrix()));
    // Passing the identity leaves just the element's own matrix, which gives the body's box in the
    // space of the group.
    const Gfx::TRectF Body = E(Ids::BottomGlowLevel).GetTransformedBounds(Gfx::ZVIdentityMatrix());
    // If a highlight or marker reached past the body, the group's box would grow and no longer
    // measure the liquid alone.
    EXPECT_EQ(Level.GetBounds(), Body) << "every part of the level lies within its body";
    for (const Svg::TSVGElement* Child : Level.Items())
        EXPECT_TRUE(dynamic_cast<const Svg::TSVGGraphicElement&>(*Child).Visible()) << Child->Id();
    const Gfx::TRectF Glass = E(Ids::GlassEdge).GetTransformedBounds(Gfx::ZVIdentityMatrix());
    // This box includes the group's own matrix, unlike GetBounds above, so it can be compared with
    // the glass edge.
    const Gfx::TRectF Drawn = Level.GetTransformedBounds(Gfx::ZVIdentityMatrix());
    EXPECT_GE(Drawn.Top, Glass.Top);
    EXPECT_LE(Drawn.Bottom, Glass.Bottom) << "the full level stays inside the glass";
}

// Re-tinting works on stops by index, so their number is part of the contract. A gradient with 0
// stops takes them from the one it refers to: changing GradientTop also recolours
// GradientBatteryTop.
TEST_F(BatteryDrawing, GradientsHoldTheStopsTheColoursReTint)
{
    struct TCase {
        std::string_view Id;
        int Stops;
        std::string_view Reference;
    };
    for (const TCase& C : {TCase{Ids::GradientLevel, 2, ""}, TCase{Ids::GradientTop, 4, ""},
                           TCase{Ids::GradientBottom, 4, ""}, TCase{Ids::GradientConnector, 3, ""},
                           TCase{Ids::GradientBatteryTop, 0, Ids::GradientTop},
                           TCase{Ids::GradientBatteryBottom, 0, Ids::GradientBottom},
                           TCase{Ids::GradientHighlights, 2, ""}}) {
        SCOPED_TRACE(std::string(C.Id));
        EXPECT_EQ(StopCount(C.Id), C.Stops);
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(C.Id).Reference(), C.Reference);
    }
    EXPECT_NE(dynamic_cast<Svg::TSVGRadialGradient*>(&E<Svg::TSVGCustomGradient>(Ids::GradientLevel)), nullptr);
    // The ratio walk of the level colour needs channels to scale.
    for (int I = 0; I < 2; ++I)
        for (int Shift : {16, 8, 0})
            EXPECT_NE((StopColor(Ids::GradientLevel, I) >> Shift) & 0xFF, 0u) << "stop " << I;
}

// Switching gradients off and on again needs to know which gradient an element had, so the pairs
// are fixed here.
TEST_F(BatteryDrawing, ElementsPaintWithTheGradientsTheSwitchesName)
{
    struct TCase {
        std::string_view Element, Gradient;
    };
    for (const TCase& C : {TCase{Ids::BatteryTop, Ids::GradientBatteryTop},
                           TCase{Ids::BatteryBottom, Ids::GradientBatteryBottom},
                           TCase{Ids::BatteryTopBump, Ids::GradientConnector}}) {
        EXPECT_EQ(E(C.Element).Fill().Kind(), Svg::TSVGPaintKind::Reference) << C.Element;
        EXPECT_EQ(E(C.Element).Fill().URI(), C.Gradient) << C.Element;
    }
    // The level paints with a gradient of its own geometry that takes the level's stops.
    auto& Level = E(Ids::BottomGlowLevel);
    // The name below only means something if the fill is a reference, so the test stops here
    // otherwise.
    ASSERT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Reference);
    auto& Glow = E<Svg::TSVGCustomGradient>(Level.Fill().URI());
    // Re-tinting the stops of GradientLevel is therefore enough to recolour the body, while the
    // glow keeps its own shape and matrix.
    EXPECT_EQ(Glow.Reference(), Ids::GradientLevel);
    EXPECT_FALSE(Gfx::IsIdentityMatrix(Glow.GradientTransform()));
}

// The caps share their anchor colours, 666666 at stop 0 and 808080 at stop 2, so the top and
// bottom start from the same greys. Changing one of these in the artwork changes a default of the
// control.
TEST_F(BatteryDrawing, ColoursTheBatteryReadsAsItsDefaultsAndTheStopsItsReTintsAnchorAt)
{
    EXPECT_EQ(StopColor(Ids::GradientLevel, -1), 0xFF68BAF4u);
    EXPECT_EQ(StopColor(Ids::GradientTop, 0), 0xFF666666u);
    EXPECT_EQ(StopColor(Ids::GradientBottom, 0), 0xFF666666u);
    EXPECT_EQ(StopColor(Ids::GradientTop, 2), 0xFF808080u);
    EXPECT_EQ(StopColor(Ids::GradientBottom, 2), 0xFF808080u);
    EXPECT_EQ(StopColor(Ids::GradientConnector, 2), 0xFF696969u);
    EXPECT_EQ(E(Ids::Markers).Fill().Color(), 0xFFFFF51Fu);
    EXPECT_EQ(E(Ids::Markers).Stroke().Color(), 0xFF860101u);
}

// About twice the view box of 111.897 by 242.189. At least 99 percent of the picture has to agree,
// which leaves room for differences along edges.
TEST_F(BatteryDrawing, LooksTheSameInTheReferenceRenderer) { EXPECT_GE(ShareLikeReference(224, 484), 0.99); }

} // namespace
