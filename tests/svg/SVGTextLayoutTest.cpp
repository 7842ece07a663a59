// Where a document's text goes: chunks and their anchors, spaces between runs, text paths, and
// the per-character x, y, dx, dy and rotate lists.

#include "platform/svg/SVGDocument.h"
#include "tests/svg/SVGDocumentPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace SVGDocumentPixels;

namespace {

std::string Text(const std::string& Attributes, const std::string& Content)
{
    return R"(<text font-family="DejaVu Sans" font-size="20" )" + Attributes + ">" + Content + "</text>";
}

} // namespace

TEST(SVGTextLayout, AnAnchorAlignsTheWholeChunkOfSpans)
{
    const struct {
        const char* Anchor;
        double Share; // of the ink's width left of x
    } Cases[] = {{"start", 0}, {"middle", 0.5}, {"end", 1}};
    for (const auto& Case : Cases) {
        const std::string Anchor = std::string("x=\"100\" y=\"60\" text-anchor=\"") + Case.Anchor + "\"";
        const TInk Spans = InkOf(*Render(Text(Anchor, R"(HIH<tspan fill="red">HIH</tspan><tspan font-weight="bold">IHI</tspan>)")));
        ASSERT_FALSE(Spans.Empty());
        // H and I keep a pixel or two of side bearing.
        EXPECT_NEAR(Spans.Left + Case.Share * (Spans.Right - Spans.Left), 100, 3) << Case.Anchor;
        // The spans stay together: they draw what one run of the same letters draws.
        const TInk Whole = InkOf(*Render(Text(Anchor, R"(HIHHIH<tspan font-weight="bold">IHI</tspan>)")));
        EXPECT_EQ(Spans.Left, Whole.Left) << Case.Anchor;
        EXPECT_EQ(Spans.Right, Whole.Right) << Case.Anchor;
    }
}

TEST(SVGTextLayout, EachAbsolutePositionStartsAChunkOfItsOwn)
{
    // The span with its own x is centred on it; the text before it on the text's x.
    const auto B = Render(Text(R"(x="100" y="40" text-anchor="middle")", R"(HHHH<tspan x="100" y="80">II</tspan>)"));
    const TInk Top = InkOf(*B, [](int, int Y) { return Y < 50; });
    const TInk Bottom = InkOf(*B, [](int, int Y) { return Y >= 50; });
    EXPECT_NEAR(Top.CentreX(), 100, 1.5);
    EXPECT_NEAR(Bottom.CentreX(), 100, 1.5);
    // A y alone starts a chunk where the pen stands.
    const TInk Raised = InkOf(*Render(Text(R"(x="10" y="70")", R"(II<tspan y="40">HH</tspan>)")),
                              [](int, int Y) { return Y < 45; });
    const TInk Plain = InkOf(*Render(Text(R"(x="10" y="40")", R"(<tspan fill="none">II</tspan>HH)")));
    EXPECT_EQ(Raised.Left, Plain.Left);
    EXPECT_EQ(Raised.Right, Plain.Right);
}

TEST(SVGTextLayout, SpacesLeadingAndTrailingATextGoEvenInRunsOfTheirOwn)
{
    const auto Plain = Render(Text(R"(x="10" y="60")", "Hi there"));
    const char* Cases[] = {
        R"(<tspan> </tspan><tspan> Hi there</tspan>)",
        "\n  <tspan>Hi</tspan> <tspan> there </tspan>\n ",
        R"(  <tspan>  </tspan> Hi <tspan> </tspan> there<tspan> </tspan>)",
    };
    // Runs drawn apart shade their edges a little differently from one run.
    for (const char* Content : Cases)
        EXPECT_EQ(DifferentPixels(*Render(Text(R"(x="10" y="60")", Content)), *Plain, 8), 0) << Content;
    // A trailing space would widen what an end anchor aligns.
    const TInk Ended = InkOf(*Render(Text(R"(x="150" y="60" text-anchor="end")", R"(Hi <tspan> </tspan>)")));
    const TInk Tight = InkOf(*Render(Text(R"(x="150" y="60" text-anchor="end")", "Hi")));
    EXPECT_EQ(Ended.Right, Tight.Right);
}

TEST(SVGTextLayout, ATextPathInsideAnotherIsLeftOut)
{
    const std::string Paths = R"(<defs><path id="p" d="M 10 60 L 190 60"/><path id="q" d="M 10 90 L 190 90"/></defs>)";
    const auto Nested = Render(Paths + Text("", R"(<textPath href="#p">HI<textPath href="#q">XX</textPath>IH</textPath>)"));
    const auto Alone = Render(Paths + Text("", R"(<textPath href="#p">HIIH</textPath>)"));
    EXPECT_FALSE(InkOf(*Alone).Empty());
    EXPECT_EQ(DifferentPixels(*Nested, *Alone), 0);
}

TEST(SVGTextLayout, CoordinateListsPlaceCharactersOneByOne)
{
    // Each character where its own x puts it draws what a text of that character alone draws.
    const auto Listed = Render(Text(R"(x="10 60 110" y="50")", "HIH"));
    const auto Apart = Render(Text(R"(x="10" y="50")", "H") + Text(R"(x="60" y="50")", "I") +
                              Text(R"(x="110" y="50")", "H"));
    EXPECT_FALSE(InkOf(*Apart).Empty());
    EXPECT_EQ(DifferentPixels(*Listed, *Apart), 0);
    // A text's list reaches into its spans; a span's own list wins for its characters.
    const auto IntoSpans = Render(Text(R"(x="10 60" y="50")", R"(H<tspan fill="#000">I<tspan x="110">H</tspan></tspan>)"));
    EXPECT_EQ(DifferentPixels(*IntoSpans, *Apart), 0);
    // dy moves a character and all after it; dx moves along the line.
    const auto Moved = Render(Text(R"(x="10" y="30" dx="0 20" dy="0 20 20")", "HIH"));
    const auto Stepped = Render(Text(R"(x="10" y="30")", R"(H<tspan dx="20" dy="20">I</tspan><tspan dy="20">H</tspan>)"));
    EXPECT_EQ(DifferentPixels(*Moved, *Stepped), 0);
    const TInk Last = InkOf(*Moved, [](int, int Y) { return Y > 55; });
    EXPECT_NEAR(Last.Bottom, 70, 1);
}

TEST(SVGTextLayout, RotateTurnsEachCharacterAboutItsOrigin)
{
    // An I turned a quarter clockwise lies along the baseline, its top to the right of its origin.
    const TInk Upright = InkOf(*Render(Text(R"(x="100" y="50")", "I")));
    const TInk Turned = InkOf(*Render(Text(R"(x="100" y="50" rotate="90")", "I")));
    EXPECT_GT(Upright.Bottom - Upright.Top, 3 * (Upright.Right - Upright.Left));
    EXPECT_GT(Turned.Right - Turned.Left, 3 * (Turned.Bottom - Turned.Top));
    EXPECT_NEAR(Turned.Left, 100 + (50 - Upright.Bottom), 1);
    EXPECT_NEAR(Turned.Right, 100 + (50 - Upright.Top), 1);
    EXPECT_GE(Turned.Top, 50);
    // The last value goes on for the characters after it, which still advance along the line.
    const auto Row = Render(Text(R"(x="60" y="50" rotate="0 90")", "III"));
    const TInk Head = InkOf(*Row, [](int X, int) { return X < 64; });
    const TInk Tail = InkOf(*Row, [](int X, int) { return X >= 64; });
    EXPECT_EQ(Head.Bottom - Head.Top, Upright.Bottom - Upright.Top);
    EXPECT_LE(Tail.Bottom - Tail.Top, 6);
    EXPECT_NEAR(Tail.Right - Tail.Left, Turned.Right - Turned.Left + (Upright.Right - Upright.Left) + 4, 3);
}

TEST(SVGTextLayout, BoundsFollowTheAnchoredChunk)
{
    Svg::TSVGDocument D;
    D.LoadFromText(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)" +
                   Text(R"(id="t" x="100" y="60" text-anchor="middle")", R"(HIH<tspan id="s">HIH</tspan>)") +
                   "</svg>");
    auto* T = dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("t"));
    auto* S = dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("s"));
    ASSERT_TRUE(T && S);
    const Gfx::TRectF Whole = T->GetBounds();
    EXPECT_NEAR((Whole.Left + Whole.Right) / 2, 100, 0.01);
    EXPECT_NEAR(S->GetBounds().Left, 100, 1);
    EXPECT_NEAR(S->GetBounds().Right, Whole.Right, 0.01);
}
