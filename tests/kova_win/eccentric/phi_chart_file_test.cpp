/*
 * Tests that chart files are read into fixed-capacity PhiChart arrays or refused, and what
 * LoadPhiCharts does on a missing or refused file. A refused file leaves its chart with no curves.
 * Loading stops at the failing file, after one prompt box, and leaves later table entries as they
 * were. The sample charts are checked against the curve model and the curve order that reading N
 * depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "kova_win/eccentric/chart_reading.h"
#include "kova_win/eccentric/phi_chart.h"
#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

TEST(PhiChartFile, ItemsAreReadWhateverTheLineLayout) {
    TempFolder folder;
    // Text after the last declared curve still yields kRead, so reading stops once the declared
    // curves are read.
    write_bytes(folder / "FAI30.CSV", vertical_curves_chart() + "anything after the last curve\r\n");
    auto chart = std::make_unique<PhiChart>();
    ASSERT_EQ(ReadPhiChartFile(folder / "FAI30.CSV", *chart), ChartFileStatus::kRead);
    ASSERT_EQ(chart->curve_count, 3);
    const ChartCurve& c = chart->curves[2];
    EXPECT_EQ(c.N, 10);
    EXPECT_EQ(c.point_count, 2);
    EXPECT_EQ(c.label_x, 65);
    EXPECT_EQ(c.label_y, 50);
    EXPECT_EQ(c.x[0], 60);
    EXPECT_EQ(c.y[0], 100);
    EXPECT_EQ(c.x[1], 60);
    EXPECT_EQ(c.y[1], 0);
    EXPECT_EQ(chart->curves[1].label_x, 45);
}

// A chart of `curves` curves of `points` points each, the points all (0, 0).
std::string chart_text(int curves, int points) {
    // For example, chart_text(2, 1) gives "2\r\n1,1,0,0\r\n0,0\r\n1,1,0,0\r\n0,0\r\n": a count
    // line, then a header line and point lines for each curve.
    std::string s = std::to_string(curves) + "\r\n";
    for (int i = 0; i < curves; ++i) {
        s += "1," + std::to_string(points) + ",0,0\r\n";
        for (int j = 0; j < points; ++j) s += "0,0\r\n";
    }
    return s;
}

TEST(PhiChartFile, ChartsTheArraysCannotHoldAreRefusedAndLeaveNoCurve) {
    struct Case {
        const char* what;
        std::string text;
        ChartFileStatus status;
    };
    // These cases sit on both sides of the array limits: 25 curves of 125 points are read, while a
    // 26th curve or a 126th point is refused. Fewer than two curves, or fewer than two points in a
    // curve, are refused too. substr(0, 30) cuts chart_text(3, 4) inside the first curve's fourth
    // point: the count and header take 12 characters, and three points bring it to 27.
    const Case cases[] = {
        {"25 curves of 125 points", chart_text(25, 125), ChartFileStatus::kRead},
        {"26 curves", chart_text(26, 2), ChartFileStatus::kRefused},
        {"126 points", chart_text(2, 126), ChartFileStatus::kRefused},
        {"one curve", chart_text(1, 2), ChartFileStatus::kRefused},
        {"a curve of one point", chart_text(2, 1), ChartFileStatus::kRefused},
        {"a negative count", "-3\r\n", ChartFileStatus::kRefused},
        {"ends before its points", chart_text(3, 4).substr(0, 30), ChartFileStatus::kRefused},
        {"an item that is no number", "2\r\n1,2,0,0\r\n0,0,x,0\r\n", ChartFileStatus::kRefused},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        write_bytes(folder / "FAI30.CSV", c.text);
        auto chart = std::make_unique<PhiChart>();
        // Set to 9 so the test can see that a refused read resets the count to 0 and does not
        // leave the old value.
        chart->curve_count = 9;
        EXPECT_EQ(ReadPhiChartFile(folder / "FAI30.CSV", *chart), c.status) << c.what;
        if (c.status == ChartFileStatus::kRefused) {
            EXPECT_EQ(chart->curve_count, 0) << c.what;
        }
    }
}

TEST(LoadPhiCharts, AMissingChartIsNamedInTheInstallationsOwnBox) {
    TempFolder folder;
    fill_check_folder(folder);
    fs::remove(folder / "FAI35.CSV");
    auto table = std::make_unique<PhiChartTable>();
    (*table)[2].curve_count = 5;  // of an earlier reading
    RecordingPrompt prompt;
    EXPECT_EQ(LoadPhiCharts(folder.path(), *table, prompt), ChartFileStatus::kMissing);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "--- ERROR ---\n\r\n\rデータファイルFAI35.CSVが開けません!\n\r");
    EXPECT_EQ(prompt.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(prompt.boxes[0].style, 16u);
    EXPECT_EQ((*table)[0].curve_count, 3);
    EXPECT_EQ((*table)[2].curve_count, 5);  // not reached: it keeps what it held
}

TEST(LoadPhiCharts, ARefusedChartStopsTheReadingWithAClearBox) {
    TempFolder folder;
    fill_check_folder(folder);
    // FAI40 is chart 2. Chart 1 before it is read, chart 2 is cleared by the refusal, and chart 3
    // is never read.
    write_bytes(folder / "FAI40.CSV", chart_text(26, 2));
    auto table = std::make_unique<PhiChartTable>();
    RecordingPrompt prompt;
    EXPECT_EQ(LoadPhiCharts(folder.path(), *table, prompt), ChartFileStatus::kRefused);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_NE(prompt.boxes[0].text.find("FAI40.CSV"), std::string::npos);
    EXPECT_EQ(prompt.boxes[0].style, 48u);
    EXPECT_EQ((*table)[1].curve_count, 3);
    EXPECT_EQ((*table)[2].curve_count, 0);
    EXPECT_EQ((*table)[3].curve_count, 0);
}

// Where the horizontal line at y crosses the curve first, walking from its first point; NaN when not.
double crossing(const ChartCurve& c, double y) {
    if (c.y[0] < y) return std::nan("");
    for (int j = 0; j + 1 < c.point_count; ++j) {
        const double y0 = c.y[j], y1 = c.y[j + 1];
        // A product of 0 or less puts y between y0 and y1, ends included. Skipping flat segments
        // avoids dividing by zero. For example, a segment from (60, 100) to (60, 0) at y 50 gives
        // x 60.
        if ((y0 - y) * (y1 - y) <= 0 && y0 != y1)
            return c.x[j] + (c.x[j + 1] - c.x[j]) * (y - y0) / (y1 - y0);
    }
    return std::nan("");
}

// Each sample chart has whole curves, as the model of data/README.md draws them: every curve of constant
// N begins at |ε| 0 at tanθ = tan φ·(1 − √(N/N0)), whatever the height of the printed chart, and ends
// at tanθ 0 at |ε| = 1 − √(N/N0).
TEST(SampleCharts, HaveWholeCurvesFromEpsZeroToTanZero) {
    // The model N0 of each chart, in the order of kPhiChartFiles: 30°, 35°, 40° and 45°.
    const double N0[kPhiCharts] = {18, 40, 90, 250};
    for (int phi = 0; phi < kPhiCharts; ++phi) {
        SCOPED_TRACE(kPhiChartFiles[phi]);
        auto chart = std::make_unique<PhiChart>();
        ASSERT_EQ(ReadPhiChartFile(fs::path(KOVA_SAMPLE_DATA) / kPhiChartFiles[phi], *chart),
                  ChartFileStatus::kRead);
        const double tan_phi = std::tan((30 + 5 * phi) * std::numbers::pi / 180);
        for (int i = 0; i < chart->curve_count; ++i) {
            const ChartCurve& c = chart->curves[i];
            // For example, N = N0/4 gives s 0.5. The curve then starts at y = 50·tanφ and ends at
            // x = 50, on the chart's 0–100 scale.
            const double s = std::sqrt(c.N / N0[phi]);
            EXPECT_EQ(c.x[0], 0) << "N " << c.N;
            EXPECT_NEAR(c.y[0], 100 * tan_phi * (1 - s), 0.005) << "N " << c.N;
            EXPECT_NEAR(c.x[c.point_count - 1], 100 * (1 - s), 0.005) << "N " << c.N;
            EXPECT_EQ(c.y[c.point_count - 1], 0) << "N " << c.N;
        }
    }
}

TEST(SampleCharts, KeepTheOrderTheReadingExpects) {
    for (const char* name : kPhiChartFiles) {
        SCOPED_TRACE(name);
        auto chart = std::make_unique<PhiChart>();
        ASSERT_EQ(ReadPhiChartFile(fs::path(KOVA_SAMPLE_DATA) / name, *chart), ChartFileStatus::kRead);
        ASSERT_GE(chart->curve_count, 2);
        for (int i = 0; i < chart->curve_count; ++i) {
            const ChartCurve& c = chart->curves[i];
            for (int j = 1; j < c.point_count; ++j) EXPECT_LE(c.y[j], c.y[0]) << "curve " << i;
            if (i > 0) {
                EXPECT_LT(c.N, chart->curves[i - 1].N) << "curve " << i;
            }
        }
        for (double y = 0; y <= 100; y += 2.5) {
            double prev = -1;
            for (int i = 0; i < chart->curve_count; ++i) {
                const double x = crossing(chart->curves[i], y);
                if (std::isnan(x)) continue;
                EXPECT_GT(x, prev) << "curve " << i << " at y " << y;
                prev = x;
            }
        }
    }
    auto table = std::make_unique<PhiChartTable>();
    RecordingPrompt prompt;
    EXPECT_EQ(LoadPhiCharts(KOVA_SAMPLE_DATA, *table, prompt), ChartFileStatus::kRead);
    // A plausible reading: near the origin N comes close to the model's N0 of the 30° sample.
    double N = 0;
    ASSERT_TRUE(ReadChartN(*table, 0, 0.05, 0.02, N));
    EXPECT_GT(N, 10);
    EXPECT_LT(N, 18);
}

}  // namespace
}  // namespace kova::test
