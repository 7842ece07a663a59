/*
 * Checks a loaded SVG document through its getters, without drawing anything: which elements a
 * load creates, how ids are looked up, how sizes, bounds and fitting matrices come out, and when
 * changes are reported. SvgText wraps a body in a root element, a test loads the result into a
 * document of its own, and the expected numbers follow from the root's width, height and viewBox.
 * The tests share no document, so their order does not matter. ScaleSize is the exception: it is a
 * free function and is fed plain numbers.
 */
#include "platform/svg/SVGDocument.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Svg;

namespace {

// RootAttributes replaces the default size instead of adding to it, so a caller who passes just a
// viewBox gets a root with neither width nor height.
std::string SvgText(const std::string& Body, const std::string& RootAttributes = R"~(width="100" height="50")~")
{
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )~" +
           RootAttributes + ">" + Body + "</svg>";
}

// Ri and B are the right and bottom edges, not a width and a height. The default tolerance absorbs
// float rounding in converted lengths such as 30mm.
void ExpectRect(const Gfx::TRectF& R, float L, float T, float Ri, float B, float Tolerance = 1e-3f)
{
    EXPECT_NEAR(R.Left, L, Tolerance);
    EXPECT_NEAR(R.Top, T, Tolerance);
    EXPECT_NEAR(R.Right, Ri, Tolerance);
    EXPECT_NEAR(R.Bottom, B, Tolerance);
}

} // namespace

TEST(SVGDocument, LoadBuildsTheTypedTreeInDocumentOrder)
{
    TSVGDocument D;
    D.LoadFromText(SvgText(R"~(<defs><linearGradient id="g"><stop offset="0"/><stop offset="1"/></linearGradient></defs>
        <g id="grp"><rect id="r" width="5" height="5"/><circle id="c" r="2"/></g>
        <path id="p" d="M0 0 L10 10"/><text id="t">Hi</text><use id="u" href="#r"/>
        <unknown><rect id="hidden-in-unknown"/></unknown>)~"));
    // The five are defs, g, path, text and use; the unknown element adds nothing. This must be an
    // ASSERT, because the lines below index up to 4.
    ASSERT_EQ(D.Items().Count(), 5);
    EXPECT_NE(dynamic_cast<TSVGDefs*>(D.Items()[0]), nullptr);
    EXPECT_NE(dynamic_cast<TSVGGroup*>(D.Items()[1]), nullptr);
    EXPECT_NE(dynamic_cast<TSVGPath*>(D.Items()[2]), nullptr);
    EXPECT_NE(dynamic_cast<TSVGText*>(D.Items()[3]), nullptr);
    EXPECT_NE(dynamic_cast<TSVGUse*>(D.Items()[4]), nullptr);
    // The id table also reaches nested elements: the group holds its rect and circle, the gradient
    // its two stops.
    EXPECT_EQ(D.IdTable().Get("grp")->Items().Count(), 2);
    EXPECT_EQ(D.IdTable().Get("g")->Items().Count(), 2);
    // The contents of an unknown element are dropped with it, so their ids are not registered
    // either.
    EXPECT_EQ(D.IdTable().Get("hidden-in-unknown"), nullptr);
    EXPECT_EQ(D.IdTable().Get("r")->GetDocument(), &D);
}

// A typed lookup has three outcomes: true with the element, false for a missing id, and an
// exception when the id exists but belongs to an element of another class.
TEST(SVGDocument, TypedLookupAnswersAbsenceAndRaisesForAnotherClass)
{
    TSVGDocument D;
    D.LoadFromText(SvgText(R"~(<path id="p" d="M0 0 H5"/><text id="t">x</text>)~"));
    TSVGPath* Path = nullptr;
    EXPECT_TRUE(D.IdTable().TryGetValue("p", Path));
    EXPECT_EQ(Path, D.IdTable().Get("p"));
    // A base class is accepted as the requested type, so a text can be fetched as a graphic
    // element.
    TSVGGraphicElement* Graphic = nullptr;
    EXPECT_TRUE(D.IdTable().TryGetValue("t", Graphic));
    EXPECT_FALSE(D.IdTable().TryGetValue("missing", Path));
    EXPECT_EQ(D.IdTable().Get("missing"), nullptr);
    TSVGCustomText* Text = nullptr;
    try {
        D.IdTable().TryGetValue("p", Text);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot swallow it.
        FAIL() << "no invalid cast";
    } catch (const Rtl::EInvalidCast& E) {
        const std::string Message = E.what();
        EXPECT_NE(Message.find("\"p\""), std::string::npos) << Message;
        EXPECT_NE(Message.find("TSVGPath"), std::string::npos) << Message;
        EXPECT_NE(Message.find("TSVGCustomText"), std::string::npos) << Message;
    }
    // The failed cast must leave the caller's pointer as it was.
    EXPECT_EQ(Text, nullptr);
}

TEST(SVGDocument, SizesConvertUnitsAt96DotsPerInch)
{
    struct TCase {
        const char* Width;
        float Pixels;
    };
    // At 96 pixels an inch, 72 points, 6 picas and 25.4 millimetres are each one inch. The
    // percentage is not taken of anything: 50% gives the full viewBox width of 40, not 20.
    const TCase Cases[] = {{"100", 100}, {"100px", 100}, {"72pt", 96}, {"6pc", 96}, {"25.4mm", 96},
                           {"2.54cm", 96}, {"1in", 96}, {"50%", 40}};
    for (const TCase& C : Cases) {
        TSVGDocument D;
        D.LoadFromText(SvgText("", std::string("width=\"") + C.Width + "\" height=\"10mm\" viewBox=\"0 0 40 30\""));
        EXPECT_NEAR(D.GetWidth(), C.Pixels, 1e-3) << C.Width;
        // 10mm is 10 / 25.4 * 96 = 37.795 pixels.
        EXPECT_NEAR(D.GetHeight(), 37.795f, 1e-3) << C.Width;
    }
    TSVGDocument NoSize;
    // Without width and height the size of the viewBox counts, and its origin of 5 5 plays no
    // part.
    NoSize.LoadFromText(SvgText("", R"~(viewBox="5 5 40 30")~"));
    EXPECT_EQ(NoSize.GetWidth(), 40);
    EXPECT_EQ(NoSize.GetHeight(), 30);
    // A document that was never loaded answers zeros and does not fail.
    TSVGDocument Nothing;
    EXPECT_EQ(Nothing.GetWidth(), 0);
    EXPECT_EQ(Nothing.GetBounds(), Gfx::TRectF{});
}

TEST(SVGDocument, BoundsKeepTheAspectOfWidthAndHeight)
{
    // 200 x 100 shows a 100 x 100 viewBox centred: widened by 50 on each side.
    TSVGDocument D;
    // One document is reloaded for each case, so the results also depend on a load leaving nothing
    // of the previous root behind.
    D.LoadFromText(SvgText("", R"~(width="200" height="100" viewBox="0 0 100 100")~"));
    ExpectRect(D.GetBounds(), -50, 0, 150, 100);
    // Same aspect: the viewBox itself.
    D.LoadFromText(SvgText("", R"~(width="200" height="100" viewBox="10 20 100 50")~"));
    ExpectRect(D.GetBounds(), 10, 20, 110, 70);
    // Without a viewBox: the viewport.
    D.LoadFromText(SvgText("", R"~(width="30mm" height="20")~"));
    ExpectRect(D.GetBounds(), 0, 0, 113.3858f, 20);
    // Stretching the viewBox leaves nothing to widen.
    D.LoadFromText(SvgText("", R"~(width="200" height="100" viewBox="0 0 100 100" preserveAspectRatio="none")~"));
    ExpectRect(D.GetBounds(), 0, 0, 100, 100);
}

TEST(SVGDocument, FitToRectMapsTheDrawingIntoTheRectangle)
{
    // Fitting has two stages. ViewBoxAlign places the viewBox in the 200 x 100 viewport, and Align
    // places that viewport in the target. With both centred and a 400 x 400 target, drawing point
    // 0, 0 goes to 50, 0 in the viewport, is doubled to 100, 0, and moves down 100 to 100, 100.
    TSVGDocument D;
    D.LoadFromText(SvgText("", R"~(width="200" height="100" viewBox="0 0 100 100")~"));
    struct TCase {
        TSVGAlign Align;
        TSVGAlign ViewBoxAlign;
        Gfx::TRectF Rect;
        Gfx::TPointF Drawing, Expected;
    };
    constexpr TSVGAlign None = TSVGAlign::None, Mid = TSVGAlign::XMidYMid;
    const TCase Cases[] = {
        // Meet twice: the viewBox centred in the viewport, the viewport centred in the target.
        {Mid, Mid, {0, 0, 400, 400}, {0, 0}, {100, 100}},
        {Mid, Mid, {0, 0, 400, 400}, {100, 100}, {300, 300}},
        {Mid, Mid, {10, 10, 210, 110}, {50, 50}, {110, 60}},
        // Stretch twice: the viewBox fills the target.
        {None, None, {0, 0, 400, 400}, {100, 100}, {400, 400}},
        {None, None, {0, 0, 400, 400}, {0, 0}, {0, 0}},
        // Stretched into the viewport, the viewport centred in the target.
        {Mid, None, {0, 0, 400, 400}, {100, 100}, {400, 300}},
    };
    for (const TCase& C : Cases) {
        D.AspectRatio().SetAlign(C.Align);
        D.ViewBoxAspectRatio().SetAlign(C.ViewBoxAlign);
        const Gfx::TMatrix M = D.DrawMatrix(D.FitToRect(C.Rect), C.Rect);
        const Gfx::TPointF P = Gfx::ZVTransformPoint(C.Drawing, M);
        const std::string Trace = std::to_string(static_cast<int>(C.Align)) + "/"
                                  + std::to_string(static_cast<int>(C.ViewBoxAlign));
        EXPECT_NEAR(P.X, C.Expected.X, 1e-3) << Trace;
        EXPECT_NEAR(P.Y, C.Expected.Y, 1e-3) << Trace;
    }
    // The cast makes a value outside the accepted range, which the setter must refuse by throwing.
    EXPECT_THROW(D.AspectRatio().SetAlign(static_cast<TSVGAlign>(10)), Rtl::EArgumentOutOfRange);
}

TEST(SVGDocument, BoundsMappedByFitToRectFillTheRectangleOfTheirAspect)
{
    // What the host relies on: the rectangle of the bounds' aspect receives exactly the bounds.
    TSVGDocument D;
    // The viewBox is scaled by 2, so the 300 pixels of width show 150 units. The bounds are -50, 0
    // to 100, 50, with the same 3 to 1 aspect as the 90 x 30 target.
    D.LoadFromText(SvgText("", R"~(width="300" height="100" viewBox="0 0 50 50")~"));
    const Gfx::TRectF B = D.GetBounds();
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, 90, 30);
    EXPECT_NEAR(B.Width() / B.Height(), R.Width() / R.Height(), 1e-4);
    const Gfx::TRectF Mapped = Gfx::ZVTransformRect(B, D.FitToRect(R));
    ExpectRect(Mapped, 0, 0, 90, 30);
}

TEST(SVGDocument, ScaleSizeTable)
{
    struct TCase {
        float TW, TH, DW, DH;
        TSVGScaleMode Mode;
        TSVGSize Expected;
    };
    constexpr TSVGScaleMode Own = TSVGScaleMode::Own, Fit = TSVGScaleMode::Fit, Stretch = TSVGScaleMode::Stretch;
    // Fit uses the smaller of the two ratios: 40 x 20 in 100 x 300 has 2.5 and 15, giving 100 x
    // 50. A zero, negative or NaN side gives an empty size, and huge results are capped at 1e7.
    const TCase Cases[] = {
        {200, 100, 50, 50, Fit, {100, 100}},  {200, 100, 50, 50, Stretch, {200, 100}},
        {100, 300, 40, 20, Fit, {100, 50}},   {100, 300, 40, 20, Stretch, {100, 300}},
        {100, 100, 0, 20, Fit, {0, 0}},       {100, 100, 20, 0, Stretch, {0, 0}},
        {0, 100, 20, 20, Fit, {0, 0}},        {-5, 100, 20, 20, Stretch, {0, 0}},
        {100, 100, NAN, 20, Fit, {0, 0}},     {100, 100, 20, 10, Own, {20, 10}},
        {1e30f, 1e30f, 1, 1, Fit, {1e7f, 1e7f}},
    };
    for (const TCase& C : Cases) {
        const TSVGSize S = ScaleSize(C.TW, C.TH, C.DW, C.DH, C.Mode, 1.0f);
        EXPECT_FLOAT_EQ(S.Width, C.Expected.Width) << C.TW << " " << C.TH << " " << C.DW << " " << C.DH << " " << static_cast<int>(C.Mode);
        EXPECT_FLOAT_EQ(S.Height, C.Expected.Height) << C.TW << " " << C.TH << " " << C.DW << " " << C.DH << " " << static_cast<int>(C.Mode);
    }
    // The last argument multiplies the fitted size, 100 x 100, and the result may exceed the
    // target.
    EXPECT_EQ(ScaleSize(200, 100, 50, 50, TSVGScaleMode::Fit, 2.0f), (TSVGSize{200, 200}));
}

TEST(SVGDocument, ChangesNotifyOnceForAnUpdateBracket)
{
    TSVGDocument D;
    D.LoadFromText(SvgText(R"~(<rect id="r" width="5" height="5"/><path id="p" d="M0 0 H5"/>)~"));
    int Changes = 0;
    // The handler is attached after loading, so the load itself is not counted.
    D.OnChange = [&](Rtl::TObject* Sender) {
        EXPECT_EQ(Sender, &D);
        ++Changes;
    };
    auto* R = dynamic_cast<TSVGRectangle*>(D.IdTable().Get("r"));
    auto* P = dynamic_cast<TSVGPath*>(D.IdTable().Get("p"));
    R->SetY(3);
    EXPECT_EQ(Changes, 1);
    R->Fill().SetColor(0xFF00FF00);
    R->Stroke().SetKind(TSVGPaintKind::Solid);
    R->StyleProperties().SetSet(14, false); // nothing to drop: no change
    P->Data().LineTo(Gfx::ZVPoint(9, 9));
    EXPECT_EQ(Changes, 4);
    D.BeginUpdate();
    // Closing this inner bracket must not report yet; the two changes inside are announced as one
    // when the outer bracket closes, taking the count from 4 to 5.
    R->BeginUpdate(); // the element's bracket is the document's
    R->SetHeight(9);
    P->SetVisible(false);
    R->EndUpdate();
    EXPECT_EQ(Changes, 4);
    D.EndUpdate();
    EXPECT_EQ(Changes, 5);
    D.EndUpdate(); // unbalanced: ignored
    // A change after the surplus EndUpdate is still reported at once, so the update count did not
    // go below zero.
    D.SetOpacity(0.5f);
    EXPECT_EQ(Changes, 6);
}

TEST(SVGDocument, OpacityIsClamped)
{
    TSVGDocument D;
    D.SetOpacity(1.5f);
    EXPECT_EQ(D.GetOpacity(), 1);
    D.SetOpacity(-0.2f);
    EXPECT_EQ(D.GetOpacity(), 0);
    // NaN fails ordinary comparisons, so it could slip through a simple range check; it has to end
    // up as 0.
    D.SetOpacity(NAN);
    EXPECT_EQ(D.GetOpacity(), 0);
    D.SetOpacity(0.25f);
    EXPECT_EQ(D.GetOpacity(), 0.25f);
}

TEST(SVGDocument, ReloadReplacesTheContentAndTheIds)
{
    TSVGDocument D;
    D.LoadFromText(SvgText(R"~(<rect id="a" width="1" height="1"/>)~"));
    D.LoadFromText(SvgText(R"~(<rect id="b" width="1" height="1"/>)~"));
    // An id kept from the first load would lead to an element that is no longer in the tree.
    EXPECT_EQ(D.IdTable().Get("a"), nullptr);
    EXPECT_NE(D.IdTable().Get("b"), nullptr);
    EXPECT_EQ(D.Items().Count(), 1);
}

TEST(SVGDocument, LoadFromStreamReadsFromThePositionOn)
{
    Rtl::TMemoryStream Stream("junk" + SvgText(R"~(<rect id="r" width="1" height="1"/>)~"));
    // Position 4 skips the four bytes of "junk". A loader that rewound the stream would meet them
    // ahead of the root element.
    Stream.SetPosition(4);
    TSVGDocument D;
    D.LoadFromStream(Stream);
    EXPECT_NE(D.IdTable().Get("r"), nullptr);
    EXPECT_EQ(Stream.Position(), Stream.Size());
}
