// What the rotary switch and dial share: the switch bar as the only hand, a click that turns
// it after the application has seen the release, with any button.

#include "RotaryControlFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using Strings = std::vector<std::string>;
using TPart = TZVCustomCircularGauge::TPart;
using TParts = TZVCustomCircularGauge::TParts;

// TYPED_TEST_SUITE needs a class template of that name with one type parameter, and the alias
// supplies it. Each test below then runs once for the switch and once for the dial.
template <class TControl>
using RotaryControl = RotaryOnForm<TControl>;

using RotaryClasses = ::testing::Types<TZVRotarySwitch, TZVRotaryDial>;
TYPED_TEST_SUITE(RotaryControl, RotaryClasses);

TYPED_TEST(RotaryControl, TheSwitchBarIsTheOnlyHandFromTheFirstInitialisationOn)
{
    for (const char* Freed : {"BigHand", "LittleHand", "ThinHand"})
        EXPECT_EQ(this->Find(Freed), nullptr) << Freed;
    EXPECT_TRUE(this->E("KnobSwitch").Visible());
    EXPECT_TRUE(this->Instrument->Hands().Empty());
    // The knob and glass are off by default, on top of the three hands that are gone from the
    // drawing.
    EXPECT_EQ(this->Instrument->Parts(), (TParts::All() - TParts{TPart::gpKnob, TPart::gpGlass}));
    EXPECT_EQ(this->Instrument->Font().Size(), 8);
    EXPECT_EQ(this->Instrument->BigHandColor(), 0xFFA9A9A9u) << "read from the switch bar";
    EXPECT_EQ(this->Instrument->Width(), 400);
    // Ending an update may initialise the control again. Two rounds show that this neither fails
    // on the freed hands nor makes them anew.
    for (int Round = 0; Round < 2; ++Round) {
        this->Instrument->BeginUpdate();
        EXPECT_NO_THROW(this->Instrument->EndUpdate());
    }
    // The bar is the single child left in the group.
    EXPECT_EQ(this->E("Hands").Items().Count(), 1) << "nothing was made again";
    EXPECT_TRUE(this->E("KnobSwitch").Visible());
    this->Instrument->SetParts(TParts::All() - TParts{TPart::gpHands});
    EXPECT_FALSE(this->E("Hands").Visible()) << "the bar goes with the hands group";
}

TYPED_TEST(RotaryControl, ANewControlShowsPositionZeroAtTheStartOfItsArc)
{
    EXPECT_EQ(this->Instrument->Value(), 0);
    // The start angle may lie past one full turn, so it is reduced to 0 to 359 before it is
    // compared with the hand's direction.
    EXPECT_NEAR(this->HandAngle("KnobSwitch"), this->Instrument->StartAngle() % 360, 0.001);
    // The colour property of the big hand works on the switch bar in both directions: read from it
    // above, written to it here.
    this->Instrument->SetBigHandColor(0xFF336699);
    EXPECT_EQ(this->E("KnobSwitch").Fill().Color(), 0xFF336699u);
}

TYPED_TEST(RotaryControl, TheApplicationSeesTheReleaseBeforeTheChangeAndAnUnchangedOneRaisesNone)
{
    // Both handlers append to one list, so the order of the two events can be compared and not
    // only their number.
    Strings Events;
    this->Instrument->OnMouseUp = [&](Rtl::TObject*, TMouseButton, TShiftState, TMouseCoordinate, TMouseCoordinate) {
        Events.push_back("mouse up");
    };
    this->Instrument->SetOnChange([&](Rtl::TObject*) { Events.push_back("change"); });
    // 12 o'clock: On for the switch, 5 for the dial.
    this->ClickAt(0);
    EXPECT_EQ(Events, (Strings{"mouse up", "change"}));
    EXPECT_GT(this->Instrument->Value(), 0);
    Events.clear();
    // Two degrees on is still nearest to the same marker; on the dial the markers stand 27 degrees
    // apart, so the position holds up to 13.5 degrees away.
    this->ClickAt(2);
    EXPECT_EQ(Events, (Strings{"mouse up"})) << "the position that is set already";
}

TYPED_TEST(RotaryControl, EveryButtonTurnsTheKnob)
{
    for (TMouseButton Button : {TMouseButton::mbRight, TMouseButton::mbMiddle, TMouseButton::mbLeft}) {
        SCOPED_TRACE(static_cast<int>(Button));
        // Back to 0 before each click; otherwise the position left by the previous button would
        // satisfy the check.
        this->Instrument->SetValue(0);
        this->ClickAt(0, 150, Button);
        EXPECT_GT(this->Instrument->Value(), 0);
    }
}

TYPED_TEST(RotaryControl, WithoutActionsAClickOnlyReachesTheApplication)
{
    int Releases = 0;
    this->Instrument->OnMouseUp = [&](Rtl::TObject*, TMouseButton, TShiftState, TMouseCoordinate, TMouseCoordinate) {
        ++Releases;
    };
    // Actions off stops the turning, but the application's own handler must still run.
    this->Instrument->SetEnableActions(false);
    this->ClickAt(0);
    EXPECT_EQ(Releases, 1);
    EXPECT_EQ(this->Instrument->Value(), 0);
}

TYPED_TEST(RotaryControl, AClickOnTheCentreItselfIsTakenAsPointingToThreeOClock)
{
    // A click truly at 3 o'clock gives the value to compare with. On the dial that is (450 - 225)
    // / 27 = 8.33, so position 8.
    this->ClickAt(90);
    const float AtThree = this->Instrument->Value();
    this->Instrument->SetValue(0);
    // With both offsets zero there is no direction to compute; the control has to treat it as
    // angle 90 and not raise or stay at 0.
    this->ClickAtOffset(0, 0);
    EXPECT_EQ(this->Instrument->Value(), AtThree);
}

TYPED_TEST(RotaryControl, AnArcWithoutAStepLeavesThePositionWhereItIs)
{
    // Moves off 0 first, so that a fall back to 0 would show up as a change.
    this->ClickAt(0);
    const float Before = this->Instrument->Value();
    int Changes = 0;
    this->Instrument->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // No step: the stop angle on the start angle.
    this->Instrument->SetStopAngle(this->Instrument->StartAngle());
    for (double Angle : {0.0, 90.0, 180.0, 270.0})
        this->ClickAt(Angle);
    EXPECT_EQ(this->Instrument->Value(), Before);
    EXPECT_EQ(Changes, 0);
}

TYPED_TEST(RotaryControl, APointerWithoutADirectionLeavesThePositionWhereItIs)
{
    // NaN exists only where mouse coordinates are floating point; with whole-number coordinates
    // this branch is dropped and the test is skipped.
    if constexpr (std::is_floating_point_v<TMouseCoordinate>) {
        this->ClickAt(0);
        const float Before = this->Instrument->Value();
        const float NaN = std::numeric_limits<float>::quiet_NaN();
        // One coordinate at a time is NaN, since either alone leaves the angle undefined.
        this->Instrument->MouseUp(TMouseButton::mbLeft, TShiftState{}, NaN, 0);
        this->Instrument->MouseUp(TMouseButton::mbLeft, TShiftState{}, 0, NaN);
        EXPECT_EQ(this->Instrument->Value(), Before);
    } else {
        GTEST_SKIP() << "whole-number positions always have a direction";
    }
}

} // namespace
