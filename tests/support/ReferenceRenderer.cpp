/*
 * Draws an SVG file by running an outside program that writes a PNG into a temporary file, then
 * loads that file as a bitmap. RenderReference checks the size, makes sure resvg is there when it
 * is needed, runs one or two commands and checks what came out. Run turns each non-zero exit into
 * an exception, so a step is reached just when the one before succeeded. The temporary files are
 * removed on success and on failure alike.
 */
#include "tests/support/ReferenceRenderer.h"

#include "platform/rtl/Exceptions.h"
#include "tests/support/Process.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace ZV::Dravik::Testing {

namespace {

// The largest width or height accepted, itself included.
constexpr int MaxSide = 32767;

// A fresh, empty file in the temporary folder, removed with this object.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::string& Extension)
    {
        // The call mkstemps writes the chosen letters over XXXXXX in Pattern, and the suffix
        // length tells it where they end. The extension has to survive because ResvgCommand's
        // output depends on it.
        std::string Pattern = (std::filesystem::temp_directory_path() / ("zv-reference-XXXXXX" + Extension)).string();
        const int Fd = mkstemps(Pattern.data(), static_cast<int>(Extension.size()));
        if (Fd < 0)
            throw Rtl::Exception("cannot make a temporary file in " + std::filesystem::temp_directory_path().string());
        // Just the name is needed, as the renderer opens the file itself. The empty file stays and
        // keeps the name taken.
        close(Fd);
        FName = Pattern;
    }
    ~TTemporaryFile()
    {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor could end the program.
        std::error_code Ignored;
        std::filesystem::remove(FName, Ignored);
    }
    // A copy would remove the file while the other object still names it.
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    const std::string& Name() const { return FName; }

private:
    std::string FName;
};

std::vector<std::string> RsvgCommand(const std::string& In, const std::string& Out, int Width, int Height)
{
    // Each argument is an element of its own, so spaces and quotes in file names need no escaping.
    return {"rsvg-convert", "-w", std::to_string(Width), "-h", std::to_string(Height), "-f", "png", "-o", Out, In};
}

// Out ending in ".svg" receives resvg's laid-out document instead of pixels.
std::vector<std::string> ResvgCommand(const std::string& In, const std::string& Out, int Width, int Height)
{
    return {"node", ZV_RESVG_SCRIPT, ZV_RESVG_DIR, In, Out, std::to_string(Width), std::to_string(Height)};
}

TProcessResult Run(const std::vector<std::string>& Command, TReferenceRenderer Renderer, const std::string& SvgFile)
{
    // A program that could not start has exit code -1 and raises here as well. SvgFile is the
    // caller's name, so the message points to the drawing even when the command read a temporary
    // file.
    TProcessResult Result = RunProcess(Command);
    if (Result.ExitCode != 0)
        throw Rtl::Exception(std::string(RendererName(Renderer)) + " failed on " + SvgFile + ": " + Result.Output);
    return Result;
}

} // namespace

const char* RendererName(TReferenceRenderer Renderer)
{
    switch (Renderer) {
    case TReferenceRenderer::Rsvg:
        return "rsvg";
    case TReferenceRenderer::Resvg:
        return "resvg";
    case TReferenceRenderer::ResvgLayout:
        return "resvg layout";
    }
    return "?";
}

bool ResvgAvailable(std::string& Why)
{
    // Asked once per process: the installer answers from its own note after that anyway.
    static const TProcessResult Install = [] {
        // Node is tried first, so that its absence is reported as such and the installer is not
        // started in vain. A failure is kept as well: later calls in this process repeat it
        // without trying again.
        const TProcessResult Node = RunProcess({"node", "--version"});
        if (Node.ExitCode != 0)
            return TProcessResult{Node.ExitCode, "node cannot run: " + Node.Output};
        return RunProcess({"bash", ZV_RESVG_INSTALLER, ZV_RESVG_DIR});
    }();
    Why = Install.ExitCode == 0 ? std::string() : Install.Output;
    return Install.ExitCode == 0;
}

std::unique_ptr<Gdip::TZVGPBitmap> RenderReference(TReferenceRenderer Renderer, const std::string& SvgFile,
                                                   int Width, int Height)
{
    // Checked before a program is started or anything installed; 40000 by 10 is refused here.
    if (Width <= 0 || Height <= 0 || Width > MaxSide || Height > MaxSide)
        throw Rtl::EArgumentOutOfRange("reference size " + std::to_string(Width) + " x " + std::to_string(Height) +
                                       " is out of range");
    if (Renderer != TReferenceRenderer::Rsvg) {
        std::string Why;
        if (!ResvgAvailable(Why))
            throw Rtl::Exception("resvg is not available: " + Why);
    }
    // An absolute name cannot be taken for an option, whatever it starts with.
    const std::string In = std::filesystem::absolute(SvgFile).string();
    // It must live until the image has been loaded below, since its destructor deletes the file.
    TTemporaryFile Out(".png");
    if (Renderer == TReferenceRenderer::Rsvg) {
        Run(RsvgCommand(In, Out.Name(), Width, Height), Renderer, SvgFile);
    } else if (Renderer == TReferenceRenderer::Resvg) {
        Run(ResvgCommand(In, Out.Name(), Width, Height), Renderer, SvgFile);
    } else {
        // The extension makes resvg write its layout. The file lasts to the end of this branch,
        // long enough for rsvg-convert to read it.
        TTemporaryFile Layout(".svg");
        Run(ResvgCommand(In, Layout.Name(), Width, Height), Renderer, SvgFile);
        Run(RsvgCommand(Layout.Name(), Out.Name(), Width, Height), Renderer, SvgFile);
    }

    std::unique_ptr<Gdip::TZVGPBitmap> Image(Gdip::TZVGPBitmap::LoadFromPNG(Out.Name()));
    // A renderer may succeed and still pick another size, as when it keeps the aspect ratio.
    // Passed on, such an image would give a share of 0 in ShareWithin with no hint of the cause.
    if (Image->Width() != Width || Image->Height() != Height)
        throw Rtl::Exception(std::string(RendererName(Renderer)) + " drew " + SvgFile + " at " +
                             std::to_string(Image->Width()) + " x " + std::to_string(Image->Height()) + ", not " +
                             std::to_string(Width) + " x " + std::to_string(Height));
    return Image;
}

} // namespace ZV::Dravik::Testing
