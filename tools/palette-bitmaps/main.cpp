// palette-bitmaps FOLDER NAME=CLASS...: paints each instrument class, as made by the library
// with its defaults, into a 24 by 24 picture and writes it as the 24-bit bitmap FOLDER/NAME.bmp:
// the palette pictures of the design-time packages, which must name every class of the palette.

#include "instruments/ZV.Dravik.Classes.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Form.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr int32_t Side = 24;
// Rendered this many times larger and scaled down, so that a picture this small stays smooth.
constexpr int32_t Supersample = 8;
constexpr uint32_t Background = 0xFFF0F0F0;

// Writes the picture as an uncompressed 24-bit bitmap, bottom row first.
void WriteBitmap(const Gdip::TZVGPBitmap& Picture, const std::filesystem::path& FileName)
{
    const int32_t W = Picture.Width(), H = Picture.Height();
    const uint32_t Stride = (static_cast<uint32_t>(W) * 3 + 3) / 4 * 4;
    std::string File(54 + Stride * static_cast<uint32_t>(H), '\0');
    const auto Put = [&](size_t At, uint32_t V, int Bytes) {
        for (int I = 0; I < Bytes; ++I)
            File[At + I] = static_cast<char>(V >> (8 * I));
    };
    File[0] = 'B';
    File[1] = 'M';
    Put(2, static_cast<uint32_t>(File.size()), 4);
    Put(10, 54, 4);
    Put(14, 40, 4);
    Put(18, static_cast<uint32_t>(W), 4);
    Put(22, static_cast<uint32_t>(H), 4);
    Put(26, 1, 2);
    Put(28, 24, 2);
    Put(34, Stride * static_cast<uint32_t>(H), 4);
    for (int32_t Y = 0; Y < H; ++Y)
        for (int32_t X = 0; X < W; ++X)
            Put(54 + Stride * static_cast<uint32_t>(H - 1 - Y) + 3 * static_cast<size_t>(X), Picture.Pixel(X, Y) & 0xFFFFFF,
                3);
    std::ofstream Out(FileName, std::ios::binary);
    Out << File;
    if (!Out)
        throw std::runtime_error("cannot write " + FileName.string());
}

// The instrument of ClassName painted on a form of the background colour, scaled to 24 by 24.
std::unique_ptr<Gdip::TZVGPBitmap> PaintClass(const std::string& ClassName)
{
    constexpr int32_t Large = Side * Supersample;
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    Form->SetBounds(0, 0, Large, Large);
    Form->SetColor(Background);
    auto* Control = dynamic_cast<Vcl::TControl*>(Rtl::CreateComponent(ClassName, Form.get()));
    if (!Control)
        throw std::runtime_error(ClassName + " is no control");
    Control->SetParent(Form.get());
    Control->SetBounds(0, 0, Large, Large);
    Gdip::TZVGPBitmap Whole(Large, Large);
    Form->PaintToSurface(Whole.Surface());

    auto Small = std::make_unique<Gdip::TZVGPBitmap>(Side, Side);
    cairo_t* Context = cairo_create(Small->Surface());
    cairo_scale(Context, 1.0 / Supersample, 1.0 / Supersample);
    cairo_set_source_surface(Context, Whole.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(Context), CAIRO_FILTER_GOOD);
    cairo_paint(Context);
    cairo_destroy(Context);
    return Small;
}

// The palette looks a class's picture up under its name in upper case.
std::string PaletteKey(std::string_view ClassName)
{
    std::string Key(ClassName);
    std::transform(Key.begin(), Key.end(), Key.begin(), [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
    return Key;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: palette-bitmaps FOLDER NAME=CLASS...\n";
        return 2;
    }
    try {
        ZV::Dravik::RegisterDravikClasses();
        const std::filesystem::path Folder = argv[1];
        std::filesystem::create_directories(Folder);
        std::set<std::string> Names;
        for (int I = 2; I < argc; ++I)
            Names.insert(std::string(argv[I]).substr(0, std::string(argv[I]).find('=')));
        // A class added to the library cannot reach the palette without its picture.
        for (const ZV::Dravik::TLibraryClass& Class : ZV::Dravik::PaletteClasses())
            if (!Names.contains(PaletteKey(Class.ClassName)))
                throw std::runtime_error("no picture is asked for " + std::string(Class.ClassName) + " (" +
                                         PaletteKey(Class.ClassName) + "=" + std::string(Class.ClassName) + ")");
        for (int I = 2; I < argc; ++I) {
            const std::string Pair = argv[I];
            const auto Equals = Pair.find('=');
            if (Equals == std::string::npos)
                throw std::runtime_error("'" + Pair + "' is not NAME=CLASS");
            // A name is a file of the folder, never a path that leaves it.
            const std::string Name = Pair.substr(0, Equals);
            if (Name.empty() || Name.find_first_of("/\\") != std::string::npos || Name == "." || Name == "..")
                throw std::runtime_error("'" + Name + "' is not a plain file name");
            WriteBitmap(*PaintClass(Pair.substr(Equals + 1)), Folder / (Name + ".bmp"));
        }
    } catch (const std::exception& E) {
        std::cerr << "palette-bitmaps: " << E.what() << '\n';
        return 1;
    }
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
