#pragma once
// Helpers of the text sources; not part of the layer's interface.

#include "platform/svg/SVGPaint.h"

#include <string>
#include <vector>

namespace Svg::Paint::Detail {

// Makes Font the context's font, unhinted; false when its size draws nothing.
bool SelectFont(cairo_t* Cr, const TFontSpec& Font);

// The glyphs of a text in the context's font, from x = 0 on the baseline y = 0.
struct TGlyphRun {
    std::vector<cairo_glyph_t> Glyphs;
    std::vector<double> Advances; // one per glyph
    double Width = 0;             // where a following text would start
};
// False when the text is not valid UTF-8 or the font cannot be used; the run is then empty.
bool ShapeText(cairo_t* Cr, const std::string& Utf8, TGlyphRun& Run);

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
