#pragma once
// The instrument base of the framework and what it builds on.

#include "framework/ZV.Dravik.Instruments.Colors.h"
#include "framework/ZVSVGControl.h"
#include "platform/graphics/ZVPathData.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/TypInfo.h"
#include "platform/svg/SVGGradients.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZV::Dravik {

// The emblem on an instrument's face: none, the user's own path, or a built-in shape.
enum class TDecoration : int32_t {
    dcNone,
    dcCustom,
    dcStar,
    dcModern,
    dcDragon,
    dcAnchor,
    dcWheel,
    dcPlane,
    dcPlaneTop,
    dcJet,
    dcCar,
    dcSimpleBoat,
    dcGlobe,
    dcFuelTank,
    dcBolt,
    dcBiohazard,
    dcWifi,
    dcCloudy,
    dcSunny,
    dcStormy,
    dcRainy,
    dcSnowy,
    dcPartlyCloudy,
    dcWinter,
    dcSpring,
    dcSummer,
    dcAutumn
};

// The identifiers of TDecoration by ordinal, as form streaming writes and reads them.
const std::vector<std::string>& DecorationIdentifiers();
// "dcStar" for dcStar; nullptr for a value outside the enumeration.
const char* DecorationName(TDecoration Value);

// The built-in shape in path syntax, drawn in the box 0..100 (y down) for the element's fill
// rule; nullptr for dcNone, dcCustom and values outside the enumeration.
const char* DecorationShape(TDecoration Value);
// The larger shape the circular dials draw instead of the table's for dcStar, dcModern and
// dcGlobe, reaching beyond the box; nullptr for every other value.
const char* DialDecorationShape(TDecoration Value);

// Whether an instrument shows its decorative detail (glass, reflections, bolts, bevels).
enum class TSVGDesign : int32_t { sdDetailed, sdSimple };

// The identifiers of TSVGDesign by ordinal, as form streaming writes and reads them.
const std::vector<std::string>& SVGDesignIdentifiers();

// The registry entry through which an instrument class is made by name.
using TZVSVGInstrumentClass = const Rtl::TComponentClass*;

// The base of every instrument: binds the host control to one drawing, holds the appearance
// settings all instruments share, and applies them through overridable workers that each
// class fills in for the element ids of its own drawing.
class TZVSVGCustomInstrument : public TZVSVGControl {
public:
    // Loads the drawing GetSVGResourceName names and reads its colours, then takes the
    // shared defaults and a size of 200 by 200. The base names no drawing, so it raises
    // EResNotFound: only concrete classes can be made.
    void Create(Rtl::TComponent* AOwner) override;
    // Initialises once the outermost constructor has finished.
    void AfterConstruction() override;

    // The update bracket: nests; closing the outermost one initialises the instrument once.
    void BeginUpdate();
    void EndUpdate();

    TDecoration Decoration() const { return FDecoration; }
    void SetDecoration(TDecoration Value);
    TZVGPColor DecorationFillColor() const { return FDecorationFillColor; }
    // 0 means no fill at all.
    void SetDecorationFillColor(TZVGPColor Value);
    TZVGPColor DecorationStrokeColor() const { return FDecorationStrokeColor; }
    // 0 means no stroke at all.
    void SetDecorationStrokeColor(TZVGPColor Value);
    TSVGDesign Design() const { return FDesign; }
    void SetDesign(TSVGDesign Value);
    bool EnableGradients() const { return FEnableGradients; }
    void SetEnableGradients(bool Value);
    TZVGPColor LightColor() const { return FLightColor; }
    void SetLightColor(TZVGPColor Value);
    // The reader of ShadowColor: LightColor without its grey share.
    TZVGPColor GetShadowColor() const;
    // Raised by the value-like setters of the classes after their value changed.
    const Rtl::TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(Rtl::TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Workers and wrappers, in the order classes override them.
    virtual void DoEnableGradients(bool Enable);
    // Decoration, parts, design.
    virtual void DoInitializeGauge();
    virtual void DoUpdateDesign();
    virtual void DoUpdateLight();
    virtual void DoUpdateParts();
    // Base: the table shape for Decoration; dcNone empties the path and dcCustom keeps the
    // user's. Always marks the layers stale and requests a repaint.
    virtual void UpdateDecoration();
    virtual void UpdateDesign();
    // Nothing while an update bracket is open.
    virtual void InitializeGauge();
    // Reads the decoration's fill and stroke colours out of the loaded drawing.
    virtual void LoadSVGProperties();
    virtual void UpdateGradients();
    virtual void UpdateLight();
    virtual void UpdateNumbers();
    // Nothing at all while the document has no element.
    virtual void UpdateParts();
    virtual void DoOnChange();
    // The resource name of the class's drawing; none here.
    virtual std::string GetSVGResourceName();
    virtual void UpdateDecorationFill();
    virtual void UpdateDecorationStroke();

    bool IsUpdating() const;

    // Switches one element's fill or stroke between the gradient of plain id GradientURI and
    // the flat Color. Marks nothing stale and requests no repaint: the callers do.
    void DoEnableGradient(const std::string& ElementId, const std::string& GradientURI, bool Enable,
                          TZVGPColor Color, bool IsFill);

    // The decoration element's live path data, or nullptr when the drawing has none.
    Gfx::TZVPathData* GetDecorationPath() const;
    // Copies Value into the decoration element and makes the decoration custom.
    void SetDecorationPath(const Gfx::TZVPathData& Value);
    bool IsDecorationPathStored() const;
    // For the dials' overrides of UpdateDecoration: draws the larger dial shape when
    // Decoration has one and answers true; false leaves the value to the base operation.
    bool UpdateDialDecoration();

    const std::string& FormatStr() const { return FFormatStr; }
    // A format the number formatting rejects raises and leaves FormatStr as it was.
    void SetFormatStr(const std::string& Value);
    bool IsFormatStrStored() const;

    // Gradient re-tints. Neither notifies, marks stale nor repaints. A child that is not a
    // stop raises EInvalidCast, the stops before it already recoloured.
    // The ratio walk from the first (FromStart) or the last stop.
    void ChangeGradientColor(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color, bool FromStart);
    // The additive shift relative to stop Index; EListError for an index outside the stops
    // before anything changed.
    void ChangeGradientColor(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color, int32_t Index);
    // Keeps each stop's colour in its Tag, and puts it back.
    void SaveGradientColor(Svg::TSVGCustomGradient& Gradient);
    void RestoreGradientColor(Svg::TSVGCustomGradient& Gradient);

    // Published-property entries that the concrete classes combine in their own order.
    // Decoration followed by DecorationPath, the path as text, stored only when custom.
    static Rtl::TPropertyTable DecorationProperties(TDecoration Default);
    // The defaults are the class drawing's decoration colours.
    static Rtl::TPropertyTable DecorationColorProperties(TZVGPColor FillDefault, TZVGPColor StrokeDefault);
    static Rtl::TPropertyInfo DesignProperty();
    static Rtl::TPropertyInfo EnableGradientsProperty();
    static Rtl::TPropertyInfo LightColorProperty();
    static Rtl::TPropertyInfo FormatStrProperty();
    static Rtl::TPropertyInfo BufferedProperty();
    static Rtl::TPropertyInfo StretchProperty();
    static Rtl::TPropertyInfo QualityProperty();
    static Rtl::TPropertyInfo OpacityProperty();

    TSVGDesign FDesign = TSVGDesign::sdDetailed;
    TDecoration FDecoration = TDecoration::dcNone;
    TZVGPColor FLightColor = 0;
    TZVGPColor FDecorationFillColor = 0;
    TZVGPColor FDecorationStrokeColor = 0;
    // Written by subclasses before the inherited Create, which reads the colours through it.
    std::string FDecorationID;
    std::string FFormatStr;
    bool FEnableGradients = false;
    Rtl::TNotifyEvent FOnChange;
    // The update bracket's depth; the FMX flavour uses its control's own bracket instead.
    int32_t FUpdateCount = 0;

private:
    // Runs Work inside the document bracket, closed also when Work raises.
    template <class F>
    void InDocumentBracket(F&& Work);
    void MarkStaleAndRepaint();
    // The element with the decoration id as a path; nullptr when absent.
    Svg::TSVGPath* DecorationElement() const;
};

} // namespace ZV::Dravik
