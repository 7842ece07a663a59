// svg2png: renders an SVG file with the library's own renderer into a PNG file, so that a
// drawing can be looked at and compared with other renderers.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "platform/svg/SVGDocument.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t MaxSide = 16384;
// Larger input is refused rather than read: loading takes a few times its size.
constexpr size_t MaxInputSize = 64 * 1024 * 1024;

// The limits 16384 and 64 MiB are spelled out in this text, not taken from MaxSide and
// MaxInputSize, so a change to either constant has to be repeated here.
const char* const Usage = "usage: svg2png IN.svg OUT.png [--width W] [--height H]\n"
                          "Renders IN.svg into OUT.png. The size is the drawing's own; one of --width and\n"
                          "--height scales it keeping the aspect, both stretch it to exactly that size.\n"
                          "Sides are whole pixels from 1 to 16384; IN.svg may hold up to 64 MiB.\n";

// What went wrong, for the one line the user sees: "svg2png: Subject: Reason".
struct TFailure {
    // An option or a file name; empty when the failure belongs to neither, and Report then leaves
    // it out.
    std::string Subject;
    std::string Reason;
    // 1 when the conversion fails, 2 when the command line is wrong.
    int ExitCode = 1;
};

TFailure UsageFailure(std::string Subject, std::string Reason)
{
    return {std::move(Subject), std::move(Reason) + " (see svg2png --help)", 2};
}

struct TOptions {
    std::string Input;
    std::string Output;
    // A side stays empty unless its option was given; which of the two are set decides how
    // OutputSize and Convert treat the aspect.
    std::optional<int32_t> Width;
    std::optional<int32_t> Height;
    bool Help = false;
};

// The whole text has to be a number: "12px" stops at the p and is refused, and so is "+5", since
// from_chars takes no plus sign.
int32_t ParseSide(const std::string& Option, std::string_view Text)
{
    long long Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Text.empty() || Error == std::errc::invalid_argument || End != Text.data() + Text.size())
        throw UsageFailure(Option, "\"" + std::string(Text) + "\" is not a whole number of pixels");
    // A number too big for long long still consumes all its digits, so it passes the check above
    // and is reported here as out of range.
    if (Error == std::errc::result_out_of_range || Value < 1 || Value > MaxSide)
        throw UsageFailure(Option, std::string(Text) + " is outside 1 to " + std::to_string(MaxSide) + " pixels");
    return static_cast<int32_t>(Value);
}

// Throws at the first bad argument from the left, so --help wins only over what follows it. A
// repeated size option keeps its last value.
TOptions ParseArguments(const std::vector<std::string_view>& Arguments)
{
    TOptions Options;
    std::vector<std::string_view> Files;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string_view A = Arguments[I];
        if (A == "--help" || A == "-h") {
            Options.Help = true;
            return Options;
        }
        // The next argument is taken as the value whatever it looks like, so "--width -5" gets the
        // range message and not "unknown option".
        if (A == "--width" || A == "--height") {
            if (I + 1 == Arguments.size())
                throw UsageFailure(std::string(A), "needs a number of pixels");
            (A == "--width" ? Options.Width : Options.Height) = ParseSide(std::string(A), Arguments[++I]);
        } else if (A.size() > 1 && A.front() == '-') {
            // A lone "-" is too short for this branch and counts as a file name.
            throw UsageFailure(std::string(A), "unknown option");
        } else {
            Files.push_back(A);
        }
    }
    if (Files.size() != 2)
        throw UsageFailure({}, "expects an input and an output file, got " + std::to_string(Files.size()) +
                                   (Files.size() == 1 ? " file" : " files"));
    Options.Input = Files[0];
    Options.Output = Files[1];
    return Options;
}

std::vector<uint8_t> ReadFileBytes(const std::string& Name)
{
    // With an error code the test does not throw; a missing file just gives false and is reported
    // by the open below.
    std::error_code Ignored;
    if (std::filesystem::is_directory(Name, Ignored))
        throw TFailure{Name, "is a directory"};
    std::ifstream In(Name, std::ios::binary);
    if (!In)
        throw TFailure{Name, std::string("cannot open: ") + std::strerror(errno)};
    std::vector<uint8_t> Bytes;
    char Buffer[65536];
    // The last read usually fills only part of the buffer and fails, so gcount decides whether
    // bytes are left. For 70000 bytes, the first read gives 65536, the second fails with 4464
    // still to keep, and the third gives none and ends the loop.
    while (In.read(Buffer, sizeof Buffer) || In.gcount() > 0) {
        Bytes.insert(Bytes.end(), Buffer, Buffer + In.gcount());
        // Checked after each block, so reading stops at most one buffer past the limit.
        if (Bytes.size() > MaxInputSize)
            throw TFailure{Name, "is larger than the " + std::to_string(MaxInputSize / (1024 * 1024)) +
                                     " MiB svg2png reads"};
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (In.bad())
        throw TFailure{Name, "cannot read"};
    return Bytes;
}

// A pixel side from a length in px, or nothing when it is no usable size.
std::optional<int32_t> SideOf(double Length)
{
    // The rounding clamps NaN and infinities, so every input lands in the range check.
    const int32_t Side = Rtl::RoundToInt32(Length);
    // A length of 0.4 rounds to 0 and so gives nothing.
    if (Side < 1 || Side > MaxSide)
        return std::nullopt;
    return Side;
}

std::string Px(double Length)
{
    // Six significant digits with sign, point and exponent, as in "-1.23457e+308 px", fit well
    // within 32 characters.
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.6g px", Length);
    return Text;
}

const std::string SideRange = "outside 1 to " + std::to_string(MaxSide) + " pixels";

struct TPixelSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// The drawing's own size, or the asked sides with the missing one following the aspect.
TPixelSize OutputSize(const TOptions& Options, const Svg::TSVGDocument& Document)
{
    // The drawing's size is not looked at here, so a drawing without one can still be rendered
    // when both sides are given.
    if (Options.Width && Options.Height)
        return {*Options.Width, *Options.Height};
    const double W = Document.GetWidth();
    const double H = Document.GetHeight();
    // Written as a negated comparison so that NaN is caught too; it also keeps zero out of the
    // divisions below.
    if (!(W > 0) || !(H > 0))
        throw TFailure{Options.Input, "the drawing has no size of its own; give both --width and --height"};
    if (Options.Width || Options.Height) {
        // A 200 x 100 drawing with --width 50 gets the height 50 * 100 / 200 = 25. A long, thin
        // drawing can push this side out of range although the asked one is valid.
        const double Other = Options.Width ? *Options.Width * H / W : *Options.Height * W / H;
        const std::optional<int32_t> Side = SideOf(Other);
        if (!Side)
            throw TFailure{Options.Input, "keeping the drawing's aspect makes the other side " + Px(Other) + ", " +
                                              SideRange + "; give both --width and --height"};
        return Options.Width ? TPixelSize{*Options.Width, *Side} : TPixelSize{*Side, *Options.Height};
    }
    const std::optional<int32_t> Width = SideOf(W), Height = SideOf(H);
    if (!Width || !Height)
        throw TFailure{Options.Input, "the drawing's size, " + Px(W) + " x " + Px(H) + ", is " + SideRange +
                                          " a side; give --width or --height"};
    return {*Width, *Height};
}

// The output is written only as the last step, so a failure while reading, loading or sizing
// leaves an existing output file as it was.
void Convert(const TOptions& Options)
{
    const std::vector<uint8_t> Bytes = ReadFileBytes(Options.Input);
    Svg::TSVGDocument Document;
    try {
        Document.LoadFromData(Bytes.data(), Bytes.size());
    } catch (const Rtl::Exception& E) {
        throw TFailure{Options.Input, E.what()};
    }
    const TPixelSize Size = OutputSize(Options, Document);
    // Must come before FitToRect, so that the drawing is stretched to both sides instead of
    // keeping its aspect.
    if (Options.Width && Options.Height)
        Document.AspectRatio().SetAlign(Svg::TSVGAlign::None);

    Gdip::TZVGPBitmap Bitmap(Size.Width, Size.Height);
    {
        // The inner block ends the canvas before the bitmap it draws on is saved.
        Gdip::TZVGPCanvas Canvas(Bitmap);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Size.Width), static_cast<float>(Size.Height));
        Document.Draw(Document.FitToRect(R), Canvas, R);
    }
    try {
        Bitmap.SaveToPNG(Options.Output);
    } catch (const Rtl::Exception& E) {
        throw TFailure{Options.Output, E.what()};
    }
}

// Messages of the layers below may span lines; the user gets one.
std::string OneLine(std::string Text)
{
    // Each break becomes one space, so "\r\n" leaves two.
    for (char& C : Text)
        if (C == '\n' || C == '\r')
            C = ' ';
    return Text;
}

int Report(const TFailure& Failure)
{
    std::string Line = "svg2png: ";
    if (!Failure.Subject.empty())
        Line += Failure.Subject + ": ";
    // Subject and reason are both flattened, so a file name holding a line break cannot split the
    // message either.
    std::fprintf(stderr, "%s\n", OneLine(Line + Failure.Reason).c_str());
    return Failure.ExitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared outside the try so that the handlers can name the file; it is still empty if
    // something fails while the arguments are parsed.
    std::string Input;
    try {
        const TOptions Options = ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
        if (Options.Help) {
            std::fputs(Usage, stdout);
            return 0;
        }
        Input = Options.Input;
        Convert(Options);
        return 0;
    } catch (const TFailure& Failure) {
        // TFailure does not derive from std::exception, so it needs this handler of its own.
        return Report(Failure);
    } catch (const std::bad_alloc&) {
        // Has to stand before the std::exception handler, which would otherwise catch bad_alloc as
        // well.
        return Report({Input, "out of memory"});
    } catch (const std::exception& E) {
        return Report({Input, E.what()});
    }
}
