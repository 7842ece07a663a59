#pragma once
// Fitting a drawing into a rectangle: preserveAspectRatio, and the size of a drawing in a target.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <string_view>

namespace Svg {

// Where a box goes inside another, in the keyword order of SVG; None stretches it.
enum class TSVGAlign : int32_t {
    None,
    XMinYMin,
    XMidYMin,
    XMaxYMin,
    XMinYMid,
    XMidYMid,
    XMaxYMid,
    XMinYMax,
    XMidYMax,
    XMaxYMax
};

// How a box is fitted into another.
class TSVGPreserveAspectRatio : public Rtl::TPersistent {
public:
    TSVGAlign Align() const { return FAlign; }
    // Raises EArgumentOutOfRange for a value outside the enumeration.
    void SetAlign(TSVGAlign Value);
    // Slice covers the target (cutting the box); meet, the default, shows all of it.
    bool Slice() const { return FSlice; }
    void SetSlice(bool Value) { FSlice = Value; }

    // Reads "xMidYMid meet" and the like; false (nothing changed) when malformed.
    bool Parse(std::string_view Text);

    // Maps Box onto Target. An empty box maps by translation alone.
    Gfx::TMatrix FitMatrix(const Gfx::TRectF& Box, const Gfx::TRectF& Target) const;

private:
    TSVGAlign FAlign = TSVGAlign::XMidYMid;
    bool FSlice = false;
};

struct TSVGSize {
    float Width = 0;
    float Height = 0;
    friend bool operator==(const TSVGSize&, const TSVGSize&) = default;
};

// How a drawing's size relates to a target's.
enum class TSVGScaleMode : int32_t {
    // The drawing's own size.
    Own,
    // The largest size of the drawing's proportions inside the target.
    Fit,
    // The target's size.
    Stretch
};

// The size a drawing takes in a target by Mode, multiplied by Factor. Zero, negative or not
// finite sizes give 0 by 0.
TSVGSize ScaleSize(float TargetWidth, float TargetHeight, float DrawingWidth, float DrawingHeight, TSVGScaleMode Mode,
                   float Factor);

} // namespace Svg
