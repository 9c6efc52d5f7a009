/*
 * Checks the plane helpers the engines share. intersect_segments returns where the lines through
 * two segments cross, and a code that says which segment the crossing lies beyond: 0 for neither,
 * 1 for the first, 2 for the second, 3 for both, -1 when there is no single crossing.
 * cross_product takes two directed vectors by their start and end points. classify_between places
 * a value against a range, with a small tolerance at each end.
 */
#include "engines/common/plane_geometry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using namespace kova::engine;

namespace {

struct SegmentCase {
    const char* what;
    // The first segment's start and end as x, y pairs, then the second's.
    double p[8];
    int expected;
    double x, y;
};

// A failure names the case by its words, not as a dump of its bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.what;
}

class IntersectSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(IntersectSegments, GivesWhereTheLinesCrossAndWhetherOnTheSegments) {
    const SegmentCase& c = GetParam();
    // Seeded with 99 so that the parallel and collinear cases prove the function writes 0, 0
    // rather than leaving its outputs alone.
    double x = 99.0, y = 99.0;
    EXPECT_EQ(intersect_segments(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y),
              c.expected);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectSegments,
    ::testing::Values(
        SegmentCase{"crossing inside both", {0, 0, 2, 0, 1, -1, 1, 1}, 0, 1, 0},
        SegmentCase{"beyond the end of the first", {0, 0, 1, 0, 2, -1, 2, 1}, 1, 2, 0},
        SegmentCase{"beyond the end of the second", {2, -1, 2, 1, 0, 0, 1, 0}, 2, 2, 0},
        SegmentCase{"outside both", {0, 0, 1, 1, 3, 0, 4, -1}, 3, 1.5, 1.5},
        SegmentCase{"touching at an end counts as on", {0, 0, 2, 2, 2, 2, 4, 0}, 0, 2, 2},
        SegmentCase{"before the start of the first", {1, 0, 2, 0, 0, -1, 0, 1}, 1, 0, 0},
        SegmentCase{"parallel", {0, 0, 2, 1, 0, 1, 4, 3}, -1, 0, 0},
        SegmentCase{"collinear", {0, 0, 1, 0, 2, 0, 3, 0}, -1, 0, 0},
        SegmentCase{"a vertical line against a sloped edge", {2.5, 100, 2.5, -100, 0, 1, 5, 3}, 0, 2.5, 2}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the words becomes an underscore.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CrossProduct, IsTheCrossOfTheTwoDirectedVectors) {
    // (2, 0) x (0, 3) = 6; the vectors do not have to share a start
    EXPECT_DOUBLE_EQ(cross_product(1, 1, 3, 1, 5, 5, 5, 8), 6.0);
    EXPECT_DOUBLE_EQ(cross_product(5, 5, 5, 8, 1, 1, 3, 1), -6.0);
    EXPECT_DOUBLE_EQ(cross_product(0, 0, 1, 2, 0, 0, 2, 4), 0.0);
}

// Codes for the range 0 to 10: 0 below it, 1 at its start, 2 inside, 3 at its end, 4 above. A
// value 0.00009 past an end still counts as at that end, but 0.0002 past does not.
TEST(ClassifyBetween, PlacesAValueAgainstARangeWithItsTolerance) {
    struct Case {
        double c;
        int expected;
    };
    for (Case c :
         {Case{0.00005, 1}, Case{10.00005, 3}, Case{-1, 0}, Case{5, 2}, Case{11, 4}, Case{-0.00009, 1},
          Case{9.99991, 3}, Case{-0.0002, 0}, Case{10.0002, 4}, Case{10, 3}, Case{0, 1}}) {
        EXPECT_EQ(classify_between(0, 10, c.c), c.expected) << c.c;
    }
    // a range of no width reports its start first
    EXPECT_EQ(classify_between(2, 2, 2), 1);
}

}  // namespace
