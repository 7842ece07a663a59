#pragma once
// An instrument placed on a form of its own size, painted into a bitmap, with points of its
// drawing mapped to the bitmap's pixels as a paint maps them; its protected members opened
// by a subclass of the test's own.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::Testing {

inline constexpr TZVGPColor FormColor = 0xFFF0F0F0;

// The element Id of Instrument's drawing as a T; an exception names a missing one.
template <class T = Svg::TSVGGraphicElement>
T& ElementOf(TZVSVGControl& Instrument, std::string_view Id)
{
    T* Found = nullptr;
    if (!Instrument.SVG().IdTable().TryGetValue(Id, Found) || !Found)
        throw Rtl::Exception("the drawing has no element " + std::string(Id));
    return *Found;
}

// The stop colours of a gradient, in order.
inline std::vector<TZVGPColor> StopColors(Svg::TSVGCustomGradient& Gradient)
{
    std::vector<TZVGPColor> Colors;
    for (Svg::TSVGElement* Stop : Gradient.Items())
        Colors.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
    return Colors;
}

template <class TInstrument>
class InstrumentOnForm : public ::testing::Test {
protected:
    InstrumentOnForm(int32_t Width, int32_t Height)
    {
        Form->SetBounds(0, 0, Width, Height);
        Instrument = Rtl::New<TInstrument>(Form.get());
        Instrument->SetParent(Form.get());
        Instrument->SetBounds(0, 0, Width, Height);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    // Where a point of the own coordinates of element Space (its matrix and its ancestors'
    // applied; the drawing's user units when Space is empty) lands on the form.
    Gfx::TPointF ToPixel(std::string_view Space, Gfx::TPointF P)
    {
        for (Svg::TSVGElement* E = Space.empty() ? nullptr : &ElementOf(*Instrument, Space); E; E = E->Parent())
            if (auto* Graphic = dynamic_cast<Svg::TSVGGraphicElement*>(E))
                P = Gfx::ZVTransformPoint(P, Graphic->Matrix());
        return Gfx::ZVTransformPoint(P, Instrument->SVG().FitToRect(Instrument->GetDrawRect()));
    }

    static TZVGPColor PixelAt(const Gdip::TZVGPBitmap& B, Gfx::TPointF P)
    {
        return B.Pixel(Rtl::RoundToInt32(P.X), Rtl::RoundToInt32(P.Y));
    }
    // The colour painted at a point of Space's own coordinates.
    TZVGPColor ColorAt(const Gdip::TZVGPBitmap& B, std::string_view Space, Gfx::TPointF P)
    {
        return PixelAt(B, ToPixel(Space, P));
    }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        return ElementOf<T>(*Instrument, Id);
    }
    std::vector<TZVGPColor> Stops(std::string_view Id) { return StopColors(E<Svg::TSVGCustomGradient>(Id)); }

    // Paints once, so that the layers are fresh, and forgets the repaint requests so far.
    void Settle()
    {
        Paint();
        Repaints = Instrument->InvalidateCount();
    }
    int32_t NewRepaints() const { return Instrument->InvalidateCount() - Repaints; }

    std::unique_ptr<TFrameworkForm> Form{Rtl::New<TFrameworkForm>(nullptr)};
    TInstrument* Instrument = nullptr;
    int32_t Repaints = 0;
};

} // namespace ZV::Dravik::Testing
