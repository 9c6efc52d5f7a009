#include "engines/common/transform_point.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kova::engine;

namespace {

TEST(TransformPoint, IdentityLeavesThePoint) {
    double X = 0, Y = 0;
    transform_point(3.5, -2.25, 0, 0, 1, 0, 1, 0, 0, X, Y);
    EXPECT_DOUBLE_EQ(X, 3.5);
    EXPECT_DOUBLE_EQ(Y, -2.25);
}

TEST(TransformPoint, TurnsByMinusThetaScalesAndMoves) {
    // offset (2, 0) from (1, 1); theta = 90 degrees turns it by -90 to (0, -2); times 10 and moved to
    // (100, 200): (100, 180)
    double X, Y;
    transform_point(3, 1, 1, 1, 0, 1, 10, 100, 200, X, Y);
    EXPECT_NEAR(X, 100.0, 1e-12);
    EXPECT_NEAR(Y, 180.0, 1e-12);
}

TEST(TransformPointXy, ScalesEachAxisApart) {
    // offset (1, 2), no turn: X = 1 * 3 + 5, Y = 2 * -4 + 7
    double X, Y;
    transform_point_xy(2, 3, 1, 1, 1, 0, 3, -4, 5, 7, X, Y);
    EXPECT_DOUBLE_EQ(X, 8.0);
    EXPECT_DOUBLE_EQ(Y, -1.0);
    // a 30-degree turn: u = 1 cos30 + 2 sin30, v = 2 cos30 - 1 sin30
    double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    transform_point_xy(2, 3, 1, 1, c, s, 1, 1, 0, 0, X, Y);
    EXPECT_NEAR(X, 0.8660254037844386 + 1.0, 1e-12);
    EXPECT_NEAR(Y, 1.7320508075688772 - 0.5, 1e-12);
}

}  // namespace
