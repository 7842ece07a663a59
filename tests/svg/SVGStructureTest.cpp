// The structure of documents: symbols drawn through uses, nested svg viewports, namespaces and
// their prefixes, href against xlink:href, and comments inside style attributes.

#include "platform/svg/SVGDocument.h"
#include "tests/svg/SVGDocumentPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace SVGDocumentPixels;
using PixelChecks::ColorNear;

namespace {

// Colours are 0xAARRGGBB, with the alpha in the top byte.
constexpr Gdip::TZVGPColor Red = 0xFFFF0000, Blue = 0xFF0000FF;

// Looks at the alpha alone, so a pixel counts as blank only if nothing at all was drawn there,
// whatever its colour bits hold.
bool Blank(Gdip::TZVGPColor C) { return Gdip::AlphaOf(C) == 0; }

} // namespace

// The blue rectangle reaches past the view box on both sides, so the pixels tell two edges apart:
// that of the fitted view box, where red ends, and that of the viewport, where everything ends.
TEST(SVGStructure, ASymbolIsDrawnOnlyThroughUsesIntoTheirViewport)
{
    // A 10 unit symbol, red inside its view box, blue beyond it.
    const std::string Symbol = R"~(<symbol id="s" viewBox="0 0 10 10"><rect x="-10" width="30" height="10" fill="blue"/>
        <rect width="10" height="10" fill="red"/></symbol>)~";
    const auto Meet = Render(Symbol + R"~(<use href="#s" x="20" y="20" width="40" height="20"/>)~");
    // Fitted into 40 by 20, centred: 20 by 20 from x 30; what lies beyond the viewport is cut.
    EXPECT_TRUE(ColorNear(Meet->Pixel(40, 30), Red, 1));
    // The scale is 2, the smaller of 40/10 and 20/10, so the blue runs from 30 - 20 = 10 to 30 +
    // 40 = 70. Here it shows between the viewport's left edge at 20 and the red at 30.
    EXPECT_TRUE(ColorNear(Meet->Pixel(25, 30), Blue, 1));
    // Without the clip this pixel would be blue, as would the one at 62.
    EXPECT_TRUE(Blank(Meet->Pixel(18, 30)));
    EXPECT_TRUE(Blank(Meet->Pixel(62, 30)));
    EXPECT_TRUE(Blank(Meet->Pixel(40, 42)));
    // Not drawn where it stands.
    EXPECT_TRUE(Blank(Meet->Pixel(5, 5)));
    const auto Stretched = Render(R"~(<symbol id="s" viewBox="0 0 10 10" preserveAspectRatio="none">
        <rect width="10" height="10" fill="red"/></symbol><use href="#s" x="20" y="20" width="40" height="20"/>)~");
    // With "none" the axes scale apart, 4 across and 2 down, so the ten units fill the whole
    // viewport.
    EXPECT_EQ(InkOf(*Stretched).Left, 20);
    EXPECT_EQ(InkOf(*Stretched).Right, 60);
    EXPECT_EQ(InkOf(*Stretched).Bottom, 40);
    // Without width and height the viewport is the drawing's.
    const auto Whole = Render(R"~(<symbol id="s" viewBox="0 0 10 10" preserveAspectRatio="xMinYMin slice">
        <rect width="10" height="10" fill="red"/></symbol><use href="#s"/>)~");
    // Slice takes the larger scale, 200/10 = 20, so red covers the far corner of the 200 by 100
    // drawing. Meet would scale by 10 and end at x 100.
    EXPECT_TRUE(ColorNear(Whole->Pixel(199, 99), Red, 1));
}

// Bounds and hit tests have to apply the same fitting and clipping as drawing does, or an element
// could be hit where nothing shows.
TEST(SVGStructure, ASymbolsBoundsAndHitsAreThoseOfItsUse)
{
    Svg::TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
        <symbol id="s" viewBox="0 0 10 10"><rect x="-10" width="30" height="10"/></symbol>
        <use id="u" href="#s" x="20" y="20" width="40" height="20"/></svg>)~");
    auto* U = dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("u"));
    ASSERT_NE(U, nullptr);
    const Gfx::TRectF B = U->GetBounds();
    // The symbol's rectangle would span 10 to 70 after fitting; the viewport cuts the bounds to 20
    // to 60.
    EXPECT_NEAR(B.Left, 20, 1e-4);
    EXPECT_NEAR(B.Right, 60, 1e-4);
    EXPECT_NEAR(B.Top, 20, 1e-4);
    EXPECT_NEAR(B.Bottom, 40, 1e-4);
    // The hit reports the use, not the rectangle inside the symbol.
    EXPECT_EQ(D.ElementAtPoint(25, 30, Gfx::ZVIdentityMatrix()), U);
    // Within the unclipped 10 to 70 but left of the viewport, so it must miss.
    EXPECT_EQ(D.ElementAtPoint(15, 30, Gfx::ZVIdentityMatrix()), nullptr);
    // Asked directly, the symbol answers in its own units, neither scaled nor clipped: from -10 to
    // 20.
    EXPECT_EQ(dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("s"))->GetBounds().Width(), 30);
}

TEST(SVGStructure, ANestedSvgIsAViewportThatClipsItsContent)
{
    // The first view box scales by 5, so its blue square would reach 10 + 100 = 110 and is cut at
    // 60. The circle's centre lands at 10 + 25 = 35.
    const auto B = Render(R"~(<svg x="10" y="10" width="50" height="50" viewBox="0 0 10 10">
        <rect width="20" height="20" fill="blue"/><circle cx="5" cy="5" r="2" fill="red"/></svg>
        <svg x="100" width="80" height="40" viewBox="0 0 10 10" preserveAspectRatio="xMaxYMid meet">
        <rect width="10" height="10" fill="red"/></svg>)~");
    EXPECT_TRUE(ColorNear(B->Pixel(11, 11), Blue, 1));
    EXPECT_TRUE(ColorNear(B->Pixel(58, 58), Blue, 1));
    EXPECT_TRUE(Blank(B->Pixel(61, 30)));
    EXPECT_TRUE(Blank(B->Pixel(30, 61)));
    EXPECT_TRUE(ColorNear(B->Pixel(35, 35), Red, 1));
    // 40 by 40 at the right end of its 80 by 40 viewport.
    const TInk Right = InkOf(*B, [](int X, int) { return X >= 100; });
    // The scale is 4, which leaves 40 of the 80 units free; xMax puts all of them on the left, so
    // ink starts at 100 + 40.
    EXPECT_EQ(Right.Left, 140);
    EXPECT_EQ(Right.Right, 180);
    EXPECT_EQ(Right.Bottom, 40);

    Svg::TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
        <g id="g"><svg x="10" y="10" width="50" height="50" viewBox="0 0 10 10"><rect id="r" width="20" height="20"/></svg></g></svg>)~");
    auto* G = dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("g"));
    ASSERT_NE(G, nullptr);
    // The clip counts for an ancestor's bounds too: 60, not the 110 that the rectangle alone would
    // reach.
    EXPECT_NEAR(G->GetBounds().Right, 60, 1e-4);
    EXPECT_NE(D.ElementAtPoint(55, 55, Gfx::ZVIdentityMatrix()), nullptr);
    EXPECT_EQ(D.ElementAtPoint(65, 65, Gfx::ZVIdentityMatrix()), nullptr);
}

TEST(SVGStructure, ElementsOfTheSvgNamespaceUnderAnyPrefix)
{
    Svg::TSVGDocument D;
    // The rectangles b, c and d are foreign in three ways: by a prefix of their own, by a default
    // namespace redeclared on the parent, and by the prefix s rebound on the parent. Only a
    // belongs to SVG.
    D.LoadFromText(R"~(<s:svg xmlns:s="http://www.w3.org/2000/svg" xmlns:o="http://example.org/other"
        xmlns:l="http://www.w3.org/1999/xlink" width="200" height="100">
        <s:rect id="a" width="20" height="20" fill="red"/><o:rect id="b" width="20" height="20"/>
        <s:use id="u" l:href="#a" x="40"/>
        <s:g xmlns="http://example.org/other"><rect id="c" width="5" height="5"/></s:g>
        <s:g xmlns:s="http://example.org/other"><s:rect id="d" width="5" height="5"/></s:g></s:svg>)~");
    EXPECT_NE(D.IdTable().Get("a"), nullptr);
    EXPECT_EQ(D.IdTable().Get("b"), nullptr);
    EXPECT_EQ(D.IdTable().Get("c"), nullptr);
    EXPECT_EQ(D.IdTable().Get("d"), nullptr);
    // Prefixes may be declared on the very element that uses them, even after the attribute that
    // needs them.
    const auto B = Render(R"~(<s:rect xmlns:s="http://www.w3.org/2000/svg" id="a" width="20" height="20" fill="red"/>
        <use x:href="#a" x="40" xmlns:x="http://www.w3.org/1999/xlink"/>)~");
    EXPECT_TRUE(ColorNear(B->Pixel(50, 10), Red, 1));
    // A root of another namespace is no drawing.
    EXPECT_THROW(D.LoadFromText(R"~(<svg xmlns="http://example.org/other"/>)~"), Rtl::ESVGLoadError);
}

TEST(SVGStructure, HrefWinsOverXlinkHrefWhereverItStands)
{
    // Both orders are tried because a reader that lets the last attribute win would pass the first
    // and fail the second.
    for (const char* Use : {R"~(<use xlink:href="#b" href="#a"/>)~", R"~(<use href="#a" xlink:href="#b"/>)~"}) {
        const auto B = Render(R"~(<defs><rect id="a" width="20" height="20" fill="red"/>
            <rect id="b" width="20" height="20" fill="blue"/></defs>)~" + std::string(Use));
        EXPECT_TRUE(ColorNear(B->Pixel(10, 10), Red, 1)) << Use;
    }
}

TEST(SVGStructure, CommentsInAStyleAttributeAreLeftOut)
{
    // The second comment holds a semicolon, so comments have to go before the text is split into
    // entries. An unclosed one runs to the end of the attribute and leaves the entry before it
    // intact.
    const auto B = Render(R"~(<rect width="20" height="20" style="fill: /* red */ blue; /* stroke: red; */ opacity: 1"/>
        <rect x="40" width="20" height="20" style="fill: red; /* unclosed fill: blue"/>)~");
    EXPECT_TRUE(ColorNear(B->Pixel(10, 10), Blue, 1));
    // The blue fill has no red of its own. A stroke one unit wide would cover about three quarters
    // of this corner pixel, far above 64.
    EXPECT_LT(Gdip::RedOf(B->Pixel(0, 0)), 64); // no red stroke round it
    EXPECT_TRUE(ColorNear(B->Pixel(50, 10), Red, 1));
}
