/*
 * Checks how a path writes itself back to text: absolute commands, one space between them, a comma
 * between X and Y, and numbers in their shortest form. Most tests parse a string into a path, then
 * compare its text literally or parse that text again and compare the points. The number rules are
 * also tested directly through FormatPathNumber. One test changes process-wide number settings and
 * must put them back before it ends.
 */
#include "PathTestSupport.h"

#include "platform/graphics/ZVPathFormat.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using namespace PathTest;

// Parses the written text into a fresh path, so nothing held by Path can leak into the result.
std::vector<TPathPoint> RoundTrip(const Gfx::TZVPathData& Path)
{
    return Parsed(Path.GetPathString());
}

TEST(PathString, BoltIsWrittenAbsolute)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(BoltPath);
    // Pairs after the relative "m" are relative lines: 50,0 plus 0,43 gives 50,43, then plus 24,0
    // gives 74,43.
    EXPECT_EQ(Path.GetPathString(), "M50,0 L50,43 L74,43 L50,100 L50,57 L26,57 L50,0 Z");
    EXPECT_EQ(RoundTrip(Path), Path.Points());
}

class ShippedShapes : public testing::TestWithParam<std::string> {};

TEST_P(ShippedShapes, ReadBackToTheSamePoints)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(GetParam());
    // The points are compared exactly, so the text must carry enough digits to restore the same
    // float.
    EXPECT_EQ(RoundTrip(Path), Path.Points());
}

// Besides plain shapes these cover arcs, a figure with no lines, drawing on after a close, a
// doubled close, and numbers from 3e-7 to -7e12.
INSTANTIATE_TEST_SUITE_P(PathString, ShippedShapes,
                         testing::Values(BoltPath, StarPath, DialStarPath,
                                         "M10 50 A40 40 0 1 1 90 50 A40 40 0 1 1 10 50 Z",
                                         "M0 0 m10 10 l5 0", "m10 10 l10 0 z l0 10 z z",
                                         "M0 0 Q1e-5 3e-7 1e9 -7e12 T0.1 0.3"),
                         [](const testing::TestParamInfo<std::string>& Info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the index stands in for the path text.
                             return "Shape" + std::to_string(Info.index);
                         });

TEST(PathString, NumbersKeepTheirShortForm)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(StarPath);
    // The 45 characters end inside "L0,49.9". A widened float would already show here as 49.900002
    // or similar.
    EXPECT_EQ(Path.GetPathString().substr(0, 45), "M49.9,0 L47.2,44.6 L25.2,25.3 L44.5,47.2 L0,4");
    // Seventeen coordinate pairs and the close, which is a point of its own carrying the figure's
    // start.
    EXPECT_EQ(Path.Count(), 18);
    EXPECT_EQ(Path.Points()[8], L(49.9f, 100));
    EXPECT_EQ(Path.Points().back(), Z(49.9f, 0));
}

struct TNumberCase {
    float Value;
    const char* Text;
};

class PathNumbers : public testing::TestWithParam<TNumberCase> {};

TEST_P(PathNumbers, AreWrittenInTheFewestDigits)
{
    // Minus zero loses its sign, 1/3 needs eight digits to read back, and 1e-4 stays plain while
    // 1e-5 takes an exponent of two digits.
    EXPECT_EQ(Gfx::FormatPathNumber(GetParam().Value), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(PathString, PathNumbers,
                         testing::Values(TNumberCase{0, "0"}, TNumberCase{-0.0f, "0"},
                                         TNumberCase{100, "100"}, TNumberCase{-24, "-24"},
                                         TNumberCase{0.5f, "0.5"}, TNumberCase{49.9f, "49.9"},
                                         TNumberCase{-12.239232f, "-12.239232"},
                                         TNumberCase{1.0f / 3, "0.33333334"},
                                         TNumberCase{123456.5f, "123456.5"},
                                         TNumberCase{1e-4f, "0.0001"},
                                         TNumberCase{1e-5f, "1e-05"},
                                         TNumberCase{3e10f, "3e+10"}),
                         [](const testing::TestParamInfo<TNumberCase>& Info) {
                             return "Number" + std::to_string(Info.index);
                         });

TEST(PathString, IgnoresTheProcessNumberSettings)
{
    Rtl::TFormatSettings& Settings = Rtl::FormatSettings();
    // Settings refers to the process-wide object, so the old values need a real copy.
    const Rtl::TFormatSettings Saved = Settings;
    Settings.DecimalSeparator = ",";
    Settings.ThousandSeparator = ".";
    // Copied into a string because later setlocale calls may overwrite the buffer returned here.
    const std::string SavedLocale = std::setlocale(LC_ALL, nullptr);
    // Any locale with a decimal comma that the machine has; the C locale otherwise.
    for (const char* Name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
        if (std::setlocale(LC_ALL, Name) != nullptr)
            break;

    Gfx::TZVPathData Path;
    // Fractions and a value above 999 would expose a decimal comma or a thousands separator.
    Path.SetPathString("M0.5,1.25 L1000.75 2");
    const std::string Text = Path.GetPathString();

    std::setlocale(LC_ALL, SavedLocale.c_str());
    Settings = Saved;
    // Checked after the restore, so the comparison and its messages run under the usual settings.
    EXPECT_EQ(Text, "M0.5,1.25 L1000.75,2");
}

TEST(PathString, EmptyPathWritesNothing)
{
    Gfx::TZVPathData Path;
    EXPECT_EQ(Path.GetPathString(), "");
    Path.SetPathString("M1 1 L2 2");
    // An empty string replaces the earlier figure instead of leaving it in place.
    Path.SetPathString("");
    EXPECT_TRUE(Path.IsEmpty());
    EXPECT_EQ(Path.GetPathString(), "");
}

TEST(PathString, CurvesAndEmptyFiguresAreWrittenAsTheyAreHeld)
{
    Gfx::TZVPathData Path;
    Path.SetPathString("M0 0 m10 10 c1 1 2 2 3 3 z h1");
    // The curve's offsets count from 10,10, giving 11,11 12,12 13,13. After the close the pen is
    // back at 10,10, so "h1" opens a new figure there with its own M.
    EXPECT_EQ(Path.GetPathString(), "M0,0 M10,10 C11,11 12,12 13,13 Z M10,10 L11,10");
}

} // namespace
