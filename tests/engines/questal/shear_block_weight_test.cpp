// The effective weight of the shear block, the wall-block pressure at the plane and the weight of the
// short wall, on small sections worked by hand.
#include "engines/questal/shear_block_weight.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/shear_plane_search.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova::engine;

namespace {
using kova::test::cp932;
using kova::test::cp932_lines;
using kova::test::same_bytes;
using kova::test::written;

// The strip of every test: from the origin (0, -20) to the plane at x = 4.
void strip_to_four(QuestalRun& run) {
    design.quay_ref.origin[kQuayOriginX] = 0;
    design.quay_ref.origin[kQuayOriginY] = -20;
    run.shear_check_data.plane_distance[0] = 4;
}

struct ClipCase {
    double x1, y1, x2, y2;
    int result;
    double ex1, ey1, ex2, ey2;
};

class ShearBlockWeight : public QuestalTest {};

TEST_F(ShearBlockWeight, ClipsEdgesToTheStrip) {
    reset_questal_design(run);
    strip_to_four(run);
    ShearStrip strip = shear_strip(4);
    EXPECT_DOUBLE_EQ(strip.xa, 0.0);
    EXPECT_DOUBLE_EQ(strip.xb, 4.0);
    EXPECT_DOUBLE_EQ(strip.ylo, -100020.0);
    EXPECT_DOUBLE_EQ(strip.yhi, 99980.0);
    const ClipCase cases[] = {
        {1, -10, 3, -10, 0, 1, -10, 3, -10},               // inside
        {1, -10, 7, -4, 2, 1, -10, 4, -7},                 // leaves through the plane
        {-2, -10, 2, -6, 1, 0, -8, 2, -6},                 // enters through the edge
        {-1, -10, 9, 0, 3, 0, -9, 4, -5},                  // spans the strip
        {9, 0, -1, -10, 3, 4, -5, 0, -9},                  // the same the other way round
        {6, -10, 8, -4, -1, 6, -10, 8, -4},                // beyond the plane
        {4, -10, 4, -4, -1, 4, -10, 4, -4},                // along the plane: on a bound is outside
        {-1, -10, 0, -5, -1, -1, -10, 0, -5},              // touches the edge at one point
        {0, -10, 2, -10, 1, 0, -10, 2, -10},               // starts on the edge
        {1, -7.0004, 5, -7.0004, 2, 1, -7.0004, 4, -7.0},  // a moved point is rounded
    };
    for (const ClipCase& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        EXPECT_EQ(clip_segment_to_strip(x1, y1, x2, y2, strip), c.result);
        EXPECT_DOUBLE_EQ(x1, c.ex1);
        EXPECT_DOUBLE_EQ(y1, c.ey1);
        EXPECT_DOUBLE_EQ(x2, c.ex2);
        EXPECT_DOUBLE_EQ(y2, c.ey2);
    }
}

// Block form: the improved rectangle, a triangular and a rectangular wall block and an improved polygon
// below, each cut at x = 4; a caisson, a block touching the plane and one beyond it take no part.
TEST_F(ShearBlockWeight, BlockFormWeighsEveryPieceInTheStrip) {
    reset_questal_design(run);
    strip_to_four(run);
    block_rectangle(0, kBlockImprovedRectangle, "IMP", 0, -20, 10, 15, 8);
    block_polygon(1, kBlockPolygon, "TRI", 1, -5, {0, 0, 2}, {0, 3, 0}, 20);
    block_rectangle(2, kBlockCaisson, "CAISSON", 0, -5, 3, 3, 20);
    block_rectangle(3, kBlockRectangle, "    ", 3, -5, 2, 1, 18);
    block_rectangle(4, kBlockRectangle, "TOUCH", 4, -5, 1, 1, 18);
    block_polygon(5, kBlockPolygon, "BEYOND", 5, -5, {0, 0, 2, 2}, {0, 2, 2, 0}, 18);
    block_polygon(6, kBlockImprovedPolygon, "IMP6", 0, -25, {0, 0, 6, 6}, {0, 5, 5, 0}, 8);
    std::vector<WeightRow> rows;
    compute_shear_block_weight(run, 0, rows);
    // 4 x 15 x 8 = 480; 1/2 x 2 x 3 x 20 = 60; 1 x 1 x 18 = 18; 4 x 5 x 8 = 160.
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_weight[0], 718.0);
    std::string text = written([&](std::FILE* f) { write_weight_sections(f, rows); });
    EXPECT_TRUE(same_bytes(
        text,
        cp932_lines({
            "$0  DUZ_BW01.PFM", "00  IMP",          "01      ",         "02   4.000",    "03  15.000",
            "04   8.000",       "06    480.000",    "$0  DUZ_BW01.PFM", "00  TRI",       "01  1/2x",
            "02   2.000",       "03   3.000",       "04  20.000",       "06     60.000", "$0  DUZ_BW01.PFM",
            "00      ",         "01      ",         "02   1.000",       "03   1.000",    "04  18.000",
            "06     18.000",    "$0  DUZ_BW01.PFM", "00  IMP6",         "01      ",      "02   4.000",
            "03   5.000",       "04   8.000",       "06    160.000",
        })));
}

// Wall form, Ds = 6 (short-wall bottom -20 + 15 - 6 = -11), Ll = 3 and Ls = 2 (a = 0.6, s = 0.4),
// Bl1 = 1, Bl2 = 2. The wall blocks: a rectangle-shaped polygon that the plane cuts from -5 to -1, a
// rectangle it cuts, one it touches, and a C-shaped polygon it cuts four times.
void wall_section(QuestalRun& run, int shape) {
    reset_questal_design(run);
    strip_to_four(run);
    design.improve_type = shape;
    design.body_dim[kova::kBodyDs] = 6;
    design.body_dim[kova::kBodyLs] = 2;
    design.body_dim[kova::kBodyLl] = 3;
    design.body_dim[kova::kBodyBl1] = 1;
    design.body_dim[kova::kBodyBl2] = 2;
    block_rectangle(0, kBlockImprovedRectangle, "IMP", 0, -20, 10, 15, 8);
    block_polygon(1, kBlockPolygon, "POLY", 2, -5, {0, 0, 3, 6}, {0, 4, 4, 0}, 20);
    block_rectangle(3, kBlockRectangle, "RECT", 3, -5, 2, 1, 18);
    block_rectangle(4, kBlockRectangle, "TOUCH", 4, -5, 1, 1, 18);
    block_polygon(5, kBlockPolygon, "C", 2, 0, {0, 0, 4, 4, 1, 1, 4, 4}, {0, 4, 4, 3, 3, 2, 2, 0}, 10);
    block_polygon(6, kBlockImprovedPolygon, "IMP6", 0, -25, {0, 0, 6, 6}, {0, 5, 5, 0}, 8);
    block_rectangle(7, kBlockImprovedRectangle, "DEEP", 0, -30, 10, 10, 8);
}

TEST_F(ShearBlockWeight, WallFormCountsTheSharesOfTheImprovedSoil) {
    wall_section(run, kova::kWallForm);
    std::vector<WeightRow> rows;
    compute_shear_block_weight_wall(run, 0, rows);
    // Slot 0: 4 x 15 x 8 x 0.6 = 288, and between the long walls above -11, x 1..4: 3 x 6 x 8 x 0.4 = 57.6.
    // POLY 2 x 4 x 20 = 160; RECT 1 x 1 x 18 = 18; C (7 m2) x 10 = 70; DEEP below -11: 4 x 10 x 8 x 0.6 =
    // 192.
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_weight[0], 288 + 57.6 + 160 + 18 + 70 + 192);
    // P: POLY 4 x 20 and RECT 1 x 18; the C-shape and the touching block add nothing.
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_pressure[0], 98.0);
    EXPECT_EQ(run.shear_check_data.block_pressure_text[0],
              cp932("20.000x 4.000+18.000x 1.000 ＝   98.000kN/㎡"));

    std::string text = written([&](std::FILE* f) { write_weight_sections(f, {rows[0], rows[1]}); });
    EXPECT_TRUE(same_bytes(text, cp932_lines({
                                     "$0  DUZ_BW01.PFM",
                                     "00  IMP",
                                     "01      ",
                                     "02   4.000",
                                     "03  15.000",
                                     "04   8.000",
                                     "05  x0.600",
                                     "06    288.000",
                                     "$0  DUZ_BW01.PFM",
                                     "01      ",
                                     "02   3.000",
                                     "03   6.000",
                                     "04   8.000",
                                     "05  x0.400",
                                     "06     57.600",
                                 })));
}

TEST_F(ShearBlockWeight, GridFormCountsTheSeaSideLongWallAsShortWallToo) {
    wall_section(run, kova::kGridForm);
    std::vector<WeightRow> rows;
    compute_shear_block_weight_wall(run, 0, rows);
    // Slot 0: 288, the full width above -11: 4 x 6 x 8 x 0.4 = 76.8, the Bl1 column below -11:
    // 1 x 9 x 8 x 0.4 = 28.8. DEEP: 192 and its Bl1 column 1 x 10 x 8 x 0.4 = 32.
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_weight[0], 288 + 76.8 + 28.8 + 160 + 18 + 70 + 192 + 32);
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_pressure[0], 98.0);
}

TEST_F(ShearBlockWeight, PlanePressureAloneMatchesTheWallFormsPressure) {
    wall_section(run, kova::kTangentCircles);
    compute_plane_wall_pressure(run, 0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_pressure[0], 98.0);
    EXPECT_EQ(run.shear_check_data.block_pressure_text[0],
              cp932("20.000x 4.000+18.000x 1.000 ＝   98.000kN/㎡"));

    // No wall block at the plane: the text holds the total alone.
    for (int slot : {1, 3}) design.wall_blk[slot].type = kBlockEmpty;
    compute_plane_wall_pressure(run, 0);
    EXPECT_DOUBLE_EQ(run.shear_check_data.block_pressure[0], 0.0);
    EXPECT_EQ(run.shear_check_data.block_pressure_text[0], cp932(" ＝    0.000kN/㎡"));
}

TEST_F(ShearBlockWeight, ShortWallWeightAboveTheShortWallBottom) {
    wall_section(run, kova::kWallForm);
    compute_short_wall_weight(run);
    // IMP from -11 to -5: 6 x 8; DEEP lies wholly below.
    EXPECT_DOUBLE_EQ(run.shear_check_data.short_wall_weight, 48.0);
    EXPECT_EQ(run.shear_check_data.short_wall_weight_text, cp932(" 8.000x 6.000 ＝   48.000kN/㎡"));

    // A second body starting above -11: from its own bottom -9 to its top -4.
    block_rectangle(8, kBlockImprovedRectangle, "UPPER", 10, -9, 5, 5, 9);
    EXPECT_DOUBLE_EQ(*short_wall_bottom(), -10.0);  // the highest origin (-9) decides: -9 + 5 - 6
    compute_short_wall_weight(run);
    // IMP from -10 to -5: 5 x 8 = 40; UPPER -9 to -4: 5 x 9 = 45.
    EXPECT_DOUBLE_EQ(run.shear_check_data.short_wall_weight, 85.0);
    EXPECT_EQ(run.shear_check_data.short_wall_weight_text,
              cp932(" 8.000x 5.000+ 9.000x 5.000 ＝   85.000kN/㎡"));
}

TEST_F(ShearBlockWeight, ShortWallBottomOfTheFirstHighestRectangle) {
    reset_questal_design(run);
    design.body_dim[kova::kBodyDs] = 6;
    EXPECT_FALSE(short_wall_bottom().has_value());
    block_rectangle(0, kBlockImprovedRectangle, "A", 0, -20, 10, 15, 8);
    block_rectangle(1, kBlockImprovedRectangle, "B", 10, -20, 10, 12, 8);
    EXPECT_DOUBLE_EQ(*short_wall_bottom(), -11.0);
}

}  // namespace
