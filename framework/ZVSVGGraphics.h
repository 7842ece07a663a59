#pragma once
// Repeats a path step by step around a centre or along an offset: rings of markers and the like.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/graphics/Geometry.h"
#include "platform/graphics/ZVPathData.h"

#include <cstdint>

namespace Svg {
class TSVGPath;
}

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TSVGGraphicsFactory {
public:
    TSVGGraphicsFactory() = delete;

    // Appends Num copies of Path's figures, copy k turned k times Angle degrees (clockwise on
    // screen) about CenterPoint. Path announces its change once, for the whole batch.
    static void Duplicate(Gfx::TZVPathData& Path, const Gfx::TPointF& CenterPoint, float Angle,
                          int32_t Num);
    // Appends Num copies of Path's figures, copy k shifted k times by (DeltaX, DeltaY).
    static void Duplicate(Gfx::TZVPathData& Path, float DeltaX, float DeltaY, int32_t Num);

    // Adds Num clones of Path to its document, each cloned from the one before and turned once
    // more, so clone k lies k steps from Path; the document decides where each clone goes.
    // Raises Rtl::EInvalidCast when a clone comes out as something other than a path.
    static void Duplicate(Svg::TSVGPath& Path, const Gfx::TPointF& CenterPoint, float Angle, int32_t Num);
    // Adds Num clones of Path, clone k shifted k times by (DeltaX, DeltaY).
    static void Duplicate(Svg::TSVGPath& Path, float DeltaX, float DeltaY, int32_t Num);
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
