/*
 * Checks how an instrument recolours the stops of a gradient: a walk by ratios from either end, an
 * additive shift around a chosen stop, and a save and restore of the original colours. Each test
 * sets or reads the stops of a named gradient in the drawing, makes one call and compares exact
 * ARGB values. The last test paints the result to show that the stops reach the picture although
 * the call requests no repaint.
 */
#include "InstrumentOnForm.h"
#include "TestInstrument.h"

#include "platform/rtl/Exceptions.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using Colors = std::vector<TZVGPColor>;

// Children that are not stops are skipped, so the list can be shorter than the gradient's items.
// The test that inserts a foreign child relies on this.
Colors StopColors(Svg::TSVGCustomGradient& Gradient)
{
    Colors Result;
    for (Svg::TSVGElement* Child : Gradient.Items())
        if (auto* Stop = dynamic_cast<Svg::TSVGGradientStop*>(Child))
            Result.push_back(Stop->GetStopBrush().Color());
    return Result;
}

// Stop colours with alpha, which stop-color in a file cannot carry.
void SetStopColors(Svg::TSVGCustomGradient& Gradient, const Colors& Values)
{
    // A failed assertion leaves only this helper, not the calling test, and it is the reason the
    // helper returns void. It also keeps the index below within the items.
    ASSERT_EQ(Gradient.Items().Count(), static_cast<int>(Values.size()));
    for (size_t I = 0; I < Values.size(); ++I)
        dynamic_cast<Svg::TSVGGradientStop&>(*Gradient.Items()[static_cast<int>(I)]).GetStopBrush().SetColor(Values[I]);
}

std::string Hex(const Colors& Values)
{
    std::string Text;
    for (TZVGPColor C : Values)
        Text += PixelChecks::Hex(C) + " ";
    return Text;
}

using GradientColor = InstrumentOnForm<>;

// The worked numbers further down are derived from these stops, so a change to the drawing shows
// up here first.
TEST_F(GradientColor, TheDrawingShipsTheStopsTheWalksStartFrom)
{
    EXPECT_EQ(StopColors(Instrument->Gradient("GreyWalk")), (Colors{0xFF808080, 0xFF404040, 0xFF202020}));
    EXPECT_EQ(StopColors(Instrument->Gradient("GreenWalk")), (Colors{0xFF102000, 0xFF204000, 0xFF204000}));
    EXPECT_EQ(StopColors(Instrument->Gradient("BlueWalk")), (Colors{0xFF3366CC, 0xFF6699FF, 0xFFFFFFFF}));
}

struct TWalkCase {
    const char* Gradient;
    // Written over the drawing's stops first, when given.
    std::optional<Colors> Start;
    TZVGPColor Color;
    // True anchors the colour at the first stop and walks forward; false anchors it at the last
    // and walks back.
    bool FromStart;
    Colors Expected;
};

TEST_F(GradientColor, RatioWalksGiveTheWorkedStops)
{
    // Between old neighbours the channel that changed most gives the factor, blue on a tie, and
    // that scales the new colour of the neighbour. Grey: 0x40 / 0x80 = 0.5 turns 255 into 128,
    // then 0x20 / 0x40 turns 128 into 64. Blue from the end: red falls from 255 to 102, factor
    // 0.4, so 170 and 85 become 68 and 34; then 204 / 255 = 0.8 gives 54 and 27.
    const TWalkCase Cases[] = {
        // 255 x 0.5 = 127.5 rounds to the even 128.
        {"GreyWalk", std::nullopt, 0xFFFF0000, true, {0xFFFF0000, 0xFF800000, 0xFF400000}},
        // Factor 2 from the dark end, clamped.
        {"GreyWalk", std::nullopt, 0xFFFF0000, false, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000}},
        // All three differences 51: blue chosen, factor 1.25, 212.5 rounds to 212; then red, 2.5.
        {"BlueWalk", Colors{0xFF3366CC, 0xFF6699FF, 0x80FFFFFF}, 0xFF00AA55, true,
         {0xFF00AA55, 0xFF00D46A, 0x8000FFFF}},
        // The anchor takes the colour's alpha.
        {"BlueWalk", Colors{0xFF3366CC, 0xFF6699FF, 0x80FFFFFF}, 0xFF00AA55, false,
         {0xFF00361B, 0xFF004422, 0xFF00AA55}},
        // A stop of the anchor's old colour takes the new one with its own alpha; black scales by 0.
        {"BlueWalk", Colors{0x80808080, 0x40808080, 0xFF000000}, 0xFF336699, true,
         {0xFF336699, 0x40336699, 0xFF000000}},
        // Green chosen, factor 2; then no difference: blue chosen, previous blue 0, saturates.
        {"GreenWalk", std::nullopt, 0xFF404040, true, {0xFF404040, 0xFF808080, 0xFFFFFFFF}},
    };
    for (const TWalkCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Gradient) + (Case.FromStart ? " from the start" : " from the end"));
        // A new instrument for each case, since a walk overwrites the stops it starts from.
        std::unique_ptr<TTestInstrument> I(Rtl::New<TTestInstrument>(nullptr));
        Svg::TSVGCustomGradient& Gradient = I->Gradient(Case.Gradient);
        if (Case.Start)
            SetStopColors(Gradient, *Case.Start);
        I->ChangeGradientColor(Gradient, Case.Color, Case.FromStart);
        EXPECT_EQ(StopColors(Gradient), Case.Expected) << Hex(StopColors(Gradient));
    }
}

struct TShiftCase {
    TZVGPColor Color;
    int32_t Index;
    Colors Expected;
};

// The difference between the new colour and the indexed stop is added to each stop, channel by
// channel, and clamped. For index 1 it is -102, +17, -170: the first stop's 51, 102, 204 become 0,
// 119, 34, and the last stop's 255, 255, 255 become 153, 255, 85.
TEST_F(GradientColor, AdditiveShiftsGiveTheWorkedStopsEachKeepingItsAlpha)
{
    const Colors Start{0xFF3366CC, 0xFF6699FF, 0x80FFFFFF};
    const TShiftCase Cases[] = {
        {0xFF00AA55, 1, {0xFF007722, 0xFF00AA55, 0x8099FF55}},
        // The anchor keeps its own alpha 0xFF.
        {0x80102030, 0, {0xFF102030, 0xFF435363, 0x80DCB963}},
    };
    Svg::TSVGCustomGradient& Gradient = Instrument->Gradient("BlueWalk");
    for (const TShiftCase& Case : Cases) {
        SCOPED_TRACE(Case.Index);
        SetStopColors(Gradient, Start);
        // The type of the last argument picks the method: an int32_t selects the shift, a bool the
        // ratio walk.
        Instrument->ChangeGradientColor(Gradient, Case.Color, Case.Index);
        EXPECT_EQ(StopColors(Gradient), Case.Expected) << Hex(StopColors(Gradient));
    }
}

TEST_F(GradientColor, ASingleStopTakesTheColourWholeAndNoStopsAreLeftAlone)
{
    Svg::TSVGCustomGradient& One = Instrument->Gradient("OneStop");
    Instrument->ChangeGradientColor(One, 0x80ABCDEF, true);
    EXPECT_EQ(StopColors(One), Colors{0x80ABCDEF});
    Instrument->ChangeGradientColor(One, 0x40123456, false);
    EXPECT_EQ(StopColors(One), Colors{0x40123456});
    // With one stop there is no index to check.
    Instrument->ChangeGradientColor(One, 0xC0FEDCBA, int32_t{7});
    EXPECT_EQ(StopColors(One), Colors{0xC0FEDCBA});

    Svg::TSVGCustomGradient& None = Instrument->Gradient("NoStops");
    EXPECT_NO_THROW(Instrument->ChangeGradientColor(None, 0xFFFF0000, true));
    // An empty gradient returns before any index check, so even -3 does not raise.
    EXPECT_NO_THROW(Instrument->ChangeGradientColor(None, 0xFFFF0000, int32_t{-3}));
    EXPECT_NO_THROW(Instrument->SaveGradientColor(None));
    EXPECT_NO_THROW(Instrument->RestoreGradientColor(None));
    EXPECT_EQ(None.Items().Count(), 0);
}

TEST_F(GradientColor, AnIndexOutsideTheStopsRaisesBeforeAnyStopChanged)
{
    Svg::TSVGCustomGradient& Gradient = Instrument->Gradient("GreyWalk");
    const Colors Before = StopColors(Gradient);
    // 3 is the first index past the three stops; the two extremes would expose arithmetic done on
    // the index before it is checked.
    for (int32_t Index : {-1, 3, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(Index);
        EXPECT_THROW(Instrument->ChangeGradientColor(Gradient, 0xFFFF0000, Index), Rtl::EListError);
        EXPECT_EQ(StopColors(Gradient), Before);
    }
}

TEST_F(GradientColor, SavedColoursComeBackSoThatReTintsNeverAccumulate)
{
    Svg::TSVGCustomGradient& Gradient = Instrument->Gradient("BlueWalk");
    const Colors Drawing{0xFF3366CC, 0xFF6699FF, 0x80FFFFFF};
    SetStopColors(Gradient, Drawing);
    Instrument->SaveGradientColor(Gradient);
    // The saved colour is the stop's Tag, read back as its low 32 bits.
    EXPECT_EQ(static_cast<TZVGPColor>(Gradient.Items()[2]->Tag()), 0x80FFFFFFu);

    Instrument->ChangeGradientColor(Gradient, 0xFF00AA55, true);
    const Colors First = StopColors(Gradient);
    Instrument->RestoreGradientColor(Gradient);
    EXPECT_EQ(StopColors(Gradient), Drawing);
    Instrument->ChangeGradientColor(Gradient, 0xFF00AA55, true);
    EXPECT_EQ(StopColors(Gradient), First);
    // The second restore works from the same save, so restoring does not use up the saved colours.
    Instrument->RestoreGradientColor(Gradient);
    EXPECT_EQ(StopColors(Gradient), Drawing);
}

TEST_F(GradientColor, AChildThatIsNotAStopStopsTheWalkWhereItStands)
{
    Svg::TSVGCustomGradient& Gradient = Instrument->Gradient("GreyWalk");
    auto* Stranger = new Svg::TSVGPath(&Instrument->SVG());
    // Lands between the first and second stop. Indices count children, not stops, so index 1 now
    // means this path.
    Gradient.Items().Insert(1, Stranger);

    EXPECT_THROW(Instrument->ChangeGradientColor(Gradient, 0xFFFF0000, true), Rtl::EInvalidCast);
    // The anchor before it was recoloured, the stops after it were not.
    EXPECT_EQ(StopColors(Gradient), (Colors{0xFFFF0000, 0xFF404040, 0xFF202020}));

    // The shift also recolours its anchor first and raises at the next child, so the first stop
    // has already changed when the exception arrives.
    EXPECT_THROW(Instrument->ChangeGradientColor(Gradient, 0xFF00FF00, int32_t{0}), Rtl::EInvalidCast);
    EXPECT_EQ(StopColors(Gradient)[0], 0xFF00FF00u);
    EXPECT_THROW(Instrument->ChangeGradientColor(Gradient, 0xFF00FF00, int32_t{1}), Rtl::EInvalidCast);
    EXPECT_THROW(Instrument->SaveGradientColor(Gradient), Rtl::EInvalidCast);
}

TEST_F(GradientColor, ReTintsShowInThePaintedGradientWithoutARepaintOfTheirOwn)
{
    // The swatch runs GreyWalk from x = 55 to 105.
    EXPECT_TRUE(ColorNear(PixelAt(56, 100), 0xFF808080, 12));
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    Instrument->ChangeGradientColor(Instrument->Gradient("GreyWalk"), 0xFFFF0000, true);
    // Recolouring touches neither the buffer flag nor the repaint count, so a caller that wants
    // the change on screen must request it.
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    EXPECT_TRUE(ColorNear(PixelAt(56, 100), 0xFFFF0000, 12));
    EXPECT_TRUE(ColorNear(PixelAt(80, 100), 0xFF800000, 12));
    EXPECT_TRUE(ColorNear(PixelAt(104, 100), 0xFF400000, 12));
}

} // namespace
