/*
 * Checks the angle arithmetic of the circular gauges against tables of worked cases, without a
 * drawing or a control. Start and stop angles with interval counts become steps, mark counts and
 * label values; an angle finds its nearest marker; a value or a time becomes a hand angle.
 * IsFullCircle comes first where marks are counted, because its answer is handed to the count
 * functions: on a closed ring the last mark would fall on the first, on an open arc it stands at
 * the stop angle. Hand angles are degrees clockwise from twelve o'clock, and the tests share no
 * state.
 */
#include "framework/ZV.Dravik.Instruments.CircularMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ZV::Dravik::CircularMath;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();

// The remainders by 360 keep the sign of the angle, so -90 and 270 give -90 and 270 and do not
// count as full, though they are a whole turn apart. -360 and 0 both give 0 and do. Comparing
// remainders also avoids subtracting the extreme angles, which would overflow.
TEST(CircularMath, FullCircleComparesTruncatingRemainders)
{
    struct TCase {
        int32_t Start, Stop;
        bool Full;
    };
    for (const TCase& C : {TCase{0, 360, true}, TCase{0, 0, true}, TCase{360, 720, true}, TCase{-360, 0, true},
                           TCase{-90, 270, false}, TCase{225, 495, false}, TCase{270, 360, false},
                           TCase{10, -350, false}, TCase{IntMin, IntMax, false}})
        EXPECT_EQ(IsFullCircle(C.Start, C.Stop), C.Full) << C.Start << ".." << C.Stop;
}

// Copies leave out the mark that is copied: 12 marks on a full ring are one original and 11
// copies. LastIndex is the index of the last major mark, counted from 0.
struct TArcCase {
    int32_t Start, Stop, Major, Minor;
    double MajorStep, MinorStep;
    int32_t MajorCopies, MinorCopies, LastIndex;
};

// Minor counts the marks between two major ones, so each major interval has Minor + 1 steps. For
// 225..495 with 10 and 4 the span is 270, the major step 27, the minor step 270 / (10 * 5) = 5.4,
// and the open arc takes 50 copies. A full ring of 12 and 4 has 60 steps of 6 degrees and 59
// copies.
TEST(CircularMath, StepsAndCopiesOfTheMarkerRings)
{
    const TArcCase Cases[] = {
        // The base defaults: 12 marks every 30 degrees, 60 minor marks every 6.
        {0, 360, 12, 4, 30, 6, 11, 59, 11},
        // An open arc has a mark at both ends.
        {225, 495, 10, 4, 27, 5.4, 10, 50, 10},
        {270, 360, 1, 0, 90, 90, 1, 1, 1},
        // A backwards arc steps backwards.
        {360, 0, 4, 1, -90, -45, 3, 7, 3},
        // No intervals: everything stays at the start angle, nothing divides by zero.
        {0, 360, 0, 4, 0, 0, 0, 0, 0},
        {225, 495, 0, 4, 0, 0, 0, 0, 0},
        {45, 45, 12, 4, 0, 0, 11, 59, 11},
        // Angles whose difference overflows 32 bits.
        {IntMin, IntMax, 1, 0, 4294967295.0, 4294967295.0, 1, 1, 1},
    };
    for (const TArcCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Start << ".." << C.Stop << " major " << C.Major << " minor " << C.Minor);
        const bool Full = IsFullCircle(C.Start, C.Stop);
        EXPECT_DOUBLE_EQ(MajorStep(C.Start, C.Stop, C.Major), C.MajorStep);
        EXPECT_DOUBLE_EQ(MinorStep(C.Start, C.Stop, C.Major, C.Minor), C.MinorStep);
        EXPECT_EQ(MajorCopies(Full, C.Major), C.MajorCopies);
        EXPECT_EQ(MinorCopies(Full, C.Major, C.Minor), C.MinorCopies);
        EXPECT_EQ(LastMajorIndex(Full, C.Major), C.LastIndex);
    }
}

// The number of minor intervals is Major * (Minor + 1), here far beyond 32 bits, and must be
// capped without wrapping round. An open arc may have as many copies as the cap, a full ring one
// fewer, since the original mark takes a place.
TEST(CircularMath, HugeMarkerCountsGenerateABoundedNumberOfMarks)
{
    EXPECT_EQ(MinorCopies(false, IntMax, IntMax), MaxGeneratedMarks);
    EXPECT_EQ(MinorCopies(true, IntMax, 0), MaxGeneratedMarks - 1);
    EXPECT_EQ(MajorCopies(false, IntMax), MaxGeneratedMarks);
    EXPECT_EQ(LastMajorIndex(false, 2000000000), MaxGeneratedMarks);
    EXPECT_EQ(MajorCopies(true, MaxGeneratedMarks), MaxGeneratedMarks - 1) << "counts up to the cap are kept";
    EXPECT_GT(MinorStep(0, 360, IntMax, IntMax), 0);
}

// Thinning has to change step and count together. If only the count were capped, the marks would
// stop part of the way round; step times drawn intervals must still give the whole span.
TEST(CircularMath, ARingBeyondTheCapIsThinnedEvenlyOverTheWholeArc)
{
    struct TCase {
        int32_t Start, Stop, Major, Minor;
    };
    // 12 000 and 20 000 minor intervals, 20 000 major ones.
    for (const TCase& C : {TCase{0, 360, 12, 999}, TCase{225, 495, 20, 999}, TCase{0, 360, 20000, 0},
                           TCase{240, 470, 20000, 4}}) {
        SCOPED_TRACE(testing::Message() << C.Start << ".." << C.Stop << " major " << C.Major << " minor " << C.Minor);
        const bool Full = IsFullCircle(C.Start, C.Stop);
        const double Span = C.Stop - C.Start;
        // The drawn marks close the ring (full circle) or reach the stop angle (open arc).
        const int32_t Closing = Full ? 1 : 0;
        // A full ring has one interval more than it has copies, the one leading back to the first
        // mark, hence Closing.
        EXPECT_NEAR(MinorStep(C.Start, C.Stop, C.Major, C.Minor) * (MinorCopies(Full, C.Major, C.Minor) + Closing),
                    Span, 1e-9);
        EXPECT_NEAR(MajorStep(C.Start, C.Stop, C.Major) * (MajorCopies(Full, C.Major) + Closing), Span, 1e-9);
        EXPECT_LE(MinorCopies(Full, C.Major, C.Minor), MaxGeneratedMarks);
        EXPECT_LE(LastMajorIndex(Full, C.Major), MaxGeneratedMarks);
        // The labels name the values where they stand.
        const int32_t Last = LastMajorIndex(Full, C.Major);
        // On a full ring the last label stops one step short of Max, because Max would stand where
        // Min does: with Last 11 it is 100 - 100 / 12, about 91.67. An open arc ends on Max
        // itself.
        EXPECT_NEAR(NumberLabelValue(Last, C.Major, 0, 100), Full ? 100 - 100.0 / (Last + 1) : 100, 1e-9);
    }
    // The step is the unthinned 360 / 20000 = 0.018 degrees, and 180 / 0.018 = 10000.
    EXPECT_EQ(ClosestMajorMarker(180, 0, 360, 20000), 10000) << "the nearest marker is found on the exact ring";
}

TEST(CircularMath, NumberLabelsRunFromMinToMax)
{
    for (int32_t I = 0; I <= 10; ++I)
        EXPECT_DOUBLE_EQ(NumberLabelValue(I, 10, 950, 1050), 950 + 10 * I) << I;
    EXPECT_DOUBLE_EQ(NumberLabelValue(11, 12, 0, 12), 11);
    EXPECT_DOUBLE_EQ(NumberLabelValue(0, 0, 5, 12), 5) << "no major markers: the one label is Min";
}

// The offset is (angle mod 360 + 45) / 720, a fraction of a path that goes round twice from 45
// degrees before twelve o'clock. For 495 that is (135 + 45) / 720 = 0.25. The remainder keeps its
// sign, so -90 gives -45 / 720 = -0.0625.
TEST(CircularMath, LabelStartOffsetsOnTheTextCircle)
{
    struct TCase {
        float Angle, Offset;
    };
    for (const TCase& C : {TCase{0, 0.0625f}, TCase{30, 0.104166667f}, TCase{60, 0.145833328f}, TCase{330, 0.520833313f},
                           TCase{225, 0.375f}, TCase{495, 0.25f}, TCase{360, 0.0625f}, TCase{720, 0.0625f},
                           TCase{-90, -0.0625f}, TCase{-450, -0.0625f}}) {
        EXPECT_FLOAT_EQ(LabelStartOffset(C.Angle), C.Offset) << C.Angle;
    }
    // Angles that are not finite are treated as 0 degrees.
    EXPECT_FLOAT_EQ(LabelStartOffset(std::numeric_limits<float>::quiet_NaN()), 0.0625f);
    EXPECT_FLOAT_EQ(LabelStartOffset(std::numeric_limits<float>::infinity()), 0.0625f);
    EXPECT_TRUE(std::isfinite(LabelStartOffset(std::numeric_limits<float>::max())));
}

// A difference above 180 is taken the other way round: 350 - 10 = 340 becomes 20.
TEST(CircularMath, AngleDistanceTakesTheShorterWayRound)
{
    EXPECT_FLOAT_EQ(AngleDistance(10, 350), 20);
    EXPECT_FLOAT_EQ(AngleDistance(350, 10), 20);
    EXPECT_FLOAT_EQ(AngleDistance(0, 180), 180);
    EXPECT_FLOAT_EQ(AngleDistance(225, 180), 45);
    EXPECT_FLOAT_EQ(AngleDistance(135, 180), 45);
}

struct TClosestCase {
    int32_t Start, Stop, Major;
    float P;
    int32_t Marker;
};

// The angle is measured from the start in steps and rounded: on 225..495 with step 27, 300 gives
// 75 / 27 = 2.78, so marker 3, and 0 counts as 360, giving 135 / 27 = 5. An angle in the gap of an
// open arc goes to the nearer end instead: 160 is 25 degrees from the stop at 135 and 65 from the
// start, so 10.
TEST(CircularMath, ClosestMajorMarkerOnFullAndOpenArcs)
{
    const TClosestCase Cases[] = {
        {225, 495, 10, 0, 5},
        {225, 495, 10, 10, 5},
        {225, 495, 10, 300, 3},
        // Exactly between the two ends, in the gap: the tie goes to the start.
        {225, 495, 10, 180, 0},
        {225, 495, 10, 200, 0},
        {225, 495, 10, 160, 10},
        // Halves round to even.
        {270, 360, 1, 315, 0},
        {270, 360, 1, 330, 1},
        {270, 360, 1, 100, 1},
        {270, 360, 1, 200, 0},
        {0, 270, 9, 330, 0},
        {0, 270, 9, 300, 9},
        // A full circle is not corrected: just before the start answers the last position.
        {0, 360, 12, 0, 0},
        {0, 360, 12, 44, 1},
        {0, 360, 12, 46, 2},
        {0, 360, 12, 359, 12},
        // Steps so small that the index lies beyond 32 bits: still the gap's nearer end.
        {0, 1, IntMax, 300, 0},
        {0, 1, IntMax, 2, IntMax},
    };
    for (const TClosestCase& C : Cases)
        EXPECT_EQ(ClosestMajorMarker(C.P, C.Start, C.Stop, C.Major), C.Marker)
            << C.Start << ".." << C.Stop << " / " << C.Major << " at " << C.P;
}

// A zero span or zero intervals leave no step to divide by, so each position answers marker 0.
TEST(CircularMath, ClosestMajorMarkerWithoutIntervalsAnswersTheOnlyMarker)
{
    for (float P : {0.0f, 90.0f, 200.0f, 359.0f}) {
        EXPECT_EQ(ClosestMajorMarker(P, 45, 45, 12), 0) << "start equals stop, at " << P;
        EXPECT_EQ(ClosestMajorMarker(P, 0, 360, 0), 0) << "no major markers, at " << P;
        EXPECT_EQ(ClosestMajorMarker(P, 225, 495, 0), 0) << "no major markers, open arc, at " << P;
    }
    EXPECT_EQ(ClosestMajorMarker(std::numeric_limits<float>::quiet_NaN(), 0, 360, 12), 0);
}

// The value's share of the range is laid over the arc: 1000 in 950..1050 is one half, and 225 +
// 270 / 2 = 360. The result is not brought back below 360, so the top of that range gives 495, and
// a backwards arc simply counts down.
TEST(CircularMath, ValueAnglesAcrossTheRange)
{
    struct TCase {
        float Value, Min, Max;
        int32_t Start, Stop;
        float Angle;
    };
    const float Nan = std::numeric_limits<float>::quiet_NaN();
    const float Big = std::numeric_limits<float>::max();
    for (const TCase& C : {TCase{0, 0, 12, 0, 360, 0}, TCase{3, 0, 12, 0, 360, 90}, TCase{12, 0, 12, 0, 360, 360},
                           TCase{950, 950, 1050, 225, 495, 225}, TCase{1000, 950, 1050, 225, 495, 360},
                           TCase{1050, 950, 1050, 225, 495, 495}, TCase{6, 0, 12, 360, 0, 180},
                           // An empty range, a value that gives no angle: the start angle.
                           TCase{5, 5, 5, 30, 300, 30}, TCase{Nan, 0, 12, 30, 300, 30},
                           TCase{Big, -Big, -Big, 30, 300, 30}, TCase{Big, 0, 1, 0, 360, 0}}) {
        EXPECT_FLOAT_EQ(ValueAngle(C.Value, C.Min, C.Max, C.Start, C.Stop), C.Angle)
            << C.Value << " in " << C.Min << ".." << C.Max << " on " << C.Start << ".." << C.Stop;
    }
}

// The hour hand moves on with the minutes but not the seconds: 15:30:45 gives 3 * 30 + 30 / 2 =
// 105. The minute hand does follow the seconds, 30 * 6 + 45 / 10 = 184.5, and the second hand
// takes 6 degrees a second.
TEST(CircularMath, ClockAnglesOfATimeOfDay)
{
    struct TCase {
        uint16_t H, M, S;
        float Hour, Minute, Second;
    };
    for (const TCase& C : {TCase{15, 30, 45, 105, 184.5f, 270}, TCase{0, 0, 0, 0, 0, 0}, TCase{12, 0, 0, 0, 0, 0},
                           TCase{6, 15, 30, 187.5f, 93, 180}, TCase{23, 59, 59, 359.5f, 359.9f, 354}}) {
        const TClockAngles A = TimeAngles(C.H, C.M, C.S);
        EXPECT_FLOAT_EQ(A.Hour, C.Hour) << C.H << ":" << C.M << ":" << C.S;
        EXPECT_FLOAT_EQ(A.Minute, C.Minute) << C.H << ":" << C.M << ":" << C.S;
        EXPECT_FLOAT_EQ(A.Second, C.Second) << C.H << ":" << C.M << ":" << C.S;
    }
}

// The hand is drawn pointing left, so the matrix turns it by the angle plus 90 about the pivot. y
// grows downwards, which is why angle 0 puts the tip at the smaller y, 752.36.
TEST(CircularMath, HandMatrixTurnsANineOClockHandToItsAngle)
{
    const Gfx::TPointF Pivot{200, 852.36224f};
    const Gfx::TPointF Tip{100, 852.36224f};
    struct TCase {
        float Angle;
        float X, Y;
    };
    for (const TCase& C : {TCase{0, 200, 752.36224f}, TCase{90, 300, 852.36224f}, TCase{180, 200, 952.36224f},
                           TCase{270, 100, 852.36224f}, TCase{-90, 100, 852.36224f}}) {
        const Gfx::TPointF P = Gfx::ZVTransformPoint(Tip, HandMatrix(Pivot, C.Angle));
        EXPECT_NEAR(P.X, C.X, 1e-3) << C.Angle;
        EXPECT_NEAR(P.Y, C.Y, 1e-3) << C.Angle;
    }
    // Marks are drawn at twelve o'clock and need no extra quarter turn: 90 degrees about the box
    // centre (50, 50) takes the top middle to the right middle.
    const Gfx::TPointF Mark = Gfx::ZVTransformPoint({50, 0}, MarkerBoxRotation(90));
    EXPECT_NEAR(Mark.X, 100, 1e-4);
    EXPECT_NEAR(Mark.Y, 50, 1e-4);
}

} // namespace
