#pragma once
// What the drawing contract tests share: the shipped drawing loaded as the library embeds it,
// the kinds the code looks its ids up as, and a comparison with a reference renderer.

#include "framework/ZV.Dravik.Host.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::Testing {

// The drawing's text as the runtime library embeds it.
inline std::string ShippedDrawing(std::string_view Name)
{
    const Rtl::TResourceEntry* Entry = DravikResources().Find(Name);
    if (!Entry)
        throw Rtl::EResNotFound("the library has no drawing " + std::string(Name));
    return std::string(reinterpret_cast<const char*>(Entry->Data), Entry->Size);
}

enum class TKind { Graphic, Group, Use, Path, Text, Gradient };

struct TContractId {
    std::string_view Id;
    TKind Kind;
};

// Whether the drawing has Id as Kind; EInvalidCast when it is of another kind than the code
// looks it up as.
inline bool HasKind(const Svg::TSVGIdTable& Table, std::string_view Id, TKind Kind)
{
    const auto Has = [&]<class T>(T*) {
        T* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    };
    switch (Kind) {
    case TKind::Graphic:
        return Has(static_cast<Svg::TSVGGraphicElement*>(nullptr));
    case TKind::Group:
        return Has(static_cast<Svg::TSVGGroup*>(nullptr));
    case TKind::Use:
        return Has(static_cast<Svg::TSVGUse*>(nullptr));
    case TKind::Path:
        return Has(static_cast<Svg::TSVGPath*>(nullptr));
    case TKind::Text:
        return Has(static_cast<Svg::TSVGCustomText*>(nullptr));
    case TKind::Gradient:
        return Has(static_cast<Svg::TSVGCustomGradient*>(nullptr));
    }
    return false;
}

inline void ExpectContractIds(const Svg::TSVGDocument& D, const std::vector<TContractId>& Ids)
{
    for (const TContractId& C : Ids) {
        SCOPED_TRACE(std::string(C.Id));
        bool Found = false;
        EXPECT_NO_THROW(Found = HasKind(D.IdTable(), C.Id, C.Kind)) << "another kind than the code expects";
        EXPECT_TRUE(Found) << "missing";
    }
}

// The ids of the children of an element, in painting order.
inline std::vector<std::string> ChildIds(const Svg::TSVGElement& E)
{
    std::vector<std::string> Ids;
    for (const Svg::TSVGElement* Child : E.Items())
        Ids.push_back(Child->Id());
    return Ids;
}

inline std::vector<Gdip::TZVGPColor> StopColours(Svg::TSVGCustomGradient& Gradient)
{
    std::vector<Gdip::TZVGPColor> Colours;
    for (Svg::TSVGElement* Stop : Gradient.Items())
        Colours.push_back(dynamic_cast<Svg::TSVGGradientStop&>(*Stop).GetStopBrush().Color());
    return Colours;
}

// A test of one shipped drawing, loaded as the library embeds it.
class ShippedDrawingTest : public ::testing::Test {
protected:
    explicit ShippedDrawingTest(std::string_view Name) { D.LoadFromText(ShippedDrawing(Name)); }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("missing " + std::string(Id));
        return *Found;
    }

    Svg::TSVGDocument D;
};

// Our rendering of the shipped drawing at Width by Height pixels, which keep its aspect, and
// rsvg-convert's: alike but for edge shading.
inline void ExpectLikeTheReference(std::string_view Name, int Width, int Height)
{
    const std::string Text = ShippedDrawing(Name);
    const std::string File = OutputFile(std::string(Name) + "-" + std::to_string(Width) + ".svg");
    std::ofstream(File, std::ios::binary) << Text;
    Svg::TSVGDocument D;
    D.LoadFromText(Text);
    Gdip::TZVGPBitmap Ours(Width, Height);
    {
        Gdip::TZVGPCanvas Canvas(Ours);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Width), static_cast<float>(Height));
        D.Draw(D.FitToRect(R), Canvas, R);
    }
    const auto Reference = RenderReference(TReferenceRenderer::Rsvg, File, Width, Height);
    constexpr int Tolerance = 8;
    const double Share = ShareWithin(Ours, *Reference, Tolerance);
    EXPECT_GE(Share, 0.99) << "see " << WriteComparison(Ours, *Reference, Tolerance, std::string(Name));
}

} // namespace ZV::Dravik::Testing
