/*
 * Runs the svg2png program as a child process and judges it by what a user would see: its exit
 * code, its output text and the PNG it leaves on disk. Runs go through Svg2Png, and their output
 * paths come from FreshOutput, which deletes any leftover before the run. One table lists sizes
 * that must work and another lists calls that must fail, each driving a parameterised test; single
 * tests cover option order, help, oversized input, a far gradient and a drawing without a size.
 */
#include "platform/gdiplus/ZVGPBitmap.h"
#include "tests/support/Process.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace ZV::Dravik::Testing;

namespace {

// Alpha sits in the highest byte, so this is opaque red and 0xFF0000FF further down is opaque
// blue.
constexpr Gdip::TZVGPColor Red = 0xFFFF0000;

TProcessResult Svg2Png(std::vector<std::string> Arguments)
{
    // The list is taken by value, so putting the program's path in front leaves the caller's
    // arguments as they were.
    Arguments.insert(Arguments.begin(), ZV_SVG2PNG);
    return RunProcess(Arguments);
}

// A fresh output path: no file of an earlier run can pass for this one's.
std::string FreshOutput(const std::string& Name)
{
    // The name becomes part of the file name, so OwnSize gives svg2png-OwnSize.png. Two tests
    // using the same name would share one file.
    const std::string Path = OutputFile("svg2png-" + Name + ".png");
    // A file that does not exist is no error here; remove then just returns false.
    std::filesystem::remove(Path);
    return Path;
}

// Options go to the program after the two file names. Width and Height are the size expected of
// the PNG, not what was asked for.
struct TSizeCase {
    std::string Name;
    std::vector<std::string> Options;
    int Width;
    int Height;
};

class Svg2PngSize : public testing::TestWithParam<TSizeCase> {};

// half-red.svg is 40 by 20, its right half red: the red half shows at every size.
TEST_P(Svg2PngSize, WritesThePictureAtThatSize)
{
    const TSizeCase& Case = GetParam();
    const std::string Out = FreshOutput(Case.Name);
    std::vector<std::string> Arguments{DataFile("half-red.svg"), Out};
    Arguments.insert(Arguments.end(), Case.Options.begin(), Case.Options.end());
    const TProcessResult Run = Svg2Png(Arguments);
    // Stops the test here, since without a successful run there is no picture to load.
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
    EXPECT_EQ(Run.Output, "") << "success is quiet";

    const std::unique_ptr<Gdip::TZVGPBitmap> Image(Gdip::TZVGPBitmap::LoadFromPNG(Out));
    ASSERT_EQ(Image->Width(), Case.Width);
    ASSERT_EQ(Image->Height(), Case.Height);
    // The points scale with the expected size: at 40 by 20 this one is (30, 10), in the red half,
    // and the clear one below is (10, 10).
    EXPECT_EQ(Image->Pixel(Case.Width * 3 / 4, Case.Height / 2), Red);
    // The last pixel shows that the drawing was scaled and not just the bitmap: a 40 by 20 picture
    // left in a corner of 100 by 50 would leave it clear.
    EXPECT_EQ(Image->Pixel(Case.Width - 1, Case.Height - 1), Red);
    EXPECT_EQ(Gdip::AlphaOf(Image->Pixel(Case.Width / 4, Case.Height / 2)), 0) << "the left half stays clear";
    // Two pixels left of the middle, which leaves room for blending where the halves meet: column
    // 48 of 100, with the edge at 50.
    EXPECT_EQ(Gdip::AlphaOf(Image->Pixel(Case.Width / 2 - 2, 0)), 0);
}

// With one side given the other follows the 40 to 20 aspect: width 100 gives 100 * 20 / 40 = 50,
// height 7 gives 7 * 40 / 20 = 14. With both given the aspect is dropped. The names become test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Svg2Png, Svg2PngSize,
                         testing::Values(TSizeCase{"OwnSize", {}, 40, 20},
                                         TSizeCase{"WidthKeepsAspect", {"--width", "100"}, 100, 50},
                                         TSizeCase{"HeightKeepsAspect", {"--height", "7"}, 14, 7},
                                         TSizeCase{"BothStretch", {"--width", "30", "--height", "60"}, 30, 60}),
                         [](const auto& Info) { return Info.param.Name; });

TEST(Svg2Png, OptionsMayComeBeforeTheFiles)
{
    const std::string Out = FreshOutput("leading-option");
    const TProcessResult Run = Svg2Png({"--width", "8", DataFile("half-red.svg"), Out});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> Image(Gdip::TZVGPBitmap::LoadFromPNG(Out));
    EXPECT_EQ(Image->Width(), 8);
    // 8 * 20 / 40 = 4: the option works as it does after the files.
    EXPECT_EQ(Image->Height(), 4);
}

TEST(Svg2Png, HelpPrintsUsageAndSucceeds)
{
    const TProcessResult Run = Svg2Png({"--help"});
    EXPECT_EQ(Run.ExitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; more help text may follow.
    EXPECT_EQ(Run.Output.rfind("usage: svg2png IN.svg OUT.png [--width W] [--height H]\n", 0), 0u) << Run.Output;
}

struct TFailureCase {
    std::string Name;
    // The word OUT stands for the case's fresh output path and is replaced before the run.
    std::vector<std::string> Arguments;
    // Part of the message that shows the cause.
    std::string Says;
};

class Svg2PngFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(Svg2PngFailure, ExitsWithOneLineOfCause)
{
    const TFailureCase& Case = GetParam();
    const std::string Out = FreshOutput(Case.Name);
    std::vector<std::string> Arguments;
    for (const std::string& A : Case.Arguments)
        Arguments.push_back(A == "OUT" ? Out : A);
    const TProcessResult Run = Svg2Png(Arguments);
    EXPECT_GT(Run.ExitCode, 0) << "a failure, not a crash";
    EXPECT_EQ(Run.Output.rfind("svg2png: ", 0), 0u) << Run.Output;
    // Needed for the next check: on empty output find gives npos and size() - 1 wraps round to the
    // same value, so the comparison would pass.
    ASSERT_FALSE(Run.Output.empty());
    // The first line break must also be the last character, which rules out a second line as well
    // as a missing line end.
    EXPECT_EQ(Run.Output.find('\n'), Run.Output.size() - 1) << "one line: " << Run.Output;
    EXPECT_NE(Run.Output.find(Case.Says), std::string::npos) << Run.Output;
    EXPECT_FALSE(std::filesystem::exists(Out)) << "nothing is written";
}

// Kept in a constant because its case uses it twice, as the input argument and as the start of the
// expected message.
const std::string Missing = OutputFile("svg2png-no-such-file.svg");

// The range 1 to 16384 also holds for a side worked out from the aspect: half-red.svg is twice as
// wide as high, so height 16384 asks for width 32768 and width 1 for height 0.5. The 23-digit
// width does not fit in 64 bits and must still be reported as out of range.
INSTANTIATE_TEST_SUITE_P(
    Svg2Png, Svg2PngFailure,
    testing::Values(
        TFailureCase{"NoArguments", {}, "expects an input and an output file, got 0 files"},
        TFailureCase{"OneFile", {DataFile("half-red.svg")}, "got 1 file"},
        TFailureCase{"ThreeFiles", {DataFile("half-red.svg"), "OUT", "third.png"}, "got 3 files"},
        TFailureCase{"UnknownOption", {DataFile("half-red.svg"), "OUT", "--scale", "2"}, "--scale: unknown option"},
        TFailureCase{"WidthWithoutValue", {DataFile("half-red.svg"), "OUT", "--width"}, "--width: needs a number"},
        TFailureCase{"WidthNotANumber", {DataFile("half-red.svg"), "OUT", "--width", "wide"}, "\"wide\" is not a whole"},
        TFailureCase{"WidthFraction", {DataFile("half-red.svg"), "OUT", "--width", "12.5"}, "not a whole number"},
        TFailureCase{"WidthZero", {DataFile("half-red.svg"), "OUT", "--width", "0"}, "--width: 0 is outside 1 to 16384"},
        TFailureCase{"HeightNegative", {DataFile("half-red.svg"), "OUT", "--height", "-5"}, "--height: -5 is outside"},
        TFailureCase{"WidthAbsurd", {DataFile("half-red.svg"), "OUT", "--width", "16385"}, "16385 is outside"},
        TFailureCase{"WidthBeyondAnyInteger", {DataFile("half-red.svg"), "OUT", "--width", "99999999999999999999999"},
                     "is outside"},
        TFailureCase{"WidthFollowingAspectTooLarge",
                     {DataFile("half-red.svg"), "OUT", "--height", "16384"},
                     "keeping the drawing's aspect makes the other side 32768 px, outside 1 to 16384 pixels"},
        TFailureCase{"HeightFollowingAspectTooSmall", {DataFile("half-red.svg"), "OUT", "--width", "1"}, "0.5 px"},
        TFailureCase{"MissingInput", {Missing, "OUT"}, Missing + ": cannot open: No such file or directory"},
        TFailureCase{"InputIsADirectory", {std::string(ZV_TEST_DATA_DIR), "OUT"}, "is a directory"},
        TFailureCase{"MalformedSvg", {DataFile("malformed.svg"), "OUT"}, DataFile("malformed.svg") + ": "},
        TFailureCase{"DrawingTooLarge", {DataFile("huge.svg"), "OUT"}, "huge.svg: the drawing's size, 100000 px x 20 px, is outside"},
        TFailureCase{"DrawingWithoutSize", {DataFile("sizeless.svg"), "OUT"}, "has no size of its own"},
        TFailureCase{"DrawingWithoutSizeOneSide", {DataFile("sizeless.svg"), "OUT", "--width", "10"},
                     "give both --width and --height"},
        TFailureCase{"OutputUnwritable", {DataFile("half-red.svg"), OutputFile("no-such-folder/out.png")},
                     "no-such-folder/out.png: "}),
    [](const auto& Info) { return Info.param.Name; });

// Reading a gigabyte took two; input over the limit is refused before it is read whole, also
// from a device that never ends.
TEST(Svg2Png, RefusesInputOverSixtyFourMebibytes)
{
    const std::string Big = OutputFile("svg2png-too-large.svg");
    std::filesystem::remove(Big);
    // The temporary stream closes at the end of this statement, so the file exists by the time
    // resize_file, which needs an existing file, extends it.
    std::ofstream(Big, std::ios::binary) << "<svg";
    // 67108865 bytes, one more than the limit, reached without writing them out from here.
    std::filesystem::resize_file(Big, 64 * 1024 * 1024 + 1);
    // The device has no end and no useful file size, so it can be refused only by counting bytes
    // while reading.
    for (const std::string& Input : {Big, std::string("/dev/zero")}) {
        const std::string Out = FreshOutput("too-large");
        const TProcessResult Run = Svg2Png({Input, Out});
        EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
        EXPECT_EQ(Run.Output, "svg2png: " + Input + ": is larger than the 64 MiB svg2png reads\n");
        EXPECT_FALSE(std::filesystem::exists(Out));
    }
    std::filesystem::remove(Big);
}

// A gradient a billion units away once failed the picture, reported as running out of memory
// when writing it.
TEST(Svg2Png, AGradientFarAwayKeepsTheRestOfThePicture)
{
    const std::string Out = FreshOutput("far-gradient");
    const TProcessResult Run = Svg2Png({DataFile("svg-gradienttransform-translate.svg"), Out});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> Image(Gdip::TZVGPBitmap::LoadFromPNG(Out));
    // One red and one blue sample show that shapes were still painted.
    EXPECT_EQ(Image->Pixel(50, 10), Red);
    EXPECT_EQ(Image->Pixel(35, 35), 0xFF0000FFu);
}

TEST(Svg2Png, ASizelessDrawingRendersWhenBothSidesAreGiven)
{
    // The counterpart of DrawingWithoutSizeOneSide: with no aspect to follow, one side is not
    // enough, but two settle the size.
    const std::string Out = FreshOutput("sizeless");
    const TProcessResult Run = Svg2Png({DataFile("sizeless.svg"), Out, "--width", "30", "--height", "30"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> Image(Gdip::TZVGPBitmap::LoadFromPNG(Out));
    EXPECT_EQ(Image->Width(), 30);
    EXPECT_EQ(Image->Height(), 30);
}

} // namespace
