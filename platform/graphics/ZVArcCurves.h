#pragma once
// Elliptic arcs of path data turned into cubic curves.

#include <vector>

namespace Gfx {

struct TDoublePoint {
    double X = 0;
    double Y = 0;
};

struct TCubicSegment {
    TDoublePoint Control1;
    TDoublePoint Control2;
    TDoublePoint End;
};

// An arc in endpoint form, as path data writes it.
struct TEndpointArc {
    TDoublePoint From;
    double RadiusX = 0;
    double RadiusY = 0;
    double RotationDegrees = 0;
    bool LargeArc = false;
    bool Sweep = false;
    TDoublePoint To;
};

// Cubic curves of at most a quarter turn each that follow Arc, the last ending exactly at
// Arc.To. Radii too small to reach are scaled up; signs of the radii are ignored. Expects
// non-zero radii and distinct endpoints (those arcs are a line and nothing).
std::vector<TCubicSegment> ArcToCubicSegments(const TEndpointArc& Arc);

} // namespace Gfx
