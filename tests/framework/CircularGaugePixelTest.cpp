// What a circular gauge paints: hands where their value puts them, parts and colours.

#include "CircularGaugeTestFixture.h"

#include "platform/rtl/StringList.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace CircularGaugeTest {
namespace {

using PixelChecks::ColorNear;
using PixelChecks::NoPixel;

// Colours are 0xAARRGGBB, all three fully opaque.
constexpr Gdip::TZVGPColor White = 0xFFFFFFFF;
constexpr Gdip::TZVGPColor Black = 0xFF000000;
constexpr Gdip::TZVGPColor Red = 0xFFFF0000;
// Inside the marker ring and the labels, well outside the knob.
constexpr double ProbeRadius = 100;

using CircularGaugePixels = CircularGaugeOnForm;

// Value 1.5 stands at 45 degrees, 4 at 120, 7 at 210 and 10 at 300: twelve units fill the circle,
// so one unit is 30 degrees, counted clockwise from 12 o'clock.
TEST_F(CircularGaugePixels, TheBigHandPointsWhereTheValuePutsIt)
{
    // The little and the thin hand turn by the same value. With only the big one shown, a white
    // pixel on the ray can't come from another hand.
    Gauge->SetHands({THand::ghBig});
    for (float Value : {1.5f, 4.0f, 7.0f, 10.0f}) {
        const double Angle = Value * 30;
        SCOPED_TRACE(testing::Message() << "value " << Value << ", " << Angle << " degrees");
        Gauge->SetValue(Value);
        const auto B = Paint();
        // The picture is kept for looking at, one file per value: 1.5 goes into "-15.png", 10 into
        // "-100.png".
        B->SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/circular-gauge-value-" + std::to_string(int(Value * 10)) + ".png");
        EXPECT_TRUE(ColorNear(PixelAt(*B, AtAngle(Angle, ProbeRadius)), White, 60)) << "the hand";
        // The wider tolerance makes a negative check stricter: even a pixel that is only roughly
        // white, such as a blended edge of a hand, fails it.
        EXPECT_FALSE(ColorNear(PixelAt(*B, AtAngle(Angle + 180, ProbeRadius)), White, 120)) << "no hand opposite";
        EXPECT_FALSE(ColorNear(PixelAt(*B, AtAngle(Angle + 90, ProbeRadius)), White, 120)) << "no hand across";
    }
}

TEST_F(CircularGaugePixels, HidingTheHandsPartLeavesTheDialAsWithoutHands)
{
    // Just above the thin hand, on the big one's unshaded half.
    const Gfx::TPointF Rest{AtAngle(270, ProbeRadius).X, Pivot.Y - 2};
    // No value is set here, so the hands still lie as a fresh gauge draws them.
    const auto WithHands = Paint();
    EXPECT_TRUE(ColorNear(PixelAt(*WithHands, Rest), White, 60)) << "the hands rest at 9 o'clock";
    Gauge->SetParts(TParts::All() - TParts{TPart::gpHands});
    const auto WithoutPart = Paint();
    // All parts come back before the hands are emptied, so the two pictures differ only in the way
    // the hands were taken away.
    Gauge->SetParts(TParts::All());
    Gauge->SetHands({});
    const auto WithoutHands = Paint();
    // NoPixel holds when the condition is true nowhere. The condition is "differs", so this
    // demands two identical pictures.
    EXPECT_TRUE(NoPixel(*WithoutPart, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) {
        return C != WithoutHands->Pixel(X, Y);
    }));
    // Two pictures that both still showed the hands would be equal as well; this probe rules that
    // out.
    EXPECT_FALSE(ColorNear(PixelAt(*WithoutPart, Rest), White, 120));
}

TEST_F(CircularGaugePixels, BackfaceColourPaintsTheDial)
{
    const auto Before = Paint();
    // The probes keep to the lower right quarter, 3 to 6 o'clock, away from the hands resting at
    // 270 degrees.
    for (double Angle : {90.0, 135.0, 180.0})
        EXPECT_TRUE(ColorNear(PixelAt(*Before, AtAngle(Angle, ProbeRadius)), Black, 30)) << Angle;
    Gauge->SetBackfaceColor(Red);
    const auto After = Paint();
    for (double Angle : {90.0, 135.0, 180.0})
        EXPECT_TRUE(ColorNear(PixelAt(*After, AtAngle(Angle, ProbeRadius)), Red, 30)) << Angle;
}

TEST_F(CircularGaugePixels, AMinorRingBeyondTheCapStillGoesAllTheWayRound)
{
    // 12 000 minor intervals: thinned to the cap, the marks still close the ring, so the band
    // of minor marks shows white at every angle, the last stretch before 12 o'clock too.
    constexpr double MinorBand = 172;
    Gauge->SetMajorMarkers(12);
    // The minor count is per major interval, so there are 12 * (999 + 1) = 12 000 minor intervals.
    Gauge->SetMinorMarkers(999);
    const auto B = Paint();
    // Thinning that kept the fine step and merely stopped at the cap would leave the end of the
    // ring bare, which the angles above 300 would show.
    for (double Angle : {10.0, 120.0, 250.0, 310.0, 335.0, 355.0})
        EXPECT_TRUE(ColorNear(PixelAt(*B, AtAngle(Angle, MinorBand)), White, 60)) << Angle;
}

TEST_F(CircularGaugePixels, FlatFrameShadesShowOnTheBevels)
{
    // Without gradients a bevel can be checked against one colour with a tolerance of only 10.
    Gauge->SetEnableGradients(false);
    const auto B = Paint();
    // The frame's upper left bevel is lightened, its lower right one darkened.
    EXPECT_TRUE(ColorNear(B->Pixel(2, 200), White, 10));
    EXPECT_TRUE(ColorNear(B->Pixel(397, 200), 0xFF545454, 10));
}

TEST_F(CircularGaugePixels, ChangedLabelsAndCaptionsPaintAsOnAGaugeMadeWithTheChange)
{
    // A painted gauge keeps the layout of its texts; a new one lays them out for the first time.
    const struct {
        // What names the case in a failure. Edit runs twice per case, on a gauge already painted
        // and on a fresh one, so it must depend on nothing but the gauge it is given.
        const char* What;
        std::function<void(TGaugeUnderTest&)> Edit;
    } Cases[] = {
        {"range", [](TGaugeUnderTest& G) { G.SetMax(240); }},
        {"arc", [](TGaugeUnderTest& G) {
             G.SetStartAngle(225);
             G.SetStopAngle(495);
         }},
        {"own labels", [](TGaugeUnderTest& G) { G.SetLabels(Rtl::TStringList{"low", "mid", "high"}); }},
        {"number format", [](TGaugeUnderTest& G) { G.SetFormatStr("0.0"); }},
        {"label font size", [](TGaugeUnderTest& G) { G.Font().SetSize(G.Font().Size() * 1.5f); }},
        {"label font family", [](TGaugeUnderTest& G) { G.Font().SetFamily("DejaVu Sans Mono"); }},
        {"caption", [](TGaugeUnderTest& G) { G.SetCaption("Wavy 42"); }},
        {"caption font", [](TGaugeUnderTest& G) { G.CaptionFont().SetSize(G.CaptionFont().Size() * 1.5f); }},
    };
    // Each case compares three pictures: before the edit, after it, and of a new gauge edited
    // before its first painting. A layout kept too long makes the second differ from the third.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::unique_ptr<ZV::Dravik::TFrameworkForm> EditedForm{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
        TGaugeUnderTest& Edited = *PlaceGauge(*EditedForm);
        // Both gauges get the same caption first, so the caption font has a text to show and the
        // caption case replaces an existing text.
        Edited.SetCaption("Speed");
        // This painting is needed for more than the comparison: it makes the gauge lay out its
        // texts, and that layout is what the edit has to replace.
        const auto Before = PaintForm(*EditedForm);
        Case.Edit(Edited);
        const auto After = PaintForm(*EditedForm);
        std::unique_ptr<ZV::Dravik::TFrameworkForm> NewForm{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
        TGaugeUnderTest& New = *PlaceGauge(*NewForm);
        New.SetCaption("Speed");
        Case.Edit(New);
        const auto Expected = PaintForm(*NewForm);
        // At least one pixel must have changed. Otherwise an edit without visible effect would
        // pass the comparison below for nothing.
        EXPECT_FALSE(NoPixel(*Before, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) { return C != After->Pixel(X, Y); }))
            << "the change shows";
        // The comparison is exact, without tolerance, since both pictures come from the same state
        // and the same painting code.
        EXPECT_TRUE(NoPixel(*After, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) { return C != Expected->Pixel(X, Y); }));
    }
}

} // namespace
} // namespace CircularGaugeTest
