/*
 * Lets path tests state expected figures briefly and compare them with what the parser yields. The
 * one-letter builders make single points, Parsed turns text into such a list, and ExpectPointsNear
 * compares two lists within a tolerance. The sample shapes are shared input for the tests.
 */
#pragma once
// Shorthands for expected figure lists and their comparison.

#include "platform/graphics/ZVPathData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PathTest {

using Gfx::TPathPoint;
using Gfx::TPathPointKind;

inline TPathPoint M(float X, float Y) { return {TPathPointKind::MoveTo, {X, Y}}; }
inline TPathPoint L(float X, float Y) { return {TPathPointKind::LineTo, {X, Y}}; }
inline TPathPoint C(float X, float Y) { return {TPathPointKind::CurveTo, {X, Y}}; }
// A close carries coordinates too: those of the start of its figure, as the parser stores them.
inline TPathPoint Z(float X, float Y) { return {TPathPointKind::Close, {X, Y}}; }

// Returns the points by value, since the path they come from ends with this call.
inline std::vector<TPathPoint> Parsed(const std::string& Text)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(Text);
    return Path.Points();
}

inline void ExpectPointsNear(const std::vector<TPathPoint>& Actual,
                             const std::vector<TPathPoint>& Expected, float Tolerance = 1e-4f)
{
    // Stops before indexing past the shorter list. It leaves only this helper; the calling test
    // runs on.
    ASSERT_EQ(Actual.size(), Expected.size());
    for (size_t I = 0; I < Actual.size(); ++I) {
        SCOPED_TRACE("point " + std::to_string(I));
        EXPECT_EQ(Actual[I].Kind, Expected[I].Kind);
        EXPECT_NEAR(Actual[I].Point.X, Expected[I].Point.X, Tolerance);
        EXPECT_NEAR(Actual[I].Point.Y, Expected[I].Point.Y, Tolerance);
    }
}

inline const std::string BoltPath = "m 50,0 0,43 24,0 -24,57 0,-43 -24,0 24,-57 z";
// The last pair runs straight into "Z", so the parser has to end a number at a command letter.
inline const std::string StarPath =
    "M49.9 0 47.2 44.6 25.2 25.3 44.5 47.2 0 49.9 44.6 52.8 25.2 74.7 47.2 55.4 49.9 100 52.8 "
    "55.4 74.7 74.8 55.3 52.8 100 49.9 55.4 47.2 74.7 25.2 52.8 44.6 49.9 0Z";
// Reaches into negative coordinates, and its last point misses the first by about 0.003, so the
// close draws a tiny edge.
inline const std::string DialStarPath =
    "M 49.839794,-12.239232 46.416284,43.516755 18.423291,19.379157 43.068155,46.717068 "
    "-13.579729,50.065949 43.10033,53.696163 18.42559,81.063877 46.418582,56.926278 "
    "49.842092,112.68227 53.537258,56.984985 81.364314,81.211089 56.780126,53.710161 "
    "113.57969,50.065045 56.826089,46.701263 81.365233,19.230136 53.538176,43.456243 "
    "49.843012,-12.24104 Z";

} // namespace PathTest
