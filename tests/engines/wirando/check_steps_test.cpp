// The drawing steps of the check-condition figure, each on a page worked out by hand: s = 100 from
// (xmin, ymin) = (0, -20) at (X0, Y0) = (3000, 4000), so H(z) = 3000 - trunc((z + 20) 100) and the page
// y of x is 4000 - trunc(100 x); the blocks end at x 10 (Yr = 3000).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/surcharge_flags.h"
#include "engines/common/surcharge_strips.h"
#include "engines/wirando/check_levels.h"
#include "engines/wirando/check_loads.h"
#include "engines/wirando/check_page.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engines/wirando/check_page_kit.h"
#include "tests/engine_kit/division_drawing_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;
using kova::DrawingFile;

namespace {
using kova::test::cp932;
using kova::test::drawn;
using kova::test::four_number_record;
using kova::test::lines_of;
using kova::test::water_level_mark;
using Lines = std::vector<std::string>;

void add(Lines& to, const Lines& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A rectangle block put straight into the engine's data, with its four corners.
void engine_rectangle(int slot, double x, double y, double w, double h) {
    WallBlock& b = design.wall_blk[slot];
    b.type = kBlockRectangle;
    b.head().origin_x = x;
    b.head().origin_y = y;
    b.vtx.x[0] = w;
    b.vtx.y[0] = h;
    const double cx[4] = {x, x, x + w, x + w}, cy[4] = {y, y + h, y + h, y};
    for (int i = 0; i < 4; ++i) {
        b.vtx.x[10 + i] = cx[i];
        b.vtx.y[10 + i] = cy[i];
    }
}

using kova::test::put_layer;

class CheckSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        kova::test::blank_record(design);
        kova::test::set_hand_check_page(check);
    }
    CheckPage check;
};

TEST_F(CheckSteps, StraightGroundCentresTheBlocksAndAGroundBeyondThemLengthensThePage) {
    engine_rectangle(0, 0, -10, 10, 10);
    CheckPage c;
    find_check_extent(c);
    ASSERT_TRUE(check_extent_usable(c));
    fit_check_scale(c);
    // 10 x 10: s = min(2500 / 10, 3000 / 10) = 250; X0 = 250 x 10 / 2 + 2300, Y0 = 250 x 10 / 2 + 3250
    EXPECT_DOUBLE_EQ(c.page.s, 250);
    EXPECT_EQ(c.page.X0, 3550);
    EXPECT_EQ(c.page.Y0, 4500);

    // Points beyond both ends; of the two above the blocks' top the later (0.5) sets the ground's top.
    design.grd_arb = 1;
    design.grd_cnt = 3;
    const double gx[3] = {-2, 5, 30}, gy[3] = {1, 0.5, 0.5};
    for (int k = 0; k < 3; ++k) design.grd_x[k] = gx[k], design.grd_y[k] = gy[k];
    find_check_extent(c);
    EXPECT_EQ(c.gxmin, -2);
    EXPECT_EQ(c.gxmax, 30);
    EXPECT_EQ(c.gymax, 0.5);
    EXPECT_FALSE(CheckPage::is_set(c.gymin));
    fit_check_scale(c);
    // 32 x 10.5: s = min(4100 / 32, 3000 / 10.5) = 128.125; X0 = trunc(672.66 + 2300);
    // Y0 = 2050 + 3250 - 800; the transform still starts at the blocks' (0, -10)
    EXPECT_DOUBLE_EQ(c.page.s, 128.125);
    EXPECT_EQ(c.page.X0, 2972);
    EXPECT_EQ(c.page.Y0, 4500);
    EXPECT_EQ(c.page.page_y(0), 4500);

    // No blocks, or a section of no height, cannot be scaled.
    design.grd_arb = 0;
    engine_rectangle(0, 0, 0, 10, 0);
    find_check_extent(c);
    EXPECT_FALSE(check_extent_usable(c));
    design.wall_blk[0].type = kBlockEmpty;
    design.tide_level[kHwl] = 1;
    find_check_extent(c);
    EXPECT_FALSE(check_extent_usable(c));
}

TEST_F(CheckSteps, CloseWaterLevelsPushTheLowerLabelOnAndEqualOnesPutTheLowWaterFirst) {
    design.tide_level[kHwl] = 1.0;  // H(1) = 900
    design.tide_level[kLwl] = 0.6;  // H(0.6) = 940, 40 beyond: pushed to 900 + 112
    Lines expected = {"L  900 4000  900 4815 0 2", "K  886 4595   70   70   90 2", "H.W.L  +1.000"};
    add(expected, water_level_mark(900, 4705));
    add(expected, {"L  940 4000  940 4035 0 2", "L  940 4035 1012 4070 0 2", "L 1012 4070 1012 4815 0 2",
                   "K  998 4595   70   70   90 2", "L.W.L  +0.600"});
    add(expected, water_level_mark(1012, 4705));
    EXPECT_EQ(drawn([&](DrawingFile& d) { draw_check_water_levels(d, check); }), expected);

    design.tide_level[kHwl] = design.tide_level[kLwl] = 0;
    const Lines equal = drawn([&](DrawingFile& d) { draw_check_water_levels(d, check); });
    ASSERT_EQ(equal.size(), 2u * 9 + 2);
    EXPECT_EQ(equal[2], "L.W.L  +0.000");
    EXPECT_EQ(equal[13], "H.W.L  +0.000");
}

TEST_F(CheckSteps, SeaLayersWithTheirPropertiesAndAClayLayersCohesion) {
    put_layer(kPassiveSide, 0, -10, 18, 10, 30);  // H = 2000
    put_layer(kPassiveSide, 1, -15, 17, 7, 0);    // H = 2500
    design.soil_layer[kPassiveSide][1].clay = 1;
    design.soil_layer[kPassiveSide][1].cohesion = 20;
    design.soil_layer[kPassiveSide][1].cohesion_grad = 2;
    design.layer_cnt[kPassiveSide] = 2;
    // lines from Yf = 4000 over 1600; elevations at 4000 + 1600 - 35; properties at 5600 - 175 - 600
    const Lines expected = {"L 2000 4000 2000 5600 0 2", "K 1986 5565   70   70   90 2", " -10.000",
                            "L 2500 4000 2500 5600 0 2", "K 2486 5565   70   70   90 2", " -15.000",
                            // the first layer between 2000 and 2500: m = 2250, texts at m - 21 and m + 70 - 7
                            "K 2229 4825   70   70   90 2", "γ=18.000、γ'=10.000",
                            "K 2313 4825   70   70   90 2", "φ=30.0ﾟ",
                            // closed at the blocks' bottom zb = -20 (H 3000); the clay between 2500 and 3000
                            "L 3000 4000 3000 5600 0 2", "K 2986 5565   70   70   90 2", " -20.000",
                            "K 2729 4825   70   70   90 2", "γ=17.000、γ'=7.000",
                            "K 2813 4825   70   70   90 2", "Ｃ=2.000･Ｚ+20.000"};
    Lines cp;
    for (const std::string& l : expected) cp.push_back(cp932(l));
    EXPECT_EQ(drawn([&](DrawingFile& d) { draw_sea_layer_labels(d, check); }), cp);

    // An inclined seabed of 30 degrees: a level line first, then the first layer's line runs
    // trunc(tan 30 x 1600) = 923 further out.
    design.seabed_angle = 30;
    const Lines inclined = drawn([&](DrawingFile& d) { draw_sea_layer_labels(d, check); });
    ASSERT_GE(inclined.size(), 2u);
    EXPECT_EQ(inclined[0], "L 2000 4100 2000 5600 0 2");
    EXPECT_EQ(inclined[1], "L 2000 4000 2923 5600 0 2");

    design.layer_cnt[kPassiveSide] = -1;  // no layers: nothing to close
    EXPECT_TRUE(drawn([&](DrawingFile& d) { draw_sea_layer_labels(d, check); }).empty());
}

TEST_F(CheckSteps, LandLayersTheFirstElevationBelowItsLineThenTheResidualWaterLevel) {
    put_layer(kActiveSide, 0, 1, 18, 10, 30);            // H = 900
    put_layer(kActiveSide, 1, -5, 18, 10, 35);           // H = 1500
    design.soil_layer[kActiveSide][1].bottom = -12;  // H = 2200
    design.layer_cnt[kActiveSide] = 2;
    design.tide_level[kRwl] = 0.5;  // H = 950
    // from Yr = 3000 toward smaller page y over 1600; elevations at 3000 - 1600 + 315
    Lines expected = {"L  900 3000  900 1400 0 2",
                      "K  984 1715   70   70   90 2",
                      "  +1.000",
                      "L 1500 3000 1500 1400 0 2",
                      "K 1486 1715   70   70   90 2",
                      "  -5.000",
                      "K 1179 2825   70   70   90 2",
                      "γ=18.000、γ'=10.000",
                      "K 1263 2825   70   70   90 2",
                      "φ=30.0ﾟ",
                      "L 2200 3000 2200 1400 0 2",
                      "K 2186 1715   70   70   90 2",
                      " -12.000",
                      "K 1829 2825   70   70   90 2",
                      "γ=18.000、γ'=10.000",
                      "K 1913 2825   70   70   90 2",
                      "φ=35.0ﾟ",
                      "L  950 3000  950 1400 0 2",
                      "K  936 1890   70   70   90 2",
                      "R.W.L  +0.500"};
    add(expected, water_level_mark(950, 1990));
    Lines cp;
    for (const std::string& l : expected) cp.push_back(cp932(l));
    EXPECT_EQ(drawn([&](DrawingFile& d) { draw_land_layer_labels(d, check); }), cp);
}

TEST_F(CheckSteps, ArrowRowsEveryEightyUnitsAndShortLoadsAsLines) {
    // Along (1000, 3000) -> (1100, 2600): y 2920, 2840, 2760, 2680 (2600 + 40 is the last allowed).
    const Lines arrows = drawn([](DrawingFile& d) { put_arrow_row(d, 1000, 1100, 3000, 2600, 30, 80); });
    const Lines expected = {"Y 1020 2920 1050 2920   35   17 1", "Y 1040 2840 1070 2840   35   17 1",
                            "Y 1060 2760 1090 2760   35   17 1", "Y 1080 2680 1110 2680   35   17 1"};
    EXPECT_EQ(arrows, expected);
    const Lines short_ones = drawn([](DrawingFile& d) { put_arrow_row(d, 1000, 1100, 3000, 2600, 25, 80); });
    ASSERT_EQ(short_ones.size(), 4u);
    EXPECT_EQ(short_ones[0], "L 1020 2920 1045 2920 0 2");
    // A band of no width has no arrows.
    EXPECT_TRUE(drawn([](DrawingFile& d) { put_arrow_row(d, 1000, 1000, 3000, 3000, 30, 80); }).empty());
}

// Body-top segments set directly: (0, 2)-(2, 2) and (2, 2)-(4, 1), 10 kN/m2 each, the scale 200 / 10.
class BodyTopLoads : public CheckSteps {
  protected:
    SurchargeStrips strips{};
    void SetUp() override {
        CheckSteps::SetUp();
        strips.load_present[0] = 1;
        design.top_load[0][kLoadNormal] = 10;
        design.top_load[0][kLoadSeismic] = 5;
        design.surf_load[kNormalCase] = 4;
        strips.seg_count = 2;
        const double sx[2] = {0, 2}, sy[2] = {2, 2}, ex[2] = {2, 4}, ey[2] = {2, 1};
        for (int i = 0; i < 2; ++i) {
            strips.seg_start_x[i] = sx[i], strips.seg_start_y[i] = sy[i], strips.seg_end_x[i] = ex[i],
            strips.seg_end_y[i] = ey[i];
            strips.seg_load[i] = 10;
        }
    }
};

TEST_F(BodyTopLoads, AdjacentSegmentsOfOneIntensityShareOneText) {
    const Lines lines = drawn([&](DrawingFile& d) { draw_body_top_loads(d, check, strips); });
    EXPECT_DOUBLE_EQ(check.load_scale, 20);
    // (0, 2) -> (800, 4000), (2, 2) -> (800, 3800), (4, 1) -> (900, 3600); n = 200
    const Lines expected = {"L  800 4000  600 4000 0 2", "L  600 4000  600 3800 0 2",
                            "L  600 3800  800 3800 0 2", "Y  600 3920  800 3920   35   17 1",
                            "Y  600 3840  800 3840   35   17 1", "L  800 3800  600 3800 0 2",
                            "L  600 3800  700 3600 0 2", "L  700 3600  900 3600 0 2",
                            "Y  640 3720  840 3720   35   17 1", "Y  680 3640  880 3640   35   17 1",
                            // over both: the smallest top 600 less 14, the middle of 4000 and 3600 plus 280
                            "K  586 4080   70   70   90 2", "ω =10.000kN/m\\U2"};
    Lines cp;
    for (const std::string& l : expected) cp.push_back(cp932(l));
    EXPECT_EQ(lines, cp);
}

TEST_F(BodyTopLoads, AnUnloadedSegmentEndsNoRunAndTheSeismicTextIsPrimed) {
    check.load_case = kSeismicCase;
    strips.seg_count = 3;
    strips.seg_load[0] = 5, strips.seg_load[1] = 0, strips.seg_load[2] = 5;
    strips.seg_start_x[2] = 4, strips.seg_start_y[2] = 1, strips.seg_end_x[2] = 999,
    strips.seg_end_y[2] = 1;  // open to the land side
    Lines texts;
    const Lines lines = drawn([&](DrawingFile& d) { draw_body_top_loads(d, check, strips); });
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i][0] == 'K') texts.insert(texts.end(), {lines[i], lines[i + 1]});
    // Scale 200 / 5 = 40. The first text after segment 0; the second spans segments 1 (n = 0, tops 800
    // and 900) and 2 (to the blocks' end x 10, page y 3000; top 900 - 200 = 700): y (3000 + 3800) / 2 + 280.
    const Lines expected = {"K  586 4180   70   70   90 2", cp932("ω'= 5.000kN/m\\U2"),
                            "K  686 3680   70   70   90 2", cp932("ω'= 5.000kN/m\\U2")};
    EXPECT_EQ(texts, expected);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "L  700 3600  700 3000 0 2"), lines.end());
}

TEST_F(BodyTopLoads, SwitchedOffOrUnloadedThereIsNoBand) {
    design.top_load_sw = 1;
    EXPECT_TRUE(drawn([&](DrawingFile& d) { draw_body_top_loads(d, check, strips); }).empty());
    design.top_load_sw = 0;
    strips.load_present[0] = 0;
    design.surf_load[kNormalCase] = 0;
    EXPECT_TRUE(drawn([&](DrawingFile& d) { draw_body_top_loads(d, check, strips); }).empty());
    EXPECT_LT(check.load_scale, 0);
}

TEST_F(CheckSteps, SurfaceLoadOfZeroIsDrawnOnlyOnceTheScaleIsSet) {
    put_layer(kActiveSide, 0, 1, 18, 10, 30);  // a = H(1) = 900
    design.surf_load[kNormalCase] = 10;
    check.load_scale = 20;
    Lines expected = {"L  900 3000  700 3000 0 2", "L  700 3000  700 1400 0 2", "L  900 1400  700 1400 0 2"};
    for (int y = 2920; y >= 1440; y -= 80)
        expected.push_back(four_number_record("Y %4d %4d %4d %4d   35   17 1", 700, y, 900, y));
    expected.insert(expected.end(), {"K  686 2480   70   70   90 2", cp932("ω =10.000kN/m\\U2")});
    EXPECT_EQ(drawn([&](DrawingFile& d) { draw_surface_load(d, check); }), expected);

    design.surf_load[kNormalCase] = 0;
    const Lines zero = drawn([&](DrawingFile& d) { draw_surface_load(d, check); });
    ASSERT_EQ(zero.size(), 3u + 19 + 2);
    EXPECT_EQ(zero[3], "L  900 2920  900 2920 0 2");  // length 0: lines in place of arrows
    EXPECT_EQ(zero.back(), cp932("ω = 0.000kN/m\\U2"));
    check.load_scale = -1;
    EXPECT_TRUE(drawn([&](DrawingFile& d) { draw_surface_load(d, check); }).empty());
}

TEST_F(CheckSteps, ASeabedLoadLargerThanTheOthersHasArrowsLongerThanTwoHundred) {
    put_layer(kPassiveSide, 0, -10, 18, 10, 30);  // a = 2000
    design.seabed_load[kNormalCase] = 15;
    check.load_scale = 20;  // set by a body-top load of 10
    const Lines lines = drawn([&](DrawingFile& d) { draw_seabed_load(d, check); });
    ASSERT_EQ(lines.size(), 3u + 19 + 2);
    EXPECT_EQ(lines[0], "L 2000 4000 1700 4000 0 2");
    EXPECT_EQ(lines[2], "L 2000 5600 1700 5600 0 2");
    EXPECT_EQ(lines[3], "Y 1700 5520 2000 5520   35   17 1");  // 300 long, hanging from the top line
    EXPECT_EQ(lines[22], "K 1686 5080   70   70   90 2");
}

// Ground (10, 1) (14, 3) (18, 3) (22, 0) with one strip from 12 to 20 of 10 kN/m2: drawn on three
// segments, labelled once above the highest ground under it (3).
class GroundStrips : public CheckSteps {
  protected:
    void SetUp() override {
        CheckSteps::SetUp();
        design.grd_arb = 1;
        design.grd_cnt = 4;
        const double gx[4] = {10, 14, 18, 22}, gy[4] = {1, 3, 3, 0};
        for (int k = 0; k < 4; ++k) design.grd_x[k] = gx[k], design.grd_y[k] = gy[k];
        design.load_strip[0][kLoadXmin] = 12;
        design.load_strip[0][kLoadXmax] = 20;
        design.load_strip[0][kLoadNormal] = 10;
        check.gxmax = 22;
    }
};

TEST_F(GroundStrips, AStripOverSeveralSegmentsIsDrawnPiecewiseAndLabelledOnce) {
    const Lines lines = drawn([&](DrawingFile& d) { draw_ground_strip_loads(d, check); });
    EXPECT_DOUBLE_EQ(check.load_scale, 20);
    Lines expected = {
        // ground (10, 1)-(14, 3); the strip from 12 (ground 2: (800, 2800)) to 14 (3: (700, 2600))
        "L  900 3000  700 2600 0 2", "L  800 2800  600 2800 0 2", "L  600 2800  500 2600 0 2",
        "L  700 2600  500 2600 0 2", "Y  560 2720  760 2720   35   17 1", "Y  520 2640  720 2640   35   17 1",
        // ground (14, 3)-(18, 3), loaded whole
        "L  700 2600  700 2200 0 2", "L  700 2600  500 2600 0 2", "L  500 2600  500 2200 0 2",
        "L  700 2200  500 2200 0 2"};
    for (int y = 2520; y >= 2240; y -= 80)
        expected.push_back(four_number_record("Y %4d %4d %4d %4d   35   17 1", 500, y, 700, y));
    add(expected, {// ground (18, 3)-(22, 0); the strip to 20 (ground 1.5: (850, 2000))
                   "L  700 2200 1000 1800 0 2", "L  700 2200  500 2200 0 2", "L  500 2200  650 2000 0 2",
                   "L  850 2000  650 2000 0 2", "Y  560 2120  760 2120   35   17 1",
                   "Y  620 2040  820 2040   35   17 1",
                   // above 3: H(3) - 200 - 14; between 12 and 20: (8000 - 1200 - 2000) / 2 + 280
                   "K  486 2680   70   70   90 2", cp932("ω =10.000kN/m\\U2")});
    EXPECT_EQ(lines, expected);
}

TEST_F(GroundStrips, AVerticalStepCarriesNoStripAndDividesByNothing) {
    const double gx[4] = {10, 14, 14, 22}, gy[4] = {1, 1, 3, 3};
    for (int k = 0; k < 4; ++k) design.grd_x[k] = gx[k], design.grd_y[k] = gy[k];
    const Lines lines = drawn([&](DrawingFile& d) { draw_ground_strip_loads(d, check); });
    // the step's ground line (14, 1)-(14, 3), the last record of its points (the band before it closes on
    // the same points), is followed at once by the next segment's
    const auto step = std::find(lines.rbegin(), lines.rend(), "L  900 2600  700 2600 0 2");
    ASSERT_NE(step, lines.rend());
    EXPECT_EQ(*(step - 1), "L  700 2600  700 1800 0 2");
    // labelled above 3, the top of the step
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "K  486 2680   70   70   90 2");
}

}  // namespace
