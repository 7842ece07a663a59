#pragma once
// Text of the SVG renderer: text shaped by the font (kerning, ligatures, marks), set at a point
// or along a path. Metrics are unhinted, so layouts scale with the drawing and do not depend on
// the target. Text that is not valid UTF-8 draws nothing and measures zero. The drawing calls
// leave the current path empty and the context's font as it was.

#include "platform/svg/SVGPaint.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Svg::Paint {

namespace Detail {
class TPathWalker;
}

struct TTextMetrics {
    double Advance = 0; // pen movement along the baseline
    double Ascent = 0;  // above the baseline, positive
    double Descent = 0; // below the baseline, positive
};

// One glyph of shaped text, in user units.
struct TShapedGlyph {
    unsigned long Index = 0;
    double PenX = 0;                 // where the pen stands, from the start of the text
    double OffsetX = 0, OffsetY = 0; // the font's shift of the glyph from the pen (marks), y down
    double Advance = 0;              // pen movement after it, kerning included
    size_t Cluster = 0;              // byte offset of the first character it shows
};

// A text as the font sets it on a baseline from x = 0. It depends on the text and the font
// alone, not on the context or on where it is drawn, so a caller may keep it for as long as
// both stay the same.
struct TShapedText {
    std::vector<TShapedGlyph> Glyphs;
    TTextMetrics Metrics;
};

TShapedText ShapeText(const std::string& Utf8, const TFontSpec& Font);

// What ShapeText gives, or zero where Cr could not draw the font (see TFontSpec::Size).
TTextMetrics MeasureText(cairo_t* Cr, const std::string& Utf8, const TFontSpec& Font);

// A glyph where a layout puts it: its origin on the baseline, the turn about that origin
// (radians, clockwise on screen), and its advance along the turned baseline.
struct TPlacedGlyph {
    unsigned long Index = 0;
    double X = 0, Y = 0;
    double Angle = 0;
    double Advance = 0;
};

// Appends the glyphs of Text with the start of its baseline at (X, Y).
void PlaceText(const TShapedText& Text, double X, double Y, std::vector<TPlacedGlyph>& Placed);

// Draws placed glyphs of Font as one shape, so that a gradient spans all of them.
void DrawGlyphs(cairo_t* Cr, const std::vector<TPlacedGlyph>& Glyphs, const TFontSpec& Font, const TPaint& Fill,
                const TPaint& StrokePaint, const TStroke& Stroke);

// Draws Utf8 with its baseline at Y, anchored at X. Returns the x where a following span
// continues (the end of this one).
double DrawText(cairo_t* Cr, const std::string& Utf8, double X, double Y, const TFontSpec& Font,
                TTextAnchor Anchor, const TPaint& Fill, const TPaint& StrokePaint,
                const TStroke& Stroke);

// Length of the figures of Path; moves between figures do not count.
double PathLength(const Gfx::TZVPathData& Path);

// A path measured along its figures, for setting text on it.
class TTextPath {
public:
    explicit TTextPath(const Gfx::TZVPathData& Path);
    ~TTextPath();
    TTextPath(const TTextPath&) = delete;
    TTextPath& operator=(const TTextPath&) = delete;

    double Length() const;
    // Appends the glyphs of Text from Start (user units along the path). Each character
    // stands on the point of the path at its middle, turned to the path's direction there;
    // one whose middle falls before the start or past the end is left out.
    void Place(const TShapedText& Text, double Start, std::vector<TPlacedGlyph>& Placed) const;

private:
    std::unique_ptr<const Detail::TPathWalker> FWalker;
};

// Lays Utf8 along Path from StartOffset (user units along the path), anchored there, as
// TTextPath::Place does. Returns the distance along the path where a following span continues.
double DrawTextOnPath(cairo_t* Cr, const std::string& Utf8, const Gfx::TZVPathData& Path,
                      double StartOffset, const TFontSpec& Font, TTextAnchor Anchor,
                      const TPaint& Fill, const TPaint& StrokePaint, const TStroke& Stroke);

} // namespace Svg::Paint
