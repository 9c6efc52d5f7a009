// The print descriptions and the chart figure of the eccentric check, against files worked out by hand
// from the record layouts.
#include "kova_win/eccentric/check_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/chart_figure.h"
#include "kova_win/eccentric/cohesive_check.h"
#include "kova_win/eccentric/cohesive_check_report.h"
#include "kova_win/eccentric/sandy_check_report.h"
#include "platform/cp932_codec.h"
#include "report_records/drawing_records.h"
#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

EccentricLoadData load_data() {
    EccentricLoadData d;
    d.stamp = {5, 11, 25, 9, 7, 3};
    d.title = cp932_from_utf8("岸壁Ａ,第2案");
    d.V = {1000.5, 800.25};
    d.H = {123.456, 200.5};
    d.B = 10;
    d.e = {1.75, 2.25};
    d.ratio = {0.35, 0.45};
    d.k = 2.5;
    d.Co = 40;
    d.gamma = 10;
    d.overburden = 12.345;
    d.q1 = {234.745, 300};
    return d;
}

// A 30° chart of two curves: N 2.5 from (0, 10) to (10, 20), labelled at (20, 30); N 10 through
// (30, 50), (32, 45), …, (45, 0), labelled at (46, 10).
std::unique_ptr<SandyCheckValues> sandy_values() {
    auto v = std::make_unique<SandyCheckValues>();
    v->data = load_data();
    PhiChart& c = v->charts[0];
    c.curve_count = 2;
    c.curves[0] = {};
    c.curves[0].N = 2.5;
    c.curves[0].point_count = 2;
    c.curves[0].x[0] = 0, c.curves[0].y[0] = 10, c.curves[0].x[1] = 10, c.curves[0].y[1] = 20;
    c.curves[0].label_x = 20, c.curves[0].label_y = 30;
    const double x[7] = {30, 32, 34, 36, 38, 40, 45}, y[7] = {50, 45, 40, 35, 30, 20, 0};
    c.curves[1].N = 10;
    c.curves[1].point_count = 7;
    for (int j = 0; j < 7; ++j) c.curves[1].x[j] = x[j], c.curves[1].y[j] = y[j];
    c.curves[1].label_x = 46, c.curves[1].label_y = 10;
    v->N = {35.0, 12.5};
    v->qa = {1750.0, 625.0};
    v->F = {17.491, 7.81};
    v->tan = {0.25, 0.251};
    v->phi = {0, 0};
    v->Fa = {1.2, 8.0};
    return v;
}

TEST(SandyCheckReport, BothCasesAndTheFigureAsWorkedOut) {
    TempFolder folder;
    auto v = sandy_values();
    ASSERT_EQ(WriteSandyCaseReport(folder.path(), *v, 0), "");
    ASSERT_EQ(WriteSandyCaseReport(folder.path(), *v, 1), "");

    EXPECT_EQ(read_bytes(folder / "DM006SHK.PDT"), cp932_file({
                                                       "偏心傾斜荷重　　　　　〈常  時〉",
                                                       "   5  11  25   9   7   3        岸壁Ａ,第2案",
                                                       "$1  DUZ_HKG1.PFM    M_HSK06H.PZK",
                                                       "00    123.456",
                                                       "01    1000.500",
                                                       "02   0.250",
                                                       "03   1.750",
                                                       "04  10.000",
                                                       "05   0.350",
                                                       "06   35.00",
                                                       "07  1.200",
                                                       "08  1750.000",
                                                       "09  17.491",
                                                       "13  10.000",
                                                       "10  ＞",
                                                       "11  ＯＫ",
                                                       "$E",
                                                   }));
    EXPECT_EQ(read_bytes(folder / "DM106SHK.PDT"), cp932_file({
                                                       "偏心傾斜荷重　　　　　〈地震時〉",
                                                       "   5  11  25   9   7   3        岸壁Ａ,第2案",
                                                       "$1  DUZ_HKG1.PFM    M_HSK16H.PZK",
                                                       "00    200.500",
                                                       "01     800.250",
                                                       "02   0.251",
                                                       "03   2.250",
                                                       "04  10.000",
                                                       "05   0.450",
                                                       "06   12.50",
                                                       "07  8.000",
                                                       "08   625.000",
                                                       "09   7.810",
                                                       "13  10.000",
                                                       "10  ＜",
                                                       "11  ＯＵＴ",
                                                       "$E",
                                                   }));

    // px(x) = 1950 + Fix(18.91x), py(y) = 3100 − Fix(18.91y); the working point (35, 25) is
    // (1950 + 661, 3100 − 472).
    EXPECT_EQ(
        read_bytes(folder / "M_HSK06H.PZK"),
        cp932_file({
            "M_HSK06H.PZK", "46  35",
            // curves: 2 points as one line; 7 points through 0, 1 and 6
            "L 1950 2911 2139 2722 0 3", "L 2517 2155 2555 2250 0 3", "L 2555 2250 2800 3100 0 3",
            // vertical grid to tanθ 0.6 (y 1966), |ε| every 0.2 below the axis
            "L 1950 3100 1950 1966 0 2", "K 1912 3175   50   50    0 2", "0.0",
            "L 2139 3100 2139 1966 0 2",  //
            "L 2328 3100 2328 1966 0 2", "K 2290 3175   50   50    0 2", "0.2",
            "L 2517 3100 2517 1966 0 2",  //
            "L 2706 3100 2706 1966 0 2", "K 2668 3175   50   50    0 2", "0.4",
            "L 2895 3100 2895 1966 0 2",  //
            "L 3084 3100 3084 1966 0 2", "K 3046 3175   50   50    0 2", "0.6",
            "L 3273 3100 3273 1966 0 2",  //
            "L 3462 3100 3462 1966 0 2", "K 3424 3175   50   50    0 2", "0.8",
            "L 3651 3100 3651 1966 0 2",  //
            "L 3841 3100 3841 1966 0 2", "K 3804 3175   50   50    0 2", "1.0",
            // |ε| with its bars, right of the axis's end
            "K 3901 3130   60   60    0 2", "ε", "L 3901 3070 3901 3130 0 2", "L 3961 3070 3961 3130 0 2",
            // horizontal grid, tanθ every 0.1 left of the axis
            "L 1950 3100 3841 3100 0 2", "K 1850 3125   50   50    0 2", "0.0",  //
            "L 1950 2911 3841 2911 0 2", "K 1850 2936   50   50    0 2", "0.1",  //
            "L 1950 2722 3841 2722 0 2", "K 1850 2747   50   50    0 2", "0.2",  //
            "L 1950 2533 3841 2533 0 2", "K 1850 2558   50   50    0 2", "0.3",  //
            "L 1950 2344 3841 2344 0 2", "K 1850 2369   50   50    0 2", "0.4",  //
            "L 1950 2155 3841 2155 0 2", "K 1850 2180   50   50    0 2", "0.5",  //
            "L 1950 1966 3841 1966 0 2", "K 1850 1991   50   50    0 2", "0.6",  //
            // captions: tanθ above the axis's top, φ above the chart
            "K 1650 1921   60   60    0 2", "tanθ", "K 2790 1936   60   60    0 2", "φ＝30ﾟ",
            // N of the curves: (2328 − 41, 2533 + 27.5 → 2560) and (2819 − 28, 2911 + 27.5 → 2938)
            "K 2287 2560   55   55    0 2", "2.5", "K 2791 2938   55   55    0 2", "10",
            // "N=" by the last curve's N
            "K 2846 2856   55   55    0 2", "N=",
            // the working point and its 2e/B boxed below the axis
            "L 2611 2628 1950 2628 0 2", "L 2611 2628 2611 3100 0 2",  //
            "K 2548 3230   50   50    0 2", "0.350",                   //
            "L 2536 3235 2536 3175 0 2", "L 2536 3175 2686 3175 0 2",  //
            "L 2686 3175 2686 3235 0 2", "L 2686 3235 2536 3235 0 2",  //
            // its tanθ boxed left of the axis
            "K 1700 2653   50   50    0 2", "0.250",                   //
            "L 1688 2658 1688 2598 0 2", "L 1688 2598 1838 2598 0 2",  //
            "L 1838 2598 1838 2658 0 2", "L 1838 2658 1688 2658 0 2",  //
        }));
    EXPECT_EQ(read_bytes(folder / "M_HSK16H.PZK").substr(0, 22), "M_HSK16H.PZK\r\n46  35\r\n");
}

TEST(SandyCheckReport, WhatCouldNotBeComputedIsMarkedAndNeverPasses) {
    auto v = sandy_values();
    v->N[0].reset();
    v->qa[0].reset();
    v->F[0].reset();
    v->tan[0].reset();
    v->Fa[0] = 0;
    const std::vector<std::string> lines = SandyCheckReportLines(*v, 0);
    EXPECT_EQ(lines[5], "02     ***");
    EXPECT_EQ(lines[9], "06     ***");
    EXPECT_EQ(lines[11], "08       ***");
    EXPECT_EQ(lines[12], "09     ***");
    // No F to hold against Fa: no sign.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[14], "11  ＯＵＴ");
    // An N read as 0 leaves no bearing capacity: never a pass, whatever design safety factor was typed;
    // where the numbers do not show it, the verdict says why: first a required factor that sets no
    // requirement (the fields refuse one below 0), then the capacity.
    const std::pair<double, std::vector<std::string>> zeros[] = {
        {1.0, {"07  1.000", "10  ＜", "11  ＯＵＴ"}},
        {0.0, {"07  0.000", "10  ≧", "11  ＯＵＴ（所要安全率が０）"}},
        {-1.0, {"07  -1.000", "10  ＞", "11  ＯＵＴ（所要安全率が０）"}},
    };
    for (const auto& [Fa, expected] : zeros) {
        v = sandy_values();
        v->N[0] = 0.0;
        v->qa[0] = 0.0;
        v->F[0] = 0.0;
        v->Fa[0] = Fa;
        const std::vector<std::string> zero = SandyCheckReportLines(*v, 0);
        EXPECT_EQ(zero[9], "06    0.00") << Fa;
        EXPECT_EQ(zero[10], expected[0]) << Fa;
        EXPECT_EQ(zero[14], expected[1]) << Fa;
        EXPECT_EQ(zero[15], expected[2]) << Fa;
    }
}

// The sign is the one the two printed numbers satisfy, F before Fa, which F must reach ("≧" at equality);
// the verdict follows the same numbers. Fa is printed as typed, so that a fourth decimal is not rounded
// away from the comparison it decides.
TEST(SandyCheckReport, TheSignAndTheVerdictAreThoseOfThePrintedNumbers) {
    struct Case {
        double F, Fa;
        const char *Fa_line, *sign, *verdict;
    };
    const Case cases[] = {
        {17.491, 1.2, "07  1.200", "10  ＞", "11  ＯＫ"},
        {17.491, 17.491, "07  17.491", "10  ≧", "11  ＯＫ"},
        {7.81, 8.0, "07  8.000", "10  ＜", "11  ＯＵＴ"},
        {1.0, 1.0005, "07  1.0005", "10  ＜", "11  ＯＵＴ"},
        {1.001, 1.0005, "07  1.0005", "10  ＞", "11  ＯＫ"},
        // Six decimals at most: the typing limit of the field allows no more.
        {1.0, 0.9999999, "07  1.000000", "10  ≧", "11  ＯＫ"},
        {-2221111.444, 1.0, "07  1.000", "10  ＜", "11  ＯＵＴ"},
        // A required factor of 0 sets no requirement, as in every check against one.
        {0.892, 0.0, "07  0.000", "10  ＞", "11  ＯＵＴ（所要安全率が０）"},
    };
    for (const Case& k : cases) {
        auto v = sandy_values();
        v->F[0] = k.F;
        v->Fa[0] = k.Fa;
        const std::vector<std::string> l = SandyCheckReportLines(*v, 0);
        ASSERT_EQ(l.size(), 17u) << k.F << " " << k.Fa;
        EXPECT_EQ(l[10], k.Fa_line) << k.F << " " << k.Fa;
        EXPECT_EQ(l[14], k.sign) << k.F << " " << k.Fa;
        EXPECT_EQ(l[15], k.verdict) << k.F << " " << k.Fa;
    }
}

TEST(SandyCheckReport, AFileThatCannotBeWrittenIsNamedAndKeepsItsOldBytes) {
    TempFolder folder;
    auto v = sandy_values();
    fs::create_directory(folder / "M_HSK06H.PZK");
    write_bytes(folder / "DM006SHK.PDT", "old");
    EXPECT_EQ(WriteSandyCaseReport(folder.path(), *v, 0), "M_HSK06H.PZK");
    EXPECT_EQ(read_bytes(folder / "DM006SHK.PDT"), "old");
    fs::remove(folder / "M_HSK06H.PZK");
    fs::remove(folder / "DM006SHK.PDT");
    fs::create_directory(folder / "DM006SHK.PDT");
    EXPECT_EQ(WriteSandyCaseReport(folder.path(), *v, 0), "DM006SHK.PDT");
    EXPECT_EQ(ReportUnwritableText("DM006SHK.PDT"), "帳票ﾌｧｲﾙ(DM006SHK.PDT)に書き込み出来ません。");
}

TEST(ChartFigure, AWorkingPointBeyondTheFrameIsDrawnOnItsEdgeWithItsOwnValues) {
    auto v = sandy_values();
    const auto figure = [&](double ratio, double tan) {
        return written([&](std::FILE* f) {
            DrawingFile d(f, DrawingWriter::Chart);
            WriteChartFigure(d, "M_HSK06H.PZK", v->charts[0], 0, ratio, tan);
        });
    };
    // A resultant outside the base and a load steeper than the 30° chart: the point at px(100) = 3841,
    // py(60) = 1966, the corner of the frame.
    std::string f = figure(1.286, 0.955);
    EXPECT_NE(f.find("L 3841 1966 1950 1966 0 2\r\nL 3841 1966 3841 3100 0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("1.286"), std::string::npos);
    EXPECT_NE(f.find("0.955"), std::string::npos);
    // Values far off every page stay on the frame too.
    f = figure(1e300, -1e300);
    EXPECT_NE(f.find("L 3841 3100 1950 3100 0 2\r\nL 3841 3100 3841 3100 0 2\r\n"), std::string::npos);
}

// The texts of a figure of the given size, each as the room its code-page-932 bytes take.
std::vector<std::pair<kova::PageBox, std::string>> figure_texts(const kova::DrawingRecords& figure,
                                                                int size = 0) {
    std::vector<std::pair<kova::PageBox, std::string>> out;
    for (const kova::DrawingRecord& r : figure.records)
        if (r.kind == 'K' && (size == 0 || r.v[2] == size)) out.emplace_back(kova::text_box(r), r.text);
    return out;
}

TEST(ChartFigure, TheShippedChartsWriteEveryNAndEveryCaptionClear) {
    auto charts = std::make_unique<PhiChartTable>();
    RecordingPrompt prompt;
    ASSERT_EQ(LoadPhiCharts(KOVA_SAMPLE_DATA, *charts, prompt), ChartFileStatus::kRead);
    for (int phi = 0; phi < kPhiCharts; ++phi) {
        const PhiChart& chart = (*charts)[phi];
        // The curves' N clear of every line the figure draws, by 6 units: curves, grid, the working
        // point's lines at the origin.
        {
            const std::string figure = written([&](std::FILE* out) {
                DrawingFile d(out, DrawingWriter::Chart);
                WriteChartFigure(d, "M_HSK06H.PZK", chart, phi, 0, 0);
            });
            const kova::DrawingRecords f = kova::parse_drawing_records(figure);
            int labels = 0;
            for (const auto& [box, text] : figure_texts(f, 55)) {
                ++labels;
                for (const kova::DrawingRecord& r : f.records)
                    for (const kova::PageSegment& s : kova::record_segments(r))
                        EXPECT_FALSE(kova::segment_meets_box(s, box, 6))
                            << "φ index " << phi << ": N " << text << " on line " << r.line;
            }
            EXPECT_GT(labels, 8) << phi;
        }
        // No text on another, wherever the working point lies: the boxed values of the point beside the
        // axes' values and captions and the curves' N.
        for (const auto& [ratio, tan] : std::vector<std::pair<double, double>>{
                 {0, 0}, {0.882, 0.955}, {0.9, 0.05}, {1.286, 1.224}, {0.05, 0.55}, {0.45, 0.95}, {1, 1}}) {
            const auto texts = figure_texts(kova::parse_drawing_records(written([&](std::FILE* out) {
                DrawingFile d(out, DrawingWriter::Chart);
                WriteChartFigure(d, "M_HSK06H.PZK", chart, phi, ratio, tan);
            })));
            // Boxes that only touch do not overlap.
            for (std::size_t a = 0; a < texts.size(); ++a)
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    EXPECT_FALSE(kova::boxes_meet(texts[a].first, texts[b].first, -1))
                        << "φ index " << phi << " at (" << ratio << ", " << tan << "): \"" << texts[a].second
                        << "\" on \"" << texts[b].second << "\"";
        }
    }
}

TEST(ChartFigure, The45DegreeGridReachesTanPhi) {
    auto v = sandy_values();
    const auto figure = [&](int phi) {
        return written([&](std::FILE* f) {
            DrawingFile d(f, DrawingWriter::Chart);
            WriteChartFigure(d, "M_HSK06H.PZK", v->charts[0], phi, 0.1, 0.2);
        });
    };
    // 40°: rows up to tanθ 0.8, the top line at py(80) = 1588, the φ caption above it.
    std::string f = figure(2);
    EXPECT_NE(f.find("L 1950 1588 3841 1588 0 2\r\n"), std::string::npos);
    EXPECT_EQ(f.find("L 1950 1399 3841 1399 0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("K 2790 1558   60   60    0 2\r\n"), std::string::npos);
    // 45°, whose whole curves rise to tanθ 0.94: rows up to 1.0, py(100) = 1209, the tanθ caption at
    // 1209 − 45, the φ caption at 1209 − 30, vertical lines up to the top.
    f = figure(3);
    EXPECT_NE(f.find("L 1950 1399 3841 1399 0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("L 1950 1209 3841 1209 0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("K 1850 1234   50   50    0 2\r\n1.0\r\n"), std::string::npos);
    EXPECT_NE(f.find("K 1650 1164   60   60    0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("K 2790 1179   60   60    0 2\r\n"), std::string::npos);
    EXPECT_NE(f.find("L 3841 3100 3841 1209 0 2\r\n"), std::string::npos);
    EXPECT_EQ(f.find("L 1950 1020 3841 1020 0 2\r\n"), std::string::npos);
}

// Bases that carry no check: the resultant at or beyond the toe, by the |ε| the dialogs show or by the
// engine's 2e/B, and a ground reaction the run could not compute.
struct NoBase {
    const char* what;
    double e, ratio, q1;
    const char* reason;
    std::optional<double> V = std::nullopt;  // V of the case, where it is not the fixture's
};
const NoBase kNoBases[] = {
    {"|ε| 1.286", 6.43, 1.286, -9999.99, "※合力が底面の外（|ε|≧1）"},
    {"|ε| exactly 1", 5, 1, 0, "※合力が底面の外（|ε|≧1）"},
    {"2e/B of the engine at 1", 4.99, 1, 100, "※合力が底面の外（|ε|≧1）"},
    {"no reaction", 2.25, 0.45, -9999.99, "※地盤反力を算定できません"},
    // A base that lifts: the run marks its eccentricity; an earlier run wrote one beside V below 0.
    {"lifted, marked", -9999.99, -9999.99, -9999.99, "※底面が浮き上がる", -150.0},
    {"lifted, V' alone", -9999.99, -9999.99, -9999.99, "※底面が浮き上がる"},
    {"lifted, with an eccentricity", 127, 18.143, -9999.99, "※底面が浮き上がる", -150.0},
    {"V 0.000 as printed", 1.75, 0.35, 100, "※底面が浮き上がる", 0.0004},
};

TEST(SandyCheckReport, ABaseThatCarriesNoCheckFailsWithItsReasonWhateverN) {
    for (const NoBase& b : kNoBases) {
        auto v = sandy_values();
        v->data.e[1] = b.e;
        v->data.ratio[1] = b.ratio;
        v->data.q1[1] = b.q1;
        if (b.V) v->data.V[1] = *b.V;
        v->N[1] = 500.0;
        v->qa[1] = 25000.0;
        v->F[1] = 312.402;
        const std::vector<std::string> l = SandyCheckReportLines(*v, 1);
        ASSERT_EQ(l.size(), 17u) << b.what;
        EXPECT_EQ(l[9], "06  500.00") << b.what;
        EXPECT_EQ(l[12], "09  算定できません") << b.what;
        EXPECT_EQ(l[14], "11  ＯＵＴ") << b.what;
        EXPECT_EQ(l[15], std::string("14  ") + b.reason) << b.what;
        EXPECT_EQ(l[16], "$E");
        // A base that lifts has no resultant on it to be eccentric.
        const bool lifted = std::string(b.reason) == "※底面が浮き上がる";
        EXPECT_EQ(l[6], lifted ? "03     ***" : "03   " + format_fixed(b.e, 3)) << b.what;
        // The normal case is untouched.
        EXPECT_EQ(SandyCheckReportLines(*v, 0)[15], "11  ＯＫ");
        // N of a point off the chart says where it came from on such a page too, not "from the figure".
        for (auto [note, text] : {std::pair{ChartNote::kNotRead, "12  ※図表の範囲外の為、Ｎを0とした"},
                                  std::pair{ChartNote::kEntered, "12  ※図表の範囲外の為、入力されたＮ"}}) {
            v->chart_note[1] = note;
            const std::vector<std::string> off = SandyCheckReportLines(*v, 1);
            ASSERT_EQ(off.size(), 18u) << b.what;
            EXPECT_EQ(off[14], "11  ＯＵＴ") << b.what;
            EXPECT_EQ(off[15], text) << b.what;
            EXPECT_EQ(off[16], std::string("14  ") + b.reason) << b.what;
        }
    }
}

TEST(CohesiveCheckReport, ABaseThatCarriesNoCheckPrintsNoReactionAndFails) {
    for (const NoBase& b : kNoBases) {
        CohesiveCheckValues v;
        v.data = load_data();
        v.data.e[0] = b.e;
        v.data.ratio[0] = b.ratio;
        v.data.q1[0] = b.q1;
        if (b.V) v.data.V[0] = *b.V;
        v.Nc = {50.0, 5.0};
        v.qa = {500.0, 150.0};
        const std::vector<std::string> l = CohesiveCheckReportLines(v, 0, 1.0);
        ASSERT_EQ(l.size(), 21u) << b.what;
        // The page without the reaction's unit; a case that computes keeps the page with it.
        EXPECT_EQ(l[2], "$1  DUZ_HKG3.PFM") << b.what;
        EXPECT_EQ(CohesiveCheckReportLines(v, 1, 1.0)[2], "$1  DUZ_HKG2.PFM") << b.what;
        EXPECT_EQ(l[16], "13    500.000") << b.what;
        EXPECT_EQ(l[17], "15  算定できません") << b.what;
        EXPECT_EQ(l[18], "16  ＯＵＴ") << b.what;
        EXPECT_EQ(l[19], std::string("17  ") + b.reason) << b.what;
        const bool lifted = std::string(b.reason) == "※底面が浮き上がる";
        EXPECT_EQ(l[8], lifted ? "05     ***"
                               : "05  " + std::string(6 - format_fixed(b.ratio, 3).size(), ' ') +
                                     format_fixed(b.ratio, 3))
            << b.what;
        // No comparison with the placeholder: no sign anywhere.
        for (const std::string& line : l) EXPECT_NE(line.substr(0, 4), "14  ") << b.what;
    }
}

// qa before q1, which must stay at or below it: the sign is the one the printed numbers satisfy ("≧"
// at equality), the verdict follows them, and a reaction below 0 never passes: where the numbers do not
// show the failure, the verdict gives its reason.
TEST(CohesiveCheckReport, TheSignAndTheVerdictAreThoseOfThePrintedNumbers) {
    struct Case {
        double qa, q1;
        const char *q1_line, *sign, *verdict;
    };
    const Case cases[] = {
        {200, 200, "15    200.000", "14  ≧", "16  Ｏ.Ｋ."},
        {500, 234.745, "15    234.745", "14  ＞", "16  Ｏ.Ｋ."},
        {32.345, 300, "15    300.000", "14  ＜", "16  ＯＵＴ"},
        {300, -5, "15     -5.000", "14  ＞", "16  ＯＵＴ（前趾の地盤反力が負）"},
        {-5, -5, "15     -5.000", "14  ≧", "16  ＯＵＴ（前趾の地盤反力が負）"},
        {-10, -5, "15     -5.000", "14  ＜", "16  ＯＵＴ"},
        {0, 0, "15      0.000", "14  ≧", "16  Ｏ.Ｋ."},
    };
    for (const Case& k : cases) {
        CohesiveCheckValues v;
        v.data = load_data();
        v.data.q1[0] = k.q1;
        v.Nc = {5.0, 5.0};
        v.qa = {k.qa, 150.0};
        const std::vector<std::string> l = CohesiveCheckReportLines(v, 0, 1.0);
        ASSERT_EQ(l.size(), 21u) << k.qa << " " << k.q1;
        EXPECT_EQ(l[2], "$1  DUZ_HKG2.PFM");
        EXPECT_EQ(l[17], k.q1_line) << k.qa << " " << k.q1;
        EXPECT_EQ(l[18], k.sign) << k.qa << " " << k.q1;
        EXPECT_EQ(l[19], k.verdict) << k.qa << " " << k.q1;
    }
}

TEST(CohesiveCheckReport, AsWorkedOut) {
    TempFolder folder;
    CohesiveCheckValues v;
    v.data = load_data();
    v.data.H = {150, 200.5};
    v.data.V = {600, 800.25};
    v.data.e = {0.5, 2.25};
    v.data.B = 8;
    v.data.ratio = {0.125, 0.45};
    v.Nc = {5.56, std::nullopt};
    v.qa = {234.745, std::nullopt};
    ASSERT_EQ(WriteCohesiveCaseReport(folder.path(), v, 0, 1.0), "");
    // tanθ 150/600 = 0.250; Bk/Co = 8·2.5/40 = 0.50; qa equal to q1 passes, with the sign it satisfies.
    EXPECT_EQ(read_bytes(folder / "DM006SHK.PDT"), cp932_file({
                                                       "偏心傾斜荷重　　　　　〈常  時〉",
                                                       "   5  11  25   9   7   3        岸壁Ａ,第2案",
                                                       "$1  DUZ_HKG2.PFM",
                                                       "00    150.000",
                                                       "01     600.000",
                                                       "02   0.250",
                                                       "03   0.500",
                                                       "04   8.000",
                                                       "05   0.125",
                                                       "06   8.000",
                                                       "07   2.50",
                                                       "08   40.00",
                                                       "09    0.50",
                                                       "10    5.56",
                                                       "11   1.000",
                                                       "12    12.345",
                                                       "13    234.745",
                                                       "15    234.745",
                                                       "14  ≧",
                                                       "16  Ｏ.Ｋ.",
                                                       "$E",
                                                   }));
    const std::vector<std::string> seismic = CohesiveCheckReportLines(v, 1, 2.0);
    EXPECT_EQ(seismic[0], "偏心傾斜荷重　　　　　〈地震時〉");
    EXPECT_EQ(seismic[13], "10     ***");
    EXPECT_EQ(seismic[14], "11   2.000");
    EXPECT_EQ(seismic[16], "13        ***");
    // No qa to hold the reaction against: no sign.
    ASSERT_EQ(seismic.size(), 20u);
    EXPECT_EQ(seismic[18], "16  ＯＵＴ");
    // Co 0 leaves Bk/Co uncomputed.
    v.data.Co = 0;
    EXPECT_EQ(CohesiveCheckReportLines(v, 0, 1.0)[12], "09     ***");
}

// The base cohesion is printed with the decimals that show it, so that Bk/Co and qa beside it follow
// from the Co printed: a Co of 0.001 is not "0.00" beside a Bk/Co of 28000.00.
TEST(CohesiveCheckReport, TheBaseCohesionShowsTheDigitsBkCoAndQaAreComputedFrom) {
    struct Case {
        double Co;
        std::vector<std::string> lines;  // Co, Bk/Co, qa
        const char* verdict;
    };
    const Case cases[] = {
        {40, {"08   40.00", "09    0.50", "13    234.745"}, "16  Ｏ.Ｋ."},
        {0.001, {"08   0.001", "09  20000.00", "13     12.351"}, "16  ＯＵＴ"},
        {64.125, {"08  64.125", "09    0.31", "13    368.880"}, "16  Ｏ.Ｋ."},
        {0.5, {"08    0.50", "09   40.00", "13     15.125"}, "16  ＯＵＴ"},
        {-0.001, {"08  -0.001", "09     ***", "13        ***"}, "16  ＯＵＴ（底面の粘着力 Ｃo が ０ 以下）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Co);
        CohesiveCheckValues v;
        v.data = load_data();
        v.data.B = 8;
        v.data.Co = c.Co;
        v.Nc = {5.56, std::nullopt};
        double Fs = 1.0;
        v.qa = {CohesiveBearingCapacity(v.Nc[0], c.Co, v.data.overburden, Fs), std::nullopt};
        const std::vector<std::string> lines = CohesiveCheckReportLines(v, 0, Fs);
        ASSERT_GE(lines.size(), 19u);
        EXPECT_EQ(std::vector<std::string>({lines[11], lines[12], lines[16]}), c.lines);
        EXPECT_EQ(lines[lines.size() - 2], c.verdict);
    }
}

// Fs is printed with the digits qa beside it was computed with, as the bearing page of the run prints
// the same factor: 1.2345, not 1.235. One held beyond six decimals is taken as printed, so that qa follows
// from the Fs beside it: 5.56 × 5400 / 1.2345 + 12.345 = 24333.123 (1.2345004 gave 24333.115).
TEST(CohesiveCheckReport, TheFactorShowsTheDigitsQaIsComputedWith) {
    const struct {
        double Fs;
        const char* printed;
        const char* qa;
    } cases[] = {
        {1.2345, "11  1.2345", "13  24333.123"},    {2.5, "11   2.500", "13  12021.945"},
        {1.2345004, "11  1.2345", "13  24333.123"}, {3.1410004, "11   3.141", "13   9571.084"},
        {0.9999996, "11   1.000", "13  30036.345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fs);
        CohesiveCheckValues v;
        v.data = load_data();
        v.data.B = 8;
        v.data.Co = 5400;
        v.Nc = {5.56, std::nullopt};
        double Fs = c.Fs;
        v.qa = {CohesiveBearingCapacity(v.Nc[0], v.data.Co, v.data.overburden, Fs), std::nullopt};
        const std::vector<std::string> lines = CohesiveCheckReportLines(v, 0, Fs);
        ASSERT_GE(lines.size(), 17u);
        EXPECT_EQ(lines[14], c.printed);
        EXPECT_EQ(lines[16], c.qa);
    }
}

}  // namespace
}  // namespace kova::test
