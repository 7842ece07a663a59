#pragma once
// The time instruments: a circular clock and a calendar dial on the circular gauge, a wall
// clock and a seven-segment clock with drawings of their own. None of them advances its time:
// an application that wants a running clock sets Time itself.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/svg/SVGContainers.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// A circular wall clock: hours, minutes and seconds over the Roman numerals "XII" .. "XI".
class TZVCircularClock : public TZVCustomCircularGauge {
public:
    // Published here, protected in the base.
    using TZVCustomCircularGauge::BigHandColor;
    using TZVCustomCircularGauge::FormatStr;
    using TZVCustomCircularGauge::GetDecorationPath;
    using TZVCustomCircularGauge::Labels;
    using TZVCustomCircularGauge::LittleHandColor;
    using TZVCustomCircularGauge::MajorMarkerPath;
    using TZVCustomCircularGauge::MinorMarkerPath;
    using TZVCustomCircularGauge::SetBigHandColor;
    using TZVCustomCircularGauge::SetDecorationPath;
    using TZVCustomCircularGauge::SetFormatStr;
    using TZVCustomCircularGauge::SetLabels;
    using TZVCustomCircularGauge::SetLittleHandColor;
    using TZVCustomCircularGauge::SetMajorMarkerPath;
    using TZVCustomCircularGauge::SetMinorMarkerPath;
    using TZVCustomCircularGauge::SetThinHandColor;
    using TZVCustomCircularGauge::SetTime;
    using TZVCustomCircularGauge::ThinHandColor;
    using TZVCustomCircularGauge::Time;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The labels are the hours' names, never numbers: a new format only lays them out again.
    void InitializeNumberLabels() override;
};

// A one-hand calendar dial labelled "Jan" .. "Dec": the hand stands at the month of Time plus
// the part of that month gone by, and turns once a year. Its minor markers are the days of the
// month Time holds when the markers are built (initialisation, a marker shape or path), shown
// when Parts holds gpMinorMarkers; a new Time alone moves the hand.
class TZVAnalogCalendar : public TZVCustomCircularGauge {
public:
    // The month labels, the big hand alone, no day ticks, and the current date.
    void Create(Rtl::TComponent* AOwner) override;

    // Published here, protected in the base.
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
    using TZVCustomCircularGauge::SetTime;
    using TZVCustomCircularGauge::Time;

    // 1 for 1 January of the year of Time, up to 365 or 366.
    uint16_t GetDayOfYear() const;
    // Midnight of that day of the year of Time; 0 gives 1 January and a day beyond the year its
    // last day. The time of day is dropped.
    void SetDayOfYear(uint16_t Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // The inherited initialisation, then the hour and second hands leave the drawing for good.
    void DoInitializeGauge() override;
    void InitializeNumberLabels() override;
    // Month markers, then one day tick per day of the month of Time.
    void InitializeMarkers() override;
    // The hand to the month and the part of it gone by; the time of day plays no part.
    void UpdateTime() override;
};

// A wall clock on its own drawing "ClockPellixSVG": a two-tone frame carrying the numerals, a
// coloured dial under glass, hour, minute and second hands with their shadows, and a knob. Its
// colours are written into the gradients' stops as derived shades, or painted flat.
class TZVClock : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t {
        cpFrame,
        cpFrameDecoration,
        cpBackface,
        cpDecoration,
        cpLabels,
        cpHourHand,
        cpMinuteHand,
        cpSecondHand,
        cpKnob,
        cpShadows,
        cpGlass
    };
    using TParts = Rtl::TSet<TPart, TPart::cpGlass>;
    static_assert(TParts::AllMask == 2047, "the parts fit the 16 bits they are stored in");
    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // Every part, and the hands at the current time.
    void Create(Rtl::TComponent* AOwner) override;

    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);
    Rtl::TDateTime Time() const { return FTime; }
    // Turns the hands to the time of day; a time outside the calendar (NaN, infinities, years
    // outside 1..9999) raises EConvertError and changes nothing.
    void SetTime(Rtl::TDateTime Value);

    // Fill colours: with gradients, each writes its shades into the stops of its gradients;
    // without, it paints its elements flat.
    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    TZVGPColor SecondHandFillColor() const { return FSecondHandFillColor; }
    void SetSecondHandFillColor(TZVGPColor Value);
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor MinuteHandFillColor() const { return FMinuteHandFillColor; }
    void SetMinuteHandFillColor(TZVGPColor Value);
    TZVGPColor HourHandFillColor() const { return FHourHandFillColor; }
    void SetHourHandFillColor(TZVGPColor Value);
    TZVGPColor KnobFillColor() const { return FKnobFillColor; }
    void SetKnobFillColor(TZVGPColor Value);

    // Outlines: 0 means none at all; any other colour, a transparent one too, a solid outline.
    TZVGPColor SecondHandStrokeColor() const { return FSecondHandStrokeColor; }
    void SetSecondHandStrokeColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    void SetLabelsStrokeColor(TZVGPColor Value);
    TZVGPColor MinuteHandStrokeColor() const { return FMinuteHandStrokeColor; }
    void SetMinuteHandStrokeColor(TZVGPColor Value);
    TZVGPColor HourHandStrokeColor() const { return FHourHandStrokeColor; }
    void SetHourHandStrokeColor(TZVGPColor Value);
    TZVGPColor KnobStrokeColor() const { return FKnobStrokeColor; }
    void SetKnobStrokeColor(TZVGPColor Value);

    // Published here, protected in the base.
    using TZVSVGCustomInstrument::GetDecorationPath;
    using TZVSVGCustomInstrument::SetDecorationPath;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    std::string GetSVGResourceName() override;
    // Makes "ClockHands" the moving element.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts and design, then the hands.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    // The shadow colour into the hands' shadows and the frame's, the light into the glass.
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    // Turns each hand from its rest pose to the time of day about the knob's centre; only the
    // moving element is repainted.
    virtual void UpdateTime();

private:
    // A gradient's two stops as one colour setter writes them.
    struct TStopPair {
        std::string_view Gradient;
        TZVGPColor First, Second;
    };
    // The setter template of the fill colours: Stops with gradients, Flat elements without.
    void SetFillColor(TZVGPColor& Field, TZVGPColor Value, std::initializer_list<TStopPair> Stops,
                      std::initializer_list<std::string_view> Flat);
    // The outline setter of elements that repaint whether they are there or not.
    void SetStrokeColor(TZVGPColor& Field, TZVGPColor Value, std::initializer_list<std::string_view> Elements);

    static const TPartElement<TParts> PartElements[14];

    TParts FParts;
    TZVGPColor FMinuteHandFillColor = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FSecondHandFillColor = 0;
    TZVGPColor FBackfaceColor = 0;
    TZVGPColor FMinuteHandStrokeColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
    TZVGPColor FSecondHandStrokeColor = 0;
    TZVGPColor FKnobFillColor = 0;
    TZVGPColor FKnobStrokeColor = 0;
    Rtl::TDateTime FTime = 0;
    TZVGPColor FHourHandFillColor = 0;
    TZVGPColor FHourHandStrokeColor = 0;
};

// A seven-segment clock on its own drawing "ClockDigitalSVG": the hours and minutes of Time in
// the 12-hour system on four digits, with an AM or PM mark, on a framed display with a glowing
// band and glass. Until Time is first set it shows every segment lit, 88:88.
class TZVDigitalClock : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t { dpFrame, dpBackface, dpDecoration, dpLabels, dpTimeOfDay, dpGlass };
    using TParts = Rtl::TSet<TPart, TPart::dpGlass>;
    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // The digit value the clock shows as a blank: no mask lights a segment above 9.
    static constexpr uint8_t BlankDigit = 10;
    // With the instruments' width, about the drawing's proportions.
    static constexpr int32_t DefaultHeight = 75;

    // Every part, 200 by 75; the digits wait for the first Time.
    void Create(Rtl::TComponent* AOwner) override;

    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);
    Rtl::TDateTime Time() const { return FTime; }
    // Shows hours and minutes; a time outside the calendar (NaN, infinities, years outside
    // 1..9999) raises EConvertError and changes nothing.
    void SetTime(Rtl::TDateTime Value);

    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    // The segments, the colon and the mark; with gradients the band glows in it too.
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    void SetLabelsStrokeColor(TZVGPColor Value);

    // Published here, protected in the base.
    using TZVSVGCustomInstrument::GetDecorationPath;
    using TZVSVGCustomInstrument::SetDecorationPath;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    std::string GetSVGResourceName() override;
    // Makes "digits" the moving element.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    void DoUpdateDesign() override;
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    // Shows "AM" whatever the drawing shows, then reads the colours.
    void LoadSVGProperties() override;
    // The four digits and the mark; only the moving element is repainted unless the mark changed.
    virtual void UpdateTime();

    // Shows exactly the segments of Group's seven children that Digit lights (none above 9).
    // Fewer than seven children raise EArgumentOutOfRange, a child that does not draw
    // EInvalidCast.
    void SetDigit(Svg::TSVGGroup& Group, uint8_t Digit);
    // Shows "PM" for true and "AM" for false, and marks the layers stale.
    void SetIsPM(bool Value);

private:
    void ShowDigit(std::string_view GroupId, uint8_t Digit);

    static const TPartElement<TParts> PartElements[6];

    TParts FParts;
    TZVGPColor FFrameColor = 0;
    Rtl::TDateTime FTime = 0;
    TZVGPColor FBackfaceColor = 0;
    bool FIsPM = false;
    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
