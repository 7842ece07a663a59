// The modern battery: its level and surface strip, range rules, colours, bands, light and
// shadow, parts, design and gradient switches, as the drawing receives them and as the user
// sees them, and its form text.

#include "InstrumentFixture.h"
#include "instruments/BatteryModernSVG.h"
#include "instruments/ZV.Dravik.Batteries.h"
#include "instruments/ZV.Dravik.Classes.h"

#include "platform/rtl/FormStream.h"
#include "platform/svg/SVGShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVBatteryModern::TPart;
using TParts = TZVBatteryModern::TParts;
namespace Ids = BatteryModernSVG;

// The liquid as drawn reaches from y 80 to 314.
constexpr float LevelY = 80;
// The liquid's bottom edge is 80 + 234 = 314, the line about which the level is scaled and where
// the strip ends up at an empty level.
constexpr float LevelHeight = 234;
constexpr float LevelBottom = LevelY + LevelHeight;
// A column of the window that neither the bolt nor the glass's shading crosses.
constexpr float FreeX = 150;

// One drawing unit is one pixel.
class BatteryModern : public InstrumentOnForm<TZVBatteryModern> {
protected:
    BatteryModern() : InstrumentOnForm(202, 387) {}

    // Maps the drawn top edge through the level's current matrix, so the result follows the
    // scaling. X may be 0 because only Y is read back. StripY reads the rectangle's own y instead,
    // since the strip is moved by its coordinate and not by a matrix.
    float LevelTopY() { return Gfx::ZVTransformPoint({0, LevelY}, E(Ids::Level).Matrix()).Y; }
    float StripY() { return E<Svg::TSVGRectangle>(Ids::LevelTop).GetY(); }
    TZVGPColor At(const Gdip::TZVGPBitmap& B, float X, float Y) { return ColorAt(B, "", {X, Y}); }
};

// Compares green with red so that grey and yellow both fail. The default fill 0xFF55D400 gives 212
// - 85 = 127 and passes, a grey gives 0, and the bolt's 0xFFFFEF42 gives 239 - 255 = -16.
bool IsGreen(TZVGPColor C)
{
    const int R = (C >> 16) & 0xFF, G = (C >> 8) & 0xFF;
    return G - R > 80;
}

TEST(BatteryModernConstruction, TakesTheDrawingsColoursTheRangeAndTheBolt)
{
    std::unique_ptr<TZVBatteryModern> B(Rtl::New<TZVBatteryModern>(nullptr));
    EXPECT_EQ(B->Min(), 0);
    EXPECT_EQ(B->Max(), 100);
    EXPECT_EQ(B->Value(), 0);
    // 127 has the seven lowest bits set, so a new battery has its seven parts switched on.
    EXPECT_EQ(B->Parts().Mask(), 127u);
    EXPECT_EQ(B->BackfaceColor(), 0xFF808080u);
    EXPECT_EQ(B->BandsColor(), 0xFF000000u);
    EXPECT_EQ(B->FillColor(), 0xFF55D400u);
    EXPECT_EQ(B->TopColor(), 0xFF000000u);
    EXPECT_EQ(B->BottomColor(), 0xFF000000u);
    EXPECT_EQ(B->DecorationFillColor(), 0xFFFFEF42u);
    EXPECT_EQ(B->DecorationStrokeColor(), 0xFF6B0101u);
    EXPECT_EQ(B->Decoration(), TDecoration::dcBolt);
    EXPECT_EQ(B->Width(), 105);
    EXPECT_EQ(B->Height(), 200);
    // The moving element must be this very object. Changes inside it leave the cached layers
    // valid, which the NeedBuffers checks further down depend on.
    EXPECT_EQ(B->ActiveSVGElement(), &ElementOf(*B, Ids::LevelGroup));
    EXPECT_EQ(B->GetShadowColor(), 0xFF000000u);
}

TEST_F(BatteryModern, TheLiquidScalesAboutItsBottomEdgeAndTheStripRidesOnItsTop)
{
    struct TCase {
        float Value, Fraction;
    };
    for (const TCase& C : {TCase{0, 0}, TCase{25, 0.25f}, TCase{50, 0.5f}, TCase{100, 1}}) {
        SCOPED_TRACE(C.Value);
        Instrument->SetValue(C.Value);
        const Gfx::TMatrix& M = E(Ids::Level).Matrix();
        // The comparison is exact. The last argument is the identity because this level has no
        // transform of its own as drawn, so the matrix comes from the fraction and the bottom edge
        // alone.
        EXPECT_EQ(M, RangeMath::LevelMatrix(C.Fraction, LevelBottom, Gfx::ZVIdentityMatrix()));
        EXPECT_FLOAT_EQ(Gfx::ZVTransformPoint({30, LevelBottom}, M).Y, LevelBottom);
        EXPECT_FLOAT_EQ(LevelTopY(), LevelY + LevelHeight * (1 - C.Fraction));
        EXPECT_FLOAT_EQ(StripY(), LevelY + LevelHeight * (1 - C.Fraction));
        // The strip must move and not scale with the liquid, or it would get thinner as the level
        // falls.
        EXPECT_FLOAT_EQ(E<Svg::TSVGRectangle>(Ids::LevelTop).GetHeight(), 10) << "the strip keeps its height";
    }
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::Level).Matrix())) << "full: as drawn";
    EXPECT_FLOAT_EQ(StripY(), LevelY) << "and the strip on its drawn top";
    Instrument->SetValue(25);
    // Worked out by hand, apart from the formula above: a quarter full leaves 0.75 * 234 = 175.5
    // empty, and 80 + 175.5 = 255.5.
    EXPECT_FLOAT_EQ(StripY(), 255.5f);
}

TEST_F(BatteryModern, AValueIsClampedComparedBeforeClampingAndRepaintsOnlyTheLevel)
{
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Settling first makes the buffer and repaint checks at the end see only what the SetValue
    // calls cause.
    Settle();
    Instrument->SetValue(120);
    EXPECT_EQ(Instrument->Value(), 100);
    EXPECT_EQ(Changes, 1);
    // 120 differs from the stored 100, so the same call fires OnChange again although the value
    // stays at 100. Setting 100 itself is equal to the stored value and does nothing, which is why
    // two repaints are expected from three calls.
    Instrument->SetValue(120);
    EXPECT_EQ(Changes, 2);
    Instrument->SetValue(100);
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 2);
}

TEST_F(BatteryModern, ABoundSetToMeetOrCrossTheOtherPushesItPastWithoutOnChange)
{
    Instrument->SetValue(30);
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Max falls below Min, which is 0, so Min is pushed to one unit under it, -6. The value 30 is
    // clamped to -5, the new top of the range, and the level is full without OnChange.
    Instrument->SetMax(-5);
    EXPECT_EQ(Instrument->Min(), -6);
    EXPECT_EQ(Instrument->Value(), -5);
    EXPECT_EQ(Instrument->Max(), -5);
    EXPECT_FLOAT_EQ(StripY(), LevelY) << "the value at the top of the range";
    // The push the other way: Max goes to 101 and the value is lifted from -5 to 100, now the
    // bottom of the range, so the level is empty.
    Instrument->SetMin(100);
    EXPECT_EQ(Instrument->Max(), 101);
    EXPECT_EQ(Instrument->Value(), 100);
    EXPECT_FLOAT_EQ(StripY(), LevelBottom);
    EXPECT_EQ(Changes, 0);
    // 2^26 is so large that neighbouring floats are 8 apart, and pushing Max one unit higher
    // rounds back to the same number. The range then has no width, and a plain division by it
    // would not give a usable fraction.
    Instrument->SetMin(16777216.0f * 4);
    EXPECT_EQ(Instrument->Min(), Instrument->Max());
    EXPECT_FLOAT_EQ(StripY(), LevelBottom) << "a range without width shows an empty level";
}

TEST_F(BatteryModern, FillColourWalksTheLevelGradientFromItsFirstStopAndKeepsTheLayers)
{
    Settle();
    Instrument->SetFillColor(0xFF0000FF);
    // The remaining stops keep their proportion to the first one instead of taking the new colour
    // flat. Stop 4 is 255 * 85 / 102 = 212.5, stored as 212 or 0xD4.
    const std::vector<TZVGPColor> Level = Stops(Ids::GradientLevel);
    for (int I : {0, 5, 6, 7})
        EXPECT_EQ(Level[I], 0xFF0000FFu) << "stop " << I << " was the first stop's colour";
    EXPECT_EQ(Level[4], 0xFF0000D4u) << "a step down in red of 85 / 102";
    // The mask drops the blue channel, so what is left must be opaque with no red or green.
    // Scaling keeps a zero channel at zero, whatever the factor.
    for (TZVGPColor C : Level)
        EXPECT_EQ(C & 0xFFFFFF00u, 0xFF000000u) << PixelChecks::Hex(C) << " is blue only";
    EXPECT_FALSE(Instrument->NeedBuffers()) << "only the moving element changed";
    EXPECT_EQ(NewRepaints(), 1);

    Instrument->SetEnableGradients(false);
    // Settled again so that the gradient switch itself does not count in the NeedBuffers check
    // after the flat fill.
    Settle();
    Instrument->SetFillColor(0xFFFF8000);
    EXPECT_EQ(E(Ids::LevelColor).Fill().Color(), 0xFFFF8000u);
    EXPECT_EQ(E(Ids::LevelTop).Fill().Color(), 0xFFFF8000u);
    EXPECT_FALSE(Instrument->NeedBuffers());
}

TEST_F(BatteryModern, CapColoursWalkFromTheirFirstStopAndPaintFlatWithGradientsOff)
{
    Instrument->SetTopColor(0xFF336699);
    EXPECT_EQ(Stops(Ids::GradientTop).front(), 0xFF336699u);
    EXPECT_EQ(Stops(Ids::GradientTop).back(), 0xFF336699u) << "the last stop was as black as the first";
    // Unlike the level, the caps belong to the cached layers, so a new cap colour must make the
    // buffers stale.
    EXPECT_TRUE(Instrument->NeedBuffers());
    Instrument->SetBottomColor(0xFF993366);
    EXPECT_EQ(Stops(Ids::GradientBottom).front(), 0xFF993366u);
    Instrument->SetEnableGradients(false);
    // With gradients off one colour property paints two elements, the cap and its connector, and
    // both have to be kept in step.
    Instrument->SetTopColor(0xFF102030);
    EXPECT_EQ(E(Ids::BatteryTop).Fill().Color(), 0xFF102030u);
    EXPECT_EQ(E(Ids::BatteryConnector).Fill().Color(), 0xFF102030u);
    Instrument->SetBottomColor(0xFF302010);
    EXPECT_EQ(E(Ids::BatteryBottom).Fill().Color(), 0xFF302010u);
    // Switching back restores references by id. The cap's fill names LinearGradientTop, which is
    // not the GradientTop whose stops the colour setter rewrites.
    Instrument->SetEnableGradients(true);
    EXPECT_EQ(E(Ids::BatteryTop).Fill().URI(), Ids::LinearGradientTop) << "the drawing's own fills again";
    EXPECT_EQ(E(Ids::BatteryConnector).Fill().URI(), Ids::LinearGradientConn);
    EXPECT_EQ(E(Ids::LevelTop).Fill().URI(), Ids::LinearGradientLevelTop);
}

TEST_F(BatteryModern, BackfaceColourWalksItsGradientOrPaintsTheBodyFlatOverItsStyle)
{
    Instrument->SetBackfaceColor(0xFF2040C0);
    EXPECT_EQ(Stops(Ids::GradientBackface).back(), 0xFF2040C0u) << "walked from the last stop";
    EXPECT_EQ(Stops(Ids::GradientBackface)[2], 0xFF2040C0u) << "as grey as the last";
    Instrument->SetEnableGradients(false);
    EXPECT_FALSE(E(Ids::BackfaceShine).Visible());
    auto& Body = E(Ids::Backface);
    // A fill given in the style takes precedence over the fill attribute in SVG. The flat colour
    // shows only if the setter also removes the style's fill, so the test marks one as set before
    // it assigns the colour.
    Body.StyleProperties().SetSet(Svg::TSVGStyleProperty::Fill, true);
    Instrument->SetBackfaceColor(0xFF30A050);
    EXPECT_FALSE(Body.StyleProperties().Contains(Svg::TSVGStyleProperty::Fill));
    EXPECT_EQ(Body.Fill().Color(), 0xFF30A050u);
    EXPECT_TRUE(ColorNear(At(*Paint(), 100, 66), 0xFF30A050, 2)) << "the body between cap and rim";
}

TEST_F(BatteryModern, BandsColourRecoloursTheRimInBothModes)
{
    for (bool Gradients : {true, false}) {
        SCOPED_TRACE(Gradients);
        Instrument->SetEnableGradients(Gradients);
        // Each mode gets its own colour, so the second round cannot pass on what the first one
        // left behind.
        const TZVGPColor Color = Gradients ? 0xFFC0C0C0 : 0xFFE0A000;
        Instrument->SetBandsColor(Color);
        EXPECT_EQ(E(Ids::InnerRim).Fill().Color(), Color);
        EXPECT_TRUE(ColorNear(At(*Paint(), FreeX, 196.5f), Color, 2)) << "the middle band";
    }
}

// The shadow colour is the light colour less its grey share, the smallest of the three channels.
// The stops of GradientRightHighlight follow the shadow colour in spite of its name.
TEST_F(BatteryModern, TheLightsShadowColourPaintsTheShadowsAndTheLightColourTheHighlights)
{
    Instrument->SetLightColor(0xFFFF8000);
    EXPECT_EQ(Instrument->GetShadowColor(), 0xFFFF8000u) << "no grey share to remove";
    for (std::string_view Gradient : {Ids::GradientRightHighlight, Ids::GradientShadow})
        EXPECT_EQ(Stops(Gradient), (std::vector<TZVGPColor>{0xFFFF8000, 0xFFFF8000})) << Gradient;
    EXPECT_EQ(E(Ids::RightShadow).Fill().Color(), 0xFFFF8000u);
    // The smallest channel is 0xC0. Taking it from each gives 0xFF - 0xC0 = 0x3F, 0xE0 - 0xC0 =
    // 0x20 and 0, hence 0xFF3F2000, while the highlights take the light colour unchanged.
    Instrument->SetLightColor(0xFFFFE0C0);
    EXPECT_EQ(Stops(Ids::GradientShadow), (std::vector<TZVGPColor>{0xFF3F2000, 0xFF3F2000}));
    for (std::string_view Gradient : {Ids::GradientLeftHighlight, Ids::GradientThinHighlight})
        EXPECT_EQ(Stops(Gradient), (std::vector<TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0})) << Gradient;
    for (std::string_view Id : {Ids::LevelHighlight, Ids::LeftHighlight, Ids::ThinLeftHighlight})
        EXPECT_EQ(E(Id).Fill().Color(), 0xFFFFE0C0u) << Id;
    // White is grey share only, so nothing remains and the shadow is black.
    Instrument->SetLightColor(0xFFFFFFFF);
    EXPECT_EQ(E(Ids::RightShadow).Fill().Color(), 0xFF000000u);
}

// Parts, design and gradients each write the visibility of the same elements, and no setter
// combines its answer with the others. The order of the calls below is therefore part of what is
// tested.
TEST_F(BatteryModern, TheShadowShowsAsTheLastOfPartsDesignAndGradientsLeftIt)
{
    Instrument->SetParts(TParts::All() - TParts{TPart::bmShadow});
    EXPECT_FALSE(E(Ids::Shadow).Visible());
    EXPECT_TRUE(E(Ids::Glass).Visible());
    Instrument->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Id : {Ids::Shadow, Ids::LevelHighlight, Ids::BackfaceShine})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    Instrument->SetDesign(TSVGDesign::sdDetailed);
    EXPECT_TRUE(E(Ids::Shadow).Visible()) << "the design shows it although the part is off";
    Instrument->SetEnableGradients(false);
    for (std::string_view Id : {Ids::Shadow, Ids::BackfaceShine, Ids::RightShadow, Ids::ThinLeftHighlight})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // This highlight is not hidden with the gradients but turned into a solid fill, and white is
    // the default light colour.
    EXPECT_EQ(E(Ids::LeftHighlight).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::LeftHighlight).Fill().Color(), 0xFFFFFFFFu) << "flat in the light colour";
    Instrument->SetParts({TPart::bmLevel});
    for (std::string_view Id : {Ids::Decoration, Ids::BatteryTopGroup, Ids::BatteryConnector, Ids::BatteryBottom,
                                Ids::Glass, Ids::Shadow})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    EXPECT_TRUE(E(Ids::LevelGroup).Visible());
}

TEST_F(BatteryModern, TheLevelsTopEdgeAndItsStripAreWhereTheValuePutsThem)
{
    Instrument->SetValue(0);
    const auto Empty = Paint();
    for (float Value : {40.0f, 67.0f, 90.0f}) {
        SCOPED_TRACE(Value);
        Instrument->SetValue(Value);
        const auto B = Paint();
        // The edge rises 2.34 units for each percent: at 40 it is 314 - 93.6 = 220.4. The strip is
        // 10 high, so 3 below the edge lies inside it and 14 below lies in the liquid.
        const float Edge = LevelBottom - LevelHeight * Value / 100;
        EXPECT_TRUE(IsGreen(At(*B, FreeX, Edge + 3))) << "the strip just below the edge";
        EXPECT_TRUE(IsGreen(At(*B, FreeX, Edge + 14))) << "the liquid below the strip";
        EXPECT_TRUE(ColorNear(At(*B, FreeX, Edge - 3), At(*Empty, FreeX, Edge - 3), 4)) << "nothing above it";
        // Checks the reference picture too: if the empty window were green at this place, the test
        // for liquid would prove nothing.
        EXPECT_FALSE(IsGreen(At(*Empty, FreeX, Edge + 14)));
    }
}

TEST_F(BatteryModern, AnEmptyBatteryShowsEverythingButTheLevel)
{
    Instrument->SetValue(100);
    const auto Full = Paint();
    Instrument->SetValue(0);
    const auto Empty = Paint();
    // The box reaches below the liquid's bottom at 314 because at value 0 the strip lies from 314
    // to 324.
    const Gfx::TPointF TopLeft = ToPixel("", {30, 80}), BottomRight = ToPixel("", {172, 326});
    for (int32_t Y = 0; Y < Full->Height(); ++Y)
        for (int32_t X = 0; X < Full->Width(); ++X) {
            // Layers drawn at a higher quality are filtered across a pixel or so.
            const bool InWindow =
                X >= TopLeft.X - 2 && X <= BottomRight.X + 2 && Y >= TopLeft.Y - 2 && Y <= BottomRight.Y + 2;
            if (InWindow)
                continue;
            // An ASSERT stops at the first differing pixel, where an EXPECT could print a message
            // for thousands of them.
            ASSERT_EQ(Empty->Pixel(X, Y), Full->Pixel(X, Y)) << X << ", " << Y;
        }
    EXPECT_TRUE(IsGreen(At(*Full, FreeX, 300)));
    EXPECT_FALSE(IsGreen(At(*Empty, FreeX, 300)));
    EXPECT_TRUE(ColorNear(At(*Empty, 101, 200), 0xFFFFEF42, 60)) << "the bolt";
}

TEST(BatteryModernFormText, AChangedBatteryWritesItsPropertiesInOrderAndReadsBack)
{
    // The reader gets nothing but the text and has to find the class by its name, so the classes
    // are registered first.
    RegisterDravikClasses();
    std::unique_ptr<TZVBatteryModern> Written(Rtl::New<TZVBatteryModern>(nullptr));
    EXPECT_EQ(Rtl::WriteComponentText(*Written).find("Color"), std::string::npos) << "no colour differs";
    Written->SetEnableGradients(false);
    Written->SetBackfaceColor(0xFF203040);
    Written->SetBandsColor(0xFFC0C0C0);
    Written->SetFillColor(0xFFFF8000);
    Written->SetBottomColor(0xFF404040);
    Written->SetMax(80);
    Written->SetValue(25);
    Written->SetParts(TParts::All() - TParts{TPart::bmShadow});
    const std::string Text = Rtl::WriteComponentText(*Written);
    // Each line must be found after the one before it. Starting from 0 works because the object's
    // header line comes first in the text.
    size_t Previous = 0;
    for (const char* Line : {"EnableGradients = False", "BackfaceColor = ", "BandsColor = ", "FillColor = ",
                             "BottomColor = ", "Max = 80", "Value = 25", "Parts = [bmTop"}) {
        const size_t At = Text.find(Line);
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the published order: " << Line;
        Previous = At;
    }
    EXPECT_EQ(Text.find("Min ="), std::string::npos);
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& B = dynamic_cast<TZVBatteryModern&>(*Read);
    EXPECT_EQ(B.Value(), 25);
    EXPECT_EQ(B.BandsColor(), 0xFFC0C0C0u);
    // The strip follows the range as read, not the default one: 25 / 80 = 0.3125, so y is 80 + 234
    // * 0.6875 = 240.875.
    EXPECT_FLOAT_EQ(ElementOf<Svg::TSVGRectangle>(B, Ids::LevelTop).GetY(), LevelY + LevelHeight * (1 - 25.0f / 80));
    EXPECT_EQ(Rtl::WriteComponentText(B), Text);
    // Min is still 0 but no longer equals its default, and that alone makes it appear in the text.
    B.SetDefaultMin(1);
    EXPECT_NE(Rtl::WriteComponentText(B).find("Min = 0"), std::string::npos);
}

} // namespace
