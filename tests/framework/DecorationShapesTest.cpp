/*
 * Checks the decoration names and the two sets of shape texts, one for the table and one for the
 * dials, as plain data with no instrument involved. A shape text is looked up by value and parsed
 * into a path, whose points and bounds are then compared with expected ones. Where the filled area
 * matters, the path goes on into a cairo context that answers whether a point is inside. The table
 * tests draw their values from one range of ordinals, so a new enumerator past the last one must
 * widen that range as well as the list of expected names.
 */
#include "framework/ZV.Dravik.Instruments.h"
#include "platform/graphics/ZVPathData.h"
#include "platform/svg/SVGPaint.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ZV::Dravik::TDecoration;

constexpr int32_t FirstShape = static_cast<int32_t>(TDecoration::dcStar);
constexpr int32_t LastShape = static_cast<int32_t>(TDecoration::dcAutumn);

// Casts without a range check, so tests can also build values that no enumerator has, such as -1
// or 27. DecorationName gives null for those, so callers that print a name must stay within the
// enumeration.
TDecoration Nth(int32_t Ordinal)
{
    return static_cast<TDecoration>(Ordinal);
}

// Gives the ordinals 2 to 26, which are 25 values. dcNone at 0 and dcCustom at 1 are left out
// because they have no table shape.
std::vector<TDecoration> TableValues()
{
    std::vector<TDecoration> Values;
    for (int32_t I = FirstShape; I <= LastShape; ++I)
        Values.push_back(Nth(I));
    return Values;
}

// Supplies the suffix of each generated test name. GoogleTest wants these unique and made of plain
// identifier characters, which the enumerator names are.
std::string NameOf(const testing::TestParamInfo<TDecoration>& Info)
{
    return ZV::Dravik::DecorationName(Info.param);
}

// Parsing raises on malformed text, so a shape that reaches a test has parsed.
std::unique_ptr<Gfx::TZVPathData> Parsed(const char* Text)
{
    auto Path = std::make_unique<Gfx::TZVPathData>();
    Path->SetPathString(Text);
    return Path;
}

// Whether the point lies in the shape's fill under the nonzero rule, as cairo rasterises it.
class FillProbe {
public:
    // A surface of one pixel is enough, since cairo_in_fill works on the geometry of the current
    // path and ignores the surface size. The path is appended once here, and the probe keeps no
    // reference to the object it came from.
    explicit FillProbe(const Gfx::TZVPathData& Path)
        : FSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy),
          FContext(cairo_create(FSurface.get()), cairo_destroy)
    {
        // Winding is already cairo's default; setting it states the rule on which the hole checks
        // depend. Under the even-odd rule an inner contour would stay open whichever way it ran,
        // and a wrong direction would go unnoticed.
        cairo_set_fill_rule(FContext.get(), CAIRO_FILL_RULE_WINDING);
        Svg::Paint::AppendPath(FContext.get(), Path);
    }

    // The query leaves the current path in place, so one probe can answer any number of points.
    bool Filled(double X, double Y) const { return cairo_in_fill(FContext.get(), X, Y) != 0; }

private:
    // Must stay declared before the context: members are initialised in this order, and the
    // context is created from the surface. Destruction runs the other way, context first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> FSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> FContext;
};

TEST(DecorationNames, FollowTheOrdinalsAndReadBack)
{
    const std::vector<std::string> Expected{
        "dcNone", "dcCustom", "dcStar", "dcModern", "dcDragon", "dcAnchor", "dcWheel",
        "dcPlane", "dcPlaneTop", "dcJet", "dcCar", "dcSimpleBoat", "dcGlobe", "dcFuelTank",
        "dcBolt", "dcBiohazard", "dcWifi", "dcCloudy", "dcSunny", "dcStormy", "dcRainy",
        "dcSnowy", "dcPartlyCloudy", "dcWinter", "dcSpring", "dcSummer", "dcAutumn"};
    const std::vector<std::string>& Identifiers = ZV::Dravik::DecorationIdentifiers();
    // An assertion rather than an expectation, because the loop below takes its indices from the
    // expected list and relies on both lists matching.
    ASSERT_EQ(Identifiers, Expected);
    for (int32_t I = 0; I < static_cast<int32_t>(Expected.size()); ++I) {
        const char* Name = ZV::Dravik::DecorationName(Nth(I));
        ASSERT_NE(Name, nullptr) << I;
        EXPECT_EQ(Name, Expected[static_cast<size_t>(I)]);
        // Reading a form looks the identifier up to recover the value.
        const auto Found = std::find(Identifiers.begin(), Identifiers.end(), Name);
        // A missing name would yield 27, the end of the list, and a repeated one the earlier
        // index, so this also shows that each name leads back to exactly one ordinal.
        EXPECT_EQ(Found - Identifiers.begin(), I) << Name;
    }
}

TEST(DecorationNames, NoneOutsideTheEnumeration)
{
    // 27 is the first value past dcAutumn, which is 26.
    for (int32_t Ordinal : {-1, 27, 1000})
        EXPECT_EQ(ZV::Dravik::DecorationName(Nth(Ordinal)), nullptr) << Ordinal;
}

TEST(DecorationTable, HoldsAShapeExactlyForTheBuiltInValues)
{
    // 0 and 1 are real enumerators without a built-in shape; -1 and 27 lie just outside the
    // enumeration on either side.
    for (int32_t Ordinal : {-1, 0, 1, 27})
        EXPECT_EQ(ZV::Dravik::DecorationShape(Nth(Ordinal)), nullptr) << Ordinal;
    for (TDecoration Value : TableValues()) {
        const char* Shape = ZV::Dravik::DecorationShape(Value);
        ASSERT_NE(Shape, nullptr) << ZV::Dravik::DecorationName(Value);
        // The bolt's text has 44 characters, so a floor of 40 lets it through while an empty or
        // badly truncated entry fails.
        EXPECT_GT(std::string(Shape).size(), 40u) << ZV::Dravik::DecorationName(Value);
    }
}

TEST(DecorationTable, ShortShapesAreThePublishedStrings)
{
    const std::string Bolt = "m 50,0 0,43 24,0 -24,57 0,-43 -24,0 24,-57 z";
    const std::string Star = "M49.9 0 47.2 44.6 25.2 25.3 44.5 47.2 0 49.9 44.6 52.8 25.2 74.7 47.2 55.4 "
                             "49.9 100 52.8 55.4 74.7 74.8 55.3 52.8 100 49.9 55.4 47.2 74.7 25.2 52.8 "
                             "44.6 49.9 0Z";
    EXPECT_EQ(ZV::Dravik::DecorationShape(TDecoration::dcBolt), Bolt);
    EXPECT_EQ(ZV::Dravik::DecorationShape(TDecoration::dcStar), Star);
    // The lengths guard the literals of this test. The star is joined from three pieces, and a
    // space lost at a join would give 159.
    EXPECT_EQ(Bolt.size(), 44u);
    EXPECT_EQ(Star.size(), 160u);
}

TEST(DecorationTable, BoltParsesToItsSixCorners)
{
    using K = Gfx::TPathPointKind;
    // The pairs after the relative "m" are relative line steps, each added to the point before:
    // 50,0 plus 0,43 is 50,43, plus 24,0 is 74,43, plus -24,57 is 50,100. The closing point
    // carries the start of the contour, 50,0.
    const std::vector<Gfx::TPathPoint> Expected{
        {K::MoveTo, {50, 0}},  {K::LineTo, {50, 43}}, {K::LineTo, {74, 43}}, {K::LineTo, {50, 100}},
        {K::LineTo, {50, 57}}, {K::LineTo, {26, 57}}, {K::LineTo, {50, 0}},  {K::Close, {50, 0}}};
    EXPECT_EQ(Parsed(ZV::Dravik::DecorationShape(TDecoration::dcBolt))->Points(), Expected);
}

TEST(DecorationTable, ShapesArePairwiseDistinct)
{
    const std::vector<TDecoration> Values = TableValues();
    // Parsed once per shape and then reused for all 300 pairs. Comparing points as well as texts
    // catches one outline spelled in two ways.
    std::vector<std::vector<Gfx::TPathPoint>> Points;
    for (TDecoration Value : Values)
        Points.push_back(Parsed(ZV::Dravik::DecorationShape(Value))->Points());
    for (size_t I = 0; I < Values.size(); ++I)
        for (size_t J = I + 1; J < Values.size(); ++J) {
            const char* A = ZV::Dravik::DecorationName(Values[I]);
            const char* B = ZV::Dravik::DecorationName(Values[J]);
            // One side is wrapped in a string so that the characters are compared; two bare
            // pointers would compare addresses and differ even for equal texts.
            EXPECT_NE(std::string(ZV::Dravik::DecorationShape(Values[I])),
                      ZV::Dravik::DecorationShape(Values[J]))
                << A << " " << B;
            EXPECT_NE(Points[I], Points[J]) << A << " " << B;
        }
}

class TableShape : public testing::TestWithParam<TDecoration> {};

TEST_P(TableShape, FillsMostOfTheBoxAndStaysInIt)
{
    const auto Path = Parsed(ZV::Dravik::DecorationShape(GetParam()));
    ASSERT_FALSE(Path->IsEmpty());
    const Gfx::TRectF Bounds = Path->GetBounds();
    // The shapes are laid out for a box of 0 to 100, with one unit of slack on each side.
    EXPECT_GE(Bounds.Left, -1.0f);
    EXPECT_GE(Bounds.Top, -1.0f);
    EXPECT_LE(Bounds.Right, 101.0f);
    EXPECT_LE(Bounds.Bottom, 101.0f);
    // The lightning bolt, 48 units wide, is the narrowest emblem.
    EXPECT_GE(std::max(Bounds.Width(), Bounds.Height()), 90.0f);
    // The bolt runs from x = 26 to 74 and from y = 0 to 100, so its 48 by 100 passes both limits.
    EXPECT_GE(std::min(Bounds.Width(), Bounds.Height()), 45.0f);
}

TEST_P(TableShape, CoversAShareOfTheBoxLikeAnEmblem)
{
    // Sampled on a 1-unit grid: a shape that fills nothing or floods the box has lost its outline
    // or the direction of a hole. The thin compass star covers the least.
    const auto Path = Parsed(ZV::Dravik::DecorationShape(GetParam()));
    const FillProbe Probe(*Path);
    // Of 10,000 samples, 600 to 8,000 must be inside, that is 6 to 80 percent. Sampling at cell
    // centres keeps the points off edges that lie on whole coordinates, such as the bolt's at x =
    // 50.
    int Inside = 0;
    for (int Y = 0; Y < 100; ++Y)
        for (int X = 0; X < 100; ++X)
            Inside += Probe.Filled(X + 0.5, Y + 0.5) ? 1 : 0;
    EXPECT_GE(Inside, 600);
    EXPECT_LE(Inside, 8000);
}

INSTANTIATE_TEST_SUITE_P(Decorations, TableShape, testing::ValuesIn(TableValues()), NameOf);

// A point in the shape's own units and whether the fill is expected to cover it.
struct TProbe {
    TDecoration Value;
    double X;
    double Y;
    bool Filled;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const TProbe& P, std::ostream* Os)
{
    *Os << ZV::Dravik::DecorationName(P.Value) << " at " << P.X << "," << P.Y << (P.Filled ? " filled" : " open");
}

class HoleProbe : public testing::TestWithParam<TProbe> {};

// Holes are inner contours running against their outline; under the nonzero rule they must
// stay open while the material around them fills.
TEST_P(HoleProbe, NonzeroFillLeavesHolesOpen)
{
    const TProbe& P = GetParam();
    const auto Path = Parsed(ZV::Dravik::DecorationShape(P.Value));
    EXPECT_EQ(FillProbe(*Path).Filled(P.X, P.Y), P.Filled)
        << ZV::Dravik::DecorationName(P.Value) << " at " << P.X << "," << P.Y;
}

// Most shapes pair an open point with a filled one, so neither an empty nor a flooded shape
// passes. Open does not always mean a hole: at y = 30 the bolt's left edge is at about x = 37.4,
// so 30,30 is simply outside it.
INSTANTIATE_TEST_SUITE_P(
    Decorations, HoleProbe,
    testing::Values(TProbe{TDecoration::dcStar, 50, 50, true}, TProbe{TDecoration::dcStar, 20, 20, false},
                    TProbe{TDecoration::dcModern, 50, 50, false}, TProbe{TDecoration::dcModern, 50, 12, true},
                    TProbe{TDecoration::dcAnchor, 50, 10, false}, TProbe{TDecoration::dcAnchor, 50, 50, true},
                    TProbe{TDecoration::dcWheel, 50, 50, false}, TProbe{TDecoration::dcWheel, 50, 42, true},
                    TProbe{TDecoration::dcWheel, 80.3, 62.5, true}, TProbe{TDecoration::dcWheel, 68.5, 57.7, false},
                    TProbe{TDecoration::dcPlaneTop, 50, 46, false}, TProbe{TDecoration::dcPlaneTop, 20, 33, true},
                    TProbe{TDecoration::dcCar, 50, 37, false}, TProbe{TDecoration::dcCar, 50, 58, true},
                    TProbe{TDecoration::dcSimpleBoat, 50, 60, false}, TProbe{TDecoration::dcSimpleBoat, 50, 46, true},
                    TProbe{TDecoration::dcGlobe, 50, 1.5, true}, TProbe{TDecoration::dcFuelTank, 37, 26, false},
                    TProbe{TDecoration::dcFuelTank, 37, 60, true}, TProbe{TDecoration::dcBolt, 50, 50, true},
                    TProbe{TDecoration::dcBolt, 30, 30, false}, TProbe{TDecoration::dcWifi, 50, 26, true},
                    TProbe{TDecoration::dcWifi, 31.5, 26, false}, TProbe{TDecoration::dcWifi, 26, 26, true},
                    TProbe{TDecoration::dcSunny, 50, 50, true}, TProbe{TDecoration::dcSunny, 50, 27.5, false},
                    TProbe{TDecoration::dcWinter, 50, 50, false}, TProbe{TDecoration::dcWinter, 50, 43, true},
                    TProbe{TDecoration::dcSpring, 50, 50, true}, TProbe{TDecoration::dcSpring, 50, 34.5, false},
                    TProbe{TDecoration::dcSpring, 50, 10, true}, TProbe{TDecoration::dcSummer, 50, 50, true},
                    TProbe{TDecoration::dcSummer, 50, 25.5, false}),
    [](const testing::TestParamInfo<TProbe>& Info) {
        // Several probes share a shape, so the index is added to keep the names unique, as in
        // dcStar_0 and dcStar_1.
        return std::string(ZV::Dravik::DecorationName(Info.param.Value)) + "_" + std::to_string(Info.index);
    });

TEST(DialDecorations, ExistOnlyForStarRingAndGlobe)
{
    for (int32_t I = -1; I <= 27; ++I) {
        const TDecoration Value = Nth(I);
        const bool Expected =
            Value == TDecoration::dcStar || Value == TDecoration::dcModern || Value == TDecoration::dcGlobe;
        // Labelled with the ordinal because the name is null at both ends of this range.
        EXPECT_EQ(ZV::Dravik::DialDecorationShape(Value) != nullptr, Expected) << I;
    }
}

TEST(DialDecorations, StarIsThePublishedString)
{
    const std::string Star =
        "M 49.839794,-12.239232 46.416284,43.516755 18.423291,19.379157 43.068155,46.717068 "
        "-13.579729,50.065949 43.10033,53.696163 18.42559,81.063877 46.418582,56.926278 49.842092,112.68227 "
        "53.537258,56.984985 81.364314,81.211089 56.780126,53.710161 113.57969,50.065045 56.826089,46.701263 "
        "81.365233,19.230136 53.538176,43.456243 49.843012,-12.24104 Z";
    // As with the table's star, the length guards the joined literal against a slip in this test.
    EXPECT_EQ(Star.size(), 343u);
    EXPECT_EQ(ZV::Dravik::DialDecorationShape(TDecoration::dcStar), Star);
}

// Bounds holds the expected left, top, right and bottom in the shape's units, where values below 0
// or above 100 lie outside the box.
struct TDialExtent {
    TDecoration Value;
    Gfx::TRectF Bounds;
};

void PrintTo(const TDialExtent& E, std::ostream* Os)
{
    *Os << ZV::Dravik::DecorationName(E.Value) << " " << E.Bounds.Left << "," << E.Bounds.Top << " to "
        << E.Bounds.Right << "," << E.Bounds.Bottom;
}

class DialExtent : public testing::TestWithParam<TDialExtent> {};

TEST_P(DialExtent, ReachesBeyondTheBoxAsFarAsTheDialsExpect)
{
    const TDialExtent& E = GetParam();
    const auto Path = Parsed(ZV::Dravik::DialDecorationShape(E.Value));
    const Gfx::TRectF Bounds = Path->GetBounds();
    // Two units of tolerance still tell the shapes apart: the table's star spans 0 to 100 and
    // would miss each of the dial star's sides by more than 12.
    EXPECT_NEAR(Bounds.Left, E.Bounds.Left, 2.0);
    EXPECT_NEAR(Bounds.Top, E.Bounds.Top, 2.0);
    EXPECT_NEAR(Bounds.Right, E.Bounds.Right, 2.0);
    EXPECT_NEAR(Bounds.Bottom, E.Bounds.Bottom, 2.0);
}

// The star's row can be read off its text: x runs from -13.579729 to 113.57969 and y from
// -12.24104 to 112.68227.
INSTANTIATE_TEST_SUITE_P(Decorations, DialExtent,
                         testing::Values(TDialExtent{TDecoration::dcStar, {-13.6f, -12.2f, 113.6f, 112.7f}},
                                         TDialExtent{TDecoration::dcModern, {-30.7f, -29.9f, 130.2f, 130.9f}},
                                         TDialExtent{TDecoration::dcGlobe, {-0.7f, -34.7f, 134.6f, 134.8f}}),
                         [](const testing::TestParamInfo<TDialExtent>& Info) {
                             return std::string(ZV::Dravik::DecorationName(Info.param.Value));
                         });

TEST(DialDecorations, DifferFromTheTableShapesTheyReplace)
{
    for (TDecoration Value : {TDecoration::dcStar, TDecoration::dcModern, TDecoration::dcGlobe})
        EXPECT_NE(std::string(ZV::Dravik::DialDecorationShape(Value)), ZV::Dravik::DecorationShape(Value))
            << ZV::Dravik::DecorationName(Value);
}

TEST(DialDecorations, RingKeepsItsHoleOpen)
{
    const auto Path = Parsed(ZV::Dravik::DialDecorationShape(TDecoration::dcModern));
    const FillProbe Probe(*Path);
    // The point is the centre of the ring's expected bounds: (-30.7 + 130.2) / 2 = 49.75 and
    // (-29.9 + 130.9) / 2 = 50.5. Going up 55 units gives y = -4.5, which is still below the top
    // edge at -29.9 and lands in the band.
    EXPECT_FALSE(Probe.Filled(49.75, 50.5));
    EXPECT_TRUE(Probe.Filled(49.75, 50.5 - 55));
}

} // namespace
