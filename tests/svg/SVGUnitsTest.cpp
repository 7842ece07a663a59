// Lengths and geometry as documents write them: em and ex, units and percentages on strokes,
// automatic radii, focal radii, and path data drawn up to its first error.

#include "platform/svg/SVGDocument.h"
#include "tests/svg/SVGDocumentPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace SVGDocumentPixels;
using PixelChecks::ColorNear;

TEST(SVGUnits, EmAndExCountFromTheElementsOwnFont)
{
    const struct {
        const char* Body;
        int Width, Height;
    } Cases[] = {
        {R"~(<g font-size="20"><rect x="10" y="10" width="2em" height="1ex"/></g>)~", 40, 10},
        {R"~(<g font-size="20"><rect x="10" y="10" width="3em" height="2em" style="font-size:10px"/></g>)~", 30, 20},
        {R"~(<g font-size="20"><g font-size="150%"><rect x="10" y="10" width="1em" height="1em"/></g></g>)~", 30, 30},
        {R"~(<g font-size="20"><rect x="10" y="10" font-size="2em" width="1em" height="10"/></g>)~", 40, 10},
        {R"~(<circle cx="50" cy="50" r="1em" font-size="16"/>)~", 32, 32},
    };
    for (const auto& Case : Cases) {
        const TInk Ink = InkOf(*Render(Case.Body), nullptr, 128);
        EXPECT_EQ(Ink.Right - Ink.Left, Case.Width) << Case.Body;
        EXPECT_EQ(Ink.Bottom - Ink.Top, Case.Height) << Case.Body;
    }
}

TEST(SVGUnits, StrokesTakeUnitsAndPercentagesOfTheDiagonal)
{
    // The viewport is 200 by 100: its normalised diagonal is sqrt((200² + 100²) / 2).
    const double Diagonal = std::sqrt((200.0 * 200 + 100.0 * 100) / 2);
    const struct {
        const char* Stroke;
        double Width;
    } Cases[] = {
        {R"~(stroke-width="10%")~", 0.1 * Diagonal},
        {R"~(stroke-width="4mm")~", 4 * 96 / 25.4},
        {R"~(style="stroke-width:1.5em" font-size="10")~", 15},
        {R"~(stroke-width="0.5in")~", 48},
    };
    for (const auto& Case : Cases) {
        const TInk Ink = InkOf(*Render(std::string(R"~(<line x1="20" y1="50" x2="180" y2="50" stroke="black" )~") +
                                       Case.Stroke + "/>"),
                               [](int X, int) { return X == 100; }, 128);
        EXPECT_NEAR(Ink.Bottom - Ink.Top, Case.Width, 1) << Case.Stroke;
    }
    // Dashes of 10 % and 1 em with an offset of 1 em: a dash from 0 to 15.8, a gap, another.
    const auto Dashed = Render(R"~(<line x1="0" y1="50" x2="200" y2="50" stroke="black" stroke-width="4" font-size="10"
        stroke-dasharray="10% 1em" stroke-dashoffset="-1em"/>)~");
    const auto Dark = [&](int X) { return Gdip::AlphaOf(Dashed->Pixel(X, 50)) > 128; };
    EXPECT_FALSE(Dark(5));
    EXPECT_TRUE(Dark(12));
    EXPECT_TRUE(Dark(24));
    EXPECT_FALSE(Dark(28));
    EXPECT_TRUE(Dark(38));
}

TEST(SVGUnits, AMissingOrAutoRadiusTakesTheOther)
{
    const struct {
        const char* Shape;
        int Width, Height;
    } Ellipses[] = {
        {R"~(<ellipse cx="100" cy="50" rx="30"/>)~", 60, 60},
        {R"~(<ellipse cx="100" cy="50" ry="20" rx="auto"/>)~", 40, 40},
        {R"~(<ellipse cx="100" cy="50" rx="-5" ry="20"/>)~", 40, 40},
        {R"~(<ellipse cx="100" cy="50" rx="30" ry="10"/>)~", 60, 20},
        {R"~(<ellipse cx="100" cy="50"/>)~", 0, 0},
    };
    for (const auto& Case : Ellipses) {
        const TInk Ink = InkOf(*Render(Case.Shape), nullptr, 128);
        EXPECT_EQ(Ink.Right - Ink.Left, Case.Width) << Case.Shape;
        EXPECT_EQ(Ink.Bottom - Ink.Top, Case.Height) << Case.Shape;
    }
    // A rectangle's corner rounds by the one radius given, auto or not, in both directions.
    const auto Plain = Render(R"~(<rect x="20" y="20" width="80" height="60" rx="15" ry="15"/>)~");
    for (const char* Rect : {R"~(<rect x="20" y="20" width="80" height="60" rx="15"/>)~",
                             R"~(<rect x="20" y="20" width="80" height="60" rx="auto" ry="15"/>)~",
                             R"~(<rect x="20" y="20" width="80" height="60" ry="15" rx="-1"/>)~"})
        EXPECT_EQ(DifferentPixels(*Render(Rect), *Plain), 0) << Rect;
    EXPECT_EQ(Gdip::AlphaOf(Plain->Pixel(21, 21)), 0);
}

TEST(SVGUnits, AFocalRadiusWidensWhereTheFirstStopShows)
{
    const auto B = Render(R"~(<defs><radialGradient id="g" fr="0.25"><stop offset="0" stop-color="red"/>
        <stop offset="1" stop-color="blue"/></radialGradient></defs><rect width="100" height="100" fill="url(#g)"/>)~");
    // Inside the focal circle of 25 the first stop shows as it is; halfway to the rim a mix.
    EXPECT_TRUE(ColorNear(B->Pixel(50, 50), 0xFFFF0000, 2));
    EXPECT_TRUE(ColorNear(B->Pixel(72, 50), 0xFFFF0000, 8));
    EXPECT_TRUE(ColorNear(B->Pixel(50 + 37, 50), 0xFF800080, 24));
}

TEST(SVGUnits, PathDataIsDrawnUpToItsFirstError)
{
    const auto Whole = Render(R"~(<path d="M 10 10 H 90 V 90 H 10 Z" fill="black" stroke="red" stroke-width="4"/>)~");
    for (const char* Broken : {R"~(<path d="M 10 10 H 90 V 90 H 10 Z L 50 x" fill="black" stroke="red" stroke-width="4"/>)~",
                               R"~(<path d="M 10 10 H 90 V 90 H 10 Z M 150 50 L 190" fill="black" stroke="red" stroke-width="4"/>)~",
                               R"~(<path d="M 10 10 H 90 V 90 H 10 Z # M 120 10 H 190" fill="black" stroke="red" stroke-width="4"/>)~"})
        EXPECT_EQ(DifferentPixels(*Render(Broken), *Whole), 0) << Broken;
    EXPECT_FALSE(InkOf(*Whole).Empty());
    // Data that breaks before its first drawing command draws nothing.
    EXPECT_TRUE(InkOf(*Render(R"~(<path d="M 10 10 L" stroke="black"/><path d="L 10 10 20 20" stroke="black"/>)~")).Empty());
}
