// Every drawing of the reference corpus, rendered by our layer and by a reference renderer,
// must look the same pixel for pixel but for edge shading.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/svg/SVGDocument.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace ZV::Dravik::Testing;

namespace {

// Channels may differ this much where two rasterisers shade an edge differently.
constexpr int Tolerance = 8;
// Two text shapers place a glyph up to a pixel apart (their advances differ slightly): against
// the second reference's layout a pixel may match one of its neighbours, and where glyphs stand
// turned along a path a smaller share must be alike.
constexpr int LayoutReach = 1;
constexpr double RequiredAlongAPath = 0.97;
// Below this share a person should look at the comparison sheet ...
constexpr double LookAtIt = 0.995;
// ... and below this the renderer draws something else.
constexpr double Required = 0.99;

bool TextOnAPath(const std::string& Name)
{
    return Name.rfind("textpath-", 0) == 0 || Name == "gauge-composite.svg";
}

// Files that rsvg does not draw as meant, and those that test where the layout of a text puts its
// glyphs, are compared with resvg's layout.
TReferenceRenderer ReferenceFor(const std::string& Name)
{
    const bool Layout = CorpusReferences(Name) == TCorpusReferences::ResvgOnly || Name.rfind("text-layout-", 0) == 0;
    return Layout ? TReferenceRenderer::ResvgLayout : TReferenceRenderer::Rsvg;
}

std::unique_ptr<Gdip::TZVGPBitmap> RenderOurs(const std::string& File, const TPixelSize& Size)
{
    std::ifstream In(File, std::ios::binary);
    const std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    Svg::TSVGDocument Document;
    Document.LoadFromData(Bytes.data(), Bytes.size());
    auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Size.Width, Size.Height);
    Gdip::TZVGPCanvas Canvas(*Bitmap);
    const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Size.Width), static_cast<float>(Size.Height));
    Document.Draw(Document.FitToRect(R), Canvas, R);
    return Bitmap;
}

class CorpusDrawing : public testing::TestWithParam<std::string> {};

TEST_P(CorpusDrawing, LooksLikeTheReference)
{
    const std::string Name = GetParam();
    const TReferenceRenderer Renderer = ReferenceFor(Name);
    if (Renderer != TReferenceRenderer::Rsvg) {
        std::string Why;
        if (!ResvgAvailable(Why))
            GTEST_SKIP() << Name << " needs resvg: " << Why;
    }
    const TPixelSize Size = CorpusPixelSize(Name);
    const auto Ours = RenderOurs(CorpusFile(Name), Size);
    const auto Reference = RenderReference(Renderer, CorpusFile(Name), Size.Width, Size.Height);

    const int Reach = Renderer == TReferenceRenderer::ResvgLayout ? LayoutReach : 0;
    const double Share = ShareWithin(*Ours, *Reference, Tolerance, Reach);
    std::printf("corpus %-30s against %-5s %7.3f %% of pixels alike\n", Name.c_str(), RendererName(Renderer),
                100 * Share);
    RecordProperty("share_alike", std::to_string(Share));
    std::string Sheet;
    if (Share < LookAtIt)
        Sheet = WriteComparison(*Ours, *Reference, Tolerance, "corpus-" + Name);
    EXPECT_GE(Share, TextOnAPath(Name) ? RequiredAlongAPath : Required) << Name << " differs from " << RendererName(Renderer) << "; see " << Sheet;
}

std::string TestName(const testing::TestParamInfo<std::string>& Info)
{
    std::string Name = Info.param.substr(0, Info.param.size() - 4);
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusDrawing, testing::ValuesIn(CorpusFiles()), TestName);

} // namespace
