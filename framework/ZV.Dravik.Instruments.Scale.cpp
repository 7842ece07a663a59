// The circular gauge's scale and hands: marker shapes, generated markers and labels, hand
// angles for a value and a time, and the nearest major marker.

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Instruments.CircularMath.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "framework/ZVSVGGraphics.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatFloat.h"

#include <cmath>
#include <iterator>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using TGauge = TZVCustomCircularGauge;
using TMarker = TGauge::TMarker;
using THand = TGauge::THand;

// The two sizes of one marker shape in SVG path syntax. Both point at string literals, so
// BuiltInMarkerData can hand the pointers out without anyone owning them.
struct TMarkerShape {
    const char* Major;
    const char* Minor;
};

// By TMarker ordinal from gmLine on, in the 100 by 100 marker box: each shape starts at the
// rim (the box's top edge) and reaches inwards.
const TMarkerShape MarkerShapes[] = {
    {"m 49.5,0 1,0 0,5 -1,0 z", "m 49.75,0 0.5,0 0,3 -0.5,0 z"},
    {"m 52,2.5 a 2,2 0 0 1 -2,2 2,2 0 0 1 -2,-2 2,2 0 0 1 2,-2 2,2 0 0 1 2,2 z",
     "m 51,2.5 a 1,1 0 0 1 -1,1 1,1 0 0 1 -1,-1 1,1 0 0 1 1,-1 1,1 0 0 1 1,1 z"},
    {"m 50,0 1,2.5 -1,2.5 -1,-2.5 1,-2.5 z", "m 50,0 0.5,1.5 -0.5,1.5 -0.5,-1.5 0.5,-1.5 z"},
    {"m 48,0 4,0 -2,5 -2,-5 z", "m 49,0 2,0 -1,3 -1,-3 z"},
    {"m 50,0 2,5 -4,0 2,-5 z", "m 50,0 1,3 -2,0 1,-3 z"},
    {"m 50,0 2,2.5 -2,2.5 0,-5 z", "m 50,0 1,1.5 -1,1.5 0,-3 z"},
    {"m 50,0 -2,2.5 2,2.5 0,-5 z", "m 50,0 -1,1.5 1,1.5 0,-3 z"},
};

// From the last child on, so that no child list is shifted while it empties.
void RemoveChildren(Svg::TSVGElement& Group)
{
    // The count is read again on each pass: the loop ends only because a deleted child leaves its
    // parent's list.
    while (Group.Items().Count() > 0)
        delete Group.Items()[Group.Items().Count() - 1];
}

} // namespace

const char* TZVCustomCircularGauge::BuiltInMarkerData(TMarker Marker, bool Minor)
{
    // gmCustom has ordinal 0 and gmLine 1, so gmCustom gives -1 and falls out of range, while
    // gmCCWArrow (7) gives 6, the last row. A new shape needs its row at the same position as its
    // enumerator.
    const auto Index = static_cast<int32_t>(Marker) - static_cast<int32_t>(TMarker::gmLine);
    if (Index < 0 || Index >= static_cast<int32_t>(std::size(MarkerShapes)))
        return nullptr;
    return Minor ? MarkerShapes[Index].Minor : MarkerShapes[Index].Major;
}

std::string TZVCustomCircularGauge::GetMarkerData(TMarker Marker, bool Minor)
{
    // A custom shape has no table row; its path object is the only source, so
    // InitializeMarkerPaths merely writes such a path's own string back to it.
    if (Marker == TMarker::gmCustom)
        return Minor ? FMinorMarkerPath->GetPathString() : FMajorMarkerPath->GetPathString();
    const char* Data = BuiltInMarkerData(Marker, Minor);
    // gmCustom has already returned, so nullptr here means a value outside the enumeration. It
    // must not reach the return below, because building a std::string from a null pointer is
    // undefined.
    if (!Data)
        throw Rtl::EArgumentOutOfRange("Marker shape " + std::to_string(static_cast<int32_t>(Marker))
                                       + " is not one of the shapes");
    return Data;
}

void TZVCustomCircularGauge::InitializeMarkerPaths()
{
    FMajorMarkerPath->SetPathString(GetMarkerData(FMajorMarker, false));
    FMinorMarkerPath->SetPathString(GetMarkerData(FMinorMarker, true));
}

bool TZVCustomCircularGauge::IsFullCircle() const { return CircularMath::IsFullCircle(FStartAngle, FStopAngle); }

int32_t TZVCustomCircularGauge::LastMajorIndex() const
{
    return CircularMath::LastMajorIndex(IsFullCircle(), FMajorMarkers);
}

void TZVCustomCircularGauge::BuildMarkerGroup(std::string_view GroupId, const Gfx::TZVPathData& Mark, bool Any,
                                              double Step, int32_t Copies)
{
    Svg::TSVGGraphicElement* Group = FindElement(GroupId);
    if (!Group)
        return;
    // Emptied before Any is looked at, so that a marker count that dropped to 0 also removes the
    // marks drawn earlier.
    RemoveChildren(*Group);
    if (!Any)
        return;
    // One path holds every mark of the group: the first at the start angle, then the copies.
    auto* Path = new Svg::TSVGPath(Group->GetDocument());
    // From here on the path belongs to the group, and RemoveChildren frees it on the next build.
    Group->Items().Add(Path);
    Path->SetData(Mark);
    // The turn has to come before the duplication, because the copies are made from the path as it
    // stands then. With Step 30 and Copies 11 the path ends up with 12 marks, the first one not
    // being counted in Copies.
    Path->Data().ApplyMatrix(CircularMath::MarkerBoxRotation(static_cast<float>(FStartAngle)));
    TSVGGraphicsFactory::Duplicate(Path->Data(), Gfx::ZVPoint(50, 50), static_cast<float>(Step), Copies);
}

void TZVCustomCircularGauge::InitializeMarkers()
{
    // Skipping loses nothing: closing the outermost update bracket initialises the whole gauge,
    // markers included.
    if (IsUpdating())
        return;
    const bool Full = IsFullCircle();
    InDocumentBracket([&] {
        // The minor step and copies depend on the major count as well, so a change of the major
        // count has to rebuild this group too.
        BuildMarkerGroup(Ids::SmallMarkers, *FMinorMarkerPath, FMinorMarkers > 0,
                         CircularMath::MinorStep(FStartAngle, FStopAngle, FMajorMarkers, FMinorMarkers),
                         CircularMath::MinorCopies(Full, FMajorMarkers, FMinorMarkers));
        BuildMarkerGroup(Ids::BigMarkers, *FMajorMarkerPath, FMajorMarkers > 0,
                         CircularMath::MajorStep(FStartAngle, FStopAngle, FMajorMarkers),
                         CircularMath::MajorCopies(Full, FMajorMarkers));
    });
}

void TZVCustomCircularGauge::InitializeNumberLabels()
{
    GenerateNumberLabels(
        [this](int32_t I) { return CircularMath::NumberLabelValue(I, FMajorMarkers, FMin, FMax); });
}

void TZVCustomCircularGauge::GenerateNumberLabels(const std::function<double(int32_t Index)>& LabelValue)
{
    if (IsUpdating())
        return;
    // Holds back the list's change event while it is refilled; otherwise the clear and every added
    // line would each lay out all labels again.
    FLabels->BeginUpdate();
    try {
        FLabels->Clear();
        for (int32_t I = 0, Last = LastMajorIndex(); I <= Last; ++I)
            FLabels->Add(Rtl::FormatFloat(FFormatStr, LabelValue(I)));
    } catch (...) {
        // A format or a LabelValue that raises leaves the lines added so far. The bracket must
        // still close, or the list would stay silent for every later change.
        FLabels->EndUpdate();
        throw;
    }
    FLabels->EndUpdate();
}

void TZVCustomCircularGauge::InitializeLabels()
{
    if (IsUpdating())
        return;
    Svg::TSVGGraphicElement* Group = FindElement(Ids::MeasurementLabels);
    if (!Group)
        return;
    InDocumentBracket([&] {
        RemoveChildren(*Group);
        // The same step that spaces the major marks, so each label stands at its mark.
        const double Step = CircularMath::MajorStep(FStartAngle, FStopAngle, FMajorMarkers);
        // The angle accumulates in single precision, as the positions always have.
        auto Angle = static_cast<float>(FStartAngle);
        for (int32_t I = 0, Last = LastMajorIndex(); I <= Last; ++I) {
            auto* Text = new Svg::TSVGText(Group->GetDocument());
            Group->Items().Add(Text);
            auto* OnPath = new Svg::TSVGTextPath(Group->GetDocument());
            Text->Items().Add(OnPath);
            // Uses the angle before it advances: from start angle 0 with a step of 30, the labels
            // sit at 0, 30, 60 and so on.
            OnPath->StartOffset().SetAsUnit(CircularMath::LabelStartOffset(Angle), Svg::TSVGUnit::Percent);
            Angle = static_cast<float>(Angle + Step);
            // All labels run along the same circle and differ only in their start offset.
            OnPath->SetReference(std::string(Ids::TextCircle));
            // Labels can be set to any number of lines. With 12 positions and 10 lines, positions
            // 10 and 11 get an element without text; lines beyond the last position are not drawn.
            if (I < FLabels->Count())
                OnPath->SetText(FLabels->Strings(I));
        }
    });
}

// Switches visibility only. Hidden hands are still turned by UpdateHands and UpdateTime, so a hand
// shown again already points the right way.
void TZVCustomCircularGauge::InitializeHands()
{
    // The literal big hand: a big-hand element of another id keeps its own visibility.
    ShowElement(Ids::BigHand, FHands.Contains(THand::ghBig));
    ShowElement(Ids::LittleHand, FHands.Contains(THand::ghLittle));
    ShowElement(Ids::ThinHand, FHands.Contains(THand::ghThin));
}

void TZVCustomCircularGauge::UpdateHands()
{
    TurnHands([this] {
        // One angle serves all three hands; FHands decides which of them are seen.
        const float Angle = CircularMath::ValueAngle(FValue, FMin, FMax, FStartAngle, FStopAngle);
        DoUpdateElement(FBigHandId, Angle);
        DoUpdateElement(Ids::LittleHand, Angle);
        DoUpdateElement(Ids::ThinHand, Angle);
    });
}

void TZVCustomCircularGauge::DoUpdateElement(std::string_view ElementId, float Angle)
{
    // Such an angle has no direction: its matrix would make the element vanish.
    if (!std::isfinite(Angle))
        return;
    Svg::TSVGGraphicElement* Element = FindElement(ElementId);
    Svg::TSVGGraphicElement* Knob = FindElement(Ids::Knob);
    // The knob supplies the pivot, so a drawing without one leaves its hands unturned.
    if (!Element || !Knob)
        return;
    const Gfx::TPointF Pivot = Gfx::ZVCenterPoint(Knob->GetTransformedBounds(Gfx::ZVIdentityMatrix()));
    // The matrix is built afresh from the pivot and the absolute angle, so repeated updates do not
    // add up.
    Element->SetMatrix(CircularMath::HandMatrix(Pivot, Angle));
    Element->Changed();
}

void TZVCustomCircularGauge::UpdateTime()
{
    TurnHands([this] {
        uint16_t Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
        Rtl::DecodeTime(FTime, Hour, Minute, Second, MilliSecond);
        // The milliseconds are decoded but not passed on: 10:15:30.900 gives the same angles as
        // 10:15:30.000, and the thin hand moves in whole seconds.
        const CircularMath::TClockAngles Angles = CircularMath::TimeAngles(Hour, Minute, Second);
        DoUpdateElement(Ids::LittleHand, Angles.Hour);
        // The literal minute hand: a big-hand element of another id shows values, not times.
        DoUpdateElement(Ids::BigHand, Angles.Minute);
        DoUpdateElement(Ids::ThinHand, Angles.Second);
    });
}

int32_t TZVCustomCircularGauge::GetClosestMajorMarker(float Angle) const
{
    return CircularMath::ClosestMajorMarker(Angle, FStartAngle, FStopAngle, FMajorMarkers);
}

void TZVCustomCircularGauge::LabelsChanged(Rtl::TObject*)
{
    InitializeLabels();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::MarkersChanged(Rtl::TObject*)
{
    InitializeMarkers();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetTime(Rtl::TDateTime Value)
{
    // An invalid time raises in here before it is stored, so neither the hands nor the change
    // event see it.
    if (!StoreChangedTime(FTime, Value))
        return;
    UpdateTime();
    // Raised last, so that a handler finds the new time stored and the hands already turned.
    DoOnChange();
}

// Leaves the marks alone, since they do not depend on Min and Max; the angle setters rebuild them
// before calling this. UpdateHands runs even inside an update bracket, and has to: the
// initialisation at its close does not turn the hands.
void TZVCustomCircularGauge::RenumberAndTurn()
{
    InitializeNumberLabels();
    UpdateHands();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetStartAngle(int32_t Value)
{
    if (Value == FStartAngle)
        return;
    FStartAngle = Value;
    InitializeMarkers();
    RenumberAndTurn();
}

void TZVCustomCircularGauge::SetStopAngle(int32_t Value)
{
    if (Value == FStopAngle)
        return;
    FStopAngle = Value;
    InitializeMarkers();
    RenumberAndTurn();
}

void TZVCustomCircularGauge::SetMajorMarkers(int32_t Value)
{
    // The value passed is compared, before a negative one becomes 0.
    if (Value == FMajorMarkers)
        return;
    // With 0 stored, passing -3 gets past the comparison, stores 0 again and rebuilds everything.
    FMajorMarkers = Value < 0 ? 0 : Value;
    InitializeMarkers();
    // The number of labels follows the major count. The hands stay as they are, because their
    // angle depends on the value, the range and the arc, not on the markers.
    InitializeNumberLabels();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetMinorMarkers(int32_t Value)
{
    if (Value == FMinorMarkers)
        return;
    FMinorMarkers = Value < 0 ? 0 : Value;
    InitializeMarkers();
    MarkStaleAndRepaint();
}

// Field, Path and Minor must describe the same marker, because GetMarkerData picks the custom path
// by Minor alone. Choosing gmCustom keeps the present outline: going from gmCircle to gmCustom
// leaves the circle as the custom path.
void TZVCustomCircularGauge::SetMarkerShape(TMarker& Field, Gfx::TZVPathData& Path, TMarker Value, bool Minor)
{
    if (Value == Field)
        return;
    // Asked before storing: a shape without data must not stay behind to fail every later
    // initialisation.
    const std::string Data = GetMarkerData(Value, Minor);
    Field = Value;
    Path.SetPathString(Data);
    InitializeMarkers();
    MarkStaleAndRepaint();
}

void TZVCustomCircularGauge::SetMajorMarker(TMarker Value)
{
    SetMarkerShape(FMajorMarker, *FMajorMarkerPath, Value, false);
}

void TZVCustomCircularGauge::SetMinorMarker(TMarker Value)
{
    SetMarkerShape(FMinorMarker, *FMinorMarkerPath, Value, true);
}

void TZVCustomCircularGauge::SetMajorMarkerPath(const Gfx::TZVPathData& Value)
{
    FMajorMarkerPath->Assign(Value);
    // Without this the next InitializeMarkerPaths would overwrite the assigned path with the
    // built-in shape still named here.
    FMajorMarker = TMarker::gmCustom;
}

void TZVCustomCircularGauge::SetMinorMarkerPath(const Gfx::TZVPathData& Value)
{
    FMinorMarkerPath->Assign(Value);
    // Needed for the same reason as for the major marker: a built-in shape would replace the path
    // at the next initialisation.
    FMinorMarker = TMarker::gmCustom;
}

void TZVCustomCircularGauge::SetHands(THands Value)
{
    if (Value == FHands)
        return;
    FHands = Value;
    InitializeHands();
    Invalidate();
}

// The texts last until number labels are next generated, for example after a change of the major
// count, which clears the list.
void TZVCustomCircularGauge::SetLabels(const Rtl::TStrings& Value) { FLabels->Assign(Value); }

} // namespace ZV::Dravik::inline ZV_FLAVOUR
