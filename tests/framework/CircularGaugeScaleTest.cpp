// The circular gauge's scale and hands: markers, labels, hand angles for values and times,
// the nearest marker, and arcs or ranges without intervals.

#include "CircularGaugeTestFixture.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/svg/SVGDocument.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace CircularGaugeTest {
namespace {

using PixelChecks::ColorNear;

// The first point of every figure of a marker group's one path.
std::vector<Gfx::TPointF> MarkStarts(Svg::TSVGGraphicElement& Group)
{
    std::vector<Gfx::TPointF> Starts;
    // With no marks the group has no path at all, so there is no first item to look at.
    if (Group.Items().Count() == 0)
        return Starts;
    // A fatal ASSERT can't be used in a function that returns a value, so a wrong count is
    // reported and the reading goes on with the first path.
    EXPECT_EQ(Group.Items().Count(), 1) << "one path per marker group";
    // Each mark is a figure of its own and opens with a MoveTo, so the number of points returned
    // is the number of marks. The cast to a reference throws if the item is no path.
    for (const Gfx::TPathPoint& P : dynamic_cast<Svg::TSVGPath&>(*Group.Items()[0]).Data().Points())
        if (P.Kind == Gfx::TPathPointKind::MoveTo)
            Starts.push_back(P.Point);
    return Starts;
}

// Where a mark starting at Box (in the 100 by 100 marker box, at 12 o'clock) lies when turned by Angle.
Gfx::TPointF TurnedMark(const Gfx::TPointF& Box, double Angle)
{
    return Gfx::ZVTransformPoint(Box, ZV::Dravik::CircularMath::MarkerBoxRotation(static_cast<float>(Angle)));
}

// Offset is the place on the text path where the label starts. The tests below expect 0.0625 at 12
// o'clock plus angle / 720, so a full turn takes up 0.5.
struct TLabel {
    std::string Text;
    float Offset;
};

std::vector<TLabel> LabelsShown(Svg::TSVGGraphicElement& Group)
{
    std::vector<TLabel> Shown;
    for (Svg::TSVGElement* Text : Group.Items()) {
        // The text of a label sits in the first child of its element, a text path, and not in the
        // element itself.
        auto& OnPath = dynamic_cast<Svg::TSVGTextPath&>(*Text->Items()[0]);
        Shown.push_back({OnPath.Text(), OnPath.StartOffset().Value()});
    }
    return Shown;
}

// Fixture for tests that may change the number settings, which are shared by everything in the
// process.
class CircularScale : public CircularGaugeOnForm {
protected:
    // Without this a decimal comma set by one test would show up in the labels of the tests that
    // run after it.
    void TearDown() override { Rtl::FormatSettings() = Saved; }

    // The major line's first point and the minor line's.
    static constexpr Gfx::TPointF MajorStart{49.5f, 0};
    // Both lines start at the rim (y 0), a little left of the box's centre line at x 50: the major
    // one by 0.5, the minor one by 0.25.
    static constexpr Gfx::TPointF MinorStart{49.75f, 0};

    // Copied while the fixture is constructed, so before the test body can change anything.
    Rtl::TFormatSettings Saved = Rtl::FormatSettings();
};

// The tolerance holds for each coordinate by itself, not for the distance between the points.
void ExpectNear(const Gfx::TPointF& Actual, const Gfx::TPointF& Expected, double Tolerance, const std::string& What)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
}

// Twelve major intervals split into five give 60 minor marks. The minor ring includes the places
// of the major marks, so every fifth minor angle is a major one.
TEST_F(CircularScale, DefaultRingHasMarksEveryThirtyAndEverySixDegrees)
{
    const auto Major = MarkStarts(E("BigMarkers"));
    const auto Minor = MarkStarts(E("SmallMarkers"));
    ASSERT_EQ(Major.size(), 12u);
    ASSERT_EQ(Minor.size(), 60u);
    for (size_t I = 0; I < Major.size(); ++I)
        ExpectNear(Major[I], TurnedMark(MajorStart, 30.0 * I), 1e-3, "major " + std::to_string(I));
    for (size_t I = 0; I < Minor.size(); ++I)
        ExpectNear(Minor[I], TurnedMark(MinorStart, 6.0 * I), 1e-3, "minor " + std::to_string(I));
}

// An open arc has one mark more than intervals: 270 degrees in 10 steps of 27 give 11 marks, from
// 225 to 495.
TEST_F(CircularScale, OpenArcHasMarksAndLabelsAtBothEnds)
{
    Gauge->SetStartAngle(225);
    Gauge->SetStopAngle(495);
    Gauge->SetMajorMarkers(10);
    // Max goes first so that Min stays below it at each step: 0..12, then 0..1050, then 950..1050.
    Gauge->SetMax(1050);
    Gauge->SetMin(950);
    const auto Major = MarkStarts(E("BigMarkers"));
    ASSERT_EQ(Major.size(), 11u);
    for (size_t I = 0; I < Major.size(); ++I)
        ExpectNear(Major[I], TurnedMark(MajorStart, 225 + 27.0 * I), 1e-3, "major " + std::to_string(I));
    // Ten major intervals of five minor ones, and the closing mark at the end: 10 * 5 + 1.
    EXPECT_EQ(MarkStarts(E("SmallMarkers")).size(), 51u);

    const auto Shown = LabelsShown(E("MeasurementLabels"));
    ASSERT_EQ(Shown.size(), 11u);
    for (size_t I = 0; I < Shown.size(); ++I)
        EXPECT_EQ(Shown[I].Text, std::to_string(950 + 10 * I));
    // 0.0625 + 225 / 720 = 0.375. For the last label 495 is first brought down to 135, and 0.0625
    // + 135 / 720 = 0.25.
    EXPECT_FLOAT_EQ(Shown.front().Offset, 0.375f) << "225 degrees";
    EXPECT_FLOAT_EQ(Shown.back().Offset, 0.25f) << "495 degrees, that is 135";
}

// A full circle has 12 labels, not 13, since the one for Max would lie on the first. Each is 30 /
// 720 = 1/24 further along the path.
TEST_F(CircularScale, DefaultLabelsSitEveryThirtyDegreesFromTwelveOClock)
{
    const auto Shown = LabelsShown(E("MeasurementLabels"));
    ASSERT_EQ(Shown.size(), 12u);
    for (size_t I = 0; I < Shown.size(); ++I)
        EXPECT_NEAR(Shown[I].Offset, 0.0625 + I / 24.0, 1e-6) << I;
    EXPECT_FLOAT_EQ(Shown[1].Offset, 0.104166667f);
    EXPECT_FLOAT_EQ(Shown[11].Offset, 0.520833313f);
}

TEST_F(CircularScale, LabelAnglesAccumulateInSinglePrecision)
{
    // Far from 0 a single cannot hold a step of 0.3 degrees: each sum rounds back to the start,
    // where angles recomputed from the index would move on by whole degrees.
    Gauge->SetStopAngle(10000003);
    Gauge->SetStartAngle(10000000);
    // The arc of 3 degrees in 10 intervals gives the step of 0.3. Singles of this size are whole
    // numbers, so 10000000 + 0.3 is 10000000 again.
    Gauge->SetMajorMarkers(10);
    const auto Shown = LabelsShown(E("MeasurementLabels"));
    ASSERT_EQ(Shown.size(), 11u);
    for (const TLabel& L : Shown)
        EXPECT_FLOAT_EQ(L.Offset, ZV::Dravik::CircularMath::LabelStartOffset(10000000));
}

// Counts are cut off at 0 from below, and shapes are either built in or a path given by the user.
// The steps build on each other, so their order matters.
TEST_F(CircularScale, MarkerCountsAndShapes)
{
    Gauge->SetMinorMarkers(0);
    EXPECT_EQ(E("SmallMarkers").Items().Count(), 0);
    Gauge->SetMinorMarkers(-3);
    EXPECT_EQ(Gauge->MinorMarkers(), 0);
    Gauge->SetMajorMarkers(-1);
    EXPECT_EQ(Gauge->MajorMarkers(), 0);
    // The count given is compared, not the one it becomes: -1 against 0 is a change.
    Settle();
    Gauge->SetMajorMarkers(-1);
    EXPECT_GE(NewRepaints(), 1);
    Gauge->SetMajorMarkers(6);
    Gauge->SetMinorMarkers(1);
    EXPECT_EQ(MarkStarts(E("BigMarkers")).size(), 6u);
    // One minor mark between two major ones halves each interval: 6 * (1 + 1) = 12.
    EXPECT_EQ(MarkStarts(E("SmallMarkers")).size(), 12u);

    Settle();
    Gauge->SetMajorMarker(TMarker::gmDiamond);
    // Unlike the hands, the markers belong to the buffered picture, so a new shape has to renew
    // the buffers.
    EXPECT_TRUE(Gauge->NeedBuffers());
    EXPECT_GE(NewRepaints(), 1);
    ExpectNear(MarkStarts(E("BigMarkers"))[0], {50, 0}, 1e-4, "the diamond starts at the rim");
    Gfx::TZVPathData Diamond;
    // The pairs after the first are relative lines, so the corners are (50, 0), (51, 2.5), (50, 5)
    // and (49, 2.5): 2 wide and 5 high.
    Diamond.SetPathString("m 50,0 1,2.5 -1,2.5 -1,-2.5 1,-2.5 z");
    EXPECT_EQ(Gauge->MajorMarkerPath().Points(), Diamond.Points());

    Gfx::TZVPathData Custom;
    Custom.SetPathString("M 40,0 60,0 50,8 Z");
    Settle();
    Gauge->SetMinorMarkerPath(Custom);
    // Giving a path switches the shape to custom by itself, without a call of SetMinorMarker.
    EXPECT_EQ(Gauge->MinorMarker(), TMarker::gmCustom);
    EXPECT_EQ(NewRepaints(), 1) << "only the path's own change: the shape setter does not run";
    ExpectNear(MarkStarts(E("SmallMarkers"))[0], {40, 0}, 1e-4, "the custom shape is used");
    // A full initialisation keeps a custom shape.
    Gauge->BeginUpdate();
    Gauge->EndUpdate();
    ExpectNear(MarkStarts(E("SmallMarkers"))[0], {40, 0}, 1e-4, "still custom");
}

// The refusal has to come before the value is stored. A stored unknown shape would only cause
// trouble later, when an initialisation looks for its path.
TEST_F(CircularScale, AShapeOutsideTheEnumerationIsRefusedAndTheGaugeKeepsWorking)
{
    Gauge->SetMajorMarker(TMarker::gmDiamond);
    EXPECT_THROW(Gauge->SetMajorMarker(static_cast<TMarker>(99)), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Gauge->SetMinorMarker(static_cast<TMarker>(-1)), Rtl::EArgumentOutOfRange);
    // Each getter still gives the shape from before the refused call, the diamond set above and
    // the line the gauge began with.
    EXPECT_EQ(Gauge->MajorMarker(), TMarker::gmDiamond);
    EXPECT_EQ(Gauge->MinorMarker(), TMarker::gmLine);
    Gauge->BeginUpdate();
    EXPECT_NO_THROW(Gauge->EndUpdate()) << "the next initialisation still finds a shape";
    ExpectNear(MarkStarts(E("BigMarkers"))[0], {50, 0}, 1e-4, "still the diamond");
}

// Markers and labels are built once, when the bracket closes, from the values that hold by then.
TEST_F(CircularScale, BuildersWaitForTheUpdateBracket)
{
    Gauge->BeginUpdate();
    Gauge->SetMajorMarkers(4);
    Gauge->SetMax(4);
    EXPECT_EQ(MarkStarts(E("BigMarkers")).size(), 12u) << "nothing regenerated inside the bracket";
    // The label list is still the old one too, so marks and labels agree even inside the bracket.
    EXPECT_EQ(Gauge->Labels().Count(), 12);
    Gauge->EndUpdate();
    EXPECT_EQ(MarkStarts(E("BigMarkers")).size(), 4u);
    EXPECT_EQ(LabelsShown(E("MeasurementLabels")).size(), 4u);
    // Four intervals over 0..4 are one unit each: 0, 1, 2 and 3. The label for 4 would fall on the
    // first and is left out.
    EXPECT_EQ(Gauge->Labels()[3], "3");
}

TEST_F(CircularScale, LabelTextsFollowTheFormatAndTheNumberSettings)
{
    // Twelve intervals over 0..3 step by 0.25, so the first labels stand for 0, 0.25, 0.5 and
    // 0.75.
    Gauge->SetMax(3);
    auto Texts = [&] {
        std::vector<std::string> T;
        for (const TLabel& L : LabelsShown(E("MeasurementLabels")))
            T.push_back(L.Text);
        // Four labels are enough to show the rounding. Taking them needs at least four in the
        // group, and the marker count left at 12 sees to that.
        return std::vector<std::string>(T.begin(), T.begin() + 4);
    };
    // With one decimal 0.25 becomes 0.3 and 0.75 becomes 0.8: halves are rounded away from zero.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "0.3", "0.5", "0.8"}));
    Gauge->SetFormatStr("0.00");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75"}));
    Rtl::FormatSettings().DecimalSeparator = ",";
    // The new format also regenerates the labels, and it is then that the changed separator is
    // read.
    Gauge->SetFormatStr("0.#");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "0,3", "0,5", "0,8"}));
}

TEST_F(CircularScale, LabelsSetByTheUserAreLaidOutWithEmptyPlacesForMissingLines)
{
    Rtl::TStringList Two{"low", "high"};
    Settle();
    Gauge->SetLabels(Two);
    EXPECT_TRUE(Gauge->NeedBuffers());
    const auto Shown = LabelsShown(E("MeasurementLabels"));
    // The number of places follows from the markers, not from the lines: two lines still give
    // twelve labels, ten of them empty.
    ASSERT_EQ(Shown.size(), 12u);
    EXPECT_EQ(Shown[0].Text, "low");
    EXPECT_EQ(Shown[1].Text, "high");
    EXPECT_EQ(Shown[2].Text, "");
    Rtl::TStringList Many;
    for (int I = 0; I < 20; ++I)
        Many.Add("L" + std::to_string(I));
    Gauge->SetLabels(Many);
    EXPECT_EQ(LabelsShown(E("MeasurementLabels")).size(), 12u) << "lines beyond the positions are not shown";
}

// Angle is the expected one as computed, not brought into one turn, so 360 and 495 can occur.
struct TValueCase {
    int32_t Start, Stop;
    float Min, Max, Value, Angle;
};

TEST_F(CircularScale, HandsPointAtTheValuesAngle)
{
    // The expected angle is Start + (Value - Min) / (Max - Min) * (Stop - Start). For 1000 in
    // 950..1050 on 225..495 that is 225 + 0.5 * 270 = 360. On the backward arc 360..0, 3 of 12
    // gives 360 - 90 = 270.
    const TValueCase Cases[] = {
        {0, 360, 0, 12, 3, 90},       {0, 360, 0, 12, 7.5f, 225},      {0, 360, 0, 12, 12, 360},
        {0, 360, 0, 12, 0.5f, 15},    {225, 495, 950, 1050, 1000, 360}, {225, 495, 950, 1050, 950, 225},
        {225, 495, 950, 1050, 1050, 495}, {360, 0, 0, 12, 3, 270},
    };
    for (const TValueCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Value << " in " << C.Min << ".." << C.Max << " on " << C.Start << ".."
                                        << C.Stop);
        Gauge->SetStartAngle(C.Start);
        Gauge->SetStopAngle(C.Stop);
        // The range of the case before still holds here, and one bound can push the other. Setting
        // Max on both sides of Min leaves the wanted pair after 0..12 as well as after 950..1050.
        Gauge->SetMax(C.Max);
        Gauge->SetMin(C.Min);
        Gauge->SetMax(C.Max);
        Gauge->SetValue(C.Value);
        // A value turns all three hands to the same angle; only a time sets them apart.
        for (const char* Id : {"BigHand", "LittleHand", "ThinHand"})
            ExpectNear(HandPoint(E(Id), 100), AtAngle(C.Angle, 100), 1e-2, Id);
    }
}

// Hands decides only what is shown. A hidden hand keeps following the value, so it is in the right
// place when it is shown again.
TEST_F(CircularScale, HandsHiddenByHandsAreStillTurned)
{
    Settle();
    Gauge->SetHands({THand::ghBig});
    EXPECT_FALSE(Gauge->NeedBuffers()) << "the hands are the moving element";
    EXPECT_EQ(NewRepaints(), 1);
    EXPECT_TRUE(E("BigHand").Visible());
    EXPECT_FALSE(E("LittleHand").Visible());
    EXPECT_FALSE(E("ThinHand").Visible());
    EXPECT_FALSE(E("KnobSwitch").Visible()) << "not a hand of Hands";
    Gauge->SetValue(6);
    ExpectNear(HandPoint(E("LittleHand"), 100), AtAngle(180, 100), 1e-2, "little hand");
}

TEST_F(CircularScale, HandsTurnAtOnceInsideTheUpdateBracketAboutTheKnobAsItIsNow)
{
    Gauge->BeginUpdate();
    Settle();
    // Markers and labels wait for the end of the bracket, the hands do not: 3 of 12 is 90 degrees
    // at once, with one repaint and no new buffers.
    Gauge->SetValue(3);
    EXPECT_EQ(NewRepaints(), 1);
    EXPECT_FALSE(Gauge->NeedBuffers());
    ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(90, 100), 1e-2, "inside the bracket");
    Gauge->EndUpdate();
    // The pivot is the knob's centre at the time of turning, not the one at load.
    E("Knob").SetMatrix(Gfx::CreateTranslateZVMatrix(10, 0));
    Gauge->SetValue(6);
    // At rest the hand points to 9 o'clock, so its point 100 left of the old pivot is 110 away
    // from a centre moved 10 to the right. Half way round the dial it therefore hangs 110 below
    // the new centre.
    ExpectNear(HandPoint(E("BigHand"), 100), {Pivot.X + 10, Pivot.Y + 110}, 1e-2, "about the moved knob");
    // Without a knob the hands are not turned.
    const Gfx::TMatrix Before = E("BigHand").Matrix();
    // Once the element is gone the id leads to nothing, and the value must still be accepted
    // without a pivot to turn about.
    delete &E("Knob");
    Gauge->SetValue(9);
    EXPECT_EQ(E("BigHand").Matrix(), Before);
}

// Such an angle would put values that are not finite into the matrix, and the hand could no longer
// be drawn.
TEST_F(CircularScale, AnAngleThatIsNotANumberLeavesTheHandWhereItWas)
{
    Gauge->SetHands({THand::ghBig});
    Gauge->SetValue(3);
    const Gfx::TMatrix Before = E("BigHand").Matrix();
    for (float Angle : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        // Called directly so that the angle itself arrives as given, without a range calculation
        // in between.
        Gauge->DoUpdateElement("BigHand", Angle);
        EXPECT_EQ(E("BigHand").Matrix(), Before) << Angle;
    }
    // The hand is still painted where it was.
    const auto B = Paint();
    // Value 3 put the hand at 90 degrees, so that is where it must still be seen.
    EXPECT_TRUE(ColorNear(PixelAt(*B, AtAngle(90, 100)), 0xFFFFFFFF, 60));
}

// A gauge whose big hand is another element, as the rotary controls have.
class TKnobSwitchGauge : public TGaugeUnderTest {
public:
    void Create(Rtl::TComponent* AOwner) override
    {
        // The id has to be in place before the base Create runs, so that whatever it does with the
        // big hand already goes to the other element.
        FBigHandId = "KnobSwitch";
        TGaugeUnderTest::Create(AOwner);
    }
};

// Two ways lead to a big hand. Colour and value go through FBigHandId, while time and Hands use
// the element called BigHand whatever that id is.
TEST(CircularScaleBigHandId, ColourAndValueGoToTheBigHandIdTimeAndVisibilityToTheLiteralBigHand)
{
    std::unique_ptr<TKnobSwitchGauge> G(Rtl::New<TKnobSwitchGauge>(nullptr));
    EXPECT_EQ(G->BigHandColor(), 0xFFA9A9A9u) << "read from the switch";
    G->SetBigHandColor(0xFF00FF00);
    EXPECT_EQ(G->Element("KnobSwitch").Fill().Color(), 0xFF00FF00u);
    EXPECT_EQ(G->Element("BigHand").Fill().Color(), 0xFFFFFFFFu);

    G->SetValue(3);
    EXPECT_FALSE(Gfx::IsIdentityMatrix(G->Element("KnobSwitch").Matrix()));
    EXPECT_TRUE(Gfx::IsIdentityMatrix(G->Element("BigHand").Matrix()));
    // A quarter past puts the minute hand at 90 degrees, half a turn from its rest at 270, so its
    // matrix can't be the identity by chance.
    G->SetTime(Rtl::EncodeTime(1, 15, 0, 0));
    EXPECT_FALSE(Gfx::IsIdentityMatrix(G->Element("BigHand").Matrix())) << "the minute hand is the literal one";

    // The switch is shown by hand first. Hands without ghBig then hides BigHand and must leave the
    // switch as it is.
    G->Element("KnobSwitch").SetVisible(true);
    G->SetHands({THand::ghLittle});
    EXPECT_FALSE(G->Element("BigHand").Visible());
    EXPECT_TRUE(G->Element("KnobSwitch").Visible()) << "Hands does not decide the switch";
}

TEST_F(CircularScale, TimeTurnsHourMinuteAndSecondHands)
{
    int Changes = 0;
    Gauge->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // 999 milliseconds would move a smoothly running second hand by almost 6 degrees. Both rounds
    // expect the same angles, so the milliseconds are dropped.
    for (uint16_t MSec : {0, 999}) {
        SCOPED_TRACE(MSec);
        Settle();
        Gauge->SetTime(Rtl::EncodeDateTime(2024, 5, 17, 15, 30, 45, MSec));
        EXPECT_FALSE(Gauge->NeedBuffers());
        EXPECT_EQ(NewRepaints(), 1);
        // 15:30 is 3.5 hours on the dial, 3.5 * 30 = 105; the 45 seconds don't count. The minute
        // hand does take them in: 30.75 * 6 = 184.5. The second hand stands at 45 * 6 = 270.
        ExpectNear(HandPoint(E("LittleHand"), 100), AtAngle(105, 100), 1e-2, "hour");
        ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(184.5, 100), 1e-2, "minute");
        ExpectNear(HandPoint(E("ThinHand"), 100), AtAngle(270, 100), 1e-2, "second");
    }
    // One event per SetTime, not one per hand, and also for the second time, which differs only in
    // its milliseconds.
    EXPECT_EQ(Changes, 2);
}

// The check runs before anything is touched: after the exception the time, the hands, the event
// count and the repaint count are as they were.
TEST_F(CircularScale, ATimeOutsideTheCalendarIsRefusedBeforeItIsStored)
{
    const Rtl::TDateTime Quarter = Rtl::EncodeTime(3, 15, 0, 0);
    Gauge->SetTime(Quarter);
    const Gfx::TMatrix Pose = E("BigHand").Matrix();
    int Changes = 0;
    Gauge->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    Settle();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    for (double Time : {std::numeric_limits<double>::quiet_NaN(), Inf, -Inf, -693595.0, 2958466.0, 1e300}) {
        SCOPED_TRACE(Time);
        EXPECT_THROW(Gauge->SetTime(Time), Rtl::EConvertError);
        EXPECT_EQ(Gauge->Time(), Quarter);
        EXPECT_EQ(E("BigHand").Matrix(), Pose) << "the hands stay where they were";
    }
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(NewRepaints(), 0);
    // So a form written afterwards reads back.
    const std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Rtl::WriteComponentText(*Gauge), nullptr));
    EXPECT_EQ(dynamic_cast<TGaugeUnderTest&>(*Read).Time(), Quarter);
    Gauge->SetValue(3);
    ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(90, 100), 1e-2, "the hands still turn");
}

TEST_F(CircularScale, ClosestMajorMarkerOnTheGaugesArc)
{
    EXPECT_EQ(Gauge->GetClosestMajorMarker(100), 3);
    // 359 / 30 is 11.97 and rounds to 12. That is the same place as marker 0, but the index is not
    // wrapped.
    EXPECT_EQ(Gauge->GetClosestMajorMarker(359), 12) << "a full circle is not corrected";
    Gauge->SetStartAngle(225);
    Gauge->SetStopAngle(495);
    Gauge->SetMajorMarkers(10);
    // The angle is taken onto the arc first: 0 counts as 360, and (360 - 225) / 27 = 5. For 300 it
    // is 75 / 27 = 2.78, rounded to 3.
    EXPECT_EQ(Gauge->GetClosestMajorMarker(0), 5);
    EXPECT_EQ(Gauge->GetClosestMajorMarker(300), 3);
    // The gap runs from 135 to 225, so 180 is 45 degrees from either end.
    EXPECT_EQ(Gauge->GetClosestMajorMarker(180), 0) << "the tie in the gap goes to the start";
}

TEST_F(CircularScale, EmptyRangePutsTheHandsOnTheStartAngle)
{
    Gauge->SetStartAngle(30);
    // SetMin and SetMax push the bounds apart, so equal bounds are forced. The value's share of
    // the range would then be a division by zero, and the start angle is used instead.
    Gauge->ForceRange(5, 5);
    Gauge->SetValue(5);
    for (const char* Id : {"BigHand", "LittleHand", "ThinHand"})
        ExpectNear(HandPoint(E(Id), 100), AtAngle(30, 100), 1e-2, Id);
    // A bound pushed by one unit that rounds back onto the other one.
    Gauge->SetMax(16777216.0f);
    // 16777216 is 2^24, where singles are two apart going up. Max pushed to 16777217 rounds back
    // to 16777216, so the range is empty through the ordinary setters too.
    Gauge->SetMin(16777216.0f);
    EXPECT_EQ(Gauge->Min(), Gauge->Max());
    ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(30, 100), 1e-2, "pushed bounds");
    EXPECT_EQ(Gauge->Labels().Count(), 13) << "the open arc 30..360 with a label at both ends";
}

// Zero major markers mean zero intervals to divide by. The builders fall back to the single
// position at the start angle, and the value still uses the whole arc.
TEST_F(CircularScale, NoMajorMarkersLeaveOneMinorMarkAndOneLabelAtTheStart)
{
    Gauge->SetStartAngle(60);
    Gauge->SetMin(2);
    Gauge->SetMajorMarkers(0);
    EXPECT_EQ(E("BigMarkers").Items().Count(), 0);
    const auto Minor = MarkStarts(E("SmallMarkers"));
    ASSERT_EQ(Minor.size(), 1u);
    ExpectNear(Minor[0], TurnedMark(MinorStart, 60), 1e-3, "the start angle");
    const auto Shown = LabelsShown(E("MeasurementLabels"));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Text, "2") << "Min";
    EXPECT_FLOAT_EQ(Shown[0].Offset, ZV::Dravik::CircularMath::LabelStartOffset(60));
    // There is no marker to choose from, and the answer is index 0 whatever the angle.
    EXPECT_EQ(Gauge->GetClosestMajorMarker(200), 0);
    Gauge->SetValue(7);
    // 7 lies half way in 2..12, so the hand goes half of the 300 degrees beyond 60, to 210.
    ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(60 + 300 * (5 / 10.0), 100), 1e-2, "the hands still follow");
}

// Equal angles count as a full circle, so there is no thirteenth mark, but the step between
// positions is 0.
TEST_F(CircularScale, StartEqualToStopPutsEverythingOnTheStartAngle)
{
    Gauge->SetStopAngle(45);
    Gauge->SetStartAngle(45);
    const auto Major = MarkStarts(E("BigMarkers"));
    ASSERT_EQ(Major.size(), 12u) << "a full circle of twelve positions, all in one place";
    for (const Gfx::TPointF& P : Major)
        ExpectNear(P, TurnedMark(MajorStart, 45), 1e-3, "major");
    for (const Gfx::TPointF& P : MarkStarts(E("SmallMarkers")))
        ExpectNear(P, TurnedMark(MinorStart, 45), 1e-3, "minor");
    for (const TLabel& L : LabelsShown(E("MeasurementLabels")))
        EXPECT_FLOAT_EQ(L.Offset, ZV::Dravik::CircularMath::LabelStartOffset(45));
    // With a step of 0 there is nothing to divide the angle by, and the first marker is the answer
    // for any position.
    for (float P : {0.0f, 45.0f, 200.0f})
        EXPECT_EQ(Gauge->GetClosestMajorMarker(P), 0) << P;
    Gauge->SetValue(9);
    ExpectNear(HandPoint(E("BigHand"), 100), AtAngle(45, 100), 1e-2, "the hands stay at the start");
}

} // namespace
} // namespace CircularGaugeTest
