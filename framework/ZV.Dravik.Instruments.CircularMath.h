#pragma once
// Geometry of the circular scale: arcs, marker and label steps, label positions on the text
// circle, hand angles and the nearest major marker. Angles are degrees clockwise from
// 12 o'clock. Every function answers a defined result for every input: an arc without
// intervals (no major markers, or start equal to stop) puts everything on the start angle
// instead of dividing by zero.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace ZV::Dravik::inline ZV_FLAVOUR::CircularMath {

// Start and stop are equal modulo 360 (truncating remainder, so -90 and 270 differ).
bool IsFullCircle(int32_t StartAngle, int32_t StopAngle);

// More marks or labels than this cannot be told apart on any dial; a larger count would only
// exhaust memory. A ring that would need more is thinned evenly: it is drawn with this many
// intervals spread over the whole arc, so that it still reaches from start to stop.
constexpr int32_t MaxGeneratedMarks = 10000;

// The angle between two drawn major positions (marks and labels); 0 without major markers.
double MajorStep(int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers);
// The angle between two drawn minor marks, MinorMarkers of them between two major positions;
// 0 without major markers.
double MinorStep(int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers, int32_t MinorMarkers);

// How many copies of the first mark complete the drawn ring of major (minor) marks: a full
// circle leaves out the position that falls on the first. Never negative, never above
// MaxGeneratedMarks.
int32_t MajorCopies(bool FullCircle, int32_t MajorMarkers);
int32_t MinorCopies(bool FullCircle, int32_t MajorMarkers, int32_t MinorMarkers);
// The last index of the drawn major positions that carry labels; at least 0, so that an arc
// without intervals still shows its first label.
int32_t LastMajorIndex(bool FullCircle, int32_t MajorMarkers);

// The number of drawn major position Index along Min .. Max; Min without major markers.
double NumberLabelValue(int32_t Index, int32_t MajorMarkers, float Min, float Max);

// Where a label at Angle starts on the text circle, as a fraction of its length: 0.0625 is
// 12 o'clock, each further 0.5 one turn. Negative angles give offsets before 0.0625.
float LabelStartOffset(float Angle);

// The smaller way round between two angles, for angles within one turn of each other.
float AngleDistance(float A, float B);

// The index of the major marker nearest to pointer angle P; on an open arc a pointer in the
// gap goes to the nearer end (0 on a tie). 0 when the arc has no intervals.
int32_t ClosestMajorMarker(float P, int32_t StartAngle, int32_t StopAngle, int32_t MajorMarkers);

// The hand angle of Value on the arc; the start angle when the range is empty or the value
// gives no finite angle.
float ValueAngle(float Value, float Min, float Max, int32_t StartAngle, int32_t StopAngle);

struct TClockAngles {
    float Hour;
    float Minute;
    float Second;
};
// The three hand angles of a time of day (Hour 0..23).
TClockAngles TimeAngles(uint16_t Hour, uint16_t Minute, uint16_t Second);

// The own matrix that turns a hand drawn pointing to 9 o'clock about Pivot to Angle.
Gfx::TMatrix HandMatrix(const Gfx::TPointF& Pivot, float Angle);
// The rotation by Angle about the marker box's centre (50, 50).
Gfx::TMatrix MarkerBoxRotation(float Angle);

} // namespace ZV::Dravik::inline ZV_FLAVOUR::CircularMath
