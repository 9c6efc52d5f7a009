#include "kova_win/eccentric/chart_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

TEST(ReadChartN, EachBracketOfThreeCurves) {
    // Curves at x 20 (N 30), 40 (N 20), 60 (N 10), the last running on along the bottom to x 100; the
    // point at tanθ 0.1 unless said.
    auto charts = chart_of({vertical(30, 20), vertical(20, 40), {10, {{60, 100}, {60, 0}, {100, 0}}}});
    struct Case {
        const char* what;
        double eps, tan;
        double N;
    };
    const Case cases[] = {
        // between curves 0 and 1: d0 10, d1 10, N = 30 − 10·10/20
        {"between two curves", 0.30, 0.1, 25.0},
        // inside curve 0: d0 10, d1 30, N = 30 + 10·10/20
        {"inside the first curve", 0.10, 0.1, 35.0},
        // beyond the last: pair (1, 2), d0 30, d1 10, N = 10 − 10·10/20
        {"beyond the last curve", 0.70, 0.1, 5.0},
        // further out the extrapolation falls below 0: d0 55, d1 35, N = 10 − 10·35/20 = −7.5, taken as 0
        {"far beyond the last curve", 0.95, 0.6, 0.0},
        // |ε| 0 is bracketed like any point: inside curve 0, d0 20, d1 40, N = 30 + 10·20/20
        {"a centric load", 0.0, 0.1, 40.0},
    };
    for (const Case& c : cases) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, 0, c.eps, c.tan, N)) << c.what;
        EXPECT_DOUBLE_EQ(N, c.N) << c.what;
        EXPECT_FALSE(LiesOutsideChart((*charts)[0], c.eps, c.tan)) << c.what;
    }
    // Every curve reaches the working height, and each crossing was kept.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*charts)[0].curves[i].crossed, 1);
        EXPECT_DOUBLE_EQ((*charts)[0].curves[i].cross_y, 10);
    }
}

TEST(ReadChartN, APointOutsideTheChartReadsNoN) {
    // The curves reach tanθ 1.0 and |ε| 0.6.
    auto charts = chart_of({vertical(30, 20), vertical(20, 40), vertical(10, 60)});
    struct Case {
        const char* what;
        double eps, tan;
    };
    // Extended, the curves would give 6.2 above them (beyond the last pair) and 5.0 to their right.
    const Case outside[] = {{"above every curve", 0.65, 1.05}, {"right of every curve", 0.70, 0.1},
                            {"above, at |ε| 0", 0.0, 1.001}};
    for (const Case& c : outside) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, 0, 0.3, 0.1, N));  // marks crossings
        ASSERT_TRUE(ReadChartN(*charts, 0, c.eps, c.tan, N)) << c.what;
        EXPECT_EQ(N, 0) << c.what;
        EXPECT_FALSE(std::signbit(N)) << c.what;
        EXPECT_TRUE(LiesOutsideChart((*charts)[0], c.eps, c.tan)) << c.what;
        // Nothing of the reading before is left marked.
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*charts)[0].curves[i].crossed, 0) << c.what;
    }
    // On the top and the right edge the point is still inside.
    double N = -1;
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.6, 1.0, N));
    EXPECT_EQ(N, 10);
    EXPECT_FALSE(LiesOutsideChart((*charts)[0], 0.6, 1.0));
    // A chart that cannot be read has no outside.
    EXPECT_FALSE(LiesOutsideChart(chart_of({vertical(30, 20)})->at(0), 0.9, 1.5));
}

TEST(ReadChartN, BeyondTheLastCurveNeverMoreThanItsN) {
    // Curves that begin at their lowest point leave every working line uncrossed; the point is read
    // beyond the last curve, and being nearer the curve before it, the extrapolation would give
    // 10 + 10·15/10 = 25 (d0 5, d1 15) and 10 + 10·30/20 = 25 (d0 10, d1 30).
    auto charts = chart_of({{20, {{40, 0}, {40, 100}}}, {10, {{60, 0}, {60, 100}}}});
    for (double eps : {0.45, 0.30}) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, 0, eps, 0.5, N)) << eps;
        EXPECT_EQ(N, 10) << eps;
    }
}

TEST(ReadChartN, BelowTheEndsOfCurvesCutAtTheRightEdgeThePointLiesInsideTheirCurves) {
    // A chart ending at |ε| 0.5: curve 0 (N 30) from (0, 30) to (50, 20), curve 1 (N 20) from
    // (0, 100) to (50, 40). Neither working line below crosses a curve.
    auto charts = chart_of({{30, {{0, 30}, {50, 20}}}, {20, {{0, 100}, {50, 40}}}});
    double N = -1;
    // Below curve 0, inside it: d0 = |(0, 10)|, d1 = |(0, 30)|, N = 30 + 10·10/20
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.5, 0.1, N));
    EXPECT_DOUBLE_EQ(N, 35);
    // Above curve 0 and below the end of curve 1, between them: d0 = 700/|(50, −10)| to curve 0,
    // d1 = |(5, 5)| to the end of curve 1, N = 30 − 10·d0/(d0 + d1) = 23.39…
    ASSERT_TRUE(ReadChartN(*charts, 0, 0.45, 0.35, N));
    EXPECT_NEAR(N, 23.4, 1e-12);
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
        bool outside;
    };
    const Case cases[] = {
        // 30°: curve 0 (N 15) crosses tanθ 0.02 at |ε| 0.05: state 0, N 15.95 beyond N0
        {"inside curve 0", 0, 0.02, 0.02, 15.9, false},
        // 30°: between the curves N 10 and N 7
        {"between two curves", 0, 0.20, 0.10, 8.0, false},
        // 30°: beyond N 0.5, within the chart: d0 7.437, d1 0.150, N = 0.5 − 0.5·d1/(d0 − d1)
        {"beyond the last curve", 0, 0.80, 0.10, 0.49, false},
        // 30°: right of the farthest point of the curves (|ε| 0.833)
        {"right of the chart", 0, 0.90, 0.05, 0.0, true},
        // 40°: only the last curve (N 1) reaches tanθ 0.75, and the point lies beyond it
        {"beyond the only crossed curve", 2, 0.20, 0.75, 0.5, false},
        // SAMPLE1's seismic case: above the highest point of the 30° and 35° charts; on the 40° chart
        // beyond its last curve (N 1, up to tanθ 0.751), where the extrapolation gives −0.94
        {"above the chart, 30°", 0, 0.676, 0.740, 0.0, true},
        {"above the chart, 35°", 1, 0.676, 0.740, 0.0, true},
        {"beyond the last curve, 40°", 2, 0.676, 0.740, 0.0, false},
        // SAMPLE2's seismic case
        {"above the chart, 30°, SAMPLE2", 0, 0.746, 0.908, 0.0, true},
        {"above the chart, 35°, SAMPLE2", 1, 0.746, 0.908, 0.0, true},
        // 45°: the outer curves reach tanθ 0.94, and the point lies between N 3 and N 1
        {"between the outer curves of 45°", 3, 0.676, 0.740, 2.0, false},
        // 45°, SAMPLE2's seismic case: inside the chart beyond N 1, where the chart gives nothing
        {"beyond the last curve of 45°, SAMPLE2", 3, 0.731, 0.851, 0.0, false},
        // 45°, above the top of the old sample chart: between N 10 and N 7 (the model's 5.6)
        {"high on the 45° chart", 3, 0.0, 0.85, 5.7, false},
        // |ε| 0: the first crossed curve brackets the point, as anywhere else
        {"centric, between curves 0 and 1", 0, 0.0, 0.10, 12.3, false},
        {"centric, inside curve 0", 0, 0.0, 0.02, 16.5, false},
        // SAMPLE1's normal case: between N 5 and N 3 (30°), N 15 and N 10 (35°)
        {"SAMPLE1 normal, 30°", 0, 0.011, 0.327, 3.3, false},
        {"SAMPLE1 normal, 35°", 1, 0.011, 0.327, 11.2, false},
    };
    for (const Case& c : cases) {
        double N = -1;
        ASSERT_TRUE(ReadChartN(*charts, c.phi, c.eps, c.tan, N)) << c.what;
        EXPECT_NEAR(N, c.N, 1e-9) << c.what;
        EXPECT_FALSE(std::signbit(N)) << c.what;
        EXPECT_EQ(LiesOutsideChart((*charts)[c.phi], c.eps, c.tan), c.outside) << c.what;
    }
}

// The curve clipped to x ≤ right and y ≤ top, as a chart drawn in a box ends its curves on the box.
ChartCurve cut_curve(const ChartCurve& c, double top, double right) {
    ChartCurve out = c;
    out.point_count = 0;
    const auto keep = [&](double x, double y) {
        const int n = out.point_count;
        if (n > 0 && out.x[n - 1] == x && out.y[n - 1] == y) return;
        out.x[n] = x;
        out.y[n] = y;
        ++out.point_count;
    };
    for (int j = 0; j + 1 < c.point_count; ++j) {
        double t0 = 0, t1 = 1;
        bool in = true;
        // Keeps the part of the segment whose coordinate v stays at most limit.
        const auto edge = [&](double p, double q, double limit) {
            if (p > limit && q > limit) in = false;
            if (p > limit) t0 = std::max(t0, (limit - p) / (q - p));
            if (q > limit) t1 = std::min(t1, (limit - p) / (q - p));
        };
        edge(c.x[j], c.x[j + 1], right);
        edge(c.y[j], c.y[j + 1], top);
        if (!in || t0 > t1) continue;
        const double dx = c.x[j + 1] - c.x[j], dy = c.y[j + 1] - c.y[j];
        keep(c.x[j] + t0 * dx, c.y[j] + t0 * dy);
        keep(c.x[j] + t1 * dx, c.y[j] + t1 * dy);
    }
    return out;
}

// The shipped charts, and the same cut at a top edge, at a right edge or at both, as printed charts are
// drawn in a box: over |ε| 0 to 1.0 and tanθ 0 to 1.3 in steps of 0.01, N never rises as tanθ or |ε|
// rises, and a point above the highest point of the curves or right of the farthest reads 0.
TEST(ReadChartN, NeverRisesWithTanOrEpsAndReadsNothingOutsideTheChart) {
    auto shipped = std::make_unique<PhiChartTable>();
    RecordingPrompt prompt;
    ASSERT_EQ(LoadPhiCharts(KOVA_SAMPLE_DATA, *shipped, prompt), ChartFileStatus::kRead);
    constexpr double kNone = 1e9;
    struct Variant {
        const char* what;
        int phi;
        double top, right;  // chart units (× 100)
    };
    const Variant variants[] = {
        {"30°", 0, kNone, kNone},
        {"35°", 1, kNone, kNone},
        {"40°", 2, kNone, kNone},
        {"45°", 3, kNone, kNone},
        {"30° cut at tanθ 0.3", 0, 30, kNone},
        {"30° cut at |ε| 0.4", 0, kNone, 40},
        {"35° cut at tanθ 0.4", 1, 40, kNone},
        {"35° cut at |ε| 0.55", 1, kNone, 55},
        {"40° cut at tanθ 0.6", 2, 60, kNone},
        {"40° cut at |ε| 0.3", 2, kNone, 30},
        {"45° cut at tanθ 0.8", 3, 80, kNone},
        {"45° cut at |ε| 0.7", 3, kNone, 70},
        {"45° cut at tanθ 0.5 and |ε| 0.5", 3, 50, 50},
    };
    constexpr int kEpsSteps = 100, kTanSteps = 130;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        auto charts = std::make_unique<PhiChartTable>();
        PhiChart& chart = (*charts)[0];
        const PhiChart& whole = (*shipped)[v.phi];
        // A curve wholly outside the box is not drawn.
        for (int i = 0; i < whole.curve_count; ++i) {
            const ChartCurve c = cut_curve(whole.curves[i], v.top, v.right);
            if (c.point_count >= 2) chart.curves[chart.curve_count++] = c;
        }
        ASSERT_GE(chart.curve_count, 2);
        // The top of the chart is the first point of a curve, its right end the last point of one.
        double top = 0, right = 0;
        for (int i = 0; i < chart.curve_count; ++i) {
            const ChartCurve& c = chart.curves[i];
            top = std::max(top, c.y[0]);
            right = std::max(right, c.x[c.point_count - 1]);
        }
        ASSERT_LE(top, v.top);
        ASSERT_LE(right, v.right);

        std::vector<std::vector<double>> N(kEpsSteps + 1, std::vector<double>(kTanSteps + 1));
        int rises = 0, wrong_outside = 0;
        std::string first_rise;
        for (int i = 0; i <= kEpsSteps; ++i) {
            for (int j = 0; j <= kTanSteps; ++j) {
                const double eps = i / 100.0, tan = j / 100.0;
                ASSERT_TRUE(ReadChartN(*charts, 0, eps, tan, N[i][j])) << eps << " " << tan;
                ASSERT_FALSE(std::signbit(N[i][j]));
                const bool outside = 100 * tan > top || 100 * eps > right;
                if (LiesOutsideChart(chart, eps, tan) != outside || (outside && N[i][j] != 0)) ++wrong_outside;
            }
        }
        for (int i = 0; i <= kEpsSteps; ++i) {
            for (int j = 0; j <= kTanSteps; ++j) {
                const bool up_eps = i < kEpsSteps && N[i + 1][j] > N[i][j];
                const bool up_tan = j < kTanSteps && N[i][j + 1] > N[i][j];
                if (!up_eps && !up_tan) continue;
                if (rises++ == 0)
                    first_rise = "at |ε| " + std::to_string(i / 100.0) + ", tanθ " + std::to_string(j / 100.0) +
                                 ": N " + std::to_string(N[i][j]) + ", with |ε| " +
                                 (i < kEpsSteps ? std::to_string(N[i + 1][j]) : "-") + ", with tanθ " +
                                 (j < kTanSteps ? std::to_string(N[i][j + 1]) : "-");
            }
        }
        EXPECT_EQ(rises, 0) << first_rise;
        EXPECT_EQ(wrong_outside, 0);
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
    // Two curves at the same place leave the extrapolation beyond them without a divisor (d0 = d1).
    const Curve footed{20, {{40, 100}, {40, 0}, {100, 0}}};
    auto same = chart_of({vertical(30, 20), footed, {10, footed.points}});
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
