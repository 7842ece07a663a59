// What a circular gauge writes into form text, and what reading it back restores.

#include "CircularGaugeTestFixture.h"

#include "instruments/ZV.Dravik.Classes.h"
#include "platform/rtl/FormStream.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace CircularGaugeTest {
namespace {

// The comma expression runs both registrations while the program starts, before a test reads a
// form. The flag is only there to carry them, and reading needs the class names known.
const bool Registered =
    (ZV::Dravik::RegisterDravikClasses(), Rtl::RegisterClass<TGaugeUnderTest>("TGaugeUnderTest"), true);

// A line break at the very end gives no empty last line, so the expected lists can stop at "end".
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

// Reads form text that must hold a TGaugeUnderTest. For another class the test fails and the
// result is null, so callers check it before use.
std::unique_ptr<TGaugeUnderTest> ReadBack(const std::string& Text)
{
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Gauge = dynamic_cast<TGaugeUnderTest*>(Read.get());
    EXPECT_NE(Gauge, nullptr);
    // The first pointer lets go before the second takes over, so the gauge has one owner and is
    // deleted once.
    Read.release();
    return std::unique_ptr<TGaugeUnderTest>(Gauge);
}

TEST(CircularGaugeStream, AnUnchangedGaugeStreamsItsPlaceAndItsGeneratedLabelsOnly)
{
    ASSERT_TRUE(Registered);
    // The base class itself is written here, not the test's subclass, so the first line carries
    // its name.
    std::unique_ptr<TZVCustomCircularGauge> Gauge(Rtl::New<TZVCustomCircularGauge>(nullptr));
#if ZV_FMX
    // The framework's place and size come last there, and have no defaults.
    std::vector<std::string> Expected{"object TZVCustomCircularGauge", "  Labels.Strings = ("};
    const std::vector<std::string> Place{"  Height = 200", "  Position.X = 0", "  Position.Y = 0", "  Width = 200"};
#else
    std::vector<std::string> Expected{"object TZVCustomCircularGauge", "  Left = 0", "  Top = 0", "  Labels.Strings = ("};
    const std::vector<std::string> Place;
#endif
    // Twelve labels from 0 to 11, as on a full circle. The closing bracket stands on the line of
    // the last string.
    for (int I = 0; I < 12; ++I)
        Expected.push_back("    '" + std::to_string(I) + "'" + (I == 11 ? ")" : ""));
    Expected.insert(Expected.end(), Place.begin(), Place.end());
    Expected.push_back("end");
    // The numbers differ from the Roman default labels, so they are stored.
    EXPECT_EQ(Lines(Rtl::WriteComponentText(*Gauge)), Expected);
}

TEST(CircularGaugeStream, FontsStreamByTheirOwnPropertiesAndReachTheLabels)
{
    std::unique_ptr<TGaugeUnderTest> Gauge(Rtl::New<TGaugeUnderTest>(nullptr));
    Gauge->Font().SetSize(20);
    Gauge->CaptionFont().SetWeight(700);
    const std::string Text = Rtl::WriteComponentText(*Gauge);
    // The two leading spaces keep CaptionFont.Size from matching, and the line break keeps a size
    // such as 200 from doing so.
    EXPECT_NE(Text.find("  Font.Size = 20\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("  CaptionFont.Weight = 700\n"), std::string::npos) << Text;
    // This text is also part of "CaptionFont.Family", so the one search covers both fonts.
    EXPECT_EQ(Text.find("Font.Family"), std::string::npos) << "unchanged font members are not written";

    const auto Read = ReadBack(Text);
    EXPECT_EQ(Read->Font().Size(), 20);
    EXPECT_EQ(Read->CaptionFont().Weight(), 700);
    // The size must not only be stored in the font but also arrive in the style of the drawn
    // labels.
    EXPECT_EQ(Read->Element("Labels").ComputedStyle().FontSize, 20);
}

TEST(CircularGaugeStream, ChangedPropertiesAreWrittenAndReadBack)
{
    std::unique_ptr<TGaugeUnderTest> Gauge(Rtl::New<TGaugeUnderTest>(nullptr));
    // Max comes first, since 150 lies beyond the default range of 0..12.
    Gauge->SetMax(200);
    Gauge->SetValue(150);
    Gauge->SetStartAngle(225);
    Gauge->SetStopAngle(495);
    Gauge->SetCaption("Fuel");
    Gauge->SetFrameColor(0xFFFF0000);
    Gauge->SetParts(TParts::All() - TParts{TPart::gpGlass});
    Gauge->SetHands({THand::ghBig});
    Gauge->SetMajorMarker(TMarker::gmCircle);
    Gfx::TZVPathData Custom;
    Custom.SetPathString("M 40,0 60,0 50,8 Z");
    Gauge->SetMinorMarkerPath(Custom);
    Gauge->SetDecoration(ZV::Dravik::TDecoration::dcStar);
    Gauge->SetFormatStr("0.0");

    const std::string Text = Rtl::WriteComponentText(*Gauge);
    // Colours are written as signed 32-bit numbers: 0xFFFF0000 becomes -65536. The custom minor
    // path also brings "MinorMarker = gmCustom", though the test never sets that shape.
    for (const char* Written : {"Max = 200", "Value = 150", "StartAngle = 225", "StopAngle = 495", "Caption = 'Fuel'",
                                "FrameColor = -65536", "Hands = [ghBig]", "MajorMarker = gmCircle",
                                "MinorMarker = gmCustom", "MinorMarkerPath = ", "Decoration = dcStar",
                                "FormatStr = '0.0'", "Parts = ["})
        EXPECT_NE(Text.find(Written), std::string::npos) << Written << " in\n" << Text;
    // Properties left at their defaults stay out. MajorMarkerPath is missing although the major
    // shape changed, because gmCircle is built in and its name is enough.
    for (const char* Unwritten : {"Min =", "MajorMarkerPath", "BoltColor", "Time", "DecorationPath"})
        EXPECT_EQ(Text.find(Unwritten), std::string::npos) << Unwritten << " in\n" << Text;

    const auto Read = ReadBack(Text);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Max(), 200);
    EXPECT_EQ(Read->Value(), 150) << "the range is read before the value";
    EXPECT_EQ(Read->StartAngle(), 225);
    EXPECT_EQ(Read->Caption(), "Fuel");
    EXPECT_EQ(Read->FrameColor(), 0xFFFF0000u);
    EXPECT_EQ(Read->Parts(), Gauge->Parts());
    EXPECT_EQ(Read->Hands(), Gauge->Hands());
    EXPECT_EQ(Read->MajorMarker(), TMarker::gmCircle);
    EXPECT_EQ(Read->MinorMarker(), TMarker::gmCustom);
    EXPECT_EQ(Read->MinorMarkerPath().Points(), Custom.Points());
    EXPECT_EQ(Read->Decoration(), ZV::Dravik::TDecoration::dcStar);
    EXPECT_EQ(Read->Labels().ToVector(), Gauge->Labels().ToVector());
    EXPECT_EQ(Read->Labels()[1], "16.7") << "200 / 12 under the stored format";
    // Comparing the whole text also covers the properties that have no check of their own above.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text) << "a second round writes the same";
}

#if !ZV_FMX
// The FMX host has no transform of its own.
TEST(CircularGaugeStream, ATurnedAndScaledTransformIsWrittenEntryByEntryAndReadBack)
{
    std::unique_ptr<TGaugeUnderTest> Gauge(Rtl::New<TGaugeUnderTest>(nullptr));
    // Turning about (100, 100) and not about the origin gives the matrix a translation, so M31 and
    // M32 differ from the identity too and all six entries must be written.
    const Gfx::TMatrix Turned = Gfx::ZVMatrixMultiply(Gfx::CreateRotationZVMatrix({100, 100}, 0.5f),
                                                      Gfx::CreateScaleZVMatrix(0.75f, 1.25f));
    Gauge->Transform().SetMatrix(Turned);
    const std::string Text = Rtl::WriteComponentText(*Gauge);
    for (const char* Written : {"Transform.M11 = ", "Transform.M12 = ", "Transform.M21 = ", "Transform.M22 = ",
                                "Transform.M31 = ", "Transform.M32 = "})
        EXPECT_NE(Text.find(Written), std::string::npos) << Written << " in\n" << Text;
    // The third column of a flat transform stays 0, 0, 1, which is what a reader starts from.
    for (const char* Unwritten : {"Transform.M13", "Transform.M23", "Transform.M33"})
        EXPECT_EQ(Text.find(Unwritten), std::string::npos) << "identity entries are not stored: " << Unwritten;

    const auto Read = ReadBack(Text);
    ASSERT_NE(Read, nullptr);
    // The comparison is exact, so the text has to carry enough digits to give back the same
    // singles.
    EXPECT_EQ(Read->Transform().Matrix(), Turned);
    EXPECT_EQ(Read->GetMatrix(), Turned) << "the control draws through it";
}
#endif

// A change of Max numbers the labels anew. When the form is read, that must not replace the words
// stored with it.
TEST(CircularGaugeStream, LabelsSetByTheUserSurviveTheRangeBeingRead)
{
    std::unique_ptr<TGaugeUnderTest> Gauge(Rtl::New<TGaugeUnderTest>(nullptr));
    Gauge->SetMax(100);
    Rtl::TStringList Words{"none", "some", "all"};
    Gauge->SetLabels(Words);
    const auto Read = ReadBack(Rtl::WriteComponentText(*Gauge));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Max(), 100);
    EXPECT_EQ(Read->Labels().ToVector(), (std::vector<std::string>{"none", "some", "all"}));
}

// Each line ends in a line break, the last one too, because the list's Text is compared with this
// string as a whole.
const std::string RomanLabels = "XII\r\nI\r\nII\r\nIII\r\nIV\r\nV\r\nVI\r\nVII\r\nVIII\r\nIX\r\nX\r\nXI\r\n";

// The base gauge numbers its labels, so labels equal to its Roman defaults are no default of
// it: they are stored, and come back.
TEST(CircularGaugeStream, RomanLabelsOfAGaugeThatNumbersItsLabelsAreStored)
{
    std::unique_ptr<TGaugeUnderTest> Gauge(Rtl::New<TGaugeUnderTest>(nullptr));
    Gauge->Labels().SetText(RomanLabels);
    EXPECT_TRUE(Gauge->IsLabelsStored());
    const auto Read = ReadBack(Rtl::WriteComponentText(*Gauge));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Labels().Text(), RomanLabels);
}

// A class that keeps its Roman defaults, as a clock does, still leaves them out of the form.
class TGaugeKeepingItsLabels : public TGaugeUnderTest {
protected:
    // Doing nothing here leaves the labels the gauge was created with, which are the Roman ones.
    void InitializeNumberLabels() override {}
};

// Registered under its own name at program start, as the text names the class it is written from.
const bool KeepingRegistered = (Rtl::RegisterClass<TGaugeKeepingItsLabels>("TGaugeKeepingItsLabels"), true);

TEST(CircularGaugeStream, AClassKeepingItsDefaultLabelsDoesNotStoreThem)
{
    ASSERT_TRUE(KeepingRegistered);
    std::unique_ptr<TGaugeKeepingItsLabels> Gauge(Rtl::New<TGaugeKeepingItsLabels>(nullptr));
    EXPECT_EQ(Gauge->Labels().Text(), RomanLabels);
    EXPECT_FALSE(Gauge->IsLabelsStored());
    const std::string Text = Rtl::WriteComponentText(*Gauge);
    EXPECT_EQ(Text.find("Labels.Strings"), std::string::npos) << Text;
    // Keeping the defaults out must not keep out other labels: once the list differs it is stored
    // again.
    Gauge->Labels().SetText("N\r\nS\r\n");
    EXPECT_TRUE(Gauge->IsLabelsStored());
}

// A format of a thousand zeros on ten thousand labels once took seconds to lay out; it is
// refused where the form sets it.
TEST(CircularGaugeStream, AFormatBeyondTheFormattersLimitFailsTheRead)
{
    ZV::Dravik::Framework::RegisterClasses();
    // The exception is caught by hand because its message is checked. An exception of another type
    // leaves the test and fails it.
    try {
        std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(
            ZV::Dravik::Testing::DataFileBytes(ZV_FMX ? "formatstr-1k-zeros-10k-markers.fmx"
                                                      : "formatstr-1k-zeros-10k-markers.form"),
            nullptr));
        ADD_FAILURE() << "the form was read";
    } catch (const Rtl::EReadError& Error) {
        const std::string Message = Error.what();
        // The message has to name the line of the form, so that the refusal is tied to the
        // property that caused it.
        EXPECT_NE(Message.find("Line 7"), std::string::npos) << Message;
        EXPECT_NE(Message.find("at most 255"), std::string::npos) << Message;
    }
}

// Stored forms that once saved into text that read back as something else, or not at all:
// what a saved form reads back into saves into the same text again.
class CircularGaugeStoredForm : public testing::TestWithParam<const char*> {};

TEST_P(CircularGaugeStoredForm, ReadsBackAsItWasSaved)
{
    ZV::Dravik::Framework::RegisterClasses();
    std::unique_ptr<Rtl::TComponent> Stored(
        Rtl::ReadComponentText(ZV::Dravik::Testing::DataFileBytes(GetParam()), nullptr));
    // The first saving is the reference, not the file, which may be laid out differently or hold
    // entries that are no longer written.
    const std::string Saved = Rtl::WriteComponentText(*Stored);
    std::unique_ptr<Rtl::TComponent> Read;
    // A failed read ends the test here, as the next line needs the component. The saved text is
    // shown with the failure.
    ASSERT_NO_THROW(Read.reset(Rtl::ReadComponentText(Saved, nullptr))) << Saved;
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Saved);
}

INSTANTIATE_TEST_SUITE_P(CircularGaugeStream, CircularGaugeStoredForm,
                         // Each in the form text of this build's framework.
                         testing::Values(ZV_FMX ? "form-markerpath-fltmax-unreadable-after-save.fmx"
                                                : "form-markerpath-fltmax-unreadable-after-save.form",
                                         "form-roman-labels-lost.form"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                             std::string Name = Info.param;
                             // Test names may hold only letters, digits and underscores, so dots
                             // and hyphens are dropped: "form-roman-labels-lost.form" becomes
                             // "formromanlabelslostform". The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::erase_if(Name, [](char C) { return !std::isalnum(static_cast<unsigned char>(C)); });
                             return Name;
                         });

} // namespace
} // namespace CircularGaugeTest
