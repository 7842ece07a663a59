// The circular gauge's published properties: one entry per property the circular classes
// publish, with the defaults of this class and its drawing, and this class's own table.

#include "framework/ZV.Dravik.Instruments.h"

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

using TGauge = TZVCustomCircularGauge;
using P = Rtl::TPublished<TGauge>;

// The drawing's own colours, read when it is loaded.
constexpr TZVGPColor DrawingGrey = 0xFFA9A9A9;
// Alpha comes first, then red, green and blue: 0xFF87CEEB is opaque with red 0x87, green 0xCE and
// blue 0xEB.
constexpr TZVGPColor DrawingBlack = 0xFF000000;
constexpr TZVGPColor DrawingWhite = 0xFFFFFFFF;
constexpr TZVGPColor DrawingBlue = 0xFF0000FF;
constexpr TZVGPColor DrawingSkyBlue = 0xFF87CEEB;

// A marker path streams as its path text; reading one makes the shape custom.
template <class Reader>
Rtl::TPropertyDecl<TGauge, std::string> MarkerPathProperty(std::string Name, Reader Read,
                                                  void (TGauge::*Write)(const Gfx::TZVPathData&),
                                                  bool (TGauge::*Stored)() const)
{
    // The lambdas capture Read and Write by copy, because the entry ends up in a static table and
    // outlives this call's parameters.
    return P::String(
               std::move(Name), [Read](const TGauge& G) { return Read(G).GetPathString(); },
               [Write](TGauge& G, const std::string& Text) {
                   // The text goes through a temporary path that dies when the lambda returns, so
                   // a setter passed as Write must take over the contents and not keep the
                   // address.
                   Gfx::TZVPathData Path;
                   Path.SetPathString(Text);
                   (G.*Write)(Path);
               })
        .StoredWhen(Stored);
}

} // namespace

// Both entries come from shared helpers that take the default as an argument, so this class only
// supplies the colours of its own drawing.
Rtl::TPropertyTable TGauge::DecorationColorProperties()
{
    return Rtl::TPropertyTable{
        DecorationFillColorProperty(DrawingSkyBlue),
        DecorationStrokeColorProperty(DrawingBlack),
    };
}

// A value equal to its default stays out of the form, so the default has to be the number Create
// puts in the field. Change 12 here together with DefaultMajorMarkers, or a gauge saved with the
// old count would load with another one.
TGauge::TProperty<int32_t> TGauge::MajorMarkersProperty()
{
    return P::Integer("MajorMarkers", &TGauge::MajorMarkers, &TGauge::SetMajorMarkers).Default(12);
}

TGauge::TProperty<int32_t> TGauge::MinorMarkersProperty()
{
    return P::Integer("MinorMarkers", &TGauge::MinorMarkers, &TGauge::SetMinorMarkers).Default(4);
}

TGauge::TProperty<int32_t> TGauge::StartAngleProperty()
{
    return P::Integer("StartAngle", &TGauge::StartAngle, &TGauge::SetStartAngle).Default(0);
}

// With the start angle's default of 0 this makes a full circle: 0 and 360 are equal modulo 360, so
// the last of the 12 major intervals ends on the first marker and only 11 copies are needed.
TGauge::TProperty<int32_t> TGauge::StopAngleProperty()
{
    return P::Integer("StopAngle", &TGauge::StopAngle, &TGauge::SetStopAngle).Default(360);
}

// There is no constant default, because PresetCaption can move it for each gauge; IsCaptionStored
// compares with the preset text instead.
TGauge::TProperty<std::string> TGauge::CaptionProperty()
{
    return P::String("Caption", &TGauge::Caption, &TGauge::SetCaption).StoredWhen(&TGauge::IsCaptionStored);
}

TGauge::TProperty<void> TGauge::CaptionFontProperty()
{
    return P::Object("CaptionFont", [](TGauge& G) -> Rtl::TPersistent& { return G.CaptionFont(); });
}

TGauge::TProperty<std::string> TGauge::DetailTextProperty()
{
    return P::String("DetailText", &TGauge::DetailText, &TGauge::SetDetailText)
        .StoredWhen(&TGauge::IsDetailTextStored);
}

// Stored by comparison with FDefaultMin, which PresetRange sets, so a preset range is not written
// to the form.
TGauge::TProperty<float> TGauge::MinProperty()
{
    return P::Single("Min", &TGauge::Min, &TGauge::SetMin).StoredWhen(&TGauge::IsMinStored);
}

TGauge::TProperty<float> TGauge::MaxProperty()
{
    return P::Single("Max", &TGauge::Max, &TGauge::SetMax).StoredWhen(&TGauge::IsMaxStored);
}

// IsDefaultValue answers true when the value differs from FDefaultValue, which is exactly when it
// has to be written.
TGauge::TProperty<float> TGauge::ValueProperty()
{
    return P::Single("Value", &TGauge::Value, &TGauge::SetValue).StoredWhen(&TGauge::IsDefaultValue);
}

TGauge::TProperty<double> TGauge::TimeProperty()
{
    return P::Double("Time", &TGauge::Time, &TGauge::SetTime).Default(0.0);
}

// The property system deals in plain vectors of lines while the gauge keeps a string list, so both
// directions convert; the list built for the setter is temporary.
TGauge::TProperty<Rtl::TStringListValue> TGauge::LabelsProperty()
{
    return P::StringList(
               "Labels", [](const TGauge& G) { return G.Labels().ToVector(); },
               [](TGauge& G, const Rtl::TStringListValue& Lines) {
                   Rtl::TStringList List(Lines);
                   G.SetLabels(List);
               })
        .StoredWhen(&TGauge::IsLabelsStored);
}

// The set travels as a bit mask and is spelled with HandIdentifiers, so the order of those names
// has to follow the enumerators of THand. The stored condition compares with FDefaultHands because
// PresetHands can change what a new gauge shows.
TGauge::TProperty<uint64_t> TGauge::HandsProperty()
{
    return P::Set(
               "Hands", HandIdentifiers(), [](const TGauge& G) { return G.Hands().Mask(); },
               [](TGauge& G, uint64_t Mask) { G.SetHands(THands::FromMask(Mask)); })
        .StoredWhen(&TGauge::IsHandsStored);
}

TGauge::TProperty<uint64_t> TGauge::PartsProperty()
{
    // The default is the full mask, matching the TParts::All() that Create assigns.
    return P::Set(
               "Parts", PartIdentifiers(), [](const TGauge& G) { return G.Parts().Mask(); },
               [](TGauge& G, uint64_t Mask) { G.SetParts(TParts::FromMask(Mask)); })
        .Default(TParts::AllMask);
}

// The entry hands out the gauge's own font and has no setter. Edits to the font reach the drawing
// through its OnChange handler, which ends in FontChanged.
TGauge::TProperty<void> TGauge::FontProperty()
{
    return P::Object("Font", [](TGauge& G) -> Rtl::TPersistent& { return G.Font(); });
}

// The field gets its first value from the drawing in LoadSVGProperties, not from a constant in
// Create. If the drawing's bolt colour changes, this default has to change with it; the same holds
// for the other colours below.
TGauge::TProperty<uint32_t> TGauge::BoltColorProperty()
{
    return P::Color("BoltColor", &TGauge::BoltColor, &TGauge::SetBoltColor).Default(DrawingGrey);
}

TGauge::TProperty<uint32_t> TGauge::KnobColorProperty()
{
    return P::Color("KnobColor", &TGauge::KnobColor, &TGauge::SetKnobColor).Default(DrawingGrey);
}

TGauge::TProperty<uint32_t> TGauge::FrameColorProperty()
{
    return P::Color("FrameColor", &TGauge::FrameColor, &TGauge::SetFrameColor).Default(DrawingGrey);
}

TGauge::TProperty<uint32_t> TGauge::BackfaceColorProperty()
{
    return P::Color("BackfaceColor", &TGauge::BackfaceColor, &TGauge::SetBackfaceColor).Default(DrawingBlack);
}

TGauge::TProperty<uint32_t> TGauge::MajorMarkersColorProperty()
{
    return P::Color("MajorMarkersColor", &TGauge::MajorMarkersColor, &TGauge::SetMajorMarkersColor)
        .Default(DrawingWhite);
}

TGauge::TProperty<uint32_t> TGauge::MinorMarkersColorProperty()
{
    return P::Color("MinorMarkersColor", &TGauge::MinorMarkersColor, &TGauge::SetMinorMarkersColor)
        .Default(DrawingWhite);
}

TGauge::TProperty<uint32_t> TGauge::LabelsFillColorProperty()
{
    return P::Color("LabelsFillColor", &TGauge::LabelsFillColor, &TGauge::SetLabelsFillColor).Default(DrawingWhite);
}

TGauge::TProperty<uint32_t> TGauge::LabelsStrokeColorProperty()
{
    return P::Color("LabelsStrokeColor", &TGauge::LabelsStrokeColor, &TGauge::SetLabelsStrokeColor)
        .Default(DrawingBlack);
}

// The colour belongs to the element named by FBigHandId, which a derived class may have set before
// Create. Its drawing colour should then still be white for this default to hold.
TGauge::TProperty<uint32_t> TGauge::BigHandColorProperty()
{
    return P::Color("BigHandColor", &TGauge::BigHandColor, &TGauge::SetBigHandColor).Default(DrawingWhite);
}

TGauge::TProperty<uint32_t> TGauge::LittleHandColorProperty()
{
    return P::Color("LittleHandColor", &TGauge::LittleHandColor, &TGauge::SetLittleHandColor).Default(DrawingWhite);
}

TGauge::TProperty<uint32_t> TGauge::ThinHandColorProperty()
{
    return P::Color("ThinHandColor", &TGauge::ThinHandColor, &TGauge::SetThinHandColor).Default(DrawingBlue);
}

TGauge::TProperty<TGauge::TMarker> TGauge::MajorMarkerProperty()
{
    return P::Enumeration("MajorMarker", MarkerIdentifiers(), &TGauge::MajorMarker, &TGauge::SetMajorMarker)
        .Default(TMarker::gmLine);
}

// Written only while MajorMarker is gmCustom; for a built-in shape the path follows from the shape
// and would be redundant.
TGauge::TProperty<std::string> TGauge::MajorMarkerPathProperty()
{
    return MarkerPathProperty(
        "MajorMarkerPath", [](const TGauge& G) -> const Gfx::TZVPathData& { return G.MajorMarkerPath(); },
        &TGauge::SetMajorMarkerPath, &TGauge::IsMajorMarkerPathStored);
}

TGauge::TProperty<TGauge::TMarker> TGauge::MinorMarkerProperty()
{
    return P::Enumeration("MinorMarker", MarkerIdentifiers(), &TGauge::MinorMarker, &TGauge::SetMinorMarker)
        .Default(TMarker::gmLine);
}

TGauge::TProperty<std::string> TGauge::MinorMarkerPathProperty()
{
    return MarkerPathProperty(
        "MinorMarkerPath", [](const TGauge& G) -> const Gfx::TZVPathData& { return G.MinorMarkerPath(); },
        &TGauge::SetMinorMarkerPath, &TGauge::IsMinorMarkerPathStored);
}

// The three hand colours are not part of this group; PublishedProperties lists them separately,
// after the quality.
Rtl::TPropertyTable TGauge::FontAndColorProperties()
{
    return Rtl::TPropertyTable{
        FontProperty(),
        BoltColorProperty(),
        KnobColorProperty(),
        FrameColorProperty(),
        BackfaceColorProperty(),
        MajorMarkersColorProperty(),
        MinorMarkersColorProperty(),
        LabelsFillColorProperty(),
        LabelsStrokeColorProperty(),
    };
}

// Each shape is followed by its path, and a path is stored only for gmCustom, so a gauge with
// built-in markers streams the shapes alone.
Rtl::TPropertyTable TGauge::MarkerShapeProperties()
{
    return Rtl::TPropertyTable{
        MajorMarkerProperty(),
        MajorMarkerPathProperty(),
        MinorMarkerProperty(),
        MinorMarkerPathProperty(),
    };
}

const Rtl::TPropertyTable* TZVCustomCircularGauge::PublishedProperties() const
{
    // Built on the first call and shared by every gauge, since the entries hold accessors and no
    // instance data. The order matters when a form is read: with Max 200 and Value 150 stored,
    // reading the value first would clamp it to the initial maximum of 12.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationColorProperties(),
        EnableGradientsProperty(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        MajorMarkersProperty(),
        MinorMarkersProperty(),
        StartAngleProperty(),
        StopAngleProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        // The range before the value, so that a stored value is not clamped by the range it
        // replaces.
        MinProperty(),
        MaxProperty(),
        ValueProperty(),
        TimeProperty(),
        // After everything that regenerates the labels, so that the labels read stay.
        LabelsProperty(),
        HandsProperty(),
        PartsProperty(),
        FontAndColorProperties(),
        QualityProperty(),
        BigHandColorProperty(),
        LittleHandColorProperty(),
        ThinHandColorProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    // The table is static, so the pointer stays valid and the caller must not delete it.
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
