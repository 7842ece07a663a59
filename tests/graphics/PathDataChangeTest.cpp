/*
 * Pins down when a path calls OnChange and what its editing calls leave behind. The fixture counts
 * notices and keeps the last sender; a table of mutations runs against it twice, once bare and
 * once between BeginUpdate and EndUpdate, where the notice waits for the outermost close. Further
 * tests cover nested, empty and unpaired brackets, failed parses and Assign. The PathEdits tests
 * compare the resulting points with expected lists or with parsed text.
 */
#include "PathTestSupport.h"

#include "platform/graphics/ZVTransform.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PathTest;

class PathChanges : public testing::Test {
protected:
    // The text is set before the handler is attached, so building the figure leaves Notices at 0
    // and the tests can expect exact counts.
    PathChanges()
    {
        Path.SetPathString("M0 0 L10 0 L10 10 Z");
        Path.OnChange = [this](Rtl::TObject* Sender) {
            ++Notices;
            LastSender = Sender;
        };
    }

    Gfx::TZVPathData Path;
    int Notices = 0;
    Rtl::TObject* LastSender = nullptr;
};

struct TMutation {
    const char* Name;
    std::function<void(Gfx::TZVPathData&)> Apply;
};

class EveryMutation : public PathChanges, public testing::WithParamInterface<TMutation> {};

TEST_P(EveryMutation, AnnouncesItselfOnce)
{
    GetParam().Apply(Path);
    EXPECT_EQ(Notices, 1);
    EXPECT_EQ(LastSender, &Path);
}

// The mutation runs twice to show that changes in a bracket merge into one notice. The second run
// may have nothing left to do, as with Clear on an already empty path, and the first still has to
// be announced.
TEST_P(EveryMutation, InsideABracketAnnouncesAtItsClose)
{
    Path.BeginUpdate();
    GetParam().Apply(Path);
    GetParam().Apply(Path);
    EXPECT_EQ(Notices, 0);
    Path.EndUpdate();
    EXPECT_EQ(Notices, 1);
    EXPECT_EQ(LastSender, &Path);
}

INSTANTIATE_TEST_SUITE_P(
    PathChanges, EveryMutation,
    testing::Values(
        TMutation{"SetPathString", [](Gfx::TZVPathData& P) { P.SetPathString("M1 1 L2 2"); }},
        TMutation{"Clear", [](Gfx::TZVPathData& P) { P.Clear(); }},
        TMutation{"ApplyMatrix",
                  [](Gfx::TZVPathData& P) { P.ApplyMatrix(Gfx::CreateScaleZVMatrix(2, 2)); }},
        TMutation{"AddPath", [](Gfx::TZVPathData& P) { P.AddPath(P); }},
        TMutation{"Assign",
                  [](Gfx::TZVPathData& P) {
                      Gfx::TZVPathData Other;
                      Other.SetPathString("M5 5 L6 6");
                      P.Assign(Other);
                  }},
        TMutation{"MoveTo", [](Gfx::TZVPathData& P) { P.MoveTo({1, 2}); }},
        TMutation{"LineTo", [](Gfx::TZVPathData& P) { P.LineTo({1, 2}); }},
        TMutation{"CurveTo", [](Gfx::TZVPathData& P) { P.CurveTo({1, 2}, {3, 4}, {5, 6}); }},
        TMutation{"ClosePath", [](Gfx::TZVPathData& P) { P.ClosePath(); }}),
    [](const testing::TestParamInfo<TMutation>& Info) { return Info.param.Name; });

TEST_F(PathChanges, NestedBracketsAnnounceOnceAtTheOutermostClose)
{
    Path.BeginUpdate();
    Path.BeginUpdate();
    Path.Clear();
    Path.EndUpdate();
    EXPECT_EQ(Notices, 0);
    // The inner close leaves the outer bracket open, so this move joins the pending Clear under
    // one notice.
    Path.MoveTo({1, 1});
    Path.EndUpdate();
    EXPECT_EQ(Notices, 1);
}

TEST_F(PathChanges, ABracketWithoutChangesIsSilent)
{
    Path.BeginUpdate();
    Path.EndUpdate();
    EXPECT_EQ(Notices, 0);
    // The bracket that did change is not remembered by the next one.
    Path.BeginUpdate();
    Path.Clear();
    Path.EndUpdate();
    Path.BeginUpdate();
    Path.EndUpdate();
    EXPECT_EQ(Notices, 1);
}

TEST_F(PathChanges, UnpairedEndUpdateIsIgnored)
{
    Path.EndUpdate();
    EXPECT_EQ(Notices, 0);
    Path.BeginUpdate();
    Path.Clear();
    Path.EndUpdate();
    Path.EndUpdate();
    EXPECT_EQ(Notices, 1);
    // Had the count gone below zero, this bracket would not hold the change back.
    Path.BeginUpdate();
    Path.MoveTo({3, 3});
    EXPECT_EQ(Notices, 1);
    Path.EndUpdate();
    EXPECT_EQ(Notices, 2);
}

TEST_F(PathChanges, FailedParseIsSilent)
{
    EXPECT_THROW(Path.SetPathString("M1 1 L"), Rtl::EConvertError);
    EXPECT_EQ(Notices, 0);
    // Inside a bracket a failed parse must not mark the path as changed either, or the closing
    // EndUpdate would send a notice for it.
    Path.BeginUpdate();
    EXPECT_THROW(Path.SetPathString("Q"), Rtl::EConvertError);
    Path.EndUpdate();
    EXPECT_EQ(Notices, 0);
}

TEST_F(PathChanges, AssignCopiesTheFiguresButNotTheHandler)
{
    int SourceNotices = 0;
    Gfx::TZVPathData Source;
    Source.SetPathString(BoltPath);
    Source.OnChange = [&](Rtl::TObject*) { ++SourceNotices; };

    Path.Assign(Source);
    EXPECT_EQ(Path.Points(), Source.Points());
    EXPECT_EQ(Notices, 1);
    // This second notice comes through the path's own handler, which shows that Assign did not
    // replace it with the source's.
    Path.Clear();
    EXPECT_EQ(Notices, 2);
    EXPECT_EQ(SourceNotices, 0);
    EXPECT_EQ(Source.Count(), 8) << "the source is not touched";
}

TEST_F(PathChanges, AssignOfAnotherClassRaisesAndKeepsThePath)
{
    const std::vector<TPathPoint> Before = Path.Points();
    Gfx::TZVTransform Transform;
    EXPECT_THROW(Path.Assign(Transform), Rtl::EConvertError);
    EXPECT_EQ(Path.Points(), Before);
    EXPECT_EQ(Notices, 0);
}

// The product scales first and translates second: (1, 2) becomes (2, 6), then (12, 26). The other
// order would give (22, 66). The close carries the figure's start as its point, so it has to move
// along with the moveto.
TEST(PathEdits, ApplyMatrixMovesEveryPointIncludingCloses)
{
    Gfx::TZVPathData Path;
    Path.SetPathString("M1 2 L3 4 C5 6 7 8 9 10 Z");
    Path.ApplyMatrix(Gfx::ZVMatrixMultiply(Gfx::CreateScaleZVMatrix(2, 3),
                                           Gfx::CreateTranslateZVMatrix(10, 20)));
    EXPECT_EQ(Path.Points(), (std::vector<TPathPoint>{M(12, 26), L(16, 32), C(20, 38), C(24, 44),
                                                      C(28, 50), Z(12, 26)}));
}

TEST(PathEdits, AddPathAppendsTheFigures)
{
    Gfx::TZVPathData Path;
    Gfx::TZVPathData Other;
    Path.SetPathString("M0 0 L1 1");
    Other.SetPathString("M5 5 L6 6 Z");
    Path.AddPath(Other);
    EXPECT_EQ(Path.Points(), Parsed("M0 0 L1 1 M5 5 L6 6 Z"));
    // Source and target are the same object here, so the five points present at the call must be
    // appended exactly once, giving ten.
    Path.AddPath(Path);
    EXPECT_EQ(Path.Points(), Parsed("M0 0 L1 1 M5 5 L6 6 Z M0 0 L1 1 M5 5 L6 6 Z"));
}

TEST(PathEdits, BuildersMakeTheFiguresTheTextWould)
{
    Gfx::TZVPathData Path;
    Path.LineTo({10, 0}); // no figure yet: it starts at the origin
    Path.LineTo({10, 10});
    Path.ClosePath();
    Path.CurveTo({20, 0}, {30, 0}, {40, 10}); // after a close: from the closed figure's start
    Path.MoveTo({50, 50});
    Path.MoveTo({60, 60});
    Path.LineTo({70, 60});
    Path.ClosePath();
    const std::vector<TPathPoint> Expected = Parsed(
        "M0 0 L10 0 L10 10 Z C20 0 30 0 40 10 M50 50 M60 60 L70 60 Z");
    EXPECT_EQ(Path.Points(), Expected);
    // Writing the path out and parsing it again has to keep the moveto at (50, 50) too, although
    // nothing is drawn from it.
    EXPECT_EQ(Parsed(Path.GetPathString()), Expected);
}

// With no figure to close nothing changes, so no notice is due, unlike ClosePath in the mutation
// table.
TEST(PathEdits, ClosingAnEmptyPathDoesNothing)
{
    Gfx::TZVPathData Path;
    int Notices = 0;
    Path.OnChange = [&](Rtl::TObject*) { ++Notices; };
    Path.ClosePath();
    EXPECT_TRUE(Path.IsEmpty());
    EXPECT_EQ(Notices, 0);
}

} // namespace
