#pragma once
// A sample instrument written the way every catalogue class is: ids named once, a parts table,
// the workers the base calls, setters on the base's helpers, and a list of published entries.
// Only the test program has it, with its drawing.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/rtl/Resources.h"

#include <string>
#include <string_view>

namespace ZV::Dravik::Testing {

const Rtl::TResourceModule& InstrumentTestResources();

namespace TankSVG {
inline constexpr std::string_view ResourceName = "TankSVG";
inline constexpr std::string_view LevelGroup = "LevelGroup";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view Frame = "Frame";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view GlassShine = "GlassShine";
inline constexpr std::string_view Decoration = "Decoration";
inline constexpr std::string_view GradientFrame = "GradientFrame";
inline constexpr std::string_view GradientShine = "GradientShine";
} // namespace TankSVG

class TTank : public TZVSVGCustomInstrument {
public:
    enum class TPart : int32_t { tpFrame, tpLevel, tpGlass, tpDecoration };
    using TParts = Rtl::TSet<TPart, TPart::tpDecoration>;

    void Create(Rtl::TComponent* AOwner) override;

    float Value() const { return FValue; }
    // Within 0 .. 100; only the level is repainted.
    void SetValue(float Value);
    TZVGPColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor LevelColor() const { return FLevelColor; }
    void SetLevelColor(TZVGPColor Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);

    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    std::string GetSVGResourceName() override { return std::string(TankSVG::ResourceName); }
    void LoadSVGResource(const std::string& Name) override;
    void LoadSVGProperties() override;
    void DoInitializeGauge() override;
    void DoUpdateParts() override;
    void DoUpdateDesign() override;
    void DoEnableGradients(bool Enable) override;
    void DoUpdateLight() override;

private:
    static const TPartElement<TParts> PartElements[4];
    void UpdateLevel();

    float FValue = 0;
    TZVGPColor FFrameColor = 0;
    TZVGPColor FLevelColor = 0;
    TParts FParts;
    float FLevelBottom = 0;
};

} // namespace ZV::Dravik::Testing
