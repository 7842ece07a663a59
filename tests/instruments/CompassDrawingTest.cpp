// What the compass's code relies on in its drawing: ids with their kinds, the order of the
// groups around the parts that turn, the pivots, the colours read as defaults and the stops
// the setters write; and that our renderer draws it as the reference renderer does.

#include "framework/ZV.Dravik.Host.h"
#include "instruments/CompassMetallicSVG.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Resources.h"
#include "platform/svg/SVGDocument.h"
#include "tests/support/DrawingContract.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Svg;
namespace Ids = ZV::Dravik::CompassMetallicSVG;
using Gdip::TZVGPColor;
using ZV::Dravik::Testing::ExpectContractIds;
using ZV::Dravik::Testing::TContractId;
using ZV::Dravik::Testing::TElementKind;

// Half of the 400 by 400 drawing on each axis. The pivot and needle tests below measure against
// it.
const Gfx::TPointF Centre{200, 200};

// googletest builds a new fixture for each TEST_F, so every test loads its own copy of the drawing
// and none sees what another did to it.
class CompassDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // The drawing comes from the program's resources here, while the reference renderer at the
        // end of the file reads an SVG file from the drawings folder. That comparison only means
        // something while both hold the same drawing.
        Rtl::TResourceStream Stream(ZV::Dravik::DravikResources(), std::string(Ids::ResourceName));
        D.LoadFromStream(Stream);
    }

    // Throws where a test would normally use ASSERT, because the ASSERT macros only work in
    // functions returning void and this one returns a reference. googletest reports the exception
    // as a failure of the running test, with the id in its text.
    template <class T = TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        // A failed lookup and a null result end in the same throw, so the reference returned is
        // never bound to null.
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw std::runtime_error("missing " + std::string(Id));
        return *Found;
    }

    // Lists direct children only, in document order. A child without a contract id still takes its
    // place in the list, so comparing the whole list also catches elements that were added or
    // moved.
    std::vector<std::string> ChildIds(const TSVGElement& Parent)
    {
        // Inside this function the local vector hides the namespace alias of the same name, so the
        // drawing's id constants can't be reached here.
        std::vector<std::string> Ids;
        for (const TSVGElement* Child : Parent.Items())
            Ids.push_back(Child->Id());
        return Ids;
    }

    // Gives the colours in stop order, the first child first. The cast is to a reference, so a
    // child of the gradient that is no stop throws std::bad_cast and fails the test instead of
    // being skipped.
    std::vector<TZVGPColor> Stops(std::string_view Gradient)
    {
        std::vector<TZVGPColor> Colors;
        for (TSVGElement* Stop : E<TSVGCustomGradient>(Gradient).Items())
            Colors.push_back(dynamic_cast<TSVGGradientStop&>(*Stop).GetStopBrush().Color());
        return Colors;
    }

    TSVGDocument D;
};

// One row for each id looked up, with the kind of element expected under it. An id that is right
// but sits on another kind of element, such as a group where a path is needed, is as much a break
// as a missing one.
const TContractId ContractIds[] = {
    {Ids::Frame, TElementKind::Graphic},
    {Ids::FrameRect, TElementKind::Graphic},
    {Ids::FrameOrnamentation, TElementKind::Graphic},
    {Ids::BackfaceCircle, TElementKind::Graphic},
    {Ids::ReflectionLow, TElementKind::Graphic},
    {Ids::ReflectionHigh, TElementKind::Graphic},
    {Ids::Markers, TElementKind::Graphic},
    {Ids::Backface, TElementKind::Graphic},
    {Ids::Rose, TElementKind::Path},
    {Ids::BackfaceDetail, TElementKind::Graphic},
    {Ids::Numbers, TElementKind::Graphic},
    {Ids::InnerCircle, TElementKind::Graphic},
    {Ids::BackfaceLines, TElementKind::Graphic},
    {Ids::Labels, TElementKind::Graphic},
    {Ids::BackfaceShadow, TElementKind::Graphic},
    {Ids::Needle, TElementKind::Graphic},
    {Ids::NeedleShadow, TElementKind::Graphic},
    {Ids::NeedleHigh, TElementKind::Graphic},
    {Ids::NeedleLow, TElementKind::Graphic},
    {Ids::NeedleHighShadow, TElementKind::Graphic},
    {Ids::NeedleLowShadow, TElementKind::Graphic},
    {Ids::NeedleHighHighlight, TElementKind::Graphic},
    {Ids::NeedleLowHighlight, TElementKind::Graphic},
    {Ids::Knob, TElementKind::Graphic},
    {Ids::KnobFrame, TElementKind::Graphic},
    {Ids::KnobHead, TElementKind::Graphic},
    {Ids::ScrewDriveUp, TElementKind::Graphic},
    {Ids::ScrewDriveAcross, TElementKind::Graphic},
    {Ids::GradientBackface, TElementKind::Gradient},
    {Ids::GradientFrame, TElementKind::Gradient},
    {Ids::GradientReflectionLow, TElementKind::Gradient},
    {Ids::GradientReflectionHigh, TElementKind::Gradient},
    {Ids::GradientKnobHead, TElementKind::Gradient},
    {Ids::GradientKnobDriveUp, TElementKind::Gradient},
    {Ids::GradientKnobDriveAcross, TElementKind::Gradient},
    {Ids::GradientKnobFrame, TElementKind::Gradient},
    {Ids::GradientNeedleHighShadow, TElementKind::Gradient},
    {Ids::GradientNeedleLowShadow, TElementKind::Gradient},
};

TEST_F(CompassDrawing, EveryContractIdIsThereWithTheKindTheCodeLooksUp)
{
    ExpectContractIds(D.IdTable(), ContractIds);
}

TEST_F(CompassDrawing, FourHundredUnitsSquareWithoutAViewBox)
{
    // The size equals that of the bitmap the reference test draws into, and the bounds start at
    // the origin, so coordinates such as the centre (200, 200) can be read straight from the
    // drawing.
    EXPECT_EQ(D.GetWidth(), 400);
    EXPECT_EQ(D.GetHeight(), 400);
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_EQ(B.Left, 0);
    EXPECT_EQ(B.Top, 0);
    EXPECT_EQ(B.Width(), 400);
    EXPECT_EQ(B.Height(), 400);
}

TEST_F(CompassDrawing, GroupsAroundTheTurningPartsComeInTheOrderTheLayersNeed)
{
    // The ids are compared as plain strings, so case counts: the first child really starts with a
    // small letter, unlike its siblings.
    EXPECT_EQ(ChildIds(E(Ids::Frame)), (std::vector<std::string>{"frameRect", "FrameOrnamentation", "BackfaceCircle",
                                                                 "ReflectionLow", "ReflectionHigh"}));
    // The ring and the needle's group have no row in the contract table, so they are reached as
    // the parents of elements that do.
    TSVGElement* MarkersRing = E(Ids::Markers).Parent();
    TSVGElement* NeedleGroup = E(Ids::Needle).Parent();
    // Positions are looked up among the document's own children next, which only makes sense if
    // both groups are direct children. ASSERT therefore ends the test here instead of letting the
    // index checks fail confusingly.
    ASSERT_EQ(MarkersRing->Parent(), &D);
    ASSERT_EQ(NeedleGroup->Parent(), &D);
    // The cast only gives IndexOf the pointer type it takes; nothing is changed through it.
    const auto At = [&](const TSVGElement& Child) { return D.Items().IndexOf(const_cast<TSVGElement*>(&Child)); };
    // The other layers are counted from the frame, so whatever stands before it in the document
    // doesn't matter. With the frame at 3, the ring must be at 4, the face at 5, its shadow at 6
    // and the needle's group at 7, with nothing in between.
    const int Frame = At(E(Ids::Frame));
    EXPECT_EQ(At(*MarkersRing), Frame + 1) << "the markers ring never turns: it lies behind every moving part";
    EXPECT_EQ(At(E(Ids::Backface)), Frame + 2);
    EXPECT_EQ(At(E(Ids::BackfaceShadow)), Frame + 3);
    EXPECT_EQ(At(*NeedleGroup), Frame + 4);
    EXPECT_EQ(ChildIds(*NeedleGroup), (std::vector<std::string>{"Needle", "Knob"}))
        << "the knob lies in front of the needle";

    // The rose sits two untouched groups deep in the face, before the details that turn alone.
    TSVGElement* RoseGroup = E(Ids::Rose).Parent()->Parent();
    // Compares addresses, so it must be the face element itself and not merely one like it.
    EXPECT_EQ(RoseGroup->Parent(), &E(Ids::Backface));
    EXPECT_EQ(E(Ids::Backface).Items().IndexOf(RoseGroup), 0);
    EXPECT_EQ(E(Ids::BackfaceDetail).Parent(), &E(Ids::Backface));
    EXPECT_EQ(E(Ids::Backface).Items().IndexOf(&E(Ids::BackfaceDetail)), 1);
    // The inner circle, one of the two pivots checked below, lies inside the group of details.
    // Turning that group about the circle's centre leaves the pivot where it is.
    EXPECT_EQ(ChildIds(E(Ids::BackfaceDetail)),
              (std::vector<std::string>{"Numbers", "InnerCircle", "BackfaceLines", "Labels"}));
    // SVG paints children in document order, so the shadow comes first to lie under both halves,
    // and the highlights come last to lie over them.
    EXPECT_EQ(ChildIds(E(Ids::Needle)),
              (std::vector<std::string>{"NeedleShadow", "NeedleHigh", "NeedleLow", "NeedleHighShadow", "NeedleLowShadow",
                                        "NeedleHighHighlight", "NeedleLowHighlight"}));
    EXPECT_EQ(ChildIds(E(Ids::Knob)),
              (std::vector<std::string>{"KnobFrame", "KnobHead", "ScrewDriveUp", "ScrewDriveAcross"}));
}

TEST_F(CompassDrawing, TurnedPartsAndPivotsCarryNoTransformAndThePivotsCentreOnTheDial)
{
    for (std::string_view Id : {Ids::Needle, Ids::Knob, Ids::ScrewDriveUp, Ids::Backface, Ids::BackfaceDetail,
                                Ids::InnerCircle}) {
        SCOPED_TRACE(std::string(Id));
        // This looks at the element's own matrix only. The needle passes although its parent group
        // is turned, which the next test measures.
        EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Id).Matrix()));
    }
    for (std::string_view Pivot : {Ids::ScrewDriveUp, Ids::InnerCircle}) {
        SCOPED_TRACE(std::string(Pivot));
        // The pivot is the middle of the element's bounds, so reshaping either element unevenly
        // would move the centre of rotation even if its id and place stayed the same.
        const Gfx::TPointF C = Gfx::ZVCenterPoint(E(Pivot).GetBounds());
        EXPECT_NEAR(C.X, Centre.X, 1e-3);
        EXPECT_NEAR(C.Y, Centre.Y, 1e-3);
    }
}

TEST_F(CompassDrawing, TheNeedleIsDrawnNorthInAGroupTurnedEighteenDegreesClockwise)
{
    // Takes the matrix of the group alone and sends a point 100 units above the centre through it.
    // As y grows downwards, a clockwise turn moves the point right and down: sin 18° is about
    // 0.309 and cos 18° about 0.951, so (200, 100) must land near (230.90, 104.89).
    const Gfx::TMatrix& Group = dynamic_cast<TSVGGraphicElement&>(*E(Ids::Needle).Parent()).Matrix();
    const Gfx::TPointF Up = Gfx::ZVTransformPoint({200, 100}, Group);
    const double A = 18 * 3.14159265358979 / 180;
    EXPECT_NEAR(Up.X, 200 + 100 * std::sin(A), 1e-3);
    EXPECT_NEAR(Up.Y, 200 - 100 * std::cos(A), 1e-3);
    // The red half points up and the blue one down.
    EXPECT_LT(E(Ids::NeedleHigh).GetBounds().Bottom, Centre.Y + 1);
    // One unit of slack on each side of y = 200 lets the halves meet or overlap a little at the
    // pivot: the upper one must end above 201, the lower one must start below 199.
    EXPECT_GT(E(Ids::NeedleLow).GetBounds().Top, Centre.Y - 1);
    EXPECT_NEAR(Gfx::ZVCenterPoint(E(Ids::NeedleHigh).GetBounds()).X, Centre.X, 1e-3);
}

TEST_F(CompassDrawing, ColoursReadAtLoadAreThePublishedDefaults)
{
    // Colours are written as 0xAARRGGBB, so 0xFFCC0000 is an opaque red of 204. Each row pairs the
    // fill and stroke expected on one element.
    struct TCase {
        std::string_view Id;
        TZVGPColor Fill, Stroke;
    };
    const TCase Cases[] = {
        {Ids::Rose, 0xFFAFC6C5, 0xFFAFC6C5},          {Ids::BackfaceLines, 0xFF000000, 0xFFD3D7CF},
        {Ids::InnerCircle, 0xFF000000, 0xFFD3D7CF},   {Ids::Markers, 0xFF000000, 0xFF000000},
        {Ids::Numbers, 0xFF2E3436, 0xFF000000},       {Ids::Labels, 0xFF000000, 0xFF000000},
        {Ids::NeedleHigh, 0xFFCC0000, 0xFFF50000},    {Ids::NeedleLow, 0xFF3465A4, 0xFF3E79C5},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Id));
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Fill);
        EXPECT_EQ(E(C.Id).Stroke().Color(), C.Stroke);
        // Asked for separately, as a matching colour alone doesn't show that the stroke is a plain
        // colour and not another kind of paint.
        EXPECT_EQ(E(C.Id).Stroke().Kind(), TSVGPaintKind::Solid) << "the paint the setters give the default colour";
    }
    EXPECT_EQ(E(Ids::Knob).Stroke().Color(), 0xFF000000u);
    // These three defaults are read from gradient stops and not from a fill: the second stop for
    // the face, the first for the frame and for the knob's head. They equal the published defaults
    // of BackfaceColor, FrameColor and KnobFillColor that the stream tests expect, so a change to
    // the drawing has to be made there too.
    EXPECT_EQ(Stops(Ids::GradientBackface)[1], 0xFFF2F2F2u);
    EXPECT_EQ(Stops(Ids::GradientFrame)[0], 0xFFD3D7CFu);
    EXPECT_EQ(Stops(Ids::GradientKnobHead)[0], 0xFF808080u);
    for (std::string_view Shadow : {Ids::BackfaceShadow, Ids::NeedleShadow})
        EXPECT_EQ(E(Shadow).Fill().Color(), 0xFF000000u) << "the shadow colour of white light";
}

TEST_F(CompassDrawing, StopsAreThoseTheSettersDeriveFromTheDefaultColours)
{
    using TStops = std::vector<TZVGPColor>;
    // The knob's gradients are built on its grey 0x80 and white. The drive gradients start at half
    // of it, 0x40, and the knob's frame runs the other way round from its head, light to dark.
    EXPECT_EQ(Stops(Ids::GradientKnobHead), (TStops{0xFF808080, 0xFFFFFFFF}));
    EXPECT_EQ(Stops(Ids::GradientKnobDriveUp), (TStops{0xFF404040, 0xFFFFFFFF}));
    EXPECT_EQ(Stops(Ids::GradientKnobDriveAcross), (TStops{0xFF404040, 0xFFFFFFFF}));
    EXPECT_EQ(Stops(Ids::GradientKnobFrame), (TStops{0xFFFFFFFF, 0xFF808080}));
    // The light stop is the stroke colour of the same needle half, and the dark one works out as a
    // quarter of it, rounded. For red, 245 / 4 = 61.25 gives 0x3D; for blue, 62, 121 and 197 give
    // 15.5, 30.25 and 49.25, hence 0x10, 0x1E and 0x31.
    EXPECT_EQ(Stops(Ids::GradientNeedleHighShadow), (TStops{0xFF3D0000, 0xFFF50000}));
    EXPECT_EQ(Stops(Ids::GradientNeedleLowShadow), (TStops{0xFF101E31, 0xFF3E79C5}));
    // Exactly two stops also make index 1, which the defaults test reads, the last one.
    EXPECT_EQ(Stops(Ids::GradientBackface).size(), 2u) << "the colour read is the last stop, where the re-tint starts";
    EXPECT_GE(Stops(Ids::GradientFrame).size(), 2u);
    for (std::string_view Gradient : {Ids::GradientBackface, Ids::GradientFrame})
        for (TZVGPColor Stop : Stops(Gradient)) {
            SCOPED_TRACE(std::string(Gradient));
            // A ratio between two stops divides by a channel, so none may be zero. The masks pick
            // blue, green and red in turn: 0xFFD3D7CF gives 0xCF, 0xD7 and 0xD3. Alpha is left
            // out.
            EXPECT_NE(Stop & 0xFF, 0u) << "a ratio walk needs channels to measure";
            EXPECT_NE((Stop >> 8) & 0xFF, 0u);
            EXPECT_NE((Stop >> 16) & 0xFF, 0u);
        }
}

TEST_F(CompassDrawing, ElementsWhoseColourTheCodeSetsCarryTheirPaintAsAttributes)
{
    // In SVG a declaration in the style attribute wins over a presentation attribute. If one of
    // these elements had its fill or stroke in a style, a colour set as an attribute would have no
    // visible effect.
    for (std::string_view Id : {Ids::Markers, Ids::Numbers, Ids::Labels, Ids::BackfaceLines, Ids::InnerCircle,
                                Ids::Knob, Ids::NeedleHigh, Ids::NeedleLow, Ids::BackfaceShadow, Ids::NeedleShadow,
                                Ids::Rose, Ids::BackfaceCircle, Ids::FrameRect, Ids::KnobHead}) {
        SCOPED_TRACE(std::string(Id));
        EXPECT_FALSE(E(Id).StyleProperties().Value().Contains(TSVGStyleProperty::Fill));
        EXPECT_FALSE(E(Id).StyleProperties().Value().Contains(TSVGStyleProperty::Stroke));
    }
    // Children of the painted groups take the group's paint; the knob's parts have fills of
    // their own, which the code sets on each.
    for (std::string_view Group : {Ids::Numbers, Ids::Labels, Ids::BackfaceLines, Ids::Knob, Ids::BackfaceShadow})
        for (TSVGElement* Child : E(Group).Items()) {
            // Compares computed styles, so a child passes if it inherits the paint or repeats the
            // same one. A child with a different stroke would keep it when the group is
            // recoloured.
            const TSVGStyleValues Own = dynamic_cast<TSVGGraphicElement&>(*Child).ComputedStyle();
            const TSVGStyleValues Inherited = E(Group).ComputedStyle();
            EXPECT_TRUE(Own.Stroke == Inherited.Stroke) << Group;
            EXPECT_TRUE(Group == Ids::Knob || Own.Fill == Inherited.Fill) << Group;
        }
}

TEST_F(CompassDrawing, OurRendererDrawsItAsTheReferenceDoes)
{
    const std::string File = std::string(ZV_DRAWINGS_DIR) + "/CompassMetallicSVG.svg";
    Gdip::TZVGPBitmap Ours(400, 400);
    {
        // The inner block ends the canvas before the bitmap's pixels are compared.
        Gdip::TZVGPCanvas Canvas(Ours);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, 400, 400);
        D.Draw(D.FitToRect(R), Canvas, R);
    }
    const auto Reference =
        ZV::Dravik::Testing::RenderReference(ZV::Dravik::Testing::TReferenceRenderer::Rsvg, File, 400, 400);
    // The texts' glyphs are rasterised by two font engines and differ at their edges.
    const double Share = ZV::Dravik::Testing::ShareWithin(Ours, *Reference, 8);
    // Of 160000 pixels at most 1600 may differ by more than the tolerance of 8. googletest
    // evaluates the streamed message only when the check fails, so the comparison picture isn't
    // written on a pass.
    EXPECT_GE(Share, 0.99) << "see "
                           << ZV::Dravik::Testing::WriteComparison(Ours, *Reference, 8, "compass-drawing-reference");
}

} // namespace
