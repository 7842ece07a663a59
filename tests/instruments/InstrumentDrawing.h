#pragma once
// What the contract tests of the catalogue's drawings share beyond the check of ids and kinds:
// the drawing as the library embeds it, its ids under their parents, children in order, stop
// colours, and the drawing rendered by our layer and by rsvg-convert from the same file.

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"
#include "tests/support/DrawingContract.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZV::Dravik::Testing {

struct TContractElement {
    std::string_view Id;
    TElementKind Kind;
    // The id of the element's parent; empty where any parent serves.
    std::string_view Parent = {};
};

class InstrumentDrawing : public ::testing::Test {
protected:
    explicit InstrumentDrawing(std::string_view ResourceName);

    template <class T = Svg::TSVGGraphicElement>
    T& E(std::string_view Id)
    {
        T* Found = nullptr;
        if (!D.IdTable().TryGetValue(Id, Found) || !Found)
            throw Rtl::Exception("the drawing has no element " + std::string(Id));
        return *Found;
    }

    // Each element is there, of its kind, under its parent.
    void ExpectElements(std::span<const TContractElement> Elements);
    // The ids of the element's children in document order; "" for those without one.
    static std::vector<std::string> ChildIds(const Svg::TSVGElement& Parent);
    // The ids of the drawing's painted elements at the top level (or under Parent), in order,
    // without those that carry no id.
    std::vector<std::string> PaintOrder(const Svg::TSVGElement& Parent) const;
    int StopCount(std::string_view GradientId) { return E<Svg::TSVGCustomGradient>(GradientId).Items().Count(); }
    // The colour of stop Index of a gradient; a negative index counts from the last (-1).
    Gdip::TZVGPColor StopColor(std::string_view GradientId, int Index);

    // The whole drawing stretched to Width by Height pixels.
    std::unique_ptr<Gdip::TZVGPBitmap> Render(int Width, int Height);
    // The share of pixels alike in our rendering and rsvg-convert's of the shipped file; a
    // comparison sheet is written when they differ.
    double ShareLikeReference(int Width, int Height);

    std::string ResourceName;
    Svg::TSVGDocument D;
};

} // namespace ZV::Dravik::Testing
