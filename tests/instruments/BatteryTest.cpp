// The glass battery: its level, range rules, colours, parts, design, gradient and light
// switches, as the drawing receives them and as the user sees them, and its form text.

#include "InstrumentFixture.h"
#include "instruments/BatterySVG.h"
#include "instruments/ZV.Dravik.Batteries.h"
#include "instruments/ZV.Dravik.Classes.h"

#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using TPart = TZVBattery::TPart;
using TParts = TZVBattery::TParts;
namespace Ids = BatterySVG;

// The level as drawn: its group is moved by (12, 46) and reaches from y 0 to 152 inside it.
const Gfx::TMatrix LevelOwnMatrix = Gfx::CreateTranslateZVMatrix(12, 46);
// The same edge in two coordinate systems: 152 inside the level's group, and 152 + 46 = 198 in the
// document once the group's own translation is applied.
constexpr float LevelBottom = 152;
constexpr float DrawnBottom = 198;

// A column of the drawing that only the level and the glass cross between the markers.
constexpr float FreeX = 76;

// The control is about twice the view box, so that one drawing unit covers two pixels.
class Battery : public InstrumentOnForm<TZVBattery> {
protected:
    // 224 by 484 pixels cover about 112 by 242 drawing units, so a margin of 2 pixels in the tests
    // below is about one unit.
    Battery() : InstrumentOnForm(224, 484) {}

    // The document's y of the level's top edge.
    float LevelTopY() { return Gfx::ZVTransformPoint({0, 0}, E(Ids::LevelGroup).Matrix()).Y; }

    TZVGPColor At(const Gdip::TZVGPBitmap& B, float X, float Y) { return ColorAt(B, "", {X, Y}); }
};

// Blue enough to be the level and not the glass over the form.
bool IsLevelBlue(TZVGPColor C)
{
    // The default fill 0xFF68BAF4 gives 244 - 104 = 140 and passes. Greys give 0, and the yellow
    // of bolt and markers gives a negative number.
    const int R = (C >> 16) & 0xFF, B = C & 0xFF;
    return B - R > 80;
}

TEST(BatteryConstruction, TakesTheDrawingsColoursTheRangeAndTheBolt)
{
    std::unique_ptr<TZVBattery> B(Rtl::New<TZVBattery>(nullptr));
    EXPECT_EQ(B->Min(), 0);
    EXPECT_EQ(B->Max(), 100);
    EXPECT_EQ(B->Value(), 0);
    // The defaults are properties apart from Min and Max. They decide whether a bound is written
    // to the form text and do not move the range.
    EXPECT_EQ(B->DefaultMin(), 0);
    EXPECT_EQ(B->DefaultMax(), 100);
    EXPECT_EQ(B->Parts().Mask(), 127u);
    EXPECT_EQ(B->FillColor(), 0xFF68BAF4u);
    EXPECT_EQ(B->TopColor(), 0xFF666666u);
    EXPECT_EQ(B->BottomColor(), 0xFF666666u);
    EXPECT_EQ(B->MarkersFillColor(), 0xFFFFF51Fu);
    EXPECT_EQ(B->MarkersStrokeColor(), 0xFF860101u);
    EXPECT_EQ(B->DecorationFillColor(), 0xFFFFEF42u);
    EXPECT_EQ(B->DecorationStrokeColor(), 0xFF6B0101u);
    EXPECT_EQ(B->Decoration(), TDecoration::dcBolt);
    // The expected outline goes through the same path class as the drawing's, so the two are
    // compared in the form that class writes, and differences in spacing or notation do not
    // matter.
    Gfx::TZVPathData Bolt;
    Bolt.SetPathString("m 50,0 0,43 24,0 -24,57 0,-43 -24,0 24,-57 z");
    EXPECT_EQ(ElementOf<Svg::TSVGPath>(*B, Ids::Decoration).Data().GetPathString(), Bolt.GetPathString());
    EXPECT_EQ(B->Width(), 100);
    EXPECT_EQ(B->Height(), 200);
    // The level's group is the moving element, painted apart from the cached layers. The tests
    // that expect no buffer rebuild after a new value rest on this.
    EXPECT_EQ(B->ActiveSVGElement(), &ElementOf(*B, Ids::LevelGroup));
    EXPECT_EQ(B->LightColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(B->EnableGradients());
}

TEST_F(Battery, TheLevelScalesAboutItsBottomEdgeByTheValuesPlaceInTheRange)
{
    struct TCase {
        float Min, Max, Value, Fraction;
    };
    // The last case has a range that does not start at 0: (10 + 20) / (20 + 20) = 0.75, which puts
    // the top edge at 198 - 114 = 84.
    for (const TCase& C : {TCase{0, 100, 0, 0}, TCase{0, 100, 50, 0.5f}, TCase{0, 100, 100, 1}, TCase{0, 100, 25, 0.25f},
                           TCase{-20, 20, 10, 0.75f}}) {
        SCOPED_TRACE(C.Value);
        // Max is raised out of the way first, so that the new Min cannot meet it and push it.
        // Setting the final Max afterwards then gives exactly the range in the table.
        Instrument->SetMax(1000);
        Instrument->SetMin(C.Min);
        Instrument->SetMax(C.Max);
        Instrument->SetValue(C.Value);
        const Gfx::TMatrix& M = E(Ids::LevelGroup).Matrix();
        // The group already has a translation, so the scaling has to be combined with it.
        // Replacing the matrix would lose the move by (12, 46).
        EXPECT_EQ(M, RangeMath::LevelMatrix(C.Fraction, LevelBottom, LevelOwnMatrix));
        EXPECT_FLOAT_EQ(Gfx::ZVTransformPoint({0, LevelBottom}, M).Y, DrawnBottom) << "the bottom edge stays";
        EXPECT_NEAR(LevelTopY(), DrawnBottom - 152 * C.Fraction, 1e-3);
        EXPECT_FLOAT_EQ(Gfx::ZVTransformPoint({0, 0}, M).X, 12) << "x is never scaled";
    }
    // The range is still -20 to 20 from the last case, so 20 is full. The matrix must then equal
    // the drawn one exactly, with no rounding left from the scaling.
    Instrument->SetValue(20);
    EXPECT_EQ(E(Ids::LevelGroup).Matrix(), LevelOwnMatrix) << "full: exactly as drawn";
}

TEST_F(Battery, AValueIsClampedComparedBeforeClampingAndRepaintsOnlyTheLevel)
{
    int Changes = 0;
    Instrument->SetOnChange([&](Rtl::TObject* Sender) {
        EXPECT_EQ(Sender, Instrument);
        ++Changes;
    });
    Settle();
    // Read after settling, so that the first build of the buffers is not counted against the value
    // changes.
    const int32_t Rebuilds = Instrument->BufferRebuildCount();
    // 150 is stored as 100, and the one repaint expected below belongs to this call alone.
    Instrument->SetValue(150);
    EXPECT_EQ(Instrument->Value(), 100);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Instrument->NeedBuffers()) << "the level is the moving element";
    EXPECT_EQ(NewRepaints(), 1);
    Instrument->SetValue(150);
    EXPECT_EQ(Changes, 2) << "150 is compared with the stored 100";
    Instrument->SetValue(100);
    EXPECT_EQ(Changes, 2);
    // The lower end is clamped in the same way, so -7 becomes 0.
    Instrument->SetValue(-7);
    EXPECT_EQ(Instrument->Value(), 0);
    // The count is compared only after a paint, because a rebuild that was merely pending would
    // not show in it before.
    Paint();
    EXPECT_EQ(Instrument->BufferRebuildCount(), Rebuilds) << "the cached layers were kept";
}

TEST_F(Battery, ABoundSetToMeetOrCrossTheOtherPushesItPastWithoutOnChange)
{
    struct TCase {
        bool SetMin;
        float V, Min, Max, Value;
    };
    // The second case sets Min equal to Max, which counts as crossing: Max moves to 101. In each
    // case the pushed bound ends one unit beyond the one that was set, and the value 30 is clamped
    // into the new range.
    for (const TCase& C : {TCase{false, -5, -6, -5, -5}, TCase{true, 100, 100, 101, 100}, TCase{true, 101, 101, 102, 101}}) {
        // A new battery for each case, since the pushes depend on starting from 0 to 100 with the
        // value 30.
        std::unique_ptr<TZVBattery> B(Rtl::New<TZVBattery>(nullptr));
        B->SetValue(30);
        int Changes = 0;
        // Attached after SetValue(30), whose own change would otherwise be counted.
        B->SetOnChange([&](Rtl::TObject*) { ++Changes; });
        C.SetMin ? B->SetMin(C.V) : B->SetMax(C.V);
        SCOPED_TRACE((C.SetMin ? "Min := " : "Max := ") + std::to_string(C.V));
        EXPECT_EQ(B->Min(), C.Min);
        EXPECT_EQ(B->Max(), C.Max);
        EXPECT_EQ(B->Value(), C.Value);
        EXPECT_EQ(Changes, 0);
        // The pushed range is one unit wide, so the level is either full or empty: (-5 + 6) / 1 =
        // 1 in the first case and 0 in the other two.
        const float Fraction = (C.Value - C.Min) / (C.Max - C.Min);
        EXPECT_EQ(ElementOf(*B, Ids::LevelGroup).Matrix(), RangeMath::LevelMatrix(Fraction, LevelBottom, LevelOwnMatrix));
    }
}

TEST_F(Battery, BoundsTooLargeToPushApartShowAnEmptyLevelWithoutDividingByZero)
{
    Instrument->SetValue(60);
    // At 2^26 floats are 8 apart, so Min + 1 rounds back to Min and both bounds are equal. The
    // value sits on them too, and dividing its distance by the width would be 0 / 0.
    Instrument->SetMin(16777216.0f * 4);
    EXPECT_EQ(Instrument->Min(), Instrument->Max()) << "one unit is lost to rounding";
    EXPECT_EQ(Instrument->Value(), Instrument->Min());
    const Gfx::TMatrix& M = E(Ids::LevelGroup).Matrix();
    // A NaN or an infinity in any of the six numbers would spoil the position of what is drawn
    // with the matrix, so each one is tested.
    for (float V : {M.m11, M.m12, M.m21, M.m22, M.m31, M.m32})
        EXPECT_TRUE(std::isfinite(V));
    EXPECT_FLOAT_EQ(LevelTopY(), DrawnBottom);
    // An infinite upper bound must leave the level empty too, with its top edge still on the drawn
    // bottom.
    Instrument->SetMax(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(LevelTopY(), DrawnBottom);
    // Ordered comparisons with NaN are false, so neither the push nor the clamping could catch it.
    // It has to be turned away before it is stored, and Min keeps its former number.
    Instrument->SetMin(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Instrument->Min(), 16777216.0f * 4) << "a bound that is no number is refused";
}

TEST_F(Battery, TopColourShiftsBothCapGradientsAboutTheirThirdStopWhateverItWasBefore)
{
    // The first colour drives a channel out of range on purpose: the last stop lies 57 below the
    // third, and 0x20 - 57 is cut to 0. Offsets measured again from such stops would be wrong for
    // the second colour, so the result must depend on the new colour alone.
    Instrument->SetTopColor(0xFF204060);
    Instrument->SetTopColor(0xFF8080FF);
    // The offsets are added to each channel and the sums are cut at 0 and 255. For 0xFF8080FF the
    // first stop is 26 lower, giving 0x66, 0x66 and 0xE5. The second is 102 higher, giving 0xE6
    // twice, while blue stays at 0xFF.
    EXPECT_EQ(Stops(Ids::GradientTop), (std::vector<TZVGPColor>{0xFF6666E5, 0xFFE6E6FF, 0xFF8080FF, 0xFF4747C6}));
    EXPECT_EQ(Stops(Ids::GradientConnector), (std::vector<TZVGPColor>{0xFFF0F0FF, 0xFFDDDDFF, 0xFF8080FF}));
    EXPECT_TRUE(Instrument->NeedBuffers());
    Instrument->SetBottomColor(0xFF8080FF);
    EXPECT_EQ(Stops(Ids::GradientBottom)[0], 0xFF6666E5u);
    EXPECT_EQ(Stops(Ids::GradientBottom)[2], 0xFF8080FFu);
}

TEST_F(Battery, FillColourWalksTheLevelGradientFromItsLastStop)
{
    // The last stop takes the colour itself and the first is scaled from it: 64 * 168 / 104 is
    // about 103 or 0x67, 128 becomes 207 or 0xCF, and 192 would become 310 and is cut to 0xFF.
    Instrument->SetFillColor(0xFF4080C0);
    // The glow is the rim's colour scaled by 168 / 104, measured in red where the drawing steps most.
    EXPECT_EQ(Stops(Ids::GradientLevel), (std::vector<TZVGPColor>{0xFF67CFFF, 0xFF4080C0}));
}

TEST_F(Battery, WithGradientsOffColoursPaintFlatAndSwitchingBackShowsTheLastReTint)
{
    Instrument->SetFillColor(0xFF4080C0);
    Instrument->SetEnableGradients(false);
    const std::vector<TZVGPColor> ReTinted = Stops(Ids::GradientLevel);
    // In flat mode the setter changes the element's solid fill and leaves the stops as they were.
    // After gradients return the level therefore shows the tint from 0xFF4080C0 and not this
    // green.
    Instrument->SetFillColor(0xFF00FF00);
    // Held by reference, so the checks after the switch back look at the same element in its new
    // state.
    auto& Level = E(Ids::BottomGlowLevel);
    EXPECT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Level.Fill().Color(), 0xFF00FF00u);
    EXPECT_EQ(Stops(Ids::GradientLevel), ReTinted) << "the gradient is left alone";
    Instrument->SetTopColor(0xFF102030);
    EXPECT_EQ(E(Ids::BatteryTop).Fill().Color(), 0xFF102030u);
    EXPECT_EQ(E(Ids::BatteryTopBump).Fill().Color(), 0xFF102030u);
    Instrument->SetBottomColor(0xFF302010);
    EXPECT_EQ(E(Ids::BatteryBottom).Fill().Color(), 0xFF302010u);

    Instrument->SetEnableGradients(true);
    EXPECT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_EQ(Level.Fill().URI(), Ids::GradientLevel) << "the listed gradient itself from now on";
    EXPECT_EQ(Stops(Ids::GradientLevel), ReTinted);
    EXPECT_EQ(E(Ids::BatteryTop).Fill().URI(), Ids::GradientBatteryTop);
    EXPECT_EQ(E(Ids::BatteryTopBump).Fill().URI(), Ids::GradientConnector);
    EXPECT_EQ(E(Ids::BatteryBottom).Fill().URI(), Ids::GradientBatteryBottom);
}

TEST_F(Battery, GradientsOffHideTheShadingAndPaintTheCapsAndLevelInTheirColours)
{
    // The colours have not been touched, so the four flat fills must be the defaults that a new
    // battery reports.
    Instrument->SetEnableGradients(false);
    for (std::string_view Id :
         {Ids::TopHighlights, Ids::BottomHighlights, Ids::LevelHighlights, Ids::GlassHighlightsGroup, Ids::MarkersLevel})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    struct TCase {
        std::string_view Id;
        TZVGPColor Color;
    };
    for (const TCase& C : {TCase{Ids::BatteryTop, 0xFF666666}, TCase{Ids::BatteryTopBump, 0xFF666666},
                           TCase{Ids::BatteryBottom, 0xFF666666}, TCase{Ids::BottomGlowLevel, 0xFF68BAF4}}) {
        EXPECT_EQ(E(C.Id).Fill().Kind(), Svg::TSVGPaintKind::Solid) << C.Id;
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Color) << C.Id;
    }
    Instrument->SetEnableGradients(true);
    EXPECT_TRUE(E(Ids::MarkersLevel).Visible());
    EXPECT_TRUE(E(Ids::GlassHighlightsGroup).Visible());
}

TEST_F(Battery, MarkerColoursZeroSwitchTheirPaintOffAndLeaveTheOtherOne)
{
    auto& Markers = E(Ids::Markers);
    // Zero means no paint here and not a transparent or black one, so the kind becomes None. A
    // later colour other than zero has to bring the solid paint back.
    Instrument->SetMarkersFillColor(0);
    EXPECT_EQ(Markers.Fill().Kind(), Svg::TSVGPaintKind::None);
    EXPECT_EQ(Markers.Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Markers.Stroke().Color(), 0xFF860101u);
    Instrument->SetMarkersFillColor(0xFF00A0FF);
    EXPECT_EQ(Markers.Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Markers.Fill().Color(), 0xFF00A0FFu);
    Instrument->SetMarkersStrokeColor(0);
    EXPECT_EQ(Markers.Stroke().Kind(), Svg::TSVGPaintKind::None);
    EXPECT_EQ(Markers.Fill().Kind(), Svg::TSVGPaintKind::Solid);
}

TEST_F(Battery, PartsShowTheirElementsAndAnInitialisationThenRunsTheDesignAfterThem)
{
    Instrument->SetParts({TPart::bpLevel});
    for (std::string_view Id : {Ids::TopGroup, Ids::Connector, Ids::BottomGroup, Ids::Markers, Ids::Decoration,
                                Ids::GlassGroup, Ids::GlassHighlightsGroup, Ids::GlassEdge})
        EXPECT_FALSE(E(Id).Visible()) << Id;
    EXPECT_TRUE(E(Ids::LevelGroup).Visible());
    // An empty update pair is enough to run the initialisation again. It applies the parts first
    // and the design second, so the detailed design turns the glass highlights on although their
    // part is off. The glass group and its edge are not the design's to show and stay hidden.
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    EXPECT_TRUE(E(Ids::GlassHighlightsGroup).Visible()) << "the detailed design shows it again";
    EXPECT_FALSE(E(Ids::GlassGroup).Visible());
    EXPECT_FALSE(E(Ids::GlassEdge).Visible());
    Instrument->SetParts(TParts::All());
    EXPECT_TRUE(E(Ids::GlassGroup).Visible());
}

TEST_F(Battery, TheSimpleDesignHidesTheFiveHighlights)
{
    const std::string_view Highlights[] = {Ids::GlassHighlightsGroup, Ids::TopHighlights, Ids::BottomHighlights,
                                           Ids::BatteryTopBumpHighlight, Ids::LevelHighlights};
    Instrument->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Id : Highlights)
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // The markers' shading is hidden by switching gradients off, not by the simple design, so the
    // two switches cover different sets of elements.
    EXPECT_TRUE(E(Ids::MarkersLevel).Visible());
    Instrument->SetDesign(TSVGDesign::sdDetailed);
    for (std::string_view Id : Highlights)
        EXPECT_TRUE(E(Id).Visible()) << Id;
}

TEST_F(Battery, TheLightColourReachesEveryHighlight)
{
    // One colour goes two ways: into both stops of the shared highlight gradient, and as a direct
    // fill into the two elements checked after it. None of this is the moving element, so the
    // buffers become stale.
    Instrument->SetLightColor(0xFFFFE0C0);
    EXPECT_EQ(Stops(Ids::GradientHighlights), (std::vector<TZVGPColor>{0xFFFFE0C0, 0xFFFFE0C0}));
    EXPECT_EQ(E(Ids::BatteryTopBumpHighlight).Fill().Color(), 0xFFFFE0C0u);
    EXPECT_EQ(E(Ids::BatteryBottomToplight).Fill().Color(), 0xFFFFE0C0u);
    EXPECT_TRUE(Instrument->NeedBuffers());
}

TEST_F(Battery, AnEmptyBatteryShowsEverythingButTheLevel)
{
    Instrument->SetValue(100);
    const auto Full = Paint();
    Instrument->SetValue(0);
    const auto Empty = Paint();
    // Outside the level's place the two pictures are the same: caps, glass, markers, bolt.
    const Gfx::TPointF TopLeft = ToPixel("", {12, 46}), BottomRight = ToPixel("", {99.897f, 198});
    // Guards the loop against passing because it skipped too much. The picture has 224 * 484 =
    // 108416 pixels and the level's box takes roughly 55000, which leaves a little over 50000 to
    // compare.
    int Same = 0;
    for (int32_t Y = 0; Y < Full->Height(); ++Y)
        for (int32_t X = 0; X < Full->Width(); ++X) {
            // The level's box is left out with 2 pixels to spare on each side, because smoothing
            // can blend its edge into neighbouring pixels.
            if (X >= TopLeft.X - 2 && X <= BottomRight.X + 2 && Y >= TopLeft.Y - 2 && Y <= BottomRight.Y + 2)
                continue;
            ASSERT_EQ(Empty->Pixel(X, Y), Full->Pixel(X, Y)) << X << ", " << Y;
            ++Same;
        }
    EXPECT_GT(Same, 50000);
    EXPECT_TRUE(IsLevelBlue(At(*Full, FreeX, 190)));
    EXPECT_FALSE(IsLevelBlue(At(*Empty, FreeX, 190)));
    EXPECT_TRUE(ColorNear(At(*Empty, 31, 122), 0xFFFFF51F, 40)) << "a marker over the empty glass";
    EXPECT_TRUE(ColorNear(At(*Empty, 56, 120), 0xFFFFEF42, 60)) << "the bolt";
    EXPECT_FALSE(ColorNear(At(*Empty, 56, 28), FormColor, 30)) << "the top cap";
    EXPECT_FALSE(ColorNear(At(*Empty, 56, 220), FormColor, 30)) << "the bottom cap";
    // A level a hair above its bottom edge collapses in the device's matrix only.
    Instrument->SetMax(3e38f);
    // The fraction is 0.03 / 3e38, about 1e-40: still above zero as a float, though far too small
    // to cover any part of a pixel. The ASSERT makes sure the matrix has not already become zero,
    // since that would be the plain empty case again.
    Instrument->SetValue(0.03f);
    ASSERT_GT(E(Ids::LevelGroup).Matrix().m22, 0);
    const auto Hair = Paint();
    // Both samples lie outside the level, one above it and one below, and show that the rest of
    // the picture is still painted when the level collapses.
    EXPECT_EQ(Hair->Pixel(20, 20), Full->Pixel(20, 20));
    EXPECT_EQ(Hair->Pixel(112, 470), Full->Pixel(112, 470));
}

TEST_F(Battery, TheLevelsTopEdgeIsWhereTheValuePutsIt)
{
    Instrument->SetValue(0);
    const auto Empty = Paint();
    for (float Value : {35.0f, 63.0f, 85.0f}) {
        SCOPED_TRACE(Value);
        Instrument->SetValue(Value);
        const auto B = Paint();
        // At 35 the edge is 198 - 53.2 = 144.8. The samples lie 2.5 units, or about 5 pixels, to
        // either side, clear of the smoothed edge.
        const float Edge = DrawnBottom - 152 * Value / 100;
        EXPECT_TRUE(IsLevelBlue(At(*B, FreeX, Edge + 2.5f))) << "just below the edge";
        EXPECT_TRUE(ColorNear(At(*B, FreeX, Edge - 2.5f), At(*Empty, FreeX, Edge - 2.5f), 4)) << "just above it";
    }
}

TEST_F(Battery, ColourSettersChangeThePixelsTheyShouldAndNoOthers)
{
    // A full level makes sure the sample at y 170 lies in the liquid.
    Instrument->SetValue(100);
    const auto Before = Paint();
    Instrument->SetFillColor(0xFF20C040);
    const auto Green = Paint();
    const TZVGPColor Level = At(*Green, FreeX, 170);
    EXPECT_GT((Level >> 8) & 0xFF, ((Level >> 16) & 0xFF) + 60) << PixelChecks::Hex(Level) << " is green";
    EXPECT_EQ(At(*Green, 56, 28), At(*Before, 56, 28)) << "the cap keeps its colour";
    Instrument->SetTopColor(0xFFC03020);
    const auto Red = Paint();
    const TZVGPColor Cap = At(*Red, 56, 28);
    EXPECT_GT((Cap >> 16) & 0xFF, (Cap & 0xFF) + 60) << PixelChecks::Hex(Cap) << " is red";
    // Compared with the picture after the first change, since the level is green by now. The
    // bottom cap has not been touched by either setter and is compared with the first picture.
    EXPECT_EQ(At(*Red, FreeX, 170), Level) << "the level keeps its colour";
    EXPECT_EQ(At(*Red, 56, 220), At(*Before, 56, 220)) << "the bottom cap keeps its colour";
}

TEST(BatteryFormText, AnUnchangedBatteryStoresItsPlaceOnlyAndAChangedOneReadsBack)
{
    RegisterDravikClasses();
    std::unique_ptr<TZVBattery> Written(Rtl::New<TZVBattery>(nullptr));
#if ZV_FMX
    // The framework's place and size, without defaults there.
    EXPECT_EQ(Rtl::WriteComponentText(*Written),
              "object TZVBattery\n  Height = 200\n  Position.X = 0\n  Position.Y = 0\n  Width = 100\nend\n");
#else
    // Colours, range and parts equal their defaults and are left out, so the position is all that
    // remains.
    EXPECT_EQ(Rtl::WriteComponentText(*Written), "object TZVBattery\n  Left = 0\n  Top = 0\nend\n");
#endif

    Written->SetEnableGradients(false);
    Written->SetDecoration(TDecoration::dcStar);
    Written->SetFillColor(0xFF20C040);
    // Zero differs from the default stroke colour, so a paint that is switched off has to be
    // written as well.
    Written->SetMarkersStrokeColor(0);
    Written->SetMin(-20);
    Written->SetMax(80);
    Written->SetValue(35);
    Written->SetParts({TPart::bpLevel, TPart::bpGlass});
    const std::string Text = Rtl::WriteComponentText(*Written);
    size_t Previous = 0;
    // Min and Max come before Value so that reading clamps the value to the final range.
    // EnableGradients comes before the colours, so they are read in flat mode.
    for (const char* Line : {"EnableGradients = False", "Decoration = dcStar", "FillColor = ", "MarkersStrokeColor = ",
                             "Min = -20", "Max = 80", "Value = 35", "Parts = [bpLevel, bpGlass]"}) {
        const size_t At = Text.find(Line);
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the published order: " << Line;
        Previous = At;
    }
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    // A cast to a reference throws if the text produced another class, so the test fails here and
    // does not go on with a wrong object.
    auto& B = dynamic_cast<TZVBattery&>(*Read);
    EXPECT_EQ(B.Value(), 35);
    EXPECT_EQ(B.Min(), -20);
    EXPECT_EQ(B.FillColor(), 0xFF20C040u);
    EXPECT_EQ(ElementOf(B, Ids::BottomGlowLevel).Fill().Color(), 0xFF20C040u) << "painted flat";
    // Writing the copy again compares the whole text at once, including properties that are not
    // checked one by one.
    EXPECT_EQ(Rtl::WriteComponentText(B), Text);
}

TEST(BatteryFormText, MinAndMaxAreStoredWhenTheyDifferFromTheirDefaults)
{
    RegisterDravikClasses();
    std::unique_ptr<TZVBattery> B(Rtl::New<TZVBattery>(nullptr));
    EXPECT_EQ(Rtl::WriteComponentText(*B).find("Max"), std::string::npos);
    // Storing depends on the comparison with the current default: 100 was left out while the
    // default was 100 and is written once it is 50.
    B->SetDefaultMax(50);
    EXPECT_NE(Rtl::WriteComponentText(*B).find("Max = 100"), std::string::npos) << "the same 100, now stored";
    EXPECT_EQ(B->Max(), 100) << "the default moves nothing";
    B->SetDefaultMin(-10);
    EXPECT_NE(Rtl::WriteComponentText(*B).find("Min = 0"), std::string::npos);
}

} // namespace
