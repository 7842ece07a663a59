#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace PathTest;

struct TCircle {
    double CenterX;
    double CenterY;
    double Radius;
};

double DistanceFrom(const TCircle& Circle, double X, double Y)
{
    return std::hypot(X - Circle.CenterX, Y - Circle.CenterY);
}

Gfx::TPointF CubicAt(const Gfx::TPointF& P0, const Gfx::TPointF& P1, const Gfx::TPointF& P2,
                     const Gfx::TPointF& P3, double T)
{
    const double U = 1 - T;
    auto Mix = [&](double A, double B, double C, double D) {
        return static_cast<float>(U * U * U * A + 3 * U * U * T * B + 3 * U * T * T * C
                                  + T * T * T * D);
    };
    return {Mix(P0.X, P1.X, P2.X, P3.X), Mix(P0.Y, P1.Y, P2.Y, P3.Y)};
}

// Every segment end lies on the circle, and so does the curve between them, within the
// error of a cubic quarter circle (2.7e-4 of the radius).
void ExpectOnCircle(const std::vector<TPathPoint>& Points, const TCircle& Circle)
{
    Gfx::TPointF Pen = Points.front().Point;
    for (size_t I = 1; I < Points.size(); ++I) {
        if (Points[I].Kind != TPathPointKind::CurveTo)
            continue;
        const Gfx::TPointF& End = Points[I + 2].Point;
        EXPECT_NEAR(DistanceFrom(Circle, End.X, End.Y), Circle.Radius, 1e-3) << "point " << I + 2;
        for (const double T : {0.25, 0.5, 0.75}) {
            const Gfx::TPointF At = CubicAt(Pen, Points[I].Point, Points[I + 1].Point, End, T);
            EXPECT_NEAR(DistanceFrom(Circle, At.X, At.Y), Circle.Radius, 3e-4 * Circle.Radius);
        }
        Pen = End;
        I += 2;
    }
}

int CurveCount(const std::vector<TPathPoint>& Points)
{
    int Count = 0;
    for (const TPathPoint& P : Points)
        Count += P.Kind == TPathPointKind::CurveTo;
    return Count / 3;
}

TEST(PathArcs, TwoHalfCirclesMakeACircle)
{
    Gfx::TZVPathData Path;
    Path.SetPathString("M10 50 A40 40 0 1 1 90 50 A40 40 0 1 1 10 50 Z");
    const std::vector<TPathPoint>& Points = Path.Points();
    EXPECT_EQ(CurveCount(Points), 4) << "a half circle is two quarter segments";
    ExpectOnCircle(Points, {50, 50, 40});
    EXPECT_EQ(Points.back(), Z(10, 50));
    const Gfx::TRectF Bounds = Path.GetBounds();
    EXPECT_NEAR(Bounds.Left, 10, 1e-3);
    EXPECT_NEAR(Bounds.Top, 10, 1e-3);
    EXPECT_NEAR(Bounds.Right, 90, 1e-3);
    EXPECT_NEAR(Bounds.Bottom, 90, 1e-3);
}

struct TArcCase {
    const char* Name;
    std::string Text;
    TCircle Circle;
    int Segments;
    // The end of the first segment tells which way round the arc goes.
    Gfx::TPointF FirstSegmentEnd;
};

class ArcDirections : public testing::TestWithParam<TArcCase> {};

TEST_P(ArcDirections, FollowTheFlags)
{
    const TArcCase& Case = GetParam();
    const std::vector<TPathPoint> Points = Parsed(Case.Text);
    EXPECT_EQ(CurveCount(Points), Case.Segments);
    ExpectOnCircle(Points, Case.Circle);
    ASSERT_GE(Points.size(), 4u);
    EXPECT_NEAR(Points[3].Point.X, Case.FirstSegmentEnd.X, 1e-3);
    EXPECT_NEAR(Points[3].Point.Y, Case.FirstSegmentEnd.Y, 1e-3);
}

// Sweep 1 turns the way positive angles do: clockwise on screen.
INSTANTIATE_TEST_SUITE_P(
    PathArcs, ArcDirections,
    testing::Values(
        TArcCase{"HalfCircleClockwise", "M0 0 A10 10 0 0 1 20 0", {10, 0, 10}, 2, {10, -10}},
        TArcCase{"HalfCircleAnticlockwise", "M0 0 A10 10 0 0 0 20 0", {10, 0, 10}, 2, {10, 10}},
        TArcCase{"SmallArcClockwise", "M0 0 A10 10 0 0 1 10 10", {0, 10, 10}, 1, {10, 10}},
        TArcCase{"LargeArcClockwise", "M0 0 A10 10 0 1 1 10 10", {10, 0, 10}, 3, {10, -10}},
        TArcCase{"SmallArcAnticlockwise", "M0 0 A10 10 0 0 0 10 10", {10, 0, 10}, 1, {10, 10}},
        TArcCase{"LargeArcAnticlockwise", "M0 0 A10 10 0 1 0 10 10", {0, 10, 10}, 3, {-10, 10}},
        // Radii too small to span the endpoints grow until they do: a half circle.
        TArcCase{"RadiiScaledUp", "M0 0 A1 1 0 0 1 20 0", {10, 0, 10}, 2, {10, -10}},
        TArcCase{"RelativeWithNegativeRadii", "M5 5 a-10 -10 0 0 1 20 0", {15, 5, 10}, 2,
                 {15, -5}},
        // A rotation of a circle changes nothing.
        TArcCase{"RotatedCircle", "M0 0 A10 10 45 0 1 20 0", {10, 0, 10}, 2, {10, -10}}),
    [](const testing::TestParamInfo<TArcCase>& Info) { return Info.param.Name; });

TEST(PathArcs, RotatedEllipseKeepsItsAxes)
{
    // Turned by 90 degrees the 20 by 10 radii run 10 across and 20 down: from the top of the
    // ellipse about (0, 20) to its bottom.
    const std::vector<TPathPoint> Points = Parsed("M0 0 A20 10 90 0 1 0 40");
    ASSERT_EQ(CurveCount(Points), 2);
    for (size_t I = 3; I < Points.size(); I += 3) {
        const double X = Points[I].Point.X / 10.0;
        const double Y = (Points[I].Point.Y - 20) / 20.0;
        EXPECT_NEAR(X * X + Y * Y, 1, 1e-5) << "segment end " << I;
    }
    // Clockwise from the top passes the right-hand side.
    EXPECT_NEAR(Points[3].Point.X, 10, 1e-4);
    EXPECT_NEAR(Points[3].Point.Y, 20, 1e-4);
    EXPECT_EQ(Points.back(), C(0, 40));
}

TEST(PathArcs, DegenerateArcs)
{
    // A zero radius draws a straight line; an arc to where it starts draws nothing.
    EXPECT_EQ(Parsed("M0 0 A0 5 0 0 1 20 0"), (std::vector<TPathPoint>{M(0, 0), L(20, 0)}));
    EXPECT_EQ(Parsed("M0 0 a5 0 0 0 1 20 10"), (std::vector<TPathPoint>{M(0, 0), L(20, 10)}));
    EXPECT_EQ(Parsed("M5 5 A10 10 0 0 1 5 5 L6 6"), (std::vector<TPathPoint>{M(5, 5), L(6, 6)}));
}

TEST(PathArcs, SegmentsSpanAtMostAQuarterTurn)
{
    // An arc of just over a quarter turn needs two segments, an exact one only one.
    EXPECT_EQ(CurveCount(Parsed("M0 0 A10 10 0 0 1 10 10")), 1);
    const double Angle = std::numbers::pi / 2 + 0.01;
    const std::string Beyond = "M10 0 A10 10 0 0 1 " + std::to_string(10 * std::cos(Angle)) + " "
                               + std::to_string(10 * std::sin(Angle));
    EXPECT_EQ(CurveCount(Parsed(Beyond)), 2);
}

} // namespace
