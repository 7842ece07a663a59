/*
 * Checks how the graphics factory duplicates a path element inside a document, by a turn about a
 * point or by a shift. The fixture loads a group holding a mark between two rectangles, keeps
 * pointers to group and mark, and counts the document's change notices. Tests duplicate the mark,
 * collect the paths that follow it and compare their points with computed ones, and some also draw
 * the document and look at pixels. Clones are expected directly after the original, each one step
 * further than the one before.
 */
#include "framework/ZVSVGGraphics.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "platform/svg/SVGDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ZV::Dravik::TSVGGraphicsFactory;

const Gfx::TPointF BoxCenter{50, 50};

// A mark at 12 o'clock of a 100 by 100 drawing, between two neighbours that must stay put.
const std::string Drawing = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <g id="ring" fill="#000000">
    <rect id="before" x="0" y="0" width="1" height="1"/>
    <path id="mark" d="M48 2 L52 2 L52 10 L48 10 Z"/>
    <rect id="after" x="99" y="99" width="1" height="1"/>
  </g>
</svg>)~";

class ElementDuplicator : public testing::Test {
protected:
    ElementDuplicator()
    {
        Document.LoadFromText(Drawing);
        Document.IdTable().TryGetValue("ring", Ring);
        Document.IdTable().TryGetValue("mark", Mark);
        // Hooked up after the load, so that loading does not count and Notices starts at 0.
        Document.OnChange = [this](Rtl::TObject*) { ++Notices; };
    }

    int MarkIndex() const { return Ring->Items().IndexOf(Mark); }

    // The paths that follow the mark in the ring, in order.
    std::vector<Svg::TSVGPath*> Clones() const
    {
        std::vector<Svg::TSVGPath*> Found;
        // Starts behind the mark, so the original is left out. The rectangle that closes the ring
        // fails the cast and is skipped.
        for (int I = MarkIndex() + 1; I < Ring->Items().Count(); ++I)
            if (auto* P = dynamic_cast<Svg::TSVGPath*>(Ring->Items()[I]))
                Found.push_back(P);
        return Found;
    }

    // Draws the 100 by 100 drawing into an image of the same size, so drawing coordinates are
    // pixel coordinates. The result refers to the fixture's own image, which the next call draws
    // over.
    Gdip::TZVGPBitmap& Render()
    {
        Image.SetSize(100, 100);
        Gdip::TZVGPCanvas Canvas(Image);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, 100, 100);
        Document.Draw(Document.FitToRect(R), Canvas, R);
        return Image;
    }

    Svg::TSVGDocument Document;
    Svg::TSVGGroup* Ring = nullptr;
    Svg::TSVGPath* Mark = nullptr;
    Gdip::TZVGPBitmap Image;
    int Notices = 0;
};

// With y pointing down, a positive angle turns clockwise. At 90 degrees (48, 2) has the offset
// (-2, -48), which becomes (48, -2) and so the point (98, 48).
Gfx::TPointF Turned(const Gfx::TPointF& P, double Degrees)
{
    const double A = Rtl::DegToRad(Degrees);
    const double X = P.X - BoxCenter.X;
    const double Y = P.Y - BoxCenter.Y;
    return {static_cast<float>(BoxCenter.X + X * std::cos(A) - Y * std::sin(A)),
            static_cast<float>(BoxCenter.Y + X * std::sin(A) + Y * std::cos(A))};
}

bool IsInked(const Gdip::TZVGPBitmap& B, const Gfx::TPointF& At)
{
    const Gdip::TZVGPColor C = B.Pixel(static_cast<int32_t>(std::floor(At.X)), static_cast<int32_t>(std::floor(At.Y)));
    // Alpha has to be checked too: an untouched, transparent pixel can also have colour 0 and
    // would otherwise pass as black.
    return Gdip::AlphaOf(C) == 0xFF && (C & 0xFFFFFF) == 0;
}

TEST_F(ElementDuplicator, RingOfTwelveSiblingMarks)
{
    ASSERT_TRUE(Ring && Mark);
    // A copy, not a reference, since the element's own points are read again after the call.
    const std::vector<Gfx::TPathPoint> Original = Mark->Data().Points();
    TSVGGraphicsFactory::Duplicate(*Mark, BoxCenter, 30, 11);

    EXPECT_EQ(Mark->Data().Points(), Original) << "the original stays where it was";
    const std::vector<Svg::TSVGPath*> Ring11 = Clones();
    ASSERT_EQ(Ring11.size(), 11u);
    const Gfx::TPointF First{48, 2};
    // Counts from 1, because clone K is the mark turned K times by 30 degrees; 0 would be the
    // original.
    for (size_t K = 1; K <= Ring11.size(); ++K) {
        SCOPED_TRACE("clone " + std::to_string(K));
        const Gfx::TZVPathData& Data = Ring11[K - 1]->Data();
        // One move, three lines and the closing point.
        EXPECT_EQ(Data.Count(), 5);
        const Gfx::TPointF Expected = Turned(First, 30.0 * static_cast<double>(K));
        EXPECT_NEAR(Data.Points().front().Point.X, Expected.X, 1e-3);
        EXPECT_NEAR(Data.Points().front().Point.Y, Expected.Y, 1e-3);
        EXPECT_EQ(Ring11[K - 1]->Id(), "") << "clones carry no id";
    }
    // Clockwise on screen: three steps put the corner (48, 2) at (98, 48).
    EXPECT_NEAR(Ring11[2]->Data().Points().front().Point.X, 98, 1e-3);
    EXPECT_NEAR(Ring11[2]->Data().Points().front().Point.Y, 48, 1e-3);

    const Gdip::TZVGPBitmap& B = Render();
    B.SaveToPNG(ZV_TEST_OUTPUT_DIR "/duplicator-element-ring.png");
    const Gfx::TPointF MarkMiddle{50, 6};
    for (int Hour = 0; Hour < 12; ++Hour) {
        SCOPED_TRACE("hour " + std::to_string(Hour));
        EXPECT_TRUE(IsInked(B, Turned(MarkMiddle, 30.0 * Hour))) << "the mark takes the group's fill";
        // Halfway between two hours the nearest mark's middle is 2 * 44 * sin(7.5°), about 11.5,
        // away, far more than the mark's width of 4.
        EXPECT_FALSE(IsInked(B, Turned(MarkMiddle, 30.0 * Hour + 15)));
    }
}

TEST_F(ElementDuplicator, ClonesFollowTheOriginalInItsParent)
{
    ASSERT_TRUE(Ring && Mark);
    TSVGGraphicsFactory::Duplicate(*Mark, 10, 0, 3);
    // Three children and three clones. The clones take places 2 to 4 and push the last rectangle
    // from 2 to 5.
    ASSERT_EQ(Ring->Items().Count(), 6);
    Svg::TSVGElement* Before = nullptr;
    Svg::TSVGElement* After = nullptr;
    Document.IdTable().TryGetValue("before", Before);
    Document.IdTable().TryGetValue("after", After);
    EXPECT_EQ(Ring->Items()[0], Before);
    EXPECT_EQ(Ring->Items()[1], Mark);
    EXPECT_EQ(Ring->Items()[5], After);
    for (int I = 2; I <= 4; ++I) {
        EXPECT_EQ(Ring->Items()[I]->Parent(), Ring);
        EXPECT_EQ(Ring->Items()[I]->GetDocument(), &Document);
    }
}

TEST_F(ElementDuplicator, TranslationShiftsEachCloneOneStepFurther)
{
    ASSERT_TRUE(Ring && Mark);
    TSVGGraphicsFactory::Duplicate(*Mark, 10, 20, 3);
    const std::vector<Svg::TSVGPath*> Row = Clones();
    ASSERT_EQ(Row.size(), 3u);
    for (size_t K = 1; K <= Row.size(); ++K) {
        const float Shift = static_cast<float>(K);
        // Compared exactly, since whole numbers this small have no rounding error in single
        // precision.
        EXPECT_EQ(Row[K - 1]->Data().Points().front().Point, (Gfx::TPointF{48 + 10 * Shift, 2 + 20 * Shift}))
            << "clone " << K;
        // The opposite corner, (52, 10) in the original, shows that the whole figure moved and
        // kept its size.
        EXPECT_EQ(Row[K - 1]->Data().Points()[2].Point, (Gfx::TPointF{52 + 10 * Shift, 10 + 20 * Shift}))
            << "clone " << K;
    }
    const Gdip::TZVGPBitmap& B = Render();
    for (int K = 0; K <= 3; ++K)
        EXPECT_TRUE(IsInked(B, {50.0f + 10 * K, 6.0f + 20 * K})) << "mark " << K;
    // Here a mark would lie if the horizontal step were ignored. The first clone is centred on
    // (60, 26) and spans x 58 to 62.
    EXPECT_FALSE(IsInked(B, {50, 26})) << "the row goes diagonally, not straight down";
}

class ElementDuplicatorNoCopies : public ElementDuplicator, public testing::WithParamInterface<int32_t> {};

// Zero and negative counts behave alike for turning and shifting. No notice may come either, since
// the document has not changed.
TEST_P(ElementDuplicatorNoCopies, AddNothingAndAnnounceNothing)
{
    ASSERT_TRUE(Ring && Mark);
    const std::vector<Gfx::TPathPoint> Original = Mark->Data().Points();
    TSVGGraphicsFactory::Duplicate(*Mark, BoxCenter, 30, GetParam());
    TSVGGraphicsFactory::Duplicate(*Mark, 5, 5, GetParam());
    EXPECT_EQ(Ring->Items().Count(), 3);
    EXPECT_EQ(Mark->Data().Points(), Original);
    EXPECT_EQ(Notices, 0);
}

INSTANTIATE_TEST_SUITE_P(ElementDuplicator, ElementDuplicatorNoCopies, testing::Values(0, -1, -12));

// A path whose clones come out as groups: the duplicator must not treat them as paths.
class TPathClonedAsGroup : public Svg::TSVGPath {
public:
    using Svg::TSVGPath::TSVGPath;

protected:
    // Cloning creates its result here, so a clone of this path is a group and the duplicator's
    // cast back to a path must fail.
    Svg::TSVGElement* NewInstance(Svg::TSVGDocument* Document) const override { return new Svg::TSVGGroup(Document); }
};

TEST_F(ElementDuplicator, ACloneThatIsNoPathStopsTheLoop)
{
    ASSERT_TRUE(Ring && Mark);
    auto* Odd = new TPathClonedAsGroup(&Document);
    Ring->Items().Add(Odd);
    EXPECT_THROW(TSVGGraphicsFactory::Duplicate(*Odd, 5, 5, 4), Rtl::EInvalidCast);
    // Four clones were asked for. The ring had three children and Odd made four; the first clone
    // was already inserted at place 4 when its cast threw, so it stays.
    ASSERT_EQ(Ring->Items().Count(), 5) << "one clone was made, then the loop stopped";
    EXPECT_NE(dynamic_cast<Svg::TSVGGroup*>(Ring->Items()[4]), nullptr);
}

} // namespace
