// The circular gauge's published properties: everything the circular classes publish, with
// the defaults of this class and its drawing.

#include "framework/ZV.Dravik.Instruments.h"

#include "platform/vcl/ControlProperties.h"

namespace ZV::Dravik {

namespace {

using TGauge = TZVCustomCircularGauge;
using P = Rtl::TPublished<TGauge>;

// The drawing's own colours, read when it is loaded.
constexpr TZVGPColor DrawingGrey = 0xFFA9A9A9;
constexpr TZVGPColor DrawingBlack = 0xFF000000;
constexpr TZVGPColor DrawingWhite = 0xFFFFFFFF;
constexpr TZVGPColor DrawingBlue = 0xFF0000FF;
constexpr TZVGPColor DrawingSkyBlue = 0xFF87CEEB;

// A marker path streams as its path text; reading one makes the shape custom.
template <class Reader>
Rtl::TPropertyInfo MarkerPathProperty(std::string Name, Reader Read, void (TGauge::*Write)(const Gfx::TZVPathData&),
                                      bool (TGauge::*Stored)() const)
{
    return P::String(
               std::move(Name), [Read](const TGauge& G) { return Read(G).GetPathString(); },
               [Write](TGauge& G, const std::string& Text) {
                   Gfx::TZVPathData Path;
                   Path.SetPathString(Text);
                   (G.*Write)(Path);
               })
        .StoredWhen(Stored);
}

} // namespace

const Rtl::TPropertyTable* TZVCustomCircularGauge::PublishedProperties() const
{
    using TG = TZVCustomCircularGauge;
    static const Rtl::TPropertyTable Table{
        Vcl::PositionProperties(),
        BufferedProperty(),
        DecorationProperties(TDecoration::dcNone),
        DesignProperty(),
        DecorationColorProperties(DrawingSkyBlue, DrawingBlack),
        EnableGradientsProperty(),
        FormatStrProperty(),
        LightColorProperty(),
        StretchProperty(),
        P::Integer("MajorMarkers", &TG::MajorMarkers, &TG::SetMajorMarkers).Default(12),
        P::Integer("MinorMarkers", &TG::MinorMarkers, &TG::SetMinorMarkers).Default(4),
        P::Integer("StartAngle", &TG::StartAngle, &TG::SetStartAngle).Default(0),
        P::Integer("StopAngle", &TG::StopAngle, &TG::SetStopAngle).Default(360),
        P::String("Caption", &TG::Caption, &TG::SetCaption).StoredWhen(&TG::IsCaptionStored),
        P::Object("CaptionFont", [](TG& G) -> Rtl::TPersistent& { return G.CaptionFont(); }),
        P::String("DetailText", &TG::DetailText, &TG::SetDetailText).StoredWhen(&TG::IsDetailTextStored),
        // The range before the value, so that a stored value is not clamped by the range it
        // replaces.
        P::Single("Min", &TG::Min, &TG::SetMin).StoredWhen(&TG::IsMinStored),
        P::Single("Max", &TG::Max, &TG::SetMax).StoredWhen(&TG::IsMaxStored),
        P::Single("Value", &TG::Value, &TG::SetValue).StoredWhen(&TG::IsDefaultValue),
        P::Double("Time", &TG::Time, &TG::SetTime).Default(0.0),
        // After everything that regenerates the labels, so that the labels read stay.
        P::StringList(
            "Labels", [](const TG& G) { return G.Labels().ToVector(); },
            [](TG& G, const Rtl::TStringListValue& Lines) {
                Rtl::TStringList List(Lines);
                G.SetLabels(List);
            })
            .StoredWhen(&TG::IsLabelsStored),
        P::Set(
             "Hands", HandIdentifiers(), [](const TG& G) { return G.Hands().Mask(); },
             [](TG& G, uint64_t Mask) { G.SetHands(THands::FromMask(Mask)); })
            .StoredWhen(&TG::IsHandsStored),
        P::Set(
             "Parts", PartIdentifiers(), [](const TG& G) { return G.Parts().Mask(); },
             [](TG& G, uint64_t Mask) { G.SetParts(TParts::FromMask(Mask)); })
            .Default(TParts::AllMask),
        P::Object("Font", [](TG& G) -> Rtl::TPersistent& { return G.Font(); }),
        P::Color("BoltColor", &TG::BoltColor, &TG::SetBoltColor).Default(DrawingGrey),
        P::Color("KnobColor", &TG::KnobColor, &TG::SetKnobColor).Default(DrawingGrey),
        P::Color("FrameColor", &TG::FrameColor, &TG::SetFrameColor).Default(DrawingGrey),
        P::Color("BackfaceColor", &TG::BackfaceColor, &TG::SetBackfaceColor).Default(DrawingBlack),
        P::Color("MajorMarkersColor", &TG::MajorMarkersColor, &TG::SetMajorMarkersColor).Default(DrawingWhite),
        P::Color("MinorMarkersColor", &TG::MinorMarkersColor, &TG::SetMinorMarkersColor).Default(DrawingWhite),
        P::Color("LabelsFillColor", &TG::LabelsFillColor, &TG::SetLabelsFillColor).Default(DrawingWhite),
        P::Color("LabelsStrokeColor", &TG::LabelsStrokeColor, &TG::SetLabelsStrokeColor).Default(DrawingBlack),
        QualityProperty(),
        P::Color("BigHandColor", &TG::BigHandColor, &TG::SetBigHandColor).Default(DrawingWhite),
        P::Color("LittleHandColor", &TG::LittleHandColor, &TG::SetLittleHandColor).Default(DrawingWhite),
        P::Color("ThinHandColor", &TG::ThinHandColor, &TG::SetThinHandColor).Default(DrawingBlue),
        P::Enumeration("MajorMarker", MarkerIdentifiers(), &TG::MajorMarker, &TG::SetMajorMarker).Default(TMarker::gmLine),
        MarkerPathProperty(
            "MajorMarkerPath", [](const TG& G) -> const Gfx::TZVPathData& { return G.MajorMarkerPath(); }, &TG::SetMajorMarkerPath, &TG::IsMajorMarkerPathStored),
        P::Enumeration("MinorMarker", MarkerIdentifiers(), &TG::MinorMarker, &TG::SetMinorMarker).Default(TMarker::gmLine),
        MarkerPathProperty(
            "MinorMarkerPath", [](const TG& G) -> const Gfx::TZVPathData& { return G.MinorMarkerPath(); }, &TG::SetMinorMarkerPath, &TG::IsMinorMarkerPathStored),
        Vcl::PlacementProperties(),
        OpacityProperty(),
        Vcl::HintProperties(),
        P::Object("Transform", [](TG& G) -> Rtl::TPersistent& { return G.Transform(); }),
        Vcl::VisibleProperty(),
        Vcl::HeightProperty(TZVSVGCustomInstrument::DefaultSide),
        Vcl::WidthProperty(TZVSVGCustomInstrument::DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik
