// A text keeps its layout between draws: every change that moves its glyphs shows at the next
// draw exactly as a document loaded with the change draws it, and nothing else is laid out anew.

#include "platform/svg/SVGDocument.h"
#include "tests/svg/SVGDocumentPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace SVGDocumentPixels;

namespace {

// Passed as the root attributes for the edited documents and, through Fresh, for the expected
// ones, so both sides inherit the same font. A case that wants another font writes it on its own
// elements.
const std::string Root = R"(font-family="DejaVu Sans" font-size="20")";
const std::string LowLine = R"(<path id="low" d="M 10 80 L 190 80"/>)";
const std::string Arch = R"(<path id="arch" d="M 10 50 C 60 10 140 10 190 50"/>)";
// Both curves stand inside defs, so they paint nothing themselves, and the pixels compared are
// those of the text that runs along them.
const std::string Paths = "<defs>" + LowLine + Arch + "</defs>";

// dynamic_cast gives null for an element of the wrong type as well as for a null pointer, so both
// end in the exception. The failure then names the id instead of crashing on a null reference.
template <class T = Svg::TSVGGraphicElement>
T& Find(Svg::TSVGDocument& D, const char* Id)
{
    auto* E = dynamic_cast<T*>(D.IdTable().Get(Id));
    if (!E)
        throw std::runtime_error(std::string("no element ") + Id);
    return *E;
}

// Changes an attribute by name on a document already loaded. The lookup asks only for TSVGElement,
// the type ReadAttribute is called on, so it also works for elements that are not graphic ones.
void Read(Svg::TSVGDocument& D, const char* Id, const char* Name, const char* Value)
{
    Find<Svg::TSVGElement>(D, Id).ReadAttribute(Name, Value);
}

// The reference drawing: the body is loaded into a new document, so no earlier draw can influence
// it. Size and root attributes must equal those given to SvgOf in the tests, or the bitmaps would
// differ for reasons other than the edit.
std::unique_ptr<Gdip::TZVGPBitmap> Fresh(const std::string& Body)
{
    return Render(Body, 200, 100, Root);
}

// One case of the table. Before must carry the ids that Edit looks up, while After needs an id
// only where an href refers to it.
struct TEdit {
    const char* What;
    std::string Before;
    // Runs on a document that has been drawn once, so there is a layout from before the change
    // that could wrongly survive it.
    std::function<void(Svg::TSVGDocument&)> Edit;
    // What a document loaded with the change holds.
    std::string After;
};

// Before and After of a case must draw more than 20 pixels apart, or the test rejects the case.
// With a smaller difference a stale layout could pass for a new one.
const TEdit Edits[] = {
    {"text of the text", R"(<text id="t" x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGCustomText>(D, "t").SetText("HIHIH"); },
     R"(<text x="10" y="50">HIHIH</text>)"},
    {"text of a span", R"(<text x="10" y="50">HI<tspan id="s">H</tspan>I</text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGCustomText>(D, "s").SetText("WWW"); },
     R"(<text x="10" y="50">HI<tspan>WWW</tspan>I</text>)"},
    {"font set on the text", R"(<text id="t" x="10" y="50">Wavy 42</text>)",
     [](Svg::TSVGDocument& D) {
         // Sets the font through the object rather than through attributes. After spells out the
         // same three values, with weight 700 for bold, so both routes must lead to the same
         // glyphs.
         Gdip::TZVGPFont Font;
         Font.SetFamily("DejaVu Serif");
         Font.SetSize(24);
         Font.SetWeight(700);
         Find(D, "t").SetFont(Font);
     },
     R"(<text x="10" y="50" font-family="DejaVu Serif" font-size="24" font-weight="700">Wavy 42</text>)"},
    {"font size of a group", R"(<g id="g"><g><text x="10" y="50">HIH</text></g></g>)",
     [](Svg::TSVGDocument& D) { Read(D, "g", "font-size", "30"); },
     R"(<g font-size="30"><g><text x="10" y="50">HIH</text></g></g>)"},
    {"font weight of a group", R"(<g id="g"><text x="10" y="50">HIH</text></g>)",
     [](Svg::TSVGDocument& D) { Read(D, "g", "font-weight", "bold"); },
     R"(<g font-weight="bold"><text x="10" y="50">HIH</text></g>)"},
    {"font family of the root", R"(<text x="10" y="50">Wavy 42</text>)",
     [](Svg::TSVGDocument& D) { D.ReadAttribute("font-family", "monospace"); },
     R"(<text x="10" y="50" font-family="monospace">Wavy 42</text>)"},
    // An oblique face keeps the upright one's advances; an italic one has its own.
    {"font style of a span", R"(<text x="10" y="50" font-family="DejaVu Serif">Wavy <tspan id="s">fig</tspan> 42</text>)",
     [](Svg::TSVGDocument& D) { Read(D, "s", "font-style", "italic"); },
     R"(<text x="10" y="50" font-family="DejaVu Serif">Wavy <tspan font-style="italic">fig</tspan> 42</text>)"},
    {"style entry of a group dropped", R"(<g id="g" font-size="14" style="font-size:30px"><text x="10" y="50">HIH</text></g>)",
     [](Svg::TSVGDocument& D) { Find(D, "g").StyleProperties().SetSet(Svg::TSVGStyleProperty::FontSize, false); },
     R"(<g font-size="14"><text x="10" y="50">HIH</text></g>)"},
    {"anchor of a group", R"(<g id="g"><text x="100" y="50">HIH</text></g>)",
     [](Svg::TSVGDocument& D) { Read(D, "g", "text-anchor", "middle"); },
     R"(<g text-anchor="middle"><text x="100" y="50">HIH</text></g>)"},
    {"position", R"(<text id="t" x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGCustomText>(D, "t").SetPosition(40, 70); },
     R"(<text x="40" y="70">HIH</text>)"},
    {"x list", R"(<text id="t" x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) { Read(D, "t", "x", "10 60 110"); }, R"(<text x="10 60 110" y="50">HIH</text>)"},
    {"y list of a span", R"(<text x="10" y="50">H<tspan id="s">IH</tspan></text>)",
     [](Svg::TSVGDocument& D) { Read(D, "s", "y", "30 70"); }, R"(<text x="10" y="50">H<tspan y="30 70">IH</tspan></text>)"},
    {"span moved into the span before it",
     R"(<text x="10" y="50">H<tspan id="a" dx="0 30">I</tspan><tspan id="b">H</tspan></text>)",
     [](Svg::TSVGDocument& D) { Find(D, "a").Items().Add(&Find(D, "b")); },
     R"(<text x="10" y="50">H<tspan dx="0 30">I<tspan>H</tspan></tspan></text>)"},
    {"dx and dy lists of a span", R"(<text x="10" y="50">H<tspan id="s">IHI</tspan></text>)",
     [](Svg::TSVGDocument& D) {
         Read(D, "s", "dx", "0 12");
         Read(D, "s", "dy", "0 10 -20");
     },
     R"(<text x="10" y="50">H<tspan dx="0 12" dy="0 10 -20">IHI</tspan></text>)"},
    {"rotate list", R"(<text id="t" x="10" y="50">HIHI</text>)",
     [](Svg::TSVGDocument& D) { Read(D, "t", "rotate", "0 30"); }, R"(<text x="10" y="50" rotate="0 30">HIHI</text>)"},
    {"start offset", Paths + R"(<text><textPath id="tp" href="#low" startOffset="10%">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGTextPath>(D, "tp").StartOffset().SetAsUnit(0.5f, Svg::TSVGUnit::Percent); },
     Paths + R"(<text><textPath href="#low" startOffset="50%">HIH</textPath></text>)"},
    {"unit of the start offset", Paths + R"(<text><textPath id="tp" href="#low" startOffset="0.5">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGTextPath>(D, "tp").StartOffset().SetAsUnit(0.5f, Svg::TSVGUnit::Percent); },
     Paths + R"(<text><textPath href="#low" startOffset="50%">HIH</textPath></text>)"},
    {"anchor on a path", Paths + R"(<text><textPath id="tp" href="#arch" startOffset="50%">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Read(D, "tp", "text-anchor", "end"); },
     Paths + R"(<text><textPath href="#arch" startOffset="50%" text-anchor="end">HIH</textPath></text>)"},
    {"path data edited in place", Paths + R"(<text><textPath href="#low">HIHIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGPath>(D, "low").Data().SetPathString("M 10 90 L 190 30"); },
     R"(<defs><path id="low" d="M 10 90 L 190 30"/></defs><text><textPath href="#low">HIHIH</textPath></text>)"},
    {"path transform", Paths + R"(<text><textPath href="#low">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Find(D, "low").SetMatrix(Gfx::CreateTranslateZVMatrix(20, -30)); },
     R"~(<defs><path id="low" d="M 10 80 L 190 80" transform="translate(20 -30)"/></defs>)~"
     R"(<text><textPath href="#low">HIH</textPath></text>)"},
    {"reference", Paths + R"(<text><textPath id="tp" href="#low">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { Find<Svg::TSVGTextPath>(D, "tp").SetReference("arch"); },
     Paths + R"(<text><textPath href="#arch">HIH</textPath></text>)"},
    {"path freed", Paths + R"(<text><textPath href="#low">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) { delete &Find(D, "low"); },
     "<defs>" + Arch + R"(</defs><text><textPath href="#low">HIH</textPath></text>)"},
    {"another path takes the id", Paths + R"(<text><textPath href="#low">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) {
         // The old path has to go first, so that its id is free when the other path takes it. The
         // text path itself is not touched: its href stays the same and must now lead to the arch.
         delete &Find(D, "low");
         Find(D, "arch").SetId("low");
     },
     R"(<defs><path id="low" d="M 10 50 C 60 10 140 10 190 50"/></defs><text><textPath href="#low">HIH</textPath></text>)"},
    {"span in place of a text path that finds no path",
     R"(<text id="t" x="10" y="50"><textPath id="tp" href="#nowhere">HIH</textPath></text>)",
     [](Svg::TSVGDocument& D) {
         // A text path without a path draws none of its letters, so HIH is missing before the
         // edit. The new span then starts at the text's own x and y, as the tspan in After does.
         delete &Find(D, "tp");
         auto* Span = new Svg::TSVGTextSpan(&D);
         // The span joins the text before it receives its letters, so SetText acts on an element
         // already in the tree and has to reach the layout of the text around it.
         Find(D, "t").Items().Add(Span);
         Span->SetText("HIH");
     },
     R"(<text x="10" y="50"><tspan>HIH</tspan></text>)"},
    {"span hidden", R"(<text x="10" y="50">HI<tspan id="s">WW</tspan>IH</text>)",
     [](Svg::TSVGDocument& D) { Find(D, "s").SetVisible(false); },
     R"(<text x="10" y="50">HI<tspan display="none">WW</tspan>IH</text>)"},
    {"span freed", R"(<text x="10" y="50">HI<tspan id="s">WW</tspan>IH</text>)",
     [](Svg::TSVGDocument& D) { delete &Find(D, "s"); }, R"(<text x="10" y="50">HIIH</text>)"},
    {"span added", R"(<text id="t" x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) {
         // The new span carries no position, so WW continues where HIH ends. The text therefore
         // has to be laid out again as a whole, with the child added after its own letters.
         auto* Span = new Svg::TSVGTextSpan(&D);
         Find(D, "t").Items().Add(Span);
         Span->SetText("WW");
     },
     R"(<text x="10" y="50">HIH<tspan>WW</tspan></text>)"},
    {"span moved to another text",
     R"(<text x="10" y="30">HI<tspan id="s">WW</tspan></text><text id="t" x="10" y="70">IH</text>)",
     [](Svg::TSVGDocument& D) { Find(D, "t").Items().Add(&Find(D, "s")); },
     R"(<text x="10" y="30">HI</text><text x="10" y="70">IH<tspan>WW</tspan></text>)"},
    {"text freed and another made", R"(<text id="t" x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) {
         // The new text may be given the very address of the freed one. A layout remembered by
         // address alone would then draw HIH again in place of WIW.
         delete &Find(D, "t");
         auto* Text = new Svg::TSVGText(&D);
         D.Items().Add(Text);
         Text->SetPosition(10, 50);
         Text->SetText("WIW");
     },
     R"(<text x="10" y="50">WIW</text>)"},
    {"document loaded anew", R"(<text x="10" y="50">HIH</text>)",
     [](Svg::TSVGDocument& D) { D.LoadFromText(SvgOf(R"(<text x="10" y="50">WIW</text>)", 200, 100, Root)); },
     R"(<text x="10" y="50">WIW</text>)"},
    {"document cleared", R"(<text x="10" y="50">HIH</text>)", [](Svg::TSVGDocument& D) { D.Clear(); }, ""},
};

} // namespace

// Each case draws, edits, draws and draws once more, comparing with newly loaded documents on the
// way. The first draw is essential: without it there would be no kept layout for the edit to
// outdate.
TEST(SVGTextRelayout, EveryChangeThatMovesGlyphsShowsAtTheNextDraw)
{
    for (const TEdit& E : Edits) {
        SCOPED_TRACE(E.What);
        // A document of its own for each case keeps one edit from reaching the next.
        Svg::TSVGDocument D;
        D.LoadFromText(SvgOf(E.Before, 200, 100, Root));
        const auto Before = Draw(D);
        // Confirms the starting picture before anything changes. A failed ASSERT leaves the test
        // function, so the cases after it do not run either.
        ASSERT_EQ(DifferentPixels(*Before, *Fresh(E.Before)), 0);
        E.Edit(D);
        const auto Edited = Draw(D);
        const auto Expected = Fresh(E.After);
        // Compares the two expected pictures and not the edited one, so it checks the case itself:
        // an edit without visible effect would make the next check pass for nothing.
        EXPECT_GT(DifferentPixels(*Expected, *Before), 20) << "the change shows";
        EXPECT_EQ(DifferentPixels(*Edited, *Expected), 0);
        // The second draw after the edit may use the layout that the first one kept, so this
        // catches a layout that was drawn correctly but stored wrongly.
        EXPECT_EQ(DifferentPixels(*Draw(D), *Expected), 0) << "drawn again";
    }
}

// Three colours change after a first draw: on the text, on its span and on the path another text
// follows. The result must equal a document loaded with them, which shows both that the new paint
// arrives and that no glyph moves.
TEST(SVGTextRelayout, ChangesOfPaintAloneKeepTheGlyphsWhereTheyWere)
{
    Svg::TSVGDocument D;
    D.LoadFromText(SvgOf(Paths + R"(<text id="t" x="10" y="40">HIH<tspan id="s">WW</tspan></text>)"
                                 R"(<text><textPath href="#low">HIH</textPath></text>)",
                         200, 100, Root));
    // The bitmap is not needed. The call is there so that both texts have been laid out before the
    // paint changes.
    Draw(D);
    Find(D, "t").Fill().SetColor(0xFFFF0000);
    Read(D, "s", "fill", "blue");
    // The path lies in defs, so its stroke never shows. The edit still touches an element that a
    // text path depends on, and the glyphs along it must stay in place.
    Read(D, "low", "stroke", "green");
    const std::string After = R"(<defs><path id="low" d="M 10 80 L 190 80" stroke="green"/>)" + Arch +
                              R"(</defs><text x="10" y="40" fill="#FF0000">HIH<tspan fill="blue">WW</tspan></text>)"
                              R"(<text><textPath href="#low">HIH</textPath></text>)";
    EXPECT_EQ(DifferentPixels(*Draw(D), *Fresh(After)), 0);
}

// The same text element inherits size 12 from one use and 36 from the other, so a single kept
// layout cannot serve both within one draw.
TEST(SVGTextRelayout, OneTextUsedUnderTwoFontsIsLaidOutForEach)
{
    Svg::TSVGDocument D;
    D.LoadFromText(SvgOf(R"(<defs><text id="t" x="10" y="60">HIH</text></defs>)"
                         R"(<use href="#t" font-size="12"/><use href="#t" font-size="36"/>)",
                         200, 100, Root));
    const auto Expected = Fresh(R"(<text x="10" y="60" font-size="12">HIH</text><text x="10" y="60" font-size="36">HIH</text>)");
    EXPECT_EQ(DifferentPixels(*Draw(D), *Expected), 0);
    // This draw begins after the text was last laid out at size 36, so the first use would show
    // large letters if it took over that layout unchecked.
    EXPECT_EQ(DifferentPixels(*Draw(D), *Expected), 0) << "drawn again";
}

// Nothing is drawn here. Bounds and hit tests are asked directly, so they must bring the layout up
// to date themselves. A second document, loaded with the longer text, supplies the expected
// values.
TEST(SVGTextRelayout, BoundsAndHitsFollowTheChangedText)
{
    const std::string After = R"(<text id="t" x="10" y="50">HI<tspan id="s">HHHH</tspan></text>)";
    Svg::TSVGDocument Expected;
    Expected.LoadFromText(SvgOf(After, 200, 100, Root));
    Svg::TSVGDocument D;
    D.LoadFromText(SvgOf(R"(<text id="t" x="10" y="50">HI<tspan id="s">H</tspan></text>)", 200, 100, Root));
    const Gfx::TRectF Short = Find(D, "t").GetBounds();
    const Gfx::TRectF Long = Find(Expected, "t").GetBounds();
    // Past the short text's end, inside the long one's.
    const Gfx::TPointF Probe{(Short.Right + Long.Right) / 2, 45};
    // The probe lies halfway between the two right ends and 5 above the baseline, so the short
    // text misses it. Asking before the edit also means that the old layout has been used when the
    // text changes.
    EXPECT_EQ(D.ElementAtPoint(Probe.X, Probe.Y, Gfx::ZVIdentityMatrix()), nullptr);
    Find<Svg::TSVGCustomText>(D, "s").SetText("HHHH");
    // Exact equality is intended: the same letters in the same font at the same place must give
    // identical numbers, whether they were loaded or edited in.
    EXPECT_EQ(Find(D, "t").GetBounds(), Long);
    EXPECT_EQ(Find(D, "s").GetBounds(), Find(Expected, "s").GetBounds());
    // The span is expected and not the text, because the letters under the probe belong to the
    // span.
    EXPECT_EQ(D.ElementAtPoint(Probe.X, Probe.Y, Gfx::ZVIdentityMatrix()), &Find(D, "s"));
}
