#pragma once
// The batteries: a glass battery and a flat modern one, each showing Value between Min and Max
// as a level that scales about its bottom edge, the level being the moving element.

#include "framework/ZV.Dravik.Instruments.RangeMath.h"
#include "framework/ZV.Dravik.Instruments.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// The glass battery: metal caps, a glass tube with markers and a glowing level inside it.
class TZVBattery : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t { bpTop, bpConnector, bpBottom, bpDecoration, bpMarkers, bpLevel, bpGlass };
    using TParts = Rtl::TSet<TPart, TPart::bpGlass>;

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // The range 0 .. 100, every part, the bolt and a width of 100.
    void Create(Rtl::TComponent* AOwner) override;

    // What the stored tests of Min and Max compare with; setting them changes nothing else.
    float DefaultMin() const { return FDefaultMin; }
    void SetDefaultMin(float Value) { FDefaultMin = Value; }
    float DefaultMax() const { return FDefaultMax; }
    void SetDefaultMax(float Value) { FDefaultMax = Value; }
    // The stored tests of Min and Max.
    bool IsMinStored() const { return FMin != FDefaultMin; }
    bool IsMaxStored() const { return FMax != FDefaultMax; }

    float Min() const { return FMin; }
    // A bound set to meet or cross the other pushes it one unit past and takes Value along.
    void SetMin(float Value);
    float Max() const { return FMax; }
    void SetMax(float Value);
    float Value() const { return FValue; }
    // Kept within Min .. Max; only the level repaints. OnChange for every value other than the
    // stored one, even when it clamps to the same.
    void SetValue(float Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    TZVGPColor FillColor() const { return FFillColor; }
    void SetFillColor(TZVGPColor Value);
    // The top cap and the terminal bump.
    TZVGPColor TopColor() const { return FTopColor; }
    void SetTopColor(TZVGPColor Value);
    TZVGPColor BottomColor() const { return FBottomColor; }
    void SetBottomColor(TZVGPColor Value);
    // 0 means no fill (no outline) at all.
    TZVGPColor MarkersFillColor() const { return FMarkersFillColor; }
    void SetMarkersFillColor(TZVGPColor Value);
    TZVGPColor MarkersStrokeColor() const { return FMarkersStrokeColor; }
    void SetMarkersStrokeColor(TZVGPColor Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes the level the moving element and reads its geometry as drawn.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts, design, then the level.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    std::string GetSVGResourceName() override;

    // Scales the level to Value's place in the range and repaints it alone.
    virtual void UpdateLevel();

    float FMax = 0;
    float FMin = 0;
    float FValue = 0;
    TParts FParts;
    // The level's bounds and own matrix as drawn.
    RangeMath::TLevel FLevel;
    TZVGPColor FFillColor = 0;
    TZVGPColor FTopColor = 0;
    TZVGPColor FBottomColor = 0;
    TZVGPColor FMarkersFillColor = 0;
    TZVGPColor FMarkersStrokeColor = 0;
    float FDefaultMax = 0;
    float FDefaultMin = 0;

private:
    static const TPartElement<TParts> PartElements[9];
};

// The modern battery: a black body between metallic caps, a coloured level with a surface
// strip riding on its top, bands that part it into cells, and a drop shadow.
class TZVBatteryModern : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t { bmTop, bmConnector, bmBottom, bmDecoration, bmLevel, bmGlass, bmShadow };
    using TParts = Rtl::TSet<TPart, TPart::bmShadow>;

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& PartIdentifiers();

    // The range 0 .. 100, every part, the bolt and a width of 105.
    void Create(Rtl::TComponent* AOwner) override;

    // What the stored tests of Min and Max compare with; setting them changes nothing else.
    float DefaultMin() const { return FDefaultMin; }
    void SetDefaultMin(float Value) { FDefaultMin = Value; }
    float DefaultMax() const { return FDefaultMax; }
    void SetDefaultMax(float Value) { FDefaultMax = Value; }
    // The stored tests of Min and Max.
    bool IsMinStored() const { return FMin != FDefaultMin; }
    bool IsMaxStored() const { return FMax != FDefaultMax; }

    float Min() const { return FMin; }
    // A bound set to meet or cross the other pushes it one unit past and takes Value along.
    void SetMin(float Value);
    float Max() const { return FMax; }
    void SetMax(float Value);
    float Value() const { return FValue; }
    // Kept within Min .. Max; only the level repaints. OnChange for every value other than the
    // stored one, even when it clamps to the same.
    void SetValue(float Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    // The body behind the level.
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    // The rim and the bands, in both gradient modes.
    TZVGPColor BandsColor() const { return FBandsColor; }
    void SetBandsColor(TZVGPColor Value);
    // The level and its surface strip; only the level repaints.
    TZVGPColor FillColor() const { return FFillColor; }
    void SetFillColor(TZVGPColor Value);
    // The top cap and the connector.
    TZVGPColor TopColor() const { return FTopColor; }
    void SetTopColor(TZVGPColor Value);
    TZVGPColor BottomColor() const { return FBottomColor; }
    void SetBottomColor(TZVGPColor Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes the level group the moving element and reads the geometry of the liquid in it.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts, design, then the level.
    void DoInitializeGauge() override;
    void DoUpdateDesign() override;
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    std::string GetSVGResourceName() override;

    // Scales the liquid to Value's place in the range, puts the surface strip on its top and
    // repaints them alone.
    virtual void UpdateLevel();

    float FMax = 0;
    float FMin = 0;
    float FValue = 0;
    TParts FParts;
    // The liquid's bounds and own matrix as drawn.
    RangeMath::TLevel FLevel;
    TZVGPColor FFillColor = 0;
    TZVGPColor FTopColor = 0;
    TZVGPColor FBottomColor = 0;
    float FDefaultMax = 0;
    float FDefaultMin = 0;
    TZVGPColor FBackfaceColor = 0;
    TZVGPColor FBandsColor = 0;

private:
    static const TPartElement<TParts> PartElements[7];
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
