/*
 * Checks how styles, gradients, text and attribute values read from SVG text, mostly without
 * drawing anything. The fixture tests load a small document, find elements by id, edit their
 * paints, fonts or style entries and read the result back, which shows which source wins: style
 * entry, attribute, assigned value or inheritance. The parser tests call the parsing functions
 * directly with good and malformed text, or load a document of their own to check text content and
 * path offsets.
 */
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Svg;

namespace {

// The framework builds a new fixture for each test, so edits made to the document in one test
// never reach another.
class SVGStyles : public ::testing::Test {
protected:
    void Load(const std::string& Body)
    {
        D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)~" + Body + "</svg>");
    }
    // The id must name a graphic element of the loaded document. Gradients and stops are looked up
    // in the tests through pointers of their own types instead.
    TSVGGraphicElement& E(const std::string& Id)
    {
        TSVGGraphicElement* Found = nullptr;
        EXPECT_TRUE(D.IdTable().TryGetValue(Id, Found)) << Id;
        return *Found;
    }
    TSVGDocument D;
};

} // namespace

TEST_F(SVGStyles, UnsetPaintReadsAsInherited)
{
    Load(R"~(<rect id="plain" width="1" height="1"/>
        <g id="g" fill="#336699" fill-opacity="0.5" stroke="red" stroke-width="3">
          <rect id="child" width="1" height="1"/>
          <rect id="own" fill="lime" stroke="none" width="1" height="1"/>
        </g>)~");
    // With nothing set anywhere, fill is solid black and stroke is none, though the stroke still
    // reports black as its colour.
    EXPECT_EQ(E("plain").Fill().Color(), 0xFF000000u);
    EXPECT_EQ(E("plain").Fill().Kind(), TSVGPaintKind::Solid);
    EXPECT_EQ(E("plain").Stroke().Kind(), TSVGPaintKind::None);
    EXPECT_EQ(E("plain").Stroke().Color(), 0xFF000000u);
    // The opacity comes back as the colour's alpha: 0.5 * 255 = 127.5, rounded to 0x80.
    EXPECT_EQ(E("child").Fill().Color(), 0x80336699u);
    EXPECT_EQ(E("child").Stroke().Color(), 0xFFFF0000u);
    EXPECT_EQ(E("child").Stroke().Width(), 3);
    // Colour and opacity inherit separately: the lime is the element's own, the alpha 0x80 comes
    // from the group.
    EXPECT_EQ(E("own").Fill().Color(), 0x8000FF00u);
    EXPECT_EQ(E("own").Stroke().Kind(), TSVGPaintKind::None);
    // A colour set on the group reaches the child that sets none, not the one that does.
    E("g").Fill().SetColor(0xFF0000FF);
    EXPECT_EQ(E("child").Fill().Color(), 0xFF0000FFu);
    // Still lime, but its alpha rose from 0x80 to 0xFF, because the opaque colour set on the group
    // also replaced the group's fill opacity.
    EXPECT_EQ(E("own").Fill().Color(), 0xFF00FF00u);
}

TEST_F(SVGStyles, StyleEntriesOutrankAttributesUntilDropped)
{
    // Fill and stroke are each given twice, in the style and as an attribute, with different
    // colours, so each reading shows which source it came from.
    Load(R"~(<rect id="r" style="fill:#00ff00;stroke:blue" fill="red" stroke="yellow" width="1" height="1"/>)~");
    TSVGGraphicElement& R = E("r");
    EXPECT_EQ(R.Fill().Color(), 0xFF00FF00u);
    EXPECT_TRUE(R.StyleProperties().Contains(TSVGStyleProperty::Fill));
    R.Fill().SetColor(0xFF123456);
    EXPECT_EQ(R.Fill().Color(), 0xFF00FF00u); // the style entry still wins
    // Entries can also be dropped by number: 14 is the fill entry and 40, below, the stroke entry.
    // What lay beneath then shows, here the colour assigned above rather than the red attribute it
    // replaced.
    R.StyleProperties().SetSet(14, false);
    EXPECT_EQ(R.Fill().Color(), 0xFF123456u);
    EXPECT_EQ(R.Stroke().Color(), 0xFF0000FFu);
    R.StyleProperties().SetSet(40, false);
    // Nothing was assigned to the stroke, so the yellow attribute comes through.
    EXPECT_EQ(R.Stroke().Color(), 0xFFFFFF00u);
    // An index outside the set is refused even when the call would only remove an entry.
    EXPECT_THROW(R.StyleProperties().SetSet(64, false), Rtl::EArgumentOutOfRange);
}

TEST_F(SVGStyles, ADroppedPaintEntryTakesItsOpacityAlongAndTheBaseBrushReachesTheElement)
{
    Load(R"~(<rect id="r" style="fill:#00ff00;fill-opacity:1;stroke:blue;stroke-opacity:0.5;opacity:0.9"
        width="1" height="1"/>)~");
    TSVGGraphicElement& R = E("r");
    // The opacity entry has to go along with the paint. If fill-opacity:1 stayed, it would outrank
    // the alpha of the colour set below, and 0x80123456 would read back opaque.
    R.StyleProperties().SetSet(TSVGStyleProperty::Fill, false);
    R.StyleProperties().SetSet(TSVGStyleProperty::Stroke, false);
    EXPECT_FALSE(R.StyleProperties().Contains(TSVGStyleProperty::FillOpacity));
    EXPECT_FALSE(R.StyleProperties().Contains(TSVGStyleProperty::StrokeOpacity));
    EXPECT_TRUE(R.StyleProperties().Contains(TSVGStyleProperty::Opacity)) << "only the paint's own opacity goes";
    // Through the base class, as a helper that takes any brush sets it.
    Gdip::TZVGPBrush& Brush = R.Fill();
    Brush.SetColor(0x80123456);
    EXPECT_EQ(R.Fill().Color(), 0x80123456u) << "the colour's alpha is the fill's opacity";
    Gdip::TZVGPPen& Pen = R.Stroke();
    Pen.SetColor(0x40654321);
    EXPECT_EQ(R.Stroke().Color(), 0x40654321u);
    // 0x80 is 128/255, about 0.50196, and not exactly one half; the tolerance is tight enough to
    // tell them apart.
    EXPECT_NEAR(R.ComputedStyle().FillOpacity, 0x80 / 255.0, 1e-6);
}

// An assigned font ranks below style entries, just as an assigned colour does, and children
// inherit whichever of the two applies.
TEST_F(SVGStyles, FontEntriesDroppedLetTheAssignedFontApply)
{
    Load(R"~(<g id="labels" style="font-family:serif;font-size:20px;font-weight:bold;fill:red"><text id="t">1</text></g>)~");
    TSVGGraphicElement& Labels = E("labels");
    TSVGFont Font;
    Font.SetSize(9);
    Labels.SetFont(Font);
    // The assigned size 9 is in place but hidden by the style's 20px.
    EXPECT_EQ(E("t").ComputedStyle().FontSize, 20);
    // Takes all font entries out in one step by set difference; the fill entry is not among them.
    Labels.StyleProperties().SetValue(Labels.StyleProperties().Value() - SVGFontStyleProperties);
    const TSVGStyleValues Child = E("t").ComputedStyle();
    EXPECT_EQ(Child.FontSize, 9);
    // The serif family and the bold weight go with their entries. Font was given only a size, so
    // the plain values show for the rest.
    EXPECT_EQ(Child.FontFamily, "sans-serif");
    EXPECT_EQ(Child.FontWeight, 400);
    EXPECT_EQ(Labels.Fill().Color(), 0xFFFF0000u); // other entries stay
}

TEST_F(SVGStyles, KindAndReferenceEdits)
{
    Load(R"~(<defs><linearGradient id="grad"/></defs>
        <rect id="r" fill="url(#grad) #ff0000" width="1" height="1"/>
        <g fill="none"><rect id="inherits-none" width="1" height="1"/></g>)~");
    TSVGGraphicElement& R = E("r");
    EXPECT_EQ(R.Fill().Kind(), TSVGPaintKind::Reference);
    EXPECT_EQ(R.Fill().URI(), "grad");
    // The colour written after the url is kept beside the reference, so a reference paint still
    // has a colour to report.
    EXPECT_EQ(R.Fill().Color(), 0xFFFF0000u);
    R.Fill().SetKind(TSVGPaintKind::Solid);
    R.Fill().SetColor(0x00FF0000); // solid, fully transparent
    // Zero alpha does not turn the paint into none; kind and colour are kept apart.
    EXPECT_EQ(R.Fill().Kind(), TSVGPaintKind::Solid);
    EXPECT_EQ(R.Fill().Color(), 0x00FF0000u);
    // The value 3 is no paint kind and has to be refused, not stored.
    EXPECT_THROW(R.Fill().SetKind(static_cast<TSVGPaintKind>(3)), Rtl::EArgumentOutOfRange);
    TSVGGraphicElement& N = E("inherits-none");
    EXPECT_EQ(N.Fill().Kind(), TSVGPaintKind::None);
    N.Fill().SetURI("grad"); // the first edit starts from what is inherited
    // The inherited none was copied into the element's own paint, and setting a URI does not
    // change the kind.
    EXPECT_EQ(N.Fill().Kind(), TSVGPaintKind::None);
    N.Fill().SetKind(TSVGPaintKind::Reference);
    EXPECT_EQ(N.Fill().Kind(), TSVGPaintKind::Reference);
    // The URI given while the kind was none was kept, so switching the kind is enough to bring it
    // into use.
    EXPECT_EQ(N.Fill().URI(), "grad");
}

// A definition may be shown by several uses with different fills, so its own colour has to be read
// from the definition, not by way of one of its uses.
TEST_F(SVGStyles, AColourSetOnADefinitionReadsBackThere)
{
    Load(R"~(<defs><path id="def" d="M0 0 H5 V5 Z"/></defs>
        <use id="u1" href="#def" fill="blue"/><use id="u2" href="#def" x="10"/>)~");
    E("def").Fill().SetColor(0xFF00FF00);
    EXPECT_EQ(E("def").Fill().Color(), 0xFF00FF00u);
    // The uses keep their own.
    EXPECT_EQ(E("u1").Fill().Color(), 0xFF0000FFu);
}

TEST_F(SVGStyles, GradientsResolveThroughHrefChains)
{
    // Attributes come from the nearest gradient in the chain that sets them, and stops from the
    // nearest that has any. The chain may cross from radial to linear, and loop1 and loop2 refer
    // to each other.
    Load(R"~(<defs>
        <linearGradient id="base" x1="10%" x2="90%" spreadMethod="reflect">
          <stop offset="0" stop-color="red"/><stop offset="50%" style="stop-color:#00ff00" stop-opacity="0.5"/>
          <stop offset="0.2" stop-color="blue"/></linearGradient>
        <linearGradient id="mid" href="#base" y2="1"/>
        <linearGradient id="top" xlink:href="#mid" gradientUnits="userSpaceOnUse" gradientTransform="rotate(90)"/>
        <radialGradient id="radial" href="#base" cx="0.3" r="40%"/>
        <linearGradient id="loop1" href="#loop2"><stop offset="1" stop-color="white"/></linearGradient>
        <linearGradient id="loop2" href="#loop1" x1="0.25"/>
      </defs>)~");
    // Looks the gradient up by the base type, so one helper serves linear and radial gradients
    // alike.
    auto Resolve = [&](const std::string& Id) {
        TSVGCustomGradient* G = nullptr;
        EXPECT_TRUE(D.IdTable().TryGetValue(Id, G));
        return G->Resolve();
    };
    const TSVGGradientGeometry Base = Resolve("base");
    EXPECT_FLOAT_EQ(Base.X1, 0.1f);
    EXPECT_FLOAT_EQ(Base.X2, 0.9f);
    EXPECT_EQ(Base.Spread, TSVGSpreadMethod::Reflect);
    ASSERT_EQ(Base.Stops.size(), 3u);
    // The stop's opacity stays out of its colour, which reads fully opaque.
    EXPECT_EQ(Base.Stops[1].Color, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(Base.Stops[1].Opacity, 0.5f);
    EXPECT_FLOAT_EQ(Base.Stops[2].Offset, 0.5f); // never below the one before
    const TSVGGradientGeometry Top = Resolve("top");
    EXPECT_EQ(Top.Units, TSVGGradientUnits::UserSpaceOnUse);
    EXPECT_EQ(Top.Stops.size(), 3u);
    // The 10% comes from base through mid, yet is measured in the units of top. Percentages
    // therefore have to stay unresolved until the whole chain has been read; converted at base,
    // this would be 0.1.
    EXPECT_FLOAT_EQ(Top.X1, 10); // 10 % of the 100 px viewport
    EXPECT_FLOAT_EQ(Top.Y2, 1);
    // For a quarter turn m12 is the sine of 90 degrees, which is 1.
    EXPECT_NEAR(Top.Transform.m12, 1, 1e-6);
    const TSVGGradientGeometry Radial = Resolve("radial");
    EXPECT_TRUE(Radial.Radial);
    EXPECT_FLOAT_EQ(Radial.Cx, 0.3f);
    EXPECT_FLOAT_EQ(Radial.Fx, 0.3f); // the focus follows the centre
    EXPECT_FLOAT_EQ(Radial.R, 0.4f);
    EXPECT_EQ(Radial.Stops.size(), 3u);
    // The walk has to end when it comes back to loop2. By then it has the x1 of loop2 and the
    // single stop of loop1.
    const TSVGGradientGeometry Loop = Resolve("loop2");
    EXPECT_FLOAT_EQ(Loop.X1, 0.25f);
    EXPECT_EQ(Loop.Stops.size(), 1u);
}

TEST_F(SVGStyles, StopBrushHoldsTheColourApartFromTheOpacity)
{
    Load(R"~(<defs><linearGradient id="g"><stop id="s" offset="0.4" stop-color="#102030" stop-opacity="0.25"/></linearGradient></defs>)~");
    TSVGGradientStop* Stop = nullptr;
    ASSERT_TRUE(D.IdTable().TryGetValue("s", Stop));
    // The brush shows the plain colour with full alpha; the 0.25 is read through StopOpacity
    // instead.
    EXPECT_EQ(Stop->GetStopBrush().Color(), 0xFF102030u);
    EXPECT_FLOAT_EQ(Stop->StopOpacity(), 0.25f);
    int Changes = 0;
    D.OnChange = [&](Rtl::TObject*) { ++Changes; };
    Stop->GetStopBrush().SetColor(0xFFABCDEF);
    // One edit has to give exactly one notification, as listeners may redraw on each.
    EXPECT_EQ(Changes, 1);
    // The value has its top bit set, so it is negative as a signed tag; all 32 bits must survive
    // the way there and back.
    Stop->SetTag(static_cast<int32_t>(0xFFABCDEFu));
    EXPECT_EQ(static_cast<uint32_t>(Stop->Tag()), 0xFFABCDEFu);
}

TEST(SVGValueParser, Colours)
{
    struct TCase {
        const char* Text;
        std::optional<Gdip::TZVGPColor> Expected;
    };
    // Channels out of range are clamped, so 300 becomes 255 and -5 becomes 0, and halves round up:
    // 50% is 127.5, giving 0x80. Hues wrap, which makes -120 the same as 240, blue. An empty
    // result marks text that is refused, such as a saturation without its percent sign, an angle
    // in turns, or currentColor, which names no colour by itself.
    const TCase Cases[] = {
        {"red", 0xFFFF0000},       {"RebeccaPurple", 0xFF663399}, {"#fff", 0xFFFFFFFF}, {"#1a2B3c", 0xFF1A2B3C},
        {"rgb(1, 2, 3)", 0xFF010203}, {"rgb(100%,0%,50%)", 0xFFFF0080}, {"rgb(300,-5,0)", 0xFFFF0000},
        {" lightgoldenrodyellow ", 0xFFFAFAD2}, {"#12345", std::nullopt}, {"#ggg", std::nullopt},
        {"notacolour", std::nullopt}, {"rgb(1,2)", std::nullopt}, {"", std::nullopt}, {"rgb(nan,0,0)", std::nullopt},
        // Alpha after the colour: in the hex forms, as a fourth argument, or after a slash.
        {"#f008", 0x88FF0000}, {"#1a2b3c80", 0x801A2B3C}, {"#1234567", std::nullopt},
        {"rgba(255, 0, 0, 0.5)", 0x80FF0000}, {"rgb(255 0 0 / 25%)", 0x40FF0000}, {"RGB(100%, 50%, 0%, 1)", 0xFFFF8000},
        {"rgba(0,0,0)", 0xFF000000}, {"rgb(1,2,3,4,5)", std::nullopt}, {"rgba(1 2 3 /)", std::nullopt},
        {"rgba(1, 2, 3, -1)", 0x00010203}, {"rgb(1, 2, 3) x", std::nullopt},
        {"hsl(120, 100%, 50%)", 0xFF00FF00}, {"hsl(0deg 100% 50% / 0.5)", 0x80FF0000},
        {"hsla(240, 100%, 25%, 1)", 0xFF000080}, {"hsl(-120, 100%, 50%)", 0xFF0000FF}, {"hsl(60, 100%, 100%)", 0xFFFFFFFF},
        {"hsl(30, 0%, 50%)", 0xFF808080}, {"hsl(120, 100, 50%)", std::nullopt}, {"hsl(1turn, 100%, 50%)", std::nullopt},
        {"transparent", 0x00000000}, {"TRANSPARENT", 0x00000000}, {"currentColor", std::nullopt},
    };
    // Comparing optionals checks in one step both whether the text was accepted and which colour
    // it gave.
    for (const TCase& C : Cases)
        EXPECT_EQ(ParseColor(C.Text), C.Expected) << C.Text;
}

TEST(SVGValueParser, Transforms)
{
    struct TCase {
        const char* Text;
        Gfx::TPointF In, Out;
    };
    // The last function in a list acts on the point first. For "translate(10,5) scale(2)" the
    // point (1, 2) becomes (2, 4) and then (12, 9). With y pointing down, rotate(90) takes (x, y)
    // to (-y, x); about (10, 10) the point (10, 0) lies at (0, -10), turns to (10, 0) and ends at
    // (20, 10).
    const TCase Cases[] = {
        {"translate(10)", {1, 2}, {11, 2}},
        {"translate(10,5) scale(2)", {1, 2}, {12, 9}},
        {"scale(2 3)", {1, 1}, {2, 3}},
        {"rotate(90)", {1, 0}, {0, 1}},
        {"rotate(90 10 10)", {10, 0}, {20, 10}},
        {"matrix(1 0 0 1 5 6)", {0, 0}, {5, 6}},
        {"skewX(45)", {0, 1}, {1, 1}},
        {"skewY(45)", {1, 0}, {1, 1}},
        {"scale(2),translate(1,1)", {0, 0}, {2, 2}},
    };
    for (const TCase& C : Cases) {
        const auto M = ParseTransform(C.Text);
        // Has to stop the test on failure, since the matrix is dereferenced right after.
        ASSERT_TRUE(M) << C.Text;
        const Gfx::TPointF P = Gfx::ZVTransformPoint(C.In, *M);
        EXPECT_NEAR(P.X, C.Out.X, 1e-5) << C.Text;
        EXPECT_NEAR(P.Y, C.Out.Y, 1e-5) << C.Text;
    }
    // One bad function refuses the whole text: an unclosed bracket, too many arguments, an unknown
    // name or a value that is not a number.
    for (const char* Bad : {"rotate(", "translate(1 2 3)", "spin(3)", "scale(nan)"})
        EXPECT_FALSE(ParseTransform(Bad)) << Bad;
}

TEST(SVGValueParser, NumbersAndLengths)
{
    // Numbers too large are held at the coordinate limit and those too small become zero, while
    // nan and inf are refused outright.
    EXPECT_EQ(ParseNumber("1e300"), SVGMaxCoordinate);
    EXPECT_EQ(ParseNumber("-1e999"), -SVGMaxCoordinate);
    EXPECT_EQ(ParseNumber("1e-999"), 0);
    EXPECT_FALSE(ParseNumber("nan"));
    EXPECT_FALSE(ParseNumber("inf"));
    EXPECT_FALSE(ParseNumber("1.5.5"));
    EXPECT_EQ(ParseNumber(" +.5 "), 0.5);
    const auto L = ParseLength("12.5%");
    ASSERT_TRUE(L);
    EXPECT_EQ(L->Unit(), TSVGUnit::Percent);
    // Percentages are stored as fractions, so 12.5% is 0.125 with the unit Percent.
    EXPECT_FLOAT_EQ(L->Value(), 0.125f);
    EXPECT_FALSE(ParseLength("12furlongs"));
    // Opacities are held between 0 and 1 instead of being refused.
    EXPECT_EQ(ParseOpacity("150%"), 1);
    EXPECT_EQ(ParseOpacity("-1"), 0);
    EXPECT_EQ(ParseHref("#a"), "a");
    EXPECT_EQ(ParseHref("other.svg#a"), "");
    // Spaces, quotes and the leading # are all stripped, leaving the bare id.
    EXPECT_EQ(ParseURLReference("url( '#g' )"), "g");
}

TEST(SVGValueParser, TextPathStartOffsetAsFraction)
{
    TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg"><path id="p" d="M0 0 H10"/>
        <text><textPath id="tp" href="#p" startOffset="25%">Label</textPath></text></svg>)~");
    TSVGTextPath* TP = nullptr;
    ASSERT_TRUE(D.IdTable().TryGetValue("tp", TP));
    EXPECT_EQ(TP->Reference(), "p");
    EXPECT_EQ(TP->StartOffset().Unit(), TSVGUnit::Percent);
    EXPECT_FLOAT_EQ(TP->StartOffset().Value(), 0.25f);
    EXPECT_EQ(TP->Text(), "Label");
    int Changes = 0;
    D.OnChange = [&](Rtl::TObject*) { ++Changes; };
    TP->StartOffset().SetAsUnit(0.0625f, TSVGUnit::Percent);
    // Value and unit change together in one call, so listeners hear of it once.
    EXPECT_EQ(Changes, 1);
    EXPECT_THROW(TP->StartOffset().SetAsUnit(1, static_cast<TSVGUnit>(10)), Rtl::EArgumentOutOfRange);
}

TEST(SVGValueParser, TextContentKeepsItsOrder)
{
    TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg"><text id="t">
        Hello   <tspan id="s">big</tspan> world
      </text></svg>)~");
    TSVGText* T = nullptr;
    ASSERT_TRUE(D.IdTable().TryGetValue("t", T));
    // The line break and indent before the text are dropped. The three spaces after it shrink to
    // one, which stays because the tspan follows on the same line.
    EXPECT_EQ(T->Text(), "Hello ");
    // The words after the tspan become an item of their own, which keeps them behind it in reading
    // order; the element's own text holds only what comes before the first child.
    ASSERT_EQ(T->Items().Count(), 2);
    EXPECT_EQ(dynamic_cast<TSVGCustomText&>(*T->Items()[0]).Text(), "big");
    EXPECT_EQ(dynamic_cast<TSVGCustomText&>(*T->Items()[1]).Text(), " world");
    T->SetText("Bye");
    EXPECT_EQ(T->Text(), "Bye");
}
