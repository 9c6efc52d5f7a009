// FENTOLA run on calculation files written by the design's own writer: the print description, one whole
// figure worked out by hand, the piece order of the block engine, every block type and improvement shape,
// and the two failures (a part that cannot be cut, a section of no extent).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engines/common/figure_labels.h"
#include "engines/common/figure_page.h"
#include "engines/fentola/division_scale.h"
#include "report_records/drawing_records.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/division_drawing_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/fentola/figure_designs.h"

using namespace kova::engine;

namespace {
using namespace figure_test;
using namespace kova::test;
using Lines = std::vector<std::string>;

const std::filesystem::path kFentola = program_path("FENTOLA");

EngineRun run(const std::filesystem::path& program, const EngineFolder& folder) {
    RunOptions options;
    options.message_pipe = true;  // boxes of every caption
    return run_engine(program, folder, options);
}

// The header line of the default clock (2006-03-24 08:00:00) with the title "FIG".
const char* const kHeader = "   6   3  24   8   0   0        FIG";

TEST(FentolaRun, NormalCaseOnlyNamesThreeFiguresAndLeavesTheSeismicFigureAlone) {
    auto d = figure_design();
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -20, 12, 10);
    label_in_middle(*d, 0);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    folder.put("M_SEN2DV.PZK", "old figure\r\n");
    EngineRun r = run(kFentola, folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(r.boxes.empty()) << r.out;
    EXPECT_TRUE(
        same_bytes(folder.read("DMBLOCKZ.PDT"),
                   cp932_lines({"ブロック分割図、浮力部分分割図", kHeader, "$1                  M_BLKDV.PZK",
                                "$1                  M_FRKDV.PZK", "$1                  M_SEN1DV.PZK"})));
    EXPECT_EQ(folder.read("M_SEN2DV.PZK"), "old figure\r\n");
    for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK", "M_SEN1DV.PZK"}) {
        const Lines lines = lines_of(folder.read(name));
        ASSERT_GT(lines.size(), 9u) << name;
        EXPECT_EQ(lines[0], name);
    }
    EXPECT_EQ(lines_of(folder.read("M_SEN1DV.PZK"))[8], cp932("《 せ ん 断 の 検 討 (常 時)  分 割 図 》"));
}

// The improved body A (0, -10) 20 x 6 and the polygon block B from (0, -4) with the vertices (0, 0),
// (0, 4), (4, 4), (8, 0), equal unit weights; H.W.L. -1, L.W.L. -3, R.W.L. -2; no soil layers and no
// dimension points. Extent 20 x 10: s = 200, w = 4000, Y0 = 4895, X0 = 3600; page x = 3600 -
// trunc((y + 10) 200), page y = 4895 - trunc(200 x).
TEST(FentolaRun, BlockDivisionFigureOfASmallDesign) {
    auto d = figure_design();
    d->tide_level = {-1, -3, -2};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -10, 20, 6);
    label_in_middle(*d, 0);
    polygon(*d, 1, kova::kBlockPolygon, "WALL", 0, -4, {0, 0, 4, 8}, {0, 4, 4, 0}, 20, 10, 20);
    label_in_middle(*d, 1);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(kFentola, folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;

    Lines expected = {
        "M_BLKDV.PZK", "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3",
        "K  325 6000  150  150   90 2", "《 ブ ロ ッ ク 分 割 図 》",
        // levels by falling elevation: top 0 (page x 1600), H.W.L. 1800, R.W.L. 2000, L.W.L. 2200, bottom
        // -10 (3600); all at least 112 apart. Labels from Ys = 4995; texts at 4995 + 70 + 35, running 455
        // back from there. Those that would run into the outline's sea-side edge at page y 4895 (a heavy
        // line, kept 24 clear) slide along their leaders in steps of 5 until their letters begin at 4920:
        // 5375 (the top's label, 14 beside block B's top edge, as well).
        "L 1600 4995 1600 5450 0 2", "K 1586 5375   70   70   90 2", "       +0.000",
        "L 1800 4995 1800 5810 0 2", "K 1786 5375   70   70   90 2", "H.W.L  -1.000"};
    auto add = [&](const Lines& more) { expected.insert(expected.end(), more.begin(), more.end()); };
    add(water_level_mark(1800, 5700));
    add({"L 2000 4995 2000 5810 0 2", "K 1986 5375   70   70   90 2", "R.W.L  -2.000"});
    add(water_level_mark(2000, 5700));
    add({"L 2200 4995 2200 5810 0 2", "K 2186 5375   70   70   90 2", "L.W.L  -3.000"});
    add(water_level_mark(2200, 5700));
    add({"L 3600 4995 3600 5450 0 2", "K 3586 5375   70   70   90 2", "      -10.000",
         // body A: corners (0, -10) (0, -4) (20, -4) (20, -10); letter at (10, -7) -> (3000, 2895) + 35, + 17
         "L 3600 4895 2400 4895 0 3", "L 2400 4895 2400  895 0 3", "L 2400  895 3600  895 0 3",
         "L 3600  895 3600 4895 0 3", "K 3035 2912   70   70   90 2", "A",
         // block B: (0, -4) (0, 0) (4, 0) (8, -4); letter at the vertices' mean (3, -2) -> (2000, 4295)
         "L 2400 4895 1600 4895 0 3", "L 1600 4895 1600 4095 0 3", "L 1600 4095 2400 3295 0 3",
         "L 2400 3295 2400 4895 0 3", "K 2035 4312   70   70   90 2", "B",
         // its pieces: the rectangle 0..4 x -4..0 (centroid (2, -2) -> (2000, 4495)), then the triangle
         // (4, 0) (4, -4) (8, -4) (centroid (16/3, -8/3) -> (3600 - 1466, 4895 - 1066)), each + 25 and + 12
         "K 2025 4507   50   50   90 2", "1", "K 2159 3841   50   50   90 2", "2",
         // the rectangle's top, right side and bottom as cut lines
         "L 1600 4895 1600 4095 1 1", "L 1600 4095 2400 4095 1 1", "L 2400 4095 2400 4895 1 1"});
    const std::string bytes = folder.read("M_BLKDV.PZK");
    std::vector<std::string> utf8;
    for (const std::string& l : expected) utf8.push_back(l);
    EXPECT_TRUE(same_bytes(bytes, cp932_lines(utf8)));
}

// The rows of the block engine's weight table of a block: (number, x, y) of each piece.
struct Row {
    int number;
    double x, y;
};

std::vector<Row> weight_rows(const std::string& pdt, const std::string& name) {
    const Lines lines = lines_of(pdt);
    std::vector<Row> rows;
    std::size_t i = 0;
    const std::string opening = cp932("00  《" + name + "》 ");
    while (i < lines.size() && lines[i] != opening) ++i;
    for (; i < lines.size() && lines[i] != "$0  DUZ_BK02.PFM"; ++i) {
        if (lines[i] == "$0  DUZ_BK01.PFM") rows.push_back({0, 0, 0});
        if (rows.empty()) continue;
        if (lines[i].rfind("00  ", 0) == 0) rows.back().number = std::atoi(lines[i].c_str() + 4);
        if (lines[i].rfind("06  ", 0) == 0) rows.back().x = std::atof(lines[i].c_str() + 4);
        if (lines[i].rfind("07  ", 0) == 0) rows.back().y = std::atof(lines[i].c_str() + 4);
    }
    return rows;
}

// The piece numbers of a figure: K records in the number size, with their text.
struct Number {
    int x, y;
    std::string text;
};

std::vector<Number> piece_numbers(const std::string& figure) {
    const Lines lines = lines_of(figure);
    std::vector<Number> numbers;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        int x = 0, y = 0, h = 0, w = 0, angle = 0, pen = 0;
        if (std::sscanf(lines[i].c_str(), "K %d %d %d %d %d %d", &x, &y, &h, &w, &angle, &pen) == 6 &&
            h == 50 && w == 50)
            numbers.push_back({x, y, lines[i + 1]});
    }
    return numbers;
}

// Whether a line of the figure comes within the touch clearance of a piece number at (x, y).
bool touches_a_line(const std::string& figure, int x, int y, const std::string& text) {
    const kova::PageBox box = kova::text_box(x, y, 50, 50, 90, text);
    for (const kova::DrawingRecord& r : kova::parse_drawing_records(figure).records)
        for (const kova::PageSegment& s : kova::record_segments(r))
            if (kova::segment_meets_box(s, box, kova::engine::kTouchClearance)) return true;
    return false;
}

TEST(FentolaRun, PiecesOfAPolygonBlockComeInTheBlockEnginesOrder) {
    // A wall with a stepped and sloping back, cut by the residual water level 0.5 into parts of
    // different unit weights: eight pieces in the block engine's table.
    auto d = figure_design();
    d->tide_level = {1.0, -1.0, 0.5};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -20, 12, 10, 18, 8, 18);
    label_in_middle(*d, 0);
    polygon(*d, 1, kova::kBlockPolygon, "WALL", 0, -10, {0, 0, 1, 1, 3, 5, 6, 6}, {0, 12, 12, 9, 8, 5, 4, 0},
            19, 10, 20);
    label_in_middle(*d, 1);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    for (const char* program : {"TOMBARI", "FENTOLA"}) {
        EngineRun r = run(program_path(program), folder);
        ASSERT_EQ(r.exit_code, 0) << program << r.out;
    }
    const std::vector<Row> rows = weight_rows(folder.read("DM000BLK.PDT"), "WALL");
    const std::vector<Number> numbers = piece_numbers(folder.read("M_BLKDV.PZK"));
    ASSERT_GE(rows.size(), 4u);
    ASSERT_EQ(numbers.size(), rows.size());
    // Extent 0..12 by -20..2: the page of the figure.
    FigurePage page;
    page.xmin = 0, page.xmax = 12, page.ymin = -20, page.ymax = 2;
    fit_division_scale(page);
    const std::string figure = folder.read("M_BLKDV.PZK");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
        // At its piece's centroid (the table rounds it to 0.001: the page point may differ by one unit);
        // a number that a line would touch there stands a step or two off it, clear of every line.
        const int len = static_cast<int>(numbers[i].text.size());
        const int x = page.page_x(rows[i].y) + 25, y = page.page_y(rows[i].x) + len * 50 / 4;
        const int leeway = touches_a_line(figure, x, y, numbers[i].text) ? 50 : 1;
        EXPECT_NEAR(numbers[i].x, x, leeway) << i;
        EXPECT_NEAR(numbers[i].y, y, leeway) << i;
        EXPECT_FALSE(touches_a_line(figure, numbers[i].x, numbers[i].y, numbers[i].text)) << i;
    }
}

class EveryShape : public ::testing::TestWithParam<int> {};

TEST_P(EveryShape, EveryBlockTypeIsDrawnInAllFourFigures) {
    auto d = quay_on_every_shape(GetParam());
    rectangle(*d, 3, kova::kBlockRectangle, "RECT", 6, -10, 4, 3);
    label_in_middle(*d, 3);
    other_block_types(*d, 4);
    layers(*d, 0, {-10, -15});
    layers(*d, 1, {2, -5, -12, -22});
    // shear planes at x 3.072 (normal) and 1.598 (seismic), through the wall
    d->check_pt[kova::kNormalCase] = {10, 2, 3, 0, 100, 0};
    d->check_pt[kova::kSeismicCase] = {10, 2, 3, 5, 100, 0};
    d->dim_cnt = {3, 2};
    d->dim_x[0][0] = 0, d->dim_x[0][1] = 5, d->dim_x[0][2] = 12.5;
    d->dim_x[1][0] = 0, d->dim_x[1][1] = 12;
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(kFentola, folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(r.boxes.empty()) << r.out;
    const Lines pdt = lines_of(folder.read("DMBLOCKZ.PDT"));
    ASSERT_EQ(pdt.size(), 6u);
    EXPECT_EQ(pdt[5], "$1                  M_SEN2DV.PZK");
    for (const char* name : {"M_BLKDV.PZK", "M_FRKDV.PZK", "M_SEN1DV.PZK", "M_SEN2DV.PZK"}) {
        const std::vector<Number> numbers = piece_numbers(folder.read(name));
        EXPECT_FALSE(numbers.empty()) << name;
        // nine blocks, nine letters
        int letters = 0;
        const Lines lines = lines_of(folder.read(name));
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("K", 0) == 0 && lines[i].find("   70   70   90 2") != std::string::npos &&
                lines[i + 1].size() == 1)
                ++letters;
        EXPECT_EQ(letters, 9) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ImprovementShapes, EveryShape,
                         ::testing::Values(kova::kBlockForm, kova::kWallForm, kova::kTangentCircles,
                                           kova::kGridForm));

TEST(FentolaRun, APartThatCannotBeCutIsReportedAndTheFiguresAreWrittenOn) {
    auto d = figure_design();
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -20, 12, 10);
    label_in_middle(*d, 0);
    polygon(*d, 1, kova::kBlockPolygon, "BOW", 0, -10, {0, 2, 2, 0}, {0, 2, 0, 2}, 18, 10, 18);
    label_in_middle(*d, 1);
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(kFentola, folder);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    ASSERT_FALSE(r.boxes.empty());
    for (const MessageBoxSeen& box : r.boxes) {
        EXPECT_EQ(box.caption, "error");
        EXPECT_EQ(box.text, " ERROR:ブロック分割 \\n《BOW》");
    }
    EXPECT_EQ(lines_of(folder.read("DMBLOCKZ.PDT")).size(), 5u);
    EXPECT_FALSE(lines_of(folder.read("M_SEN1DV.PZK")).empty());
}

TEST(FentolaRun, ASectionWithoutBlocksEndsWithAnErrorBeforeAnythingIsWritten) {
    auto d = figure_design();
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    EngineRun r = run(kFentola, folder);
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u) << r.out;
    EXPECT_EQ(r.boxes[0].caption, "error");
    EXPECT_EQ(r.boxes[0].text.rfind("M_BLKDV.PZK：", 0), 0u) << r.boxes[0].text;
    EXPECT_FALSE(folder.exists("DMBLOCKZ.PDT"));
    EXPECT_FALSE(folder.exists("M_BLKDV.PZK"));
}

TEST(FentolaRun, AFigureStoppedOnTheWayLeavesNoFileUnderItsName) {
    // A wall whose top zigzags across the residual water level 90 times: its part above the water has
    // more points than a part may hold, and the run stops inside the block division figure.
    auto d = figure_design();
    d->tide_level = {1.5, 0, 0.5};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -20, 20, 15);
    label_in_middle(*d, 0);
    std::vector<double> x{0}, y{0};
    for (int i = 0; i < 90; ++i) {
        x.push_back(0.2 * i);
        y.push_back(i % 2 == 0 ? 6.0 : 5.0);
    }
    x.push_back(x.back());
    y.push_back(0);
    polygon(*d, 1, kova::kBlockPolygon, "COMB", 0, -5, x, y);
    label_in_middle(*d, 1);
    EngineFolder folder;
    folder.put("M_BLKDV.PZK", "figure of an earlier run\r\n");
    write_calc_files(*d, folder.path());
    EngineRun r = run(kFentola, folder);
    ASSERT_EQ(r.exit_code, 1) << r.out;
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes.back().caption, "error");
    EXPECT_EQ(r.boxes.back().text, "《COMB》 水位による分割：点の数が上限を超えます。");
    // The report names the figure it stopped in, which is not there: neither empty nor the earlier run's.
    EXPECT_EQ(lines_of(folder.read("DMBLOCKZ.PDT")).back(), "$1                  M_BLKDV.PZK");
    EXPECT_FALSE(folder.exists("M_BLKDV.PZK"));
}

}  // namespace
