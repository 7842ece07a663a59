#pragma once
// Path data in SVG path syntax, held as a normalised figure list of moves, lines,
// cubic curves and closes (arcs and quadratic curves become cubic curves).

#include "platform/graphics/Geometry.h"
#include "platform/rtl/System.h"
#include "platform/rtl/UpdateBracket.h"

#include <string>
#include <vector>

namespace Gfx {

enum class TPathPointKind { MoveTo, LineTo, CurveTo, Close };

// A cubic curve takes three consecutive CurveTo points: two control points, then its end.
// A Close point carries the start of the figure it closes.
struct TPathPoint {
    TPathPointKind Kind = TPathPointKind::MoveTo;
    TPointF Point;
    friend bool operator==(const TPathPoint&, const TPathPoint&) = default;
};

class TZVPathData : public Rtl::TPersistent {
public:
    TZVPathData() = default;
    TZVPathData(const TZVPathData&) = delete;
    TZVPathData& operator=(const TZVPathData&) = delete;

    // Copies the figures of another path data; the change handler stays this object's own.
    void Assign(const Rtl::TPersistent& Source) override;

    // Replaces the figures by those of Text. Malformed text raises EConvertError naming the
    // fault and its position, and leaves the figures as they were.
    void SetPathString(const std::string& Text);
    // As SetPathString, but malformed text gives the figures read before the fault, as SVG
    // draws a path up to its first error; false when there was one.
    bool SetPathStringUpToError(const std::string& Text);
    std::string GetPathString() const;

    void Clear();
    void ApplyMatrix(const TMatrix& M);
    void AddPath(const TZVPathData& Path);

    // Figure builders. A line or curve with no figure open (an empty path, or right after a
    // close) first starts one at the current point, as path data text does; closing an empty
    // path does nothing.
    void MoveTo(const TPointF& P);
    void LineTo(const TPointF& P);
    void CurveTo(const TPointF& Control1, const TPointF& Control2, const TPointF& End);
    void ClosePath();

    const std::vector<TPathPoint>& Points() const { return FPoints; }
    int Count() const { return static_cast<int>(FPoints.size()); }
    bool IsEmpty() const { return FPoints.empty(); }
    // Tight bounds of the figures (curve extremes, not control points); empty when there are none.
    // A moveto that starts nothing (followed by another moveto, or last) adds no point.
    TRectF GetBounds() const;

    // Changes inside a bracket announce themselves once, when the outermost bracket closes.
    // Every mutating call counts as a change; an EndUpdate without a BeginUpdate is ignored.
    void BeginUpdate();
    void EndUpdate();

    Rtl::TNotifyEvent OnChange;

private:
    void Changed();
    void OpenFigure();

    std::vector<TPathPoint> FPoints;
    Rtl::TUpdateBracket FUpdate;
};

} // namespace Gfx
