// The writer and the parser agree on every finite single: whatever a coordinate is, the text
// written for it reads back as that same single.

#include "PathTestSupport.h"

#include "platform/graphics/ZVPathFormat.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace PathTest;

float ReadBack(float Value)
{
    Gfx::TZVPathData Path;
    Path.SetPathString("M" + Gfx::FormatPathNumber(Value) + " 0");
    return Path.Points().front().Point.X;
}

TEST(PathNumberAgreement, ACoordinateThatRoundsToTheLargestSingleIsWrittenAsTextThatReads)
{
    const std::string Text = ZV::Dravik::Testing::DataFileBytes("path-fltmax-roundtrip.min");
    ASSERT_FALSE(Text.empty());
    Gfx::TZVPathData Path;
    Path.SetPathString(Text);
    EXPECT_EQ(Path.Points().front(), M(5, FLT_MAX));
    Gfx::TZVPathData Again;
    Again.SetPathString(Path.GetPathString());
    EXPECT_EQ(Again.Points(), Path.Points());
}

TEST(PathNumberAgreement, NumbersUpToHalfAStepAboveTheLargestSingleReadAsIt)
{
    for (const char* Text : {"M0 3.4028235e38", "M0 3.40282356e38", "M0,-3.4028235e+38"}) {
        SCOPED_TRACE(Text);
        EXPECT_EQ(std::fabs(Parsed(Text).front().Point.Y), FLT_MAX);
    }
}

// Edges of both notations, the extremes, and the singles whose shortest digits, read as a
// double, round to a neighbour.
class PathNumberEdges : public testing::TestWithParam<float> {};

TEST_P(PathNumberEdges, ReadBackAsThemselves)
{
    EXPECT_EQ(std::bit_cast<uint32_t>(ReadBack(GetParam())), std::bit_cast<uint32_t>(GetParam()))
        << Gfx::FormatPathNumber(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PathNumberAgreement, PathNumberEdges,
                         testing::Values(FLT_MAX, -FLT_MAX, std::nextafter(FLT_MAX, 0.0f), FLT_MIN,
                                         std::numeric_limits<float>::denorm_min(), -FLT_MIN, 1e-4f,
                                         std::nextafter(1e-4f, 0.0f), 1e9f, std::nextafter(1e9f, 0.0f),
                                         0x1.5c87fap-84f, -0x1.5c87fap-84f, 16777217.0f, 0.1f, -1.0f / 3));

// A sweep over bit patterns that spreads over every exponent.
TEST(PathNumberAgreement, SinglesAcrossTheWholeRangeReadBackAsThemselves)
{
    std::mt19937 Random(18);
    int Checked = 0;
    for (int I = 0; I < 200000; ++I) {
        const float Value = std::bit_cast<float>(static_cast<uint32_t>(Random()));
        if (!std::isfinite(Value) || Value == 0)
            continue;
        ++Checked;
        ASSERT_EQ(ReadBack(Value), Value) << Gfx::FormatPathNumber(Value);
    }
    EXPECT_GT(Checked, 190000);
}

} // namespace
