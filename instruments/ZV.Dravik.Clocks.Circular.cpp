// The circular clock and the calendar dial: presets of the circular gauge on its drawing.

#include "instruments/ZV.Dravik.Clocks.h"

#include "framework/CircularGaugeSVG.h"
#include "framework/ZV.Dravik.Instruments.CircularMath.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/RtlMath.h"

#include <algorithm>
#include <cstdint>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

namespace Ids = CircularGaugeSVG;
using TGauge = TZVCustomCircularGauge;
using TPart = TGauge::TPart;
using THand = TGauge::THand;

// One label per line, January first. The order must match CalendarAngles, which puts the start of
// month M at (M - 1) * 30 degrees: April, the fourth line, begins at 90.
constexpr char MonthLabels[] = "Jan\r\nFeb\r\nMar\r\nApr\r\nMay\r\nJun\r\nJul\r\nAug\r\nSep\r\nOct\r\nNov\r\nDec";

// The default of Parts in PublishedProperties. It must stay equal to the set that Create leaves
// behind, since a value that matches its default is not written out.
const TGauge::TParts CalendarParts = TGauge::TParts::All() - TGauge::TParts{TPart::gpMinorMarkers};

// The year is decoded along with the month because February depends on it: 29 days in 2024, 28 in
// 2023.
uint16_t DaysInMonthOf(Rtl::TDateTime Time)
{
    uint16_t Year = 0, Month = 0, Day = 0;
    Rtl::DecodeDate(Time, Year, Month, Day);
    return Rtl::DaysInAMonth(Year, Month);
}

// Both angles are in degrees from the January label: Day makes a full turn in a month, Month a
// full turn in a year.
struct TCalendarAngles {
    float Day;
    float Month;
};

// Each month owns the twelfth of the dial that starts at its label; day D of N stands D / N of
// the way through it, so the last day of a month reaches the next month's label.
TCalendarAngles CalendarAngles(Rtl::TDateTime Time)
{
    uint16_t Year = 0, Month = 0, Day = 0;
    Rtl::DecodeDate(Time, Year, Month, Day);
    // The cast matters: in integer division every day but the last would give 0. Days count from
    // 1, so the fraction runs from 1 / N up to exactly 1 and is never 0.
    const double Fraction = static_cast<double>(Day) / Rtl::DaysInAMonth(Year, Month);
    // 15 April: 15 / 30 = 0.5, so Day is 180 and Month is (3 + 0.5) / 12 * 360 = 105. On 31
    // December both reach 360.
    return {static_cast<float>(Fraction * 360), static_cast<float>((Month - 1 + Fraction) / 12 * 360)};
}

} // namespace

void TZVCircularClock::InitializeNumberLabels() { InitializeLabels(); }

const Rtl::TPropertyTable* TZVCircularClock::PublishedProperties() const
{
    // Built on the first call and shared by all instances from then on, so no entry may depend on
    // the state of the object that happened to call first.
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationColorProperties(),
        EnableGradientsProperty(),
        LightColorProperty(),
        FormatStrProperty(),
        StretchProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        TimeProperty(),
        QualityProperty(),
        HandsProperty(),
        PartsProperty(),
        FontAndColorProperties(),
        BigHandColorProperty(),
        LittleHandColorProperty(),
        ThinHandColorProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

void TZVAnalogCalendar::Create(Rtl::TComponent* AOwner)
{
    // The inherited constructor has to come first: the next lines use FLabels and subtract from
    // the FParts it leaves.
    TZVCustomCircularGauge::Create(AOwner);
    FLabels->SetText(MonthLabels);
    PresetHands(THands{THand::ghBig});
    SetParts(FParts - TParts{TPart::gpMinorMarkers});
    SetTime(Rtl::Now());
}

void TZVAnalogCalendar::DoInitializeGauge()
{
    TZVCustomCircularGauge::DoInitializeGauge();
    // Gone from the id table too, so every later step that names them is skipped.
    FreeElements({Ids::LittleHand, Ids::ThinHand});
}

void TZVAnalogCalendar::InitializeNumberLabels() { InitializeLabels(); }

void TZVAnalogCalendar::InitializeMarkers()
{
    if (IsUpdating())
        return;
    // On a closed circle the end of the arc falls on its start, so the number of copies depends on
    // this as well as on the number of intervals.
    const bool Full = IsFullCircle();
    // Between 28 and 31, so the step below never divides by zero. In a 30-day month on a full turn
    // the ticks stand 12 degrees apart.
    const int32_t Days = DaysInMonthOf(FTime);
    InDocumentBracket([&] {
        BuildMarkerGroup(Ids::BigMarkers, *FMajorMarkerPath, FMajorMarkers > 0,
                         CircularMath::MajorStep(FStartAngle, FStopAngle, FMajorMarkers),
                         CircularMath::MajorCopies(Full, FMajorMarkers));
        // The days divide the arc as major intervals would; the minor count only switches them on.
        BuildMarkerGroup(Ids::SmallMarkers, *FMinorMarkerPath, FMinorMarkers > 0,
                         CircularMath::MajorStep(FStartAngle, FStopAngle, Days), CircularMath::MajorCopies(Full, Days));
    });
}

void TZVAnalogCalendar::UpdateTime()
{
    TurnHands([this] {
        const TCalendarAngles Angles = CalendarAngles(FTime);
        DoUpdateElement(Ids::LittleHand, Angles.Day);
        DoUpdateElement(Ids::BigHand, Angles.Month);
    });
}

uint16_t TZVAnalogCalendar::GetDayOfYear() const { return Rtl::DayOfTheYear(FTime); }

void TZVAnalogCalendar::SetDayOfYear(uint16_t Value)
{
    uint16_t Year = 0, Month = 0, Day = 0;
    Rtl::DecodeDate(FTime, Year, Month, Day);
    // Day 0 becomes 1, and 366 in a common year becomes 365, so the result cannot slip into a
    // neighbouring year.
    const uint16_t InYear = Value == 0 ? 1 : std::min(Value, Rtl::DaysInAYear(Year));
    // 1 January is itself day 1, hence the subtraction: day 32 is 1 January plus 31, 1 February.
    // The whole part of a TDateTime counts days, so plain addition moves the date.
    SetTime(Rtl::EncodeDate(Year, 1, 1) + (InYear - 1));
}

const Rtl::TPropertyTable* TZVAnalogCalendar::PublishedProperties() const
{
    using P = Rtl::TPublished<TZVAnalogCalendar>;
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        BufferedProperty(),
        // No default: always written, and read before Time, which then replaces it.
        P::Integer(
            "DayOfYear", [](const TZVAnalogCalendar& C) { return static_cast<int32_t>(C.GetDayOfYear()); },
            [](TZVAnalogCalendar& C, int32_t Value) {
                // The range is enforced before the cast, which would otherwise wrap: -1 would turn
                // into 65535 and land on the last day, while here it becomes 0 and gives 1
                // January.
                C.SetDayOfYear(static_cast<uint16_t>(Rtl::EnsureRange(Value, 0, UINT16_MAX)));
            }),
        DecorationProperty(),
        DecorationPathProperty(),
        DesignProperty(),
        DecorationColorProperties(),
        EnableGradientsProperty(),
        LightColorProperty(),
        FormatStrProperty(),
        StretchProperty(),
        LabelsProperty(),
        CaptionProperty(),
        CaptionFontProperty(),
        DetailTextProperty(),
        TimeProperty(),
        QualityProperty(),
        PartsProperty().Default(CalendarParts.Mask()),
        FontAndColorProperties(),
        BigHandColorProperty(),
        MarkerShapeProperties(),
        FrameworkProperties(DefaultSide, DefaultSide),
    };
    return &Table;
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
