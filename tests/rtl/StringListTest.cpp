/*
 * Tests the string list in two parts: when it raises OnChange, and what its lines are after each
 * operation. The StringListEvents fixture records the line count inside each event, which shows
 * both how many events came and that each came after its change. BeginUpdate and EndUpdate hold
 * events back until the outermost pair closes. The plain StringList tests cover indexing,
 * searching, splitting and joining text, comparing and assigning.
 */
#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Rtl::TStringList;

namespace {

// A list whose change events are counted, with the line count seen by each event.
class StringListEvents : public ::testing::Test {
protected:
    // The handler captures the fixture, which also owns the list, so the pointer stays valid while
    // the list can call it.
    void SetUp() override
    {
        List.OnChange = [this](Rtl::TObject* Sender) {
            EXPECT_EQ(Sender, &List);
            CountsSeen.push_back(List.Count());
        };
    }

    // One count is recorded per event, so the number of counts is the number of events.
    int Events() const { return static_cast<int>(CountsSeen.size()); }

    TStringList List;
    std::vector<int32_t> CountsSeen;
};

TEST_F(StringListEvents, EachChangeOutsideABracketRaisesOneEventAfterTheChange)
{
    EXPECT_EQ(List.Add("a"), 0);
    EXPECT_EQ(List.Add("c"), 1);
    List.Insert(1, "b");
    List.Put(0, "A");
    List.Delete(2);
    List.Clear();
    // In call order: two Adds, an Insert, a Put that leaves the count at 3, a Delete and a Clear.
    EXPECT_EQ(CountsSeen, (std::vector<int32_t>{1, 2, 3, 3, 2, 0}));
}

TEST_F(StringListEvents, WholeListReplacementsRaiseOneEventEach)
{
    List.SetText("a\nb\nc\n");
    List.SetStrings({"x", "y"});
    TStringList Other{"1", "2", "3", "4"};
    List.Assign(Other);
    // Each replacement shows only its final count; an event for the clearing step or for single
    // lines would add entries.
    EXPECT_EQ(CountsSeen, (std::vector<int32_t>{3, 2, 4}));
}

TEST_F(StringListEvents, AssigningEqualLinesStillAnnouncesAChange)
{
    // Owners rebuild what depends on the lines from this event, whether or not they differ.
    List.SetStrings({"a", "b"});
    const TStringList Same{"a", "b"};
    List.Assign(Same);
    // Assigning a list to itself must keep its lines rather than clear them before copying, and it
    // raises an event too.
    List.Assign(List);
    EXPECT_EQ(Events(), 3);
    EXPECT_EQ(List.ToVector(), (std::vector<std::string>{"a", "b"}));
}

// Clear is the exception to announcing without comparing: with no lines to remove it raises
// nothing.
TEST_F(StringListEvents, ClearingAnEmptyListIsNoChange)
{
    List.Clear();
    EXPECT_EQ(Events(), 0);
}

TEST_F(StringListEvents, NestedBracketsRaiseOneEventWhenTheOutermostCloses)
{
    List.BeginUpdate();
    List.Add("a");
    List.BeginUpdate();
    List.Add("b");
    List.EndUpdate();
    // The inner EndUpdate only lowers the nesting depth; the outer bracket still holds the event
    // back.
    EXPECT_EQ(Events(), 0);
    List.Add("c");
    List.EndUpdate();
    // A single event for three Adds, and it sees all three lines.
    EXPECT_EQ(CountsSeen, (std::vector<int32_t>{3}));

    List.Add("d");
    EXPECT_EQ(Events(), 2) << "the bracket is over: changes announce themselves again";
}

TEST_F(StringListEvents, BracketWithoutChangeOrUnmatchedEndRaisesNothing)
{
    List.BeginUpdate();
    List.Clear();
    List.EndUpdate();
    // This one has no matching BeginUpdate and must be ignored.
    List.EndUpdate();
    EXPECT_EQ(Events(), 0);

    // The stray EndUpdate must not have unbalanced the next bracket.
    List.BeginUpdate();
    List.Add("a");
    // Had the depth dropped to -1, BeginUpdate would only have brought it back to 0 and this Add
    // would have announced itself at once.
    EXPECT_EQ(Events(), 0);
    List.EndUpdate();
    EXPECT_EQ(Events(), 1);
}

TEST_F(StringListEvents, FailedIndexedCallsChangeNothing)
{
    List.Add("a");
    EXPECT_THROW(List.Put(1, "x"), Rtl::EListError);
    EXPECT_THROW(List.Delete(-1), Rtl::EListError);
    // Insert accepts an index equal to the count, here 1, so 2 is the first one refused.
    EXPECT_THROW(List.Insert(2, "x"), Rtl::EListError);
    // The single event comes from the Add above; the failed calls raised none.
    EXPECT_EQ(Events(), 1);
    EXPECT_EQ(List.ToVector(), std::vector<std::string>{"a"});
}

TEST(StringList, IndexErrorsNameTheIndexAndTheCount)
{
    TStringList List{"a", "b", "c"};
    // Each call pairs by position with an entry in Indexes, so the two lists must be edited
    // together. Insert uses 4 because 3 is a valid place to append in a list of three.
    const std::vector<std::function<void()>> Calls = {
        [&] { (void)List.Strings(3); }, [&] { (void)List[-1]; },  [&] { List.Put(7, "x"); },
        [&] { List.Delete(3); },        [&] { List.Insert(4, "x"); },
    };
    const char* Indexes[] = {"(3)", "(-1)", "(7)", "(3)", "(4)"};
    for (size_t I = 0; I < Calls.size(); ++I) {
        try {
            Calls[I]();
            ADD_FAILURE() << "call " << I << " raised nothing";
        } catch (const Rtl::EListError& E) {
            const std::string Message = E.what();
            EXPECT_NE(Message.find(Indexes[I]), std::string::npos) << Message;
            EXPECT_NE(Message.find("3 items"), std::string::npos) << Message;
        }
    }
}

// The list goes through b; a b; a b d; a b c d; then b c d after the Delete and b c D after the
// Put.
TEST(StringList, InsertAtCountAppendsAndIndexesFollowTheEdits)
{
    TStringList List;
    List.Insert(0, "b");
    List.Insert(0, "a");
    List.Insert(2, "d");
    List.Insert(2, "c");
    List.Delete(0);
    List.Put(2, "D");
    EXPECT_EQ(List.ToVector(), (std::vector<std::string>{"b", "c", "D"}));
    EXPECT_EQ(List[1], "c");
    EXPECT_EQ(List.Strings(2), "D");
}

TEST(StringList, IndexOfFindsTheFirstMatchRegardlessOfAsciiCase)
{
    const TStringList List{"Alpha", "beta", "BETA", ""};
    EXPECT_EQ(List.IndexOf("alpha"), 0);
    EXPECT_EQ(List.IndexOf("Beta"), 1);
    EXPECT_EQ(List.IndexOf(""), 3);
    EXPECT_EQ(List.IndexOf("gamma"), -1);
    EXPECT_EQ(List.IndexOf("Alph"), -1);
}

TEST(StringList, TextEndsEveryLineWithTheLineBreak)
{
    TStringList List;
    EXPECT_EQ(List.Text(), "");
    List.SetStrings({"XII", "", "I"});
    EXPECT_EQ(List.Text(), "XII\n\nI\n");
    // The line break is applied when Text joins the lines, so changing it affects lines that are
    // already there.
    List.SetLineBreak("\r\n");
    EXPECT_EQ(List.Text(), "XII\r\n\r\nI\r\n");
}

// A text with the lines it must split into.
struct TextSplitCase {
    const char* Text;
    std::vector<std::string> Lines;
};

TEST(StringList, SetTextSplitsAtCrLfAndCrLf)
{
    // CR LF is one break, but LF CR is two and leaves an empty line between. A break ends a line
    // rather than starting another, so \"a\" with or without a final break is one line, a lone
    // break is one empty line, and empty text is no line at all.
    const TextSplitCase Cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"XII\r\nI\nII\rIII", {"XII", "I", "II", "III"}},
    };
    for (const TextSplitCase& Case : Cases) {
        // The old line shows that SetText replaces the contents, even with empty text.
        TStringList List{"old"};
        List.SetText(Case.Text);
        // PrintToString escapes CR and LF, so the failing text can be read in the message.
        EXPECT_EQ(List.ToVector(), Case.Lines) << "text: " << testing::PrintToString(std::string(Case.Text));
    }
}

TEST(StringList, CrLfTextRoundTripsThroughTheLines)
{
    const std::string Labels = "XII\r\nI\r\nII\r\nIII\r\n";
    TStringList List;
    List.SetLineBreak("\r\n");
    List.SetText(Labels);
    EXPECT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Text(), Labels);

    // Without SetLineBreak the same text comes back with LF only, and Equals ignores that setting.
    TStringList Unix;
    Unix.SetText(Labels);
    EXPECT_EQ(Unix.Text(), "XII\nI\nII\nIII\n");
    EXPECT_TRUE(Unix.Equals(List));
}

// Letter case counts here, unlike in IndexOf, and one extra empty line is enough to differ.
TEST(StringList, EqualsComparesLinesExactlyAndInOrder)
{
    const TStringList Base{"a", "b"};
    EXPECT_TRUE(Base.Equals(TStringList{"a", "b"}));
    EXPECT_FALSE(Base.Equals(TStringList{"b", "a"}));
    EXPECT_FALSE(Base.Equals(TStringList{"a", "B"}));
    EXPECT_FALSE(Base.Equals(TStringList{"a", "b", ""}));
    EXPECT_FALSE(Base.Equals(TStringList{}));
    EXPECT_TRUE(TStringList{}.Equals(TStringList{}));
}

TEST(StringList, AssignCopiesTheLinesButKeepsTheOwnHandler)
{
    TStringList Source{"x", "y"};
    int SourceEvents = 0;
    Source.OnChange = [&](Rtl::TObject*) { ++SourceEvents; };
    TStringList Target{"old", "lines", "here"};
    Target.Assign(Source);
    EXPECT_EQ(Target.ToVector(), (std::vector<std::string>{"x", "y"}));

    Source.Add("z");
    Target.Add("w");
    // Had Assign copied the handler, adding to Target would have made this 2. The count of 3 below
    // shows that the lines are not shared either.
    EXPECT_EQ(SourceEvents, 1);
    EXPECT_EQ(Source.Count(), 3);
}

TEST(StringList, AssignFromAnotherClassRaisesAndKeepsTheLines)
{
    TStringList List{"a"};
    // A bare TPersistent holds no lines to copy, so Assign must refuse it before touching its own.
    const Rtl::TPersistent Other;
    EXPECT_THROW(List.Assign(Other), Rtl::EConvertError);
    EXPECT_EQ(List.ToVector(), std::vector<std::string>{"a"});
}

TEST(StringList, ConvertsToAndFromVectors)
{
    const std::vector<std::string> Lines{"one", "", "three"};
    const TStringList List(Lines);
    EXPECT_EQ(List.Count(), 3);
    EXPECT_EQ(List.ToVector(), Lines);

    TStringList Other{"x"};
    Other.SetStrings(List.ToVector());
    EXPECT_TRUE(Other.Equals(List));
}

} // namespace
