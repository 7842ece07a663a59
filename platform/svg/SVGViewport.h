#pragma once
// Fitting a drawing into a rectangle: preserveAspectRatio, and the size of a drawing in a target.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <string_view>

namespace Svg {

// How a box is fitted into another. Align follows the keyword order of SVG: 0 none (stretch),
// 1 xMinYMin, 2 xMidYMin, 3 xMaxYMin, 4 xMinYMid, 5 xMidYMid, 6 xMaxYMid, 7 xMinYMax,
// 8 xMidYMax, 9 xMaxYMax.
class TSVGPreserveAspectRatio : public Rtl::TPersistent {
public:
    int32_t Align() const { return FAlign; }
    // Raises EArgumentOutOfRange outside 0..9.
    void SetAlign(int32_t Value);
    // Slice covers the target (cutting the box); meet, the default, shows all of it.
    bool Slice() const { return FSlice; }
    void SetSlice(bool Value) { FSlice = Value; }

    // Reads "xMidYMid meet" and the like; false (nothing changed) when malformed.
    bool Parse(std::string_view Text);

    // Maps Box onto Target. An empty box maps by translation alone.
    Gfx::TMatrix FitMatrix(const Gfx::TRectF& Box, const Gfx::TRectF& Target) const;

private:
    int32_t FAlign = 5;
    bool FSlice = false;
};

struct TSVGSize {
    float Width = 0;
    float Height = 0;
    friend bool operator==(const TSVGSize&, const TSVGSize&) = default;
};

// The size a drawing takes in a target: Mode 2 stretches to the target, 1 keeps the drawing's
// proportions (the largest such size inside the target), other modes keep the drawing's own
// size. The result is multiplied by Factor. Zero, negative or not finite sizes give 0 by 0.
TSVGSize ScaleSize(float TargetWidth, float TargetHeight, float DrawingWidth, float DrawingHeight, int32_t Mode,
                   float Factor);

} // namespace Svg
