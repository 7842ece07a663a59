/*
 * Draws small SVG documents into bitmaps and checks chosen pixels for inheritance, visibility,
 * opacity, clipping, gradients and text, then finds elements by point. The fixture owns one
 * document: Load fills it, E fetches an element by id to change it, and Whole or Render paints the
 * current state into a new bitmap. Two tests split a drawing into the parts before, at and after
 * an element and require that they add up to the whole. GoogleTest creates a new fixture for each
 * test, so opacity, handlers and content do not carry over.
 */
#include "platform/svg/SVGDocument.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Svg;
using PixelChecks::ColorNear;

namespace {

// This is the bitmap's side and also the default root size, so one user unit is one pixel and the
// coordinates in most tests can be read straight from the SVG.
constexpr int Size = 100;

class SVGDrawing : public ::testing::Test {
protected:
    // The raw strings need the ~ delimiter, because SVG text such as fill="url(#g)" contains a
    // bracket followed by a quote, which would end a plain raw string. Root replaces the default
    // size.
    void Load(const std::string& Body, const std::string& Root = R"~(width="100" height="100")~")
    {
        D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )~" + Root +
                       ">" + Body + "</svg>");
    }
    // Fetches an element by id as a T. A missing id throws, which fails the test here and not at a
    // null pointer later; an element of another class already throws inside TryGetValue. Load
    // replaces the elements, so fetch a reference again after it.
    template <class T = TSVGGraphicElement>
    T& E(const std::string& Id)
    {
        T* Found = nullptr;
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw std::runtime_error("missing " + Id);
        return *Found;
    }
    Gfx::TRectF Rect() const { return Gfx::ZVRect(0, 0, Size, Size); }
    // Computed anew on each call, so it follows the root that was loaded last.
    Gfx::TMatrix Fit() const { return D.FitToRect(Rect()); }
    // Draws with Paint into a new transparent bitmap.
    template <class TPaintStep>
    std::unique_ptr<Gdip::TZVGPBitmap> Render(TPaintStep PaintStep)
    {
        // The bitmap lives on the heap, so the canvas still has a valid one when the return moves
        // B out and C is destroyed after that.
        auto B = std::make_unique<Gdip::TZVGPBitmap>(Size, Size);
        Gdip::TZVGPCanvas C(*B);
        PaintStep(C);
        return B;
    }
    // Each call draws again, so it shows the changes made since the previous one; bitmaps returned
    // earlier keep their old pixels.
    std::unique_ptr<Gdip::TZVGPBitmap> Whole()
    {
        return Render([&](Gdip::TZVGPCanvas& C) { D.Draw(Fit(), C, Rect()); });
    }
    TSVGDocument D;
};

} // namespace

TEST_F(SVGDrawing, AColourSetOnADefinitionReachesBothUses)
{
    Load(R"~(<defs><rect id="def" width="20" height="20"/></defs>
        <use id="u1" href="#def" x="10" y="10"/><use id="u2" xlink:href="#def" x="60" y="60"/>)~");
    // Colours are written as alpha, red, green, blue. The change comes after loading, so a use
    // that kept its own copy of the definition would still draw the default black.
    E("def").Fill().SetColor(0xFF00C000);
    const auto B = Whole();
    EXPECT_TRUE(ColorNear(B->Pixel(20, 20), 0xFF00C000, 1));
    EXPECT_TRUE(ColorNear(B->Pixel(70, 70), 0xFF00C000, 1));
    // The definition itself would cover 0 to 20 if it were painted, so an empty pixel here shows
    // that defs content appears through its uses alone. The pixel at 45, 45 lies between the two
    // uses.
    EXPECT_EQ(B->Pixel(5, 5), 0u);
    EXPECT_EQ(B->Pixel(45, 45), 0u);
}

TEST_F(SVGDrawing, AGroupColourReachesChildrenAndUseInstances)
{
    Load(R"~(<defs><rect id="def" width="20" height="20"/></defs>
        <g id="g" fill="red"><rect width="20" height="20"/><use href="#def" x="50"/></g>
        <use id="u" href="#def" y="50" fill="blue"/>)~");
    // Pixel 10, 10 is the group's own rect and 60, 10 its use. Pixel 10, 60 belongs to the use
    // outside the group, which must stay blue.
    E("g").Fill().SetColor(0xFF008000);
    const auto B = Whole();
    EXPECT_TRUE(ColorNear(B->Pixel(10, 10), 0xFF008000, 1));
    EXPECT_TRUE(ColorNear(B->Pixel(60, 10), 0xFF008000, 1));
    EXPECT_TRUE(ColorNear(B->Pixel(10, 60), 0xFF0000FF, 1));
    // A definition's own colour wins over what its uses pass down.
    E("def").Fill().SetColor(0xFFFFFF00);
    const auto After = Whole();
    EXPECT_TRUE(ColorNear(After->Pixel(60, 10), 0xFFFFFF00, 1));
    EXPECT_TRUE(ColorNear(After->Pixel(10, 60), 0xFFFFFF00, 1));
}

TEST_F(SVGDrawing, HiddenParentShownAgainKeepsAHiddenChildHidden)
{
    Load(R"~(<g id="g"><rect id="a" width="40" height="40" fill="red"/><rect id="b" x="50" width="40" height="40" fill="blue"/></g>)~");
    // The child is hidden on its own account before its parent is, so showing the group again must
    // not touch the child's flag.
    E("b").SetVisible(false);
    E("g").SetVisible(false);
    EXPECT_EQ(Whole()->Pixel(20, 20), 0u);
    E("g").SetVisible(true);
    const auto B = Whole();
    EXPECT_TRUE(ColorNear(B->Pixel(20, 20), 0xFFFF0000, 1));
    // The hidden child would cover x from 50 to 90, so this pixel would be blue if it had come
    // back.
    EXPECT_EQ(B->Pixel(70, 20), 0u);
}

TEST_F(SVGDrawing, BeforeElementAndAfterComposeToTheWholeDrawing)
{
    // E sits two groups deep under transforms and inherited fills, with translucent work
    // before and after it that overlaps it.
    Load(R"~(<rect width="100" height="100" fill="#203040"/>
        <circle cx="50" cy="50" r="30" fill="orange" fill-opacity="0.6"/>
        <g transform="translate(10 5)" fill="#3366cc" stroke="white" stroke-width="2">
          <rect x="5" y="5" width="30" height="20"/>
          <g transform="rotate(15 40 40)" fill-opacity="0.7">
            <path id="E" d="M20 30 L70 30 L45 80 Z"/>
            <rect x="50" y="50" width="30" height="30" fill="lime" opacity="0.5"/>
          </g>
          <circle cx="70" cy="20" r="12"/>
        </g>
        <rect x="30" y="40" width="60" height="15" fill="magenta" fill-opacity="0.4"/>)~");
    const TSVGElement* Target = D.IdTable().Get("E");
    // The local variable hides the method of the same name, hence the explicit this.
    const auto Whole = this->Whole();
    const auto Before = Render([&](Gdip::TZVGPCanvas& C) { D.DrawElementsBefore(Target, Fit(), C, Rect(), false); });
    const auto Element = Render([&](Gdip::TZVGPCanvas& C) { D.DrawElement(Target, Fit(), C, Rect()); });
    const auto After = Render([&](Gdip::TZVGPCanvas& C) { D.DrawElementsAfter(Target, Fit(), C, Rect(), false); });
    Gdip::TZVGPBitmap Composed(Size, Size);
    {
        Gdip::TZVGPCanvas C(Composed);
        // The parts are laid down in painting order. With translucent shapes overlapping E on both
        // sides, another order would give other colours.
        C.DrawImage(*Before, Rect());
        C.DrawImage(*Element, Rect());
        C.DrawImage(*After, Rect());
    }
    // Each part is rounded to 8 bits in its own bitmap before being blended, so channels may be
    // off by 2 from the drawing made in one go.
    EXPECT_TRUE(PixelChecks::NoPixel(Composed, [&](int32_t X, int32_t Y, Gdip::TZVGPColor P) {
        return PixelChecks::ChannelDistance(P, Whole->Pixel(X, Y)) > 2;
    }));
    // Each layer holds only its share: E's own pixel is in no other layer's colour.
    EXPECT_NE(Element->Pixel(55, 50), 0u);
    // Near the corner there is just the background square, which comes before E; it must show in
    // Before and in neither of the other parts.
    EXPECT_EQ(Element->Pixel(3, 3), 0u);
    EXPECT_EQ(After->Pixel(3, 3), 0u);
    EXPECT_NE(Before->Pixel(3, 3), 0u);
    // The square after E inside E's group, and the circle after the group, are in After only.
    EXPECT_EQ(Before->Pixel(80, 25), Before->Pixel(97, 3));
    // The circle's centre, 70 20, is moved by the outer group's translation of 10 5 to pixel 80,
    // 25.
    EXPECT_NE(After->Pixel(80, 25), 0u);
}

// Whether a layer holds ink in the columns From .. To, and whether any of it is red.
bool InkIn(const Gdip::TZVGPBitmap& B, int32_t From, int32_t To)
{
    // NoPixel answers true when no pixel meets the condition, so its negation means that at least
    // one does. Both end columns count, and so does the faintest edge shading, which makes a false
    // answer a strict one.
    return !PixelChecks::NoPixel(B, [&](int32_t X, int32_t, Gdip::TZVGPColor P) {
        return X >= From && X <= To && P != 0;
    });
}

bool RedInk(const Gdip::TZVGPBitmap& B)
{
    return !PixelChecks::NoPixel(B, [](int32_t, int32_t, Gdip::TZVGPColor P) {
        // More than half opaque, strong in red and weak in green. Black text fails on red, and
        // faint edge pixels fail on alpha.
        return (P >> 24) > 128 && ((P >> 16) & 0xFF) > 128 && ((P >> 8) & 0xFF) < 64;
    });
}

// A span of a text as the element: the text's other runs go to the parts before and after it,
// placed where the whole text puts them. The text reads "Hello " big " world" from x = 5.
class SVGDrawingTextPart : public SVGDrawing, public ::testing::WithParamInterface<const char*> {};

TEST_P(SVGDrawingTextPart, TheOtherRunsOfItsTextGoBeforeAndAfterIt)
{
    const std::string Param = GetParam();
    if (Param.ends_with(".svg"))
        D.LoadFromText(ZV::Dravik::Testing::DataFileBytes(Param));
    else
        Load(Param, R"~(width="200" height="40")~");
    const TSVGElement* Target = D.IdTable().Get("s");
    // The root and the bitmaps are 200 x 40 here, so the fixture's square Rect, Fit and Render do
    // not apply.
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, 200, 40);
    const Gfx::TMatrix M = D.FitToRect(R);
    const auto Layer = [&](auto Draw) {
        auto B = std::make_unique<Gdip::TZVGPBitmap>(200, 40);
        Gdip::TZVGPCanvas C(*B);
        Draw(C);
        return B;
    };
    const auto Whole = Layer([&](Gdip::TZVGPCanvas& C) { D.Draw(M, C, R); });
    const auto Before = Layer([&](Gdip::TZVGPCanvas& C) { D.DrawElementsBefore(Target, M, C, R, false); });
    const auto Element = Layer([&](Gdip::TZVGPCanvas& C) { D.DrawElement(Target, M, C, R); });
    const auto After = Layer([&](Gdip::TZVGPCanvas& C) { D.DrawElementsAfter(Target, M, C, R, false); });
    // The three calls paint on one canvas without bitmaps in between, so no extra rounding occurs
    // and the result must equal the whole drawing exactly.
    const auto Sequence = Layer([&](Gdip::TZVGPCanvas& C) {
        D.DrawElementsBefore(Target, M, C, R, false);
        D.DrawElement(Target, M, C, R);
        D.DrawElementsAfter(Target, M, C, R, false);
    });
    EXPECT_TRUE(PixelChecks::NoPixel(*Sequence, [&](int32_t X, int32_t Y, Gdip::TZVGPColor P) {
        return P != Whole->Pixel(X, Y);
    }));
    // The text starts at x = 5 with "Hello", the red run stays within columns 56 to 114, and
    // "world" follows from 115 on. The columns left unchecked between the ranges give glyph widths
    // some room.
    EXPECT_TRUE(InkIn(*Before, 5, 50));
    EXPECT_FALSE(InkIn(*Before, 100, 199));
    EXPECT_FALSE(RedInk(*Before));
    EXPECT_TRUE(RedInk(*Element));
    EXPECT_FALSE(InkIn(*Element, 0, 55));
    EXPECT_FALSE(InkIn(*Element, 115, 199));
    EXPECT_TRUE(InkIn(*After, 115, 160));
    EXPECT_FALSE(InkIn(*After, 0, 60));
    EXPECT_FALSE(RedInk(*After));
}

// The second value makes a textPath the target instead of a tspan. Its path begins at x = 67 and
// the last run has its own x of 120, so neither place depends on how wide the preceding run turns
// out.
INSTANTIATE_TEST_SUITE_P(
    Spans, SVGDrawingTextPart,
    ::testing::Values("robustness/svg-layers-tspan-target-drops-text.svg",
                      R"~(<defs><path id="p" d="M67 25 L300 25"/></defs><text x="5" y="25" font-size="20">Hello )~"
                      R"~(<textPath id="s" href="#p" fill="red">big</textPath><tspan x="120"> world</tspan></text>)~"));

TEST_F(SVGDrawing, GroupOpacityComposesTheGroupOnce)
{
    Load(R"~(<g opacity="0.5"><rect width="60" height="60" fill="#ff0000"/><rect x="30" y="30" width="60" height="60" fill="#0000ff"/></g>)~");
    const auto B = Whole();
    // The overlap shows only the upper square at half strength, as its own part does.
    EXPECT_TRUE(ColorNear(B->Pixel(45, 45), B->Pixel(80, 80), 1));
    // Half opacity applied to each square separately would let red through here and raise the
    // alpha to 0.5 + 0.5 * 0.5 = 0.75, about 0xBF. Pixel answers colour that is not multiplied by
    // alpha, so blue stays at FF.
    EXPECT_TRUE(ColorNear(B->Pixel(45, 45), 0x800000FF, 2));
    EXPECT_TRUE(ColorNear(B->Pixel(10, 10), 0x80FF0000, 2));
}

TEST_F(SVGDrawing, AShapesOpacityLooksLikeTheSameShapeInAGroupOfThatOpacity)
{
    // Fill only, stroke only, and both: the last keeps the overlap of its fill and stroke composed.
    const char* Shapes[] = {
        R"~(fill="#ff0000")~",
        R"~(fill="none" stroke="#0000ff" stroke-width="12")~",
        R"~(fill="#ff0000" stroke="#0000ff" stroke-width="12" stroke-opacity="0.5")~",
    };
    for (const char* Paint : Shapes) {
        SCOPED_TRACE(Paint);
        // The third paint is the telling one. Where the half transparent stroke covers the fill, a
        // group gives an alpha of 1 * 0.4 = 0.4. Multiplying 0.4 into fill and stroke separately
        // would give 0.4 + 0.6 * 0.2 = 0.52.
        Load(std::string(R"~(<circle cx="50" cy="50" r="30" opacity="0.4" )~") + Paint + "/>");
        const auto Own = Whole();
        // This load replaces the document's content, but the bitmap in Own is already finished and
        // is not affected.
        Load(std::string(R"~(<g opacity="0.4"><circle cx="50" cy="50" r="30" )~") + Paint + "/></g>");
        const auto Grouped = Whole();
        // Every third pixel in both directions gives 34 x 34 samples, and the ASSERT stops at the
        // first mismatch so that a bad shape does not flood the log.
        for (int Y = 0; Y < Size; Y += 3)
            for (int X = 0; X < Size; X += 3)
                ASSERT_TRUE(ColorNear(Own->Pixel(X, Y), Grouped->Pixel(X, Y), 2)) << X << "," << Y;
    }
}

TEST_F(SVGDrawing, DisabledDrawsGreyAndDocumentOpacityFades)
{
    Load(R"~(<rect width="100" height="100" fill="#ff0000"/>)~");
    D.SetEnabled(false);
    // Equal red, green and blue make a grey; the brightness is left open, but the square must stay
    // fully opaque.
    const Gdip::TZVGPColor Grey = Whole()->Pixel(50, 50);
    EXPECT_EQ(Gdip::AlphaOf(Grey), 255);
    EXPECT_EQ(Gdip::RedOf(Grey), Gdip::GreenOf(Grey));
    EXPECT_EQ(Gdip::GreenOf(Grey), Gdip::BlueOf(Grey));
    D.SetEnabled(true);
    D.SetOpacity(0.5f);
    // Red at half strength shows two things at once: enabling brings the colour back, and the
    // document's opacity applies to the whole drawing.
    EXPECT_TRUE(ColorNear(Whole()->Pixel(50, 50), 0x80FF0000, 2));
    D.SetOpacity(0);
    EXPECT_EQ(Whole()->Pixel(50, 50), 0u);
}

TEST_F(SVGDrawing, DrawingEventsCanSkipTheDrawing)
{
    Load(R"~(<rect width="100" height="100" fill="#ff0000"/>)~");
    int Drawn = 0;
    // Draw is passed by reference and arrives true. Setting it to false skips the painting and
    // also the OnDrawn call that would follow.
    D.OnDrawing = [&](Rtl::TObject* Sender, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF& R, bool& Draw) {
        EXPECT_EQ(Sender, &D);
        EXPECT_EQ(R, Rect());
        EXPECT_TRUE(Draw);
        Draw = false;
    };
    D.OnDrawn = [&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&) { ++Drawn; };
    EXPECT_EQ(Whole()->Pixel(50, 50), 0u);
    EXPECT_EQ(Drawn, 0);
    D.OnDrawing = nullptr;
    EXPECT_NE(Whole()->Pixel(50, 50), 0u);
    // Just the second drawing reached OnDrawn.
    EXPECT_EQ(Drawn, 1);
}

TEST_F(SVGDrawing, FitsTheViewBoxAndClipsToTheRectangle)
{
    // A 50 x 50 viewBox shown in 100 x 100: everything doubles; what lies outside is cut.
    Load(R"~(<rect x="10" y="10" width="10" height="10" fill="#00ff00"/><rect x="45" y="0" width="100" height="5" fill="red"/>)~",
         R"~(width="100" height="100" viewBox="0 0 50 50")~");
    // The drawing is fitted to 100 pixels but clipped to 95, so the two rectangles can be told
    // apart.
    const auto B = Render([&](Gdip::TZVGPCanvas& C) { D.Draw(Fit(), C, Gfx::ZVRect(0, 0, 95, 100)); });
    // The green square's 10 to 20 units become pixels 20 to 40, so 21 and 39 are inside and 41 is
    // out.
    EXPECT_TRUE(ColorNear(B->Pixel(21, 21), 0xFF00FF00, 1));
    EXPECT_TRUE(ColorNear(B->Pixel(39, 39), 0xFF00FF00, 1));
    EXPECT_EQ(B->Pixel(41, 41), 0u);
    EXPECT_NE(B->Pixel(93, 5), 0u);
    // Pixel 97 lies within the red bar, which starts at 90, and within the viewBox, which ends at
    // 100; the clip at 95 alone keeps it empty.
    EXPECT_EQ(B->Pixel(97, 5), 0u);
}

TEST_F(SVGDrawing, GradientsByReferenceAndMissingReferencesFallBack)
{
    Load(R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
        <rect id="r" width="100" height="40" fill="url(#g)"/>
        <rect y="50" width="40" height="40" fill="url(#missing) #00ff00"/>
        <rect x="50" y="50" width="40" height="40" fill="url(#missing)"/>)~");
    const auto B = Whole();
    // The gradient runs from left to right over the rect. The middle of pixel 1 is 1.5% along,
    // about 4 steps of 255 away from pure red, which the tolerance of 8 covers.
    EXPECT_TRUE(ColorNear(B->Pixel(1, 20), 0xFFFF0000, 8));
    EXPECT_TRUE(ColorNear(B->Pixel(98, 20), 0xFF0000FF, 8));
    // A missing reference uses the colour written after it; with none given, as in the last
    // square, nothing is painted.
    EXPECT_TRUE(ColorNear(B->Pixel(20, 70), 0xFF00FF00, 1));
    EXPECT_EQ(B->Pixel(70, 70), 0u);
    // Re-pointing the fill at the gradient through the brush.
    E("r").Fill().SetKind(TSVGPaintKind::Solid);
    E("r").Fill().SetColor(0xFF808080);
    EXPECT_TRUE(ColorNear(Whole()->Pixel(1, 20), 0xFF808080, 1));
    // The brush takes the bare id, without url() or a hash sign. Once the kind is Reference, the
    // gradient counts and no longer the grey set before.
    E("r").Fill().SetURI("g");
    E("r").Fill().SetKind(TSVGPaintKind::Reference);
    EXPECT_TRUE(ColorNear(Whole()->Pixel(1, 20), 0xFFFF0000, 8));
}

TEST_F(SVGDrawing, TextAndTextOnAPathLeaveInk)
{
    Load(R"~(<path id="arc" d="M10 90 A40 40 0 0 1 90 90" fill="none"/>
        <text id="t" x="50" y="30" font-size="20" text-anchor="middle" fill="black">Hi</text>
        <text font-size="10"><textPath id="tp" href="#arc" startOffset="50%" text-anchor="middle">ABC</textPath></text>)~");
    const auto B = Whole();
    // Row 35 separates the two texts: the first has its baseline at 30, while the arc peaks at y =
    // 50 and its 10 unit glyphs stand just above it.
    int TextInk = 0, PathInk = 0;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            if (Gdip::AlphaOf(B->Pixel(X, Y)) > 128)
                (Y < 35 ? TextInk : PathInk)++;
    // The limits are low because the number of inked pixels depends on the font; the test asks
    // whether text appears, not how it looks.
    EXPECT_GT(TextInk, 20);
    EXPECT_GT(PathInk, 10);
    // Ink stays within the estimated bounds, centred on x = 50.
    const Gfx::TRectF TB = E("t").GetBounds();
    EXPECT_NEAR((TB.Left + TB.Right) / 2, 50, 1);
    EXPECT_LT(TB.Top, 16);
    EXPECT_GT(TB.Bottom, 30);
    // One pixel of slack allows for edge shading. Rows from 35 on are left out because the text on
    // the path has its ink there.
    EXPECT_TRUE(PixelChecks::NoPixel(*B, [&](int32_t X, int32_t Y, Gdip::TZVGPColor P) {
        return Y < 35 && Gdip::AlphaOf(P) > 0 && (X < TB.Left - 1 || X > TB.Right + 1 || Y < TB.Top - 1);
    }));
}

TEST_F(SVGDrawing, ElementAtPointUsesTheDrawnGeometry)
{
    Load(R"~(<defs><circle id="def" r="10"/></defs>
        <rect id="back" width="100" height="100" fill="#eeeeee"/>
        <g id="group" transform="translate(50 0)"><rect id="filled" x="0" y="0" width="20" height="20"/></g>
        <line id="stroked" x1="0" y1="50" x2="40" y2="50" stroke="black" stroke-width="6"/>
        <rect id="outline" x="60" y="60" width="30" height="30" fill="none" stroke="red" stroke-width="4"/>
        <use id="u" href="#def" x="20" y="80"/>
        <rect id="hidden" x="0" y="0" width="30" height="30" fill="blue" display="none"/>)~");
    struct TCase {
        float X, Y;
        const char* Expected;
    };
    // Control coordinates: the 100 x 100 drawing is shown doubled.
    const TCase Cases[] = {
        {110, 10, "filled"},  // fill, through the group's transform (drawing 55, 5)
        {10, 101, "stroked"}, // within the stroke's half width (drawing 5, 50.5)
        {10, 110, "back"},    // past it
        {122, 160, "outline"}, {150, 150, "back"}, // the outline's inside is not painted
        {40, 160, "u"},       // the use answers for its content
        {10, 10, "back"},     // the hidden rectangle on top is skipped
    };
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, 200, 200);
    // The same fit and rectangle that would draw the document yield the matrix for the search, so
    // points are given in the coordinates of the shown drawing.
    const Gfx::TMatrix M = D.DrawMatrix(D.FitToRect(R), R);
    for (const TCase& C : Cases) {
        // The back square covers the whole drawing, so any other answer shows that the element
        // painted later wins.
        const TSVGGraphicElement* Hit = D.ElementAtPoint(C.X, C.Y, M);
        ASSERT_NE(Hit, nullptr) << C.X << "," << C.Y;
        EXPECT_EQ(Hit->Id(), C.Expected) << C.X << "," << C.Y;
    }
    // With the last argument true, elements that are not displayed can be found too, and the
    // hidden square is the topmost at this point.
    EXPECT_EQ(D.ElementAtPoint(10, 10, M, true)->Id(), "hidden");
    Gdip::TZVGPBitmap Scratch(1, 1);
    Gdip::TZVGPCanvas Canvas(Scratch);
    // The overload with a canvas takes the rectangle as well. The point at x = 250 lies outside
    // its 200 units, so there is no hit.
    EXPECT_EQ(D.ElementAtPoint(M, Canvas, Gfx::ZVPoint(250, 10), R), nullptr);
    // The hit is the rect called filled, whose parent is the group; the group must in turn be
    // known as that rect's ancestor.
    EXPECT_TRUE(D.IdTable().Get("filled")->HasAncestor(D.ElementAtPoint(M, Canvas, Gfx::ZVPoint(110, 10), R)->Parent()));
}
