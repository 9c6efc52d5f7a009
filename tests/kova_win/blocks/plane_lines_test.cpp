#include "kova_win/blocks/plane_lines.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engines/common/plane_geometry.h"

namespace {
using namespace kova;

constexpr double kUntouched = -777.0;

TEST(CrossProduct, IsSignedBySenseOfRotation) {
    EXPECT_DOUBLE_EQ(CrossProduct(0, 0, 1, 0, 0, 0, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(CrossProduct(0, 0, 0, 1, 0, 0, 1, 0), -1.0);
    // (3, 4) x (2, -1) = 3 * -1 - 4 * 2
    EXPECT_DOUBLE_EQ(CrossProduct(1, 2, 4, 6, 0, 0, 2, -1), -11.0);
}

struct Crossing {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int code;
    double x, y;
};

std::ostream& operator<<(std::ostream& os, const Crossing& c) {
    return os << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ") with (" << c.x3 << ", "
              << c.y3 << ")-(" << c.x4 << ", " << c.y4 << ")";
}

class IntersectSegmentsCases : public ::testing::TestWithParam<Crossing> {};

TEST_P(IntersectSegmentsCases, GivesThePointAndWhereItLies) {
    const Crossing& c = GetParam();
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, IntersectSegmentsCases,
    ::testing::Values(Crossing{0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0},  // inside both
                      Crossing{0, 0, 2, 0, 2, 0, 2, 3, 0, 2, 0},   // end points count as inside
                      Crossing{0, 0, 1, 0, 3, -1, 3, 1, 1, 3, 0},  // beyond the first segment
                      Crossing{0, 0, 2, 0, 1, 1, 1, 3, 2, 1, 0},   // beyond the second
                      // a horizontal line through Y = 5 and a segment that ends below it: X = 2 + 5 / 4
                      Crossing{-100, 5, 100, 5, 2, 0, 3, 4, 2, 3.25, 5},
                      Crossing{-100, 5, 100, 5, 200, 0, 201, 4, 3, 201.25, 5}));

TEST(IntersectSegments, ParallelOrDegenerateLinesLeaveThePointAlone) {
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(IntersectSegments(0, 0, 1, 1, 0, 1, 1, 2, x, y), -1);
    EXPECT_EQ(IntersectSegments(0, 0, 2, 0, 1, 0, 3, 0, x, y), -1);  // the same line
    EXPECT_EQ(IntersectSegments(1, 1, 1, 1, 0, 0, 2, 3, x, y), -1);  // first segment a point
    EXPECT_EQ(x, kUntouched);
    EXPECT_EQ(y, kUntouched);
}

// The engines' intersect_segments crosses the same lines by its own arithmetic: it steps from the
// first point where IntersectSegments weighs both, and it sets the point of parallel lines to (0, 0).
// Neither can stand in for the other without changing a last digit somewhere.
TEST(IntersectSegments, KeepsItsOwnArithmeticApartFromTheEngines) {
    double x = kUntouched, y = kUntouched, ex = kUntouched, ey = kUntouched;
    // t = 0.05 on the first segment: 0.95 * 0.1 + 0.05 * 5.2 here, 0.1 + 0.05 * 5.1 in the engines
    EXPECT_EQ(IntersectSegments(0.1, 0, 5.2, 10, -100, 0.5, 100, 0.5, x, y), 0);
    EXPECT_EQ(engine::intersect_segments(0.1, 0, 5.2, 10, -100, 0.5, 100, 0.5, ex, ey), 0);
    EXPECT_EQ(x, 0.355);
    EXPECT_NE(ex, x);  // the same point but for the last digits
    EXPECT_NEAR(ex, 0.355, 1e-15);
    EXPECT_EQ(y, ey);

    x = y = ex = ey = kUntouched;
    EXPECT_EQ(IntersectSegments(0, 0, 1, 1, 0, 1, 1, 2, x, y), -1);
    EXPECT_EQ(engine::intersect_segments(0, 0, 1, 1, 0, 1, 1, 2, ex, ey), -1);
    EXPECT_EQ(x, kUntouched);
    EXPECT_EQ(ex, 0.0);
    EXPECT_EQ(ey, 0.0);
}

TEST(ExtendSegment, GoesDBeyondROrStopsShort) {
    double x = kUntouched, y = kUntouched;
    // |PR| = 5, so the point at 6 from P is 6/5 of (3, 4)
    EXPECT_EQ(ExtendSegment(0, 0, 3, 4, 1, x, y), 0);
    EXPECT_NEAR(x, 3.6, 1e-12);
    EXPECT_NEAR(y, 4.8, 1e-12);
    EXPECT_EQ(ExtendSegment(0, 0, 3, 4, -1, x, y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);
    EXPECT_EQ(ExtendSegment(1, 1, 1, 3, 2, x, y), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
}

TEST(OffsetPerpendicular, GoesToTheLeftOfTheDirectionForPositiveD) {
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(OffsetPerpendicular(0, 0, 1, 0, 2, x, y), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_EQ(OffsetPerpendicular(0, 0, 1, 0, -2, x, y), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, -2.0, 1e-12);
    // heading up, the left is -X
    EXPECT_EQ(OffsetPerpendicular(1, 1, 1, 3, 1, x, y), 0);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 3.0, 1e-12);
}

TEST(PlaneHelpers, CoincidentPointsLeaveThePointAlone) {
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(ExtendSegment(2, 3, 2, 3, 1, x, y), -1);
    EXPECT_EQ(OffsetPerpendicular(2, 3, 2 + 1e-11, 3, 1, x, y), -1);
    EXPECT_EQ(x, kUntouched);
    EXPECT_EQ(y, kUntouched);
}

}  // namespace
