/*
 * Checks how path text becomes a list of absolute points, and what happens when the text is
 * faulty. One table feeds well-formed texts through the parser and compares the normalised result,
 * in which shorthand and relative commands have become movetos, lines, cubics and closes. A second
 * table expects SetPathString to raise an error naming the fault and its position while the old
 * path stays. The last test covers SetPathStringUpToError, which reports a fault by its result and
 * keeps what came before it.
 */
#include "PathTestSupport.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace PathTest;

struct TParseCase {
    const char* Name;
    std::string Text;
    std::vector<TPathPoint> Expected;
};

class PathParsing : public testing::TestWithParam<TParseCase> {};

TEST_P(PathParsing, GivesTheNormalisedFigures)
{
    ExpectPointsNear(Parsed(GetParam().Text), GetParam().Expected);
}

std::string CaseName(const testing::TestParamInfo<TParseCase>& Info)
{
    return Info.param.Name;
}

// A quadratic becomes a cubic whose controls lie two thirds of the way from each end to the
// quadratic control: for Q30 30 60 0 from the origin they are (20, 20) and (40, 20). T mirrors
// that control about the current point, so (30, 30) about (60, 0) gives (90, -30), and the cubic
// controls are (80, -20) and (100, -20). After a cubic, T has no quadratic control to mirror and
// uses the current point. Drawing on after a close inserts a moveto at the closed figure's start.
INSTANTIATE_TEST_SUITE_P(
    Commands, PathParsing,
    testing::Values(
        TParseCase{"LineAbsolute", "M10 20 L30 40", {M(10, 20), L(30, 40)}},
        TParseCase{"LineRelative", "m10 20 l20 20 -5 -5", {M(10, 20), L(30, 40), L(25, 35)}},
        TParseCase{"HorizontalVertical", "M10 20 H30 V40 h-5 v-5",
                   {M(10, 20), L(30, 20), L(30, 40), L(25, 40), L(25, 35)}},
        TParseCase{"HorizontalRepeated", "M0 0 H1 2 3 v1 1", {M(0, 0), L(1, 0), L(2, 0), L(3, 0),
                                                              L(3, 1), L(3, 2)}},
        TParseCase{"CubicAbsoluteThenRelative", "M0 0 C1 2 3 4 5 6 c1 1 2 2 3 3",
                   {M(0, 0), C(1, 2), C(3, 4), C(5, 6), C(6, 7), C(7, 8), C(8, 9)}},
        // The first control of S mirrors the previous curve's second one about the current point.
        TParseCase{"SmoothAfterCubic", "M0 0 C10 0 20 10 20 20 S30 40 40 40",
                   {M(0, 0), C(10, 0), C(20, 10), C(20, 20), C(20, 30), C(30, 40), C(40, 40)}},
        TParseCase{"SmoothRelativeRepeated", "M0 0 C10 0 20 10 20 20 s10 20 20 20 10 0 10 10",
                   {M(0, 0), C(10, 0), C(20, 10), C(20, 20), C(20, 30), C(30, 40), C(40, 40),
                    C(50, 40), C(50, 40), C(50, 50)}},
        TParseCase{"SmoothWithoutCubicStartsAtTheCurrentPoint", "M5 5 L10 5 S20 20 30 30",
                   {M(5, 5), L(10, 5), C(10, 5), C(20, 20), C(30, 30)}},
        TParseCase{"Quadratic", "M0 0 Q30 30 60 0", {M(0, 0), C(20, 20), C(40, 20), C(60, 0)}},
        TParseCase{"QuadraticRelative", "m10 10 q30 30 60 0",
                   {M(10, 10), C(30, 30), C(50, 30), C(70, 10)}},
        TParseCase{"SmoothQuadratic", "M0 0 Q30 30 60 0 T120 0",
                   {M(0, 0), C(20, 20), C(40, 20), C(60, 0), C(80, -20), C(100, -20), C(120, 0)}},
        TParseCase{"SmoothQuadraticRelativeChain", "M0 0 Q30 30 60 0 t60 0 60 0",
                   {M(0, 0), C(20, 20), C(40, 20), C(60, 0), C(80, -20), C(100, -20), C(120, 0),
                    C(140, 20), C(160, 20), C(180, 0)}},
        TParseCase{"SmoothQuadraticWithoutQuadratic", "M0 0 C0 0 0 0 30 0 T60 0",
                   {M(0, 0), C(0, 0), C(0, 0), C(30, 0), C(30, 0), C(40, 0), C(60, 0)}},
        TParseCase{"MovetoRepeatsAsLineto", "M0 0 10 10 20 0", {M(0, 0), L(10, 10), L(20, 0)}},
        TParseCase{"RelativeMovetoRepeatsAsRelativeLineto", "m1 1 2 2 3 3",
                   {M(1, 1), L(3, 3), L(6, 6)}},
        TParseCase{"CloseThenRelativeLine", "m10 10 l10 0 z l0 10",
                   {M(10, 10), L(20, 10), Z(10, 10), M(10, 10), L(10, 20)}},
        TParseCase{"CloseThenRelativeMove", "m10 10 l10 0 z m5 5 l1 1",
                   {M(10, 10), L(20, 10), Z(10, 10), M(15, 15), L(16, 16)}},
        TParseCase{"SeveralSubpaths", "M0 0 L1 0 Z M5 5 L6 5 z M9 9 h1",
                   {M(0, 0), L(1, 0), Z(0, 0), M(5, 5), L(6, 5), Z(5, 5), M(9, 9), L(10, 9)}},
        TParseCase{"MovetoAfterMoveto", "M0 0 m10 10 l5 0", {M(0, 0), M(10, 10), L(15, 10)}},
        TParseCase{"SignSeparatesNumbers", "M0-6.3-1-2", {M(0, -6.3f), L(-1, -2)}},
        TParseCase{"SignSeparatesRelative", "m10 10 0-6.3 5-5", {M(10, 10), L(10, 3.7f),
                                                                 L(15, -1.3f)}},
        TParseCase{"SecondDecimalPointSeparates", "M0.5.5 .25.75", {M(0.5f, 0.5f), L(0.25f, 0.75f)}},
        TParseCase{"Exponents", "M1e1 2E-1 L1e+2-3.5e0 .5e1,1E1",
                   {M(10, 0.2f), L(100, -3.5f), L(5, 10)}},
        TParseCase{"WhitespaceAndCommas", " \t M 1 , 2 , 3,4\n\tL5\r\n6  ",
                   {M(1, 2), L(3, 4), L(5, 6)}},
        TParseCase{"CommandsWithoutSpaces", "M1,2L3,4H5V6Z", {M(1, 2), L(3, 4), L(5, 4), L(5, 6),
                                                              Z(1, 2)}},
        TParseCase{"PlusSigns", "M+1+2", {M(1, 2)}},
        TParseCase{"Empty", "", {}},
        TParseCase{"OnlyWhitespace", " \n\t ", {}}),
    CaseName);

// A flag is a single digit, so the next number may follow it directly: 1110 reads as flag 1, flag
// 1 and then x = 10, and 00 as two flags. The relative arcs can be compared with absolute ones
// because they start at the origin.
TEST(PathParsing, ArcFlagsNeedNoSeparators)
{
    EXPECT_EQ(Parsed("M0 0 a1 1 0 00 1 1"), Parsed("M0 0 A1 1 0 0 0 1 1"));
    EXPECT_EQ(Parsed("M0 0 a5,5,0,1,1,10,0"), Parsed("M0 0 A5 5 0 1 1 10 0"));
    EXPECT_EQ(Parsed("M0 0 a5 5 0 1110 0"), Parsed("M0 0 A5 5 0 1 1 10 0"));
}

// The last relative line already returns to (50, 0), yet the close is still stored as a point of
// its own, making eight in all.
TEST(PathParsing, ABoltOfRelativeRepeatsLandsOnItsCorners)
{
    ExpectPointsNear(Parsed(BoltPath), {M(50, 0), L(50, 43), L(74, 43), L(50, 100), L(50, 57),
                                        L(26, 57), L(50, 0), Z(50, 0)},
                     0);
}

// Fault is a fragment looked for in the error message. Position counts characters from 1 and may
// be one past the end when the text stops too early: M10 has three characters, and its missing y
// is reported at 4.
struct TMalformedCase {
    const char* Name;
    std::string Text;
    std::string Fault;
    int Position;
};

class MalformedPath : public testing::TestWithParam<TMalformedCase> {};

TEST_P(MalformedPath, RaisesAConvertErrorAndKeepsThePath)
{
    const TMalformedCase& Case = GetParam();
    Gfx::TZVPathData Path;
    Path.SetPathString(BoltPath);
    const std::vector<TPathPoint> Before = Path.Points();
    int Notices = 0;
    Path.OnChange = [&](Rtl::TObject*) { ++Notices; };
    // A plain try block is used because the message has to be examined, not just the type of the
    // exception.
    try {
        Path.SetPathString(Case.Text);
        FAIL() << "no error for \"" << Case.Text << '"';
    } catch (const Rtl::EConvertError& Error) {
        const std::string Message = Error.what();
        EXPECT_NE(Message.find(Case.Fault), std::string::npos) << Message;
        EXPECT_NE(Message.find("at position " + std::to_string(Case.Position)), std::string::npos)
            << Message;
    }
    // The text may fail after several good segments, so equal points here show that none of them
    // reached the path.
    EXPECT_EQ(Path.Points(), Before);
    EXPECT_EQ(Notices, 0);
}

// The position is where the missing or bad item would begin, after any blanks: in M10 10 L Z it is
// the Z at 10, not the L at 8. SumBeyondSingle is different: both numbers fit a single, but 3e38 +
// 3e38 does not, and the fault is reported at 16, after the whole pair has been read.
INSTANTIATE_TEST_SUITE_P(
    PathParsing, MalformedPath,
    testing::Values(
        TMalformedCase{"UnknownCommand", "M10 10 X5", "unknown command 'X'", 8},
        TMalformedCase{"Garbage", "M1 2 #", "unknown command '#'", 6},
        TMalformedCase{"LettersAfterANumber", "M1 2 L3 4e", "unknown command 'e'", 10},
        TMalformedCase{"NumberAtTheStart", "10 10", "a command letter expected", 1},
        TMalformedCase{"NumberAfterClose", "M1 2 Z 3 4", "a command letter expected", 8},
        TMalformedCase{"DrawingBeforeAnyMoveto", "L10 10", "must begin with a moveto", 1},
        TMalformedCase{"MissingCoordinate", "M10", "a number expected for 'M'", 4},
        TMalformedCase{"CommandWithoutNumbers", "M10 10 L", "a number expected for 'L'", 9},
        TMalformedCase{"CommandBeforeItsNumbers", "M10 10 L Z", "a number expected for 'L'", 10},
        TMalformedCase{"IncompleteCurve", "M0 0 c1 2 3 4 5", "a number expected for 'c'", 16},
        TMalformedCase{"IncompleteRepetition", "M0 0 L1 1 2", "a number expected for 'L'", 12},
        TMalformedCase{"BadArcFlag", "M0 0 A1 1 0 2 0 5 5", "arc flag", 13},
        TMalformedCase{"DoubleComma", "M1,,2", "a number expected after ','", 4},
        TMalformedCase{"TrailingComma", "M1 2,", "a number expected after ','", 6},
        TMalformedCase{"LoneSign", "M1-", "a number expected for 'M'", 3},
        TMalformedCase{"LoneDot", "M . 5", "a number expected for 'M'", 3},
        TMalformedCase{"NumberBeyondDouble", "M1e400 0", "number out of range", 2},
        TMalformedCase{"NumberBeyondSingle", "M0 -1e39", "number out of range", 4},
        TMalformedCase{"NumberRoundingToInfinity", "M0 3.4028236e38", "number out of range", 4},
        TMalformedCase{"SumBeyondSingle", "M3e38 0 l3e38 0", "coordinate out of range", 16}),
    [](const testing::TestParamInfo<TMalformedCase>& Info) { return Info.param.Name; });

} // namespace

// PathTest names still resolve outside the unnamed namespace because its using directive carries
// over to the enclosing scope. A segment is kept only when all its numbers are there: in M0 0 L1 1
// 2 the trailing 2 starts a second line that has no y, so the path ends at (1, 1).
TEST(PathParsingUpToError, KeepsTheWholeSegmentsBeforeTheFault)
{
    const struct {
        const char* Text;
        std::vector<TPathPoint> Expected;
        bool Complete;
    } Cases[] = {
        {"M0 0 L1 1 2", {M(0, 0), L(1, 1)}, false},
        {"M0 0 c1 2 3 4 5", {M(0, 0)}, false},
        {"M0 0 H5 Z L 3 x", {M(0, 0), L(5, 0), Z(0, 0)}, false},
        {"L10 10", {}, false},
        {"M0 0 L3e38 0 l3e38 0", {M(0, 0), L(3e38f, 0)}, false},
        {"M0 0 L1 1", {M(0, 0), L(1, 1)}, true},
    };
    for (const auto& Case : Cases) {
        Gfx::TZVPathData Path;
        // Starting from a filled path shows that the old figures are replaced even when nothing is
        // kept, as with L10 10, which leaves the path empty.
        Path.SetPathString(BoltPath);
        int Notices = 0;
        Path.OnChange = [&](Rtl::TObject*) { ++Notices; };
        EXPECT_EQ(Path.SetPathStringUpToError(Case.Text), Case.Complete) << Case.Text;
        ExpectPointsNear(Path.Points(), Case.Expected);
        // Unlike a failed SetPathString, a fault here still changes the path, so one notice is
        // expected whether or not the text was complete.
        EXPECT_EQ(Notices, 1) << Case.Text;
    }
}
