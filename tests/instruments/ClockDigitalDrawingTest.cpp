// What the seven-segment clock's code relies on in its drawing: ids with their kinds and places,
// the painting order around the moving digits, the digit groups with their seven segments in
// order, the mark's texts, the stops and the colours read as defaults.

#include "DrawingContractSupport.h"

#include "instruments/ClockDigitalSVG.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::ClockDigitalSVG;
using ZV::Dravik::Testing::TContractId;
using ZV::Dravik::Testing::TElementKind;
using ZV::Dravik::Testing::TShapeKind;

// Loads the clock's drawing by its resource name. The tests reach the whole drawing as D and
// single elements by id through E, which the base class provides.
class ClockDigitalDrawing : public OwnDrawing {
protected:
    ClockDigitalDrawing() : OwnDrawing(Ids::ResourceName) {}

    // The middle of an element's bounding box, with the identity as the outer matrix so that no
    // fitting to a viewport enters. It takes the plain element type because Items() hands out that
    // type; an element that is not graphic makes the cast throw.
    Gfx::TPointF Centre(const Svg::TSVGElement& Element)
    {
        return Gfx::ZVCenterPoint(dynamic_cast<const Svg::TSVGGraphicElement&>(Element).GetTransformedBounds(
            Gfx::ZVIdentityMatrix()));
    }
};

// The ids the clock looks up, with the kind it looks each up as; the digit groups it looks up
// as groups, which their classes below show.
const TContractId CodeLookups[] = {
    {Ids::Frame, TElementKind::Graphic},         {Ids::Backface, TElementKind::Graphic},
    {Ids::BackfaceHighlight, TElementKind::Graphic}, {Ids::Digits, TElementKind::Graphic},
    {Ids::TimeOfDay, TElementKind::Graphic},     {Ids::AM, TElementKind::Graphic},
    {Ids::PM, TElementKind::Graphic},            {Ids::Glass, TElementKind::Graphic},
    {Ids::Decoration, TElementKind::Path},       {Ids::FrameGradient, TElementKind::Gradient},
    {Ids::BackfaceGradient, TElementKind::Gradient}, {Ids::GlassTopGradient, TElementKind::Gradient},
    {Ids::GlassBottomGradient, TElementKind::Gradient},
};

// A missing id, or one of another kind, would leave the clock without the element it recolours or
// moves, so the whole lookup table is checked against the drawing's id table.
TEST_F(ClockDigitalDrawing, EveryIdTheClockLooksUpIsThereWithItsKind)
{
    ZV::Dravik::Testing::ExpectContractIds(D.IdTable(), CodeLookups);
}

// The third entry is the id of the direct parent. It is empty both for children of the drawing
// itself, such as the frame, and for the decoration, whose parent is a group without an id. The
// two paint gradients are listed here though the clock does not look them up, because the frame
// and the highlight are filled through them.
TEST_F(ClockDigitalDrawing, EveryElementIsOfItsClassInItsPlace)
{
    ExpectShapes({
        {Ids::Frame, TShapeKind::Path, ""},
        {Ids::Backface, TShapeKind::Path, ""},
        {Ids::BackfaceHighlight, TShapeKind::Path, ""},
        {Ids::Digits, TShapeKind::Group, ""},
        {Ids::HoursTens, TShapeKind::Group, Ids::Digits},
        {Ids::HoursUnits, TShapeKind::Group, Ids::Digits},
        {Ids::MinutesTens, TShapeKind::Group, Ids::Digits},
        {Ids::MinutesUnits, TShapeKind::Group, Ids::Digits},
        {Ids::TimeOfDay, TShapeKind::Group, Ids::Digits},
        {Ids::PM, TShapeKind::Text, Ids::TimeOfDay},
        {Ids::AM, TShapeKind::Text, Ids::TimeOfDay},
        {Ids::Glass, TShapeKind::Group, ""},
        {Ids::Decoration, TShapeKind::Path, ""},
        {Ids::FrameGradient, TShapeKind::LinearGradient, ""},
        {Ids::FramePaint, TShapeKind::LinearGradient, ""},
        {Ids::BackfaceGradient, TShapeKind::LinearGradient, ""},
        {Ids::BackfacePaint, TShapeKind::LinearGradient, ""},
        {Ids::GlassTopGradient, TShapeKind::LinearGradient, ""},
        {Ids::GlassBottomGradient, TShapeKind::LinearGradient, ""},
    });
}

TEST_F(ClockDigitalDrawing, SizedWithoutAViewBox)
{
    EXPECT_FLOAT_EQ(D.GetWidth(), 337.52975f);
    EXPECT_FLOAT_EQ(D.GetHeight(), 127.2698f);
    // The bounds start at the origin and end at the width and height, so one unit of the drawing
    // is one unit of its size and no offset has to be allowed for.
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_EQ(B.Left, 0);
    EXPECT_EQ(B.Top, 0);
    EXPECT_FLOAT_EQ(B.Right, 337.52975f);
    EXPECT_FLOAT_EQ(B.Bottom, 127.2698f);
}

TEST_F(ClockDigitalDrawing, ElementsStandInTheOrderThatPutsTheDigitsBetweenTheLayers)
{
    // The empty name at the end is the group without an id that holds the decoration; it comes
    // after the glass and is therefore painted over it.
    EXPECT_EQ(DrawnChildren(D),
              (std::vector<std::string>{"Frame", "Backface", "BackfaceHighlight", "digits", "Glass", ""}));
    // The two nameless children in front are the colon's dots. This is the painting order, not the
    // order in which the display is read, so an index into this list does not tell a digit's
    // place.
    EXPECT_EQ(DrawnChildren(E(Ids::Digits)), (std::vector<std::string>{"", "", "d3", "d4", "d1", "d2", "AMPM"}));
    EXPECT_EQ(DrawnChildren(E(Ids::TimeOfDay)), (std::vector<std::string>{"PM", "AM"}));
    // The list above shows only that some nameless element comes last. Going up from the
    // decoration ties that element to it: its parent is a direct child of the drawing.
    auto& Holder = dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Decoration).Parent());
    EXPECT_EQ(Holder.Parent(), &D) << "the decoration is drawn last";
}

TEST_F(ClockDigitalDrawing, DisplayReadsHoursColonMinutesThenTheMarkWithAMAbovePM)
{
    // Holds horizontal centres, not left edges, gathered in reading order: hours, first colon dot,
    // minutes, mark.
    std::vector<float> Left;
    for (std::string_view Id : {Ids::HoursTens, Ids::HoursUnits})
        Left.push_back(Centre(E(Id)).X);
    Left.push_back(Centre(*E(Ids::Digits).Items()[0]).X);
    for (std::string_view Id : {Ids::MinutesTens, Ids::MinutesUnits, Ids::TimeOfDay})
        Left.push_back(Centre(E(Id)).X);
    // The index in the message names the right one of the pair: a failure at 2 means that the
    // colon does not stand to the right of the hours' units.
    for (size_t I = 1; I < Left.size(); ++I)
        EXPECT_LT(Left[I - 1], Left[I]) << I;
    EXPECT_NEAR(Centre(*E(Ids::Digits).Items()[0]).X, Centre(*E(Ids::Digits).Items()[1]).X, 6)
        << "two colon dots, one over the other but for the slant";
    // Y grows downwards, so the smaller value is the higher element.
    EXPECT_LT(Centre(E(Ids::AM)).Y, Centre(E(Ids::PM)).Y);
    // The text itself is a child of the text element, and the checks below read it at index 0;
    // stray whitespace in the drawing could add a child beside it.
    EXPECT_EQ(E<Svg::TSVGCustomText>(Ids::AM).Items().Count(), 1);
    EXPECT_EQ(dynamic_cast<Svg::TSVGCustomText&>(*E(Ids::AM).Items()[0]).Text(), "AM");
    EXPECT_EQ(dynamic_cast<Svg::TSVGCustomText&>(*E(Ids::PM).Items()[0]).Text(), "PM");
}

TEST_F(ClockDigitalDrawing, EachDigitHoldsItsSevenSegmentsInTheCodesOrder)
{
    for (std::string_view Digit : {Ids::HoursTens, Ids::HoursUnits, Ids::MinutesTens, Ids::MinutesUnits}) {
        SCOPED_TRACE(std::string(Digit));
        Svg::TSVGGraphicElement& Group = E(Digit);
        // An assertion, since the segments are told apart by index alone: an extra child would
        // shift the ones after it, and a missing one would make the loop read past the end.
        ASSERT_EQ(Group.Items().Count(), 7) << "no whitespace between the segments";
        const Gfx::TRectF Cell = Group.GetTransformedBounds(Gfx::ZVIdentityMatrix());
        // Each segment is placed relative to the middle of its own digit, so the same checks hold
        // for all four digits wherever they stand.
        const Gfx::TPointF Middle = Gfx::ZVCenterPoint(Cell);
        std::array<Gfx::TPointF, 7> C;
        for (int I = 0; I < 7; ++I) {
            ASSERT_NE(dynamic_cast<Svg::TSVGPath*>(Group.Items()[I]), nullptr);
            C[I] = Centre(*Group.Items()[I]);
        }
        // bottom-left, bottom-right, top-left, top-right, top, middle, bottom
        EXPECT_TRUE(C[0].X < Middle.X && C[0].Y > Middle.Y);
        EXPECT_TRUE(C[1].X > Middle.X && C[1].Y > Middle.Y);
        EXPECT_TRUE(C[2].X < Middle.X && C[2].Y < Middle.Y);
        EXPECT_TRUE(C[3].X > Middle.X && C[3].Y < Middle.Y);
        // The top and bottom segments must have their centres in the outer 15 percent of the
        // digit's height: for a cell 60 units high, within 9 units of the edge.
        EXPECT_LT(C[4].Y, Cell.Top + Cell.Height() * 0.15);
        EXPECT_NEAR(C[5].Y, Middle.Y, 1);
        EXPECT_GT(C[6].Y, Cell.Bottom - Cell.Height() * 0.15);
        // The top leans right and the bottom left: the digits are slanted.
        EXPECT_GT(C[4].X, C[5].X);
        EXPECT_GT(C[5].X, C[6].X);
        // The limit keeps the slant small, so that the three horizontal segments still stand over
        // one another.
        for (int I = 4; I < 7; ++I)
            EXPECT_NEAR(C[I].X, Middle.X, 6) << "horizontal segment " << I;
    }
}

TEST_F(ClockDigitalDrawing, ColoursTheClockReadsAsItsDefaultsAndWhatTheirChildrenInherit)
{
    EXPECT_EQ(E(Ids::Backface).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    // Almost black but not quite: the red part is 1. The comparison is exact, so a plain black
    // here would fail.
    EXPECT_EQ(E(Ids::Backface).Fill().Color(), 0xFF010000u);
    EXPECT_EQ(E(Ids::Digits).Fill().Color(), 0xFF06FF06u);
    EXPECT_EQ(E(Ids::Digits).Stroke().Color(), 0xFF007B00u);
    EXPECT_EQ(E(Ids::Decoration).Fill().Color(), 0xFF07FF07u);
    EXPECT_EQ(E(Ids::Decoration).Stroke().Color(), 0xFF000000u);
    EXPECT_EQ(dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Decoration).Parent()).Fill().Color(), 0xFF07FF07u);
    EXPECT_EQ(E(Ids::Frame).Stroke().Color(), 0xFF000000u) << "a black outline";
    // A colour set on the group shows on every segment, dot and mark.
    E(Ids::Digits).Fill().SetColor(0xFFFF0000);
    // One segment, one colon dot and one mark stand for the rest. The mark lies two levels below
    // the recoloured group, which shows that the group between them sets no fill of its own. The
    // recolouring comes last, after the original colours have been read.
    EXPECT_EQ(dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::HoursTens).Items()[3]).Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Digits).Items()[0]).Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(E(Ids::AM).Fill().Color(), 0xFFFF0000u);
}

TEST_F(ClockDigitalDrawing, PaintReferencesTakeTheirStopsFromTheGradientsTheClockWrites)
{
    // The fill goes through two gradients: the frame names the paint gradient, and that one refers
    // to the gradient holding the stops. The clock can therefore write new stops without touching
    // the element's fill.
    EXPECT_EQ(E(Ids::Frame).Fill().URI(), Ids::FramePaint);
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Ids::FramePaint).Reference(), Ids::FrameGradient);
    EXPECT_EQ(E(Ids::BackfaceHighlight).Fill().URI(), Ids::BackfacePaint);
    EXPECT_EQ(E<Svg::TSVGCustomGradient>(Ids::BackfacePaint).Reference(), Ids::BackfaceGradient);
    EXPECT_EQ(Stops(Ids::FrameGradient), (std::vector<TStop>{{0xFF042B00, 1}, {0xFFFFFFFF, 1}}));
    // Each stop is a colour with its opacity. Both ends are fully transparent and the middle
    // reaches a quarter, so the highlight is a faint band with the backface showing around it.
    EXPECT_EQ(Stops(Ids::BackfaceGradient), (std::vector<TStop>{{0xFF010000, 0}, {0xFF06FF06, 0.25f}, {0xFF010000, 0}}));
    // Follows each reflection from its fill to the paint gradient and on to the source of its
    // stops. The result is in painting order, so the top reflection comes first.
    std::vector<std::string> GlassSources;
    for (Svg::TSVGElement* Reflection : E(Ids::Glass).Items())
        GlassSources.push_back(
            E<Svg::TSVGCustomGradient>(dynamic_cast<Svg::TSVGGraphicElement&>(*Reflection).Fill().URI()).Reference());
    EXPECT_EQ(GlassSources, (std::vector<std::string>{"linearGradientGlassTop", "linearGradientGlassBottom"}));
    for (std::string_view Glass : {Ids::GlassTopGradient, Ids::GlassBottomGradient}) {
        SCOPED_TRACE(std::string(Glass));
        const std::vector<TStop> S = Stops(Glass);
        ASSERT_EQ(S.size(), 3u);
        for (const TStop& Stop : S)
            EXPECT_EQ(Stop.Color, 0xFFFFFFFFu);
        // Strictly falling opacity makes each reflection fade out in one direction.
        EXPECT_GT(S[0].Opacity, S[1].Opacity);
        EXPECT_GT(S[1].Opacity, S[2].Opacity);
    }
}

TEST_F(ClockDigitalDrawing, TheDecorationSitsAboveTheMarkAtTheUpperRight)
{
    auto& Holder = dynamic_cast<Svg::TSVGGraphicElement&>(*E(Ids::Decoration).Parent());
    const Gfx::TMatrix& M = Holder.Matrix();
    EXPECT_FLOAT_EQ(M.m11, 0.28604755f);
    EXPECT_FLOAT_EQ(M.m22, 0.28604755f);
    EXPECT_FLOAT_EQ(M.m31, 269.53894f);
    EXPECT_FLOAT_EQ(M.m32, 25.995154f);
    // The middle of the bottom edge of the decoration's box, which is 100 units square. By scale
    // and shift it lands at 50 * 0.28604755 + 269.53894 = 283.84 across and 100 * 0.28604755 +
    // 25.995154 = 54.60 down.
    const Gfx::TPointF Bottom = Gfx::ZVTransformPoint({50, 100}, M);
    const Gfx::TRectF Mark = E(Ids::AM).GetTransformedBounds(Gfx::ZVIdentityMatrix());
    EXPECT_LT(Bottom.Y, Mark.Top);
    EXPECT_NEAR(Bottom.X, (Mark.Left + Mark.Right) / 2, 3);
}

TEST_F(ClockDigitalDrawing, LooksAsTheReferenceRendererDrawsIt)
{
    // The size keeps the drawing's proportions: 400 / 337.53 * 127.27 is about 150.8, rounded up
    // to 151 pixels.
    EXPECT_GE(ShareAlikeWithReference(400, 151), 0.99);
}

} // namespace
