#pragma once
// What the contract tests of the clocks' drawings add to the shared check of ids and kinds: the
// drawing as the runtime library embeds it, the class and place of each element, the order of
// children, the stops, and a comparison of our rendering with the reference renderer's.

#include "framework/ZV.Dravik.Host.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/rtl/Resources.h"
#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGShapes.h"
#include "tests/support/DrawingContract.h"
#include "tests/support/PixelComparison.h"
#include "tests/support/ReferenceRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::Testing {

// The class of element the drawing holds under an id.
enum class TShapeKind { Group, Path, Text, LinearGradient, RadialGradient };

struct TShape {
    std::string_view Id;
    TShapeKind Kind;
    // The id of the element it sits in; not checked when empty.
    std::string_view Parent;
};

struct TStop {
    Gdip::TZVGPColor Color;
    float Opacity;
    friend bool operator==(const TStop&, const TStop&) = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TStop& S)
{
    return Out << std::hex << S.Color << std::dec << "@" << S.Opacity;
}

class OwnDrawing : public testing::Test {
protected:
    explicit OwnDrawing(std::string_view ResourceName) : FName(ResourceName)
    {
        Rtl::TResourceStream Stream(DravikResources(), FName);
        D.LoadFromStream(Stream);
    }

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw std::runtime_error("missing " + std::string(Id));
        return *Found;
    }

    // Each element is there, of its class, in its place.
    void ExpectShapes(const std::vector<TShape>& Shapes)
    {
        for (const TShape& S : Shapes) {
            SCOPED_TRACE(std::string(S.Id));
            Svg::TSVGElement* Element = nullptr;
            if (!D.IdTable().TryGetValue(S.Id, Element) || !Element) {
                ADD_FAILURE() << "missing";
                continue;
            }
            EXPECT_TRUE(IsOfKind(*Element, S.Kind));
            if (!S.Parent.empty()) {
                EXPECT_EQ(Element->Parent() ? Element->Parent()->Id() : "", S.Parent);
            }
        }
    }

    // The ids of an element's children that draw, in order; unnamed ones as "".
    static std::vector<std::string> DrawnChildren(const Svg::TSVGElement& Parent)
    {
        std::vector<std::string> Ids;
        for (const Svg::TSVGElement* Child : Parent.Items())
            if (dynamic_cast<const Svg::TSVGGraphicElement*>(Child))
                Ids.push_back(Child->Id());
        return Ids;
    }

    std::vector<TStop> Stops(std::string_view Gradient)
    {
        std::vector<TStop> Result;
        for (Svg::TSVGElement* Child : E<Svg::TSVGCustomGradient>(Gradient).Items()) {
            auto& Stop = dynamic_cast<Svg::TSVGGradientStop&>(*Child);
            Result.push_back({Stop.GetStopBrush().Color(), Stop.StopOpacity()});
        }
        return Result;
    }

    // The share of pixels that look the same in our rendering and rsvg-convert's of the drawing's
    // file, its viewport stretched to Width by Height as the reference renderer sizes it; where it
    // is not all but edges, a comparison sheet is left in the test output.
    double ShareAlikeWithReference(int Width, int Height)
    {
        constexpr int Tolerance = 8;
        constexpr double LookAtIt = 0.995;
        const std::string File = std::string(ZV_DRAWINGS_DIR) + "/" + FName + ".svg";
        const auto Reference = RenderReference(TReferenceRenderer::Rsvg, File, Width, Height);
        D.AspectRatio().SetAlign(Svg::TSVGAlign::None);
        Gdip::TZVGPBitmap Ours(Width, Height);
        Gdip::TZVGPCanvas Canvas(Ours);
        const Gfx::TRectF R = Gfx::ZVRect(0, 0, static_cast<float>(Width), static_cast<float>(Height));
        D.Draw(D.FitToRect(R), Canvas, R);
        const double Share = ShareWithin(Ours, *Reference, Tolerance);
        if (Share < LookAtIt)
            std::printf("%s differs from rsvg-convert in places: see %s\n", FName.c_str(),
                        WriteComparison(Ours, *Reference, Tolerance, FName).c_str());
        return Share;
    }

    Svg::TSVGDocument D;

private:
    static bool IsOfKind(const Svg::TSVGElement& Element, TShapeKind Kind)
    {
        switch (Kind) {
        case TShapeKind::Group: return dynamic_cast<const Svg::TSVGGroup*>(&Element);
        case TShapeKind::Path: return dynamic_cast<const Svg::TSVGPath*>(&Element);
        case TShapeKind::Text: return dynamic_cast<const Svg::TSVGCustomText*>(&Element);
        case TShapeKind::LinearGradient: return dynamic_cast<const Svg::TSVGLinearGradient*>(&Element);
        case TShapeKind::RadialGradient: return dynamic_cast<const Svg::TSVGRadialGradient*>(&Element);
        }
        return false;
    }

    std::string FName;
};

} // namespace ZV::Dravik::Testing
