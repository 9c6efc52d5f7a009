#include "kova_win/eccentric/chart_reading.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

// A chart of φ index 0 from curves given as (N, points).
struct Curve {
    double N;
    std::vector<ChartPoint> points;
};

std::unique_ptr<PhiChartTable> chart_of(const std::vector<Curve>& curves) {
    auto table = std::make_unique<PhiChartTable>();
    PhiChart& c = (*table)[0];
    c.curve_count = static_cast<int>(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        c.curves[i].N = curves[i].N;
        c.curves[i].point_count = static_cast<int>(curves[i].points.size());
        for (std::size_t j = 0; j < curves[i].points.size(); ++j) {
            c.curves[i].x[j] = curves[i].points[j].x;
            c.curves[i].y[j] = curves[i].points[j].y;
        }
    }
    return table;
}

Curve vertical(double N, double x) {
    return {N, {{x, 100}, {x, 0}}};
}

TEST(ReadChartN, EachBracketOfThreeVerticalCurves) {
    // Curves at x 20 (N 30), 40 (N 20), 60 (N 10); the point at tanθ 0.1.
    auto charts = chart_of({vertical(30, 20), vertical(20, 40), vertical(10, 60)});
    struct Case {
        const char* what;
        double eps;
        double N;
    };
    const Case cases[] = {
        // between curves 0 and 1: d0 10, d1 10, N = 30 − 10·10/20
        {"between two curves", 0.30, 25.0},
        // inside curve 0: d0 10, d1 30, N = 30 + 10·10/20
        {"inside the first curve", 0.10, 35.0},
        // beyond the last: pair (1, 2), d0 30, d1 10, N = 10 − 10·10/20
        {"beyond the last curve", 0.70, 5.0},
        // |ε| 0 never brackets: pair (1, 2) from the last crossed curve, d0 40, d1 60, N = 10 + 10·60/20
        {"a centric load", 0.0, 40.0},
    };
    for (const Case& c : cases) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, 0, c.eps, 0.1, N)) << c.what;
        EXPECT_DOUBLE_EQ(N, c.N) << c.what;
    }
    // Every curve reaches the working height, and each crossing was kept.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*charts)[0].curves[i].crossed, 1);
        EXPECT_DOUBLE_EQ((*charts)[0].curves[i].cross_y, 10);
    }
}

TEST(ReadChartN, WorkingLineAboveEveryCurveInterpolatesBetweenTheFirstTwo) {
    auto charts = chart_of({vertical(30, 20), vertical(20, 40), vertical(10, 60)});
    double N = 0;
    // (30, 120) lies as far from the top of curve 0 as from the top of curve 1.
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.30, 1.2, N));
    EXPECT_DOUBLE_EQ(N, 25.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*charts)[0].curves[i].crossed, 0);
}

TEST(ReadChartN, SecondCurveBelowOneRoundsToAHundredth) {
    // d0 7, d1 13: N = 1.5 − 1.0·7/20 = 1.15, which to a tenth would be 1.2.
    auto charts = chart_of({vertical(1.5, 20), vertical(0.5, 40)});
    double N = 0;
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.27, 0.1, N));
    EXPECT_NEAR(N, 1.15, 1e-12);
}

TEST(ReadChartN, ACrossingAtASegmentEndCounts) {
    // Curve 1 bends at the working height: its two segments meet at (40, 10).
    auto charts = chart_of({vertical(30, 20), {20, {{40, 100}, {40, 10}, {50, 0}}}, vertical(10, 60)});
    double N = 0;
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.30, 0.1, N));
    EXPECT_EQ((*charts)[0].curves[1].crossed, 1);
    EXPECT_NEAR((*charts)[0].curves[1].cross_x, 40, 1e-9);
    EXPECT_DOUBLE_EQ(N, 25.0);
}

TEST(ReadChartN, WhatCannotBeReadGivesNoN) {
    double N = 7;
    // Two curves at the same place leave the extrapolation without a divisor (d0 = d1).
    auto same = chart_of({vertical(30, 20), vertical(20, 40), vertical(10, 40)});
    EXPECT_FALSE(ReadChartN(*same, 0, 0.0, 0.1, N));
    // A chart never read, or of one curve, has no pair of curves.
    auto one = chart_of({vertical(30, 20)});
    EXPECT_FALSE(ReadChartN(*one, 0, 0.3, 0.1, N));
    EXPECT_FALSE(ReadChartN(*one, 1, 0.3, 0.1, N));
    EXPECT_FALSE(ReadChartN(*one, -1, 0.3, 0.1, N));
    EXPECT_EQ(N, 7);
}

TEST(ProjectOntoSegment, FootOnTheSegmentBeyondItOrNone) {
    ChartPoint foot{-1, -1};
    EXPECT_EQ(ProjectOntoSegment({0, 0}, {10, 0}, {4, 3}, foot), 0);
    EXPECT_DOUBLE_EQ(foot.x, 4);
    EXPECT_DOUBLE_EQ(foot.y, 0);
    EXPECT_EQ(ProjectOntoSegment({0, 0}, {10, 10}, {14, 12}, foot), 1);
    EXPECT_DOUBLE_EQ(foot.x, 13);
    EXPECT_DOUBLE_EQ(foot.y, 13);
    EXPECT_EQ(ProjectOntoSegment({0, 0}, {10, 0}, {-2, 5}, foot), 1);
    EXPECT_DOUBLE_EQ(foot.x, -2);
    foot = {-1, -1};
    EXPECT_EQ(ProjectOntoSegment({3, 3}, {3, 3}, {4, 3}, foot), -1);
    EXPECT_DOUBLE_EQ(foot.x, -1);
    EXPECT_DOUBLE_EQ(DotProduct({1, 2}, {4, 6}, {0, 0}, {2, -1}), 3 * 2 + 4 * -1);
}

}  // namespace
}  // namespace kova::test
