/*
 * Checks the rectangle GetBounds reports for a path against one worked out by hand. Each table row
 * pairs a path text with its expected edges, and one shared test parses the text and compares the
 * four sides. A separate test covers paths that draw nothing.
 */
#include "PathTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PathTest;

struct TBoundsCase {
    const char* Name;
    std::string Text;
    Gfx::TRectF Expected;
};

class PathBounds : public testing::TestWithParam<TBoundsCase> {};

TEST_P(PathBounds, AreTight)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(GetParam().Text);
    const Gfx::TRectF Bounds = Path.GetBounds();
    const Gfx::TRectF& Expected = GetParam().Expected;
    EXPECT_NEAR(Bounds.Left, Expected.Left, 1e-4);
    EXPECT_NEAR(Bounds.Top, Expected.Top, 1e-4);
    EXPECT_NEAR(Bounds.Right, Expected.Right, 1e-4);
    EXPECT_NEAR(Bounds.Bottom, Expected.Bottom, 1e-4);
}

// CurveBulgingRight has x = 150 t (1 - t), which peaks at 37.5 for t = 0.5, short of its controls
// at 50.
INSTANTIATE_TEST_SUITE_P(
    PathData, PathBounds,
    testing::Values(
        TBoundsCase{"Bolt", BoltPath, {26, 0, 74, 100}},
        TBoundsCase{"Star", StarPath, {0, 0, 100, 100}},
        // The controls reach y = -40; the curve itself only -30, at t = 0.5.
        TBoundsCase{"CurveBulgingUp", "M0 0 C0 -40 100 -40 100 0", {0, -30, 100, 0}},
        TBoundsCase{"CurveBulgingRight", "M0 0 C50 0 50 100 0 100", {0, 0, 37.5f, 100}},
        // An S curve turns twice in y, between its ends: 90 t (1 - t) (1 - 2t) peaks at 5 sqrt 3.
        TBoundsCase{"SCurve", "M0 0 C0 30 10 -30 10 0", {0, -8.660254f, 10, 8.660254f}},
        TBoundsCase{"StraightCurve", "M0 0 C1 1 2 2 3 3", {0, 0, 3, 3}},
        TBoundsCase{"LoneMovetosAddNothing", "M-50 -50 M0 0 L10 10 M99 99", {0, 0, 10, 10}},
        TBoundsCase{"ClosedDot", "M5 6 Z", {5, 6, 5, 6}},
        TBoundsCase{"SeveralFigures", "M0 0 L1 1 Z M-3 4 L-2 7", {-3, 0, 1, 7}}),
    [](const testing::TestParamInfo<TBoundsCase>& Info) { return Info.param.Name; });

// A moveto with nothing drawn from it gives the default rectangle, not a dot at (40, 40);
// ClosedDot above shows that a close is enough to make the point count.
TEST(PathData, BoundsOfNothingAreEmpty)
{
    Gfx::TZVPathData Path;
    EXPECT_EQ(Path.GetBounds(), Gfx::TRectF{});
    Path.SetPathString("M40 40");
    EXPECT_EQ(Path.GetBounds(), Gfx::TRectF{});
    EXPECT_TRUE(Path.GetBounds().IsEmpty());
}

} // namespace
