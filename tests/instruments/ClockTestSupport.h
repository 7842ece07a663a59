#pragma once
// A clock placed on a form of its own size and painted into a bitmap, and the angles its hands
// carry, for the tests of the time instruments.

#include "framework/ZV.Dravik.Flavour.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TypInfo.h"
#include "platform/svg/SVGDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::Testing {

// Degrees into 0 .. 360.
inline double Normalised(double Degrees)
{
    const double D = std::fmod(Degrees, 360);
    return D < 0 ? D + 360 : D;
}

// The direction from A to B in degrees clockwise from 12 o'clock, on screen (y down).
inline double Heading(const Gfx::TPointF& A, const Gfx::TPointF& B)
{
    return Normalised(std::atan2(B.X - A.X, -(B.Y - A.Y)) * 180 / std::numbers::pi);
}

// How far M turns a direction, in degrees clockwise on screen: where it takes 12 o'clock, from
// its linear part alone (row vectors, as points are transformed).
inline double TurnOf(const Gfx::TMatrix& M)
{
    return Normalised(std::atan2(-double(M.m21), double(M.m22)) * 180 / std::numbers::pi);
}

// Where a circular gauge's hand, drawn pointing to 9 o'clock, points under its matrix.
inline double CircularHandAngle(const Gfx::TMatrix& M) { return Normalised(TurnOf(M) - 90); }

// The difference of two headings, the short way round.
inline double HeadingError(double A, double B)
{
    const double D = Normalised(A - B);
    return D > 180 ? 360 - D : D;
}

// The names a class publishes itself, between the control's place and the framework's
// properties, in their order.
inline std::vector<std::string> OwnPublishedNames(const Rtl::TPropertyTable& Table)
{
    std::vector<std::string> Names;
    for (const Rtl::TPropertyInfo& Info : Table) {
        if (Info.Name() == "Align")
            break;
        if (Info.Name() != "Left" && Info.Name() != "Top")
            Names.push_back(Info.Name());
    }
    return Names;
}

// The class's own properties a component's form text stores, in their order: the names on the
// lines of its first level, before any '.' of a sub-object, that Table publishes before the
// framework's. Which of the framework's properties are stored is the flavour's own.
inline std::vector<std::string> StoredOwnNames(const std::string& FormText, const Rtl::TPropertyTable& Table)
{
    const std::vector<std::string> Own = OwnPublishedNames(Table);
    std::vector<std::string> Names;
    for (size_t At = FormText.find("\n  "); At != std::string::npos; At = FormText.find("\n  ", At + 1)) {
        const size_t Start = At + 3;
        if (Start >= FormText.size() || FormText[Start] == ' ')
            continue;
        const std::string Name = FormText.substr(Start, FormText.find_first_of(" .", Start) - Start);
        if (std::find(Own.begin(), Own.end(), Name) != Own.end())
            Names.push_back(Name);
    }
    return Names;
}

template <class TInstrument>
class ClockOnForm : public ::testing::Test {
protected:
    explicit ClockOnForm(int32_t Width, int32_t Height) : FWidth(Width), FHeight(Height)
    {
        Form->SetBounds(0, 0, Width, Height);
        Clock = Rtl::New<TInstrument>(Form.get());
        Clock->SetParent(Form.get());
        Clock->SetBounds(0, 0, Width, Height);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(FWidth, FHeight);
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    // Paints once, so the layers are fresh, and forgets the repaint requests so far.
    void Settle()
    {
        Paint();
        Repaints = Clock->InvalidateCount();
    }
    int32_t NewRepaints() const { return Clock->InvalidateCount() - Repaints; }

    bool Has(std::string_view Id) const
    {
        Svg::TSVGElement* Found = nullptr;
        return Clock->SVG().IdTable().TryGetValue(Id, Found) && Found;
    }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!Clock->SVG().IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("the drawing has no element " + std::string(Id));
        return *Found;
    }

    std::unique_ptr<TFrameworkForm> Form{Rtl::New<TFrameworkForm>(nullptr)};
    TInstrument* Clock = nullptr;
    int32_t Repaints = 0;

private:
    int32_t FWidth, FHeight;
};

} // namespace ZV::Dravik::Testing
