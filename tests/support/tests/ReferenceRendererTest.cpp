/*
 * Tests the reference renderers from outside by their pixels and messages, and RunProcess beneath
 * them by small shell commands. Most drawings come from one file, a red square on white, so a few
 * sampled points show whether size and position are right. The installer test runs the script
 * directly with a folder of its own, because ResvgAvailable keeps one answer for the whole process
 * and would hide a second try. Tests that need a working resvg are skipped without it.
 */
#include "tests/support/Process.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ZV::Dravik::Testing;

namespace {

constexpr Gdip::TZVGPColor Red = 0xFFFF0000;
constexpr Gdip::TZVGPColor White = 0xFFFFFFFF;

std::string CopyOfRedSquare(const std::string& Name)
{
    // The copy goes to the output folder, so odd names never appear among the test data.
    // Overwriting lets the test run again over its earlier output.
    const std::string Copy = OutputFile(Name);
    std::filesystem::copy_file(DataFile("red-square.svg"), Copy, std::filesystem::copy_options::overwrite_existing);
    return Copy;
}

std::string MessageOf(const std::function<void()>& Action)
{
    // Exceptions of other types pass through and fail the test. The text for no exception contains
    // none of the strings looked for, so a missing exception fails as well.
    try {
        Action();
    } catch (const Rtl::Exception& E) {
        return E.what();
    }
    return "no exception";
}

} // namespace

TEST(ReferenceRenderer, RsvgDrawsTheRedSquareAtTheSizeAskedFor)
{
    struct Case {
        int Width, Height;
    };
    // The square covers the middle half of the document whatever the size, stretched or not.
    for (const Case& C : {Case{100, 100}, Case{40, 40}, Case{120, 60}}) {
        SCOPED_TRACE(std::to_string(C.Width) + " x " + std::to_string(C.Height));
        const auto Image = RenderReference(TReferenceRenderer::Rsvg, DataFile("red-square.svg"), C.Width, C.Height);
        ASSERT_EQ(Image->Width(), C.Width);
        ASSERT_EQ(Image->Height(), C.Height);
        // At 120 by 60 the square spans columns 30 to 89 and rows 15 to 44. The points (60, 30)
        // and (36, 18) lie inside, (24, 12) and (96, 30) outside, all clear of the edges, where
        // smoothing could mix colours.
        EXPECT_EQ(Image->Pixel(C.Width / 2, C.Height / 2), Red);
        EXPECT_EQ(Image->Pixel(C.Width * 3 / 10, C.Height * 3 / 10), Red);
        EXPECT_EQ(Image->Pixel(C.Width / 5, C.Height / 5), White);
        EXPECT_EQ(Image->Pixel(C.Width * 4 / 5, C.Height / 2), White);
    }
}

TEST(ReferenceRenderer, FileNamesReachTheRendererUnchanged)
{
    // The first name would create a file if a shell ever expanded it; the second would be read as
    // a width option if it were passed without its folder.
    for (const char* Name : {"odd name; $(touch pwned) 'quoted' \"too\".svg", "-w-looks-like-an-option.svg"}) {
        SCOPED_TRACE(Name);
        const auto Image = RenderReference(TReferenceRenderer::Rsvg, CopyOfRedSquare(Name), 20, 20);
        EXPECT_EQ(Image->Pixel(10, 10), Red);
    }
    // A relative name, as the child would have created it in the working directory it shares with
    // this test.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(ReferenceRenderer, FailuresRaiseWithTheFileAndTheRenderersWords)
{
    // Nothing creates this file, so the renderer itself has to fail; the path in the message comes
    // from Run.
    const std::string Missing = OutputFile("no-such-drawing.svg");
    EXPECT_NE(MessageOf([&] { RenderReference(TReferenceRenderer::Rsvg, Missing, 10, 10); }).find(Missing),
              std::string::npos);

    const std::string Broken = OutputFile("broken-drawing.svg");
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the renderer reads it.
    std::ofstream(Broken) << "<svg xmlns='http://www.w3.org/2000/svg'><rect";
    const std::string Message = MessageOf([&] { RenderReference(TReferenceRenderer::Rsvg, Broken, 10, 10); });
    EXPECT_NE(Message.find("rsvg failed on " + Broken), std::string::npos) << Message;

    // Zero, negative and above the limit of 32767, one side at a time.
    for (auto [W, H] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{40000, 10}})
        EXPECT_THROW(RenderReference(TReferenceRenderer::Rsvg, DataFile("red-square.svg"), W, H),
                     Rtl::EArgumentOutOfRange);
}

TEST(ReferenceRenderer, ResvgDrawsTheRedSquareWhenItCanBeInstalled)
{
    std::string Why;
    if (!ResvgAvailable(Why))
        GTEST_SKIP() << Why;
    // The spaces in the name check that it reaches the script as one argument. At 80 by 80 the
    // square spans 20 to 59, so (40, 40) is red and (10, 10) white.
    const auto Image = RenderReference(TReferenceRenderer::Resvg, CopyOfRedSquare("resvg red square.svg"), 80, 80);
    EXPECT_EQ(Image->Pixel(40, 40), Red);
    EXPECT_EQ(Image->Pixel(10, 10), White);
    EXPECT_THROW(RenderReference(TReferenceRenderer::Resvg, DataFile("red-square.svg"), 80, 40), Rtl::Exception)
        << "resvg cannot stretch";
}

TEST(ReferenceRenderer, ResvgInstallSaysWhyWhenTheRegistryIsOutOfReachAndRemembersIt)
{
    const std::string Folder = OutputFile("resvg-unreachable");
    // A note left by an earlier run would answer the first try, which is meant to reach npm.
    std::filesystem::remove_all(Folder);
    // Nothing listens on the discard port, so npm is refused at once.
    const std::vector<std::string> Install = {"env", "npm_config_registry=http://127.0.0.1:9/", "bash",
                                              ZV_RESVG_INSTALLER, Folder};
    const TProcessResult First = RunProcess(Install);
    // The exact code is left open; what counts is failure together with a message that names the
    // package.
    EXPECT_NE(First.ExitCode, 0);
    EXPECT_NE(First.Output.find("could not install @resvg/resvg-js"), std::string::npos) << First.Output;

    // The second try answers from the note the first one left, without asking npm again: an
    // npm first on the path would leave its mark.
    const std::string FakeBin = OutputFile("resvg-unreachable-bin");
    std::filesystem::create_directories(FakeBin);
    const std::string Mark = FakeBin + "/asked";
    std::filesystem::remove(Mark);
    std::ofstream(FakeBin + "/npm") << "#!/bin/sh\ntouch '" << Mark << "'\nexit 1\n";
    std::filesystem::permissions(FakeBin + "/npm", std::filesystem::perms::owner_all);
    std::vector<std::string> Again = Install;
    // Position 1 is just after "env", so env sets PATH for bash and all it starts. The old path
    // stays behind the new folder, so that bash and the other tools are still found.
    Again.insert(Again.begin() + 1, "PATH=" + FakeBin + ":" + std::getenv("PATH"));
    const TProcessResult Second = RunProcess(Again);
    EXPECT_NE(Second.ExitCode, 0);
    // Equal texts show that the note repeats the first failure in full.
    EXPECT_EQ(Second.Output, First.Output);
    EXPECT_FALSE(std::filesystem::exists(Mark)) << "npm was asked again";
}

TEST(Process, ReportsExitCodeAndBothOutputStreams)
{
    // The read returns at once because standard input is /dev/null; waiting for a terminal, the
    // test would hang. No order of the two texts is expected.
    const TProcessResult Run = RunProcess({"sh", "-c", "echo to-out; echo to-err >&2; read line; exit 3"});
    EXPECT_EQ(Run.ExitCode, 3);
    EXPECT_NE(Run.Output.find("to-out"), std::string::npos);
    EXPECT_NE(Run.Output.find("to-err"), std::string::npos);

    const TProcessResult Missing = RunProcess({"zv-no-such-program"});
    // A program's own exit status lies between 0 and 255, so -1 cannot be mistaken for one.
    EXPECT_EQ(Missing.ExitCode, -1);
    EXPECT_NE(Missing.Output.find("cannot start zv-no-such-program"), std::string::npos);
    EXPECT_EQ(RunProcess({}).ExitCode, -1);
}
