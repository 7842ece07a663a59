/*
 * Holds a path as a flat list of points that can be parsed, built, transformed and measured.
 * Mutating methods change FPoints and then call Changed, where FUpdate decides whether OnChange
 * fires now or waits for EndUpdate. The line, curve and close builders go through OpenFigure
 * first, so what they add has a MoveTo before it in its figure. ClosePath and GetBounds rely on
 * that, and GetBounds also on curve points coming in threes.
 */
#include "platform/graphics/ZVPathData.h"

#include "platform/graphics/ZVCurveBounds.h"
#include "platform/graphics/ZVPathFormat.h"
#include "platform/graphics/ZVPathParser.h"

#include <optional>

namespace Gfx {

void TZVPathData::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TZVPathData*>(&Source);
    if (Other == nullptr) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    if (Other != this)
        FPoints = Other->FPoints;
    // Self-assignment skips the copy but still counts as a change.
    Changed();
}

void TZVPathData::SetPathString(const std::string& Text)
{
    // Parsed aside first, so that a fault leaves the figures untouched.
    std::vector<TPathPoint> Parsed = ParsePathData(Text);
    FPoints = std::move(Parsed);
    Changed();
}

bool TZVPathData::SetPathStringUpToError(const std::string& Text)
{
    bool Complete = true;
    FPoints = ParsePathDataUpToError(Text, Complete);
    Changed();
    return Complete;
}

std::string TZVPathData::GetPathString() const
{
    return FormatPathData(FPoints);
}

void TZVPathData::Clear()
{
    FPoints.clear();
    Changed();
}

void TZVPathData::ApplyMatrix(const TMatrix& M)
{
    // Close points are moved too, so each still matches its figure's transformed start.
    for (TPathPoint& P : FPoints)
        P.Point = ZVTransformPoint(P.Point, M);
    Changed();
}

void TZVPathData::AddPath(const TZVPathData& Path)
{
    // A copy first: Path may be this path itself.
    const std::vector<TPathPoint> Added = Path.FPoints;
    FPoints.insert(FPoints.end(), Added.begin(), Added.end());
    Changed();
}

void TZVPathData::MoveTo(const TPointF& P)
{
    FPoints.push_back({TPathPointKind::MoveTo, P});
    Changed();
}

void TZVPathData::LineTo(const TPointF& P)
{
    OpenFigure();
    FPoints.push_back({TPathPointKind::LineTo, P});
    Changed();
}

void TZVPathData::CurveTo(const TPointF& Control1, const TPointF& Control2, const TPointF& End)
{
    OpenFigure();
    FPoints.push_back({TPathPointKind::CurveTo, Control1});
    FPoints.push_back({TPathPointKind::CurveTo, Control2});
    FPoints.push_back({TPathPointKind::CurveTo, End});
    Changed();
}

void TZVPathData::ClosePath()
{
    // Returns before OpenFigure, which would otherwise add a MoveTo to the empty list, and
    // announces nothing.
    if (FPoints.empty())
        return;
    OpenFigure();
    auto Start = FPoints.rbegin();
    // The search has no end check: it relies on a MoveTo being in the list. Right after a close
    // OpenFigure has just added one, so a second close gets a figure of its own.
    while (Start->Kind != TPathPointKind::MoveTo)
        ++Start;
    FPoints.push_back({TPathPointKind::Close, Start->Point});
    Changed();
}

void TZVPathData::OpenFigure()
{
    // A close carries its figure's start, which is where drawing continues.
    if (FPoints.empty())
        FPoints.push_back({TPathPointKind::MoveTo, {}});
    else if (FPoints.back().Kind == TPathPointKind::Close)
        FPoints.push_back({TPathPointKind::MoveTo, FPoints.back().Point});
}

TRectF TZVPathData::GetBounds() const
{
    std::optional<TRectF> Bounds;
    auto Include = [&](const TPointF& P) {
        if (Bounds)
            IncludePoint(*Bounds, P);
        else
            Bounds = TRectF{P.X, P.Y, P.X, P.Y};
    };
    TPointF Pen;
    bool PenPending = false; // a moveto that has not started anything yet
    // A MoveTo's point counts once something is drawn from it: M0,0 M10,10 L20,10 gives 10,10 to
    // 20,10, without the first point.
    auto StartDrawing = [&] {
        if (PenPending)
            Include(Pen);
        PenPending = false;
    };
    for (size_t I = 0; I < FPoints.size(); ++I) {
        const TPathPoint& P = FPoints[I];
        switch (P.Kind) {
        case TPathPointKind::MoveTo:
            Pen = P.Point;
            PenPending = true;
            break;
        case TPathPointKind::LineTo:
            StartDrawing();
            Include(P.Point);
            Pen = P.Point;
            break;
        case TPathPointKind::CurveTo:
            StartDrawing();
            // IncludeCubic needs bounds that exist and already hold the curve's start.
            Include(Pen);
            IncludeCubic(*Bounds, Pen, P.Point, FPoints[I + 1].Point, FPoints[I + 2].Point);
            Pen = FPoints[I + 2].Point;
            // Steps to the curve's end point; the loop's own increment then moves past it.
            I += 2;
            break;
        case TPathPointKind::Close:
            StartDrawing();
            Pen = P.Point;
            break;
        }
    }
    return Bounds.value_or(TRectF{});
}

void TZVPathData::BeginUpdate()
{
    FUpdate.Begin();
}

void TZVPathData::EndUpdate()
{
    if (FUpdate.End() && OnChange)
        OnChange(this);
}

void TZVPathData::Changed()
{
    if (FUpdate.Change() && OnChange)
        OnChange(this);
}

} // namespace Gfx
