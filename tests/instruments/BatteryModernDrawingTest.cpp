// What the modern battery's code relies on in its drawing: ids with their kinds and nesting,
// the painting order around the level, the liquid and its surface strip in one space, the
// gradients the colours re-tint and the colours it reads as its defaults.

#include "InstrumentDrawing.h"
#include "instruments/BatteryModernSVG.h"

#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::BatteryModernSVG;

// Loads the modern battery's drawing by its resource name, for checks that depend on the artwork
// alone and need no control.
class BatteryModernDrawing : public InstrumentDrawing {
protected:
    BatteryModernDrawing() : InstrumentDrawing(Ids::ResourceName) {}
};

// The third value, where given, is the parent's id. Level and LevelTop are siblings under
// LevelGroup, so the liquid can change without its surface strip being changed along with it.
const TContractElement Elements[] = {
    {Ids::Shadow, TElementKind::Path},
    {Ids::BatteryTopGroup, TElementKind::Group},
    {Ids::BatteryConnector, TElementKind::Path, Ids::BatteryTopGroup},
    {Ids::BatteryTop, TElementKind::Path, Ids::BatteryTopGroup},
    {Ids::BatteryBottom, TElementKind::Path},
    {Ids::Backface, TElementKind::Path},
    {Ids::BackfaceShine, TElementKind::Path},
    {Ids::LevelGroup, TElementKind::Group},
    {Ids::Level, TElementKind::Group, Ids::LevelGroup},
    {Ids::LevelColor, TElementKind::Path, Ids::Level},
    {Ids::LevelHighlight, TElementKind::Path, Ids::Level},
    {Ids::LevelTop, TElementKind::Rectangle, Ids::LevelGroup},
    {Ids::InnerRim, TElementKind::Path},
    {Ids::Decoration, TElementKind::Path},
    {Ids::Glass, TElementKind::Group},
    {Ids::LeftHighlight, TElementKind::Path, Ids::Glass},
    {Ids::ThinLeftHighlight, TElementKind::Path, Ids::Glass},
    {Ids::RightShadow, TElementKind::Path, Ids::Glass},
    {Ids::GradientLevel, TElementKind::Gradient},
    {Ids::LinearGradientLevel, TElementKind::Gradient},
    {Ids::LinearGradientLevelTop, TElementKind::Gradient},
    {Ids::GradientTop, TElementKind::Gradient},
    {Ids::LinearGradientTop, TElementKind::Gradient},
    {Ids::LinearGradientConn, TElementKind::Gradient},
    {Ids::GradientBottom, TElementKind::Gradient},
    {Ids::LinearGradientBottom, TElementKind::Gradient},
    {Ids::GradientBackface, TElementKind::Gradient},
    {Ids::GradientLeftHighlight, TElementKind::Gradient},
    {Ids::GradientThinHighlight, TElementKind::Gradient},
    {Ids::GradientRightHighlight, TElementKind::Gradient},
    {Ids::GradientShadow, TElementKind::Gradient},
};

TEST_F(BatteryModernDrawing, EveryIdIsThereWithItsKindUnderItsParent) { ExpectElements(Elements); }

TEST_F(BatteryModernDrawing, ViewBoxOfAnUprightBattery)
{
    // The width and height fix the proportions, and the picture comparison at the end uses them
    // rounded to whole pixels.
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_NEAR(B.Width(), 202, 1e-3);
    EXPECT_NEAR(B.Height(), 386.97292, 1e-3);
}

TEST_F(BatteryModernDrawing, ShadowCapsAndBodyLieUnderTheLevelRimDecorationAndGlassOverIt)
{
    // Paint order from back to front: the rim and glass come after the level and so cover its
    // edges.
    EXPECT_EQ(PaintOrder(D), (std::vector<std::string>{"Shadow", "BatteryTopGroup", "BatteryBottom", "Backface",
                                                       "BackfaceShine", "LevelGroup", "InnerRim", "Glass"}));
    // The connector is painted before the cap, so the cap covers the place where they meet.
    EXPECT_EQ(ChildIds(E(Ids::BatteryTopGroup)), (std::vector<std::string>{"BatteryConnector", "BatteryTop"}));
    EXPECT_EQ(ChildIds(E(Ids::LevelGroup)), (std::vector<std::string>{"Level", "LevelTop"}));
    // The decoration is kept among the definitions and shown between the rim and the glass.
    EXPECT_NE(dynamic_cast<Svg::TSVGDefs*>(E(Ids::Decoration).Parent()), nullptr);
    const std::vector<std::string> Order = ChildIds(D);
    // A use element has no entry in the paint order above, so its place is checked through its
    // neighbours: the rim directly before it and the glass directly after.
    for (int I = 0; I < D.Items().Count(); ++I)
        if (auto* Use = dynamic_cast<Svg::TSVGUse*>(D.Items()[I])) {
            EXPECT_EQ(Use->Reference(), Ids::Decoration);
            EXPECT_EQ(Order[I - 1], Ids::InnerRim);
            EXPECT_EQ(Order[I + 1], Ids::Glass);
        }
}

TEST_F(BatteryModernDrawing, TheSurfaceStripLiesOnTheDrawnTopOfTheLiquidInItsSpace)
{
    auto& Level = E(Ids::Level);
    // With no matrix on the level, its group or the strip, their coordinates share one space and
    // can be compared directly, as is done below. A matrix on one of them would make those
    // comparisons meaningless.
    EXPECT_TRUE(Gfx::IsIdentityMatrix(Level.Matrix())) << "no matrix of its own";
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::LevelGroup).Matrix()));
    auto& Top = E<Svg::TSVGRectangle>(Ids::LevelTop);
    EXPECT_TRUE(Gfx::IsIdentityMatrix(Top.Matrix()));
    const Gfx::TRectF Liquid = Level.GetBounds();
    // The highlight stays inside the liquid, so the box of the group can be used as the height of
    // the liquid.
    EXPECT_EQ(Liquid, E(Ids::LevelColor).GetBounds()) << "nothing of the level reaches past the liquid";
    // The strip's top edge is the liquid's top edge; a gap or overlap would show as a line at the
    // surface.
    EXPECT_FLOAT_EQ(Top.GetY(), Liquid.Top);
    // Sideways the strip may be narrower than the liquid but must not stick out of it.
    EXPECT_GE(Top.GetX(), Liquid.Left);
    EXPECT_LE(Top.GetX() + Top.GetWidth(), Liquid.Right);
    // At an empty level the strip sits below the liquid's edge, where the rim covers it.
    const Gfx::TRectF Rim = E(Ids::InnerRim).GetBounds();
    // With the strip's top moved down to Liquid.Bottom, its lower edge lies one strip height
    // further down, and that still has to be within the rim.
    EXPECT_LE(Liquid.Bottom + Top.GetHeight(), Rim.Bottom);
    for (const Svg::TSVGElement* Child : Level.Items())
        EXPECT_TRUE(dynamic_cast<const Svg::TSVGGraphicElement&>(*Child).Visible()) << Child->Id();
}

// The gradients with 0 stops keep their own geometry and borrow the colours. GradientLevel's nine
// stops serve both the liquid and its surface strip, and GradientTop's twelve serve the cap and
// the connector, so one re-tint keeps each pair in step.
TEST_F(BatteryModernDrawing, GradientsHoldTheStopsTheColoursReTintOrTakeThemFromThoseThatDo)
{
    struct TCase {
        std::string_view Id;
        int Stops;
        std::string_view Reference;
    };
    for (const TCase& C :
         {TCase{Ids::GradientLevel, 9, ""}, TCase{Ids::LinearGradientLevel, 0, Ids::GradientLevel},
          TCase{Ids::LinearGradientLevelTop, 0, Ids::GradientLevel}, TCase{Ids::GradientTop, 12, ""},
          TCase{Ids::LinearGradientTop, 0, Ids::GradientTop}, TCase{Ids::LinearGradientConn, 0, Ids::GradientTop},
          TCase{Ids::GradientBottom, 12, ""}, TCase{Ids::LinearGradientBottom, 0, Ids::GradientBottom},
          TCase{Ids::GradientBackface, 12, ""}, TCase{Ids::GradientLeftHighlight, 2, ""},
          TCase{Ids::GradientThinHighlight, 2, ""}, TCase{Ids::GradientRightHighlight, 2, ""},
          TCase{Ids::GradientShadow, 2, ""}}) {
        SCOPED_TRACE(std::string(C.Id));
        EXPECT_EQ(StopCount(C.Id), C.Stops);
        EXPECT_EQ(E<Svg::TSVGCustomGradient>(C.Id).Reference(), C.Reference);
    }
    // The shine's gradient has no id in the table, so it is reached through the fill that uses it.
    auto& Shine = E(Ids::BackfaceShine);
    ASSERT_EQ(Shine.Fill().Kind(), Svg::TSVGPaintKind::Reference);
    // Borrowing the backface's stops makes the shine follow when the backface is re-tinted.
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Shine.Fill().URI()).Reference(), Ids::GradientBackface);
}

TEST_F(BatteryModernDrawing, ElementsPaintWithTheGradientsTheSwitchesName)
{
    struct TCase {
        std::string_view Element, Gradient;
    };
    // The fills name the linear gradients, while the stops sit in the gradients those refer to.
    // Pointing a fill at GradientTop instead would bring its colours but lose the geometry drawn
    // for the cap.
    for (const TCase& C : {TCase{Ids::BatteryTop, Ids::LinearGradientTop},
                           TCase{Ids::BatteryConnector, Ids::LinearGradientConn},
                           TCase{Ids::BatteryBottom, Ids::LinearGradientBottom},
                           TCase{Ids::LeftHighlight, Ids::GradientLeftHighlight},
                           TCase{Ids::LevelColor, Ids::LinearGradientLevel},
                           TCase{Ids::LevelTop, Ids::LinearGradientLevelTop}}) {
        // Checked before the name, because a plain colour has no gradient to name.
        EXPECT_EQ(E(C.Element).Fill().Kind(), Svg::TSVGPaintKind::Reference) << C.Element;
        EXPECT_EQ(E(C.Element).Fill().URI(), C.Gradient) << C.Element;
    }
}

TEST_F(BatteryModernDrawing, ColoursTheBatteryReadsAsItsDefaultsAndTheStopsItsReTintsStartFrom)
{
    // Stop 2 holds the pure level colour, 55D400.
    EXPECT_EQ(StopColor(Ids::GradientLevel, 2), 0xFF55D400u);
    // These four stops are a darker shade of stop 2 at about 0.8 of it: 85 becomes 68 and 212
    // becomes 170, which is 44AA00.
    for (int I : {0, 5, 6, 7})
        EXPECT_EQ(StopColor(Ids::GradientLevel, I), 0xFF44AA00u) << "stop " << I;
    // Top and bottom caps have gradients of their own, so their starting colours are checked
    // separately.
    for (std::string_view Cap : {Ids::GradientTop, Ids::GradientBottom}) {
        EXPECT_EQ(StopColor(Cap, 0), 0xFF000000u) << Cap;
        EXPECT_EQ(StopColor(Cap, -1), 0xFF000000u) << Cap;
    }
    EXPECT_EQ(StopColor(Ids::GradientBackface, 2), 0xFF808080u);
    EXPECT_EQ(StopColor(Ids::GradientBackface, -1), 0xFF808080u);
    // Body and rim have no paint of their own: they read as black.
    EXPECT_EQ(E(Ids::InnerRim).Fill().Color(), 0xFF000000u);
    EXPECT_EQ(E(Ids::Backface).Fill().Color(), 0xFF000000u);
    // The same fill and outline as the decoration of the glass battery, so both designs start with
    // the same look.
    EXPECT_EQ(E(Ids::Decoration).Fill().Color(), 0xFFFFEF42u);
    EXPECT_EQ(E(Ids::Decoration).Stroke().Color(), 0xFF6B0101u);
}

// One pixel per drawing unit, with the height of 386.97292 rounded up to 387.
TEST_F(BatteryModernDrawing, LooksTheSameInTheReferenceRenderer) { EXPECT_GE(ShareLikeReference(202, 387), 0.99); }

} // namespace
