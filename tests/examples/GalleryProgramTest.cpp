// The gallery program as a user runs it: a separate process, its exit code, its messages and
// the picture it leaves.

#include "examples/gallery/GalleryForm.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/Process.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using ZV::Dravik::Testing::OutputFile;
using ZV::Dravik::Testing::RunProcess;
using ZV::Dravik::Testing::TProcessResult;

// Takes the arguments by value so that the program's path can be put in front of the caller's list
// without changing it. RunProcess gets the program first, then the arguments in their order.
TProcessResult RunGallery(std::vector<std::string> Arguments)
{
    Arguments.insert(Arguments.begin(), ZV_GALLERY_PROGRAM);
    return RunProcess(Arguments);
}

// A picture path in the output folder with no file left from an earlier run.
// ctest runs every test in a process of its own, side by side: each names its files for itself.
std::string OwnOutputFile(const std::string& Name)
{
    // The process id sets the files of tests running at once apart. Within one process the same
    // Name gives the same path again, so two tests of one run that share a Name share the file.
    return OutputFile(std::to_string(getpid()) + "-" + Name);
}

std::string FreshPicture(const std::string& Name)
{
    const std::string Path = OwnOutputFile(Name);
    // Removing a file that is not there is no error. A picture left by an earlier process with the
    // same id would otherwise pass for one painted in this run.
    std::filesystem::remove(Path);
    return Path;
}

std::string WriteForm(const std::string& Name, const std::string& Text)
{
    const std::string Path = OwnOutputFile(Name);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the program starts. Binary mode keeps line ends and odd bytes as they are given.
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
}

bool StartsWith(const std::string& Text, const std::string& Start)
{
    // Compares at most Start.size() characters, so a Text shorter than Start is simply unequal.
    // Position 0 is valid in an empty Text too, so a silent program fails the check rather than
    // throwing.
    return Text.compare(0, Start.size(), Start) == 0;
}

// Largest difference of the red, green and blue channels.
int ColourDistance(uint32_t A, uint32_t B)
{
    // Alpha, in the top byte, is left out. For 0xFF204060 and 0xFF902030 the channels differ by
    // 112, 32 and 48, which gives 112. The casts to int matter because an unsigned difference
    // would wrap around.
    int Worst = 0;
    for (int Shift : {16, 8, 0})
        Worst = std::max(Worst, std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF)));
    return Worst;
}

using ZV::Dravik::Gallery::TGalleryControl;
using ZV::Dravik::Gallery::TGalleryForm;

// The share of pixels inside the control's rectangle whose colour is (Near) or is not within
// Tolerance of Colour.
double ShareOfColour(const Gdip::TZVGPBitmap& Picture, const TGalleryControl& Control, uint32_t Colour, int Tolerance,
                     bool Near)
{
    // Right and Bottom are exclusive. With 30 of 100 pixels within Tolerance the result is 0.3
    // when Near is true and 0.7 when it is false. An empty rectangle gives 0 divided by 0, a NaN,
    // which passes no EXPECT_GT.
    const Gfx::TRect& B = Control.Bounds;
    int Count = 0;
    for (int32_t Y = B.Top; Y < B.Bottom; ++Y)
        for (int32_t X = B.Left; X < B.Right; ++X)
            Count += (ColourDistance(Picture.Pixel(X, Y), Colour) <= Tolerance) == Near;
    return double(Count) / (double(B.Right - B.Left) * (B.Bottom - B.Top));
}

// Uses the same exclusive right and bottom edges as ShareOfColour, so a pixel on a control's Right
// column already belongs to the gap beside it.
bool InsideAnyControl(const std::vector<TGalleryControl>& Controls, int32_t X, int32_t Y)
{
    for (const TGalleryControl& C : Controls)
        if (X >= C.Bounds.Left && X < C.Bounds.Right && Y >= C.Bounds.Top && Y < C.Bounds.Bottom)
            return true;
    return false;
}

// A shipped form, painted once by the program and read once here to know what it holds.
struct TShipped {
    // Everything the tests compare: the form and its controls as this process reads them, and the
    // output and picture of the separate program. Picture stays null when the program left no
    // file, so tests assert on it before they use it.
    std::unique_ptr<TGalleryForm> Form;
    std::vector<TGalleryControl> Controls;
    std::string PicturePath;
    TProcessResult Run;
    std::unique_ptr<Gdip::TZVGPBitmap> Picture;
};

// Loads and paints a form on the first call for its path and hands back the stored result
// afterwards, so the many S() calls of one test cost a single run of the program.
const TShipped& Shipped(const std::string& FormFile)
{
    // Adding an entry to a std::map moves no other entry, so a reference returned for the first
    // form stays valid while the second one is loaded.
    static std::map<std::string, TShipped> Cache;
    auto Found = Cache.find(FormFile);
    if (Found != Cache.end())
        return Found->second;
    // Runs before the load in this process, and once more when the second form is asked for, so
    // the registration has to bear being repeated.
    ZV::Dravik::Gallery::RegisterGalleryClasses();
    TShipped& S = Cache[FormFile];
    S.Form = ZV::Dravik::Gallery::LoadGalleryForm(FormFile);
    S.Controls = S.Form->Controls();
    // The extension becomes part of the name: a form ending in .fmx gives gallery-shipped-fmx.png.
    // The shipped forms therefore need different extensions to keep their pictures apart, and a
    // path without one makes substr throw.
    S.PicturePath = FreshPicture("gallery-shipped-" + std::filesystem::path(FormFile).extension().string().substr(1) + ".png");
    S.Run = RunGallery({FormFile, "-o", S.PicturePath});
    // A missing picture is not an error here. The tests report it together with the program's
    // output, which tells why it is missing.
    if (std::filesystem::exists(S.PicturePath))
        S.Picture.reset(Gdip::TZVGPBitmap::LoadFromPNG(S.PicturePath));
    return S;
}

// The VCL form and its FMX twin.
class ShippedGallery : public ::testing::TestWithParam<const char*> {
protected:
    // The first call in a test may run the program; later ones only look up the cache.
    const TShipped& S() { return Shipped(GetParam()); }
};

TEST_P(ShippedGallery, SucceedsAndSaysWhereThePictureLanded)
{
    EXPECT_EQ(S().Run.ExitCode, 0) << S().Run.Output;
    EXPECT_NE(S().Run.Output.find(S().PicturePath), std::string::npos) << S().Run.Output;
    // Asserted, not just expected, because the next lines dereference the picture. The size must
    // be exactly the form's own.
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    EXPECT_EQ(S().Picture->Width(), S().Form->Width());
    EXPECT_EQ(S().Picture->Height(), S().Form->Height());
}

TEST_P(ShippedGallery, ShowsTheFormColourBetweenTheControls)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    ASSERT_FALSE(S().Controls.empty());
    // Sets the alpha byte to 255, since the comparison below covers all four bytes and the picture
    // is expected to be opaque whatever alpha the form's colour holds.
    const uint32_t Background = S().Form->Color() | 0xFF000000u;
    int Checked = 0;
    // Every seventh pixel in both directions is looked at, about one in 49, which still meets each
    // gap at least seven pixels wide and high.
    for (int32_t Y = 0; Y < S().Form->Height(); Y += 7)
        for (int32_t X = 0; X < S().Form->Width(); X += 7)
            if (!InsideAnyControl(S().Controls, X, Y)) {
                // Stops at the first wrong pixel; an EXPECT here could print thousands of failures
                // for one wrong background.
                ASSERT_EQ(S().Picture->Pixel(X, Y), Background) << "at " << X << ", " << Y;
                ++Checked;
            }
    // Guards against a pass that checked nothing, as would happen if the controls covered the
    // whole form.
    EXPECT_GT(Checked, 100) << "the controls leave no gaps to check";
}

// How much of its place a control's drawing covers at the least. The traffic light's drawing
// is narrower than its root's aspect, so the fit leaves margins beside it, and air shows
// between its hoods.
double LeastCover(const TGalleryControl& Control) { return Control.ClassName == "TZVTrafficLight" ? 0.35 : 0.5; }

TEST_P(ShippedGallery, PaintsEveryControlOverTheBackground)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    const uint32_t Background = S().Form->Color() | 0xFF000000u;
    // Near is false, so this is the share of pixels more than 8 away from the background in some
    // channel. A drawing in nearly the form's own colour would count as not painted.
    for (const TGalleryControl& Control : S().Controls)
        EXPECT_GT(ShareOfColour(*S().Picture, Control, Background, 8, false), LeastCover(Control)) << Control.Name;
}

// The lights show their lit lamps and the speedometer its needle in the colours the form gives.
TEST_P(ShippedGallery, ShowsTheLitLampsAndTheNeedleInTheirColours)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    struct TShown {
        const char* ClassName;
        const char* Colour;
        double Share;
    };
    // Share is the least part of the control's rectangle that must lie within 40 of the colour. A
    // cube light of 100 by 100 pixels needs more than 800 such pixels at 0.08, a needle of the
    // same place only more than 20.
    const TShown Shown[] = {{"TZVTrafficLight", "GreenLightColor", 0.01},
                            {"TZVCubeLight", "OnColor", 0.08},
                            {"TZVSpeedometer", "NeedleFillColor", 0.002}};
    int Found = 0;
    for (const TGalleryControl& Control : S().Controls)
        for (const TShown& What : Shown)
            if (Control.ClassName == What.ClassName) {
                ++Found;
                // The colour is read from the form by property name. If the control has no such
                // colour, at() throws and the test fails instead of comparing with a default.
                EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at(What.Colour), 40, true), What.Share)
                    << Control.Name;
            }
    // An exact count over all rows, so adding a second instrument of one of these classes to a
    // shipped form means changing this number too.
    EXPECT_EQ(Found, 3) << "a traffic light, a cube light and a speedometer";
}

// Each gauge's own dial and frame colours cover a good part of its place: the settings of
// the form reach the picture, at the gauge's position.
TEST_P(ShippedGallery, ShowsEachGaugeInItsOwnDialAndFrameColours)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    // The classes on the shared circular drawing, where both colours are flat fills.
    std::set<std::string> Circular;
    // The class list comes from the library's own table, so another class on the shared drawing is
    // checked here without being named.
    for (const ZV::Dravik::TLibraryClass& Class : ZV::Dravik::LibraryClasses())
        if (Class.DrawingName == "CircularGaugeSVG")
            Circular.insert(std::string(Class.ClassName));
    int Gauges = 0;
    for (const TGalleryControl& Control : S().Controls) {
        if (!Circular.contains(Control.ClassName))
            continue;
        ++Gauges;
        // Both shares refer to the whole rectangle, and each is checked alone: a gauge with the
        // right dial but a wrong frame still fails. A dial in the right colour at the wrong place
        // fails as well, because only pixels inside Bounds count.
        EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at("BackfaceColor"), 16, true), 0.15)
            << Control.Name;
        EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at("FrameColor"), 16, true), 0.1) << Control.Name;
    }
    // Keeps the loop from passing on a form with few or no such gauges, for instance after the
    // drawing's name has changed in the table.
    EXPECT_GE(Gauges, 12);
}

// Compares class names only and needs no picture. A class added to the library with a drawing must
// therefore be placed on both shipped forms.
TEST_P(ShippedGallery, ShowsEveryInstrumentClassOfTheLibrary)
{
    std::set<std::string> Shown;
    for (const TGalleryControl& Control : S().Controls)
        Shown.insert(Control.ClassName);
    for (const ZV::Dravik::TLibraryClass& Class : ZV::Dravik::LibraryClasses()) {
        // Classes without a drawing name are not asked for on the form.
        if (!Class.DrawingName.empty()) {
            EXPECT_TRUE(Shown.count(std::string(Class.ClassName))) << Class.ClassName;
        }
    }
}

// The clocks with drawings of their own show their colours: the wall clock its light frame,
// the seven-segment clock its lit segments.
TEST_P(ShippedGallery, ShowsTheClocksInTheirOwnColours)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    int Clocks = 0;
    for (const TGalleryControl& Control : S().Controls) {
        // The two clocks are measured by different properties, the frame here and the segments
        // below, each with a tolerance and least share of its own.
        if (Control.ClassName == "TZVClock") {
            ++Clocks;
            EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at("FrameColor"), 24, true), 0.1)
                << Control.Name;
        }
        if (Control.ClassName == "TZVDigitalClock") {
            ++Clocks;
            EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at("LabelsFillColor"), 40, true), 0.05)
                << Control.Name;
        }
    }
    EXPECT_GE(Clocks, 2);
}

// Both compasses are there; the one with its own drawing shows its face in the face colour.
TEST_P(ShippedGallery, ShowsBothCompassesTheMetallicOneInItsFaceColour)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    int Compasses = 0, CircularCompasses = 0;
    for (const TGalleryControl& Control : S().Controls) {
        // The comparison adds 0 or 1. This class is only counted here; the colour check below is
        // for TZVCompass alone.
        CircularCompasses += Control.ClassName == "TZVCircularCompass";
        if (Control.ClassName != "TZVCompass")
            continue;
        ++Compasses;
        EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at("BackfaceColor"), 12, true), 0.2)
            << Control.Name;
    }
    EXPECT_GE(Compasses, 1);
    EXPECT_GE(CircularCompasses, 1);
}

// Each battery shows its level and the thermometer its column in their own colour, over at
// least the share of its place that the form's values give them.
TEST_P(ShippedGallery, ShowsEachLevelInItsOwnColour)
{
    ASSERT_NE(S().Picture, nullptr) << S().Run.Output;
    struct TLevel {
        const char* ClassName;
        const char* Color;
        double Share;
    };
    // The least shares follow the values stored in the form, so a lower battery level or
    // temperature there may call for smaller numbers here. At 0.005, a thermometer place of 100 by
    // 200 pixels needs more than 100 in the mercury colour.
    const TLevel Levels[] = {{"TZVBattery", "FillColor", 0.06}, {"TZVBatteryModern", "FillColor", 0.03},
                             {"TZVThermometer", "MercuryColor", 0.005}};
    int Shown = 0;
    for (const TGalleryControl& Control : S().Controls)
        for (const TLevel& Level : Levels) {
            if (Control.ClassName != Level.ClassName)
                continue;
            ++Shown;
            EXPECT_GT(ShareOfColour(*S().Picture, Control, Control.Colors.at(Level.Color), 40, true), Level.Share)
                << Control.Name;
        }
    EXPECT_GE(Shown, 3);
}

// The names go by position: index 0 is called Vcl and the other Fmx, so the order of the two
// values must stay as it is.
INSTANTIATE_TEST_SUITE_P(GalleryProgram, ShippedGallery, ::testing::Values(ZV_GALLERY_SHIPPED_FORM, ZV_GALLERY_SHIPPED_FMX),
                         [](const auto& Info) { return std::string(Info.index == 0 ? "Vcl" : "Fmx"); });

TEST(ShippedGalleries, TheFmxTwinPaintsTheVclFormsPicture)
{
    const TShipped& Vcl = Shipped(ZV_GALLERY_SHIPPED_FORM);
    const TShipped& Fmx = Shipped(ZV_GALLERY_SHIPPED_FMX);
    ASSERT_NE(Vcl.Picture, nullptr) << Vcl.Run.Output;
    ASSERT_NE(Fmx.Picture, nullptr) << Fmx.Run.Output;
    // Checked first, so that a missing instrument is reported as such and not merely as differing
    // pixels.
    ASSERT_EQ(Fmx.Controls.size(), Vcl.Controls.size()) << "the same instruments";
    // Only a share of exactly 1.0 passes, so no pixel may fall outside the tolerance of 1. The
    // streamed part is evaluated on failure only, so the comparison picture is written just then.
    EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*Fmx.Picture, *Vcl.Picture, 1), 1.0)
        << "see " << ZV::Dravik::Testing::WriteComparison(*Fmx.Picture, *Vcl.Picture, 1, "gallery-fmx-vcl");
}

TEST(ShippedGalleries, IsTheVclFormPaintedWithoutNamingIt)
{
    const TShipped& Vcl = Shipped(ZV_GALLERY_SHIPPED_FORM);
    ASSERT_NE(Vcl.Picture, nullptr) << Vcl.Run.Output;
    const std::string DefaultPath = FreshPicture("gallery-default.png");
    // Gives only -o, which leaves the choice of form to the program. The tolerance of 0 below then
    // asks for the same pixels as the run that named the VCL form.
    const TProcessResult Default = RunGallery({"-o", DefaultPath});
    ASSERT_EQ(Default.ExitCode, 0) << Default.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> DefaultPicture(Gdip::TZVGPBitmap::LoadFromPNG(DefaultPath));
    EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*DefaultPicture, *Vcl.Picture, 0), 1.0);
}

// A form text that does not load: the message names the file and the line at fault, and
// no picture is left behind.
struct TBrokenForm {
    // Name becomes part of the file names and the test name, so it must be unique and hold only
    // letters, digits and underscores. Expected is the start of the message after the path; one
    // that ends at the line number leaves the wording open.
    const char* Name;
    const char* Text;
    const char* Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const TBrokenForm& Case, std::ostream* Out) { *Out << Case.Name; }

class BrokenForm : public ::testing::TestWithParam<TBrokenForm> {};

TEST_P(BrokenForm, FailsWithTheReadersMessageAndPaintsNothing)
{
    const TBrokenForm& Case = GetParam();
    const std::string FormPath = WriteForm(std::string("broken-") + Case.Name + ".form", Case.Text);
    const std::string PicturePath = FreshPicture(std::string("broken-") + Case.Name + ".png");
    const TProcessResult Result = RunGallery({FormPath, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    // The path must appear just as it was given on the command line, right after the program's
    // name.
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

TEST(GalleryProgram, AnFmxFormWithVclPropertiesOrMalformedFloatsFailsWithTheReadersMessage)
{
    struct TCase {
        const char* Name;
        const char* Line;
        const char* Expected;
    };
    for (const TCase C : {TCase{"Left", "    Left = 10", "Line 5: Left is not a property"},
                          TCase{"Transform", "    Transform.M11 = 2", "Line 5: Transform.M11 is not a property"},
                          TCase{"Float", "    Width = 1.2.3", "Line 5: "}}) {
        SCOPED_TRACE(C.Name);
        const std::string Text = std::string("object G: TForm\n  ClientWidth = 100\n  ClientHeight = 80\n"
                                             "  object Dial: TZVCustomCircularGauge\n")
                                 + C.Line + "\n  end\nend\n";
        const std::string FormPath = WriteForm(std::string("broken-fmx-") + C.Name + ".fmx", Text);
        const std::string PicturePath = FreshPicture(std::string("broken-fmx-") + C.Name + ".png");
        const TProcessResult Result = RunGallery({FormPath, "-o", PicturePath});
        EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
        EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + FormPath + ": " + C.Expected)) << Result.Output;
        EXPECT_FALSE(std::filesystem::exists(PicturePath));
    }
}

// Files that are no forms, and forms the gallery will not paint.
struct TUnusableForm {
    const char* Name;
    // Null for a path that names no file.
    const char* Text;
    // May stand anywhere in the output, unlike TBrokenForm's Expected, because these messages
    // carry no line number to anchor them.
    const char* Expected;
};

void PrintTo(const TUnusableForm& Case, std::ostream* Out) { *Out << Case.Name; }

class UnusableForm : public ::testing::TestWithParam<TUnusableForm> {};

TEST_P(UnusableForm, FailsNamingTheFileAndPaintsNothing)
{
    const TUnusableForm& Case = GetParam();
    // A null Text writes nothing and names a path that no test may ever create. That path has no
    // process id in it, so it is the same for all runs.
    const std::string FormPath = Case.Text ? WriteForm(std::string("unusable-") + Case.Name + ".form", Case.Text)
                                           : OutputFile("no-such-gallery.form");
    const std::string PicturePath = FreshPicture(std::string("unusable-") + Case.Name + ".png");
    const TProcessResult Result = RunGallery({FormPath, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + FormPath + ": ")) << Result.Output;
    EXPECT_NE(Result.Output.find(Case.Expected), std::string::npos) << Result.Output;
    EXPECT_FALSE(std::filesystem::exists(PicturePath));
}

// A form without Width and Height counts as 0 by 0. A Width of -5 is reported as 0, so the
// negative value has become 0 before the message is made.
INSTANTIATE_TEST_SUITE_P(
    GalleryProgram, UnusableForm,
    ::testing::Values(TUnusableForm{"Missing", nullptr, "cannot be opened"},
                      TUnusableForm{"NoSize", "object G: TForm\nend\n", "0 by 0 pixels"},
                      TUnusableForm{"TooWide", "object G: TForm\n  Width = 100000\n  Height = 10\nend\n",
                                    "100000 by 10 pixels"},
                      TUnusableForm{"Negative", "object G: TForm\n  Width = -5\n  Height = 10\nend\n",
                                    "0 by 10 pixels"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Stored forms that once failed the picture or asked for gigabytes: a gauge far outside the
// form, and one of 32767 by 32767 whose corner, outside its round dial, fills the form.
class HostileForm : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileForm, PaintsTheFormColourOnly)
{
    const std::string PicturePath = FreshPicture(std::string("hostile-") + GetParam() + ".png");
    const TProcessResult Result = RunGallery({ZV::Dravik::Testing::DataFile(GetParam()), "-o", PicturePath});
    ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
    const std::unique_ptr<Gdip::TZVGPBitmap> Picture(Gdip::TZVGPBitmap::LoadFromPNG(PicturePath));
    // The corner pixel serves as the reference, so the test asks for a picture of one single
    // colour without having to know the form's.
    const uint32_t FormColour = Picture->Pixel(0, 0);
    int Other = 0;
    for (int32_t Y = 0; Y < Picture->Height(); ++Y)
        for (int32_t X = 0; X < Picture->Width(); ++X)
            Other += Picture->Pixel(X, Y) != FormColour;
    EXPECT_EQ(Other, 0);
}

INSTANTIATE_TEST_SUITE_P(GalleryProgram, HostileForm,
                         ::testing::Values("form-left-maxint-png-write-fails.form", "form-gauge-32767.form"),
                         [](const auto& Info) {
                             std::string Name = Info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // form-gauge-32767.form becomes formgauge32767form. The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::erase_if(Name, [](char C) { return !std::isalnum(static_cast<unsigned char>(C)); });
                             return Name;
                         });

TEST(GalleryProgram, RefusesPanelsNestedTooDeepWithoutRunningOutOfStack)
{
    std::string Text = "object G: TForm\n";
    for (int I = 0; I < 100000; ++I)
        Text += "object P" + std::to_string(I) + ": TPanel\n";
    // One end more than there are panels, for the form itself, so the text is well formed and the
    // depth is the only reason to refuse it.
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
    // Succeeds as well when the folder is already there. Opening a folder can succeed on some
    // systems and fail only on reading, so it gets a message of its own.
    std::filesystem::create_directories(Folder);
    const TProcessResult Result = RunGallery({Folder, "-o", FreshPicture("gallery-folder.png")});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: " + Folder + ": is a folder")) << Result.Output;
}

TEST(GalleryProgram, StopsReadingAFileThatNeverEnds)
{
    // The device gives zero bytes without end, so only a limit on the bytes read can finish this
    // run; waiting for the end of the file would hang the test.
    const TProcessResult Result = RunGallery({"/dev/zero", "-o", FreshPicture("gallery-endless.png")});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: /dev/zero: is larger than any form text")) << Result.Output;
}

TEST(GalleryProgram, ReportsAPictureThatCannotBeWritten)
{
    // The folder in the path must not exist, and no test may create it. The form itself is a good
    // one, so the failure comes from writing the picture.
    const std::string PicturePath = OutputFile("no-such-folder/gallery.png");
    const TProcessResult Result = RunGallery({ZV_GALLERY_SHIPPED_FORM, "-o", PicturePath});
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, "gallery: ")) << Result.Output;
    EXPECT_NE(Result.Output.find(PicturePath), std::string::npos) << Result.Output;
}

// Reason must follow the program's name directly, with no file path between them, since the
// arguments are refused before a form is read.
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
    // Exit code 2 stands for a wrong command line, while 1 is used for forms and pictures that
    // fail, so scripts can tell them apart.
    EXPECT_EQ(Result.ExitCode, 2) << Result.Output;
    EXPECT_TRUE(StartsWith(Result.Output, std::string("gallery: ") + GetParam().Reason)) << Result.Output;
    EXPECT_NE(Result.Output.find("usage: gallery [FORM] [-o OUT.png]"), std::string::npos) << Result.Output;
}

// The files named here need not exist. If the program opened a.form before it had checked all
// arguments, the message would be about that file and the case would fail.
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
        // Asked-for help starts with the usage line itself and exits with 0; after a mistake the
        // same line follows the reason and the code is 2.
        EXPECT_TRUE(StartsWith(Result.Output, "usage: gallery [FORM] [-o OUT.png]")) << Result.Output;
        EXPECT_FALSE(std::filesystem::exists(OutputFile("gallery-help.png")));
    }
}

} // namespace
