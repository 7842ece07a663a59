// What the circular gauge's code relies on in its drawing: ids with their kinds, the order
// of the layer's groups, the geometry of the dial, and the colours read as defaults.

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Host.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Resources.h"
#include "platform/svg/SVGDocument.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/DrawingContract.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Svg;
using PixelChecks::ColorNear;
namespace Ids = ZV::Dravik::CircularGaugeSVG;
using ZV::Dravik::Testing::ExpectContractIds;
using ZV::Dravik::Testing::TContractId;
using ZV::Dravik::Testing::TElementKind;

// The drawing as the runtime library embeds it.
void LoadDrawing(TSVGDocument& D)
{
    Rtl::TResourceStream Stream(ZV::Dravik::DravikResources(), std::string(Ids::ResourceName));
    D.LoadFromStream(Stream);
}

// Each test gets a fixture of its own and so a freshly loaded document; nothing a test does to the
// drawing reaches the next one.
class CircularGaugeDrawing : public testing::Test {
protected:
    void SetUp() override { LoadDrawing(D); }

    // Looks an element up by id and throws instead of returning null, so a missing id ends the
    // test with its name in the message. T defaults to the general graphic element; name a class
    // only where its own members are needed, as with TSVGCircle for the radius.
    template <class T = TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw std::runtime_error("missing " + std::string(Id));
        return *Found;
    }

    // The view box drawn 1:1 into a 400 by 400 bitmap.
    std::unique_ptr<Gdip::TZVGPBitmap> Render(const std::function<void(const Gfx::TMatrix&, Gdip::TZVGPCanvas&,
                                                                       const Gfx::TRectF&)>& Paint)
    {
        auto B = std::make_unique<Gdip::TZVGPBitmap>(400, 400);
        // The canvas draws into the bitmap on the heap, which stays where it is when B is
        // returned. Only the pointer moves, and the canvas is gone before the caller reads pixels.
        Gdip::TZVGPCanvas C(*B);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, 400, 400);
        // FitToRect supplies the matrix from the view box to the bitmap. With both 400 units wide,
        // pixel coordinates in the tests can be read as view box units.
        Paint(D.FitToRect(R), C, R);
        return B;
    }

    TSVGDocument D;
};

// The layer's vertical shift. Adding it to a y in layer coordinates gives the view box y:
// 852.36224 - 652.36223 is 200, the middle of the 400 unit box.
constexpr float LayerDy = -652.36223f;
// In layer coordinates, before LayerDy is applied. Bounds taken with an identity matrix are in the
// same coordinates and compare with it directly.
const Gfx::TPointF DialCentre{200, 852.36224f};

// The ids come from the shared constants here, but the tests below spell them as literals, so
// renaming an id means changing those by hand too.
const TContractId ContractIds[] = {
    {Ids::Frame, TElementKind::Graphic},
    {Ids::FrameColor, TElementKind::Graphic},
    {Ids::FrameBevelUpper, TElementKind::Graphic},
    {Ids::FrameBevelLower, TElementKind::Graphic},
    {Ids::FrameBackfaceShadow, TElementKind::Graphic},
    {Ids::Bolts, TElementKind::Graphic},
    {Ids::Bolt, TElementKind::Graphic},
    {Ids::BoltShadow, TElementKind::Graphic},
    {Ids::AttachmentFaceHighlight, TElementKind::Graphic},
    {Ids::Backface, TElementKind::Graphic},
    {Ids::BackfaceBevelUpper, TElementKind::Graphic},
    {Ids::BackfaceBevelLower, TElementKind::Graphic},
    {Ids::Dial, TElementKind::Graphic},
    {Ids::DialColor, TElementKind::Graphic},
    {Ids::DecorationUse, TElementKind::Graphic},
    {Ids::DialLight, TElementKind::Graphic},
    {Ids::MarkersAndLabels, TElementKind::Graphic},
    {Ids::BigMarkers, TElementKind::Graphic},
    {Ids::SmallMarkers, TElementKind::Graphic},
    {Ids::Labels, TElementKind::Graphic},
    {Ids::MeasurementLabels, TElementKind::Graphic},
    {Ids::TextCircle, TElementKind::Path},
    {Ids::GaugeLabels, TElementKind::Graphic},
    {Ids::GaugeText, TElementKind::Text},
    {Ids::GaugeDetailText, TElementKind::Text},
    {Ids::Hands, TElementKind::Graphic},
    {Ids::BigHand, TElementKind::Graphic},
    {Ids::LittleHand, TElementKind::Graphic},
    {Ids::ThinHand, TElementKind::Graphic},
    {Ids::KnobSwitch, TElementKind::Graphic},
    {Ids::Knob, TElementKind::Graphic},
    {Ids::KnobHighlight, TElementKind::Graphic},
    {Ids::GlassGroup, TElementKind::Graphic},
    {Ids::Decoration, TElementKind::Path},
    {Ids::GradientDarken, TElementKind::Gradient},
    {Ids::GradientLighten, TElementKind::Gradient},
    {Ids::FrameBevelUpperGradient, TElementKind::Gradient},
    {Ids::FrameBevelLowerGradient, TElementKind::Gradient},
    {Ids::BackfaceBevelUpperGradient, TElementKind::Gradient},
    {Ids::BackfaceBevelLowerGradient, TElementKind::Gradient},
};

TEST_F(CircularGaugeDrawing, EveryContractIdIsThereWithTheKindTheCodeLooksUp)
{
    ExpectContractIds(D.IdTable(), ContractIds);
}

TEST_F(CircularGaugeDrawing, SquareViewBoxOfFourHundredUnits)
{
    // The pixel positions used further down hold only while the view box has this origin and size.
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_NEAR(B.Left, 0, 1e-4);
    EXPECT_NEAR(B.Top, 0, 1e-4);
    EXPECT_NEAR(B.Width(), 400, 1e-3);
    EXPECT_NEAR(B.Height(), 400, 1e-3);
}

TEST_F(CircularGaugeDrawing, OneTranslatedLayerHoldsTheSevenGroupsInPaintingOrder)
{
    auto& Layer = E<TSVGGroup>("GaugeLayer");
    // The layer sits directly under the document, so its translation is the only one between layer
    // coordinates and the view box. The other tests count on that when they add LayerDy alone.
    EXPECT_EQ(Layer.Parent(), &D);
    EXPECT_EQ(Layer.Matrix(), Gfx::CreateTranslateZVMatrix(0, LayerDy));
    std::vector<std::string> Order;
    for (const TSVGElement* Child : Layer.Items())
        Order.push_back(Child->Id());
    // Later children are painted over earlier ones: the knob covers the hub of the hands, and the
    // glass lies over everything. Moving a group in this list changes what hides what.
    EXPECT_EQ(Order, (std::vector<std::string>{"Frame", "Bolts", "Backface", "Dial", "Hands", "Knob", "GlassGroup"}));
    for (const TSVGElement* Child : Layer.Items())
        EXPECT_NE(dynamic_cast<const TSVGGroup*>(Child), nullptr) << Child->Id() << " is a group";
}

TEST_F(CircularGaugeDrawing, TurnedGroupsCarryNoTransformOfTheirOwn)
{
    for (const char* Id : {"Hands", "Dial", "MarkersAndLabels", "BigHand", "LittleHand", "ThinHand", "KnobSwitch"}) {
        SCOPED_TRACE(Id);
        // With an identity matrix at rest, a rotation set on one of these groups is its whole
        // transform, and there is no earlier placement to lose or to combine with.
        EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Id).Matrix()));
    }
}

TEST_F(CircularGaugeDrawing, KnobBoundsCentreOnTheDialCentre)
{
    // The identity matrix leaves out the layer's translation, so the centre comes out at y 852.36
    // and LayerDy has to be added for the view box check below.
    const Gfx::TPointF C = Gfx::ZVCenterPoint(E("Knob").GetTransformedBounds(Gfx::ZVIdentityMatrix()));
    EXPECT_NEAR(C.X, DialCentre.X, 1e-3);
    EXPECT_NEAR(C.Y, DialCentre.Y, 1e-3);
    EXPECT_NEAR(C.X, 200, 1e-3) << "in the view box";
    EXPECT_NEAR(C.Y + LayerDy, 200, 1e-3) << "in the view box";
    auto& Dial = E<TSVGCircle>("DialColor");
    EXPECT_NEAR(Dial.GetCx(), DialCentre.X, 1e-4);
    EXPECT_NEAR(Dial.GetCy(), DialCentre.Y, 1e-4);
    EXPECT_NEAR(Dial.GetR(), 182.5, 1e-4);
}

// Marks are drawn in a box of 100 by 100 units that is scaled by 3.55 and centred on the dial: 50
// * 3.55 + 22.5 = 200, and 100 * 3.55 + 22.5 = 377.5.
TEST_F(CircularGaugeDrawing, MarkerBoxMapsOntoTheDialWithItsTopEdgeInsideTheDisc)
{
    auto& Markers = E("Markers");
    EXPECT_EQ(E("BigMarkers").Parent(), &Markers);
    EXPECT_EQ(E("SmallMarkers").Parent(), &Markers);
    EXPECT_LT(Markers.Items().IndexOf(&E("BigMarkers")), Markers.Items().IndexOf(&E("SmallMarkers")))
        << "minor marks are painted over the major ones";
    // The order matters: first the box is scaled and placed in the layer, then the layer is
    // shifted. The other way round the shift would be scaled by 3.55 as well.
    const Gfx::TMatrix ToViewBox = Gfx::ZVMatrixMultiply(Markers.Matrix(), Gfx::CreateTranslateZVMatrix(0, LayerDy));
    struct TCase {
        Gfx::TPointF Box, ViewBox;
    };
    for (const TCase& C : {TCase{{0, 0}, {22.5f, 22.5f}}, TCase{{50, 50}, {200, 200}}, TCase{{100, 100}, {377.5f, 377.5f}},
                           TCase{{50, 0}, {200, 22.5f}}}) {
        const Gfx::TPointF P = Gfx::ZVTransformPoint(C.Box, ToViewBox);
        EXPECT_NEAR(P.X, C.ViewBox.X, 1e-3) << C.Box.X << "," << C.Box.Y;
        EXPECT_NEAR(P.Y, C.ViewBox.Y, 1e-3) << C.Box.X << "," << C.Box.Y;
    }
    // The middle of the top edge is 177.5 units from the centre, 5 less than the dial's radius of
    // 182.5. The corners of the box are about 251 units out, beyond the disc.
    EXPECT_LT(200 - 22.5, 182.5) << "marks start inside the dial disc";
}

TEST_F(CircularGaugeDrawing, TextCircleIsTheHiddenDoubleCircleAboutTheLabelOrigin)
{
    auto& Circle = E<TSVGPath>("TextCircle");
    EXPECT_FALSE(Circle.Visible());
    EXPECT_EQ(Circle.Parent(), &E("Labels"));
    Gfx::TZVPathData Expected;
    // Eight clockwise quarter arcs of radius 50 make two full turns, starting at the upper left,
    // 45 degrees before twelve o'clock. Twelve o'clock is therefore 45 / 720 = 0.0625 of the way
    // along, the offset LabelStartOffset gives for angle 0. The second turn leaves room for text
    // that starts late in the first.
    Expected.SetPathString(
        "m -35.355339,-35.355339 a 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 50,50 0 0 1 -70.710678,0 "
        "50,50 0 0 1 0,-70.710678 50,50 0 0 1 70.710678,0 50,50 0 0 1 0,70.710678 50,50 0 0 1 -70.710678,0 "
        "50,50 0 0 1 0,-70.710678 z");
    // Has to stop the test on a mismatch, because the loop indexes both paths up to the expected
    // count.
    ASSERT_EQ(Circle.Data().Count(), Expected.Count());
    for (int I = 0; I < Expected.Count(); ++I) {
        EXPECT_EQ(Circle.Data().Points()[I].Kind, Expected.Points()[I].Kind) << I;
        EXPECT_NEAR(Circle.Data().Points()[I].Point.X, Expected.Points()[I].Point.X, 1e-4) << I;
        EXPECT_NEAR(Circle.Data().Points()[I].Point.Y, Expected.Points()[I].Point.Y, 1e-4) << I;
    }
    // The label origin lies on the dial centre, a radius of about 131 units out.
    const Gfx::TMatrix& M = E("Labels").Matrix();
    const Gfx::TPointF Origin = Gfx::ZVTransformPoint({0, 0}, M);
    EXPECT_NEAR(Origin.X, DialCentre.X, 1e-3);
    EXPECT_NEAR(Origin.Y, DialCentre.Y, 1e-3);
    // The top of the circle, 50 units above the origin, lands about 131 units above the dial
    // centre, so the label matrix scales by roughly 2.62.
    EXPECT_NEAR(Gfx::ZVTransformPoint({0, -50}, M).Y - Origin.Y, -131, 1);
    EXPECT_EQ(E("GaugeLabels").Matrix(), M) << "caption lines share the label origin";
}

TEST_F(CircularGaugeDrawing, ColoursTheGaugeReadsAsItsDefaults)
{
    struct TCase {
        const char* Id;
        Gdip::TZVGPColor Fill;
    };
    // Colours are ARGB with alpha in the top byte, so the thin hand's 0xFF0000FF is opaque blue,
    // not red.
    for (const TCase& C : {TCase{"FrameColor", 0xFFA9A9A9}, TCase{"DialColor", 0xFF000000}, TCase{"BigMarkers", 0xFFFFFFFF},
                           TCase{"SmallMarkers", 0xFFFFFFFF}, TCase{"Bolt", 0xFFA9A9A9}, TCase{"Knob", 0xFFA9A9A9},
                           TCase{"Labels", 0xFFFFFFFF}, TCase{"BigHand", 0xFFFFFFFF}, TCase{"LittleHand", 0xFFFFFFFF},
                           TCase{"ThinHand", 0xFF0000FF}, TCase{"KnobSwitch", 0xFFA9A9A9}, TCase{"Decoration", 0xFF87CEEB}}) {
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Fill) << C.Id;
    }
    EXPECT_EQ(E("Labels").Stroke().Color(), 0xFF000000u);
    EXPECT_EQ(E("Decoration").Stroke().Color(), 0xFF000000u);
    // Paint the setters write sits on the element itself, where a new colour shows.
    EXPECT_EQ(E("Frame").Fill().Color(), 0xFFA9A9A9u);
    EXPECT_EQ(E("FrameColor").Parent(), &E("Frame"));
    EXPECT_EQ(E("MeasurementLabels").Parent(), &E("Labels"));
    EXPECT_TRUE(E("KnobSwitch").Visible() == false) << "only the rotary controls show the switch bar";
}

// Follows the shading along two references: an element's fill names its gradient, and that
// gradient names a shared source. Each source serves one frame bevel and one backface bevel, with
// light and dark swapped between frame and backface.
TEST_F(CircularGaugeDrawing, BevelsPaintTheirGradientsAndTheseTakeTheShadingSources)
{
    struct TCase {
        const char* Element;
        const char* Gradient;
        const char* Source;
    };
    for (const TCase& C : {TCase{"FrameBevelUpper", "linearGradient7738", "GradientLighten"},
                           TCase{"FrameBevelLower", "linearGradient5799", "GradientDarken"},
                           TCase{"BackfaceBevelUpper", "linearGradient4348", "GradientDarken"},
                           TCase{"BackfaceBevelLower", "linearGradient4575", "GradientLighten"}}) {
        SCOPED_TRACE(C.Element);
        EXPECT_EQ(E(C.Element).Fill().Kind(), Svg::TSVGPaintKind::Reference);
        // The URI is the bare id, without the url(#...) wrapping that SVG text puts around it.
        EXPECT_EQ(E(C.Element).Fill().URI(), C.Gradient);
        EXPECT_EQ(E<TSVGCustomGradient>(C.Gradient).Reference(), C.Source);
    }
    EXPECT_EQ(E<TSVGCustomGradient>("GradientDarken").Items().Count(), 2);
    EXPECT_EQ(E<TSVGCustomGradient>("GradientLighten").Items().Count(), 2);
}

// This rest position is the one HandMatrix assumes: it leaves a hand in place at 270 degrees and
// turns it a quarter clockwise for 0. A hand drawn pointing elsewhere would show every value at
// the wrong angle.
TEST_F(CircularGaugeDrawing, HandsRestPointingToNineOClockWithTheHubOnTheCentre)
{
    for (const char* Id : {"BigHand", "LittleHand", "ThinHand", "KnobSwitch"}) {
        SCOPED_TRACE(Id);
        const Gfx::TRectF B = E(Id).GetTransformedBounds(Gfx::ZVIdentityMatrix());
        EXPECT_LT(B.Left, DialCentre.X - 100) << "the tip lies far to the left";
        EXPECT_GT(B.Right, DialCentre.X) << "the hub covers the centre";
        // Half a unit of slack allows for a hand whose outline is not quite symmetrical about its
        // axis.
        EXPECT_NEAR((B.Top + B.Bottom) / 2, DialCentre.Y, 0.5) << "drawn horizontally through the centre";
    }
}

TEST_F(CircularGaugeDrawing, HandsAreDrawnBetweenTheTwoCachedLayers)
{
    auto& Hands = E("Hands");
    // Left of the hub, just below the thin hand, the big hand covers the dial.
    const int HandX = 150, HandY = 202;
    // The same split around the hands is drawn three times, each into a new bitmap, so an alpha of
    // zero below means that this part painted nothing at that pixel.
    const auto Before = Render([&](const auto& M, auto& C, const auto& R) { D.DrawElementsBefore(&Hands, M, C, R); });
    const auto Live = Render([&](const auto& M, auto& C, const auto& R) { D.DrawElement(&Hands, M, C, R); });
    const auto After = Render([&](const auto& M, auto& C, const auto& R) { D.DrawElementsAfter(&Hands, M, C, R); });
    EXPECT_EQ(Before->Pixel(HandX, HandY) >> 24, 0xFFu) << "the dial lies under the hand";
    // Opaque alone would not prove the split, since the white hand is opaque too; the pixel must
    // also not be white.
    EXPECT_FALSE(ColorNear(Before->Pixel(HandX, HandY), 0xFFFFFFFF, 40)) << "the dial without the hand";
    EXPECT_TRUE(ColorNear(Live->Pixel(HandX, HandY), 0xFFFFFFFF, 40)) << "the big hand";
    EXPECT_EQ(Live->Pixel(300, 200) >> 24, 0u) << "nothing but hands in the live layer";
    EXPECT_EQ(After->Pixel(HandX, HandY) >> 24, 0u) << "the foreground leaves the hand visible";
    // The tolerances are wide because shading changes the plain fill colour; the checks tell parts
    // apart rather than measure colours.
    EXPECT_TRUE(ColorNear(After->Pixel(200, 200), 0xFFA9A9A9, 60)) << "the knob covers the hub";
    // At x 5 the pixel is 195 units from the centre, outside the dial's radius of 182.5, so it
    // shows the frame.
    EXPECT_TRUE(ColorNear(Before->Pixel(5, 200), 0xFFA9A9A9, 80)) << "the frame is background";
}

TEST_F(CircularGaugeDrawing, SampleMarkersAndLabelsAreThereToBeReplaced)
{
    EXPECT_GT(E("BigMarkers").Items().Count(), 0);
    EXPECT_GT(E("SmallMarkers").Items().Count(), 0);
    // Twelve agrees with a full ring of 12 major marks, whose label indices run from 0 to 11. For
    // the marks themselves any number above zero will do.
    EXPECT_EQ(E("MeasurementLabels").Items().Count(), 12);
}

} // namespace
