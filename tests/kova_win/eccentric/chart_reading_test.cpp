#include "kova_win/eccentric/chart_reading.h"

#include <gtest/gtest.h>

#include <cmath>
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
        // further out the extrapolation falls below 0: d0 50, d1 30, N = 10 − 10·30/20 = −5, taken as 0
        {"far beyond the last curve", 0.90, 0.0},
        // |ε| 0 is bracketed like any point: inside curve 0, d0 20, d1 40, N = 30 + 10·20/20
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

TEST(ReadChartN, WorkingLineAboveEveryCurveReadsBeyondTheLastCurve) {
    auto charts = chart_of({vertical(30, 20), vertical(20, 40), vertical(10, 60)});
    double N = 0;
    // (65, 105) crosses no curve: pair (1, 2), d0 = |(25, 5)|, d1 = |(5, 5)|, N = 10 − 10·d1/(d0 − d1)
    // = 6.16…, never the 30 to 20 of the innermost pair.
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.65, 1.05, N));
    EXPECT_NEAR(N, 6.2, 1e-12);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*charts)[0].curves[i].crossed, 0);
}

// The installed sample charts (data/files), at working points of every kind. The expected N were worked
// out apart from this code, from the chart files and the reading's rules.
TEST(ReadChartN, TheShippedChartsAtEveryKindOfWorkingPoint) {
    auto charts = std::make_unique<PhiChartTable>();
    RecordingPrompt prompt;
    ASSERT_EQ(LoadPhiCharts(KOVA_SAMPLE_DATA, *charts, prompt), ChartFileStatus::kRead);
    struct Case {
        const char* what;
        int phi;
        double eps, tan;
        double N;
    };
    const Case cases[] = {
        // 30°: curve 0 (N 15) crosses tanθ 0.02 at |ε| 0.05: state 0, N 15.95 beyond N0
        {"inside curve 0", 0, 0.02, 0.02, 15.9},
        // 30°: between the curves N 10 and N 7
        {"between two curves", 0, 0.20, 0.10, 8.0},
        // 30°: beyond N 0.5 the extrapolation gives −0.09
        {"beyond the last curve", 0, 0.90, 0.05, 0.0},
        // 40°: only the last curve (N 1) reaches tanθ 0.75, and the point lies beyond it
        {"beyond the only crossed curve", 2, 0.20, 0.75, 0.5},
        // SAMPLE1's seismic case: above every curve of the 30°, 35° and 40° charts, read beyond the
        // last pair (−2.26, −2.83 and −0.94), never between the innermost curves (12.4, 24.7, −0.9 before)
        {"above every curve, 30°", 0, 0.676, 0.740, 0.0},
        {"above every curve, 35°", 1, 0.676, 0.740, 0.0},
        {"above every curve, 40°", 2, 0.676, 0.740, 0.0},
        // SAMPLE2's seismic case
        {"above every curve, 30°, SAMPLE2", 0, 0.746, 0.908, 0.0},
        {"above every curve, 35°, SAMPLE2", 1, 0.746, 0.908, 0.0},
        // 45°: the outer curves reach tanθ 0.74, and the point lies between N 3 and N 1
        {"between the outer curves of 45°", 3, 0.676, 0.740, 2.0},
        // |ε| 0: the first crossed curve brackets the point, as anywhere else
        {"centric, between curves 0 and 1", 0, 0.0, 0.10, 12.3},
        {"centric, inside curve 0", 0, 0.0, 0.02, 16.5},
        // SAMPLE1's normal case: between N 5 and N 3 (30°), N 15 and N 10 (35°)
        {"SAMPLE1 normal, 30°", 0, 0.011, 0.327, 3.3},
        {"SAMPLE1 normal, 35°", 1, 0.011, 0.327, 11.2},
    };
    for (const Case& c : cases) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, c.phi, c.eps, c.tan, N)) << c.what;
        EXPECT_NEAR(N, c.N, 1e-9) << c.what;
        EXPECT_FALSE(std::signbit(N)) << c.what;
    }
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
    EXPECT_FALSE(ReadChartN(*same, 0, 0.5, 0.1, N));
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
