#pragma once
// A circular gauge of 400 by 400 on a form of its size, so that one pixel is one unit of the
// drawing's view box; its protected members opened for the tests.

#include "framework/ZV.Dravik.Instruments.CircularMath.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "platform/vcl/Form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace CircularGaugeTest {

using ZV::Dravik::TZVCustomCircularGauge;
using TGauge = TZVCustomCircularGauge;
using TPart = TGauge::TPart;
using TParts = TGauge::TParts;
using THand = TGauge::THand;
using THands = TGauge::THands;
using TMarker = TGauge::TMarker;

// The dial centre in the layer's coordinates, where the hands turn.
inline const Gfx::TPointF Pivot{200, 852.36224f};
inline constexpr float LayerDy = -652.36223f;

class TGaugeUnderTest : public TZVCustomCircularGauge {
public:
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::DoUpdateElement;
    using TZVCustomCircularGauge::GetClosestMajorMarker;
    using TZVCustomCircularGauge::GetDefaultLabels;
    using TZVCustomCircularGauge::IsCaptionStored;
    using TZVCustomCircularGauge::IsDefaultValue;
    using TZVCustomCircularGauge::IsDetailTextStored;
    using TZVCustomCircularGauge::IsHandsStored;
    using TZVCustomCircularGauge::IsLabelsStored;
    using TZVCustomCircularGauge::IsMaxStored;
    using TZVCustomCircularGauge::IsMinStored;
    using TZVCustomCircularGauge::LittleHandColor;
    using TZVCustomCircularGauge::ThinHandColor;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MajorMarkers;
    using TZVCustomCircularGauge::Max;
    using TZVCustomCircularGauge::Min;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkers;
    using TZVCustomCircularGauge::PresetCaption;
    using TZVCustomCircularGauge::PresetDetailText;
    using TZVCustomCircularGauge::PresetHands;
    using TZVCustomCircularGauge::PresetRange;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetLittleHandColor;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMajorMarkers;
    using TZVCustomCircularGauge::SetMax;
    using TZVCustomCircularGauge::SetMin;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkers;
    using TZVCustomCircularGauge::SetStartAngle;
    using TZVCustomCircularGauge::SetStopAngle;
    using TZVCustomCircularGauge::SetThinHandColor;
    using TZVCustomCircularGauge::SetTime;
    using TZVCustomCircularGauge::SetValue;
    using TZVCustomCircularGauge::StartAngle;
    using TZVCustomCircularGauge::StopAngle;
    using TZVCustomCircularGauge::Time;
    using TZVCustomCircularGauge::Value;

    // Writes the range past the setters, as a subclass may.
    void ForceRange(float Min, float Max)
    {
        FMin = Min;
        FMax = Max;
    }

    template <class T = Svg::TSVGGraphicElement>
    T& Element(const std::string& Id)
    {
        T* Found = nullptr;
        if (!FSVG->IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("the drawing has no element " + Id);
        return *Found;
    }
};

// Where a point R units out from the pivot at Angle (degrees clockwise from 12 o'clock) lies.
inline Gfx::TPointF AtAngle(double Angle, double R)
{
    const double A = Angle * std::numbers::pi / 180;
    return {static_cast<float>(Pivot.X + R * std::sin(A)), static_cast<float>(Pivot.Y - R * std::cos(A))};
}

// Where the point at R units along a hand at rest (pointing to 9 o'clock) is now.
inline Gfx::TPointF HandPoint(Svg::TSVGGraphicElement& Hand, double R)
{
    return Gfx::ZVTransformPoint({static_cast<float>(Pivot.X - R), Pivot.Y}, Hand.Matrix());
}

class CircularGaugeOnForm : public ::testing::Test {
protected:
    static constexpr int32_t Side = 400;

    CircularGaugeOnForm() : Gauge(PlaceGauge(*Form)) {}

    // A gauge filling Form, which is made the gauge's size.
    static TGaugeUnderTest* PlaceGauge(ZV::Dravik::TFrameworkForm& On)
    {
        On.SetBounds(0, 0, Side, Side);
        auto* Placed = Rtl::New<TGaugeUnderTest>(&On);
        Placed->SetParent(&On);
        Placed->SetBounds(0, 0, Side, Side);
        return Placed;
    }

    static std::unique_ptr<Gdip::TZVGPBitmap> PaintForm(ZV::Dravik::TFrameworkForm& Painted)
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Side, Side);
        Painted.PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint() { return PaintForm(*Form); }

    // The painted colour at a point of the layer's coordinates.
    static Gdip::TZVGPColor PixelAt(const Gdip::TZVGPBitmap& B, const Gfx::TPointF& P)
    {
        return B.Pixel(Rtl::ClampToInt32(P.X), Rtl::ClampToInt32(P.Y + LayerDy));
    }

    // Paints once, so the layers are fresh, and forgets the repaint requests so far.
    void Settle()
    {
        Paint();
        Repaints = Gauge->InvalidateCount();
    }
    int32_t NewRepaints() const { return Gauge->InvalidateCount() - Repaints; }

    Svg::TSVGGraphicElement& E(const std::string& Id) { return Gauge->Element(Id); }

    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
    TGaugeUnderTest* Gauge;
    int32_t Repaints = 0;
};

} // namespace CircularGaugeTest
