// The pressure figure written in-process from a state set by hand: one small figure byte for byte, the
// rewrite of a layer that turns positive inside, the label placement and the list of elevations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/force_tables.h"
#include "engines/seluvot/pressure_diagram.h"
#include "engines/seluvot/pressure_labels.h"
#include "engines/seluvot/seluvot_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;
using kova::DrawingFile;
using kova::DrawingWriter;

namespace {
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::InFolder;
using kova::test::same_bytes;
using kova::test::written;
using Lines = std::vector<std::string>;

// One land layer 0 to -10 with the active intensity 0 to 30, one sea layer -4 to -10 with the passive
// intensity 0 to 60, no residual water: 40 layout units per kN/m2, 290 per metre.
void one_layer_each_side(SeluvotRun& run) {
    reset_report_state(run);
    init_drawing_frame(run);
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 2;
    land_row(run, 0, 0.0, 10.0, 30.0, 18.0);
    run.earth_pressure.land_rows[1].top = -10.0;
    run.earth_pressure.active_results[0].p_h[1] = 30.0;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    sea_row(run, 0, -4.0, 6.0, 30.0, 9.0);
    run.earth_pressure.sea_rows[1].top = -10.0;
    run.earth_pressure.passive_results[0].p_h[1] = 60.0;
}

class PressureFigure : public SeluvotTest {};

TEST_F(PressureFigure, OneLayerOnEachSide) {
    one_layer_each_side(run);
    InFolder in;
    const std::string report = written([this](std::FILE* f) { write_pressure_diagram(run, f, 0); });
    EXPECT_EQ(report, "$1                  DOATU_Z0.PZK\r\n");
    const Lines expected = {
        "DOATU_Z0.PZK  土圧・残留水圧図[常  時]", "46 67", "Q    0 5900 3900    0 0 3",
        "L  300 5900  300    0 0 3", "K  225 5800  150  150 90 3", "（土圧・残留水圧図）［常　時］",
        // the wall line, then the active triangle with its number and title
        "L  600 2830 3500 2830 0 2", "L 3500 2830 3500 1630 0 2", "L  600 2830 3500 1630 0 2",
        "K 2563 2445   60   60   90 2", "1", "K 3650 2580  100  100   90 2", "（主働土圧図）",
        // the passive triangle, drawn to the other side
        "L 3500 2830 3500 5230 0 2", "L 1760 2830 3500 5230 0 2", "K 2950 3645   60   60   90 2", "1",
        "K 3650 4380  100  100   90 2", "（受働土圧図）",
        // active labels at the top and the bottom
        "K  585 2740   60   60   90 2", " pa= 0.000kN/m\\U2 ", "L  600 2740  600 2260 0 2",
        "L  600 2800  600 2770 0 2", "L  600 2770  600 2740 0 2", "K 3485 1540   60   60   90 2",
        " pa=30.000kN/m\\U2 ", "L 3500 1540 3500 1060 0 2", "L 3500 1600 3500 1570 0 2",
        "L 3500 1570 3500 1540 0 2",
        // passive labels, to the left of their points
        "K 1745 3400   60   60   90 2", " pp= 0.000kN/m\\U2 ", "L 1760 2920 1760 3400 0 2",
        "L 1760 2860 1760 2890 0 2", "L 1760 2890 1760 2920 0 2", "K 3485 5800   60   60   90 2",
        " pp=60.000kN/m\\U2 ", "L 3500 5320 3500 5800 0 2", "L 3500 5260 3500 5290 0 2",
        "L 3500 5290 3500 5320 0 2",
        // the elevations 0, -4 and -10 in their column
        "K  585  370   60   60   90 2", "  +0.000 ", "L  600  370  600  100 0 2", "L  600  430  600  400 0 2",
        "L  600  400  600  370 0 2", "K 1745  370   60   60   90 2", "  -4.000 ", "L 1760  370 1760  100 0 2",
        "L 1760  430 1760  400 0 2", "L 1760  400 1760  370 0 2", "K 3485  370   60   60   90 2", " -10.000 ",
        "L 3500  370 3500  100 0 2", "L 3500  430 3500  400 0 2", "L 3500  400 3500  370 0 2"};
    EXPECT_TRUE(same_bytes(in.folder().read("DOATU_Z0.PZK"), cp932_lines(expected)));
}

TEST_F(PressureFigure, ALayerTurningPositiveStartsAtTheZeroCrossingInTheTablesToo) {
    one_layer_each_side(run);
    land_row(run, 0, 0.0, 3.0, 0.0, 7.0);
    run.earth_pressure.land_rows[1].top = -3.0;
    run.earth_pressure.active_results[0].p_h[0] = -5.0;
    run.earth_pressure.active_results[0].p_h[1] = 10.0;
    InFolder in;
    put_empty_force_tables(0);
    ForcePiece p{};
    p.width = 10.0, p.force = 10.0;
    put_force_table("DAT_SYU1.DAT", {p}, 10.0, 0.0);
    put_force_table("DAT_JYU1.DAT", {ForcePiece{}}, 0.0, 0.0);
    written([this](std::FILE* f) {
        write_pressure_diagram(run, f, 0);
        write_force_tables(run, f, 0);
    });
    EXPECT_EQ(run.earth_pressure.land_rows[0].top, -1.0);
    EXPECT_EQ(run.earth_pressure.land_rows[0].thickness, 2.0);
    EXPECT_EQ(run.earth_pressure.active_results[0].p_h[0], 0.0);
    const Lines form = utf8_lines(in.folder().read("SD_SUI_1.PFM"));
    ASSERT_EQ(form.size(), 3u + 3 * 7);
    EXPECT_EQ(form[19], " 1 ,1/2x  10.000x 2.000 ,    10.000 ,  0.000 ,     0.000 ");
    // its label reads 0 at the crossing, and the elevations show the crossing
    const Lines figure = utf8_lines(in.folder().read("DOATU_Z0.PZK"));
    EXPECT_NE(std::find(figure.begin(), figure.end(), " pa= 0.000kN/m\\U2 "), figure.end());
    EXPECT_NE(std::find(figure.begin(), figure.end(), "  -1.000 "), figure.end());
}

TEST_F(PressureFigure, APositiveTopOverAZeroBottomIsOneNumberedTriangle) {
    one_layer_each_side(run);
    run.earth_pressure.active_results[0].p_h[0] = 30.0;
    run.earth_pressure.active_results[0].p_h[1] = 0.0;
    InFolder in;
    written([this](std::FILE* f) { write_pressure_diagram(run, f, 0); });
    const Lines figure = utf8_lines(in.folder().read("DOATU_Z0.PZK"));
    int numbers = 0, dashed = 0;
    for (std::size_t i = 0; i + 1 < figure.size(); ++i) {
        numbers += figure[i].rfind("K", 0) == 0 && figure[i].find("   60   60   90 2") != std::string::npos &&
                   figure[i + 1] == "1";
        dashed += figure[i].size() > 4 && figure[i].compare(figure[i].size() - 4, 4, " 1 2") == 0;
    }
    EXPECT_EQ(numbers, 2);  // one on each side
    EXPECT_EQ(dashed, 0);
}

class PressureLabels : public SeluvotTest {};

TEST_F(PressureLabels, AnOverlappingLabelMovesDownWithASlantedLeader) {
    init_drawing_frame(run);
    set_diagram_layout(run);
    start_label_family(run);
    double ox, oy;
    place_pressure_label(run, 1000, 600, 16, false, ox, oy);
    EXPECT_EQ(oy, 600.0);
    place_pressure_label(run, 1200, 620, 16, false, ox, oy);  // within the first box and not below its bottom
    EXPECT_EQ(ox, 1200.0);
    EXPECT_EQ(oy, 620.0 + 600.0 - (620.0 - 90.0));
    place_pressure_label(run, 2000, 700, 16, false, ox, oy);  // clear across
    EXPECT_EQ(oy, 700.0);

    start_label_family(run);
    const Lines lines = utf8_lines(written([this](std::FILE* f) {
        DrawingFile d(f, DrawingWriter::Report);
        put_pressure_label(run, d, "a", "a", 1000, 600, 4, 0);
        put_pressure_label(run, d, "b", "c", 1000, 600, 4, 0);
    }));
    // the second label stands 90 lower (layout y 690), two lines; its leader slants from y 600
    const Lines second = {"K  675 4810   60   60   90 2",
                          "b",
                          "L  690 4810  690 4690 0 2",
                          "L  600 4870  600 4840 0 2",
                          "L  600 4840  690 4810 0 2",
                          "K  765 4810   60   60   90 2",
                          "c"};
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()), second);
}

TEST_F(PressureLabels, TheLevelListMergesBothSidesAndTheWaterLevels) {
    reset_report_state(run);
    run.earth_pressure.land_start = 1;
    run.earth_pressure.land_row_cnt = 5;
    const double land[5] = {999.99, 3.0, 1.0, -5.0, -12.0};
    for (int i = 0; i < 5; ++i) run.earth_pressure.land_rows[i].top = land[i];
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 4;
    const double sea[4] = {-5.00005, -8.0, -12.0, -15.0};  // within 0.0001 of -5, a new -8, -12 again, deeper
    for (int i = 0; i < 4; ++i) run.earth_pressure.sea_rows[i].top = sea[i];
    design.tide_level[kRwl] = 1.0;  // a land level already
    design.tide_level[kLwl] = 0.0;
    EXPECT_EQ(build_level_list(run), (std::vector<double>{3.0, 1.0, 0.0, -5.0, -8.0, -12.0, -15.0}));
    design.tide_level[kRwl] = 4.0;    // above the ground: no label
    design.tide_level[kLwl] = -20.0;  // below every level: dropped
    EXPECT_EQ(build_level_list(run), (std::vector<double>{3.0, 1.0, -5.0, -8.0, -12.0, -15.0}));
}

}  // namespace
