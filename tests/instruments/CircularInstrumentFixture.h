#pragma once
// A circular instrument of 400 by 400 on a form of its size, so that one pixel is one unit of
// the shared drawing's view box, with the geometry its tests read hands and clicks by.

#include "framework/ZV.Dravik.Instruments.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace ZV::Dravik::Testing {

// The dial centre in the layer's coordinates, where the hands turn, and the layer's offset
// from the view box.
inline const Gfx::TPointF DialPivot{200, 852.36224f};
inline constexpr float DialLayerDy = -652.36223f;

// Where a point R units out from the dial centre at Angle (degrees clockwise from 12 o'clock)
// lies, in the layer's coordinates.
inline Gfx::TPointF DialPoint(double Angle, double R)
{
    const double A = Angle * std::numbers::pi / 180;
    return {static_cast<float>(DialPivot.X + R * std::sin(A)), static_cast<float>(DialPivot.Y - R * std::cos(A))};
}

// Where a hand drawn pointing to 9 o'clock points now, in degrees clockwise from 12 o'clock
// within 0 .. 360.
inline double PointingAngle(const Svg::TSVGGraphicElement& Hand)
{
    const Gfx::TPointF Tip = Gfx::ZVTransformPoint({DialPivot.X - 100, DialPivot.Y}, Hand.Matrix());
    const double Angle = std::atan2(Tip.X - DialPivot.X, DialPivot.Y - Tip.Y) * 180 / std::numbers::pi;
    return Angle < 0 ? Angle + 360 : Angle;
}

// The angle between two directions, the shorter way round.
inline double DirectionGap(double A, double B)
{
    const double D = std::fmod(std::abs(A - B), 360);
    return D > 180 ? 360 - D : D;
}

// Form text names the library's classes.
inline const bool DravikClassesRegistered = (RegisterDravikClasses(), true);

// The names a class lists between the place and the framework's own properties, in order.
inline std::vector<std::string> ClassPropertyNames(const TZVSVGControl& Control)
{
    const auto& All = Control.PublishedProperties()->Properties();
    const size_t First = TZVSVGControl::PositionProperties().size();
    const size_t Last = All.size() - TZVSVGControl::FrameworkProperties(0, 0).size();
    std::vector<std::string> Names;
    for (size_t I = First; I < Last; ++I)
        Names.push_back(All[I].Name());
    return Names;
}

// The properties of the class's own list that its form text writes, in order, sub-properties
// by their dotted names ("Font.Size"); the place and the framework's properties, which differ
// between the flavours, are left out.
inline std::vector<std::string> StoredClassProperties(TZVSVGControl& Control)
{
    const std::vector<std::string> Own = ClassPropertyNames(Control);
    std::vector<std::string> Stored;
    std::istringstream Text(Rtl::WriteComponentText(Control));
    for (std::string Line; std::getline(Text, Line);) {
        // Only the control's own lines: two spaces in, a name, then " = ".
        if (Line.size() < 3 || Line.compare(0, 2, "  ") != 0 || Line[2] == ' ')
            continue;
        const std::string Name = Line.substr(2, Line.find(" = ") - 2);
        if (std::find(Own.begin(), Own.end(), Name.substr(0, Name.find('.'))) != Own.end())
            Stored.push_back(Name);
    }
    return Stored;
}

// The instrument written into form text and read back as a new one.
template <class TInstrument>
std::unique_ptr<TInstrument> ReadBack(const std::string& Text)
{
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Instrument = dynamic_cast<TInstrument*>(Read.get());
    if (!Instrument)
        throw Rtl::Exception("the text holds no instrument of the class written");
    Read.release();
    return std::unique_ptr<TInstrument>(Instrument);
}

template <class TInstrument>
std::unique_ptr<TInstrument> RoundTrip(TInstrument& Written)
{
    return ReadBack<TInstrument>(Rtl::WriteComponentText(Written));
}

template <class TInstrument>
class CircularInstrumentOnForm : public ::testing::Test {
protected:
    static constexpr int32_t Side = 400;

    CircularInstrumentOnForm()
    {
        Form->SetBounds(0, 0, Side, Side);
        Instrument = Rtl::New<TInstrument>(Form.get());
        Instrument->SetParent(Form.get());
        Instrument->SetBounds(0, 0, Side, Side);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Side, Side);
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    // The painted colour at a point of the layer's coordinates.
    static TZVGPColor PixelAt(const Gdip::TZVGPBitmap& B, const Gfx::TPointF& P)
    {
        return B.Pixel(Rtl::ClampToInt32(P.X), Rtl::ClampToInt32(P.Y + DialLayerDy));
    }

    // The element of that id, or nullptr when the drawing no longer has one.
    Svg::TSVGGraphicElement* Find(const std::string& Id)
    {
        Svg::TSVGGraphicElement* Found = nullptr;
        Instrument->SVG().IdTable().TryGetValue(Id, Found);
        return Found;
    }

    Svg::TSVGGraphicElement& E(const std::string& Id)
    {
        Svg::TSVGGraphicElement* Found = Find(Id);
        if (!Found)
            throw Rtl::Exception("the drawing has no element " + Id);
        return *Found;
    }

    double HandAngle(const std::string& Id) { return PointingAngle(E(Id)); }

    // The texts of the generated labels, in marker order.
    std::vector<std::string> LabelTexts()
    {
        std::vector<std::string> Texts;
        for (Svg::TSVGElement* Label : E("MeasurementLabels").Items())
            Texts.push_back(dynamic_cast<Svg::TSVGCustomText&>(*Label->Items()[0]).Text());
        return Texts;
    }

    std::unique_ptr<TFrameworkForm> Form{Rtl::New<TFrameworkForm>(nullptr)};
    TInstrument* Instrument = nullptr;
};

} // namespace ZV::Dravik::Testing
