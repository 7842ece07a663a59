#pragma once
// The speedometers of the catalogue: the circular one on the circular gauge, and the
// half-circle one with a drawing of its own.

#include "framework/ZV.Dravik.Instruments.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// The circular speedometer: one hand from 0 to 120 on the circular gauge, under a fuel-tank
// emblem.
class TZVCircularSpeedometer : public TZVCustomCircularGauge {
public:
    // The fuel-tank decoration at once; then, in one update bracket, the big hand alone on the
    // arc 240 .. 470 over 0 .. 120 with ten major markers.
    void Create(Rtl::TComponent* AOwner) override;

    // Published by this class.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MajorMarkers;
    using TZVCustomCircularGauge::Max;
    using TZVCustomCircularGauge::Min;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkers;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMajorMarkers;
    using TZVCustomCircularGauge::SetMax;
    using TZVCustomCircularGauge::SetMin;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkers;
    using TZVCustomCircularGauge::SetStartAngle;
    using TZVCustomCircularGauge::SetStopAngle;
    using TZVCustomCircularGauge::SetValue;
    using TZVCustomCircularGauge::StartAngle;
    using TZVCustomCircularGauge::StopAngle;
    using TZVCustomCircularGauge::Value;

    const Rtl::TPropertyTable* PublishedProperties() const override;
};

// A needle turning about a knob over a printed half-circle scale, with frame, backface, a
// decoration below the knob (a fuel pump unless chosen otherwise) and a glass. The needle's
// range reaches a little beyond both ends of the scale.
class TZVSpeedometer : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t {
        spFrame,
        spBackface,
        spDecoration,
        spMajorMarkers,
        spMinorMarkers,
        spKnob,
        spLabels,
        spNeedle,
        spGlass
    };
    using TParts = Rtl::TSet<TPart, TPart::spGlass>;

    static const std::vector<std::string>& PartIdentifiers();

    // The scale 0 to 240, the fuel pump, every part shown; the needle range follows at the
    // first initialisation.
    void Create(Rtl::TComponent* AOwner) override;

    float Min() const { return FMin; }
    // Pushes Max above a Min that reaches it, brings Value down to it, rewrites the scale
    // texts and the needle range. A NaN bound is refused, like an equal one.
    void SetMin(float Value);
    float Max() const { return FMax; }
    void SetMax(float Value);
    float Value() const { return FValue; }
    // Kept within the needle range (NaN at its lower end); only a repaint, the needle being the
    // moving element. OnChange each time a value other than the stored one is given.
    void SetValue(float Value);
    // The needle's range: the scale widened by about a twenty-fourth of it at both ends.
    float MinSpeed() const { return FMinSpeed; }
    float MaxSpeed() const { return FMaxSpeed; }
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);
    // The format of the scale texts.
    using TZVSVGCustomInstrument::FormatStr;
    using TZVSVGCustomInstrument::SetFormatStr;
    // The owned font of the scale texts; setting copies, and the copy's change event applies it.
    Svg::TSVGFont& Font() { return *FFont; }
    void SetFont(const Svg::TSVGFont& Value);

    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    TZVGPColor MarkersFillColor() const { return FMarkersFillColor; }
    void SetMarkersFillColor(TZVGPColor Value);
    TZVGPColor MarkersStrokeColor() const { return FMarkersStrokeColor; }
    void SetMarkersStrokeColor(TZVGPColor Value);
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    void SetLabelsStrokeColor(TZVGPColor Value);
    TZVGPColor KnobFillColor() const { return FKnobFillColor; }
    void SetKnobFillColor(TZVGPColor Value);
    TZVGPColor KnobStrokeColor() const { return FKnobStrokeColor; }
    // 0 takes the knob's outline away.
    void SetKnobStrokeColor(TZVGPColor Value);
    TZVGPColor NeedleFillColor() const { return FNeedleFillColor; }
    // In the detailed design the needle's highlight takes half of it.
    void SetNeedleFillColor(TZVGPColor Value);
    TZVGPColor NeedleStrokeColor() const { return FNeedleStrokeColor; }
    void SetNeedleStrokeColor(TZVGPColor Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes the needle group the moving element.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Scale texts and needle range, the needle, the font; then decoration, parts and design.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    // The glass shine takes the light colour, the needle's shadow the shadow colour.
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    void UpdateNumbers() override;
    std::string GetSVGResourceName() override;
    // In the detailed design the decoration's gradient is re-tinted instead of its fill.
    void UpdateDecorationFill() override;

    // The scale texts from Min to Max under FormatStr.
    virtual void InitializeLabels();
    // The scale texts, then the needle range.
    virtual void InitializeSpeedometer();
    // Turns the needle group to Value about the knob's centre.
    virtual void UpdateNeedle();
    virtual void FontChanged(Rtl::TObject* Sender);

    bool IsMinStored() const { return FMin != FDefaultMin; }
    bool IsMaxStored() const { return FMax != FDefaultMax; }

private:
    static const TPartElement<TParts> PartElements[9];
    // Both marker groups take the colour, whichever is there; then stale and repaint.
    void SetMarkersColor(TZVGPColor& Field, TZVGPColor Value, TPaint Paint);

    float FMax = 0;
    float FMin = 0;
    float FValue = 0;
    TParts FParts;
    std::unique_ptr<Svg::TSVGFont> FFont;
    float FMinSpeed = 0;
    float FMaxSpeed = 0;
    TZVGPColor FNeedleFillColor = 0;
    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FMarkersFillColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FMarkersStrokeColor = 0;
    TZVGPColor FBackfaceColor = 0;
    TZVGPColor FKnobFillColor = 0;
    TZVGPColor FKnobStrokeColor = 0;
    TZVGPColor FNeedleStrokeColor = 0;
    float FDefaultMax = 0;
    float FDefaultMin = 0;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
