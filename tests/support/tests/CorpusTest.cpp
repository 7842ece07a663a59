/*
 * Checks the corpus itself, not our own drawing: the readme lists exactly the files there are,
 * each file draws something with a reference renderer, and the two renderers agree wherever both
 * are expected to be right. The lists of files and the choice of renderer and size come from
 * TestPaths, so the parameterised tests follow the folder's contents. Tests that need resvg are
 * skipped, with the reason, when it cannot run.
 */
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace ZV::Dravik::Testing;

namespace {

std::string ReadFile(const std::string& Path)
{
    // A file that cannot be opened gives an empty text; the readme test then fails because no file
    // is listed.
    std::ifstream In(Path);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// The share of pixels that are not fully transparent.
double InkShare(const Gdip::TZVGPBitmap& B)
{
    // Opaque white counts as ink too, since alpha alone is asked. RenderReference refuses sizes
    // below 1, so its images never lead to a division by zero.
    long Ink = 0;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            Ink += Gdip::AlphaOf(B.Pixel(X, Y)) != 0;
    return double(Ink) / (double(B.Width()) * B.Height());
}

// Files that both references draw as meant at their own size: square, as resvg scales uniformly
// only.
std::vector<std::string> DrawnByBoth()
{
    std::vector<std::string> Names;
    for (const std::string& Name : CorpusFiles())
        if (CorpusReferences(Name) == TCorpusReferences::Both && CorpusPixelSize(Name).Width == CorpusPixelSize(Name).Height)
            Names.push_back(Name);
    return Names;
}

// Two fixtures, because each is instantiated with its own list of files.
class CorpusDrawing : public ::testing::TestWithParam<std::string> {};
class CorpusDrawingOfBoth : public ::testing::TestWithParam<std::string> {};

std::string TestName(const ::testing::TestParamInfo<std::string>& Info)
{
    // Cuts off ".svg", which every name from CorpusFiles ends in. GoogleTest wants letters, digits
    // and underscores, and unique names: "units-mm.svg" becomes "units_mm", so "units_mm.svg"
    // could not stand beside it.
    std::string Name = Info.param.substr(0, Info.param.size() - 4);
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

} // namespace

TEST(Corpus, ReadmeListsEveryFileAndNoOther)
{
    const std::string Readme = ReadFile(CorpusFile("README.md"));
    std::set<std::string> Listed;
    // Matches a table cell that holds nothing but a file name in backquotes. Names with capitals
    // or underscores are not recognised, so such a file would count as unlisted.
    const std::regex Entry(R"(\| `([a-z0-9-]+\.svg)` \|)");
    for (std::sregex_iterator I(Readme.begin(), Readme.end(), Entry), End; I != End; ++I)
        Listed.insert((*I)[1]);
    const std::vector<std::string> Files = CorpusFiles();
    EXPECT_EQ(Listed, std::set<std::string>(Files.begin(), Files.end()));
    // Without a lower bound, an empty folder and an empty list would agree.
    EXPECT_GE(Files.size(), 25u);
}

TEST_P(CorpusDrawing, RendersWithTheReferenceItIsComparedWith)
{
    const std::string Name = GetParam();
    const TPixelSize Size = CorpusPixelSize(Name);
    // Rsvg also serves files that both renderers draw well, so these run without node.
    TReferenceRenderer Renderer = TReferenceRenderer::Rsvg;
    if (CorpusReferences(Name) == TCorpusReferences::ResvgOnly) {
        std::string Why;
        if (!ResvgAvailable(Why))
            GTEST_SKIP() << Why;
        Renderer = TReferenceRenderer::Resvg;
    }
    const auto Image = RenderReference(Renderer, CorpusFile(Name), Size.Width, Size.Height);
    Image->SaveToPNG(OutputFile("corpus-" + std::string(RendererName(Renderer)) + "-" + Name + ".png"));
    // At 200 by 200 more than 800 of the 40000 pixels must have some alpha.
    EXPECT_GT(InkShare(*Image), 0.02) << Name << " draws next to nothing";
}

// Two independent renderers agreeing shows that a file means one thing; text differs between
// their font engines only at glyph edges.
TEST_P(CorpusDrawingOfBoth, ReferencesAgree)
{
    const std::string Name = GetParam();
    const TPixelSize Size = CorpusPixelSize(Name);
    std::string Why;
    if (!ResvgAvailable(Why))
        GTEST_SKIP() << Why;
    const auto Rsvg = RenderReference(TReferenceRenderer::Rsvg, CorpusFile(Name), Size.Width, Size.Height);
    const auto Resvg = RenderReference(TReferenceRenderer::Resvg, CorpusFile(Name), Size.Width, Size.Height);
    // No reach is given, so pixels are compared in place. At 200 by 200 up to 200 pixels may
    // differ by more than 32.
    const double Share = ShareWithin(*Rsvg, *Resvg, 32);
    // The streamed part is evaluated just when the expectation fails, so agreeing files write no
    // sheet.
    EXPECT_GE(Share, 0.995) << Name << ": see " << WriteComparison(*Rsvg, *Resvg, 32, "corpus-rsvg-resvg-" + Name);
}

// The folder is listed at run time, so a new file gets its tests without a change here.
INSTANTIATE_TEST_SUITE_P(Corpus, CorpusDrawing, ::testing::ValuesIn(CorpusFiles()), TestName);
INSTANTIATE_TEST_SUITE_P(Corpus, CorpusDrawingOfBoth, ::testing::ValuesIn(DrawnByBoth()), TestName);
