/*
 * Feeds damaged, extreme and merely odd SVG text to the document loader and checks that it ends in
 * one of two ways: ESVGLoadError with the document emptied, or a loaded document that can be
 * measured and searched. A table of inputs drives one parameterized test, which loads a good
 * drawing first so that leftovers would be noticed. Separate tests look closer at the error
 * message, at entities and at use elements that refer to each other.
 */
#include "platform/svg/SVGDocument.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Svg;

namespace {

struct TMalformed {
    // Becomes the suffix of the test's name through the suite's name generator, so it has to be
    // unique and made of letters, digits or underscores.
    const char* Name;
    std::string Text;
    bool Raises;
};

// Puts Depth groups inside each other under the root. The table uses 1000, which must be refused,
// and 150, which must load.
std::string Nested(int Depth)
{
    std::string S = R"~(<svg xmlns="http://www.w3.org/2000/svg">)~";
    for (int I = 0; I < Depth; ++I)
        S += "<g>";
    for (int I = 0; I < Depth; ++I)
        S += "</g>";
    return S + "</svg>";
}

// The root element stays open: whoever appends content must also append the closing tag, or the
// text is broken XML.
const std::string Root = R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10">)~";

} // namespace

class SVGMalformed : public ::testing::TestWithParam<TMalformed> {};

// Each input either raises ESVGLoadError and leaves an empty, usable document, or loads into
// a defined one whose bounds and lookups work.
TEST_P(SVGMalformed, RaisesOrLoadsADefinedDocument)
{
    const TMalformed& C = GetParam();
    TSVGDocument D;
    D.LoadFromText(Root + R"~(<rect id="before" width="1" height="1"/></svg>)~");
    if (C.Raises) {
        // The failed load has to remove what was there before, not only refuse the new text, and
        // must leave the object fit for another load.
        EXPECT_THROW(D.LoadFromText(C.Text), Rtl::ESVGLoadError);
        EXPECT_EQ(D.Items().Count(), 0);
        EXPECT_EQ(D.IdTable().Get("before"), nullptr);
        D.LoadFromText(Root + R"~(<rect id="after" width="1" height="1"/></svg>)~");
        EXPECT_NE(D.IdTable().Get("after"), nullptr);
        return;
    }
    EXPECT_NO_THROW(D.LoadFromText(C.Text));
    EXPECT_NO_THROW(D.GetBounds());
    for (TSVGElement* E : D.Items())
        if (auto* G = dynamic_cast<TSVGGraphicElement*>(E)) {
            const Gfx::TRectF B = G->GetTransformedBounds(Gfx::ZVIdentityMatrix());
            // Numbers like 1e300 do not fit a float and would become infinite there, and an
            // infinite edge would carry over into the union of any group around it.
            EXPECT_TRUE(std::isfinite(B.Left) && std::isfinite(B.Right)) << C.Name;
            // The result is not looked at. The call only has to come back, also where the fill
            // names a missing gradient or one of two that refer to each other.
            G->Fill().Color();
        }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SVGMalformed,
    ::testing::Values(
        TMalformed{"BrokenXml", "<svg><g></svg>", true},
        TMalformed{"NotXml", "this is not xml", true},
        TMalformed{"Empty", "", true},
        TMalformed{"MissingRoot", "<?xml version=\"1.0\"?>", true},
        TMalformed{"WrongRoot", "<html><body/></html>", true},
        TMalformed{"TooDeep", Nested(1000), true},
        TMalformed{"DeepButFine", Nested(150), false},
        TMalformed{"UnknownPaintReference", Root + R"~(<rect fill="url(#nowhere)" width="5" height="5"/></svg>)~", false},
        TMalformed{"UseCycle", Root + R"~(<g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g><use id="self" href="#self"/></svg>)~", false},
        TMalformed{"GradientHrefCycle", Root + R"~(<linearGradient id="g1" href="#g2"/><linearGradient id="g2" href="#g1"/><rect fill="url(#g1)" width="5" height="5"/></svg>)~", false},
        TMalformed{"AbsurdNumbers", Root + R"~(<rect x="1e300" y="-1e300" width="1e300" height="NaN" stroke-width="1e300" opacity="1e300" transform="scale(1e300)"/><circle r="1e999"/><path d="M1e300 0 L 0 1e300"/><polygon points="nan nan 1 1"/></svg>)~", false},
        TMalformed{"EmptyPathData", Root + R"~(<path d=""/><path/><path d="M"/><path d="L 5 5 Q"/></svg>)~", false},
        TMalformed{"ExternalReferences", Root + R"~(<use href="other.svg#x"/><use xlink:href="http://example.invalid/x.svg#y"/><rect fill="url(other.svg#g)" width="1" height="1"/></svg>)~", false},
        TMalformed{"EntityDeclarations", R"~(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/passwd">]><svg xmlns="http://www.w3.org/2000/svg"><text>&e;</text></svg>)~", false},
        TMalformed{"BadValues", Root + R"~(<rect fill="#12" stroke="rgb(" fill-opacity="x" style=";;:;fill:;stroke" transform="rotate(" width="-1" height="2"/></svg>)~", false}),
    [](const ::testing::TestParamInfo<TMalformed>& Info) { return std::string(Info.param.Name); });

TEST(SVGMalformedMessage, NamesTheParserFaultAndOffset)
{
    TSVGDocument D;
    try {
        D.LoadFromText("<svg><g></svg>");
        FAIL();
    } catch (const Rtl::ESVGLoadError& E) {
        const std::string Message = E.what();
        EXPECT_NE(Message.find("offset"), std::string::npos) << Message;
        EXPECT_NE(Message.find("tag"), std::string::npos) << Message;
    }
}

TEST(SVGMalformedMessage, EntitiesAreNotExpandedAndWhatUsesThemIsLeftOut)
{
    // An entity that names a file, and one that would grow to a billion characters if expanded.
    TSVGDocument D;
    // e stands in t's content and b in r's fill, so both places are covered. Each costs the
    // element that uses it, while r2 beside r stays. &amp; is predefined in XML and is still
    // replaced.
    D.LoadFromText(R"~(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/passwd">
        <!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY % p "x">]>
        <svg xmlns="http://www.w3.org/2000/svg"><text id="t">&e;</text><text id="kept">fish &amp; chips</text>
        <g id="g"><rect id="r" width="10" height="10" fill="&b;"/><rect id="r2" width="10" height="10"/></g></svg>)~");
    TSVGText* T = nullptr;
    EXPECT_FALSE(D.IdTable().TryGetValue("t", T));
    TSVGGraphicElement* E = nullptr;
    EXPECT_FALSE(D.IdTable().TryGetValue("r", E));
    EXPECT_TRUE(D.IdTable().TryGetValue("r2", E));
    ASSERT_TRUE(D.IdTable().TryGetValue("g", E));
    EXPECT_EQ(E->Items().Count(), 1);
    ASSERT_TRUE(D.IdTable().TryGetValue("kept", T));
    EXPECT_EQ(T->Text(), "fish & chips");
}

TEST(SVGMalformedMessage, UseCycleBoundsEnd)
{
    TSVGDocument D;
    D.LoadFromText(Root + R"~(<g id="a"><rect width="2" height="2"/><use href="#b" x="1"/></g><g id="b"><use href="#a" x="1"/></g></svg>)~");
    TSVGGraphicElement* A = nullptr;
    ASSERT_TRUE(D.IdTable().TryGetValue("a", A));
    const Gfx::TRectF B = A->GetBounds();
    // Each turn of the cycle moves the content right by 2, so the left edge stays at the
    // rectangle's 0, while the right one depends on where the walk stops and only has to be
    // finite.
    EXPECT_EQ(B.Left, 0);
    EXPECT_TRUE(std::isfinite(B.Right));
}
