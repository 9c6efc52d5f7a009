// The page model, the surcharge diagrams and the surcharge-load report, written in-process from a state set
// by hand; every record worked out from the layout and the formats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/surcharge_diagrams.h"
#include "engines/seluvot/surcharge_figure.h"
#include "engines/seluvot/surcharge_report.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;
using kova::DrawingFile;
using kova::DrawingWriter;

namespace {
using kova::test::failure_of;
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::InFolder;
using kova::test::same_bytes;
using kova::test::written;
using Lines = std::vector<std::string>;

// Runs a drawing call against a report-mode DrawingFile on a captured stream and returns what it
// wrote as UTF-8 lines, so each record can be compared on its own.
template <class Draw>
Lines drawn_lines(Draw draw) {
    return utf8_lines(written([&](std::FILE* f) {
        DrawingFile d(f, DrawingWriter::Report);
        draw(d);
    }));
}

class DiagramPage : public SeluvotTest {};

// The frame is set up once, then each layout is applied before drawing. The last argument of
// put_frame_and_title is 0 upright and 1 turned, and the turned frame swaps the rectangle's y
// ends, so 0 and 5900 become 5900 and 0.
TEST_F(DiagramPage, FrameAndTitleUprightAndTurned) {
    init_drawing_frame(run);
    set_upright_layout(run);
    EXPECT_EQ(
        drawn_lines([this](DrawingFile& d) { put_frame_and_title(run, d, "T", 0); }),
        (Lines{"Q    0    0 3900 5900 0 3", "L    0  300 3900  300 0 3", "K  100  225  150  150 0 3", "T"}));
    set_turned_layout(run);
    EXPECT_EQ(
        drawn_lines([this](DrawingFile& d) { put_frame_and_title(run, d, "T", 1); }),
        (Lines{"Q    0 5900 3900    0 0 3", "L  300 5900  300    0 0 3", "K  225 5800  150  150 90 3", "T"}));
}

// On a turned page a layout point (x, y) lands at page (y, 5900 − x): the line from (1000, 250)
// starts at 250, 4900, and the text at (100, 700) goes to 700, 5800, turned 90 degrees.
TEST_F(DiagramPage, ATurnedPageMapsLayoutYToPageXAndTurnsItsTexts) {
    set_turned_layout(run);
    EXPECT_EQ(drawn_lines([this](DrawingFile& d) {
                  page_line(run, d, 1000, 250, 1200, 400, 0, 2);
                  page_text(run, d, 100, 700, "x");
              }),
              (Lines{"L  250 4900  400 4700 0 2", "K  700 5800   70   75   90 2", "x"}));
}

// The mark hangs from (1000, 2000): a triangle 50 wide and 50 tall above the point (smaller y),
// then dashes 10, 20 and 30 below it whose half widths shrink from 75 to 50 to 25.
TEST_F(DiagramPage, WaterLevelMarkIsATriangleAndThreeDashes) {
    set_upright_layout(run);
    EXPECT_EQ(drawn_lines([this](DrawingFile& d) { draw_water_level_mark(run, d, 1000, 2000); }),
              (Lines{"L 1000 2000  975 1950 0 2", "L  975 1950 1025 1950 0 2", "L 1025 1950 1000 2000 0 2",
                     "L  925 2010 1075 2010 0 2", "L  950 2020 1050 2020 0 2", "L  975 2030 1025 2030 0 2"}));
}

TEST_F(DiagramPage, AnglesInDegreesMinutesAndSecondsAreCut) {
    int d, m, s;
    // 20.9 seconds gives 20: the seconds are cut, not rounded.
    angle_to_dms((30.0 + 15.0 / 60.0 + 20.9 / 3600.0) * kPi / 180.0, d, m, s);
    EXPECT_EQ(d, 30);
    EXPECT_EQ(m, 15);
    EXPECT_EQ(s, 20);
}

// A layout of 100 units a metre with the section origin at layout (0, 1000), upright.
void metre_layout(SeluvotRun& run) {
    // At 100 units a metre with the world origin at layout (0, 1000) and y growing downward, a
    // depth of −6 m lands at layout y 1600.
    init_drawing_frame(run);
    set_upright_layout(run);
    DiagramLayout& l = run.diagram_layout;
    l.draw_scale = 100;
    l.world_cx = l.world_cy = 0;
    l.layout_cx = 0;
    l.layout_cy = 1000;
}

class SurchargeLoads : public SeluvotTest {};

TEST_F(SurchargeLoads, ArrowsKeepTheirPitchAcrossSegmentsOfOneBlock) {
    reset_report_state(run);
    metre_layout(run);
    // With a largest surcharge of 10, a scale of 20 makes the load block 200 units tall, from 1000
    // up to 800.
    run.diagram_layout.arrow_scale = 20.0;
    run.largest_surcharge = 10.0;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 2;
    // A meeting point this far away keeps the failure line clear of the loads under test.
    run.earth_pressure.land_rows[0].wedge_x[1] = 99.0;  // the last failure line meets the ground far away
    design.grd_cnt = 2;
    design.grd_x[1] = 9.0;
    design.load_strip[0][kLoadXmax] = 9.0;
    // Load 10 from x 0 to 9 in segments of 3, 3.5 and 2.5 m, which at 100 units a metre are the
    // 300, 350 and 250 units below; the last point's zero load ends the block.
    run.load_polyline = {{0, 0, {10, 0}}, {3, 0, {10, 0}}, {6.5, 0, {10, 0}}, {9, 0, {0, 0}}};
    // The figure storage is allocated before drawing and freed after, and the second drawing below
    // allocates it again for its new polyline.
    alloc_surcharge_figure(run);
    const Lines lines = drawn_lines([this](DrawingFile& d) { draw_surcharge_loads(run, d, 0); });
    free_surcharge_figure(run);
    const Lines expected = {
        // 300 units: two arrows, a carry of 100
        "L    0 1000    0  800 0 1", "L    0  800  300  800 0 1", "Y  100  800  100 1000 30 20 1",
        "Y  200  800  200 1000 30 20 1",
        // 350 units after the carry: the first arrow on the joint
        "L  300  800  650  800 0 1", "Y  300  800  300 1000 30 20 1", "Y  400  800  400 1000 30 20 1",
        "Y  500  800  500 1000 30 20 1", "Y  600  800  600 1000 30 20 1",
        // 250 units with a carry of 50: none on the block's end
        "L  650  800  900  800 0 1", "L  900  800  900 1000 0 1", "Y  700  800  700 1000 30 20 1",
        "Y  800  800  800 1000 30 20 1", "K   93  782   70   75    0 2", "ｗ\\D1 = 10.00 kN/m\\U2"};
    EXPECT_EQ(lines, expected);

    // 350 units alone: three arrows
    run.load_polyline = {{0, 0, {10, 0}}, {3.5, 0, {0, 0}}};
    alloc_surcharge_figure(run);
    int arrows = 0;
    for (const std::string& l : drawn_lines([this](DrawingFile& d) { draw_surcharge_loads(run, d, 0); }))
        arrows += l[0] == 'Y';
    free_surcharge_figure(run);
    EXPECT_EQ(arrows, 3);
}

class DimensionLabels : public SeluvotTest {};

TEST_F(DimensionLabels, OverlappingTextsStackOnThreeLevels) {
    metre_layout(run);
    // Seven label slots are given, and place_dimension_label records in them the level each placed
    // label takes.
    std::vector<DimensionLabel> slots(7);
    double x, y;
    const double x0[4] = {100, 200, 300, 400};
    const double expected_y[4] = {582.5, 495.0, 407.5, 582.5};  // the fourth clears the first again
    for (int i = 0; i < 4; ++i) {
        // Every label is shifted 81.25 left of its point. A label that overlaps the earlier ones
        // steps up 87.5 units a level, giving 582.5, 495.0 and 407.5, while the fourth, 300 units
        // from the first, drops back to the first level.
        place_dimension_label(run, i, slots, 7, 1.0, x0[i], 600, x, y);
        EXPECT_DOUBLE_EQ(x, x0[i] - 81.25) << i;
        EXPECT_DOUBLE_EQ(y, expected_y[i]) << i;
    }
    // The third label, index 2, ends on level 3.
    EXPECT_EQ(slots[2].level, 3);
}

// One conversion (the method of the seabed): a layer 0 to -6 with its failure line at 45 degrees to the
// ground at x = 6, a layer below it to -46, the R.W.L. at -3, a flat ground surface 20 m wide and one strip
// of 10 kN/m2 from 5 to 15.
void one_conversion(SeluvotRun& run) {
    // Both the figure and the report start from the reset state, so the stamp and title match
    // those of the chain tests.
    reset_report_state(run);
    design.grd_arb = 1;
    design.cst_value.SurchargeLoadMethod = 0;
    // This 45-degree collapse angle for the normal case is what the report lists as 45.0.
    design.cst_value.ClayCollapseAngle[kNormalCase] = 45.0;
    design.tide_level[kRwl] = -3.0;
    design.grd_cnt = 5;
    const double gx[5] = {0, 5, 15, 20, 25};
    for (int i = 0; i < 5; ++i) design.grd_x[i] = gx[i];
    // The strip from x 5 to 15 carries 10 kN/m2, set in one comma-joined statement.
    design.load_strip[0][kLoadXmin] = 5, design.load_strip[0][kLoadXmax] = 15,
    design.load_strip[0][kLoadNormal] = 10;
    run.earth_pressure.ground_pt_cnt = 5;
    for (int i = 0; i < 5; ++i) run.earth_pressure.ground_profile[i].dx = gx[i];
    // The profile's second point, at x 5, carries the strip's 10 where the load starts.
    run.earth_pressure.ground_profile[1].q_normal = 10;
    run.earth_pressure.surcharge_ref_row = 1;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 3;
    land_row(run, 0, 0.0, 6.0, 30.0, 18.0);
    land_row(run, 1, -6.0, 40.0, 30.0, 10.0);
    // Only the top of the third row is set: it closes the second layer at −6 − 40 = −46.
    run.earth_pressure.land_rows[2].top = -46.0;
    for (int r = 0; r < 2; ++r) {
        LandWorkRow& w = run.earth_pressure.land_rows[r];
        // A 45-degree line from the back face at −6 m meets the ground 6 m out, which is why
        // wedge_x is 6.
        w.fail_angle_for[0] = kPi / 4;
        w.wedge_x[1] = 6.0;
        w.wedge_length[1] = 6.0;
        w.wedge_load[1] = 10.0;
        // 1.6667 is 10 kN/m2 over the 1 m from 5 to 6, spread on the 6 m wedge length (10 × 1.0 /
        // 6.0), which the report prints as 1.0000, 6.0000 and 1.6667.
        w.surcharge[1] = 1.6667;
    }
    run.earth_pressure.land_rows[0].fill_cx[0] = 10.0;
    // The frame is set up here, so the tests that use this state draw without setting it up again.
    init_drawing_frame(run);
}

class SurchargeDiagrams : public SeluvotTest {};

TEST_F(SurchargeDiagrams, OneUprightFigure) {
    one_conversion(run);
    InFolder in;
    // The largest surcharge is found before the diagrams are written, and the arrow scale follows
    // it: 10 here gives 20, and the 50 of a later test gives 4, a 200-unit arrow both times.
    find_largest_surcharge(run);
    write_surcharge_diagrams(run, 0);
    EXPECT_EQ(run.surcharge_layout_turned, 0);
    EXPECT_DOUBLE_EQ(run.diagram_layout.arrow_scale, 20.0);
    // The section starts at layout x 950, so x 5, 6, 15 and 20 land at 1450, 1550, 2450 and 2950,
    // and depths 0, −3, −6 and −46 land at y 1000, 1300, 1600 and 5600.
    const Lines expected = {
        "JKJUZ000.PZK  上載荷重図[常  時]", "46 67", "Q    0    0 3900 5900 0 3", "L    0  300 3900  300 0 3",
        "K  100  225  150  150 0 3", "（上載荷重図）［常　時］",
        // the back face, the ground with the failure line's point at 6, the level lines and the R.W.L.
        "L  950 1000  950 5600 0 2", "L  950 1000 1450 1000 0 2", "L 1450 1000 1550 1000 0 2",
        "L 1550 1000 2450 1000 0 2", "L 2450 1000 2950 1000 0 2", "L  950 1000 3800 1000 0 2",
        "K 3463 1000   70   75    0 2", "+0.00", "L  950 1600 3800 1600 0 2", "K 3463 1600   70   75    0 2",
        "-6.00", "L  950 5600 3800 5600 0 2", "K 3425 5600   70   75    0 2", "-46.00",
        "L  950 1300 3800 1300 0 2", "K 3200 1300   70   75    0 2", "R.W.L. -3.00",
        "L 3087 1300 3062 1250 0 2", "L 3062 1250 3112 1250 0 2", "L 3112 1250 3087 1300 0 2",
        "L 3012 1310 3162 1310 0 2", "L 3037 1320 3137 1320 0 2", "L 3062 1330 3112 1330 0 2",
        // the load up to the failure line's point, too short for an arrow
        "L 1450 1000 1450  800 0 1", "L 1450  800 1550  800 0 1", "K 1593  782   70   75    0 2",
        "ｗ\\D1 = 10.00 kN/m\\U2",
        // the failure line with its angle, the strip number, the strip inside the zone and the zone
        "L  950 1600 1550 1000 0 1", "P 1062 1600  950 1600 1029 1520 1", "K 1062 1600   70   75    0 2",
        "ζ= 45° 0′ 0″", "L 1550 1000 1550 1000 0 1", "K 1931 1035   70   75    0 2", "1",
        "Y 1450  600 1550  600 30 20 2", "L 1450  580 1450  620 0 1", "L 1550  580 1550  620 0 1",
        "K 1368  582   70   75    0 2", "1.0000m", "Y  950  965 1550  965 30 20 2",
        "L  950  945  950  985 0 1", "L 1550  945 1550  985 0 1", "K 1118 1070   70   75    0 2", "6.0000m"};
    // The file is compared as CP932 bytes, so the encoding must match as well as the text.
    EXPECT_TRUE(same_bytes(in.folder().read("JKJUZ000.PZK"), cp932_lines(expected)));
    // Method 0 draws only the first figure.
    EXPECT_FALSE(in.folder().exists("JKJUZ001.PZK"));
}

class SurchargeReport : public SeluvotTest {};

TEST_F(SurchargeReport, OneConversion) {
    one_conversion(run);
    InFolder in;
    write_surcharge_report(run, 0);
    const Lines expected = {"上載荷重(海底面)      〈常  時〉",
                            "  26   3   7   9   5   3       untitled",
                            "$1  GAI_TITL.PFM",
                            "99  常時の検討",
                            "98  ",
                            "$0  JKJU_MDS.PFM",
                            "99  海底面",
                            "98  各土層の崩壊角",
                            "$0  JKJU_TZ1.PFM    JKJU_TZ1.PZK",
                            "99   45.0",
                            "$1  JKJU_KSN.PFM",
                            "$0  JKJU_DSU.PFM",
                            "00    a",
                            "01   -6.000",
                            "$R  3",
                            "$0  JKJU_ZT1.PFM",
                            "$0  JKJU_ZT2.PFM",
                            "00      -6.000",
                            "01    45° 0′ 0″",
                            "$R  6",
                            "$0  JKJU_JS2.PFM",
                            "$0  JKJU_JS3.PFM",
                            "00         10.00",
                            "01        1.0000",
                            "02       10.0000",
                            "$0  JKJU_JS4.PFM",
                            "00       10.0000",
                            "$0  JKJU_TT1.PFM",
                            "$R  6",
                            "$0  JKJU_TU1.PFM",
                            "$0  JKJU_TU2.PFM",
                            "00      0.0000",
                            "01       10.0000",
                            "02    6.0000",
                            "03      1.6667",
                            "$0  JKJU_TU3.PFM",
                            "00        1.67",
                            "$1                  JKJUZ000.PZK"};
    EXPECT_TRUE(same_bytes(in.folder().read("DM001KJU.PDT"), cp932_lines(expected)));
}

TEST_F(SurchargeReport, AZoneEndingInTheSecondOfThreeStripsListsTwo) {
    one_conversion(run);
    // Each strip's four values go in by raw index k, so their meaning follows the order of the
    // kLoad constants.
    const double strips[3][4] = {{1, 3, 5, 0}, {4, 8, 0, 2.5}, {9, 12, 7, 7}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) design.load_strip[i][k] = strips[i][k];
    EXPECT_EQ(count_zone_strips(run, 0), 2);
    // The expected lines give each strip as load, width and their product: 0.00 × 2.0000 = 0.0000
    // and 2.50 × 2.0000 = 5.0000.
    const Lines lines = utf8_lines(written([this](std::FILE* f) { write_zone_loads(run, f, 0, 1); }));
    const Lines expected = {"$R  7",
                            "$0  JKJU_JS2.PFM",
                            "$0  JKJU_JS3.PFM",
                            "00          0.00",
                            "01        2.0000",
                            "02        0.0000",
                            "$0  JKJU_JS3.PFM",
                            "00          2.50",
                            "01        2.0000",
                            "02        5.0000",
                            "$0  JKJU_JS4.PFM",
                            "00       10.0000"};
    EXPECT_EQ(lines, expected);
}

TEST_F(SurchargeDiagrams, AWideSectionIsDrawnTurned) {
    one_conversion(run);
    InFolder in;
    // 60 m of ground over 20 m of layers
    run.earth_pressure.ground_pt_cnt = 4;  // the last point only ends the ground surface
    // 60 m of ground against 20 m of layers (6 + 14) makes the section wider than it is tall.
    run.earth_pressure.ground_profile[1].dx = 30, run.earth_pressure.ground_profile[2].dx = 60;
    run.earth_pressure.ground_profile[3].dx = 70;
    run.earth_pressure.land_rows[1].thickness = 14.0;
    run.earth_pressure.land_rows[2].top = -20.0;
    find_largest_surcharge(run);
    write_surcharge_diagrams(run, 1);
    EXPECT_EQ(run.surcharge_layout_turned, 1);
    EXPECT_DOUBLE_EQ(run.diagram_layout.draw_scale, 95.0);  // 5700 / 60, against 3700 / 60 upright
    const Lines lines = report_lines("JKJUZ100.PZK");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "JKJUZ100.PZK  上載荷重図[地震時]");
    EXPECT_EQ(lines[2], "Q    0 5900 3900    0 0 3");
    EXPECT_EQ(lines[5], "（上載荷重図）［地震時］");
}

TEST_F(SurchargeDiagrams, ALargestSurchargeOf50GivesArrowScale4) {
    one_conversion(run);
    design.load_strip[1][kLoadXmin] = 16, design.load_strip[1][kLoadXmax] = 18,
    design.load_strip[1][kLoadSeismic] = 50;  // seismic loads count too
    // The largest surcharge takes the seismic 50 over the normal 10.
    find_largest_surcharge(run);
    set_upright_layout(run);
    // Case 1's load points are collected before the scale is fitted, and the fitting uses the
    // layout set just above.
    collect_load_points(run, 1);
    fit_surcharge_scale(run);
    EXPECT_DOUBLE_EQ(run.diagram_layout.arrow_scale, 4.0);
}

TEST_F(SurchargeDiagrams, AGroundSurfaceOfOneXEndsTheRunWithTheScaleMessage) {
    // Without the message pipe, the failure comes back as the box text prefixed with its caption,
    // "error: ".
    unsetenv("KOVA_MESSAGE_PIPE");
    one_conversion(run);
    // With every ground x and wedge x at 0 there is no width to scale by, so the run ends in the
    // scale step.
    for (int i = 0; i < 5; ++i) run.earth_pressure.ground_profile[i].dx = 0;
    run.earth_pressure.land_rows[0].wedge_x[1] = run.earth_pressure.land_rows[1].wedge_x[1] = 0;
    InFolder in;
    EXPECT_EQ(failure_of([&] { write_surcharge_diagrams(run, 0); }).box(),
              "error: (ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.");
}

TEST_F(SurchargeDiagrams, AFailureLineThatCannotBeDrawnEndsTheRunInsteadOfAGarbledFigure) {
    unsetenv("KOVA_MESSAGE_PIPE");
    one_conversion(run);
    run.earth_pressure.land_rows[0].fail_angle_for[0] = 0.0;  // a level failure line never reaches the ground
    InFolder in;
    find_largest_surcharge(run);
    // failure_of catches the end of the run so that its box text can be compared.
    EXPECT_EQ(failure_of([&] { write_surcharge_diagrams(run, 0); }).box(),
              "error: (ERROR)-作図の座標値が計算できません.");
}

}  // namespace
