// The compass with its own drawing: what construction leaves, the needle and face poses, parts,
// design, gradients, light, decoration and the colours with the shades derived from them.

#include "CompassTestFixture.h"

#include "instruments/CompassMetallicSVG.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CompassTest {
namespace {

namespace Ids = ZV::Dravik::CompassMetallicSVG;
using ZV::Dravik::TDecoration;
using ZV::Dravik::TSVGDesign;
using TMovable = TCompassMovablePart;
using TPart = TZVCompass::TPart;
using TParts = TZVCompass::TParts;
using TStops = std::vector<TZVGPColor>;

// A live compass is driven through its setters, and the outcome is read back from the drawing's
// elements: matrices, fills, strokes, visibility, path points and gradient stops. Some tests also
// paint into a bitmap and look at pixels. Elements are found by id through a lookup that throws
// when the id is gone, so a lost element fails the test. One compass serves a whole test, so later
// steps build on what earlier setters left. Where repaints or stale layers are checked, Settle has
// to come just before the change, since it paints and restarts the count.
const Gfx::TPointF Centre{200, 200};

class MetallicCompass : public CompassOnForm<TZVCompass> {
protected:
    // Gives the stop colours in drawing order, alpha included. They are copies taken at the call,
    // so a test calls again after a setter. The cast to a reference throws if an item is not a
    // gradient stop, which fails the test instead of skipping the item.
    TStops Stops(std::string_view Gradient)
    {
        TStops Colors;
        for (Svg::TSVGElement* Stop : E<Svg::TSVGCustomGradient>(Gradient).Items())
            Colors.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
        return Colors;
    }
};

TEST_F(MetallicCompass, ConstructionLeavesTheNeedleUprightTheFaceMovingAndTheDialStarInTheRose)
{
    EXPECT_EQ(Compass->Parts(), TParts::All());
    EXPECT_EQ(Compass->Design(), TSVGDesign::sdDetailed);
    EXPECT_EQ(Compass->Decoration(), TDecoration::dcStar);
    EXPECT_EQ(Compass->Width(), 400);
    EXPECT_EQ(E(Ids::Rose).Fill().Color(), 0xFFAFC6C5u);
    // The expected shape goes through the same path parser as the drawing's, so the comparison is
    // of points and not of how the path text is written.
    Gfx::TZVPathData DialStar;
    DialStar.SetPathString(ZV::Dravik::DialDecorationShape(TDecoration::dcStar));
    EXPECT_EQ(E<Svg::TSVGPath>(Ids::Rose).Data().Points(), DialStar.Points());
    // The needle group is drawn turned 18 degrees: the needle takes the turn back.
    EXPECT_TRUE(MatrixNear(E(Ids::Needle).Matrix(), Turn(Centre, -18)));
    EXPECT_TRUE(MatrixNear(E(Ids::Backface).Matrix(), Gfx::ZVIdentityMatrix()));
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::BackfaceDetail).Matrix()));
}

// The rounds share one compass. In each, one part has to turn while the resting poses of the other
// two are checked as well, so a turn applied to the wrong element shows up.
TEST_F(MetallicCompass, EachPartTurnsAboutTheDialCentreToTheAngle)
{
    struct TCase {
        TMovable Part;
        std::string_view Turned;
        double Turn;
    };
    // The needle's matrix also undoes the 18 degrees its group is drawn with, so at 45 it must
    // hold 45 - 18 = 27. The two face cases have no such offset and hold the full 45.
    for (const TCase& C : {TCase{TMovable::cmpNeedle, Ids::Needle, 45 - 18}, TCase{TMovable::cmpFace, Ids::BackfaceDetail, 45},
                           TCase{TMovable::cmpFaceNRose, Ids::Backface, 45}}) {
        SCOPED_TRACE(std::string(C.Turned));
        // Going back to 0 before the change of part brings the part of the previous round to rest.
        // A change of part at another angle is the next test's subject.
        Compass->SetAngle(0);
        Compass->SetRotate(C.Part);
        Compass->SetAngle(45);
        EXPECT_TRUE(MatrixNear(E(C.Turned).Matrix(), Turn(Centre, C.Turn)));
        // The others rest: the needle upright, the faces unturned.
        EXPECT_TRUE(C.Part == TMovable::cmpNeedle || MatrixNear(E(Ids::Needle).Matrix(), Turn(Centre, -18)));
        EXPECT_TRUE(C.Part == TMovable::cmpFace || MatrixNear(E(Ids::BackfaceDetail).Matrix(), Gfx::ZVIdentityMatrix()));
        EXPECT_TRUE(C.Part == TMovable::cmpFaceNRose || MatrixNear(E(Ids::Backface).Matrix(), Gfx::ZVIdentityMatrix()));
    }
}

TEST_F(MetallicCompass, TheNeedleTakesItsPartChangeAtFortyFiveWithTheFaceComingHome)
{
    // No SetRotate comes first: a new compass already turns the whole backface, so this angle
    // lands on it.
    Compass->SetAngle(45);
    EXPECT_TRUE(MatrixNear(E(Ids::Backface).Matrix(), Turn(Centre, 45)));
    // The change of part has to do two things at once with the angle still at 45: take the turn
    // off the old element and put it on the new one. Without the first, both would stand turned.
    Compass->SetRotate(TMovable::cmpNeedle);
    EXPECT_TRUE(MatrixNear(E(Ids::Backface).Matrix(), Gfx::ZVIdentityMatrix()));
    EXPECT_EQ(Compass->ActiveSVGElement(), &E(Ids::Needle));
    EXPECT_TRUE(MatrixNear(E(Ids::Needle).Matrix(), Turn(Centre, 27))) << "27 degrees on from its drawn pose";
}

TEST_F(MetallicCompass, PartsShowExactlyTheirElements)
{
    struct TCase {
        TPart Part;
        std::vector<std::string_view> Shows;
    };
    // A part may own more than one element, as the backface lines do with the inner circle. The
    // same table says what must vanish and what must stay.
    const TCase Cases[] = {
        {TPart::cpFrame, {Ids::Frame}},
        {TPart::cpBackface, {Ids::Backface}},
        {TPart::cpBackfaceLines, {Ids::BackfaceLines, Ids::InnerCircle}},
        {TPart::cpRose, {Ids::Rose}},
        {TPart::cpMarkers, {Ids::Markers}},
        {TPart::cpNumbers, {Ids::Numbers}},
        {TPart::cpLabels, {Ids::Labels}},
        {TPart::cpNeedle, {Ids::Needle}},
        {TPart::cpNeedleShadow, {Ids::NeedleShadow}},
        {TPart::cpKnob, {Ids::Knob}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Part));
        // One part is taken out of the full set, and then the elements of all ten parts are
        // checked, so hiding too much fails just like hiding too little.
        Compass->SetParts(TParts::All() - TParts{C.Part});
        for (const TCase& Other : Cases)
            for (std::string_view Id : Other.Shows)
                EXPECT_EQ(E(Id).Visible(), Other.Part != C.Part) << Id;
    }
    // The loop ends with the knob missing, so setting the full set is a real change. Settling
    // first makes the layers fresh, so the stale mark and the repaint below can come from that
    // call alone.
    Settle();
    Compass->SetParts(TParts::All());
    EXPECT_TRUE(Compass->NeedBuffers());
    EXPECT_GE(NewRepaints(), 1);
}

// The same list serves both directions, so an element that is hidden by the simple design but not
// brought back by the detailed one is caught.
const std::string_view DetailElements[] = {
    Ids::FrameOrnamentation, Ids::ReflectionLow,       Ids::ReflectionHigh,  Ids::BackfaceShadow,
    Ids::Numbers,            Ids::Markers,             Ids::NeedleHighShadow, Ids::NeedleHighHighlight,
    Ids::NeedleLowShadow,    Ids::NeedleLowHighlight,  Ids::ScrewDriveUp,    Ids::ScrewDriveAcross,
    Ids::KnobFrame};

TEST_F(MetallicCompass, TheSimpleDesignHidesTheDetail)
{
    Compass->SetDesign(TSVGDesign::sdSimple);
    for (std::string_view Id : DetailElements)
        EXPECT_FALSE(E(Id).Visible()) << Id;
    // Two elements outside the list must survive the simple design: the knob keeps its head and
    // the dial its labels.
    EXPECT_TRUE(E(Ids::KnobHead).Visible());
    EXPECT_TRUE(E(Ids::Labels).Visible());
    Compass->SetDesign(TSVGDesign::sdDetailed);
    for (std::string_view Id : DetailElements)
        EXPECT_TRUE(E(Id).Visible()) << Id;
}

TEST_F(MetallicCompass, WithoutGradientsEveryShadedElementIsPaintedFlatInItsColour)
{
    // The light colour is set while gradients are still on, so the flat reflections below show
    // that switching them off picks up the stored colour.
    Compass->SetLightColor(0xFFFFF0E0);
    Compass->SetEnableGradients(false);
    struct TCase {
        std::string_view Id;
        TZVGPColor Flat;
    };
    // The two reflections go flat in the light colour. The face, the frame and the four knob
    // elements go flat in their own colours, which are still those the compass was built with.
    for (const TCase& C : {TCase{Ids::BackfaceCircle, 0xFFF2F2F2}, TCase{Ids::ReflectionLow, 0xFFFFF0E0},
                           TCase{Ids::ReflectionHigh, 0xFFFFF0E0}, TCase{Ids::FrameRect, 0xFFD3D7CF},
                           TCase{Ids::KnobHead, 0xFF808080}, TCase{Ids::ScrewDriveUp, 0xFF808080},
                           TCase{Ids::ScrewDriveAcross, 0xFF808080}, TCase{Ids::KnobFrame, 0xFF808080}}) {
        SCOPED_TRACE(std::string(C.Id));
        EXPECT_EQ(E(C.Id).Fill().Kind(), Svg::TSVGPaintKind::Solid);
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Flat);
    }
    EXPECT_FALSE(E(Ids::FrameOrnamentation).Visible());
    const auto Flat = Paint();
    // Exact equality is possible because the ornamentation is hidden: with it drawn over the
    // plate, the pixel could differ from the flat fill.
    EXPECT_EQ(PixelAt(*Flat, {60, 10}), 0xFFD3D7CFu) << "the plate in the frame colour, without brushing";

    // Switching back must restore the reference to the gradient by its id, not leave a solid fill
    // of similar colour.
    Compass->SetEnableGradients(true);
    EXPECT_EQ(E(Ids::FrameRect).Fill().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_EQ(E(Ids::FrameRect).Fill().URI(), Ids::GradientFrame);
    EXPECT_EQ(E(Ids::KnobFrame).Fill().URI(), Ids::GradientKnobFrame);
    EXPECT_TRUE(E(Ids::FrameOrnamentation).Visible());
}

TEST_F(MetallicCompass, TheLightColourTintsTheShadows)
{
    Compass->SetLightColor(0xFFFFE0C0);
    // The shadow comes out 192 below the light in each colour channel: 255 gives 63 (3F), 224
    // gives 32 (20) and 192 gives 0. Alpha stays at 255.
    EXPECT_EQ(E(Ids::BackfaceShadow).Fill().Color(), 0xFF3F2000u);
    EXPECT_EQ(E(Ids::NeedleShadow).Fill().Color(), 0xFF3F2000u);
    EXPECT_TRUE(Compass->NeedBuffers());
}

TEST_F(MetallicCompass, TheDialShapesReplaceThreeTableShapesInTheRose)
{
    struct TCase {
        TDecoration Decoration;
        const char* Shape;
    };
    // The bolt comes from the general shape table, the other three from the dial's own. Star is
    // last because a new compass already has it, and here it is reached by a real change.
    for (const TCase& C : {TCase{TDecoration::dcModern, ZV::Dravik::DialDecorationShape(TDecoration::dcModern)},
                           TCase{TDecoration::dcGlobe, ZV::Dravik::DialDecorationShape(TDecoration::dcGlobe)},
                           TCase{TDecoration::dcBolt, ZV::Dravik::DecorationShape(TDecoration::dcBolt)},
                           TCase{TDecoration::dcStar, ZV::Dravik::DialDecorationShape(TDecoration::dcStar)}}) {
        Compass->SetDecoration(C.Decoration);
        Gfx::TZVPathData Expected;
        Expected.SetPathString(C.Shape);
        EXPECT_EQ(E<Svg::TSVGPath>(Ids::Rose).Data().Points(), Expected.Points()) << static_cast<int>(C.Decoration);
    }
    // No decoration means an empty path; the rose element itself stays in the drawing and can
    // still be looked up.
    Compass->SetDecoration(TDecoration::dcNone);
    EXPECT_TRUE(E<Svg::TSVGPath>(Ids::Rose).Data().IsEmpty());
}

TEST_F(MetallicCompass, NeedleColoursOutlineAndShadeTheHalfInDerivedShades)
{
    Compass->SetNeedleHighColor(0xFF808080);
    EXPECT_EQ(E(Ids::NeedleHigh).Fill().Color(), 0xFF808080u);
    // The outline is the fill times 1.2, rounded: 153.6 becomes 154, which is 9A. The shadow
    // gradient runs from the fill times 0.3 (38.4 becomes 38, or 26 in hex) to that same outline
    // shade.
    EXPECT_EQ(E(Ids::NeedleHigh).Stroke().Color(), 0xFF9A9A9Au) << "128 x 1.2 = 153.6";
    EXPECT_EQ(Stops(Ids::GradientNeedleHighShadow), (TStops{0xFF262626, 0xFF9A9A9A})) << "128 x 0.3 = 38.4";
    Compass->SetEnableGradients(false);
    // Worked through for FF6633: times 1.2 gives 306, 122.4 and 61.2, so FF, 7A and 3D; times 0.3
    // gives 76.5, 30.6 and 15.3, so 4C, 1F and 0F. Alpha 80 passes through both. Unlike the
    // knob's, these stops are recomputed even with gradients off.
    Compass->SetNeedleLowColor(0x80FF6633);
    EXPECT_EQ(E(Ids::NeedleLow).Fill().Color(), 0x80FF6633u);
    EXPECT_EQ(E(Ids::NeedleLow).Stroke().Color(), 0x80FF7A3Du) << "clamped at 255, alpha kept";
    EXPECT_EQ(Stops(Ids::GradientNeedleLowShadow), (TStops{0x804C1F0F, 0x80FF7A3D})) << "the same without gradients";
    EXPECT_EQ(E(Ids::NeedleHigh).Fill().Color(), 0xFF808080u) << "each half its own";
}

TEST_F(MetallicCompass, KnobColourLightensAndDarkensItsFourGradientsOrPaintsThemFlat)
{
    Compass->SetKnobFillColor(0xFF808080);
    EXPECT_EQ(Stops(Ids::GradientKnobHead), (TStops{0xFF808080, 0xFFFFFFFF})) << "256 held at 255";
    Compass->SetKnobFillColor(0xFF336699);
    // Doubled: 102, 204, 306 held at 255; halved: 25.5 and 76.5 round to even.
    EXPECT_EQ(Stops(Ids::GradientKnobHead), (TStops{0xFF336699, 0xFF66CCFF}));
    // The screw drive runs from the halved colour to the doubled one: 51, 102 and 153 halve to 1A,
    // 33 and 4C.
    EXPECT_EQ(Stops(Ids::GradientKnobDriveUp), (TStops{0xFF1A334C, 0xFF66CCFF}));
    EXPECT_EQ(Stops(Ids::GradientKnobDriveAcross), (TStops{0xFF1A334C, 0xFF66CCFF}));
    // The knob's frame has the head's two shades in the opposite order, light first, so swapping
    // the stops would be an error here even though the colours match.
    EXPECT_EQ(Stops(Ids::GradientKnobFrame), (TStops{0xFF66CCFF, 0xFF336699}));

    Compass->SetEnableGradients(false);
    // With gradients off the colour goes straight to the four fills. The stops keep the shades of
    // the last colour set while gradients were on, 0xFF336699.
    Compass->SetKnobFillColor(0xFF204060);
    for (std::string_view Id : {Ids::KnobHead, Ids::ScrewDriveUp, Ids::ScrewDriveAcross, Ids::KnobFrame})
        EXPECT_EQ(E(Id).Fill().Color(), 0xFF204060u) << Id << ": the whole knob, not its head alone";
    EXPECT_EQ(Stops(Ids::GradientKnobHead), (TStops{0xFF336699, 0xFF66CCFF})) << "the gradients wait";
}

TEST_F(MetallicCompass, FaceAndFrameColoursReTintTheirGradientsFromTheirOwnEndOrPaintFlat)
{
    Compass->SetBackfaceColor(0xFF8080FF);
    // The end that takes the chosen colour exactly differs: the last stop for the face, the first
    // for the frame. The other stops are shifted along with it.
    EXPECT_EQ(Stops(Ids::GradientBackface).back(), 0xFF8080FFu);
    Compass->SetFrameColor(0xFFC0A060);
    EXPECT_EQ(Stops(Ids::GradientFrame).front(), 0xFFC0A060u);
    // This is the frame's colour from construction, set again after a detour. If shifts were added
    // to already shifted stops, a channel held at 0 or 255 on the way could not come back to its
    // drawn value.
    Compass->SetFrameColor(0xFFD3D7CF);
    EXPECT_EQ(Stops(Ids::GradientFrame)[1], 0xFFF2F7EEu) << "each re-tint starts from the drawing's stops";

    Compass->SetEnableGradients(false);
    // Both colours now reach the plain fills, while the face gradient still ends in the colour set
    // before gradients went off.
    Compass->SetBackfaceColor(0xFF101010);
    Compass->SetFrameColor(0xFF202020);
    EXPECT_EQ(E(Ids::BackfaceCircle).Fill().Color(), 0xFF101010u);
    EXPECT_EQ(E(Ids::FrameRect).Fill().Color(), 0xFF202020u);
    EXPECT_EQ(Stops(Ids::GradientBackface).back(), 0xFF8080FFu) << "the gradient waits";
}

TEST_F(MetallicCompass, PlainColoursPaintTheirElementsAndNoneForZero)
{
    // The setter is held as a member pointer, so one loop serves all nine. Fill says whether the
    // fill or the stroke is read back.
    struct TCase {
        void (TZVCompass::*Set)(TZVGPColor);
        std::vector<std::string_view> Ids;
        bool Fill;
    };
    const TCase Cases[] = {
        {&TZVCompass::SetBackfaceLinesFillColor, {Ids::BackfaceLines, Ids::InnerCircle}, true},
        {&TZVCompass::SetBackfaceLinesStrokeColor, {Ids::BackfaceLines, Ids::InnerCircle}, false},
        {&TZVCompass::SetMarkersFillColor, {Ids::Markers}, true},
        {&TZVCompass::SetMarkersStrokeColor, {Ids::Markers}, false},
        {&TZVCompass::SetNumbersFillColor, {Ids::Numbers}, true},
        {&TZVCompass::SetNumbersStrokeColor, {Ids::Numbers}, false},
        {&TZVCompass::SetLabelsFillColor, {Ids::Labels}, true},
        {&TZVCompass::SetLabelsStrokeColor, {Ids::Labels}, false},
        {&TZVCompass::SetKnobStrokeColor, {Ids::Knob}, false},
    };
    for (const TCase& C : Cases) {
        // The third colour has alpha 0 but is not zero, and it must still be a solid paint. Paint
        // is dropped for the value 0 as a whole, not for a transparent alpha.
        for (TZVGPColor Color : {0xFF123456u, 0u, 0x00FF0000u}) {
            SCOPED_TRACE(testing::Message() << std::string(C.Ids.front()) << (C.Fill ? " fill " : " stroke ")
                                            << std::hex << Color);
            // Settling in each round ties the stale layers and the repaint to this one setter call
            // and not to the one before.
            Settle();
            std::invoke(C.Set, *Compass, Color);
            EXPECT_TRUE(Compass->NeedBuffers());
            EXPECT_GE(NewRepaints(), 1);
            for (std::string_view Id : C.Ids) {
                Svg::TSVGGraphicElement& Element = E(Id);
                const auto Kind = C.Fill ? Element.Fill().Kind() : Element.Stroke().Kind();
                const TZVGPColor Painted = C.Fill ? Element.Fill().Color() : Element.Stroke().Color();
                EXPECT_EQ(Kind, Color == 0 ? Svg::TSVGPaintKind::None : Svg::TSVGPaintKind::Solid) << Id;
                EXPECT_EQ(Painted, Color) << Id;
            }
        }
    }
    // Transparent markers get no fill at all: the face shows through.
    Compass->SetMarkersFillColor(0);
    Compass->SetMarkersStrokeColor(0);
    const auto B = Paint();
    // The point is 149 units right of the centre, at (349, 200). Radius 1 means a block of 3 by 3
    // pixels, and one counts as ink when all three channels lie below 60.
    EXPECT_EQ(InkNear(*B, AtAngle(Centre, 90, 149), 1, 60), 0) << "no marker at 3 o'clock";
}

TEST_F(MetallicCompass, AnUnchangedColourDoesNothingAndAMissingElementStoresIt)
{
    Settle();
    // Three kinds of setter are tried with their current value: a plain colour, one with derived
    // shades and one that re-tints a gradient. None may ask for a repaint.
    Compass->SetMarkersFillColor(Compass->MarkersFillColor());
    Compass->SetNeedleHighColor(Compass->NeedleHighColor());
    Compass->SetFrameColor(Compass->FrameColor());
    EXPECT_EQ(NewRepaints(), 0);

    // After these deletes the compass has no such element to paint, so its setters must look the
    // element up and cope with finding none.
    delete &E(Ids::Markers);
    delete &E(Ids::NeedleHigh);
    // A second settle keeps repaints caused by the deletes out of the count.
    Settle();
    Compass->SetMarkersFillColor(0xFF00FF00);
    Compass->SetNeedleHighColor(0xFF00FF00);
    EXPECT_EQ(Compass->MarkersFillColor(), 0xFF00FF00u);
    EXPECT_EQ(Compass->NeedleHighColor(), 0xFF00FF00u);
    EXPECT_EQ(NewRepaints(), 0) << "nothing to repaint";
    // The gradient still exists, but its shades are not derived when the needle half is missing,
    // although the new colour is stored.
    EXPECT_EQ(Stops(Ids::GradientNeedleHighShadow), (TStops{0xFF3D0000, 0xFFF50000})) << "left as drawn";
}

} // namespace
} // namespace CompassTest
