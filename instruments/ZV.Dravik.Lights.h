#pragma once
// The clickable lights: a three-lamp traffic light and a single cube light. Releasing a mouse
// button over a lamp switches it when actions are enabled.

#include "framework/ZV.Dravik.Instruments.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// Red, yellow and green lamps in a housing with a dome, a frame, a front housing and two side
// hoods per lamp, each lamp with a decoration of its own. Any combination may be lit.
class TZVTrafficLight : public TZVSVGCustomInstrument {
public:
    enum class TLight : int32_t { ltRed, ltYellow, ltGreen };
    using TLights = Rtl::TSet<TLight, TLight::ltGreen>;
    using TLightDecorations = std::array<TDecoration, 3>;
    enum class TPart : int32_t {
        tlTopDome,
        tlFrame,
        tlRedLight,
        tlRedLightHousing,
        tlRedLightLeftHood,
        tlRedLightRightHood,
        tlRedDecoration,
        tlYellowLight,
        tlYellowLightHousing,
        tlYellowLightLeftHood,
        tlYellowLightRightHood,
        tlYellowDecoration,
        tlGreenLight,
        tlGreenLightHousing,
        tlGreenLightLeftHood,
        tlGreenLightRightHood,
        tlGreenDecoration
    };
    using TParts = Rtl::TSet<TPart, TPart::tlGreenDecoration>;
    static_assert(TParts::AllMask == 0x1FFFF, "the parts fit the 32 bits they are stored in");

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& LightIdentifiers();
    static const std::vector<std::string>& PartIdentifiers();

    // Red lit, every part shown, no decorations; 200 by 200.
    void Create(Rtl::TComponent* AOwner) override;

    // A lamp or a shape outside its enumeration raises EArgumentOutOfRange.
    TDecoration GetDecoration(TLight Light) const;
    // dcCustom shows nothing, as dcNone does: there is no custom path per lamp.
    void SetDecoration(TLight Light, TDecoration Value);
    TDecoration RedDecoration() const { return GetDecoration(TLight::ltRed); }
    void SetRedDecoration(TDecoration Value) { SetDecoration(TLight::ltRed, Value); }
    TDecoration YellowDecoration() const { return GetDecoration(TLight::ltYellow); }
    void SetYellowDecoration(TDecoration Value) { SetDecoration(TLight::ltYellow, Value); }
    TDecoration GreenDecoration() const { return GetDecoration(TLight::ltGreen); }
    void SetGreenDecoration(TDecoration Value) { SetDecoration(TLight::ltGreen, Value); }

    bool EnableActions() const { return FEnableActions; }
    void SetEnableActions(bool Value) { FEnableActions = Value; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value) { FMultiSelect = Value; }
    TLights Lights() const { return FLights; }
    // Only a repaint, the lamps being the moving element; OnChange when the set changed.
    void SetLights(TLights Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    TZVGPColor OffColor() const { return FOffColor; }
    void SetOffColor(TZVGPColor Value);
    TZVGPColor DomeColor() const { return FDomeColor; }
    void SetDomeColor(TZVGPColor Value);
    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor HoodColor() const { return FHoodColor; }
    void SetHoodColor(TZVGPColor Value);
    TZVGPColor HousingColor() const { return FHousingColor; }
    void SetHousingColor(TZVGPColor Value);
    TZVGPColor RedLightColor() const { return FRedLightColor; }
    void SetRedLightColor(TZVGPColor Value);
    TZVGPColor YellowLightColor() const { return FYellowLightColor; }
    void SetYellowLightColor(TZVGPColor Value);
    TZVGPColor GreenLightColor() const { return FGreenLightColor; }
    void SetGreenLightColor(TZVGPColor Value);

    // With actions enabled, a release of any button over a lamp or its decoration makes it
    // the only lit lamp, or puts every lamp out when it was lit; with MultiSelect, Shift or
    // Ctrl toggles that lamp alone. The application's OnMouseUp comes first.
    void MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y) override;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes "Lights" the moving element.
    void LoadSVGResource(const std::string& Name) override;
    // Frame, hoods and dome between their gradients and flat fills; the overlays.
    void DoEnableGradients(bool Enable) override;
    // Decoration, parts, design, then the lamps.
    void DoInitializeGauge() override;
    void DoUpdateParts() override;
    // The red lamp's decoration; the others follow their setters.
    void UpdateDecoration() override;
    void LoadSVGProperties() override;
    std::string GetSVGResourceName() override;

    // The lamps' colours and overlays from Lights.
    virtual void UpdateState();
    void UpdateDecoration(TLight Light);

private:
    struct TLamp;
    static const TLamp Lamps[3];
    static const TPartElement<TParts> PartElements[20];
    TZVGPColor LitColor(TLight Light) const;
    // The lamp whose assembly or decoration is painted at a control point.
    std::optional<TLight> LampAt(TMouseCoordinate X, TMouseCoordinate Y);

    TParts FParts;
    TLightDecorations FDecorations{};
    TZVGPColor FYellowLightColor = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FRedLightColor = 0;
    TZVGPColor FGreenLightColor = 0;
    TZVGPColor FHoodColor = 0;
    TZVGPColor FHousingColor = 0;
    TZVGPColor FDomeColor = 0;
    TLights FLights;
    TZVGPColor FOffColor = 0;
    bool FEnableActions = false;
    bool FMultiSelect = false;
};

// One lamp in a square housing behind a frame, with the instrument's decoration on it: an
// on/off indicator and, with actions enabled, a toggle button.
class TZVCubeLight : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t { clFrame, clLight, clLightHousing, clDecoration };
    using TParts = Rtl::TSet<TPart, TPart::clDecoration>;

    static const std::vector<std::string>& PartIdentifiers();

    // Lit, every part shown, no decoration; 100 by 100.
    void Create(Rtl::TComponent* AOwner) override;

    bool Checked() const { return FChecked; }
    // OnChange when it changed.
    void SetChecked(bool Value);
    bool EnableActions() const { return FEnableActions; }
    void SetEnableActions(bool Value) { FEnableActions = Value; }
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor HousingColor() const { return FHousingColor; }
    void SetHousingColor(TZVGPColor Value);
    TZVGPColor OnColor() const { return FOnColor; }
    void SetOnColor(TZVGPColor Value);
    TZVGPColor OffColor() const { return FOffColor; }
    void SetOffColor(TZVGPColor Value);

    // With actions enabled, a release of any button over the lamp or its decoration flips
    // Checked, after the application's OnMouseUp.
    void MouseUp(TMouseButton Button, TShiftState Shift, TMouseCoordinate X, TMouseCoordinate Y) override;

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    // Makes "Lights" the moving element.
    void LoadSVGResource(const std::string& Name) override;
    // The frame between its gradient and a flat fill; the overlay.
    void DoEnableGradients(bool Enable) override;
    void DoUpdateParts() override;
    void LoadSVGProperties() override;
    std::string GetSVGResourceName() override;

    // The lamp's colour and overlay from Checked.
    virtual void UpdateState();

private:
    static const TPartElement<TParts> PartElements[4];

    TParts FParts;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FOnColor = 0;
    TZVGPColor FHousingColor = 0;
    TZVGPColor FOffColor = 0;
    bool FChecked = false;
    bool FEnableActions = false;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
