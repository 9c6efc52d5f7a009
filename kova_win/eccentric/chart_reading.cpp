#include "kova_win/eccentric/chart_reading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "kova_win/blocks/plane_lines.h"
#include "kova_win/blocks/round_to_step.h"

namespace kova {
namespace {

double distance(const ChartPoint& a, const ChartPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

ChartPoint point(const ChartCurve& c, int j) {
    return {c.x[j], c.y[j]};
}

// The least distance from X to the polyline of the curve.
double least_distance(const ChartCurve& c, const ChartPoint& X) {
    double d = 999;
    const int last = c.point_count - 2;
    for (int j = 0; j <= last; ++j) {
        ChartPoint foot;
        if (ProjectOntoSegment(point(c, j), point(c, j + 1), X, foot) == 0) {
            d = std::min(d, distance(X, foot));
        } else {
            d = std::min(d, distance(X, point(c, j)));
            if (j == last) d = std::min(d, distance(X, point(c, j + 1)));
        }
    }
    return d;
}

bool readable(const PhiChart& chart) {
    return chart.curve_count >= 2 && chart.curve_count <= kMaxChartCurves;
}

// Where the working point lies against the pair of curves chosen for it.
enum class PointBetween {
    kInsideFirst,    // inside curve 0, on the side away from curve 1
    kBetweenCurves,  // between the two curves of the pair
    kBeyondLast,     // beyond the last curve, on the side of the pair's second
};

// The two curves that N is read between, and where the point lies against them.
struct CurvePair {
    int first;
    int second;
    PointBetween where;
};

void ClearCrossings(PhiChart& chart) {
    for (int i = 0; i < chart.curve_count; ++i) {
        ChartCurve& c = chart.curves[i];
        c.crossed = 0;
        c.cross_x = c.cross_y = 0;
    }
}

// Marks each curve that reaches the working height Y with its first crossing of the working line.
void MarkCrossings(PhiChart& chart, double Y) {
    for (int i = 0; i < chart.curve_count; ++i) {
        ChartCurve& c = chart.curves[i];
        if (!(c.y[0] >= Y)) continue;
        for (int j = 0; j + 1 < c.point_count; ++j) {
            double x = 0, y = 0;
            if (IntersectSegments(-10, Y, 110, Y, c.x[j], c.y[j], c.x[j + 1], c.y[j + 1], x, y) == 0) {
                c.crossed = 1;
                c.cross_x = x;
                c.cross_y = y;
                break;
            }
        }
    }
}

// The pair of curves around the point (X, Y), from the crossings marked: the first crossing at or
// beyond X closes it. prev starts below every crossing, so that a centric load (X = 0) is bracketed like
// any other point.
CurvePair BracketPoint(const PhiChart& chart, double X, double Y) {
    const int count = chart.curve_count;
    int last_crossed = -1;
    double prev = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        const ChartCurve& c = chart.curves[i];
        if (!c.crossed) continue;
        last_crossed = i;
        if (prev < X && X <= c.cross_x) {
            if (i == 0) return {0, 1, PointBetween::kInsideFirst};
            return {i - 1, i, PointBetween::kBetweenCurves};
        }
        prev = c.cross_x;
    }
    if (last_crossed >= 0) {
        // Beyond the last crossing: toward the next curve, or beyond the last curve.
        if (last_crossed < count - 1) return {last_crossed, last_crossed + 1, PointBetween::kBetweenCurves};
        return {count - 2, count - 1, PointBetween::kBeyondLast};
    }
    // No crossing inside the chart: the curves that reach the working height end above it, as where a
    // chart is cut at its right edge, and the point lies inside the first of them.
    int k = 0;
    while (k < count && !(chart.curves[k].y[0] >= Y)) ++k;
    if (k == 0) return {0, 1, PointBetween::kInsideFirst};
    if (k < count) return {k - 1, k, PointBetween::kBetweenCurves};
    // Only a curve that does not begin with its highest point leaves the line below them all.
    return {count - 2, count - 1, PointBetween::kBeyondLast};
}

// N at the point from the N of the pair's curves and the point's least distances to them, rounded to
// 0.1 (0.01 when the second curve's N is below 1) and never below 0. None when the distances leave the
// interpolation without a divisor.
std::optional<double> InterpolateN(const PhiChart& chart, const CurvePair& pair, const ChartPoint& at) {
    const double d0 = least_distance(chart.curves[pair.first], at);
    const double d1 = least_distance(chart.curves[pair.second], at);
    const double N0 = chart.curves[pair.first].N;
    const double N1 = chart.curves[pair.second].N;
    double divisor = 0, n = 0;
    switch (pair.where) {
        case PointBetween::kBetweenCurves:
            divisor = d0 + d1;
            n = N0 - (N0 - N1) * d0 / divisor;
            break;
        case PointBetween::kBeyondLast:
            divisor = d0 - d1;
            n = N1 - (N0 - N1) * d1 / divisor;
            // A point nearer the curve before the last extrapolates the wrong way: beyond the last
            // curve the chart never gives more than that curve's N.
            n = std::min(n, N1);
            break;
        case PointBetween::kInsideFirst:
            divisor = d1 - d0;
            n = N0 + (N0 - N1) * d0 / divisor;
            break;
    }
    if (divisor == 0 || !std::isfinite(n)) return std::nullopt;
    double N = RoundToStep(n, N1 >= 1 ? 0.1 : 0.01, 0);
    // Beyond the last curve the extrapolation may fall below 0: the ground then bears nothing.
    if (!(N > 0)) N = 0;
    return N;
}

}  // namespace

double DotProduct(const ChartPoint& p1, const ChartPoint& p2, const ChartPoint& p3, const ChartPoint& p4) {
    return (p2.x - p1.x) * (p4.x - p3.x) + (p2.y - p1.y) * (p4.y - p3.y);
}

int ProjectOntoSegment(const ChartPoint& P, const ChartPoint& R, const ChartPoint& X, ChartPoint& foot) {
    const double dot = DotProduct(P, R, P, X);
    const double l2 = (P.x - R.x) * (P.x - R.x) + (P.y - R.y) * (P.y - R.y);
    if (std::fabs(l2) < 1e-10) return -1;
    const double t = dot / l2;
    foot = {(1 - t) * P.x + t * R.x, (1 - t) * P.y + t * R.y};
    return (t > 1 || t < 0) ? 1 : 0;
}

bool LiesOutsideChart(const PhiChart& chart, double eps, double tan) {
    if (!readable(chart)) return false;
    const double X = eps * 100;
    const double Y = tan * 100;
    double top = -std::numeric_limits<double>::infinity();
    double right = top;
    for (int i = 0; i < chart.curve_count; ++i) {
        const ChartCurve& c = chart.curves[i];
        for (int j = 0; j < c.point_count; ++j) {
            top = std::max(top, c.y[j]);
            right = std::max(right, c.x[j]);
        }
    }
    return Y > top || X > right;
}

bool ReadChartN(PhiChartTable& charts, int phi, double eps, double tan, double& N) {
    if (phi < 0 || phi >= kPhiCharts) return false;
    PhiChart& chart = charts[phi];
    if (!readable(chart)) return false;
    const double X = eps * 100;
    const double Y = tan * 100;

    ClearCrossings(chart);
    if (LiesOutsideChart(chart, eps, tan)) {
        // The chart shows no N there, and its curves extended would give one it does not show: the
        // ground is taken to bear nothing until the user enters N from the chart of the standard.
        N = 0;
        return true;
    }
    MarkCrossings(chart, Y);
    const std::optional<double> n = InterpolateN(chart, BracketPoint(chart, X, Y), {X, Y});
    if (!n) return false;
    N = *n;
    return true;
}

}  // namespace kova
