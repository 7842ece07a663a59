// The FMX stand-in: controls with Single geometry, their update bracket, scenes and bitmaps,
// forms painted into a surface.

#include "platform/fmx/Bitmap.h"
#include "platform/fmx/Form.h"
#include "platform/rtl/Exceptions.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using PixelChecks::ColorNear;

// Fills itself with one colour and logs the virtual calls it receives, so tests can check both the
// pixels and the order of calls.
class TSwatch : public Fmx::TControl {
public:
    Fmx::TAlphaColor Color = 0xFFFF0000;
    std::vector<std::string> Log;

protected:
    void Paint() override
    {
        Canvas().Clear(Color);
        Log.push_back("Paint");
    }
    void Resize() override
    {
        Log.push_back("Resize");
        Fmx::TControl::Resize();
    }
    // The text records whether the update count had already dropped when the hook ran, which a
    // plain entry could not show.
    void DoEndUpdate() override { Log.push_back(IsUpdating() ? "DoEndUpdate while updating" : "DoEndUpdate"); }
};

struct TFormWithSwatch {
    std::unique_ptr<Fmx::TForm> Form{Rtl::New<Fmx::TForm>(nullptr)};
    // Made from Form.get(), so Form has to stay declared before it: members are initialised in the
    // order of declaration.
    TSwatch* Swatch = Rtl::New<TSwatch>(Form.get());

    TFormWithSwatch()
    {
        Form->SetBounds(0, 0, 40, 30);
        Form->SetColor(0xFF204060);
        Swatch->SetParent(Form.get());
        Swatch->SetBounds(10.5f, 5, 20, 10);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        // A new bitmap for each paint, so nothing from an earlier picture can show through when
        // the swatch is faded or hidden.
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(40, 30);
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }
};

TEST(FmxControl, KeepsSingleGeometryAndClampsOpacity)
{
    TFormWithSwatch F;
    EXPECT_EQ(F.Swatch->Position().X(), 10.5f);
    EXPECT_EQ(F.Swatch->Width(), 20);
    EXPECT_EQ(F.Swatch->GetClipRect(), (Gfx::TRectF{0, 0, 20, 10}));
    // Setting up the form may already have asked for repaints, so only the difference counts.
    const int32_t Repaints = F.Swatch->RepaintCount();
    F.Swatch->Position().SetX(12);
    EXPECT_EQ(F.Swatch->RepaintCount(), Repaints + 1) << "moving asks for a repaint";
    F.Swatch->SetWidth(-3);
    EXPECT_EQ(F.Swatch->Width(), 0);
    // NaN compares false with every number, so a plain test for values below 0 would let it
    // through.
    F.Swatch->SetHeight(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(F.Swatch->Height(), 0);
    for (const auto& [Given, Kept] : {std::pair{1.5f, 1.0f}, {-0.25f, 0.0f}, {0.5f, 0.5f}}) {
        F.Swatch->SetOpacity(Given);
        EXPECT_EQ(F.Swatch->Opacity(), Kept);
    }
}

TEST(FmxControl, OnlyTheOutermostEndUpdateRunsDoEndUpdate)
{
    TFormWithSwatch F;
    F.Swatch->Log.clear();
    // The ignored call must not take the count below zero, or the next BeginUpdate would only
    // bring it back to zero.
    F.Swatch->EndUpdate();
    EXPECT_TRUE(F.Swatch->Log.empty()) << "an EndUpdate without a BeginUpdate is ignored";
    F.Swatch->BeginUpdate();
    F.Swatch->BeginUpdate();
    F.Swatch->EndUpdate();
    EXPECT_TRUE(F.Swatch->IsUpdating());
    EXPECT_TRUE(F.Swatch->Log.empty());
    F.Swatch->EndUpdate();
    EXPECT_EQ(F.Swatch->Log, (std::vector<std::string>{"DoEndUpdate"}));
    EXPECT_FALSE(F.Swatch->IsUpdating());
}

TEST(FmxForm, PaintsItsFillAndItsControlsAtTheirPlacesFadedByTheirOpacity)
{
    TFormWithSwatch F;
    const auto Opaque = F.Paint();
    EXPECT_EQ(Opaque->Pixel(2, 2), 0xFF204060u);
    EXPECT_EQ(Opaque->Pixel(20, 10), 0xFFFF0000u);
    // The swatch spans 10.5 to 30.5, so column 31 is the first one wholly outside it.
    EXPECT_EQ(Opaque->Pixel(31, 10), 0xFF204060u) << "clipped to the control's width";
    F.Swatch->SetOpacity(0.5f);
    const auto Faded = F.Paint();
    // Half of red over 0x204060: red (255 + 32) / 2 is about 0x90, green 64 / 2 is 0x20 and blue
    // 96 / 2 is 0x30. The 2 allows for rounding.
    EXPECT_TRUE(ColorNear(Faded->Pixel(20, 10), 0xFF902030, 2));
    F.Swatch->SetVisible(false);
    EXPECT_EQ(F.Paint()->Pixel(20, 10), 0xFF204060u);
}

TEST(FmxForm, ControlsFarOutsideTheSurfaceAreLeftOutNotWrappedIntoView)
{
    // Past 16777216 a Single no longer holds every whole number, and 2147483647 rounds up to
    // 2147483648, one more than int32_t can take. Infinity and NaN have no integer value at all.
    for (float X : {16777236.0f, 2147483647.0f, -16777236.0f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(X);
        TFormWithSwatch F;
        F.Swatch->Position().SetX(X);
        Gdip::TZVGPBitmap Bitmap(40, 30);
        ASSERT_NO_THROW(F.Form->PaintToSurface(Bitmap.Surface()));
        EXPECT_TRUE(PixelChecks::NoPixel(Bitmap, [](int32_t, int32_t, Gdip::TZVGPColor C) { return C != 0xFF204060; }));
        // The control must be skipped before its Paint, not merely clipped away afterwards.
        EXPECT_TRUE(std::find(F.Swatch->Log.begin(), F.Swatch->Log.end(), "Paint") == F.Swatch->Log.end());
    }
}

TEST(FmxCanvas, ScenesNestAndBitmapsAreDrawnOnlyInsideOne)
{
    Fmx::TBitmap Target(8, 8);
    Fmx::TBitmap Red(2, 2);
    Red.Clear(0xFFFF0000);
    Fmx::TCanvas& Canvas = Target.Canvas();
    EXPECT_THROW(Canvas.DrawBitmap(Red, {0, 0, 2, 2}, {0, 0, 8, 8}, 1), Rtl::Exception);
    EXPECT_THROW(Canvas.EndScene(), Rtl::Exception);
    {
        // Each TScene opens a scene and closes it at the end of the block, which brings the count
        // from 2 back to 0.
        const Fmx::TScene Outer(Canvas);
        const Fmx::TScene Inner(Canvas);
        EXPECT_EQ(Canvas.BeginSceneCount(), 2);
        // The right half of the source fills the left half of the target.
        Red.Canvas().BeginScene();
        Red.Canvas().EndScene();
        // The rectangles are left, top, right, bottom: a source column 1 wide and 2 high is
        // stretched to 4 by 8, so x = 1 turns red and x = 6 stays empty.
        Canvas.DrawBitmap(Red, {1, 0, 2, 2}, {0, 0, 4, 8}, 1, true);
    }
    EXPECT_EQ(Canvas.BeginSceneCount(), 0);
    EXPECT_EQ(Target.Pixels().Pixel(1, 4), 0xFFFF0000u);
    EXPECT_EQ(Target.Pixels().Pixel(6, 4), 0u) << "nothing beyond the destination";
    Target.SetSize(3, 3);
    EXPECT_EQ(Target.Canvas().BeginSceneCount(), 0) << "new pixels, a new canvas";
    EXPECT_EQ(Target.Pixels().Pixel(1, 1), 0u);
}

} // namespace
