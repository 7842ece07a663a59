#pragma once
// The compasses: one with a metallic drawing of its own, and one on the circular gauge. Both
// show an angle in degrees clockwise from 12 o'clock by turning the part Rotate chooses.

#include "framework/ZV.Dravik.Instruments.h"

#include "platform/rtl/RtlMath.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// What turns: the needle (the hand), the face without its rose (the markers and labels), or
// the face with the rose (the whole dial).
enum class TCompassMovablePart : int32_t { cmpNeedle, cmpFace, cmpFaceNRose };

// The identifiers by ordinal, as form streaming writes and reads them.
const std::vector<std::string>& CompassMovablePartIdentifiers();
// EArgumentOutOfRange for a value outside the enumeration, which no form text could name.
void CheckCompassMovablePart(TCompassMovablePart Value);

// What both compasses share: the angle read and set as degrees, minutes and seconds, the steps
// of a change of the turning part, and their published entries for both. TCompass answers
// Angle() (always finite) and takes SetAngle(float).
template <class TCompass>
class TCompassCommon {
public:
    // The angle's whole degrees, towards zero.
    int32_t Degrees() const { return Rtl::ClampToInt32(Self().Angle()); }
    int32_t Minutes() const { return Rtl::ClampToInt32(MinutesPart()); }
    float Seconds() const { return static_cast<float>((MinutesPart() - Minutes()) * 60); }
    // Keeps the fraction of a degree.
    void SetDegrees(int32_t Value)
    {
        const double Angle = Self().Angle();
        Self().SetAngle(static_cast<float>(Angle - Rtl::Trunc(Angle) + Value));
    }
    void SetMinutes(int32_t Value) { SetAngle(Degrees(), Value, Seconds()); }
    void SetSeconds(float Value) { SetAngle(Degrees(), Minutes(), Value); }
    // The angle Degrees + Minutes / 60 + Seconds / 3600, within the range of a float for every
    // argument.
    void SetAngle(int32_t Degrees, int32_t Minutes, float Seconds)
    {
        Self().SetAngle(static_cast<float>(Degrees + Minutes / 60.0 + Seconds / 3600.0));
    }

protected:
    // A change of the turning part to Value (EArgumentOutOfRange outside the enumeration, before
    // anything changed): the part chosen so far returns to its zero pose, Field takes Value and
    // Choose its moving element; then, also when a step raises, the layers are marked stale,
    // the new part turns to the angle and a repaint is asked.
    template <class FChoose, class FMarkStale>
    void ChangeMovablePart(TCompassMovablePart& Field, TCompassMovablePart Value, FChoose&& Choose,
                           FMarkStale&& MarkStale)
    {
        if (Value == Field)
            return;
        CheckCompassMovablePart(Value);
        TCompass& Compass = Self();
        const float Saved = Compass.Angle();
        const auto Finish = [&] {
            MarkStale();
            Compass.SetAngle(Saved);
            Compass.Invalidate();
        };
        try {
            Compass.SetAngle(0.0f);
            Field = Value;
            Choose(Value);
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }

    // Runs Turn with Field set to cmpNeedle, and puts the field back however Turn ends: the
    // drawing is loaded with its needle (or hand) at the current angle whatever part turns.
    template <class F>
    static void TurnAsNeedle(TCompassMovablePart& Field, F&& Turn)
    {
        const TCompassMovablePart Chosen = Field;
        Field = TCompassMovablePart::cmpNeedle;
        try {
            Turn();
        } catch (...) {
            Field = Chosen;
            throw;
        }
        Field = Chosen;
    }

    // The published entries both compasses list: Rotate before Angle, so that a stored angle
    // turns the stored part.
    static Rtl::TPropertyDecl<TCompass, TCompassMovablePart> RotateProperty()
    {
        return Rtl::TPublished<TCompass>::Enumeration("Rotate", CompassMovablePartIdentifiers(), &TCompass::Rotate,
                                                      &TCompass::SetRotate)
            .Default(TCompassMovablePart::cmpFaceNRose);
    }
    static Rtl::TPropertyDecl<TCompass, float> AngleProperty()
    {
        return Rtl::TPublished<TCompass>::Single("Angle", &TCompass::Angle,
                                                 [](TCompass& Compass, float Angle) { Compass.SetAngle(Angle); })
            .Default(0.0f);
    }

private:
    const TCompass& Self() const { return static_cast<const TCompass&>(*this); }
    TCompass& Self() { return static_cast<TCompass&>(*this); }
    // The minutes with their fraction.
    double MinutesPart() const { return (static_cast<double>(Self().Angle()) - Degrees()) * 60; }
};

// The compass with the drawing "CompassMetallicSVG": a metallic frame, a face with a rose,
// numbers, labels and lines, a fixed ring of markers and a two-coloured needle on a knob.
class TZVCompass : public TZVSVGCustomInstrument, public TCompassCommon<TZVCompass> {
public:
    enum class TPart : int32_t {
        cpFrame,
        cpBackface,
        cpBackfaceLines,
        cpRose,
        cpMarkers,
        cpNumbers,
        cpLabels,
        cpNeedle,
        cpNeedleShadow,
        cpKnob
    };
    using TParts = Rtl::TSet<TPart, TPart::cpKnob>;

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // The rose as the decoration, the drawing loaded with the needle upright and the face as
    // the moving element, all parts shown, the dial star.
    void Create(Rtl::TComponent* AOwner) override;

    TCompassMovablePart Rotate() const { return FRotate; }
    // The part chosen so far returns to its zero pose and the new one turns to the angle.
    void SetRotate(TCompassMovablePart Value);
    float Angle() const { return FAngle; }
    // Within 0 .. 360; NaN is taken as 0. Raises no OnChange.
    void SetAngle(float Value);
    using TCompassCommon::SetAngle;
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);
    // Published here, so that code reaches it too.
    using TZVSVGCustomInstrument::GetDecorationPath;
    using TZVSVGCustomInstrument::SetDecorationPath;

    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    // The lines' and the inner circle's paint; 0 means none.
    TZVGPColor BackfaceLinesFillColor() const { return FBackfaceLinesFillColor; }
    void SetBackfaceLinesFillColor(TZVGPColor Value);
    TZVGPColor BackfaceLinesStrokeColor() const { return FBackfaceLinesStrokeColor; }
    void SetBackfaceLinesStrokeColor(TZVGPColor Value);
    TZVGPColor MarkersFillColor() const { return FMarkersFillColor; }
    void SetMarkersFillColor(TZVGPColor Value);
    TZVGPColor MarkersStrokeColor() const { return FMarkersStrokeColor; }
    void SetMarkersStrokeColor(TZVGPColor Value);
    TZVGPColor NumbersFillColor() const { return FNumbersFillColor; }
    void SetNumbersFillColor(TZVGPColor Value);
    TZVGPColor NumbersStrokeColor() const { return FNumbersStrokeColor; }
    void SetNumbersStrokeColor(TZVGPColor Value);
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    void SetLabelsStrokeColor(TZVGPColor Value);
    // The needle's halves, outlined and shaded in lighter and darker shades of the colour.
    TZVGPColor NeedleHighColor() const { return FNeedleHighColor; }
    void SetNeedleHighColor(TZVGPColor Value);
    TZVGPColor NeedleLowColor() const { return FNeedleLowColor; }
    void SetNeedleLowColor(TZVGPColor Value);
    TZVGPColor KnobFillColor() const { return FKnobFillColor; }
    void SetKnobFillColor(TZVGPColor Value);
    TZVGPColor KnobStrokeColor() const { return FKnobStrokeColor; }
    void SetKnobStrokeColor(TZVGPColor Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Loads with the needle turned upright, then makes the face the moving element.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts and design, then the needle or face to the angle.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    // The larger dial shapes for dcStar, dcModern and dcGlobe.
    void UpdateDecoration() override;
    void LoadSVGProperties() override;
    std::string GetSVGResourceName() override;

    // Turns the part Rotate chooses to the angle about its pivot.
    virtual void UpdateNeedle();

private:
    static const TPartElement<TParts> PartElements[11];

    // The edits of the two needle colour setters, on one half's ids.
    void SetNeedleColor(TZVGPColor& Field, TZVGPColor Value, std::string_view Half, std::string_view Shadow);
    // The edits of the two colours shown by a gradient, re-tinted from its first or last stop,
    // or by one element's flat fill.
    void SetShadedColor(TZVGPColor& Field, TZVGPColor Value, std::string_view Gradient, bool FromStart,
                        std::string_view Flat);
    // The knob's four elements take Value flat.
    void PaintKnobFlat(TZVGPColor Value);

    float FAngle = 0;
    TParts FParts;
    TZVGPColor FNeedleHighColor = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FMarkersFillColor = 0;
    TZVGPColor FBackfaceColor = 0;
    TZVGPColor FNeedleLowColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
    TZVGPColor FNumbersFillColor = 0;
    TZVGPColor FMarkersStrokeColor = 0;
    TZVGPColor FKnobFillColor = 0;
    TZVGPColor FNumbersStrokeColor = 0;
    TZVGPColor FBackfaceLinesFillColor = 0;
    TZVGPColor FKnobStrokeColor = 0;
    TZVGPColor FBackfaceLinesStrokeColor = 0;
    TCompassMovablePart FRotate = TCompassMovablePart::cmpNeedle;
};

// The compass on the circular gauge: "N", "E", "S", "W" at four major markers with three
// minor ones between, the dial star and a red big hand. Its angle is the gauge's value on the
// range 0 .. 360, which stays unpublished.
class TZVCircularCompass : public TZVCustomCircularGauge, public TCompassCommon<TZVCircularCompass> {
public:
    // The presets, inside the update bracket, and the dial as the moving element.
    void Create(Rtl::TComponent* AOwner) override;

    TCompassMovablePart Rotate() const { return FRotate; }
    // The part chosen so far returns to its zero pose and the new one turns to the angle; away
    // from north OnChange is raised twice, for the way to north and back.
    void SetRotate(TCompassMovablePart Value);
    float Angle() const { return Value(); }
    // The gauge's value: clamped to 0 .. 360 (NaN to 0), OnChange.
    void SetAngle(float Value) { SetValue(Value); }
    using TCompassCommon::SetAngle;
    // Published here, so that code reaches them too.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkerPath;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Loads with the big hand at the value, then makes the dial the moving element.
    void LoadSVGResource(const std::string& Name) override;
    // Lays the labels out at the major markers; they are directions, not numbers.
    void InitializeNumberLabels() override;
    // Turns the big hand, the markers with the labels, or the dial, as Rotate chooses.
    void UpdateHands() override;

private:
    TCompassMovablePart FRotate = TCompassMovablePart::cmpNeedle;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
