// Paint as documents write it: colours with their own alpha, currentColor and inherited stop
// colours, and gradients on boxes without width or height.

#include "platform/svg/SVGDocument.h"
#include "tests/svg/SVGDocumentPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace SVGDocumentPixels;
using PixelChecks::ColorNear;

namespace {

// Paint is pasted in as raw attributes, so it can also carry an id or a color. The square spans X
// to X + 30 and 10 to 40 down, which puts (25, 25) at its centre for the default X.
std::string Rect(const std::string& Paint, int X = 10)
{
    return R"~(<rect x=")~" + std::to_string(X) + R"~(" y="10" width="30" height="30" )~" + Paint + "/>";
}

} // namespace

TEST(SVGPaintValues, AColoursOwnAlphaMultipliesWithTheOpacity)
{
    // Alphas multiply as fractions: 0.5 * 0.5 * 255 is 63.75, rounded to 0x40, and the short
    // form's 8 means 0x88, which halves to 0x44. The stroke case needs a width of 40 because the
    // centre is 15 from each edge and a stroke reaches half its width inwards.
    const struct {
        const char* Paint;
        Gdip::TZVGPColor Expected;
    } Cases[] = {
        {R"~(fill="rgba(255, 0, 0, 0.5)")~", 0x80FF0000},
        {R"~(fill="rgba(255, 0, 0, 0.5)" fill-opacity="0.5")~", 0x40FF0000},
        {R"~(fill="#0000ff80")~", 0x800000FF},
        {R"~(fill="#0f08" opacity="0.5")~", 0x4400FF00},
        {R"~(fill="hsla(240, 100%, 50%, 25%)")~", 0x400000FF},
        {R"~(fill="none" stroke="rgb(0 0 255 / 50%)" stroke-width="40")~", 0x800000FF},
        {R"~(fill="transparent")~", 0x00000000},
    };
    for (const auto& Case : Cases)
        EXPECT_TRUE(ColorNear(Render(Rect(Case.Paint))->Pixel(25, 25), Case.Expected, 2)) << Case.Paint;

    // The brush answers the colour with both alphas in it.
    Svg::TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg">)~" + Rect(R"~(id="r" fill="rgba(0,0,255,0.5)" fill-opacity="0.5")~") + "</svg>");
    auto* R = dynamic_cast<Svg::TSVGGraphicElement*>(D.IdTable().Get("r"));
    // The cast gives null for a missing element as well as for one of another type, and the test
    // must stop before using it.
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->Fill().Color(), 0x400000FFu);
    // Setting a colour replaces both alphas: the answer below is opaque although the element was
    // loaded with fill-opacity 0.5.
    R->Fill().SetColor(0xFF00FF00);
    EXPECT_EQ(R->Fill().Color(), 0xFF00FF00u);
}

TEST(SVGPaintValues, CurrentColorIsTheColorOfTheElementDrawing)
{
    // The squares start at 10, 60, 110 and 160. The third sits in a group whose color is red but
    // has its own blue, so it would come out red if currentColor were resolved on the group. The
    // last is outside both groups.
    const auto B = Render(R"~(<g color="#008000">)~" + Rect(R"~(fill="currentColor")~") +
                          Rect(R"~(fill="none" stroke="currentColor" stroke-width="10")~", 60) +
                          // currentColor goes down as itself: each child draws with its own color.
                          R"~(<g fill="currentColor" color="red">)~" + Rect(R"~(color="#0000ff")~", 110) + "</g></g>" +
                          Rect(R"~(fill="currentColor")~", 160));
    EXPECT_TRUE(ColorNear(B->Pixel(25, 25), 0xFF008000, 1));
    // The stroke covers 55 to 65 around the left edge, while 75 lies in the unfilled inside.
    EXPECT_TRUE(ColorNear(B->Pixel(60, 25), 0xFF008000, 1));
    EXPECT_EQ(B->Pixel(75, 25), 0u);
    EXPECT_TRUE(ColorNear(B->Pixel(125, 25), 0xFF0000FF, 1));
    // Without any color it is black.
    EXPECT_TRUE(ColorNear(B->Pixel(175, 25), 0xFF000000, 1));
}

TEST(SVGPaintValues, StopsTakeCurrentColorAndInheritTheirGradientsStopColor)
{
    // The painted rectangles are outside the group with the color, so red at the start of the
    // first gradient shows that currentColor is taken where the stop stands, not from the shape
    // using it.
    const auto B = Render(std::string(R"~(<g color="#ff0000"><defs><linearGradient id="g" stop-color="#0000ff">
          <stop offset="0" stop-color="currentColor"/><stop offset="1" stop-color="inherit"/></linearGradient>
        <linearGradient id="own" color="#00ff00"><stop offset="0" style="stop-color:currentColor"/>
          <stop offset="1" stop-color="currentColor" color="#ffff00"/></linearGradient></defs></g>)~") +
                          R"~(<rect x="0" y="0" width="200" height="40" fill="url(#g)"/>)~" +
                          R"~(<rect x="0" y="50" width="200" height="40" fill="url(#own)"/>)~");
    // Pixel centres lie half a unit from the gradient's ends, 0.25% of 200, which shifts a channel
    // by less than one level; the tolerance covers that.
    EXPECT_TRUE(ColorNear(B->Pixel(0, 20), 0xFFFF0000, 4));
    EXPECT_TRUE(ColorNear(B->Pixel(199, 20), 0xFF0000FF, 4));
    EXPECT_TRUE(ColorNear(B->Pixel(0, 70), 0xFF00FF00, 4));
    EXPECT_TRUE(ColorNear(B->Pixel(199, 70), 0xFFFFFF00, 4));
}

TEST(SVGPaintValues, AGradientOnABoxWithoutHeightPaintsItsFallback)
{
    // The first gradient uses the default bounding box units, which a horizontal line cannot
    // supply because its box has no height. The second runs from 0 to 200 in user space and needs
    // no box.
    const std::string Gradient =
        R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient>
           <linearGradient id="u" gradientUnits="userSpaceOnUse" x2="200"><stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient></defs>)~";
    const auto B = Render(Gradient + R"~(<g stroke-width="10" color="#00a000">
        <line x1="10" y1="10" x2="190" y2="10" stroke="url(#g) #ff8000"/>
        <line x1="10" y1="30" x2="190" y2="30" stroke="url(#g)"/>
        <line x1="10" y1="50" x2="190" y2="50" stroke="url(#g) currentColor"/>
        <line x1="10" y1="70" x2="190" y2="70" stroke="url(#u) #ff8000"/></g>)~");
    EXPECT_TRUE(ColorNear(B->Pixel(100, 10), 0xFFFF8000, 1));
    // Without a fallback colour after the url, nothing is painted at all.
    EXPECT_EQ(B->Pixel(100, 30), 0u);
    EXPECT_TRUE(ColorNear(B->Pixel(100, 50), 0xFF00A000, 1));
    // In user space the gradient has its own geometry and draws.
    EXPECT_TRUE(ColorNear(B->Pixel(12, 70), 0xFFF0000F, 16));
}
