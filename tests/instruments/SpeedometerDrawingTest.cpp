// What the speedometer's code relies on in its drawing: ids with their kinds, the painting
// order around the needle, a printed scale whose markers and labels stand where the needle
// points for their values, the needle at rest, and the colours read as defaults.

#include "DrawingContract.h"

#include "instruments/SpeedometerSVG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::SpeedometerSVG;
using Strings = std::vector<std::string>;
using Colours = std::vector<Gdip::TZVGPColor>;

// Works on the drawing alone, without a control: the base loads it by its resource name, and the
// tests reach its root through D and its elements by id through E. Positions are measured from the
// knob, so no centre is written down here.
class SpeedometerDrawing : public ShippedDrawingTest {
protected:
    SpeedometerDrawing() : ShippedDrawingTest(Ids::ResourceName) {}

    // The identity matrix adds no outer transform, so the centre comes out in the drawing's own
    // units.
    Gfx::TPointF KnobCentre() { return Gfx::ZVCenterPoint(E(Ids::Knob).GetTransformedBounds(Gfx::ZVIdentityMatrix())); }

    // Degrees clockwise from straight up of a point seen from the knob's centre.
    double AngleOf(const Gfx::TPointF& P)
    {
        const Gfx::TPointF C = KnobCentre();
        // The arguments are swapped and Y is turned round compared with the usual atan2, so that 0
        // is straight up and angles grow clockwise. A point level with the centre gives 90 on the
        // right and -90 on the left. The jump from 180 to -180 lies straight down, far from the
        // scale.
        return std::atan2(P.X - C.X, C.Y - P.Y) * 180 / std::numbers::pi;
    }
};

// Where the needle points for a value at the default range 0 to 240: ten beyond each end.
double NeedleAngle(double Value) { return (Value + 10) / 260 * 200.2 - 100.05; }

// The value the needle shows at an angle.
double ValueAt(double Angle) { return (Angle + 100.05) / 200.2 * 260 - 10; }

TEST_F(SpeedometerDrawing, EveryContractIdIsThereWithTheKindTheCodeLooksUp)
{
    ExpectContractIds(D, {{Ids::NeedleGroup, TKind::Group},
                          {Ids::Needle, TKind::Path},
                          {Ids::NeedleHighlight, TKind::Path},
                          {Ids::NeedleShadow, TKind::Path},
                          {Ids::KnobGroup, TKind::Group},
                          {Ids::Knob, TKind::Graphic},
                          {Ids::Labels, TKind::Group},
                          {Ids::MarkersMajor, TKind::Group},
                          {Ids::MarkersMinor, TKind::Group},
                          {Ids::Frame, TKind::Group},
                          {Ids::OuterFrame, TKind::Path},
                          {Ids::InnerFrame, TKind::Path},
                          {Ids::Backface, TKind::Group},
                          {Ids::BackfaceFlat, TKind::Path},
                          {Ids::BackfaceHighlight, TKind::Path},
                          {Ids::DecorationGroup, TKind::Group},
                          {Ids::Decoration, TKind::Path},
                          {Ids::Glass, TKind::Path},
                          {Ids::linearGradientFrame, TKind::Gradient},
                          {Ids::linearGradientBackface, TKind::Gradient},
                          {Ids::linearGradientBackfaceHighlight, TKind::Gradient},
                          {Ids::GradientKnob, TKind::Gradient},
                          {Ids::radialGradientKnob, TKind::Gradient},
                          {Ids::GradientDecoration, TKind::Gradient},
                          {Ids::linearGradientDecorationFill, TKind::Gradient},
                          {Ids::linearGradientDecorationStroke, TKind::Gradient},
                          {Ids::linearGradientShine, TKind::Gradient}});
    // Parents are compared by address. The code turns the needle by setting the group's matrix, so
    // the highlight and the shadow follow the needle only as long as they are inside that group.
    for (std::string_view Child : {Ids::Needle, Ids::NeedleHighlight, Ids::NeedleShadow})
        EXPECT_EQ(E(Child).Parent(), &E(Ids::NeedleGroup)) << Child;
    EXPECT_EQ(E(Ids::Knob).Parent(), &E(Ids::KnobGroup));
    EXPECT_EQ(E(Ids::OuterFrame).Parent(), &E(Ids::Frame));
    EXPECT_EQ(E(Ids::InnerFrame).Parent(), &E(Ids::Frame));
    EXPECT_EQ(E(Ids::BackfaceFlat).Parent(), &E(Ids::Backface));
    EXPECT_EQ(E(Ids::BackfaceHighlight).Parent(), &E(Ids::Backface));
    EXPECT_EQ(E(Ids::Decoration).Parent(), &E(Ids::DecorationGroup));
}

TEST_F(SpeedometerDrawing, TheViewBoxAndThePaintingOrderAroundTheNeedle)
{
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_NEAR(B.Width(), 340.5, 1e-3);
    EXPECT_NEAR(B.Height(), 233.86, 1e-3);
    Strings Painted;
    // Children that are not graphic elements give a null pointer here and are left out. SVG paints
    // in document order, so the list that remains tells what covers what: the needle lies over the
    // labels, the knob over the needle and the glass over both.
    for (const Svg::TSVGElement* Child : D.Items())
        if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child))
            Painted.push_back(Child->Id());
    EXPECT_EQ(Painted, (Strings{"Frame", "Backface", "DecorationGroup", "MarkersMinor", "MarkersMajor", "Labels",
                                "NeedleGroup", "KnobGroup", "Glass"}));
}

TEST_F(SpeedometerDrawing, TheNeedleRestsStraightUpWithItsAxisOnTheKnobsCentre)
{
    // The matrix is replaced and not multiplied, so a transform placed on this group in the
    // drawing would be lost at the first turn of the needle.
    EXPECT_TRUE(Gfx::IsIdentityMatrix(E(Ids::NeedleGroup).Matrix())) << "the code replaces it";
    const Gfx::TPointF C = KnobCentre();
    const Gfx::TRectF Needle = E(Ids::Needle).GetTransformedBounds(Gfx::ZVIdentityMatrix());
    // The middle of the needle's box stands for its axis. If it were off the knob's centre, the
    // needle would swing beside the values it points to.
    EXPECT_NEAR((Needle.Left + Needle.Right) / 2, C.X, 1e-3);
    // Y grows downwards, so the tip has the smaller Y and must lie more than 130 units above the
    // centre.
    EXPECT_LT(Needle.Top, C.Y - 130) << "the tip reaches the markers";
    EXPECT_GT(Needle.Bottom, C.Y) << "the axis passes through the knob";
    EXPECT_NEAR(C.X, 340.5 / 2, 1e-3);
}

TEST_F(SpeedometerDrawing, EveryMarkerStandsWhereTheNeedlePointsForItsValue)
{
    std::set<int> Majors, Minors;
    // The structured binding copies the pair, but the pair holds a pointer, so the values still
    // land in the two sets declared above.
    for (auto [GroupId, Values] : {std::pair{Ids::MarkersMajor, &Majors}, std::pair{Ids::MarkersMinor, &Minors}}) {
        for (Svg::TSVGElement* Child : E(GroupId).Items()) {
            // A cast to a reference throws when a child is no graphic element, so a stray node
            // fails the test and is not passed over.
            auto& Marker = dynamic_cast<Svg::TSVGGraphicElement&>(*Child);
            // The tick stands straight up from the knob's centre; its group turns it.
            const Gfx::TRectF Tick = Marker.GetBounds();
            EXPECT_NEAR((Tick.Left + Tick.Right) / 2, KnobCentre().X, 1e-3);
            // Before its matrix the tick's lower end lies straight above the centre, at angle 0.
            // The angle measured after it is therefore the turn that the matrix makes.
            const double Angle = AngleOf(Gfx::ZVTransformPoint({KnobCentre().X, Tick.Bottom}, Marker.Matrix()));
            const double Value = ValueAt(Angle);
            // A marker at -61.55 degrees gives (-61.55 + 100.05) / 200.2 * 260 - 10 = 40, and
            // rounding to the nearest ten keeps 40. The checks below compare both the value and
            // the angle with that round number.
            const int Nearest = static_cast<int>(std::lround(Value / 10)) * 10;
            EXPECT_NEAR(Value, Nearest, 1e-3) << GroupId << " at " << Angle << " degrees";
            EXPECT_NEAR(Angle, NeedleAngle(Nearest), 1e-4) << GroupId;
            // Inserting a value that is already there returns false, so two markers on one spot
            // are reported and do not vanish in the set.
            EXPECT_TRUE(Values->insert(Nearest).second) << Nearest << " twice";
        }
    }
    EXPECT_EQ(Majors, (std::set<int>{0, 40, 80, 120, 160, 200}));
    // Between 0 and 240 there are 23 multiples of ten, and five of them, 40 to 200, are major
    // values. Eighteen different minor values inside those limits therefore leave no step of ten
    // without a marker.
    EXPECT_EQ(Minors.size(), 18u);
    for (int Minor : Minors) {
        EXPECT_NE(Minor % 40, 0) << Minor << " is a major value";
        EXPECT_GT(Minor, 0);
        EXPECT_LT(Minor, 240);
    }
}

TEST_F(SpeedometerDrawing, SevenScaleTextsStandAtTheirValuesAndOnlyTheMiddleFiveShow)
{
    auto& Labels = E(Ids::Labels);
    // The loop below indexes up to 6, so a wrong count has to end the test here. A whitespace node
    // would count as a child and shift the texts behind it.
    ASSERT_EQ(Labels.Items().Count(), 7) << "no whitespace between the texts";
    for (int I = 0; I < 7; ++I) {
        const int Value = 40 * I;
        SCOPED_TRACE(Value);
        auto& Text = dynamic_cast<Svg::TSVGCustomText&>(*Labels.Items()[I]);
        EXPECT_EQ(Text.Id(), "speed" + std::to_string(Value));
        EXPECT_EQ(Text.Text(), std::to_string(Value));
        // The end texts 0 and 240 are in the drawing but hidden, so the class can count seven
        // evenly spaced values while five are shown.
        EXPECT_EQ(Text.Visible(), I != 0 && I != 6);
        if (Text.Visible()) {
            // The tolerance is far wider than the markers', because the centre of a text's box
            // depends on the width of its digits and meets the angle only roughly.
            EXPECT_NEAR(AngleOf(Gfx::ZVCenterPoint(Text.GetTransformedBounds(Gfx::ZVIdentityMatrix()))),
                        NeedleAngle(Value), 1.5);
        }
    }
    const Svg::TSVGStyleValues Style = Labels.ComputedStyle();
    EXPECT_FLOAT_EQ(Style.FontSize, 24);
    EXPECT_EQ(Style.FontWeight, 700);
    EXPECT_EQ(Style.FontFamily, "Verdana");
}

TEST_F(SpeedometerDrawing, ColoursAndGradientsTheClassReadsAndReTints)
{
    // Re-tinting starts from a gradient's first stop, so this stop has to hold the colour that a
    // fresh control reports: 0xFF888A85 for the frame and 0xFF555753 for the backface.
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientFrame))[0], 0xFF888A85u);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientBackface))[0], 0xFF555753u);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientBackfaceHighlight))[0], 0xFF555753u)
        << "so that re-tinting to the default gives the drawing back";
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::GradientKnob))[0], 0xFFFFFFFFu);
    EXPECT_EQ(StopColours(E<Svg::TSVGCustomGradient>(Ids::GradientDecoration))[0], 0xFFF06400u);
    for (Gdip::TZVGPColor Stop : StopColours(E<Svg::TSVGCustomGradient>(Ids::linearGradientShine)))
        EXPECT_EQ(Stop, 0xFFFFFFFFu) << "the light colour's";
    // A gradient that refers to another takes its stops from there, so changing the stops of
    // GradientKnob recolours the knob, and those of GradientDecoration recolour the decoration's
    // fill and stroke together.
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Ids::radialGradientKnob).Reference(), Ids::GradientKnob);
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Ids::linearGradientDecorationFill).Reference(), Ids::GradientDecoration);
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Ids::linearGradientDecorationStroke).Reference(), Ids::GradientDecoration);
    struct TPaintCase {
        std::string_view Id;
        Gdip::TZVGPColor Fill, Stroke;
    };
    // The decoration stands in this table and in the one of references below: its paints name a
    // gradient and carry a plain colour as well, and both must be right.
    for (const TPaintCase& C : {TPaintCase{Ids::Needle, 0xFFFFFFFF, 0xFF000000},
                                TPaintCase{Ids::Labels, 0xFFFFFFFF, 0xFF000000},
                                TPaintCase{Ids::MarkersMajor, 0xFFFFFFFF, 0xFF000000},
                                TPaintCase{Ids::MarkersMinor, 0xFFFFFFFF, 0xFF000000},
                                TPaintCase{Ids::Decoration, 0xFFF06400, 0xFF000000}}) {
        EXPECT_EQ(E(C.Id).Fill().Color(), C.Fill) << C.Id;
        EXPECT_EQ(E(C.Id).Stroke().Color(), C.Stroke) << C.Id;
    }
    EXPECT_EQ(E(Ids::Knob).Stroke().Color(), 0xFF000000u);
    struct TReference {
        std::string_view Id, Gradient;
    };
    for (const TReference& R : {TReference{Ids::OuterFrame, Ids::linearGradientFrame},
                                TReference{Ids::BackfaceFlat, Ids::linearGradientBackface},
                                TReference{Ids::BackfaceHighlight, Ids::linearGradientBackfaceHighlight},
                                TReference{Ids::Knob, Ids::radialGradientKnob},
                                TReference{Ids::Glass, Ids::linearGradientShine},
                                TReference{Ids::Decoration, Ids::linearGradientDecorationFill}})
        EXPECT_EQ(E(R.Id).Fill().URI(), R.Gradient) << R.Id;
    EXPECT_EQ(E(Ids::Decoration).Stroke().URI(), Ids::linearGradientDecorationStroke);
    // Marker groups carry no paint of their own, so the groups' colours show.
    E(Ids::MarkersMajor).Fill().SetColor(0xFF123456);
    // A marker with a fill of its own would keep it and still show white here, and the control's
    // marker colours would then not reach it.
    for (Svg::TSVGElement* Marker : E(Ids::MarkersMajor).Items())
        EXPECT_EQ(dynamic_cast<Svg::TSVGGraphicElement&>(*Marker).Fill().Color(), 0xFF123456u);
}

TEST_F(SpeedometerDrawing, LooksLikeTheReferenceRenderersPicture)
{
    // The size has the proportions of the view box: 364 / 250 and 340.5 / 233.86 are both about
    // 1.456.
    ExpectLikeTheReference(Ids::ResourceName, 364, 250);
}

} // namespace
