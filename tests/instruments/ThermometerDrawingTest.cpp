// What the thermometer's code relies on in its drawing: ids with their kinds and nesting, the
// painting order around the pipette, the column's two rectangles, nine text spans a scale,
// markers and labels where the column's top stands for their value, the gradients and the
// colours it reads as its defaults.

#include "InstrumentDrawing.h"
#include "instruments/ThermometerSVG.h"

#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik::Testing;
namespace Ids = ZV::Dravik::ThermometerSVG;

class ThermometerDrawing : public InstrumentDrawing {
protected:
    // The base loads the drawing by its resource name; the tests then reach it through D and look
    // up elements with E.
    ThermometerDrawing() : InstrumentDrawing(Ids::ResourceName) {}
};

// Where the column's top stands for Value at the range 0 .. 120, whose column runs from -10 at
// its bottom edge (y 761) to 132 at its drawn top (y 36).
double ColumnTop(double Value) { return 761 - 725 * (Value + 10) / 142; }

// Each row gives an id, the kind of element and, where nesting matters, the id of the parent. Rows
// without a third field name no parent.
const TContractElement Elements[] = {
    {Ids::Frame, TElementKind::Group},
    {Ids::FrameRect, TElementKind::Rectangle, Ids::Frame},
    {Ids::FrameBevel, TElementKind::Path, Ids::Frame},
    {Ids::Backface, TElementKind::Path},
    {Ids::GlassPipette, TElementKind::Group},
    {Ids::Pipette, TElementKind::Path, Ids::GlassPipette},
    {Ids::MercuryGroup, TElementKind::Group, Ids::GlassPipette},
    {Ids::Mercury, TElementKind::Rectangle, Ids::MercuryGroup},
    {Ids::MercuryHighlight, TElementKind::Rectangle, Ids::MercuryGroup},
    {Ids::Bulb, TElementKind::Path, Ids::MercuryGroup},
    {Ids::BulbHighlight, TElementKind::Path, Ids::MercuryGroup},
    {Ids::Markers, TElementKind::Group},
    {Ids::MarkersRightMajor, TElementKind::Group, Ids::Markers},
    {Ids::MarkersRightMinor, TElementKind::Group, Ids::Markers},
    {Ids::MarkersLeftMajor, TElementKind::Group, Ids::Markers},
    {Ids::MarkersLeftMinor, TElementKind::Group, Ids::Markers},
    {Ids::Labels, TElementKind::Group},
    {Ids::TextRight, TElementKind::Text, Ids::Labels},
    {Ids::TextLeft, TElementKind::Text, Ids::Labels},
    {Ids::Glass, TElementKind::Group},
    {Ids::LinearGradientFrame, TElementKind::Gradient},
    {Ids::LinearGradientMercury, TElementKind::Gradient},
    {Ids::GradientBackface, TElementKind::Gradient},
    {Ids::LinearGradientFrameBevel, TElementKind::Gradient},
    {Ids::LinearGradientGlassHighlight, TElementKind::Gradient},
    {Ids::LinearGradientGlassHighlightLeft, TElementKind::Gradient},
    {Ids::LinearGradientMercuryHighlight, TElementKind::Gradient},
    {Ids::LinearGradientBulbHighlight, TElementKind::Gradient},
};

TEST_F(ThermometerDrawing, EveryIdIsThereWithItsKindUnderItsParent) { ExpectElements(Elements); }

TEST_F(ThermometerDrawing, SizedInMillimetresWithoutAViewBoxAndPlacedByTheLayersTransform)
{
    // An inch is 25.4 mm and 96 pixels, so 60.295319 mm comes to about 227.89 pixels and the
    // height to about 727.56.
    EXPECT_NEAR(D.GetWidth(), 60.295319 * 96 / 25.4, 1e-3);
    EXPECT_NEAR(D.GetHeight(), 192.49997 * 96 / 25.4, 1e-3);
    const Gfx::TRectF B = D.GetBounds();
    EXPECT_NEAR(B.Width(), D.GetWidth(), 1e-3) << "no view box: the bounds are the size";
    auto* Layer = dynamic_cast<Svg::TSVGGraphicElement*>(E(Ids::Frame).Parent());
    ASSERT_NE(Layer, nullptr);
    EXPECT_EQ(Layer->Parent(), &D);
    // The layer's matrix must do real work here, since the coordinates inside it are not those of
    // the drawing. That is why the frame's bounds are mapped through it before they are compared
    // with the drawing's size.
    EXPECT_FALSE(Gfx::IsIdentityMatrix(Layer->Matrix()));
    // The content, frame included, fills the drawing's size.
    const Gfx::TRectF Frame = E(Ids::FrameRect).GetTransformedBounds(Layer->Matrix());
    EXPECT_GE(Frame.Left, 0);
    EXPECT_GE(Frame.Top, 0);
    EXPECT_LE(Frame.Right, D.GetWidth());
    EXPECT_LE(Frame.Bottom, D.GetHeight());
    // Together with the limits above, this leaves less than 3 percent of each dimension outside
    // the frame, about 6.8 pixels of the width.
    EXPECT_GT(Frame.Width(), 0.97 * D.GetWidth());
    EXPECT_GT(Frame.Height(), 0.97 * D.GetHeight());
}

TEST_F(ThermometerDrawing, FrameAndBackboardLieUnderThePipetteScalesAndGlassOverIt)
{
    // SVG paints siblings in document order, so a later id covers an earlier one. Moving Glass
    // ahead of Labels, for example, would put the labels on top of it.
    const Svg::TSVGElement& Layer = *E(Ids::Frame).Parent();
    EXPECT_EQ(PaintOrder(Layer),
              (std::vector<std::string>{"Frame", "Backface", "GlassPipette", "Markers", "Labels", "Glass"}));
    // Only the first and last entries are fixed, so other shapes may be added between the frame's
    // rectangle and its bevel.
    const std::vector<std::string> Frame = PaintOrder(E(Ids::Frame));
    EXPECT_EQ(Frame.front(), Ids::FrameRect);
    EXPECT_EQ(Frame.back(), Ids::FrameBevel);
    EXPECT_EQ(ChildIds(E(Ids::GlassPipette)), (std::vector<std::string>{"Pipette", "MercuryGroup"}));
    EXPECT_EQ(ChildIds(E(Ids::MercuryGroup)),
              (std::vector<std::string>{"Mercury", "MercuryHighlight", "Bulb", "BulbHighlight"}));
    EXPECT_EQ(ChildIds(E(Ids::Markers)), (std::vector<std::string>{"MarkersRightMajor", "MarkersRightMinor",
                                                                  "MarkersLeftMajor", "MarkersLeftMinor"}));
    EXPECT_EQ(ChildIds(E(Ids::Labels)), (std::vector<std::string>{"textRight", "textLeft"}));
}

TEST_F(ThermometerDrawing, TheColumnsRectanglesKeepTheirBottomEdgesAtFixedHeights)
{
    auto& Mercury = E<Svg::TSVGRectangle>(Ids::Mercury);
    // Top 36 plus height 725 puts the bottom edge at 761, the same numbers ColumnTop is built on.
    // The highlight ends at 40 + 720 = 760, one unit higher.
    EXPECT_FLOAT_EQ(Mercury.GetY(), 36);
    EXPECT_FLOAT_EQ(Mercury.GetHeight(), 725);
    auto& Highlight = E<Svg::TSVGRectangle>(Ids::MercuryHighlight);
    EXPECT_FLOAT_EQ(Highlight.GetY(), 40);
    EXPECT_FLOAT_EQ(Highlight.GetHeight(), 720);
    // The bulb covers the column's bottom edge, so an empty column leaves no seam.
    const Gfx::TRectF Bulb = E(Ids::Bulb).GetBounds();
    EXPECT_LT(Bulb.Top, 761);
    EXPECT_GT(Bulb.Bottom, 761);
    // The bulb must also be at least as wide as the column, or the corners of the bottom edge
    // would show beside it.
    EXPECT_LE(Bulb.Left, Mercury.GetX());
    EXPECT_GE(Bulb.Right, Mercury.GetX() + Mercury.GetWidth());
}

TEST_F(ThermometerDrawing, EachScaleHasNineTextSpansReadingEightyDownToNought)
{
    for (std::string_view Scale : {Ids::TextRight, Ids::TextLeft}) {
        SCOPED_TRACE(std::string(Scale));
        auto& Text = E<Svg::TSVGCustomText>(Scale);
        EXPECT_EQ(Text.Text(), "") << "the spans hold the text";
        // White space between spans would count as further items and shift the indexes, so that
        // Items()[I] would no longer be label I.
        ASSERT_EQ(Text.Items().Count(), 9) << "no white space between the spans";
        for (int I = 0; I < 9; ++I) {
            auto* Span = dynamic_cast<Svg::TSVGTextSpan*>(Text.Items()[I]);
            ASSERT_NE(Span, nullptr);
            // Labels run from the top down: I = 0 reads 80, I = 3 reads 50 and I = 8 reads 0. This
            // is the drawn text only; the positions are checked separately, against a range of 0
            // to 120.
            EXPECT_EQ(Span->Text(), std::to_string(80 - 10 * I));
        }
    }
    EXPECT_FLOAT_EQ(E(Ids::Labels).ComputedStyle().FontSize, 24);
}

TEST_F(ThermometerDrawing, MarkersAndLabelsStandWhereTheColumnsTopStandsForTheirValue)
{
    for (std::string_view Side : {Ids::MarkersRightMajor, Ids::MarkersLeftMajor}) {
        SCOPED_TRACE(std::string(Side));
        auto& Path = dynamic_cast<Svg::TSVGPath&>(*E(Side).Items()[0]);
        std::vector<float> Ticks;
        // Each marker starts with a MoveTo, so taking just those points gives one height per
        // marker and skips the far ends of the lines.
        for (const Gfx::TPathPoint& P : Path.Data().Points())
            if (P.Kind == Gfx::TPathPointKind::MoveTo)
                Ticks.push_back(P.Point.Y);
        ASSERT_EQ(Ticks.size(), 9u) << "one major marker a label";
        // I = 0 stands for 120, at 761 - 725 * 130 / 142, about 97.27. I = 8 stands for 0, at
        // about 709.94, and neighbouring markers are about 76.58 apart.
        for (int I = 0; I < 9; ++I)
            EXPECT_NEAR(Ticks[I], ColumnTop(120 - 15 * I), 1e-3) << I;
    }
    auto& Minor = dynamic_cast<Svg::TSVGPath&>(*E(Ids::MarkersRightMinor).Items()[0]);
    // Y grows downwards, so the higher value gives the smaller limit: ColumnTop(132) is 36 and
    // ColumnTop(-10) is 761. Both ends are excluded.
    for (const Gfx::TPathPoint& P : Minor.Data().Points())
        EXPECT_TRUE(P.Point.Y > ColumnTop(132) && P.Point.Y < ColumnTop(-10)) << "within the column";
    for (std::string_view Scale : {Ids::TextRight, Ids::TextLeft})
        for (int I = 0; I < 9; ++I) {
            const auto& Span = dynamic_cast<Svg::TSVGCustomText&>(*E(Scale).Items()[I]);
            ASSERT_TRUE(Span.GetY().has_value());
            // In SVG a span's y is its baseline, so the text has to start below its marker to look
            // centred on it. The top label's baseline is therefore near 97.27 + 8.75 = 106.02.
            EXPECT_NEAR(*Span.GetY() - ColumnTop(120 - 15 * I), 8.75, 1e-3) << "centred on its marker";
        }
}

TEST_F(ThermometerDrawing, GradientsHoldTheStopsTheColoursReTintAndTheFillsTakeThemWithTransformsOfTheirOwn)
{
    struct TCase {
        std::string_view Id;
        int Stops;
    };
    // Code that recolours a gradient addresses stops by index, so adding or removing a stop in the
    // drawing must be matched there.
    for (const TCase& C : {TCase{Ids::LinearGradientFrame, 2}, TCase{Ids::LinearGradientMercury, 3},
                           TCase{Ids::GradientBackface, 3}, TCase{Ids::LinearGradientFrameBevel, 2},
                           TCase{Ids::LinearGradientGlassHighlight, 2}, TCase{Ids::LinearGradientGlassHighlightLeft, 3},
                           TCase{Ids::LinearGradientMercuryHighlight, 2}, TCase{Ids::LinearGradientBulbHighlight, 2}})
        EXPECT_EQ(StopCount(C.Id), C.Stops) << C.Id;
    struct TFill {
        std::string_view Element, Gradient;
    };
    // The link has two steps: the element's fill names a gradient of its own, which carries the
    // transform and refers to the shared gradient holding the stops. Mercury and Bulb end at the
    // same shared gradient, so one change of its stops recolours both.
    for (const TFill& C : {TFill{Ids::Backface, Ids::GradientBackface}, TFill{Ids::Mercury, Ids::LinearGradientMercury},
                           TFill{Ids::Bulb, Ids::LinearGradientMercury}, TFill{Ids::FrameRect, Ids::LinearGradientFrame},
                           TFill{Ids::FrameBevel, Ids::LinearGradientFrameBevel}}) {
        SCOPED_TRACE(std::string(C.Element));
        auto& Fill = E(C.Element).Fill();
        ASSERT_EQ(Fill.Kind(), Svg::TSVGPaintKind::Reference);
        auto& Own = E<Svg::TSVGCustomGradient>(Fill.URI());
        EXPECT_EQ(Own.Reference(), C.Gradient);
        // An identity transform would mean the element's own gradient places the shared stops no
        // differently for this shape.
        EXPECT_FALSE(Gfx::IsIdentityMatrix(Own.GradientTransform()));
    }
}

TEST_F(ThermometerDrawing, ColoursTheThermometerReadsAsItsDefaults)
{
    EXPECT_EQ(StopColor(Ids::LinearGradientFrame, 0), 0xFFD3D7CFu);
    EXPECT_EQ(StopColor(Ids::LinearGradientMercury, 0), 0xFFFF0000u);
    EXPECT_EQ(StopColor(Ids::GradientBackface, 0), 0xFFFFF1FFu);
    // Each channel is 0x80 below the frame colour: 0xD3 becomes 0x53, 0xD7 becomes 0x57 and 0xCF
    // becomes 0x4F. A change to the drawn frame colour needs the same change here.
    EXPECT_EQ(StopColor(Ids::LinearGradientFrameBevel, 0), 0xFF53574Fu) << "the frame colour darkened";
    // The labels carry no paint of their own, so a colour set on the group shows on every label.
    auto& Labels = E(Ids::Labels);
    EXPECT_EQ(Labels.Fill().Color(), 0xFF000000u);
    EXPECT_EQ(Labels.Stroke().Color(), 0xFF000000u);
    // The stroke's colour can be read as black although its kind is None, so a colour alone does
    // not show that a stroke is painted.
    EXPECT_EQ(Labels.Stroke().Kind(), Svg::TSVGPaintKind::None);
    auto& Markers = E(Ids::Markers);
    EXPECT_EQ(Markers.Stroke().Color(), 0xFF000000u);
    EXPECT_EQ(Markers.Fill().Kind(), Svg::TSVGPaintKind::None) << "painted by stroke only";
}

// 228 by 728 is the drawing's size of about 227.89 by 727.56 rounded up to whole pixels. At least
// 99 percent must match, which leaves a little room for differences between renderers.
TEST_F(ThermometerDrawing, LooksTheSameInTheReferenceRenderer) { EXPECT_GE(ShareLikeReference(228, 728), 0.99); }

} // namespace
