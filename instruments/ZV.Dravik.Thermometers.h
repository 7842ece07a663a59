#pragma once
// The thermometer: a mercury column in a glass pipette on a framed backboard, rising with
// Value, between two scales of markers and number labels from Max at the top down to Min.

#include "framework/ZV.Dravik.Instruments.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVThermometer : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t {
        tpFrame,
        tpBackface,
        tpDecoration,
        tpLeftMarkers,
        tpRightMarkers,
        tpLeftMinorMarkers,
        tpRightMinorMarkers,
        tpLeftLabels,
        tpRightLabels,
        tpMercury,
        tpPipette,
        tpGlass
    };
    using TParts = Rtl::TSet<TPart, TPart::tpGlass>;

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // The range 0 .. 120, every part, the label font and a width of 75. The drawing has no
    // decoration.
    void Create(Rtl::TComponent* AOwner) override;

    // What the stored tests of Min and Max compare with; setting DefaultMax changes nothing
    // else. DefaultMin is always 0, so that any other Min is stored.
    float DefaultMin() const { return FDefaultMin; }
    float DefaultMax() const { return FDefaultMax; }
    void SetDefaultMax(float Value) { FDefaultMax = Value; }
    // The stored tests of Min and Max.
    bool IsMinStored() const { return FMin != FDefaultMin; }
    bool IsMaxStored() const { return FMax != FDefaultMax; }

    float Min() const { return FMin; }
    // A bound set to meet or cross the other pushes it one unit past and takes Value along;
    // the labels, the column's range and the column follow.
    void SetMin(float Value);
    float Max() const { return FMax; }
    void SetMax(float Value);
    float Value() const { return FValue; }
    // Kept within the column's range, which reaches beyond Min .. Max; only the pipette
    // repaints. OnChange for every value other than the stored one.
    void SetValue(float Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    // The number format of the labels, published here.
    using TZVSVGCustomInstrument::FormatStr;
    using TZVSVGCustomInstrument::SetFormatStr;
    // The labels' font; setting copies, and the copy's change event applies it.
    Svg::TSVGFont& Font() { return *FFont; }
    void SetFont(const Svg::TSVGFont& Value);

    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor MercuryColor() const { return FMercuryColor; }
    void SetMercuryColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    // 0 means no outline (no markers) at all.
    TZVGPColor MarkersColor() const { return FMarkersColor; }
    void SetMarkersColor(TZVGPColor Value);
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    void SetLabelsStrokeColor(TZVGPColor Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes the pipette the moving element and reads the column's rectangles as drawn.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts, design, then labels, the column's range and the column.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    // Re-texts both scales inside the cached layers, so these go stale.
    void UpdateNumbers() override;
    std::string GetSVGResourceName() override;

    // Both scales from Max down to Min in equal steps, in FormatStr.
    virtual void InitializeLabels();
    // Labels, then the column's range.
    virtual void InitializeThermometer();
    // The column and its highlight to Value's place in the column's range.
    virtual void UpdateMercury();
    // The column's range: 8.75 percent of the span below Min and 10 percent above Max, each
    // rounded to whole units.
    virtual void UpdateRange();
    virtual void FontChanged(Rtl::TObject* Sender);

    float FMax = 0;
    float FMin = 0;
    float FValue = 0;
    float FMinMercury = 0;
    float FMaxMercury = 0;
    int32_t FMercuryY = 0;
    int32_t FMercuryHighlightY = 0;
    int32_t FMercuryHeight = 0;
    int32_t FMercuryHighlightHeight = 0;
    TParts FParts;
    std::unique_ptr<Svg::TSVGFont> FFont;
    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FMercuryColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FMarkersColor = 0;
    TZVGPColor FBackfaceColor = 0;
    float FDefaultMax = 0;
    float FDefaultMin = 0;

private:
    static const TPartElement<TParts> PartElements[12];
    // After a range setter: labels, range, column; the layers go stale.
    void RangeChanged();
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
