// What the IDE offers design-time packages: bitmaps of their resources, the splash screen that
// keeps a copy of a picture, and component editors bound to classes.

#include "platform/ide/ComponentEditors.h"
#include "platform/ide/Palette.h"
#include "platform/ide/SplashScreen.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Form.h"

#include "VclTestControls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 24-bit bitmap file, bottom row first, each row padded to four bytes.
std::string BitmapFile(int32_t Width, int32_t Height, uint32_t (*Colour)(int32_t X, int32_t Y), uint16_t Bits = 24)
{
    // Rows take three bytes a pixel whatever Bits says, rounded up to a multiple of four: 24
    // pixels give 72 bytes, 2 pixels give 6 and so 8.
    const uint32_t Stride = (static_cast<uint32_t>(Width) * 3 + 3) / 4 * 4;
    // 54 bytes are the 14-byte file header and the 40-byte info header. Zero-filling also supplies
    // the row padding and the header fields not set below, so a 24 by 24 picture is 54 + 72 * 24 =
    // 1782 bytes.
    std::string File(54 + Stride * static_cast<uint32_t>(Height), '\0');
    const auto Put32 = [&](size_t At, uint32_t V) {
        for (int I = 0; I < 4; ++I)
            File[At + I] = static_cast<char>(V >> (8 * I));
    };
    File[0] = 'B';
    File[1] = 'M';
    Put32(2, static_cast<uint32_t>(File.size()));
    Put32(10, 54);
    Put32(14, 40);
    Put32(18, static_cast<uint32_t>(Width));
    Put32(22, static_cast<uint32_t>(Height));
    File[26] = 1;
    File[28] = static_cast<char>(Bits);
    for (int32_t Y = 0; Y < Height; ++Y)
        for (int32_t X = 0; X < Width; ++X) {
            // File row 0 is the bottom of the picture, so for a height of 24 it asks Colour for
            // row 23.
            const uint32_t C = Colour(X, Height - 1 - Y);
            const size_t At = 54 + Stride * static_cast<uint32_t>(Y) + 3 * static_cast<size_t>(X);
            // The format stores blue, green, red, so the low byte of 0xRRGGBB goes first: 0xFF0000
            // becomes 00 00 FF.
            File[At] = static_cast<char>(C);
            File[At + 1] = static_cast<char>(C >> 8);
            File[At + 2] = static_cast<char>(C >> 16);
        }
    return File;
}

// Red top left, green bottom left, blue top right and white bottom right, split at 12. A loader
// that flips rows, mirrors columns or swaps red and blue puts a wrong colour in at least one
// corner. A 2 by 2 picture is wholly red.
uint32_t Quarters(int32_t X, int32_t Y) { return X < 12 ? (Y < 12 ? 0xFF0000 : 0x00FF00) : (Y < 12 ? 0x0000FF : 0xFFFFFF); }

// One sound bitmap and several spoilt ones, offered as named resources. Module is built from raw
// pointers into the strings, and members are initialised in declaration order, so the strings must
// stay declared above it and must not be changed afterwards.
struct TBitmapModule {
    std::string Good = BitmapFile(24, 24, Quarters);
    // Only the depth field says 32. The pixel data is 2 rows of 8 bytes, just what 2 by 2 pixels
    // of four bytes would need, so the depth and not a lack of data is what makes it unacceptable.
    std::string Deep = BitmapFile(2, 2, Quarters, 32);
    // Both headers survive whole, with 46 of the 1728 pixel bytes behind them.
    std::string Short = Good.substr(0, 100);
    // Read as a signed height this is -2147483648. A negative height is legal in the format and
    // means top row first, but negating this one overflows 32 bits.
    std::string Tallest = WithField(Good, 22, 0x80000000u);
    std::string CoreHeader = WithField(Good, 14, 12);
    std::string OverlappingPixels = WithField(Good, 10, 14);
    // Takes the file by value, so each variant differs from Good in one little-endian field and
    // Good itself stays as it was.
    static std::string WithField(std::string File, size_t At, uint32_t V)
    {
        for (int I = 0; I < 4; ++I)
            File[At + I] = static_cast<char>(V >> (8 * I));
        return File;
    }
    Rtl::TResourceModule Module{"design-test",
                                {{"DRAVIKSPLASH", reinterpret_cast<const uint8_t*>(Good.data()), Good.size()},
                                 {"DEEP", reinterpret_cast<const uint8_t*>(Deep.data()), Deep.size()},
                                 {"SHORT", reinterpret_cast<const uint8_t*>(Short.data()), Short.size()},
                                 {"TALLEST", reinterpret_cast<const uint8_t*>(Tallest.data()), Tallest.size()},
                                 {"CORE", reinterpret_cast<const uint8_t*>(CoreHeader.data()), CoreHeader.size()},
                                 {"OVERLAP", reinterpret_cast<const uint8_t*>(OverlappingPixels.data()),
                                  OverlappingPixels.size()}}};
};

TEST(Bitmap, LoadsA24BitResourceTopRowFirstAndRefusesOthers)
{
    TBitmapModule Resources;
    Vcl::TBitmap Bitmap;
    EXPECT_EQ(Bitmap.Handle(), nullptr);
    // The resource is registered in capitals, so this also shows that the lookup ignores case.
    Bitmap.LoadFromResourceName(Resources.Module, "draviksplash");
    ASSERT_NE(Bitmap.Handle(), nullptr);
    EXPECT_EQ(Bitmap.Width(), 24);
    EXPECT_EQ(Bitmap.Height(), 24);
    Ide::TSplashScreen Screen;
    // The splash screen serves as the way to read the pixels: it exposes its copy as a plain
    // array, top row first.
    Screen.AddPluginBitmap("Seen", Bitmap.Handle(), false, "", "");
    const auto& Pixels = Screen.Entries().front().Pixels;
    // The mask drops the top byte, because the file holds no alpha and the test makes no demand on
    // it.
    EXPECT_EQ(Pixels[0] & 0xFFFFFF, 0xFF0000u) << "top left";
    // Index 23 * 24 = 552 is the first pixel of the last row.
    EXPECT_EQ(Pixels[23 * 24] & 0xFFFFFF, 0x00FF00u) << "bottom left";
    EXPECT_EQ(Pixels[23] & 0xFFFFFF, 0x0000FFu) << "top right";
    EXPECT_THROW(Bitmap.LoadFromResourceName(Resources.Module, "NOSUCH"), Rtl::EResNotFound);
    EXPECT_THROW(Bitmap.LoadFromResourceName(Resources.Module, "DEEP"), Rtl::Exception);
    // Cut short, a height with no positive twin, a header too small to hold the size, pixels
    // that would overlap the headers.
    for (const char* Name : {"SHORT", "TALLEST", "CORE", "OVERLAP"})
        EXPECT_THROW(Bitmap.LoadFromResourceName(Resources.Module, Name), Rtl::Exception) << Name;
    EXPECT_EQ(Bitmap.Width(), 24) << "a failed load keeps the pixels";
}

TEST(SplashScreen, KeepsACopyOfAPictureWhoseBitmapIsFreedAtOnce)
{
    TBitmapModule Resources;
    Ide::TSplashScreen Screen;
    {
        auto Bitmap = std::make_unique<Vcl::TBitmap>();
        Bitmap->LoadFromResourceName(Resources.Module, "DRAVIKSPLASH");
        // The bitmap dies at the end of this block, taking its handle along, so the checks below
        // can only succeed on pixels the screen copied.
        Screen.AddPluginBitmap("Quorvel DRAVIK", Bitmap->Handle(), false, "", "");
    }
    ASSERT_EQ(Screen.Entries().size(), 1u);
    const Ide::TSplashScreen::TEntry& Entry = Screen.Entries()[0];
    EXPECT_EQ(Entry.Caption, "Quorvel DRAVIK");
    EXPECT_EQ(Entry.Width, 24);
    ASSERT_EQ(Entry.Pixels.size(), 24u * 24u);
    // Index 24 * 23 + 23 = 575 is the last pixel, the white bottom right corner.
    EXPECT_EQ(Entry.Pixels[24 * 23 + 23] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Ide::SplashScreenServices(), nullptr) << "a host offers none until it sets one";
}

// Offers two verbs and records the index of each one run, so a test can tell which verb Edit
// chose.
class TVerbEditor : public Ide::TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    std::vector<int32_t> Ran;
    int32_t GetVerbCount() override { return 2; }
    std::string GetVerb(int32_t Index) override { return Index == 0 ? "First" : "Second"; }
    void ExecuteVerb(int32_t Index) override { Ran.push_back(Index); }
};

class TWalkingEditor : public Ide::TDefaultEditor {
public:
    using TDefaultEditor::TDefaultEditor;
    std::vector<std::string> Offered;
    // Called by Edit for one property after another. Continue stays true after the first and
    // second and turns false at the third, so exactly three names are collected if the walk obeys
    // it.
    void EditProperty(const Rtl::TPropertyInfo& Property, bool& Continue) override
    {
        Offered.push_back(Property.Name());
        Continue = Offered.size() < 3;
    }
};

TEST(ComponentEditors, BoundByClassWithADefaultForTheRest)
{
    VclTest::RegisterTestControls();
    // Bindings are shared by the whole process, so each test starts by dropping those an earlier
    // one may have left.
    Ide::ClearComponentEditors();
    const Rtl::TComponentClass* Swatch = Rtl::FindClassOf(typeid(VclTest::TSwatch));
    Ide::RegisterComponentEditor<TVerbEditor>(Swatch, "TVerbEditor");
    // A null class is refused, and the count of one binding further down shows that the refusal
    // left nothing behind.
    EXPECT_THROW(Ide::RegisterComponentEditor<TVerbEditor>(nullptr, "TVerbEditor"), Rtl::Exception);

    std::unique_ptr<VclTest::TSwatch> Control(Rtl::New<VclTest::TSwatch>(nullptr));
    auto Editor = Ide::GetComponentEditor(*Control);
    auto* Verbs = dynamic_cast<TVerbEditor*>(Editor.get());
    ASSERT_NE(Verbs, nullptr);
    EXPECT_EQ(&Verbs->Component(), Control.get());
    Verbs->Edit();
    EXPECT_EQ(Verbs->Ran, std::vector<int32_t>{0}) << "a double click runs the first verb";
    Verbs->Copy();
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // clipboard text begins with the object's header.
    EXPECT_EQ(Ide::Clipboard().rfind("object TSwatch", 0), 0u) << Ide::Clipboard();

    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    // Nothing is bound to TForm or its ancestors here, so the lookup falls back to the default
    // editor instead of returning null.
    EXPECT_NE(dynamic_cast<Ide::TDefaultEditor*>(Ide::GetComponentEditor(*Form).get()), nullptr);
    TWalkingEditor Walker(*Form);
    Walker.Edit();
    EXPECT_EQ(Walker.Offered, (std::vector<std::string>{"Left", "Top", "Width"})) << "until it says stop";

    const auto Bindings = Ide::ComponentEditorBindings();
    ASSERT_EQ(Bindings.size(), 1u);
    EXPECT_EQ(Bindings[0].ComponentClass, Swatch);
    EXPECT_EQ(Bindings[0].EditorName, "TVerbEditor");
}

class TShadeSwatch : public VclTest::TSwatch {
public:
    using TSwatch::TSwatch;
};
// Has no binding of its own, so its editor must come from an ancestor: TShadeSwatch is one step up
// and TSwatch two.
class TPaleShadeSwatch : public TShadeSwatch {
public:
    using TShadeSwatch::TShadeSwatch;
};

TEST(ComponentEditors, ASubclassGetsTheEditorOfItsNearestBoundAncestor)
{
    VclTest::RegisterTestControls();
    Rtl::RegisterClass<TShadeSwatch>("TShadeSwatch");
    Ide::ClearComponentEditors();
    // The nearer ancestor is bound first, so order alone cannot pick it.
    Ide::RegisterComponentEditor<TWalkingEditor>(Rtl::FindClassOf(typeid(TShadeSwatch)), "TWalkingEditor");
    Ide::RegisterComponentEditor<TVerbEditor>(Rtl::FindClassOf(typeid(VclTest::TSwatch)), "TVerbEditor");

    std::unique_ptr<TPaleShadeSwatch> Pale(Rtl::New<TPaleShadeSwatch>(nullptr));
    EXPECT_NE(dynamic_cast<TWalkingEditor*>(Ide::GetComponentEditor(*Pale).get()), nullptr);
    // The reverse case: a binding made for a subclass must not reach the base class.
    std::unique_ptr<VclTest::TSwatch> Plain(Rtl::New<VclTest::TSwatch>(nullptr));
    EXPECT_NE(dynamic_cast<TVerbEditor*>(Ide::GetComponentEditor(*Plain).get()), nullptr);
    // Leaves no binding behind that names this file's editors.
    Ide::ClearComponentEditors();
}

} // namespace
