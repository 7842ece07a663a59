/*
 * Checks duplication on bare path data, where the copies are appended to the same path as further
 * figures. The fixture holds one mark and counts change notices. The tests compare the resulting
 * points with computed ones, and follow the update bracket: one notice for a call that adds
 * something, none for a call that adds nothing or runs inside the caller's own bracket. A last
 * test fills the path with cairo and probes pixels around the ring.
 */
#include "framework/ZVSVGGraphics.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ZV::Dravik::TSVGGraphicsFactory;

// A small upright mark at 12 o'clock of the 100 by 100 marker box.
const std::string Mark = "M48 2 L52 2 L52 10 L48 10 Z";
const Gfx::TPointF BoxCenter{50, 50};

class Duplicator : public testing::Test {
protected:
    Duplicator()
    {
        Path.SetPathString(Mark);
        // Set after the path string, so that the initial content is not counted.
        Path.OnChange = [this](Rtl::TObject* Sender) {
            ++Notices;
            EXPECT_EQ(Sender, &Path);
        };
    }

    // The first point of every figure.
    std::vector<Gfx::TPointF> FigureStarts() const
    {
        std::vector<Gfx::TPointF> Starts;
        // The mark has a single MoveTo, so the number of starts is the number of marks in the
        // path.
        for (const Gfx::TPathPoint& P : Path.Points())
            if (P.Kind == Gfx::TPathPointKind::MoveTo)
                Starts.push_back(P.Point);
        return Starts;
    }

    Gfx::TZVPathData Path;
    int Notices = 0;
};

// Turns the original point once, in double precision, so no error builds up from step to step. The
// copies are turned one from another in single precision, which is why the results are compared
// with a tolerance.
Gfx::TPointF Turned(const Gfx::TPointF& P, double Degrees)
{
    const double A = Degrees * std::numbers::pi / 180;
    const double X = P.X - BoxCenter.X;
    const double Y = P.Y - BoxCenter.Y;
    return {static_cast<float>(BoxCenter.X + X * std::cos(A) - Y * std::sin(A)),
            static_cast<float>(BoxCenter.Y + X * std::sin(A) + Y * std::cos(A))};
}

class NoCopies : public Duplicator, public testing::WithParamInterface<int32_t> {};

TEST_P(NoCopies, AppendNothingAndLeaveTheBracketClosed)
{
    const std::vector<Gfx::TPathPoint> Before = Path.Points();
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 30, GetParam());
    TSVGGraphicsFactory::Duplicate(Path, 5, 5, GetParam());
    EXPECT_EQ(Path.Points(), Before);
    EXPECT_EQ(Notices, 0) << "nothing changed inside the bracket";
    // A probe: if a call had left its bracket open, the notice for this change would be held back
    // and the count would stay 0.
    Path.Clear();
    EXPECT_EQ(Notices, 1) << "the bracket was closed again";
}

INSTANTIATE_TEST_SUITE_P(Duplicator, NoCopies, testing::Values(0, -1, -12));

TEST_F(Duplicator, RingOfTwelveMarksLandsWhereTheRotationPutsIt)
{
    const Gfx::TPointF First = Path.Points().front().Point;
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 30, 11);
    EXPECT_EQ(Notices, 1);
    const std::vector<Gfx::TPointF> Starts = FigureStarts();
    ASSERT_EQ(Starts.size(), 12u);
    // Twelve marks of five points each, the original included.
    EXPECT_EQ(Path.Count(), 12 * 5);
    for (size_t K = 0; K < Starts.size(); ++K) {
        SCOPED_TRACE("mark " + std::to_string(K));
        const Gfx::TPointF Expected = Turned(First, 30.0 * static_cast<double>(K));
        EXPECT_NEAR(Starts[K].X, Expected.X, 1e-3);
        EXPECT_NEAR(Starts[K].Y, Expected.Y, 1e-3);
    }
    // Clockwise: a quarter of the way round, the mark's corner (48, 2) is at (98, 48).
    EXPECT_NEAR(Starts[3].X, 98, 1e-3);
    EXPECT_NEAR(Starts[3].Y, 48, 1e-3);
}

TEST_F(Duplicator, EachCopyIsThePreviousOneSteppedOnceMore)
{
    // Turning the previous copy again, in single precision, is what the ring is made of.
    Gfx::TZVPathData Expected;
    Expected.Assign(Path);
    Gfx::TZVPathData Copy;
    Copy.Assign(Path);
    const Gfx::TMatrix Step =
        Gfx::CreateRotationZVMatrix(BoxCenter, static_cast<float>(7.5 * std::numbers::pi / 180));
    // The 47 copies and the original make 48 marks, a full circle at 7.5 degrees. Copy keeps its
    // rounding from one step to the next. Turning the original by K * 7.5 degrees instead would
    // round differently and fail the exact comparison below.
    for (int K = 0; K < 47; ++K) {
        Copy.ApplyMatrix(Step);
        Expected.AddPath(Copy);
    }
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 7.5f, 47);
    EXPECT_EQ(Path.Points(), Expected.Points());
}

TEST_F(Duplicator, TranslationShiftsEachCopyOneStepFurther)
{
    TSVGGraphicsFactory::Duplicate(Path, 10, -2.5f, 3);
    EXPECT_EQ(Notices, 1);
    const std::vector<Gfx::TPointF> Starts = FigureStarts();
    ASSERT_EQ(Starts.size(), 4u);
    // Multiples of 2.5 are exact in single precision, so no tolerance is needed.
    for (size_t K = 0; K < Starts.size(); ++K)
        EXPECT_EQ(Starts[K], (Gfx::TPointF{48 + 10.0f * K, 2 - 2.5f * K})) << "copy " << K;
    // A closing point carries the start of its figure. For the third copy that is (48 + 30, 2 -
    // 7.5) = (78, -5.5).
    EXPECT_EQ(Path.Points().back(), (Gfx::TPathPoint{Gfx::TPathPointKind::Close, {78, -5.5f}}));
}

TEST_F(Duplicator, NoStepGivesIdenticalCopies)
{
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 0, 2);
    // This call copies the whole path, by now three marks, so one copy brings it to six.
    TSVGGraphicsFactory::Duplicate(Path, 0, 0, 1);
    Gfx::TZVPathData Expected;
    Expected.SetPathString(Mark + Mark + Mark + Mark + Mark + Mark);
    EXPECT_EQ(Path.Points(), Expected.Points());
    EXPECT_EQ(Notices, 2);
}

TEST_F(Duplicator, InsideTheCallersBracketItAnnouncesNothingOfItsOwn)
{
    Path.BeginUpdate();
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 90, 3);
    // The copies multiply: three of one mark give 4, then two of those four give 4 * 3 = 12. Both
    // calls open a bracket within the caller's, so the single notice waits for the outermost end.
    TSVGGraphicsFactory::Duplicate(Path, 1, 1, 2);
    EXPECT_EQ(Notices, 0);
    Path.EndUpdate();
    EXPECT_EQ(Notices, 1);
    EXPECT_EQ(FigureStarts().size(), 12u);
}

// Fills the path into a white 100 by 100 image in black.
std::shared_ptr<cairo_surface_t> Render(const Gfx::TZVPathData& Path)
{
    std::shared_ptr<cairo_surface_t> Surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100), cairo_surface_destroy);
    cairo_t* Context = cairo_create(Surface.get());
    cairo_set_source_rgb(Context, 1, 1, 1);
    cairo_paint(Context);
    const std::vector<Gfx::TPathPoint>& Points = Path.Points();
    for (size_t I = 0; I < Points.size(); ++I) {
        const Gfx::TPointF& P = Points[I].Point;
        switch (Points[I].Kind) {
        case Gfx::TPathPointKind::MoveTo: cairo_move_to(Context, P.X, P.Y); break;
        case Gfx::TPathPointKind::LineTo: cairo_line_to(Context, P.X, P.Y); break;
        case Gfx::TPathPointKind::CurveTo:
            // A curve is stored as three points in a row, two controls and the end. All are used
            // here and the index skips the other two, so a curve must never be cut short.
            cairo_curve_to(Context, P.X, P.Y, Points[I + 1].Point.X, Points[I + 1].Point.Y,
                           Points[I + 2].Point.X, Points[I + 2].Point.Y);
            I += 2;
            break;
        case Gfx::TPathPointKind::Close: cairo_close_path(Context); break;
        }
    }
    cairo_set_source_rgb(Context, 0, 0, 0);
    cairo_fill(Context);
    cairo_destroy(Context);
    // Pending drawing has to reach the memory before the pixels are read directly.
    cairo_surface_flush(Surface.get());
    return Surface;
}

bool IsInked(cairo_surface_t* Surface, const Gfx::TPointF& At)
{
    const int X = static_cast<int>(std::floor(At.X));
    const int Y = static_cast<int>(std::floor(At.Y));
    // Rows are stride bytes apart, which may be more than 4 * width, so the offset must not be
    // worked out from the width.
    const unsigned char* Row =
        cairo_image_surface_get_data(Surface) + Y * cairo_image_surface_get_stride(Surface);
    uint32_t Pixel = 0;
    std::memcpy(&Pixel, Row + 4 * X, sizeof Pixel);
    // The top byte is unused in this format and may hold anything, so it is masked out before the
    // comparison with black.
    return (Pixel & 0xFFFFFF) == 0;
}

TEST_F(Duplicator, RingOfMarksShowsAtEveryHourAndNowhereBetween)
{
    TSVGGraphicsFactory::Duplicate(Path, BoxCenter, 30, 11);
    const std::shared_ptr<cairo_surface_t> Image = Render(Path);
    cairo_surface_write_to_png(Image.get(), ZV_TEST_OUTPUT_DIR "/duplicator-ring.png");
    // The middle of the mark is 44 from the centre; half an hour on, the ring is empty.
    const Gfx::TPointF MarkMiddle{50, 6};
    for (int Hour = 0; Hour < 12; ++Hour) {
        SCOPED_TRACE("hour " + std::to_string(Hour));
        EXPECT_TRUE(IsInked(Image.get(), Turned(MarkMiddle, 30.0 * Hour)));
        EXPECT_FALSE(IsInked(Image.get(), Turned(MarkMiddle, 30.0 * Hour + 15)));
    }
    // The marks turn about this point but do not reach it.
    EXPECT_FALSE(IsInked(Image.get(), BoxCenter));
}

} // namespace
