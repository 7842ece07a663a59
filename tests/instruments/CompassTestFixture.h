#pragma once
// A compass of 400 by 400 on a form of its size, so that one pixel is one unit of the
// drawing, with lookups of its elements and the repaint requests since the last settle.

#include "instruments/ZV.Dravik.Compass.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace CompassTest {

using ZV::Dravik::TCompassMovablePart;
using ZV::Dravik::TZVCircularCompass;
using ZV::Dravik::TZVCompass;
using ZV::Dravik::TZVGPColor;

// Where a point R units out from Centre lies at Angle (degrees clockwise from 12 o'clock).
inline Gfx::TPointF AtAngle(const Gfx::TPointF& Centre, double Angle, double R)
{
    const double A = Angle * std::numbers::pi / 180;
    return {static_cast<float>(Centre.X + R * std::sin(A)), static_cast<float>(Centre.Y - R * std::cos(A))};
}

// The rotation by Angle degrees about Centre, as the compasses set it.
inline Gfx::TMatrix Turn(const Gfx::TPointF& Centre, double Angle)
{
    return Gfx::CreateRotationZVMatrix(Centre, static_cast<float>(Rtl::DegToRad(Angle)));
}

inline ::testing::AssertionResult MatrixNear(const Gfx::TMatrix& Actual, const Gfx::TMatrix& Expected)
{
    // Where the matrices take two points tells them apart; a rotation about a far centre
    // carries its small errors into the translation.
    for (const Gfx::TPointF P : {Gfx::TPointF{0, 0}, Gfx::TPointF{400, 400}}) {
        const Gfx::TPointF A = Gfx::ZVTransformPoint(P, Actual);
        const Gfx::TPointF E = Gfx::ZVTransformPoint(P, Expected);
        if (std::abs(A.X - E.X) > 1e-2 || std::abs(A.Y - E.Y) > 1e-2)
            return ::testing::AssertionFailure() << "(" << P.X << ", " << P.Y << ") goes to (" << A.X << ", " << A.Y
                                                 << "), not to (" << E.X << ", " << E.Y << ")";
    }
    return ::testing::AssertionSuccess();
}

template <class TCompass>
class CompassOnForm : public ::testing::Test {
protected:
    static constexpr int32_t Side = 400;

    CompassOnForm()
    {
        Form->SetBounds(0, 0, Side, Side);
        Compass = Rtl::New<TCompass>(Form.get());
        Compass->SetParent(Form.get());
        Compass->SetBounds(0, 0, Side, Side);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Side, Side);
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    static TZVGPColor PixelAt(const Gdip::TZVGPBitmap& B, const Gfx::TPointF& P)
    {
        return B.Pixel(Rtl::RoundToInt32(P.X), Rtl::RoundToInt32(P.Y));
    }

    // Pixels within Radius of P whose channels all lie below Level (ink on a light face) or,
    // with Above, all above it (ink on a dark one).
    static int InkNear(const Gdip::TZVGPBitmap& B, const Gfx::TPointF& P, int Radius, int Level, bool Above = false)
    {
        int Count = 0;
        for (int Y = -Radius; Y <= Radius; ++Y)
            for (int X = -Radius; X <= Radius; ++X) {
                const TZVGPColor C = B.Pixel(Rtl::RoundToInt32(P.X) + X, Rtl::RoundToInt32(P.Y) + Y);
                const int R = (C >> 16) & 0xFF, G = (C >> 8) & 0xFF, Bl = C & 0xFF;
                Count += Above ? (R > Level && G > Level && Bl > Level) : (R < Level && G < Level && Bl < Level);
            }
        return Count;
    }

    // Paints once, so the layers are fresh, and forgets the repaint requests so far.
    void Settle()
    {
        Paint();
        Repaints = Compass->InvalidateCount();
    }
    int32_t NewRepaints() const { return Compass->InvalidateCount() - Repaints; }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!Compass->SVG().IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("the drawing has no element " + std::string(Id));
        return *Found;
    }

    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
    TCompass* Compass = nullptr;
    int32_t Repaints = 0;
};

} // namespace CompassTest
