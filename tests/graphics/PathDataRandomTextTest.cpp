/*
 * Feeds the parser 5000 random texts and checks properties that must hold whatever they contain. A
 * text that is refused must leave the earlier path as it was; one that parses must survive being
 * written and read again, and have bounds that are not inverted. The fixed seed makes a run
 * repeatable.
 */
#include "PathTestSupport.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace PathTest;

// Text made of the path alphabet, mostly well formed but often not.
std::string RandomPathText(std::mt19937& Random)
{
    static const std::string Commands = "MmLlHhVvCcSsQqTtAaZz";
    static const std::vector<std::string> Pieces = {
        "0", "1", "-2.5", ".5", "3.", "1e2", "-4E-1", "+7", "0.5.5", "1e", "-", ".", ",", " ",
        "  ", "\n", "00", "10", "1e40", "#", "x"};
    std::uniform_int_distribution<size_t> Length(0, 24);
    std::uniform_int_distribution<size_t> Choice(0, 99);
    // Nine texts in ten start with a moveto, since a drawing command before one is an error and
    // would end the parse at once.
    std::string Text = Choice(Random) < 90 ? "M1 2 " : "";
    const size_t Count = Length(Random);
    for (size_t I = 0; I < Count; ++I) {
        if (Choice(Random) < 25)
            Text += Commands[Choice(Random) % Commands.size()];
        else
            Text += Pieces[Choice(Random) % Pieces.size()];
        if (Choice(Random) < 50)
            Text += ' ';
    }
    return Text;
}

TEST(PathDataRandomText, ParsesOrRaisesAndWhatParsesReadsBackTheSame)
{
    std::mt19937 Random(20240611);
    // The counter hides the Parsed helper within this test, so the texts go through path objects
    // directly.
    int Parsed = 0;
    for (int I = 0; I < 5000; ++I) {
        const std::string Text = RandomPathText(Random);
        SCOPED_TRACE(Text);
        Gfx::TZVPathData Path;
        Path.SetPathString(BoltPath);
        const std::vector<TPathPoint> Before = Path.Points();
        try {
            Path.SetPathString(Text);
        } catch (const Rtl::EConvertError&) {
            ASSERT_EQ(Path.Points(), Before);
            continue;
        }
        ++Parsed;
        Gfx::TZVPathData Again;
        Again.SetPathString(Path.GetPathString());
        ASSERT_EQ(Again.Points(), Path.Points());
        const Gfx::TRectF Bounds = Path.GetBounds();
        // Equal edges are accepted, because a path may be a single dot, a straight line or empty.
        ASSERT_FALSE(Bounds.Right < Bounds.Left || Bounds.Bottom < Bounds.Top);
    }
    // Both outcomes must have been exercised for the test to mean anything.
    EXPECT_GT(Parsed, 200);
    EXPECT_LT(Parsed, 4800);
}

} // namespace
