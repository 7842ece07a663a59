// The seven-segment clock: what the four digits and the mark read for each hour, the segment
// masks, the fresh 88:88, colours with and without gradients, parts, and what it streams.

#include "ClockTestSupport.h"

#include "instruments/ClockDigitalSVG.h"
#include "instruments/ZV.Dravik.Clocks.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using PixelChecks::Hex;
namespace Ids = ClockDigitalSVG;
using TPart = TZVDigitalClock::TPart;
using TParts = TZVDigitalClock::TParts;

// Makes SetDigit public, so that a test can hand it values no time would produce, such as 15 or
// 255.
class TDigitalClockUnderTest : public TZVDigitalClock {
public:
    using TZVDigitalClock::SetDigit;
};

// The digits each segment lights, in the groups' order: bottom-left, bottom-right, top-left,
// top-right, top, middle, bottom.
const std::array<std::set<int>, 7> LitFor{{{0, 2, 6, 8},
                                           {0, 1, 3, 4, 5, 6, 7, 8, 9},
                                           {0, 4, 5, 6, 8, 9},
                                           {0, 1, 2, 3, 4, 7, 8, 9},
                                           {0, 2, 3, 5, 6, 7, 8, 9},
                                           {2, 3, 4, 5, 6, 8, 9},
                                           {0, 2, 3, 5, 6, 8, 9}}};

// Opaque, alpha first. The pixel counts look for this colour unless the caller passes another, as
// it must after changing the segment colour.
constexpr TZVGPColor SegmentGreen = 0xFF06FF06;

// Reads the clock in two ways. Segments, Read and Display look at the Visible flags in the
// drawing, while GreenPixelsIn and PixelAtCentreOf look at a painted picture. An element's own
// flag can be set while its group is hidden, so only the picture proves what a user sees.
class DigitalClock : public ClockOnForm<TDigitalClockUnderTest> {
protected:
    DigitalClock() : ClockOnForm(400, 151) {}

    // The visible segments of a digit, "1" for a lit one, in the groups' order.
    std::string Segments(std::string_view Digit)
    {
        // The position in the string is the child's index in the group, so the drawing's order of
        // segments has to match LitFor. A child that is not graphic makes the cast throw.
        std::string Lit;
        for (Svg::TSVGElement* Segment : E(Digit).Items())
            Lit += dynamic_cast<Svg::TSVGGraphicElement&>(*Segment).Visible() ? '1' : '0';
        return Lit;
    }

    // The digit the segments show: ' ' when none is lit, '?' for no digit.
    char Read(std::string_view Digit)
    {
        // Builds each digit's mask from LitFor and compares. For 1 only the second and fourth sets
        // hold it, which gives "0101000". No two digits share a mask, so the first match is the
        // only one.
        const std::string Lit = Segments(Digit);
        if (Lit == "0000000")
            return ' ';
        for (int D = 0; D <= 9; ++D) {
            std::string Expected;
            for (const std::set<int>& Segment : LitFor)
                Expected += Segment.contains(D) ? '1' : '0';
            if (Lit == Expected)
                return static_cast<char>('0' + D);
        }
        return '?';
    }

    // What the display reads, "12:05 AM".
    std::string Display()
    {
        // The colon is written here and not read from the drawing. The two marks are added
        // independently, so a clock showing both would read "AMPM" and fail the comparison.
        std::string Text{Read(Ids::HoursTens), Read(Ids::HoursUnits), ':', Read(Ids::MinutesTens),
                         Read(Ids::MinutesUnits), ' '};
        if (E(Ids::AM).Visible())
            Text += "AM";
        if (E(Ids::PM).Visible())
            Text += "PM";
        return Text;
    }

    // The painted pixels of a drawing element's box that are of the segment colour.
    int GreenPixelsIn(const Gdip::TZVGPBitmap& Picture, std::string_view Id, TZVGPColor Green = SegmentGreen)
    {
        // Takes the element's box from drawing units to picture pixels through the fit of the
        // drawing to the clock's draw rectangle.
        const Gfx::TMatrix Fit = Clock->SVG().FitToRect(Clock->GetDrawRect());
        const Gfx::TRectF Box = Gfx::ZVTransformRect(E(Id).GetTransformedBounds(Gfx::ZVIdentityMatrix()), Fit);
        int Count = 0;
        // Right and bottom edges are left out, so boxes that meet at a rounded edge share no
        // pixel.
        for (int32_t Y = Rtl::RoundToInt32(Box.Top); Y < Rtl::RoundToInt32(Box.Bottom); ++Y)
            for (int32_t X = Rtl::RoundToInt32(Box.Left); X < Rtl::RoundToInt32(Box.Right); ++X)
                Count += ColorNear(Picture.Pixel(X, Y), Green, 60);
        return Count;
    }

    // Samples one pixel at the middle of the element's bounding box. This suits a solid shape such
    // as a segment; a hollow or slanted one might have no paint there.
    TZVGPColor PixelAtCentreOf(const Gdip::TZVGPBitmap& Picture, const Svg::TSVGElement& Element)
    {
        const Gfx::TMatrix Fit = Clock->SVG().FitToRect(Clock->GetDrawRect());
        const Gfx::TPointF C = Gfx::ZVTransformPoint(
            Gfx::ZVCenterPoint(dynamic_cast<const Svg::TSVGGraphicElement&>(Element).GetTransformedBounds(
                Gfx::ZVIdentityMatrix())),
            Fit);
        return Picture.Pixel(Rtl::RoundToInt32(C.X), Rtl::RoundToInt32(C.Y));
    }

    // Colours come in the order of the gradient's children, so index 1 is the second stop. A child
    // that is not a stop makes the cast throw.
    std::vector<TZVGPColor> StopColors(std::string_view Gradient)
    {
        std::vector<TZVGPColor> Colors;
        for (Svg::TSVGElement* Stop : E<Svg::TSVGCustomGradient>(Gradient).Items())
            Colors.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
        return Colors;
    }
};

TEST_F(DigitalClock, AFreshClockShowsEveryDigitLitWithAMUntilATimeOtherThanZero)
{
    EXPECT_EQ(Display(), "88:88 AM");
    EXPECT_EQ(Clock->Time(), 0);
    // The digits are the moving element, which is why later tests expect a change of digits alone
    // to leave the buffers valid.
    EXPECT_EQ(Clock->ActiveSVGElement(), &E(Ids::Digits));
    int Changes = 0;
    Clock->SetOnChange([&](Rtl::TObject*) { ++Changes; });
    // Zero is the time the clock already holds, so nothing is rewritten and no change is reported.
    // Midnight with a date is a different value and does read 12:00 AM.
    Clock->SetTime(0);
    EXPECT_EQ(Display(), "88:88 AM");
    EXPECT_EQ(Changes, 0);
    Clock->BeginUpdate();
    Clock->EndUpdate();
    EXPECT_EQ(Display(), "88:88 AM") << "initialisation leaves the digits alone";
    // Three quarters of a day is 18:00, which reads as 6 with a blank tens digit.
    Clock->SetTime(0.75);
    EXPECT_EQ(Display(), " 6:00 PM");
    EXPECT_EQ(Changes, 1);
}

TEST_F(DigitalClock, HoursReadInTheTwelveHourSystem)
{
    struct TCase {
        uint16_t Hour, Minute;
        const char* Reads;
    };
    // The cases sit where the reading turns: hour 0 reads 12, 9 to 10 fills the blank tens, 11 to
    // 12 swaps AM for PM, and 12 to 13 starts again at 1. The date keeps 0:00 from being the zero
    // a fresh clock holds, and the 42 seconds must not round 23:59 up.
    for (const TCase& C : {TCase{0, 0, "12:00 AM"}, TCase{0, 5, "12:05 AM"}, TCase{9, 30, " 9:30 AM"},
                           TCase{10, 0, "10:00 AM"}, TCase{11, 0, "11:00 AM"}, TCase{12, 0, "12:00 PM"},
                           TCase{12, 59, "12:59 PM"}, TCase{13, 0, " 1:00 PM"}, TCase{13, 7, " 1:07 PM"},
                           TCase{23, 0, "11:00 PM"}, TCase{23, 59, "11:59 PM"}}) {
        // Seconds are not shown.
        Clock->SetTime(Rtl::EncodeDateTime(2024, 5, 4, C.Hour, C.Minute, 42, 0));
        EXPECT_EQ(Display(), C.Reads) << C.Hour << ":" << C.Minute;
    }
}

TEST_F(DigitalClock, SegmentMasksLightEightWhollyOneOnTheRightAndTenNothing)
{
    auto& Digit = E<Svg::TSVGGroup>(Ids::HoursTens);
    struct TCase {
        uint8_t Value;
        const char* Lit;
    };
    // Each call starts from the pattern the last one left, so it must put segments out as well as
    // light them: 1 after 8 darkens five, and 0 after 1 lights four. Values from 10 up must not
    // wrap; 16 cut to its low four bits would show a 0.
    for (const TCase& C : {TCase{8, "1111111"}, TCase{1, "0101000"}, TCase{0, "1111101"}, TCase{10, "0000000"},
                           TCase{15, "0000000"}, TCase{16, "0000000"}, TCase{255, "0000000"}}) {
        Clock->SetDigit(Digit, C.Value);
        EXPECT_EQ(Segments(Ids::HoursTens), C.Lit) << int(C.Value);
    }
    // Deleting the segment takes it out of the group's list, so index 6 no longer exists. This
    // comes last because the digit is unusable afterwards.
    delete Digit.Items()[6];
    EXPECT_THROW(Clock->SetDigit(Digit, 8), Rtl::EArgumentOutOfRange) << "a digit needs its seven segments";
}

TEST_F(DigitalClock, TheMarkShowsPMOnlyAfterOneOClockAndAMOnlyInTheMorningOnThePicture)
{
    Clock->SetTime(Rtl::EncodeTime(13, 7, 0, 0));
    auto Picture = Paint();
    EXPECT_GT(GreenPixelsIn(*Picture, Ids::PM), 20) << "PM";
    EXPECT_EQ(GreenPixelsIn(*Picture, Ids::AM), 0) << "no AM";
    // The mark is not part of the moving digits, so the second picture is right only if the change
    // of time also renews the still layers.
    Clock->SetTime(Rtl::EncodeTime(9, 30, 0, 0));
    Picture = Paint();
    EXPECT_GT(GreenPixelsIn(*Picture, Ids::AM), 20) << "AM";
    EXPECT_EQ(GreenPixelsIn(*Picture, Ids::PM), 0) << "no PM";
}

TEST_F(DigitalClock, OnlyAChangeOfTheMarkRebuildsTheLayers)
{
    Clock->SetTime(Rtl::EncodeTime(9, 30, 0, 0));
    // Clears what the first time left pending, so that the checks below see the effect of 9:31
    // alone.
    Settle();
    Clock->SetTime(Rtl::EncodeTime(9, 31, 0, 0));
    EXPECT_FALSE(Clock->NeedBuffers()) << "the digits are the moving element";
    EXPECT_EQ(NewRepaints(), 1);
    Clock->SetTime(Rtl::EncodeTime(13, 7, 0, 0));
    EXPECT_TRUE(Clock->NeedBuffers()) << "the mark changed";
}

TEST_F(DigitalClock, ALitSegmentShinesAndADarkOneShowsTheDisplay)
{
    Clock->SetTime(Rtl::EncodeTime(1, 0, 0, 0));
    const auto Picture = Paint();
    // Items 3 and 4 are the top-right and top segments in the groups' order. The lit one must be
    // within 40 of the green and the dark one further than 120 from it, so a half-blended shade
    // fails either check.
    const TZVGPColor TopRight = PixelAtCentreOf(*Picture, *E(Ids::HoursUnits).Items()[3]);
    const TZVGPColor Top = PixelAtCentreOf(*Picture, *E(Ids::HoursUnits).Items()[4]);
    EXPECT_TRUE(ColorNear(TopRight, SegmentGreen, 40)) << "the 1 lights its right side: " << Hex(TopRight);
    EXPECT_FALSE(ColorNear(Top, SegmentGreen, 120)) << "and not its top: " << Hex(Top);
    EXPECT_EQ(GreenPixelsIn(*Picture, Ids::HoursTens), 0) << "the blank tens of the hour";
}

TEST_F(DigitalClock, SegmentColourWithGradientsAlsoLightsTheBandAndWithFlatPaintOnlyTheDigits)
{
    // An 8 in the hour units lights all seven segments, which gives the pixel counts below plenty
    // to find, and the morning hour shows the AM mark.
    Clock->SetTime(Rtl::EncodeTime(8, 8, 0, 0));
    Settle();
    Clock->SetLabelsFillColor(0xFFFF0000);
    EXPECT_EQ(E(Ids::Digits).Fill().Color(), 0xFFFF0000u);
    EXPECT_EQ(StopColors(Ids::BackfaceGradient)[1], 0xFFFF0000u) << "the band glows red";
    // The band is outside the moving group, so its new glow needs the layers rebuilt.
    EXPECT_TRUE(Clock->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
    auto Picture = Paint();
    EXPECT_GT(GreenPixelsIn(*Picture, Ids::HoursUnits, 0xFFFF0000), 100) << "red segments";
    EXPECT_GT(GreenPixelsIn(*Picture, Ids::AM, 0xFFFF0000), 20) << "and a red mark";

    Clock->SetEnableGradients(false);
    Settle();
    Clock->SetLabelsFillColor(0xFF00C0FF);
    EXPECT_FALSE(Clock->NeedBuffers()) << "only the moving group changed";
    EXPECT_EQ(NewRepaints(), 1);
    // Still the red of the earlier call: with gradients off, the new segment colour does not reach
    // the band's stop.
    EXPECT_EQ(StopColors(Ids::BackfaceGradient)[1], 0xFFFF0000u);
    Picture = Paint();
    EXPECT_GT(GreenPixelsIn(*Picture, Ids::HoursUnits, 0xFF00C0FF), 100);
}

TEST_F(DigitalClock, OutlineColourZeroIsATransparentOutlineOfTheSameKind)
{
    // Kept from before the change, since the test is that colour 0, whose alpha is 0, makes the
    // outline transparent without turning it into another kind of paint.
    const Svg::TSVGPaintKind Kind = E(Ids::Digits).Stroke().Kind();
    Settle();
    Clock->SetLabelsStrokeColor(0);
    EXPECT_EQ(E(Ids::Digits).Stroke().Color(), 0u);
    EXPECT_EQ(E(Ids::Digits).Stroke().Kind(), Kind);
    EXPECT_FALSE(Clock->NeedBuffers());
    EXPECT_EQ(NewRepaints(), 1);
}

TEST_F(DigitalClock, FlatPaintGivesTheFrameAndTheBandTheirColoursAndHidesTheGlass)
{
    Clock->SetEnableGradients(false);
    EXPECT_EQ(E(Ids::Frame).Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(E(Ids::Frame).Fill().Color(), 0xFF042B00u);
    EXPECT_EQ(E(Ids::BackfaceHighlight).Fill().Color(), 0xFF010000u);
    EXPECT_FALSE(E(Ids::Glass).Visible());
    const auto Picture = Paint();
    // The point is in drawing units and lies on the frame; the fit carries it to a pixel. Flat
    // paint has no shading there, so a tolerance of 2 is enough.
    const Gfx::TPointF OnFrame = Gfx::ZVTransformPoint({168, 6}, Clock->SVG().FitToRect(Clock->GetDrawRect()));
    EXPECT_TRUE(ColorNear(Picture->Pixel(Rtl::RoundToInt32(OnFrame.X), Rtl::RoundToInt32(OnFrame.Y)), 0xFF042B00, 2));

    Clock->SetBackfaceColor(0xFF202040);
    EXPECT_EQ(E(Ids::Backface).Fill().Color(), 0xFF202040u);
    EXPECT_EQ(E(Ids::BackfaceHighlight).Fill().Color(), 0xFF010000u) << "keeps its flat colour";
    Clock->SetFrameColor(0xFF303030);
    EXPECT_EQ(E(Ids::Frame).Fill().Color(), 0xFF303030u);
    EXPECT_EQ(StopColors(Ids::FrameGradient)[0], 0xFF042B00u) << "the stop waits for gradients";

    Clock->SetEnableGradients(true);
    // The frame's fill refers to its gradient again, in place of the solid colour set while
    // gradients were off.
    EXPECT_EQ(E(Ids::Frame).Fill().URI(), Ids::FramePaint);
    EXPECT_TRUE(E(Ids::Glass).Visible());
    Clock->SetDesign(TSVGDesign::sdSimple);
    // Switching gradients off and on again must not bring back the glass that the simple design
    // hides.
    Clock->SetEnableGradients(false);
    Clock->SetEnableGradients(true);
    EXPECT_FALSE(E(Ids::Glass).Visible()) << "no glass in the simple design";
}

TEST_F(DigitalClock, FrameColourAndLightWriteTheFramesStops)
{
    Clock->SetFrameColor(0xFF402000);
    Clock->SetLightColor(0xFFFFE0C0);
    EXPECT_EQ(StopColors(Ids::FrameGradient), (std::vector<TZVGPColor>{0xFF402000, 0xFFFFE0C0}));
    // The round brackets make three stops of the same colour; braces would make a list of two
    // values, 3 and the colour.
    EXPECT_EQ(StopColors(Ids::GlassTopGradient), (std::vector<TZVGPColor>(3, 0xFFFFE0C0)));
    EXPECT_EQ(StopColors(Ids::GlassBottomGradient), (std::vector<TZVGPColor>(3, 0xFFFFE0C0)));
}

TEST_F(DigitalClock, WithoutTheMarkTheClockStillKeepsTrackOfTheHalfOfTheDay)
{
    Clock->SetParts(TParts::All() - TParts{TPart::dpTimeOfDay});
    EXPECT_FALSE(E(Ids::TimeOfDay).Visible());
    Clock->SetTime(Rtl::EncodeTime(13, 0, 0, 0));
    // SetTime goes on setting the PM element's own flag while its group is hidden. That is why the
    // mark paints correctly once the part returns, with no further call to SetTime.
    EXPECT_TRUE(E(Ids::PM).Visible());
    EXPECT_EQ(GreenPixelsIn(*Paint(), Ids::PM), 0);
    Clock->SetParts(TParts::All());
    EXPECT_GT(GreenPixelsIn(*Paint(), Ids::PM), 20);
    struct TCase {
        TPart Part;
        std::string_view Element;
    };
    for (const TCase& C : {TCase{TPart::dpFrame, Ids::Frame}, TCase{TPart::dpBackface, Ids::Backface},
                           TCase{TPart::dpDecoration, Ids::Decoration}, TCase{TPart::dpLabels, Ids::Digits},
                           TCase{TPart::dpGlass, Ids::Glass}}) {
        // Takes away one part at a time and then restores them all, so each case starts from a
        // complete clock.
        Clock->SetParts(TParts::All() - TParts{C.Part});
        EXPECT_FALSE(E(C.Element).Visible()) << C.Element;
        Clock->SetParts(TParts::All());
        EXPECT_TRUE(E(C.Element).Visible()) << C.Element;
    }
}

TEST_F(DigitalClock, WithoutTheBackfaceItsColourIsOnlyStored)
{
    // Removes the element from the live drawing, leaving the colour setter nothing to paint. The
    // property must still read back, and no repaint may be asked for.
    delete &E(Ids::Backface);
    Settle();
    Clock->SetBackfaceColor(0xFF202040);
    EXPECT_EQ(Clock->BackfaceColor(), 0xFF202040u);
    EXPECT_EQ(NewRepaints(), 0);
}

TEST_F(DigitalClock, ATimeThatNamesNoDateIsRefusedAndTheDisplayStays)
{
    Clock->SetTime(Rtl::EncodeTime(13, 7, 0, 0));
    // NaN compares false with every bound, so a check that only rejects values too low or too high
    // would let it through. The values of 1e300 are finite but far outside any calendar.
    for (double Bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        EXPECT_THROW(Clock->SetTime(Bad), Rtl::EConvertError) << Bad;
        // Checked after each refusal, so a bad time must be rejected before any digit is
        // rewritten.
        EXPECT_EQ(Display(), " 1:07 PM");
    }
}

TEST(DigitalClockFormText, AFreshClockStoresItsPlaceOnlyAndASetOneReadsBack)
{
    // Reading the text back creates the component from the class name in it, so the class has to
    // be registered first.
    Rtl::RegisterClass<TZVDigitalClock>("TZVDigitalClock");
    std::unique_ptr<TZVDigitalClock> Written(Rtl::New<TZVDigitalClock>(nullptr));
    EXPECT_EQ(Written->Width(), 200);
    EXPECT_EQ(Written->Height(), 75);
    const Rtl::TPropertyTable& Table = *Written->PublishedProperties();
    EXPECT_EQ(StoredOwnNames(Rtl::WriteComponentText(*Written), Table), std::vector<std::string>{});
    const Rtl::TPropertyInfo& Height = *Table.Find("Height");
    if (Height.Default()) {
        EXPECT_FALSE(Height.ShouldStore(*Written)) << "where the framework declares a height, 75 is it";
    }

    Written->SetTime(Rtl::EncodeDateTime(2024, 5, 4, 15, 42, 0, 0));
    Written->SetLabelsFillColor(0xFFFFB000);
    Written->SetParts(TParts::All() - TParts{TPart::dpGlass});
    const std::string Text = Rtl::WriteComponentText(*Written);
    // The names come in the order the class publishes them, not the order they were set above,
    // where Parts came last.
    EXPECT_EQ(StoredOwnNames(Text, Table), (std::vector<std::string>{"Parts", "Time", "LabelsFillColor"}));
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto& Clock = dynamic_cast<TZVDigitalClock&>(*Read);
    // Compared exactly, so the text must carry the time without losing precision.
    EXPECT_EQ(Clock.Time(), Written->Time());
    EXPECT_EQ(Clock.LabelsFillColor(), 0xFFFFB000u);
    EXPECT_EQ(Clock.Parts(), Written->Parts());
    // Writing the copy again also catches a difference in properties not compared above.
    EXPECT_EQ(Rtl::WriteComponentText(Clock), Text);
}

TEST(DigitalClockProperties, ArePublishedInTheClassesDeclarationOrder)
{
    std::unique_ptr<TZVDigitalClock> Clock(Rtl::New<TZVDigitalClock>(nullptr));
    // Compares whole lists, so a missing, added or moved property fails. The order matters to
    // stored forms, since properties are written in it.
    EXPECT_EQ(OwnPublishedNames(*Clock->PublishedProperties()),
              (std::vector<std::string>{"Buffered", "Decoration", "DecorationPath", "Design", "DecorationFillColor",
                                        "DecorationStrokeColor", "EnableGradients", "LightColor", "Stretch", "Parts",
                                        "Time", "Quality", "FrameColor", "BackfaceColor", "LabelsFillColor",
                                        "LabelsStrokeColor"}));
}

} // namespace
