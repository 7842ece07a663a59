#pragma once
// A catalogue instrument placed on a form of its own size: painted into a bitmap, clicked at
// the points where the paint shows its drawing's elements, its elements looked up by id.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace ZV::Dravik::Testing {

template <class TInstrument>
class CatalogueOnForm : public ::testing::Test {
protected:
    explicit CatalogueOnForm(int32_t Width = TZVSVGCustomInstrument::DefaultSide,
                             int32_t Height = TZVSVGCustomInstrument::DefaultSide)
    {
        Form->SetBounds(0, 0, Width, Height);
        Instrument = Rtl::New<TInstrument>(Form.get());
        Instrument->SetParent(Form.get());
        Instrument->SetBounds(0, 0, Width, Height);
        Instrument->SetOnChange([this](Rtl::TObject*) { ++Changes; });
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!Instrument->SVG().IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("the drawing has no element " + std::string(Id));
        return *Found;
    }

    // Where the paint puts a point of the drawing, in the control's coordinates.
    Gfx::TPointF ToControl(const Gfx::TPointF& P)
    {
        const Gfx::TRectF R = Instrument->GetDrawRect();
        return Gfx::ZVTransformPoint(
            P, Gfx::ZVMatrixMultiply(Instrument->SVG().FitToRect(R), Instrument->PaintMatrix()));
    }

    // The centre of an element's own bounds (its own matrix applied).
    static Gfx::TPointF CentreOf(const Svg::TSVGGraphicElement& Element)
    {
        return Gfx::ZVCenterPoint(Element.GetTransformedBounds(Gfx::ZVIdentityMatrix()));
    }

    static TMouseCoordinate Coordinate(float Value) { return static_cast<TMouseCoordinate>(Rtl::Round(Value)); }

    // A release at a point of the drawing, as the paint shows it.
    void ReleaseAt(const Gfx::TPointF& DrawingPoint, TShiftState Shift = {},
                   TMouseButton Button = Framework::mbLeft)
    {
        const Gfx::TPointF P = ToControl(DrawingPoint);
        Instrument->MouseUp(Button, Shift, Coordinate(P.X), Coordinate(P.Y));
    }

    static Gdip::TZVGPColor PixelAt(const Gdip::TZVGPBitmap& Bitmap, const Gfx::TPointF& ControlPoint)
    {
        return Bitmap.Pixel(Rtl::ClampToInt32(ControlPoint.X), Rtl::ClampToInt32(ControlPoint.Y));
    }

    std::unique_ptr<TFrameworkForm> Form{Rtl::New<TFrameworkForm>(nullptr)};
    TInstrument* Instrument = nullptr;
    int Changes = 0;
};

} // namespace ZV::Dravik::Testing
