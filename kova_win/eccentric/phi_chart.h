#pragma once
// The bearing-capacity charts of sandy ground, one per friction angle φ (30°, 35°, 40°, 45°), installed
// in the program folder as "FAI30.CSV" to "FAI45.CSV". A chart is a set of curves of constant N on the
// plane of |ε| × 100 (x) and tanθ × 100 (y).
//
// File layout, numbers one item at a time separated by commas or line ends (the line layout is free):
// the curve count; then for each curve its N, its point count n, the x and y of its label, and its n
// points as x, y pairs. Anything after the last curve is not read. The reading of N expects the curves
// in order: along any horizontal line the crossings of successive curves lie at increasing x, and the
// first point of each curve is its highest.

#include <array>
#include <filesystem>

#include "kova_win/design/user_prompt.h"

namespace kova {

inline constexpr int kMaxChartCurves = 25;
inline constexpr int kMaxCurvePoints = 125;
inline constexpr int kPhiCharts = 4;
// The chart files by φ index (0 = 30°, 1 = 35°, 2 = 40°, 3 = 45°).
inline constexpr std::array<const char*, kPhiCharts> kPhiChartFiles = {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV",
                                                                       "FAI45.CSV"};

struct ChartCurve {
    double N = 0;
    int point_count = 0;
    std::array<double, kMaxCurvePoints> x{};
    std::array<double, kMaxCurvePoints> y{};
    // The crossing with the working line of the last reading.
    int crossed = 0;
    double cross_x = 0;
    double cross_y = 0;
    // Where the figure writes the curve's N, in chart units.
    double label_x = 0;
    double label_y = 0;
};

struct PhiChart {
    int curve_count = 0;
    std::array<ChartCurve, kMaxChartCurves> curves{};
};

using PhiChartTable = std::array<PhiChart, kPhiCharts>;

enum class ChartFileStatus { kRead, kMissing, kRefused };

// Reads one chart file. A chart of fewer than 2 or more than 25 curves, a curve of fewer than 2 or more
// than 125 points, a file that ends early or holds an item that is no number is refused; `chart` is
// then emptied (no curve), so that nothing is read from a chart that was not read whole.
ChartFileStatus ReadPhiChartFile(const std::filesystem::path& file, PhiChart& chart);

// Reads the four charts of the folder in φ order and stops at the first that is missing or refused,
// after its box; the charts not reached keep what they held. A missing chart's box is the installation's
// own: "--- ERROR ---", two line breaks, "データファイル", the name, "が開けません!" and a line break,
// each line break LF CR.
ChartFileStatus LoadPhiCharts(const std::filesystem::path& folder, PhiChartTable& table, UserPrompt& prompt);

// The text of the box of a missing chart file.
std::string MissingChartText(const char* name);

}  // namespace kova
