#pragma once
// A test instrument of 200 by 200 placed on a form of its size, painted into a bitmap, with
// the drawing's coordinates mapped to the bitmap's pixels.

#include "TestInstrument.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/RtlMath.h"
#include "platform/vcl/Form.h"

#include <gtest/gtest.h>

#include <memory>

namespace ZV::Dravik::Testing {

inline constexpr TZVGPColor FormColor = 0xFFF0F0F0;

template <class TInstrument = TTestInstrument>
class InstrumentOnForm : public ::testing::Test {
protected:
    // The fixture's view box runs from -5 to 105 both ways.
    static constexpr double ViewOrigin = -5;
    static constexpr double ViewSize = 110;
    static constexpr int32_t Side = 200;

    InstrumentOnForm()
    {
        Form->SetBounds(0, 0, Side, Side);
        Form->SetColor(FormColor);
        Instrument = Rtl::New<TInstrument>(Form.get());
        Instrument->SetParent(Form.get());
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    // The painted colour at drawing point (X, Y).
    TZVGPColor PixelAt(double X, double Y)
    {
        return Paint()->Pixel(ToPixel(X), ToPixel(Y));
    }

    static int32_t ToPixel(double Coordinate)
    {
        return Rtl::RoundToInt32((Coordinate - ViewOrigin) * Side / ViewSize);
    }

    // Turning buffering off clears the stale flag, so that a later stale mark shows; the
    // calls recorded so far are forgotten.
    void ClearStale()
    {
        Instrument->SetBuffered(true);
        Instrument->SetBuffered(false);
        Instrument->Calls.clear();
    }

    // Initialisation empties the drawing's decoration; this square fills the box from 10 to 90.
    void ShowSquareDecoration()
    {
        Gfx::TZVPathData Square;
        Square.SetPathString("M 10,10 90,10 90,90 10,90 Z");
        Instrument->SetDecorationPath(Square);
    }

    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
    TInstrument* Instrument = nullptr;
};

} // namespace ZV::Dravik::Testing
