/*
 * Paints forms into off-screen bitmaps and compares the pixels with what position, stacking,
 * clipping, visibility and colour should give. The fixture builds a fresh 100 by 80 form for each
 * test, AddSwatch puts test controls on it, and Paint renders it into a bitmap of its size. Most
 * checks hand NoPixel a predicate that is true for a wrong pixel, so one call covers the whole
 * picture. Further tests cover paints that throw or break the cairo context, coordinates near the
 * integer limits, and saving to PNG.
 */
#include "VclTestControls.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using PixelChecks::ColorNear;
using PixelChecks::NoPixel;
using VclTest::TSwatch;

namespace {

// The colour a form shows when a test sets none. All colours here are 0xAARRGGBB.
constexpr Gdip::TZVGPColor FormGrey = 0xFFF0F0F0;
constexpr Gdip::TZVGPColor Red = 0xFFFF0000;
constexpr Gdip::TZVGPColor Blue = 0xFF0000FF;
constexpr Gdip::TZVGPColor Green = 0xFF00FF00;

// Right and Bottom are exclusive: a rectangle from 10 to 30 covers the columns 10 to 29.
bool Inside(const Gfx::TRect& R, int32_t X, int32_t Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

class FormPaint : public ::testing::Test {
protected:
    void SetUp() override { Form->SetBounds(0, 0, 100, 80); }

    // R is relative to Parent. The form owns the swatch whatever its parent is, so the returned
    // pointer stays valid as long as the form and must not be deleted by the test.
    TSwatch* AddSwatch(Vcl::TWinControl* Parent, Gfx::TRect R, Gdip::TZVGPColor Color)
    {
        auto* Swatch = Rtl::New<TSwatch>(Form.get());
        Swatch->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        Swatch->SetColor(Color);
        Swatch->SetParent(Parent);
        return Swatch;
    }

    // A bitmap of the form's size, painted.
    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    std::unique_ptr<Vcl::TForm> Form{Rtl::New<Vcl::TForm>(nullptr)};
};

TEST_F(FormPaint, EachControlFillsExactlyItsRectangleOverTheFormColour)
{
    // Each swatch paints 50 pixels past its edges; only its own rectangle may show it.
    const Gfx::TRect RedRect{10, 10, 30, 25};
    const Gfx::TRect BlueRect{50, 30, 80, 50};
    AddSwatch(Form.get(), RedRect, Red);
    AddSwatch(Form.get(), BlueRect, Blue);
    const auto Bitmap = Paint();
    EXPECT_TRUE(NoPixel(*Bitmap, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) {
        // The two rectangles do not overlap, so the order of the tests does not matter here.
        const Gdip::TZVGPColor Expected = Inside(RedRect, X, Y) ? Red : Inside(BlueRect, X, Y) ? Blue : FormGrey;
        return C != Expected;
    }));
}

TEST_F(FormPaint, AnInvisibleControlIsNotPaintedAtAll)
{
    TSwatch* Hidden = AddSwatch(Form.get(), {10, 10, 40, 40}, Red);
    Hidden->SetVisible(false);
    const auto Bitmap = Paint();
    // The count shows that Paint was never called; the pixels alone would also fit a control that
    // painted and was clipped away.
    EXPECT_EQ(Hidden->PaintCount, 0);
    EXPECT_TRUE(NoPixel(*Bitmap, [](int32_t, int32_t, Gdip::TZVGPColor C) { return C != FormGrey; }));

    Hidden->SetVisible(true);
    EXPECT_EQ(Paint()->Pixel(20, 20), Red);
}

TEST_F(FormPaint, LaterControlsLieOnTopAndSetParentBringsAControlToTheTop)
{
    TSwatch* Bottom = AddSwatch(Form.get(), {10, 10, 50, 50}, Red);
    AddSwatch(Form.get(), {30, 30, 70, 70}, Blue);
    // The swatches share the square from 30 to 50, so the pixel at 40, 40 belongs to whichever was
    // painted last.
    EXPECT_EQ(Paint()->Pixel(40, 40), Blue);

    // Leaving the parent and joining it again puts the control at the end of the parent's list,
    // which is painted last.
    Bottom->SetParent(nullptr);
    Bottom->SetParent(Form.get());
    const auto Bitmap = Paint();
    EXPECT_EQ(Bitmap->Pixel(40, 40), Red);
    EXPECT_EQ(Bitmap->Pixel(60, 60), Blue);
}

TEST_F(FormPaint, NestedControlsPaintAtTheirParentsOffsetClippedToTheParent)
{
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    Panel->SetBounds(20, 20, 40, 40);
    Panel->SetColor(Green);
    Panel->SetParent(Form.get());
    // Reaches past the panel's right and bottom edges.
    AddSwatch(Panel, {30, 30, 60, 60}, Red);
    const auto Bitmap = Paint();
    const Gfx::TRect PanelRect{20, 20, 60, 60};
    // The swatch starts at 20 + 30 = 50 in form coordinates and would reach 110, but the panel
    // ends at 60.
    const Gfx::TRect SwatchShown{50, 50, 60, 60};
    EXPECT_TRUE(NoPixel(*Bitmap, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) {
        // The swatch is asked about first because its visible part lies within the panel's
        // rectangle.
        const Gdip::TZVGPColor Expected =
            Inside(SwatchShown, X, Y) ? Red : Inside(PanelRect, X, Y) ? Green : FormGrey;
        return C != Expected;
    }));

    Panel->SetVisible(false);
    EXPECT_EQ(Paint()->Pixel(55, 55), FormGrey) << "the controls of a hidden panel are hidden too";
}

TEST_F(FormPaint, APanelColourBlendsWhileTheFormIsAlwaysOpaque)
{
    // The alpha byte is zero, yet the pixel below must come out as 0xFF336699: the form ignores
    // the alpha of its colour.
    Form->SetColor(0x00336699);
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    Panel->SetBounds(0, 0, 10, 10);
    Panel->SetColor(0x80FFFFFF);
    Panel->SetParent(Form.get());
    const auto Bitmap = Paint();
    EXPECT_EQ(Bitmap->Pixel(50, 50), 0xFF336699u);
    // White at 128/255 over 0x336699: red goes from 51 to 51 + 204 * 0.502 = 153, which is 0x99.
    // The tolerance of 2 allows for rounding.
    EXPECT_TRUE(ColorNear(Bitmap->Pixel(5, 5), 0xFF99B2CC, 2));
}

TEST_F(FormPaint, OnlyTheClientAreaOfALargerSurfaceIsPainted)
{
    // Ends at 200, 200, beyond both the form and the bitmap, so only the form's clip can keep it
    // off the rest of the surface.
    AddSwatch(Form.get(), {90, 70, 200, 200}, Red);
    Gdip::TZVGPBitmap Bitmap(150, 120);
    Form->PaintToSurface(Bitmap.Surface());
    // The last pixel of the 100 by 80 client area; the next one to the right must still be the
    // untouched zero.
    EXPECT_EQ(Bitmap.Pixel(99, 79), Red);
    EXPECT_EQ(Bitmap.Pixel(100, 79), 0u);
    EXPECT_EQ(Bitmap.Pixel(10, 100), 0u);
    EXPECT_EQ(Bitmap.Pixel(0, 0), FormGrey);
}

TEST_F(FormPaint, TheCanvasReturnsThePaintingContextAfterwards)
{
    TSwatch* Swatch = AddSwatch(Form.get(), {0, 0, 10, 10}, Red);
    const auto Bitmap = Paint();
    // Shows that the swatch did paint; otherwise the check on its canvas would pass without
    // testing anything.
    ASSERT_EQ(Swatch->PaintCount, 1);
    EXPECT_NE(cairo_get_target(Swatch->Canvas()->Handle()), Bitmap->Surface());
}

class TFailingSwatch : public TSwatch {
protected:
    void Paint() override
    {
        // Spoils the transformation before throwing, so that the failure strikes while the canvas
        // is both borrowed and altered.
        cairo_translate(Canvas()->Handle(), 1000, 1000);
        throw std::runtime_error("paint failed");
    }
};

TEST_F(FormPaint, AFailingPaintPropagatesAndLeavesNothingBorrowed)
{
    auto* Failing = Rtl::New<TFailingSwatch>(Form.get());
    Failing->SetParent(Form.get());
    Gdip::TZVGPBitmap Bitmap(100, 80);
    // The exception arrives with its own type, not wrapped in another. The form still owns the
    // control, so its canvas can be examined afterwards.
    EXPECT_THROW(Form->PaintToSurface(Bitmap.Surface()), std::runtime_error);
    EXPECT_NE(cairo_get_target(Failing->Canvas()->Handle()), Bitmap.Surface());
}

// Paints, then hands the context a matrix that collapses everything, which fails it.
class TContextBreakingSwatch : public TSwatch {
protected:
    void Paint() override
    {
        TSwatch::Paint();
        // A scale of zero cannot be inverted, so cairo puts the context into an error state that
        // stays. Nothing throws here; the painting code has to ask for the status.
        cairo_scale(Canvas()->Handle(), 0, 0);
    }
};

TEST_F(FormPaint, AControlThatFailsTheContextFailsThePaintingSayingWhy)
{
    AddSwatch(Form.get(), {10, 10, 30, 25}, Red);
    Rtl::New<TContextBreakingSwatch>(Form.get())->SetParent(Form.get());
    Gdip::TZVGPBitmap Bitmap(100, 80);
    // Written out instead of using EXPECT_THROW because the text matters: it must name both the
    // failed painting and cairo's reason.
    try {
        Form->PaintToSurface(Bitmap.Surface());
        ADD_FAILURE() << "the painting reported success";
    } catch (const Rtl::Exception& Error) {
        const std::string Message = Error.what();
        EXPECT_NE(Message.find("could not be painted"), std::string::npos) << Message;
        EXPECT_NE(Message.find("invalid matrix"), std::string::npos) << Message;
    }
}

// Cairo holds coordinates in 24.8 fixed point: a control 2^24 pixels away would wrap back into
// view, and one at the largest position would fail the picture. What lies outside is left out.
TEST_F(FormPaint, ControlsFarOutsideTheFormAreLeftOut)
{
    struct TCase {
        int32_t Left, Top;
    };
    Form->SetColor(0xFFFFFFFF);
    TSwatch* Far = AddSwatch(Form.get(), {0, 0, 20, 20}, Red);
    // 2^24 is 16777216, so the lefts 16777236 and -16777206 would wrap to 20 and 10, and the top
    // 16777226 to 10, all within view. At 2147483647 even adding the width of 20 overflows 32
    // bits. The lowest value is written as a difference because 2147483648 is not an int.
    for (const TCase C : {TCase{16777236, 10}, {10, 16777226}, {2147483647, 10}, {10, -2147483647 - 1},
                          {-16777206, 10}}) {
        SCOPED_TRACE(std::to_string(C.Left) + ", " + std::to_string(C.Top));
        Far->SetBounds(C.Left, C.Top, 20, 20);
        std::unique_ptr<Gdip::TZVGPBitmap> Bitmap;
        ASSERT_NO_THROW(Bitmap = Paint());
        EXPECT_TRUE(NoPixel(*Bitmap, [](int32_t, int32_t, Gdip::TZVGPColor P) { return P != 0xFFFFFFFF; }));
    }
}

TEST_F(FormPaint, AHugeControlShowsJustItsPartInsideTheForm)
{
    Form->SetColor(0xFFFFFFFF);
    auto* Huge = AddSwatch(Form.get(), {0, 10, 100, 20}, Red);
    // The right edge is -2000000000 + 2000000010 = 10, so columns 0 to 9 of rows 10 to 29 show.
    // Leaving the control out for its far left edge would be as wrong as wrapping it.
    Huge->SetBounds(-2000000000, 10, 2000000010, 20);
    const auto Bitmap = Paint();
    EXPECT_TRUE(ColorNear(Bitmap->Pixel(5, 15), Red, 0));
    EXPECT_TRUE(ColorNear(Bitmap->Pixel(15, 15), 0xFFFFFFFF, 0));
    EXPECT_TRUE(ColorNear(Bitmap->Pixel(5, 5), 0xFFFFFFFF, 0));
}

TEST(FormPaintStored, APanelFarOutsideTheFormDoesNotWrapIntoView)
{
    // The reader finds classes by name, so they must be registered before the text is read.
    Vcl::RegisterClasses();
    std::unique_ptr<Rtl::TComponent> Read(
        Rtl::ReadComponentText(ZV::Dravik::Testing::DataFileBytes("form-far-panel-wraps-into-view.form"), nullptr));
    auto* Form = dynamic_cast<Vcl::TForm*>(Read.get());
    ASSERT_NE(Form, nullptr);
    Gdip::TZVGPBitmap Bitmap(Form->Width(), Form->Height());
    Form->PaintToSurface(Bitmap.Surface());
    EXPECT_TRUE(NoPixel(Bitmap, [](int32_t, int32_t, Gdip::TZVGPColor P) { return P != 0xFFFFFFFF; }));
}

TEST_F(FormPaint, PaintingNowhereRaises)
{
    EXPECT_THROW(Form->PaintToSurface(nullptr), Rtl::Exception);
}

TEST_F(FormPaint, SaveToPNGWritesWhatPaintToSurfaceDraws)
{
    AddSwatch(Form.get(), {10, 10, 30, 25}, Red);
    AddSwatch(Form.get(), {50, 30, 80, 50}, Blue);
    const std::string FileName = std::string(ZV_TEST_OUTPUT_DIR) + "/vcl-form-two-swatches.png";
    // Removes the picture of an earlier run, so a save that writes nothing cannot pass by it.
    std::remove(FileName.c_str());
    Form->SaveToPNG(FileName);
    const std::unique_ptr<Gdip::TZVGPBitmap> Saved(Gdip::TZVGPBitmap::LoadFromPNG(FileName));
    const auto Painted = Paint();
    ASSERT_EQ(Saved->Width(), 100);
    ASSERT_EQ(Saved->Height(), 80);
    EXPECT_TRUE(NoPixel(*Saved, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) { return C != Painted->Pixel(X, Y); }));
    // Guards against two pictures that agree only because both are empty.
    EXPECT_EQ(Saved->Pixel(15, 15), Red);

    EXPECT_THROW(Form->SaveToPNG("/nonexistent-folder/form.png"), Rtl::Exception);
}

} // namespace
