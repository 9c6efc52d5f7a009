/*
 * Checks the shoelace-style area that polygon_area_centroid returns, in either winding, and the
 * point it gives. The point is a mean of the vertices weighted by the per-vertex terms of
 * polygon_area_term, not the true centroid. Each term is (x[i-1] - x[i+1]) * y[i], with neighbours
 * taken cyclically and rounded to eight decimals. For a counter-clockwise polygon the terms sum to
 * twice the area.
 */
#include "engines/common/polygon_area.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kova::engine;

namespace {

struct Polygon {
    std::vector<double> x, y;
    // The vertex count the functions take, as a 32-bit int.
    std::int32_t n() const { return static_cast<std::int32_t>(x.size()); }
};

double area_of(const Polygon& p, double& cx, double& cy) {
    return polygon_area_centroid(p.x.data(), p.y.data(), p.n(), cx, cy);
}

TEST(PolygonAreaCentroid, UnitSquareInEitherOrientationHasAreaOneAndItsCentre) {
    // The second polygon runs the same square clockwise, so its signed sum is -2, yet the area is
    // still 1.
    for (const Polygon& p : {Polygon{{0, 1, 1, 0}, {0, 0, 1, 1}}, Polygon{{0, 0, 1, 1}, {0, 1, 1, 0}}}) {
        double cx = -1, cy = -1;
        EXPECT_DOUBLE_EQ(area_of(p, cx, cy), 1.0);
        EXPECT_DOUBLE_EQ(cx, 0.5);
        EXPECT_DOUBLE_EQ(cy, 0.5);
    }
}

TEST(PolygonAreaCentroid, RectangleOffTheOriginHasItsCentre) {
    // 4 x 2 rectangle from (3, -5): area 8, centre (5, -4)
    Polygon p{{3, 7, 7, 3}, {-5, -5, -3, -3}};
    double cx, cy;
    EXPECT_DOUBLE_EQ(area_of(p, cx, cy), 8.0);
    EXPECT_DOUBLE_EQ(cx, 5.0);
    EXPECT_DOUBLE_EQ(cy, -4.0);
}

TEST(PolygonAreaCentroid, RightTriangleGivesTheWeightedMeanNotTheCentroid) {
    // terms: vertex 0 (0,0): (0 - 2)*0 = 0; vertex 1 (2,0): (0 - 0)*0 = 0; vertex 2 (0,2): (2 - 0)*2 = 4.
    // S = 4, area 2; Sx = (2 + 0)/2 * 4 = 4, Sy = 2/2 * 4 = 4, so (1, 1) rather than (2/3, 2/3).
    Polygon p{{0, 2, 0}, {0, 0, 2}};
    double cx, cy;
    EXPECT_DOUBLE_EQ(area_of(p, cx, cy), 2.0);
    EXPECT_DOUBLE_EQ(cx, 1.0);
    EXPECT_DOUBLE_EQ(cy, 1.0);
}

TEST(PolygonAreaCentroid, DegeneratePolygonsGiveZeroAndAZeroPoint) {
    // Two points, four collinear points and no points at all each give zero area. The outputs are
    // seeded with 7 to show the zero point is written, not left as it was.
    for (const Polygon& p : {Polygon{{0, 1}, {0, 1}}, Polygon{{0, 1, 2, 3}, {0, 1, 2, 3}}, Polygon{{}, {}}}) {
        double cx = 7, cy = 7;
        EXPECT_EQ(area_of(p, cx, cy), 0.0);
        EXPECT_EQ(cx, 0.0);
        EXPECT_EQ(cy, 0.0);
    }
}

TEST(PolygonAreaTerm, TermsSumToTwiceTheSignedAreaAndAreRoundedToEightDecimals) {
    Polygon p{{0, 1, 1, 0}, {0, 0, 1, 1}};  // counter-clockwise: +2
    double sum = 0;
    // Square terms: 0, 0, (1 - 0) * 1, (1 - 0) * 1, which sum to 2.
    for (std::int32_t i = 0; i < p.n(); ++i) sum += polygon_area_term(p.x.data(), p.y.data(), p.n(), i);
    EXPECT_DOUBLE_EQ(sum, 2.0);
    // vertex 1 of the triangle: (x[0] - x[2]) * y[1] = (0.1 - 0.3) * 0.123456789 = -0.0246913578,
    // rounded to 8 decimals -0.02469136
    Polygon t{{0.1, 5.0, 0.3}, {0.0, 0.123456789, 1.0}};
    EXPECT_DOUBLE_EQ(polygon_area_term(t.x.data(), t.y.data(), t.n(), 1), -0.02469136);
    // the first and the last vertex take their neighbours cyclically: (x[2] - x[1]) * y[0], (x[1] - x[0]) *
    // y[2]
    EXPECT_DOUBLE_EQ(polygon_area_term(t.x.data(), t.y.data(), t.n(), 0), 0.0);
    EXPECT_DOUBLE_EQ(polygon_area_term(t.x.data(), t.y.data(), t.n(), 2), 4.9);
}

}  // namespace
