#pragma once
// Extremes of a cubic curve, for tight bounds.

#include "platform/graphics/Geometry.h"

namespace Gfx {

// Grows Bounds to hold the cubic curve from P0 through the controls P1, P2 to P3 (its
// extremes, not its control points). Bounds must already hold P0.
void IncludeCubic(TRectF& Bounds, const TPointF& P0, const TPointF& P1, const TPointF& P2,
                  const TPointF& P3);

// Grows Bounds to hold P.
void IncludePoint(TRectF& Bounds, const TPointF& P);

} // namespace Gfx
