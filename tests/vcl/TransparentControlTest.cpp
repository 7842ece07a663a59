/*
 * Tests controls that draw over their parent without filling their own background, and the lookup
 * of an interface on a control. A control that logs its steps is painted through a form, which
 * shows the order of steps and events and how undrawn parts let the parent through. The interface
 * tests use one control and one panel that implement IZVGPControl and ask for it through base
 * class pointers.
 */
#include "platform/gdiplus/IZVGPControl.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVTransparentControl.h"
#include "platform/rtl/Supports.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Logs its painting steps; DoPaint draws a half-transparent black square in its middle.
class TStepControl : public Gdip::TZVCustomTransparentGraphicControl {
public:
    std::vector<std::string> Log;

protected:
    void DoPainting() override
    {
        // Logged before the inherited call, so the event the base class fires comes after this
        // entry.
        Log.push_back("DoPainting");
        Gdip::TZVCustomTransparentGraphicControl::DoPainting();
    }
    void DoPaint() override
    {
        Log.push_back("DoPaint");
        cairo_t* Context = Canvas()->Handle();
        cairo_set_source_rgba(Context, 0, 0, 0, 0.5);
        // For a 40 by 40 control this is the square from 10 to 30; the border around it stays
        // undrawn.
        cairo_rectangle(Context, Width() / 4, Height() / 4, Width() / 2, Height() / 2);
        cairo_fill(Context);
    }
    void DoPainted() override
    {
        Log.push_back("DoPainted");
        // The inherited step must run, or OnPaint would be missing from the log.
        Gdip::TZVCustomTransparentGraphicControl::DoPainted();
    }
};

TEST(TransparentControl, PaintRunsEachStepOnceInOrderWithTheEventsInside)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    Form->SetBounds(0, 0, 40, 40);
    auto* Control = Rtl::New<TStepControl>(Form.get());
    Control->SetBounds(0, 0, 40, 40);
    Control->SetParent(Form.get());
    // The handlers capture local variables by reference, which is sound because painting happens
    // within this test.
    Control->OnPainting = [&](Rtl::TObject* Sender) {
        EXPECT_EQ(Sender, Control);
        Control->Log.push_back("OnPainting");
    };
    Control->OnPaint = [&](Rtl::TObject* Sender) {
        EXPECT_EQ(Sender, Control);
        Control->Log.push_back("OnPaint");
    };
    Gdip::TZVGPBitmap Bitmap(40, 40);
    Form->PaintToSurface(Bitmap.Surface());
    // Comparing the whole list catches a step run twice or out of turn as well as a missing one.
    // OnPaint comes last, after DoPainted, not with DoPaint.
    EXPECT_EQ(Control->Log,
              (std::vector<std::string>{"DoPainting", "OnPainting", "DoPaint", "DoPainted", "OnPaint"}));
}

TEST(TransparentControl, WhatItLeavesUndrawnShowsTheParentBeneath)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    Form->SetBounds(0, 0, 60, 60);
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    Panel->SetBounds(10, 10, 40, 40);
    Panel->SetColor(0xFFFF0000);
    Panel->SetParent(Form.get());
    auto* Control = Rtl::New<TStepControl>(Form.get());
    Control->SetBounds(0, 0, 40, 40);
    Control->SetParent(Panel);
    Gdip::TZVGPBitmap Bitmap(60, 60);
    Form->PaintToSurface(Bitmap.Surface());
    // The control covers 10 to 50 of the form and its square 20 to 40, so this pixel lies in the
    // control but outside the square.
    EXPECT_EQ(Bitmap.Pixel(12, 12), 0xFFFF0000u) << "outside the square: the panel";
    // Black at half opacity over red halves the red channel: 255 becomes about 128, or 0x80.
    EXPECT_TRUE(PixelChecks::ColorNear(Bitmap.Pixel(30, 30), 0xFF800000, 2)) << "the square over the panel";
    EXPECT_EQ(Bitmap.Pixel(5, 5), 0xFFF0F0F0u);
}

// Offers the interface as the SVG host does.
class TMatrixControl : public Gdip::TZVCustomTransparentGraphicControl, public Gdip::IZVGPControl {
public:
    Gfx::TMatrix GetAbsoluteMatrix() const override { return Gfx::CreateTranslateZVMatrix(1, 2); }
    Gfx::TMatrix GetMatrix() const override { return Gfx::ZVIdentityMatrix(); }
    float GetOpacity() const override { return 1.0f; }
    // Keeps the value where the test can read it, to show that a call through the interface
    // reached this object.
    void SetOpacity(float Value) override { Opacity = Value; }
    float Opacity = 1.0f;
};

// Its matrices differ from those of TMatrixControl, so the test can tell which object answered.
class TMatrixPanel : public Vcl::TPanel, public Gdip::IZVGPControl {
public:
    Gfx::TMatrix GetAbsoluteMatrix() const override { return Gfx::CreateScaleZVMatrix(2, 2); }
    Gfx::TMatrix GetMatrix() const override { return Gfx::CreateScaleZVMatrix(2, 2); }
    float GetOpacity() const override { return 1.0f; }
    void SetOpacity(float) override {}
};

TEST(TransparentControl, SupportsFindsTheInterfaceOnlyWhereItIsImplemented)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    auto* Offering = Rtl::New<TMatrixControl>(Form.get());
    auto* Plain = Rtl::New<TStepControl>(Form.get());
    // TControl has no tie to the interface, so the lookup must go by the object's real type and
    // not by the pointer's.
    Vcl::TControl* AsControl = Offering;

    Gdip::IZVGPControl* Found = Rtl::Supports<Gdip::IZVGPControl>(AsControl);
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found->GetAbsoluteMatrix(), Gfx::CreateTranslateZVMatrix(1, 2));
    Found->SetOpacity(0.25f);
    EXPECT_EQ(Offering->Opacity, 0.25f);

    // The same pointer type as before, but the object does not implement the interface, so the
    // answer is null.
    EXPECT_EQ(Rtl::Supports<Gdip::IZVGPControl>(static_cast<Vcl::TControl*>(Plain)), nullptr);
    // A null control is allowed and gives null, so callers need no check of their own.
    EXPECT_EQ(Rtl::Supports<Gdip::IZVGPControl>(static_cast<Vcl::TControl*>(nullptr)), nullptr);

    // The host asks its parent, which is a TWinControl.
    auto* Panel = Rtl::New<TMatrixPanel>(Form.get());
    Panel->SetParent(Form.get());
    Plain->SetParent(Panel);
    const Gdip::IZVGPControl* ParentOffer = Rtl::Supports<Gdip::IZVGPControl>(Plain->Parent());
    ASSERT_NE(ParentOffer, nullptr);
    EXPECT_EQ(ParentOffer->GetMatrix(), Gfx::CreateScaleZVMatrix(2, 2));
    // The panel's parent is the form, which does not offer the interface; the lookup must not fall
    // back to the panel.
    EXPECT_EQ(Rtl::Supports<Gdip::IZVGPControl>(Panel->Parent()), nullptr);
    EXPECT_STREQ(Gdip::IZVGPControl::IID, "{29B77605-60C2-4986-96FD-FA0C806464DA}");
}

} // namespace
