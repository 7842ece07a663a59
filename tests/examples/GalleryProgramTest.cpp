// The gallery program as a user runs it: a separate process, its exit code, its messages and
// the picture it leaves.

#include "examples/gallery/GalleryForm.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/Process.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ZV::Dravik::Testing::OutputFile;
using ZV::Dravik::Testing::RunProcess;
using ZV::Dravik::Testing::TProcessResult;

TProcessResult RunGallery(std::vector<std::string> Arguments)
{
    Arguments.insert(Arguments.begin(), ZV_GALLERY_PROGRAM);
    return RunProcess(Arguments);
}

// A picture path in the output folder with no file left from an earlier run.
// ctest runs every test in a process of its own, side by side: each names its files for itself.
std::string OwnOutputFile(const std::string& Name)
{
    return OutputFile(std::to_string(getpid()) + "-" + Name);
}

std::string FreshPicture(const std::string& Name)
{
    const std::string Path = OwnOutputFile(Name);
    std::filesystem::remove(Path);
    return Path;
}

std::string WriteForm(const std::string& Name, const std::string& Text)
{
    const std::string Path = OwnOutputFile(Name);
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
}

bool StartsWith(const std::string& Text, const std::string& Start)
{
    return Text.compare(0, Start.size(), Start) == 0;
}

// Largest difference of the red, green and blue channels.
int ColourDistance(uint32_t A, uint32_t B)
{
    int Worst = 0;
    for (int Shift : {16, 8, 0})
        Worst = std::max(Worst, std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF)));
    return Worst;
}

// The share of pixels inside the control's rectangle whose colour is (Near) or is not within
// Tolerance of Colour.
double ShareOfColour(const Gdip::TZVGPBitmap& Picture, const Vcl::TControl& Control, uint32_t Colour, int Tolerance,
                     bool Near)
{
    int Count = 0;
    for (int32_t Y = Control.Top(); Y < Control.Top() + Control.Height(); ++Y)
        for (int32_t X = Control.Left(); X < Control.Left() + Control.Width(); ++X)
            Count += (ColourDistance(Picture.Pixel(X, Y), Colour) <= Tolerance) == Near;
    return double(Count) / (double(Control.Width()) * Control.Height());
}

bool InsideAnyControl(const Vcl::TForm& Form, int32_t X, int32_t Y)
{
    for (int32_t I = 0; I < Form.ControlCount(); ++I) {
        const Vcl::TControl& C = *Form.Controls(I);
        if (X >= C.Left() && X < C.Left() + C.Width() && Y >= C.Top() && Y < C.Top() + C.Height())
            return true;
    }
    return false;
}

// The shipped form, painted once by the program and read once here to know what it holds.
class ShippedGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ZV::Dravik::Gallery::RegisterGalleryClasses();
        Form = ZV::Dravik::Gallery::LoadGalleryForm(ZV_GALLERY_SHIPPED_FORM).release();
        PicturePath = FreshPicture("gallery-shipped.png");
        Run = RunGallery({ZV_GALLERY_SHIPPED_FORM, "-o", PicturePath});
        if (std::filesystem::exists(PicturePath))
            Picture = Gdip::TZVGPBitmap::LoadFromPNG(PicturePath);
    }
    static void TearDownTestSuite()
    {
        delete Picture;
        delete Form;
    }

    static inline Vcl::TForm* Form = nullptr;
    static inline std::string PicturePath;
    static inline TProcessResult Run;
    static inline Gdip::TZVGPBitmap* Picture = nullptr;
};

TEST_F(ShippedGallery, SucceedsAndSaysWhereThePictureLanded)
{
    EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
    EXPECT_NE(Run.Output.find(PicturePath), std::string::npos) << Run.Output;
    ASSERT_NE(Picture, nullptr) << Run.Output;
    EXPECT_EQ(Picture->Width(), Form->Width());
    EXPECT_EQ(Picture->Height(), Form->Height());
}

TEST_F(ShippedGallery, ShowsTheFormColourBetweenTheControls)
{
    ASSERT_NE(Picture, nullptr) << Run.Output;
    ASSERT_GT(Form->ControlCount(), 0);
    const uint32_t Background = Form->Color() | 0xFF000000u;
    int Checked = 0;
    for (int32_t Y = 0; Y < Form->Height(); Y += 7)
        for (int32_t X = 0; X < Form->Width(); X += 7)
            if (!InsideAnyControl(*Form, X, Y)) {
                ASSERT_EQ(Picture->Pixel(X, Y), Background) << "at " << X << ", " << Y;
                ++Checked;
            }
    EXPECT_GT(Checked, 100) << "the controls leave no gaps to check";
}

TEST_F(ShippedGallery, PaintsEveryControlOverTheBackground)
{
    ASSERT_NE(Picture, nullptr) << Run.Output;
    const uint32_t Background = Form->Color() | 0xFF000000u;
    for (int32_t I = 0; I < Form->ControlCount(); ++I) {
        const Vcl::TControl& Control = *Form->Controls(I);
        EXPECT_GT(ShareOfColour(*Picture, Control, Background, 8, false), 0.5) << Control.Name();
    }
}

// Each gauge's own dial and frame colours cover a good part of its place: the settings of
// the form reach the picture, at the gauge's position.
TEST_F(ShippedGallery, ShowsEachGaugeInItsOwnDialAndFrameColours)
{
    ASSERT_NE(Picture, nullptr) << Run.Output;
    int Gauges = 0;
    for (int32_t I = 0; I < Form->ControlCount(); ++I) {
        const auto* Gauge = dynamic_cast<const ZV::Dravik::TZVCustomCircularGauge*>(Form->Controls(I));
        if (!Gauge)
            continue;
        ++Gauges;
        EXPECT_GT(ShareOfColour(*Picture, *Gauge, Gauge->BackfaceColor(), 16, true), 0.15) << Gauge->Name();
        EXPECT_GT(ShareOfColour(*Picture, *Gauge, Gauge->FrameColor(), 16, true), 0.1) << Gauge->Name();
    }
    EXPECT_GE(Gauges, 6);
}

TEST_F(ShippedGallery, IsTheFormPaintedWithoutNamingIt)
{
    ASSERT_NE(Picture, nullptr) << Run.Output;
    const std::string DefaultPath = FreshPicture("gallery-default.png");
    const TProcessResult Default = RunGallery({"-o", DefaultPath});
    ASSERT_EQ(Default.ExitCode, 0) << Default.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> DefaultPicture(Gdip::TZVGPBitmap::LoadFromPNG(DefaultPath));
    EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*DefaultPicture, *Picture, 0), 1.0);
}

// A form text that does not load: the message names the file and the line at fault, and
// no picture is left behind.
struct TBrokenForm {
    const char* Name;
    const char* Text;
    const char* Expected;
};

void PrintTo(const TBrokenForm& Case, std::ostream* Out) { *Out << Case.Name; }

class BrokenForm : public ::testing::TestWithParam<TBrokenForm> {};

TEST_P(BrokenForm, FailsWithTheReadersMessageAndPaintsNothing)
{
    const TBrokenForm& Case = GetParam();
    const std::string FormPath = WriteForm(std::string("broken-") + Case.Name + ".form", Case.Text);
    const std::string PicturePath = FreshPicture(std::string("broken-") + Case.Name + ".png");
    const TProcessResult Result = RunGallery({FormPath, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + FormPath + ": " + Case.Expected)) << Result.Output;
    EXPECT_FALSE(std::filesystem::exists(PicturePath));
}

INSTANTIATE_TEST_SUITE_P(
    GalleryProgram, BrokenForm,
    ::testing::Values(
        TBrokenForm{"UnknownClass",
                    "object G: TForm\n  Width = 100\n  Height = 80\n  object Dial: TNoSuchGauge\n  end\nend\n",
                    "Line 4: unknown class TNoSuchGauge"},
        TBrokenForm{"UnknownProperty", "object G: TForm\n  Width = 100\n  Colour = 5\nend\n",
                    "Line 3: Colour is not a property"},
        TBrokenForm{"MalformedLine", "object G: TForm\n  Width = 100\n  Height = = 80\nend\n",
                    "Line 3: expected a value"},
        TBrokenForm{"UnclosedString", "object G: TForm\n  Width = 100\n\n  Caption = 'open\nend\n", "Line 4: "},
        TBrokenForm{"MissingEnd", "object G: TForm\n  Width = 100\n  Height = 80\n", "Line 4: missing 'end' of G"},
        TBrokenForm{"NotAForm", "object P: TPanel\n  Width = 100\nend\n", "Line 1: the text holds a TPanel"},
        TBrokenForm{"WrongType", "object G: TForm\n  Width = 'wide'\nend\n", "Line 2: "},
        TBrokenForm{"Empty", "", "Line 1: expected 'object'"},
        TBrokenForm{"Binary", "\x89PNG\r\n\x1a\n\x01\x02", "Line 1: "}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Files that are no forms, and forms the gallery will not paint.
struct TUnusableForm {
    const char* Name;
    // Null for a path that names no file.
    const char* Text;
    const char* Expected;
};

void PrintTo(const TUnusableForm& Case, std::ostream* Out) { *Out << Case.Name; }

class UnusableForm : public ::testing::TestWithParam<TUnusableForm> {};

TEST_P(UnusableForm, FailsNamingTheFileAndPaintsNothing)
{
    const TUnusableForm& Case = GetParam();
    const std::string FormPath = Case.Text ? WriteForm(std::string("unusable-") + Case.Name + ".form", Case.Text)
                                           : OutputFile("no-such-gallery.form");
    const std::string PicturePath = FreshPicture(std::string("unusable-") + Case.Name + ".png");
    const TProcessResult Result = RunGallery({FormPath, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + FormPath + ": ")) << Result.Output;
    EXPECT_NE(Result.Output.find(Case.Expected), std::string::npos) << Result.Output;
    EXPECT_FALSE(std::filesystem::exists(PicturePath));
}

INSTANTIATE_TEST_SUITE_P(
    GalleryProgram, UnusableForm,
    ::testing::Values(TUnusableForm{"Missing", nullptr, "cannot be opened"},
                      TUnusableForm{"NoSize", "object G: TForm\nend\n", "0 by 0 pixels"},
                      TUnusableForm{"TooWide", "object G: TForm\n  Width = 100000\n  Height = 10\nend\n",
                                    "100000 by 10 pixels"},
                      TUnusableForm{"Negative", "object G: TForm\n  Width = -5\n  Height = 10\nend\n",
                                    "0 by 10 pixels"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GalleryProgram, RefusesPanelsNestedTooDeepWithoutRunningOutOfStack)
{
    std::string Text = "object G: TForm\n";
    for (int I = 0; I < 100000; ++I)
        Text += "object P" + std::to_string(I) + ": TPanel\n";
    for (int I = 0; I <= 100000; ++I)
        Text += "end\n";
    const std::string FormPath = WriteForm("deeply-nested.form", Text);
    const TProcessResult Result = RunGallery({FormPath, "-o", FreshPicture("deeply-nested.png")});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + FormPath + ": Line 258: components nested more than"))
        << Result.Output;
}

TEST(GalleryProgram, RefusesAFolderAsItsForm)
{
    const std::string Folder = OwnOutputFile("gallery-folder.form");
    std::filesystem::create_directories(Folder);
    const TProcessResult Result = RunGallery({Folder, "-o", FreshPicture("gallery-folder.png")});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + Folder + ": is a folder")) << Result.Output;
}

TEST(GalleryProgram, StopsReadingAFileThatNeverEnds)
{
    const TProcessResult Result = RunGallery({"/dev/zero", "-o", FreshPicture("gallery-endless.png")});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: /dev/zero: is larger than any form text")) << Result.Output;
}

TEST(GalleryProgram, ReportsAPictureThatCannotBeWritten)
{
    const std::string PicturePath = OutputFile("no-such-folder/gallery.png");
    const TProcessResult Result = RunGallery({ZV_GALLERY_SHIPPED_FORM, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: ")) << Result.Output;
    EXPECT_NE(Result.Output.find(PicturePath), std::string::npos) << Result.Output;
}

struct TBadArguments {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Reason;
};

void PrintTo(const TBadArguments& Case, std::ostream* Out) { *Out << Case.Name; }

class BadArguments : public ::testing::TestWithParam<TBadArguments> {};

TEST_P(BadArguments, PrintUsageAndExitWithTwo)
{
    const TProcessResult Result = RunGallery(GetParam().Arguments);
    EXPECT_EQ(Result.ExitCode, 2) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, std::string("gallery: ") + GetParam().Reason)) << Result.Output;
    EXPECT_NE(Result.Output.find("usage: gallery [FORM] [-o OUT.png]"), std::string::npos) << Result.Output;
}

INSTANTIATE_TEST_SUITE_P(
    GalleryProgram, BadArguments,
    ::testing::Values(TBadArguments{"UnknownOption", {"-x"}, "unknown option -x"},
                      TBadArguments{"LongUnknownOption", {"--output=a.png"}, "unknown option --output=a.png"},
                      TBadArguments{"TwoForms", {"a.form", "b.form"}, "one form at a time"},
                      TBadArguments{"OutputWithoutFile", {"a.form", "-o"}, "-o needs a file name"},
                      TBadArguments{"OutputEmpty", {"-o", ""}, "-o needs a file name"},
                      TBadArguments{"OutputTwice", {"-o", "a.png", "-o", "b.png"}, "-o is given twice"},
                      TBadArguments{"EmptyForm", {""}, "an empty argument"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GalleryProgram, HelpPrintsUsageAndPaintsNothing)
{
    for (const char* Help : {"-h", "--help"}) {
        const TProcessResult Result = RunGallery({Help, "-o", FreshPicture("gallery-help.png")});
        EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
        EXPECT_TRUE(StartsWith(Result.Output, "usage: gallery [FORM] [-o OUT.png]")) << Result.Output;
        EXPECT_FALSE(std::filesystem::exists(OutputFile("gallery-help.png")));
    }
}

} // namespace
