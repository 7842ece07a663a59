#pragma once
// The instrument base of the framework and what it builds on.

#include "framework/ZV.Dravik.Flavour.h"

#include "framework/ZV.Dravik.Instruments.Colors.h"
#include "framework/ZV.Dravik.Host.h"
#include "platform/graphics/ZVPathData.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Sets.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/TypInfo.h"
#include "platform/svg/SVGGradients.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZV::Dravik::inline ZV_FLAVOUR {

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

// Which paint of an element an edit reaches.
enum class TPaint { Fill, Stroke };
// Whose change notification follows an edit.
enum class TNotify { None, Element, Document };
// How a colour reaches a paint.
struct TPaintEdit {
    // Drop the paint's entry from the element's own style set, which outranks it.
    bool DropStyle = false;
    // Set the kind too: none when the colour is exactly 0, solid otherwise.
    bool KindFromColor = false;
    TNotify Notify = TNotify::Element;
};

// The colour as the element's own, whatever its style attribute said: none for 0, solid
// otherwise.
inline constexpr TPaintEdit OwnPaint{true, true, TNotify::Element};

// The registry entry through which an instrument class is made by name.
using TZVSVGInstrumentClass = const Rtl::TComponentClass*;

// The base of every instrument: binds the host control to one drawing, holds the appearance
// settings all instruments share, and applies them through overridable workers that each
// class fills in for the element ids of its own drawing.
class TZVSVGCustomInstrument : public TZVSVGControl {
public:
    // The width and height every instrument starts with.
    static constexpr int32_t DefaultSide = 200;

    // Loads the drawing GetSVGResourceName names and reads its colours, then takes the
    // shared defaults and a size of 200 by 200. The base names no drawing, so it raises
    // EResNotFound: only concrete classes can be made.
    void Create(Rtl::TComponent* AOwner) override;
    // Initialises once the outermost constructor has finished.
    void AfterConstruction() override;

#if !ZV_FMX
    // The update bracket: nests; closing the outermost one initialises the instrument once.
    // The FMX flavour's is the control's own, which ends in DoEndUpdate.
    void BeginUpdate();
    void EndUpdate();
#endif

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

#if ZV_FMX
    // Closing the control's outermost update bracket initialises the instrument.
    void DoEndUpdate() override;
#else
    bool IsUpdating() const;
#endif

    // Switches one element's fill or stroke between the gradient of plain id GradientURI and
    // the flat Color. Marks nothing stale and requests no repaint: the callers do.
    void DoEnableGradient(std::string_view ElementId, std::string_view GradientURI, bool Enable, TZVGPColor Color,
                          bool IsFill);

    // Refuses a shape outside TDecoration with EArgumentOutOfRange, before a setter stores it:
    // form text has no name to write for it.
    static void CheckDecoration(TDecoration Value);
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
    // Writes Color whole into every stop, in stop order (not saved: the next restore undoes it).
    static void SetGradientStopColors(Svg::TSVGCustomGradient& Gradient, TZVGPColor Color);

    // Published-property entries that the concrete classes list in their own order, with the
    // base's defaults; Default on an entry gives a class's own.
    template <class V>
    using TProperty = Rtl::TPropertyDecl<TZVSVGCustomInstrument, V>;
    static TProperty<TDecoration> DecorationProperty();
    // The path as text, stored only when the decoration is custom. It follows Decoration,
    // so that reading a custom decoration empties the path before the stored one fills it.
    static TProperty<std::string> DecorationPathProperty();
    // The defaults are the class drawing's decoration colours.
    static TProperty<uint32_t> DecorationFillColorProperty(TZVGPColor Default);
    static TProperty<uint32_t> DecorationStrokeColorProperty(TZVGPColor Default);
    static TProperty<TSVGDesign> DesignProperty();
    static TProperty<bool> EnableGradientsProperty();
    static TProperty<uint32_t> LightColorProperty();
    static TProperty<std::string> FormatStrProperty();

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
#if !ZV_FMX
    // The update bracket's depth; the FMX flavour uses its control's own bracket instead.
    int32_t FUpdateCount = 0;
#endif

    // Runs Work inside the document bracket, closed also when Work raises.
    template <class F>
    void InDocumentBracket(F&& Work);
    // Runs Work inside the instrument's update bracket, closed also when Work raises: presets
    // made in it cost one initialisation, when the outermost bracket closes.
    template <class F>
    void InUpdateBracket(F&& Work);
    void MarkStaleAndRepaint();

    // The first steps of the setter template: false when Value equals Field, otherwise
    // Value is stored and the setter goes on.
    template <class V>
    static bool StoreChanged(V& Field, const V& Value);
    // The same for a date and time, which is refused with EConvertError before it is stored when
    // it names none (NaN, infinities, years outside 1..9999): a form holding it could not be
    // read again.
    static bool StoreChangedTime(Rtl::TDateTime& Field, Rtl::TDateTime Value);

    // Edits of the drawing's elements by id, for every class's own drawing. A missing id skips
    // the edit, which the answer tells; an element of another kind than the edit needs
    // raises EInvalidCast.

    template <class T = Svg::TSVGGraphicElement>
    T* FindElement(std::string_view Id) const;
    // Runs Edit on the element as a T; false, and nothing run, when the drawing lacks it.
    template <class T = Svg::TSVGGraphicElement, class F>
    bool EditElement(std::string_view Id, F&& Edit) const;

    bool ShowElement(std::string_view Id, bool Visible);
    void ShowElements(std::initializer_list<std::string_view> Ids, bool Visible);
    // Frees the elements that are there, in order: the document drops each from its tree and
    // its id table, so later lookups find nothing. A moving element freed with them stops
    // being the moving element.
    void FreeElements(std::initializer_list<std::string_view> Ids);

    bool PaintElement(std::string_view Id, TPaint Paint, TZVGPColor Color, TPaintEdit Edit = {});
    void PaintElement(Svg::TSVGGraphicElement& Element, TPaint Paint, TZVGPColor Color, TPaintEdit Edit = {});
    // Reads the colour of the element's paint into Field when the element is there.
    bool ReadPaintColor(std::string_view Id, TPaint Paint, TZVGPColor& Field) const;

    bool SetElementText(std::string_view Id, const std::string& Text);
    // Points the element's fill or stroke at the gradient of plain id URI, its kind left as it
    // was; then the element's change notice.
    bool SetPaintReference(std::string_view Id, TPaint Paint, std::string_view URI);
    // Whether E lies inside the graphic element of that id; false for no E or when the drawing
    // lacks it.
    bool ElementLiesIn(const Svg::TSVGElement* E, std::string_view Id) const;

    // Setters of properties shown by one element, after the setter template: an unchanged
    // value does nothing; the layers go stale and a repaint is asked only when Id is there.
    void SetColorProperty(TZVGPColor& Field, TZVGPColor Value, std::string_view Id, TPaint Paint,
                          TPaintEdit Edit = {});
    void SetTextProperty(std::string& Field, const std::string& Value, std::string_view Id);
    // The edit of a colour that gradients show: while gradients are on, Retint re-tints them
    // and the document's change notice follows; while they are off, each of FlatIds takes the
    // colour as its fill, by Flat. Neither marks the layers stale nor repaints.
    template <class F>
    void ApplyGradientColor(TZVGPColor Color, F&& Retint, std::initializer_list<std::string_view> FlatIds,
                            TPaintEdit Flat = {});
    // Setter of such a colour: an unchanged value does nothing; otherwise the edit above, then
    // the layers go stale and a repaint is asked, also when an element is missing.
    template <class F>
    void SetGradientColorProperty(TZVGPColor& Field, TZVGPColor Value, F&& Retint,
                                  std::initializer_list<std::string_view> FlatIds, TPaintEdit Flat = {});
    // The element's own font entries go, so that Font is the one its texts draw with; then the
    // change notice.
    bool ApplyFont(std::string_view Id, const Svg::TSVGFont& Font);
    bool SetElementMatrix(std::string_view Id, const Gfx::TMatrix& Matrix);

    // Gradients by id; the stop edits send no change notice, the callers do.
    Svg::TSVGCustomGradient* FindGradient(std::string_view Id) const;
    bool SaveGradientColor(std::string_view Id);
    // Restores the saved stops, then the ratio walk (FromStart) or the additive shift about
    // stop Index.
    bool RetintGradient(std::string_view Id, TZVGPColor Color, bool FromStart);
    bool RetintGradient(std::string_view Id, TZVGPColor Color, int32_t Index);
    bool SetGradientStopColors(std::string_view Id, TZVGPColor Color);
    // Stop Index of the gradient; a negative index counts from the last stop (-1). EListError
    // for an index outside the stops.
    bool SetStopColor(std::string_view Id, int32_t Index, TZVGPColor Color);
    bool ReadStopColor(std::string_view Id, int32_t Index, TZVGPColor& Field) const;

    // One row of a parts table: the element is shown exactly when every part of Needs is on.
    template <class TParts>
    struct TPartElement {
        std::string_view Id;
        TParts Needs;
    };
    // Applies a parts table in its order.
    template <class TParts, size_t N>
    void ApplyParts(const TPartElement<TParts> (&Table)[N], TParts Parts);

private:
    // The element with the decoration id as a path; nullptr when absent.
    Svg::TSVGPath* DecorationElement() const;
};

// The base of the circular instruments: one drawing ("CircularGaugeSVG") with a frame, a
// dial with generated markers and labels, a caption, three hands turning about the knob and
// a glass. It turns a value in a range, or a time of day, into hand angles on an arc, and
// maps its appearance properties onto the drawing's elements.
class TZVCustomCircularGauge : public TZVSVGCustomInstrument {
public:
    enum class TMarker : int32_t { gmCustom, gmLine, gmCircle, gmDiamond, gmInArrow, gmOutArrow, gmCWArrow, gmCCWArrow };
    enum class THand : int32_t { ghBig, ghLittle, ghThin };
    using THands = Rtl::TSet<THand, THand::ghThin>;
    enum class TPart : int32_t {
        gpFrame,
        gpBackface,
        gpHands,
        gpDecoration,
        gpMajorMarkers,
        gpMinorMarkers,
        gpLabels,
        gpMeasurementLabels,
        gpMainLabel,
        gpDetailLabel,
        gpKnob,
        gpGlass,
        gpBolts
    };
    using TParts = Rtl::TSet<TPart, TPart::gpBolts>;
    static_assert(TParts::AllMask == 0x1FFF, "the parts fit the 16 bits they are stored in");

    // The identifiers by ordinal, as form streaming writes and reads them.
    static const std::vector<std::string>& MarkerIdentifiers();
    static const std::vector<std::string>& HandIdentifiers();
    static const std::vector<std::string>& PartIdentifiers();

    // Presets the big-hand and decoration ids unless a subclass did, and the range 0..12,
    // then loads the drawing and sets the defaults. Generates nothing yet.
    void Create(Rtl::TComponent* AOwner) override;
    // Frees the fonts, the labels and the marker paths, then the host with its document.
    ~TZVCustomCircularGauge() override;
    // Initialises, then notes the labels a new gauge of the class shows.
    void AfterConstruction() override;

    // Presets of the concrete classes, never stored.
    const std::string& DefaultCaption() const { return FDefaultCaption; }
    void SetDefaultCaption(const std::string& Value) { FDefaultCaption = Value; }
    const std::string& DefaultDetailText() const { return FDefaultDetailText; }
    void SetDefaultDetailText(const std::string& Value) { FDefaultDetailText = Value; }
    THands DefaultHands() const { return FDefaultHands; }
    void SetDefaultHands(THands Value) { FDefaultHands = Value; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    const std::string& DetailText() const { return FDetailText; }
    void SetDetailText(const std::string& Value);
    THands Hands() const { return FHands; }
    // Shows the hands Value holds; only a repaint, the hands being the moving element.
    void SetHands(THands Value);
    TMarker MajorMarker() const { return FMajorMarker; }
    void SetMajorMarker(TMarker Value);
    TMarker MinorMarker() const { return FMinorMarker; }
    void SetMinorMarker(TMarker Value);
    TParts Parts() const { return FParts; }
    void SetParts(TParts Value);
    // The owned fonts; setting copies, and the copy's change event applies it.
    Svg::TSVGFont& Font() { return *FFont; }
    void SetFont(const Svg::TSVGFont& Value);
    Svg::TSVGFont& CaptionFont() { return *FCaptionFont; }
    void SetCaptionFont(const Svg::TSVGFont& Value);

    TZVGPColor BoltColor() const { return FBoltColor; }
    void SetBoltColor(TZVGPColor Value);
    TZVGPColor KnobColor() const { return FKnobColor; }
    void SetKnobColor(TZVGPColor Value);
    TZVGPColor FrameColor() const { return FFrameColor; }
    // The frame's fill, and the flat bevel shades while gradients are off.
    void SetFrameColor(TZVGPColor Value);
    TZVGPColor BackfaceColor() const { return FBackfaceColor; }
    void SetBackfaceColor(TZVGPColor Value);
    TZVGPColor MajorMarkersColor() const { return FMajorMarkersColor; }
    void SetMajorMarkersColor(TZVGPColor Value);
    TZVGPColor MinorMarkersColor() const { return FMinorMarkersColor; }
    void SetMinorMarkersColor(TZVGPColor Value);
    TZVGPColor LabelsFillColor() const { return FLabelsFillColor; }
    void SetLabelsFillColor(TZVGPColor Value);
    TZVGPColor LabelsStrokeColor() const { return FLabelsStrokeColor; }
    // 0 means no outline at all.
    void SetLabelsStrokeColor(TZVGPColor Value);

    // Every property the circular classes publish, with this class's defaults.
    const Rtl::TPropertyTable* PublishedProperties() const override;

protected:
    float Value() const { return FValue; }
    // Clamps into Min..Max (NaN to Min) and turns the hands; OnChange each time a value other
    // than the stored one is given, even when it clamps to the same.
    void SetValue(float Value);
    float Min() const { return FMin; }
    // Pushes Max above and Value up to a new Min; regenerates the number labels. A NaN bound
    // is refused, like any equal one.
    void SetMin(float Value);
    float Max() const { return FMax; }
    void SetMax(float Value);
    Rtl::TDateTime Time() const { return FTime; }
    // Turns the hands to the time of day; a time outside the calendar (NaN, infinities, years
    // outside 1..9999) raises EConvertError and changes nothing.
    void SetTime(Rtl::TDateTime Value);
    int32_t StartAngle() const { return FStartAngle; }
    void SetStartAngle(int32_t Value);
    int32_t StopAngle() const { return FStopAngle; }
    void SetStopAngle(int32_t Value);
    int32_t MajorMarkers() const { return FMajorMarkers; }
    // Negative counts are stored as 0.
    void SetMajorMarkers(int32_t Value);
    int32_t MinorMarkers() const { return FMinorMarkers; }
    void SetMinorMarkers(int32_t Value);
    // The owned marker shapes in the 100 by 100 marker box; setting copies and makes the
    // shape custom.
    Gfx::TZVPathData& MajorMarkerPath() { return *FMajorMarkerPath; }
    const Gfx::TZVPathData& MajorMarkerPath() const { return *FMajorMarkerPath; }
    void SetMajorMarkerPath(const Gfx::TZVPathData& Value);
    Gfx::TZVPathData& MinorMarkerPath() { return *FMinorMarkerPath; }
    const Gfx::TZVPathData& MinorMarkerPath() const { return *FMinorMarkerPath; }
    void SetMinorMarkerPath(const Gfx::TZVPathData& Value);
    // One label text per major position; setting copies the lines.
    Rtl::TStrings& Labels() { return *FLabels; }
    const Rtl::TStrings& Labels() const { return *FLabels; }
    void SetLabels(const Rtl::TStrings& Value);
    TZVGPColor BigHandColor() const { return FBigHandColor; }
    void SetBigHandColor(TZVGPColor Value);
    TZVGPColor LittleHandColor() const { return FLittleHandColor; }
    void SetLittleHandColor(TZVGPColor Value);
    TZVGPColor ThinHandColor() const { return FThinHandColor; }
    void SetThinHandColor(TZVGPColor Value);

    // Makes "Hands" the moving element.
    void LoadSVGResource(const std::string& Name) override;
    void DoEnableGradients(bool Enable) override;
    // Texts, marker paths, markers, number labels, hands shown, label font, big-hand colour,
    // then decoration, parts and design. Does not turn the hands.
    void DoInitializeGauge() override;
    // Bolts and glass by Design, then the gradients.
    void DoUpdateDesign() override;
    // Shadow colour into GradientDarken, light colour into GradientLighten.
    void DoUpdateLight() override;
    void DoUpdateParts() override;
    // The larger dial shapes for dcStar, dcModern and dcGlobe.
    void UpdateDecoration() override;
    void LoadSVGProperties() override;
    void UpdateNumbers() override;
    std::string GetSVGResourceName() override;

    // Turns one element about the knob centre so that it points at Angle; an angle that is not
    // finite leaves it as it is.
    virtual void DoUpdateElement(std::string_view ElementId, float Angle);
    virtual void DoUpdateFont();
    virtual void DoUpdateCaptionFont();
    // The path string of a marker shape; gmCustom answers the current marker path's.
    virtual std::string GetMarkerData(TMarker Marker, bool Minor);
    virtual void InitializeNumberLabels();
    virtual void InitializeLabels();
    virtual void InitializeMarkers();
    virtual void InitializeMarkerPaths();
    virtual void InitializeHands();
    virtual void UpdateHands();
    virtual void UpdateTime();
    // Runs Turn inside the document bracket; the repaint is requested also when Turn raises.
    // The frame of every UpdateHands and UpdateTime, the subclasses' own ones too.
    template <class F>
    void TurnHands(F&& Turn);

    virtual void FontChanged(Rtl::TObject* Sender);
    virtual void LabelsChanged(Rtl::TObject* Sender);
    virtual void MarkersChanged(Rtl::TObject* Sender);
    // "XII", "I" .. "XI", one per line, CR LF after each.
    virtual std::string GetDefaultLabels() const;

    // The major marker nearest to the pointer angle Angle (degrees clockwise from 12 o'clock).
    int32_t GetClosestMajorMarker(float Angle) const;
    // Regenerates Labels with the number LabelValue answers for each major position index,
    // under FormatStr and the process's number settings; nothing while an update bracket is
    // open. The list's change event then lays the labels out.
    void GenerateNumberLabels(const std::function<double(int32_t Index)>& LabelValue);

    // For the marker builders of the classes: empties the group GroupId and, when Any, fills it
    // with one path holding Mark turned to StartAngle followed by Copies copies, each Step
    // degrees further about the marker box's centre.
    void BuildMarkerGroup(std::string_view GroupId, const Gfx::TZVPathData& Mark, bool Any, double Step, int32_t Copies);
    // The arc's current geometry.
    bool IsFullCircle() const;

    // Published-property entries of the circular classes, with this class's defaults (the
    // colours are those of the shared drawing); each class lists them in its own order.
    template <class V>
    using TProperty = Rtl::TPropertyDecl<TZVCustomCircularGauge, V>;
    // DecorationFillColor and DecorationStrokeColor with the shared drawing's colours, the pair
    // every circular class lists side by side.
    static Rtl::TPropertyTable DecorationColorProperties();
    // Font, then the colours of bolts, knob, frame, dial, markers and labels, the run every
    // circular class lists in this order.
    static Rtl::TPropertyTable FontAndColorProperties();
    // MajorMarker, MajorMarkerPath, MinorMarker, MinorMarkerPath: each path follows its shape.
    static Rtl::TPropertyTable MarkerShapeProperties();
    static TProperty<int32_t> MajorMarkersProperty();
    static TProperty<int32_t> MinorMarkersProperty();
    static TProperty<int32_t> StartAngleProperty();
    static TProperty<int32_t> StopAngleProperty();
    static TProperty<std::string> CaptionProperty();
    static TProperty<void> CaptionFontProperty();
    static TProperty<std::string> DetailTextProperty();
    static TProperty<float> MinProperty();
    static TProperty<float> MaxProperty();
    static TProperty<float> ValueProperty();
    static TProperty<double> TimeProperty();
    static TProperty<Rtl::TStringListValue> LabelsProperty();
    static TProperty<uint64_t> HandsProperty();
    static TProperty<uint64_t> PartsProperty();
    static TProperty<void> FontProperty();
    static TProperty<uint32_t> BoltColorProperty();
    static TProperty<uint32_t> KnobColorProperty();
    static TProperty<uint32_t> FrameColorProperty();
    static TProperty<uint32_t> BackfaceColorProperty();
    static TProperty<uint32_t> MajorMarkersColorProperty();
    static TProperty<uint32_t> MinorMarkersColorProperty();
    static TProperty<uint32_t> LabelsFillColorProperty();
    static TProperty<uint32_t> LabelsStrokeColorProperty();
    static TProperty<uint32_t> BigHandColorProperty();
    static TProperty<uint32_t> LittleHandColorProperty();
    static TProperty<uint32_t> ThinHandColorProperty();
    static TProperty<TMarker> MajorMarkerProperty();
    // The path as text, stored only when the shape is custom; it follows its shape.
    static TProperty<std::string> MajorMarkerPathProperty();
    static TProperty<TMarker> MinorMarkerProperty();
    static TProperty<std::string> MinorMarkerPathProperty();

    // Presets of the concrete classes: each value goes through its setter, with all its
    // effects, and is recorded as the class's value that is not stored.
    void PresetCaption(const std::string& Value);
    void PresetDetailText(const std::string& Value);
    void PresetHands(THands Value);
    // Min first, then Max, so a range above the current Max is pushed into place.
    void PresetRange(float Min, float Max);

    bool IsCaptionStored() const;
    bool IsDetailTextStored() const;
    bool IsHandsStored() const;
    bool IsLabelsStored() const;
    bool IsMinStored() const;
    bool IsMaxStored() const;
    // True when Value is to be stored.
    bool IsDefaultValue() const;
    // Only a custom shape needs its path streamed: the others follow from the shape.
    bool IsMajorMarkerPathStored() const;
    bool IsMinorMarkerPathStored() const;

    TZVGPColor FLabelsFillColor = 0;
    TZVGPColor FMinorMarkersColor = 0;
    TZVGPColor FMajorMarkersColor = 0;
    TZVGPColor FLabelsStrokeColor = 0;
    TZVGPColor FFrameColor = 0;
    std::unique_ptr<Svg::TSVGFont> FFont;
    TParts FParts;
    TZVGPColor FBackfaceColor = 0;
    THands FHands;
    float FValue = 0;
    std::string FDetailText;
    std::string FCaption;
    TZVGPColor FBoltColor = 0;
    TZVGPColor FKnobColor = 0;
    std::unique_ptr<Rtl::TStringList> FLabels;
    int32_t FMinorMarkers = 0;
    int32_t FMajorMarkers = 0;
    std::unique_ptr<Gfx::TZVPathData> FMinorMarkerPath;
    std::unique_ptr<Gfx::TZVPathData> FMajorMarkerPath;
    int32_t FStopAngle = 0;
    int32_t FStartAngle = 0;
    float FMax = 0;
    float FMin = 0;
    std::string FDefaultCaption;
    THands FDefaultHands;
    std::string FDefaultDetailText;
    TZVGPColor FThinHandColor = 0;
    TZVGPColor FLittleHandColor = 0;
    TZVGPColor FBigHandColor = 0;
    float FDefaultMax = 0;
    float FDefaultMin = 0;
    std::string FBigHandId;
    TMarker FMajorMarker = TMarker::gmCustom;
    TMarker FMinorMarker = TMarker::gmCustom;
    Rtl::TDateTime FTime = 0;
    std::unique_ptr<Svg::TSVGFont> FCaptionFont;
    float FDefaultValue = 0;
    bool FEnableActions = false;

private:
    // The labels' text when construction ended: what a gauge read from a form without labels
    // comes back with.
    std::string FInitialLabels;

    // The path string of a built-in marker shape; nullptr for gmCustom and values outside the
    // enumeration.
    static const char* BuiltInMarkerData(TMarker Marker, bool Minor);

    void SetFlatBevelShades(TZVGPColor Frame);
    void SetMarkerShape(TMarker& Field, Gfx::TZVPathData& Path, TMarker Value, bool Minor);
    // After a change of the range or the arc: number labels, hands, then stale and repaint.
    void RenumberAndTurn();
    // Which parts show which elements.
    static const TPartElement<TParts> PartElements[15];
    int32_t LastMajorIndex() const;
};

template <class V>
bool TZVSVGCustomInstrument::StoreChanged(V& Field, const V& Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

template <class T>
T* TZVSVGCustomInstrument::FindElement(std::string_view Id) const
{
    T* Found = nullptr;
    return FSVG->IdTable().TryGetValue(Id, Found) ? Found : nullptr;
}

template <class T, class F>
bool TZVSVGCustomInstrument::EditElement(std::string_view Id, F&& Edit) const
{
    T* Element = FindElement<T>(Id);
    if (!Element)
        return false;
    Edit(*Element);
    return true;
}

template <class TParts, size_t N>
void TZVSVGCustomInstrument::ApplyParts(const TPartElement<TParts> (&Table)[N], TParts Parts)
{
    for (const TPartElement<TParts>& Row : Table)
        ShowElement(Row.Id, (Parts & Row.Needs) == Row.Needs);
}

template <class F>
void TZVSVGCustomInstrument::ApplyGradientColor(TZVGPColor Color, F&& Retint,
                                                std::initializer_list<std::string_view> FlatIds, TPaintEdit Flat)
{
    if (FEnableGradients) {
        Retint();
        FSVG->Changed();
        return;
    }
    for (std::string_view Id : FlatIds)
        PaintElement(Id, TPaint::Fill, Color, Flat);
}

template <class F>
void TZVSVGCustomInstrument::SetGradientColorProperty(TZVGPColor& Field, TZVGPColor Value, F&& Retint,
                                                      std::initializer_list<std::string_view> FlatIds, TPaintEdit Flat)
{
    if (!StoreChanged(Field, Value))
        return;
    ApplyGradientColor(Value, std::forward<F>(Retint), FlatIds, Flat);
    MarkStaleAndRepaint();
}

template <class F>
void TZVSVGCustomInstrument::InDocumentBracket(F&& Work)
{
    FSVG->BeginUpdate();
    try {
        Work();
    } catch (...) {
        FSVG->EndUpdate();
        throw;
    }
    FSVG->EndUpdate();
}

template <class F>
void TZVSVGCustomInstrument::InUpdateBracket(F&& Work)
{
    BeginUpdate();
    try {
        Work();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

template <class F>
void TZVCustomCircularGauge::TurnHands(F&& Turn)
{
    try {
        InDocumentBracket(std::forward<F>(Turn));
    } catch (...) {
        Invalidate();
        throw;
    }
    Invalidate();
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
