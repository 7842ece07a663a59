#include "platform/svg/SVGDocument.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/TestPaths.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <string>

using namespace Svg;
using PixelChecks::ColorNear;

namespace {

// A walk that multiplies into a hang fails the case on the suite's per-case time cap.
constexpr int Size = 64;

std::string Document(const std::string& Body)
{
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)~" + Body + "</svg>";
}

// Groups g1 .. gLevels, each made of Fan uses of the one below; g0 is Base. Spacing moves
// the uses of odd levels along x and of even levels along y.
std::string UseFan(const std::string& Base, int Levels, int Fan, int Spacing)
{
    std::string S = "<defs>" + Base;
    for (int Level = 1; Level <= Levels; ++Level) {
        S += "<g id=\"g" + std::to_string(Level) + "\">";
        for (int I = 0; I < Fan; ++I)
            S += "<use href=\"#g" + std::to_string(Level - 1) + "\" " + (Level % 2 ? "x" : "y") + "=\"" +
                 std::to_string(I * Spacing) + "\"/>";
        S += "</g>";
    }
    return S + "</defs><use id=\"top\" href=\"#g" + std::to_string(Levels) + "\"/>";
}

// Links groups l0, l1 .. each holding one use of the next, the last a red square, all in defs,
// and one use of l0 named "top".
std::string UseChain(int Links)
{
    std::string S = "<defs>";
    for (int I = 0; I < Links; ++I)
        S += "<g id=\"l" + std::to_string(I) + "\"><use href=\"#l" + std::to_string(I + 1) + "\"/></g>";
    S += "<rect id=\"l" + std::to_string(Links) + "\" width=\"4\" height=\"4\" fill=\"#FF0000\"/>";
    return S + "</defs><use id=\"top\" href=\"#l0\"/>";
}

class SVGRobustness : public ::testing::Test {
protected:
    Gfx::TRectF Rect() const { return Gfx::ZVRect(0, 0, Size, Size); }
    Gdip::TZVGPBitmap& Draw()
    {
        Gdip::TZVGPCanvas C(Bitmap);
        D.Draw(D.FitToRect(Rect()), C, Rect());
        EXPECT_EQ(cairo_status(C.Context()), CAIRO_STATUS_SUCCESS);
        return Bitmap;
    }
    void LoadData(const std::string& Name)
    {
        D.LoadFromText(ZV::Dravik::Testing::DataFileBytes("robustness/" + Name));
    }
    TSVGDocument D;
    Gdip::TZVGPBitmap Bitmap{Size, Size};
};

} // namespace

// Eight levels of ten uses each would be a hundred million rectangles.
TEST_F(SVGRobustness, UsesOfUsesCannotMultiplyIntoAHang)
{
    D.LoadFromText(Document(UseFan(R"~(<rect id="g0" width="4" height="4" fill="#FF0000"/>)~", 8, 10, 0)));
    Draw();
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(1, 1), 0xFFFF0000, 1));
    EXPECT_NE(D.ElementAtPoint(1, 1, D.FitToRect(Rect())), nullptr);
    EXPECT_EQ(D.IdTable().Get("top")->GetBounds().Right, 4);
}

// Each walk gets its own budget: a document that spends most of it still draws the same the
// second time, and its uses still answer hit tests afterwards.
TEST_F(SVGRobustness, EveryWalkThroughUsesStartsWithAFullBudget)
{
    // A hundred squares of ten by ten blocks, reached through two levels of ten uses.
    D.LoadFromText(Document(UseFan(R"~(<rect id="g0" width="4" height="4" fill="#0000FF"/>)~", 2, 10, 6)));
    for (int Pass = 0; Pass < 2; ++Pass) {
        Draw();
        EXPECT_TRUE(ColorNear(Bitmap.Pixel(1, 1), 0xFF0000FF, 1)) << Pass;
        EXPECT_TRUE(ColorNear(Bitmap.Pixel(55, 55), 0xFF0000FF, 1)) << Pass;
        EXPECT_EQ(Bitmap.Pixel(58, 58) >> 24, 0u) << Pass;
    }
    EXPECT_NE(D.ElementAtPoint(55, 55, D.FitToRect(Rect())), nullptr);
    const Gfx::TRectF B = D.IdTable().Get("top")->GetBounds();
    EXPECT_EQ(B.Right, 58);
    EXPECT_EQ(B.Bottom, 58);
}

// Each link nests the walk two elements deeper; twenty thousand would overflow the stack in
// drawing, hit tests and bounds. What lies too deep is left out, and the rest still draws.
TEST_F(SVGRobustness, ReferenceChainsTooDeepToWalkShowNothing)
{
    D.LoadFromText(Document(UseChain(20000) + R"~(<rect id="after" x="30" y="30" width="10" height="10" fill="#0000FF"/>)~"));
    Draw();
    EXPECT_EQ(Bitmap.Pixel(1, 1) >> 24, 0u);
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(35, 35), 0xFF0000FF, 1));
    EXPECT_EQ(D.ElementAtPoint(1, 1, D.FitToRect(Rect())), nullptr);
    EXPECT_EQ(D.ElementAtPoint(35, 35, D.FitToRect(Rect())), D.IdTable().Get("after"));
    EXPECT_EQ(D.IdTable().Get("top")->GetBounds().Width(), 0);
    EXPECT_EQ(D.GetBounds().Right, 64);
}

TEST_F(SVGRobustness, ReferenceChainsWithinTheWalksDepthShowTheirContent)
{
    // Two levels for each link and one for the first use stay within the depth.
    const int Links = (TSVGUse::MaxWalkDepth - 2) / 2;
    D.LoadFromText(Document(UseChain(Links)));
    EXPECT_TRUE(ColorNear(Draw().Pixel(1, 1), 0xFFFF0000, 1));
    EXPECT_EQ(D.ElementAtPoint(1, 1, D.FitToRect(Rect())), D.IdTable().Get("top"));
    EXPECT_EQ(D.IdTable().Get("top")->GetBounds().Right, 4);

    D.LoadFromText(Document(UseChain(Links + 1)));
    Bitmap.SetSize(Size, Size);
    EXPECT_EQ(Draw().Pixel(1, 1) >> 24, 0u);
}

// Ten thousand passes over one line with a dash of a tenth of a unit are millions of dashes
// that no pixel can show; the stroke draws solid and hits where it draws.
TEST_F(SVGRobustness, DashesFinerThanThePathCanShowDrawSolid)
{
    std::string Points;
    for (int I = 0; I < 10000; ++I)
        Points += "0 32 64 32 ";
    D.LoadFromText(Document(R"~(<polyline id="line" fill="none" stroke="#000000" stroke-width="4" stroke-dasharray="0.1" points=")~" +
                            Points + "\"/>"));
    Draw();
    for (int X = 2; X < Size; X += 7)
        EXPECT_TRUE(ColorNear(Bitmap.Pixel(X, 32), 0xFF000000, 1)) << X;
    EXPECT_EQ(Bitmap.Pixel(32, 20) >> 24, 0u);
    EXPECT_EQ(D.ElementAtPoint(32.05f, 32, D.FitToRect(Rect())), D.IdTable().Get("line"));
}

// Every shape painted with the last of a long href chain resolves the chain again; a short
// chain still passes its stops down.
TEST_F(SVGRobustness, LongGradientChainsResolveQuickly)
{
    const auto Chain = [](int Length) {
        std::string S = R"~(<defs><linearGradient id="g0"><stop offset="0" stop-color="#FF0000"/></linearGradient>)~";
        for (int I = 1; I < Length; ++I)
            S += "<linearGradient id=\"g" + std::to_string(I) + "\" href=\"#g" + std::to_string(I - 1) + "\"/>";
        return S + "</defs>";
    };
    std::string Shapes;
    for (int I = 0; I < 5000; ++I)
        Shapes += R"~(<rect width="64" height="8" fill="url(#g4999)"/>)~";
    D.LoadFromText(Document(Chain(5000) + Shapes));
    Draw();

    D.LoadFromText(Document(Chain(10) + R"~(<rect width="64" height="8" fill="url(#g9)"/>)~"));
    EXPECT_TRUE(ColorNear(Draw().Pixel(32, 4), 0xFFFF0000, 1));
}

// Text whose glyphs would be tens of thousands of pixels high is left out; what follows it
// still draws and hits, instead of vanishing with the context's failure.
class SVGRobustnessGiantText : public SVGRobustness, public ::testing::WithParamInterface<const char*> {};

TEST_P(SVGRobustnessGiantText, LeavesTheRestOfTheDrawingIntact)
{
    D.LoadFromText(Document(std::string(GetParam()) + R"~(<rect id="after" x="30" y="30" width="10" height="10" fill="#0000FF"/>)~"));
    EXPECT_TRUE(ColorNear(Draw().Pixel(35, 35), 0xFF0000FF, 1));
    EXPECT_EQ(D.ElementAtPoint(35, 35, D.FitToRect(Rect())), D.IdTable().Get("after"));
    EXPECT_TRUE(ColorNear(Draw().Pixel(35, 35), 0xFF0000FF, 1));
}

INSTANTIATE_TEST_SUITE_P(Texts, SVGRobustnessGiantText,
                         ::testing::Values(R"~(<text font-size="100000" y="10">a</text>)~",
                                           R"~(<g transform="scale(1000)"><text font-size="100" y="1">a</text></g>)~"));

// Transforms fine one by one whose product collapses the drawing or overflows: what they hold
// is left out, and the blue square after them still draws and hits.
class SVGRobustnessComposedTransform : public SVGRobustness, public ::testing::WithParamInterface<const char*> {};

TEST_P(SVGRobustnessComposedTransform, LeavesOutWhatItHoldsAndKeepsTheRest)
{
    LoadData(GetParam());
    EXPECT_TRUE(ColorNear(Draw().Pixel(35, 35), 0xFF0000FF, 1));
    EXPECT_EQ(Bitmap.Pixel(1, 1) >> 24, 0u);
    EXPECT_NE(D.ElementAtPoint(35, 35, D.FitToRect(Rect())), nullptr);
    EXPECT_EQ(D.ElementAtPoint(1, 1, D.FitToRect(Rect())), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, SVGRobustnessComposedTransform,
                         ::testing::Values("svg-nested-singular-matrix-blanks-rest.svg",
                                           "svg-nested-scale-overflow-blanks-rest.svg"));

// Whatever fails the canvas while drawing, the caller hears of it, by name.
TEST_F(SVGRobustness, ADrawingThatFailsTheCanvasRaisesSayingWhy)
{
    D.LoadFromText(Document(R"~(<rect width="10" height="10"/>)~"));
    D.OnDrawing = [](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF&, bool&) {
        cairo_scale(Canvas.Context(), 0, 0);
    };
    bool Drawn = false;
    D.OnDrawn = [&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&) { Drawn = true; };
    Gdip::TZVGPCanvas C(Bitmap);
    try {
        D.Draw(D.FitToRect(Rect()), C, Rect());
        ADD_FAILURE() << "the drawing reported success";
    } catch (const Rtl::Exception& Error) {
        EXPECT_NE(std::string(Error.what()).find("invalid matrix"), std::string::npos) << Error.what();
    }
    EXPECT_FALSE(Drawn);
}

// A gradient moved a billion units away paints what it shows there, the colour of its first
// stop, and the rest of the drawing stays.
TEST_F(SVGRobustness, AGradientFarFromWhereItPaintsShowsItsColourThereAndKeepsTheRest)
{
    LoadData("svg-gradienttransform-translate.svg");
    Draw();
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(50, 10), 0xFFFF0000, 1));
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(35, 35), 0xFF0000FF, 1));
}

// Moving a linear gradient along itself by whole periods of its spread, or across its own
// axis, changes nothing, however far it goes.
class SVGRobustnessFarLinearGradient : public SVGRobustness, public ::testing::WithParamInterface<const char*> {};

TEST_P(SVGRobustnessFarLinearGradient, DrawsAsIfItHadNotMoved)
{
    const auto Drawing = [](const std::string& Attributes) {
        return Document(R"~(<linearGradient id="a" gradientUnits="userSpaceOnUse" x2="16" )~" + Attributes +
                        R"~(><stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient>
                            <rect width="64" height="64" fill="url(#a)"/>)~");
    };
    D.LoadFromText(Drawing(GetParam()));
    Gdip::TZVGPBitmap Moved(Size, Size);
    {
        Gdip::TZVGPCanvas C(Moved);
        D.Draw(D.FitToRect(Rect()), C, Rect());
    }
    const std::string Unmoved = std::string(GetParam()).substr(0, std::string(GetParam()).find(" gradientTransform"));
    D.LoadFromText(Drawing(Unmoved));
    Draw();
    for (int X = 1; X < Size; X += 3)
        ASSERT_TRUE(ColorNear(Moved.Pixel(X, 32), Bitmap.Pixel(X, 32), 2)) << X;
}

INSTANTIATE_TEST_SUITE_P(Gradients, SVGRobustnessFarLinearGradient,
                         ::testing::Values(R"~(spreadMethod="repeat" gradientTransform="translate(1.6e9)")~",
                                           R"~(spreadMethod="reflect" gradientTransform="translate(-3.2e9)")~",
                                           R"~(spreadMethod="pad" gradientTransform="translate(0 1e9)")~",
                                           R"~(spreadMethod="repeat" gradientTransform="translate(7e5 3e9)")~"));

// Seen from far beyond its circle, a padded radial gradient is its last colour.
TEST_F(SVGRobustness, ARadialGradientFarAwayPaintsItsLastColour)
{
    D.LoadFromText(Document(R"~(<radialGradient id="a" gradientTransform="translate(1e9 -1e9)"><stop offset="0" stop-color="#FF0000"/>
        <stop offset="1" stop-color="#00FF00"/></radialGradient><rect width="64" height="20" fill="url(#a)"/>
        <rect x="30" y="30" width="10" height="10" fill="#0000FF"/>)~"));
    Draw();
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(50, 10), 0xFF00FF00, 1));
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(35, 35), 0xFF0000FF, 1));
}

// A gradient squeezed to a tiny fraction of a pixel paints its last colour like a gradient
// with nowhere to run, and what follows it still draws.
class SVGRobustnessTinyGradient : public SVGRobustness, public ::testing::WithParamInterface<const char*> {};

TEST_P(SVGRobustnessTinyGradient, PaintsItsLastColourAndLeavesTheRestIntact)
{
    D.LoadFromText(Document(std::string(GetParam()) + R"~(<stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#00FF00"/></linearGradient>
        <rect width="64" height="20" fill="url(#a)"/><rect x="30" y="30" width="10" height="10" fill="#0000FF"/>)~"));
    Draw();
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(50, 10), 0xFF00FF00, 1));
    EXPECT_TRUE(ColorNear(Bitmap.Pixel(35, 35), 0xFF0000FF, 1));
}

INSTANTIATE_TEST_SUITE_P(Gradients, SVGRobustnessTinyGradient,
                         ::testing::Values(R"~(<linearGradient id="a" gradientTransform="scale(1e-10)">)~",
                                           R"~(<linearGradient id="a" gradientTransform="scale(1 1e-10)">)~",
                                           R"~(<linearGradient id="a" gradientUnits="userSpaceOnUse" x2="64" gradientTransform="scale(1e-5)">)~"));
