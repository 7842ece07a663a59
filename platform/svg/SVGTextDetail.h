#pragma once
// Helpers of the text sources; not part of the layer's interface.

#include "platform/svg/SVGText.h"

#include <string>
#include <vector>

namespace Svg::Paint::Detail {

// Whether Cr can draw Font: its size is usable and its glyphs stay within what the font
// engine can size on Cr's device.
bool FitsTheDevice(cairo_t* Cr, const TFontSpec& Font);

// Makes Font the context's font, unhinted; false when it does not fit the device.
bool SelectFont(cairo_t* Cr, const TFontSpec& Font);

// Font's face at Size (not Font's own) for an identity device, unhinted. The caller destroys it.
cairo_scaled_font_t* CreateScaledFont(const TFontSpec& Font, double Size);

// A path flattened into line pieces, measured along its figures.
class TPathWalker {
public:
    explicit TPathWalker(const Gfx::TZVPathData& Path);

    double Length() const { return FLength; }

    struct TPlace {
        double X = 0;
        double Y = 0;
        double Angle = 0; // direction of the path, radians, y down
    };
    // The place Distance along the path; false outside 0..Length or on a path of no length.
    bool PlaceAt(double Distance, TPlace& Place) const;

private:
    struct TPiece {
        double X0, Y0, X1, Y1;
        double Start; // distance along the path where the piece begins
        double Length;
    };
    void AddLine(double X0, double Y0, double X1, double Y1);
    void AddCurve(const double (&P)[8], double Tolerance, int Depth);

    std::vector<TPiece> FPieces;
    double FLength = 0;
};

} // namespace Svg::Paint::Detail
