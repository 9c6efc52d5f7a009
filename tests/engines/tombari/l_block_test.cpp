// L-shaped blocks: the parts of the block and of its fill layers in the weight and the buoyancy pass,
// for a block with a vertical front wall and one of sub-kind 3 with an inclined front wall. The parts,
// dimensions and centroids of every expected row are worked out by hand in the comments; the volumes and
// loads follow from them by the arithmetic of part_table_expectation.
#include "engines/tombari/l_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "tests/engines/tombari/part_table_expectation.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::cp932_lines;
using kova::test::same_bytes;

struct Layer {
    const char* name;
    double thickness, saturated, wet, submerged;
};

void set_l_block(int slot, const char* name, int sub_kind, double x0, double y0, int counterforts,
                 const double (&dims)[4][4], const std::vector<Layer>& layers) {
    set_head(slot, kBlockLShaped, name, x0, y0, 24.0, 14.0, 25.0);
    design.wall_blk[slot].lblk.sub_kind = static_cast<std::int16_t>(sub_kind);
    LBlockLayout& lb = design.wall_blk[slot].lblk;
    lb.count_a = static_cast<std::int16_t>(counterforts);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) lb.dim_table[r][k] = dims[r][k];
    lb.part_count = static_cast<std::int16_t>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        lb.part_name[i] = layers[i].name;
        lb.part_dim[kFillThickness][i] = layers[i].thickness;
        lb.part_dim[kFillGammaSaturated][i] = layers[i].saturated;
        lb.part_dim[kFillGammaWet][i] = layers[i].wet;
        lb.part_dim[kFillGammaSubmerged][i] = layers[i].submerged;
    }
}

ExpectedStyle l_style(const std::string& name, bool buoyancy, bool inclined) {
    ExpectedStyle s = {"《" + name + "》重量の算定,@,@,@,@,@",
                       std::string("名 称, 形状寸法,数,V,") + (buoyancy ? " γ－γ'" : "   γ   ") + ",W",
                       ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
                       "18,28,4,10,10,12",
                       " %s, %5.2f×%5.2f×%5.2f,%2d ,%8.3f ,%6.3f ,%10.3f ",
                       " %s, %5.2f×%5.2f×%5.2f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
                       "《" + name + "》重心の算定,@,@,@,@,@",
                       "小 計,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f "};
    if (inclined) {
        s.widths = "18,30,4,10,10,12";
        s.unit_header = ",,,(m$U3$Z),(kN/m$U3$Z),(kN)";
        s.row_format = " %s, %6.3f×%6.3f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ";
        s.divided_row_format = " %s, %6.3f×%6.3f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ";
        s.centroid_subtotal = "小 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ";
    }
    return s;
}

class LBlocks : public TombariTest {
  protected:
    void SetUp() override {
        design.water_gamma = 10.0;
        design.tide_level[kRwl] = -2.0;
    }
};

// Sub-kind 1: height 6 from -6, slab 5 x 1 behind a footing 1 wide and 0.8 thick, front wall 0.5 from x 1
// to 1.5, two counterforts 0.4 thick, 0.5 wide at the top, heel part 1 high over the whole heel of 4.5, so
// T0 = 4 and S0 = 4; haunches 0.2, footing haunch 0.3; length 4. Fill "F1" 3 thick from the top, "F2" 2 below
// it. The R.W.L. -2 lies 4 above the bottom, inside F1.
void set_l1() {
    const double dims[4][4] = {{6, 1, 1, 0.8}, {5, 0.5, 0.5, 1}, {4, 0.4, 0, 0}, {0.2, 0.3, 0, 0}};
    set_l_block(7, "L1", 1, 0.0, -6.0, 2, dims, {{"F1", 3, 20, 18, 10}, {"F2", 2, 19, 17, 9}});
}

// The block's own rows: the wall and the counterforts reach wall = h + S above the slab; a counterfort is w
// wide up there, its sloped triangle T x S, its heel part T x h.
std::vector<ExpectedRow> l1_body(double g, double w, double T, double S, double h) {
    const double wall = h + S;
    return {row("底  版", 5, 4, 1, 1, 1, g, 1 + 2.5, 0.5),
            row("前  壁", 0.5, 4, wall, 1, 1, g, 1.25, 1 + wall / 2),
            row("扶  壁    （縦）", w, 0.4, wall, 1, 2, g, 1.5 + w / 2, 1 + wall / 2),
            row("扶  壁  （三角）", T, 0.4, S, 2, 2, g, 1.5 + w + T / 3, 1 + h + S / 3),
            row("扶  壁    （横）", T, 0.4, h, 1, 2, g, 1.5 + w + T / 2, 1 + h / 2),
            row("垂直ハンチ", 0.2, 0.2, wall, 2, 4, g, 1.5 + 0.2 / 3, 1 + wall / 2),
            // across the heel from the haunch on: 5 - 0.5 - 0.2
            row("水平ハンチ横断側", 4.3, 0.2, 0.2, 2, 4, g, 1.7 + 4.3 / 2, 1 + 0.2 / 3),
            // along the wall between the counterforts: 4 - (0.4 + 0.4) x 2
            row("水平ハンチ縦断側", 0.2, 2.4, 0.2, 2, 1, g, 1.5 + 0.2 / 3, 1 + 0.2 / 3),
            row("隅角部ハンチ", 0.2, 0.2, 0.2, 3, 4, g, 1.5 + 0.2 / 3, 1 + 0.2 / 3),
            row("フーチング", 1, 4, 0.8, 1, 1, g, 0.5, 0.4),
            // the haunch triangle 0.3 x 0.3 against the wall at x 1 on the footing top 0.8
            row("フーチングハンチ", 0.3, 4, 0.3, 2, 1, g, 1 - 0.1, 0.8 + 0.1), subtotal()};
}

// Fill rows between the counterforts. Widths of a counterfort: (6 - y) x 4 / 4 + 0.5, at most 4.5.
// From 4 to 3 (F1 below the water, both ends on the slope): 2.5 and 3.5.
std::vector<ExpectedRow> l1_f1_lower(double g) {
    return {row("F1", 4.5, 4, 1, 1, 1, g, 1.5 + 2.25, 3.5),
            row("      扶壁   縦 ", 2.5, 0.4, 1, -1, 2, g, 1.5 + 1.25, 3.5),
            row("      扶壁  三角", 1, 0.4, 1, -2, 2, g, 1.5 + 2.5 + 1.0 / 3, 3 + 1.0 / 3),
            row("      垂直ハンチ", 0.2, 0.2, 1, -2, 4, g, 1.5 + 0.2 / 3, 3.5), subtotal()};
}
// From 3 to 1 (F2): 3.5 at the top, the heel part below 2 whole (4.5); the bottom on the slab brings the
// haunches along it.
std::vector<ExpectedRow> l1_f2(double g) {
    return {row("F2", 4.5, 4, 2, 1, 1, g, 3.75, 2),
            row("      扶壁   縦 ", 3.5, 0.4, 2, -1, 2, g, 1.5 + 1.75, 2),
            // the slope from 3 down to the heel part at 2: (4.5 - 3.5) x 1
            row("      扶壁  三角", 1, 0.4, 1, -2, 2, g, 1.5 + 3.5 + 1.0 / 3, 1 + 1 + 1.0 / 3),
            // the rest of the heel part from 2 down to 1
            row("      扶壁   横 ", 1, 0.4, 1, -1, 2, g, 1.5 + 3.5 + 0.5, 1.5),
            row("      垂直ハンチ", 0.2, 0.2, 2, -2, 4, g, 1.5 + 0.2 / 3, 2),
            row("    水平ハンチ横", 4.3, 0.2, 0.2, -2, 4, g, 3.85, 1 + 0.2 / 3),
            row("    水平ハンチ縦", 0.2, 2.4, 0.2, -2, 1, g, 1.5 + 0.2 / 3, 1 + 0.2 / 3),
            row("    隅角部ハンチ", 0.2, 0.2, 0.2, -3, 4, g, 1.5 + 0.2 / 3, 1 + 0.2 / 3), subtotal()};
}

TEST_F(LBlocks, WeightOfAnLBlockWithItsFillAboveAndBelowTheWater) {
    set_l1();
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 7, pdt, kPassWeight); });
    std::vector<ExpectedRow> rows = l1_body(24, 0.5, 4, 4, 1);
    // F1 from 6 to 4 above the water with 18: counterfort 0.5 at the top, 2.5 at 4
    const std::vector<ExpectedRow> f1_upper = {
        row("F1", 4.5, 4, 2, 1, 1, 18, 3.75, 5), row("      扶壁   縦 ", 0.5, 0.4, 2, -1, 2, 18, 1.75, 5),
        row("      扶壁  三角", 2, 0.4, 2, -2, 2, 18, 1.5 + 0.5 + 2.0 / 3, 4 + 2.0 / 3),
        row("      垂直ハンチ", 0.2, 0.2, 2, -2, 4, 18, 1.5 + 0.2 / 3, 5), subtotal()};
    rows.insert(rows.end(), f1_upper.begin(), f1_upper.end());
    for (const auto& part : {l1_f1_lower(20), l1_f2(19)}) rows.insert(rows.end(), part.begin(), part.end());
    ExpectedTables expected = expected_part_tables(rows, 0.0, -6.0, false, true, l_style("L1", false, false),
                                                   "BKVV_07.PFM", "BKVM_07.PFM");
    EXPECT_TRUE(same_bytes(run.form("BKVV_07.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("BKVM_07.PFM"), cp932_lines(expected.centroid)));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  BKVV_07.PFM", "$0  BKVM_07.PFM"})));
    EXPECT_NEAR(block_run.block_results[7][kPassWeight].load, expected.totals.load, 1e-9);
    EXPECT_NEAR(block_run.block_results[7][kPassWeight].volume, expected.totals.volume, 1e-9);

    // A counterfort's side is the heel piece 4.5 x 1 and the slope (0.5 + 4.5) / 2 x 4: 14.5 m2, as the rows
    // 0.5 x 5 + 4 x 4 / 2 + 4 x 1 have it. The fill of F1 above the water is the heel 4.5 x 4 x 2 less the
    // counterforts (0.5 + 2.5) / 2 x 2 x 0.4 x 2 and the haunches 0.2 x 0.2 / 2 x 2 x 4.
    EXPECT_NEAR(0.5 * 5 + 4.0 * 4 / 2 + 4.0 * 1, 4.5 * 1 + (0.5 + 4.5) / 2 * 4, 1e-9);
    EXPECT_NEAR(36 - 0.4 * 2 * 2 * 0.5 - 0.4 * 2 * 2 * 2 / 2 - 0.16,
                36 - (0.5 + 2.5) / 2 * 2 * 0.4 * 2 - 0.16, 1e-9);
}

TEST_F(LBlocks, BuoyancyWithTheWaterOnTheSlopeCutsTheCounterfortsAndTakesTheFillBelow) {
    set_l1();
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 7, pdt, kPassBuoyancy); });
    // At the water, 4 above the bottom, the counterfort is (6 - 4) x 4 / 4 + 0.5 = 2.5 wide: T = 2, S = 4 - 2
    // = 2, h = 1; the unit weights 24 - 14, 20 - 10 and 19 - 9.
    std::vector<ExpectedRow> rows = l1_body(10, 2.5, 2, 2, 1);
    for (const auto& part : {l1_f1_lower(10), l1_f2(10)}) rows.insert(rows.end(), part.begin(), part.end());
    ExpectedTables expected = expected_part_tables(rows, 0.0, -6.0, false, true, l_style("L1", true, false),
                                                   "FKVV_07.PFM", "FKVM_07.PFM");
    EXPECT_TRUE(same_bytes(run.form("FKVV_07.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("FKVM_07.PFM"), cp932_lines(expected.centroid)));
    // the counterfort below the water: heel 4.5 x 1 and the slope from 4.5 to 2.5 over 2
    EXPECT_NEAR(2.5 * 3 + 2.0 * 2 / 2 + 2.0 * 1, 4.5 + (4.5 + 2.5) / 2 * 2, 1e-9);
}

struct WaterCase {
    const char* what;
    double rwl;
    double buoyancy;  // 10 x the submerged volume, worked out from the whole body
};

class LBlockWater : public LBlocks, public ::testing::WithParamInterface<WaterCase> {};

// Without fill the buoyancy is 10 x the concrete below the water.
TEST_P(LBlockWater, TheConcreteBelowTheWaterIsBuoyant) {
    set_l1();
    design.wall_blk[7].lblk.part_count = 0;
    design.tide_level[kRwl] = GetParam().rwl;
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 7, pdt, kPassBuoyancy); });
    EXPECT_NEAR(block_run.block_results[7][kPassBuoyancy].load, GetParam().buoyancy, 1e-9) << GetParam().what;
}

// The whole concrete: slab 20, wall 0.5 x 4 x 5 = 10, counterforts 14.5 x 0.4 x 2 = 11.6, vertical haunches
// 0.02 x 5 x 4 = 0.4, across 4.3 x 0.02 x 4 = 0.344, along 0.02 x 2.4 = 0.048, corners 0.008 / 3 x 4 =
// 0.0107 (0.011), footing 3.2, footing haunch 0.045 x 4 = 0.18.
INSTANTIATE_TEST_SUITE_P(
    Levels, LBlockWater,
    ::testing::Values(
        WaterCase{"above the top", 1.0, 10 * (20 + 10 + 11.6 + 0.4 + 0.344 + 0.048 + 0.011 + 3.2 + 0.18)},
        // 1.5 above the bottom, below the slope: wall 0.5 x 4 x 0.5, counterforts 4.5 x 0.4 x 0.5 x 2,
        // vertical haunches 0.02 x 0.5 x 4, the rest whole
        WaterCase{"below the slope", -4.5, 10 * (20 + 1 + 1.8 + 0.04 + 0.344 + 0.048 + 0.011 + 3.2 + 0.18)},
        // 0.5 above the bottom, inside the footing: slab 5 x 4 x 0.5, footing 1 x 4 x 0.5
        WaterCase{"inside the footing", -5.5, 10 * (10 + 2)},
        // 0.9 above the bottom, 0.1 into the footing haunch: slab 18, footing 3.2, haunch (0.3 x 0.1 - 0.1 x
        // 0.1 / 2) x 4 = 0.1
        WaterCase{"inside the footing haunch", -5.1, 10 * (18 + 3.2 + 0.1)}));

TEST_F(LBlocks, ABlockAtOrAboveTheWaterHasNoBuoyancy) {
    set_l1();
    design.tide_level[kRwl] = -6.0;
    block_run.block_results[7][kPassBuoyancy].volume = 3.0;
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 7, pdt, kPassBuoyancy); });
    EXPECT_TRUE(same_bytes(run.form("FKLB_07.PFM"),
                           cp932_lines({"FKLB_07.PFM", "2", "", "《L1》 浮力は作用しない"})));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  FKLB_07.PFM"})));
    EXPECT_FALSE(run.has("FKVV_07.PFM"));
    EXPECT_EQ(block_run.block_results[7][kPassBuoyancy].load, 0.0);
    EXPECT_EQ(block_run.block_results[7][kPassBuoyancy].volume, 3.0);
}

TEST_F(LBlocks, WithoutAFootingHaunchItsRowShowsNoWidthAndAFlatCounterfortIsWhole) {
    // sub-kind 0; no slope: the counterfort is 4.5 wide and 5 high (hh = 5), T0 = 4
    const double dims[4][4] = {{6, 1, 5, 0.8}, {5, 0.5, 0.5, 1}, {4, 0.4, 0, 0}, {0.2, 0.3, 0, 0}};
    set_l_block(8, "L0", 0, 0.0, -6.0, 2, dims, {});
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 8, pdt, kPassWeight); });
    const std::string form = run.form("BKVV_08.PFM");
    const std::string haunch =
        kova::test::cp932(f(" %s, %5.2f×%5.2f×%5.2f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
                            pad_cp932("フーチングハンチ", 16).c_str(), 0.0, 4.0, 0.3, 2, 1, 0.0, 24.0, 0.0));
    EXPECT_NE(form.find(haunch), std::string::npos) << form;
    // with the water 3 above the bottom the flat counterfort is cut at 3: 4.5 x 2 x 0.4 x 2
    design.tide_level[kRwl] = -3.0;
    SheetRun wet([this](std::FILE* pdt) { compute_l_block_loads(block_run, 8, pdt, kPassBuoyancy); });
    // slab 20, wall 0.5 x 4 x 2 = 4, counterforts 7.2, haunches 0.02 x 2 x 4 = 0.16, 0.344, 0.048, 0.011,
    // footing 3.2, no footing haunch
    EXPECT_NEAR(block_run.block_results[8][kPassBuoyancy].load,
                10 * (20 + 4 + 7.2 + 0.16 + 0.344 + 0.048 + 0.011 + 3.2), 1e-9);
}

// Sub-kind 3: front face vertical up to 1.5, then leaning back 3 over 4 (sin 0.6, cos 0.8, tan 0.75) to the
// top 5.5; wall 0.5 square to its faces, haunches 0.2; slab 1, base 5 wide; two counterforts 0.4 thick whose
// top falls 0.5 over the last 1; length 2. Bottom at -6, front at x 0.
//   P3 = (3.4, 5.2), P4 = (3.56, 5.08); back face at the slab P11 = (0.25, 1), at y4 P14 = (3.31, 5.08);
//   haunch line at the slab P10 = (0.5, 1), at 1.2 P12 = (0.65, 1.2); P13 = (2.775, 5.2);
//   P15 = (4, 5.08), P16 = (5, 4.58).
//   La = 0.375, Lb = 3.7 / 0.8 = 4.625, Lc = 0.15; Hc = 4.08, h2 = 0.5, h9 = 3.58;
//   w1 = 3.31 - 0.25 = 3.06, wr = 4.75 - 3.06 = 1.69; e12 = 4.35, e10 = 0.15, w10 = 0.25; Lh = 0.4.
void set_l3() {
    const double dims[4][4] = {{5.5, 1, 1.5, 0.5}, {5, 0.5, 3, 1}, {2, 0.4, 0, 0}, {0.2, 0, 0, 0}};
    set_l_block(9, "L3", 3, 0.0, -6.0, 2, dims, {{"K1", 2.08, 20, 18, 10}, {"K2", 2, 19, 17, 9}});
}

// The slab haunches of the last fill layer.
std::vector<ExpectedRow> l3_slab_haunches(double g, int sign, bool body) {
    return {row(body ? "ﾊﾝﾁ 扶壁/底版１" : "   ﾊﾝﾁ扶壁/底版1", 4.35, 0.2, 0.2, 2 * sign, 4, g,
                0.65 + 4.35 / 2, 1 + 0.2 / 3),
            row(body ? "ﾊﾝﾁ 扶壁/底版２" : "   ﾊﾝﾁ扶壁/底版2", 0.15, 0.2, 0.2, 3 * sign, 4, g,
                0.5 + 5 * 0.15 / 8, 1.05),
            row(body ? "ﾊﾝﾁ 前壁/底版" : "    ﾊﾝﾁ前壁/底版", 0.25, 0.4, 0.2, 2 * sign, 1, g,
                0.25 + (0.15 + 0.25) / 3, 1 + 0.2 / 3),
            row(body ? "ﾊﾝﾁ 隅角部" : "       ﾊﾝﾁ隅角部", 0.25, 0.2, 0.2, 3 * sign, 4, g,
                0.25 + 5 * 0.25 / 8 + 0.75 * 3 * 0.2 / 8, 1 + 3 * 0.2 / 8)};
}

// K1 below the water from 4 to 3: back face at 2.5 and 1.75, the rear at 5.
std::vector<ExpectedRow> l3_k1_lower(double g) {
    return {row("K1", 0.75, 2, 1, 2, 1, g, 1.75 + 0.5, 3 + 1.0 / 3),
            row("K1", 2.5, 2, 1, 1, 1, g, 2.5 + 1.25, 3.5),
            row("      扶壁  三角", 0.75, 0.4, 1, -2, 2, g, 2.25, 3 + 1.0 / 3),
            row("      扶壁  四角", 2.5, 0.4, 1, -1, 2, g, 3.75, 3.5),
            row("     扶壁  三角1", 0, 0.4, 1, -2, 0, g, 5, 3 + 1.0 / 3),
            row("     扶壁  四角1", 0, 0.4, 0, -1, 0, g, 5, 0),
            row("    ﾊﾝﾁ前壁/扶壁", 0.25, 0.2, 1, -2, 4, g, 1.75 + 0.25 / 3 + 0.75 * 0.5, 3.5),
            subtotal()};
}

// K2 from 3 down to the slab: back face from 1.75 to P11.
std::vector<ExpectedRow> l3_k2(double g) {
    std::vector<ExpectedRow> rows = {
        row("K2", 1.5, 2, 2, 2, 1, g, 0.25 + 1, 1 + 2.0 / 3),
        row("K2", 3.25, 2, 2, 1, 1, g, 1.75 + 1.625, 2),
        row("      扶壁  三角", 1.5, 0.4, 2, -2, 2, g, 1.25, 1 + 2.0 / 3),
        row("      扶壁  四角", 3.25, 0.4, 2, -1, 2, g, 3.375, 2),
        row("     扶壁  三角1", 0, 0.4, 2, -2, 0, g, 5, 1 + 2.0 / 3),
        row("     扶壁  四角1", 0, 0.4, 0, -1, 0, g, 5, 0),
        row("    ﾊﾝﾁ前壁/扶壁", 0.25, 0.2, 2, -2, 4, g, 0.25 + 0.25 / 3 + 0.75 * 1, 2)};
    for (const ExpectedRow& r : l3_slab_haunches(g, -1, false)) rows.push_back(r);
    rows.push_back(subtotal());
    return rows;
}

TEST_F(LBlocks, WeightOfAnInclinedWallBlockFollowsItsFacesAndTheFallingTop) {
    set_l3();
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassWeight); });
    std::vector<ExpectedRow> rows = {
        // the wall band from P1 to P13 (4.625 along the face) centred between P1 and P3
        row("前  壁  １", 0.5, 2, 4.625, 1, 1, 24, 1.7, (1.5 + 5.2) / 2),
        // the top triangle P2, P3, P13
        row("前  壁  ２", 0.5, 2, 0.375, 2, 1, 24, (3 + 3.4 + 2.775) / 3, (5.5 + 5.2 + 5.2) / 3),
        // between the vertical face and the back face from the slab to 1.5: triangles at 0.25 and 0.625 wide
        row("前  壁  ３", 0.25, 2, 0.5, 2, 1, 24, 0.25 / 3, 1 + 0.5 / 3),
        row("前  壁  ４", 0.625, 2, 0.5, 2, 1, 24, (0.625 + 0.25) / 3, 1 + 1.0 / 3),
        row("底  版", 5, 2, 1, 1, 1, 24, 2.5, 0.5),
        // counterfort: P14 to the start of the fall 0.69 wide, the triangle along the back face, the falling
        // triangle and the block under it
        row("扶  壁  四角", 0.69, 0.4, 4.08, 1, 2, 24, 3.31 + 0.345, 1 + 2.04),
        row("扶  壁  三角１", 3.06, 0.4, 4.08, 2, 2, 24, 0.25 + 2.04, 1 + 1.36),
        row("扶  壁  三角２", 0.2, 0.4, 0.15, 2, 2, 24, 3.56 - 0.6 * 0.05 - 0.8 * 0.4 / 3,
            5.08 - 0.8 * 0.05 + 0.6 * 0.4 / 3),
        row("扶  壁  三角３", 1, 0.4, 0.5, 2, 2, 24, 5 - 2.0 / 3, 1 + 3.58 + 0.5 / 3),
        row("扶  壁  四角２", 1, 0.4, 3.58, 1, 2, 24, 4.5, 1 + 1.79),
        row("ﾊﾝﾁ 前壁/扶壁１", 0.25, 0.2, 4.08, 2, 4, 24, 0.25 + 0.25 / 3 + 0.75 * 2.04, 1 + 2.04),
        row("ﾊﾝﾁ 前壁/扶壁２", 0.2, 0.2, 0.15, 3, 4, 24, 3.56 - 0.6 * 3 * 0.15 / 8 - 0.8 * 3 * 0.2 / 4,
            5.08 - 0.8 * 3 * 0.15 / 8 + 0.6 * 3 * 0.2 / 4)};
    for (const ExpectedRow& r : l3_slab_haunches(24, 1, true)) rows.push_back(r);
    rows.push_back(subtotal());
    // K1 from 5.08 to 4 above the water with 18: back face from P14 to (2.5, 4); the rear from P15 to (5, 4),
    // across the foot of the fall at 4.58
    const std::vector<ExpectedRow> k1_upper = {
        row("K1", 0.81, 2, 1.08, 2, 1, 18, 2.5 + 0.54, 4 + 0.36),
        row("K1", 1.69, 2, 1.08, 1, 1, 18, 3.31 + 0.845, 4.54),
        row("      扶壁  三角", 0.81, 0.4, 1.08, -2, 2, 18, 3.04, 4.36),
        row("      扶壁  四角", 0.69, 0.4, 1.08, -1, 2, 18, 3.655, 4.54),
        row("     扶壁  三角1", 1, 0.4, 0.5, -2, 2, 18, 4 + 1.0 / 3, 4.58 + 0.5 / 3),
        row("     扶壁  四角1", 1, 0.4, 0.58, -1, 2, 18, 4.5, 4 + 0.29),
        row("    ﾊﾝﾁ前壁/扶壁", 0.25, 0.2, 1.08, -2, 4, 18, 2.5 + 0.25 / 3 + 0.75 * 0.54, (5.08 + 4) / 2),
        subtotal()};
    rows.insert(rows.end(), k1_upper.begin(), k1_upper.end());
    for (const auto& part : {l3_k1_lower(20), l3_k2(19)}) rows.insert(rows.end(), part.begin(), part.end());
    ExpectedTables expected = expected_part_tables(rows, 0.0, -6.0, true, true, l_style("L3", false, true),
                                                   "BKVV_09.PFM", "BKVM_09.PFM");
    EXPECT_TRUE(same_bytes(run.form("BKVV_09.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("BKVM_09.PFM"), cp932_lines(expected.centroid)));

    // The band of K1 above the water between the back face and the rear is 1.08 x 5 - (2.5 + 3.31) / 2
    // x 1.08, as its two rows have it; the counterfort under the fall within it is 1.08 - 0.5 / 2 long.
    EXPECT_NEAR(0.81 * 1.08 / 2 + 1.69 * 1.08, 1.08 * 5 - (2.5 + 3.31) / 2 * 1.08, 1e-9);
    EXPECT_NEAR(1 * 0.5 / 2 + 1 * 0.58, 1.08 - 0.25, 1e-9);
}

TEST_F(LBlocks, BuoyancyOfAnInclinedWallBlockWithTheWaterBelowTheCounterfortTop) {
    set_l3();
    SheetRun run([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassBuoyancy); });
    // The water 4 above the bottom meets the front face at (1.875, 4): Lb = 2.5 / 0.8 = 3.125, and the back
    // face at (2.5, 4): Hc = 3, w1 = 2.25, wr = 2.5. It lies below the foot of the fall, which drops out.
    // The wall's top triangle and the parts above the counterfort top drop out.
    std::vector<ExpectedRow> rows = {
        row("前  壁  １", 0.5, 2, 3.125, 1, 1, 10, 1.7, 3.35),
        row("前  壁  ２", 0.5, 2, 0.375, 2, 0, 10, 0, 0),
        row("前  壁  ３", 0.25, 2, 0.5, 2, 1, 10, 0.25 / 3, 1 + 0.5 / 3),
        row("前  壁  ４", 0.625, 2, 0.5, 2, 1, 10, (0.625 + 0.25) / 3, 1 + 1.0 / 3),
        row("底  版", 5, 2, 1, 1, 1, 10, 2.5, 0.5),
        row("扶  壁  四角", 2.5, 0.4, 3, 1, 2, 10, 3.31 + 1.25, 2.5),
        row("扶  壁  三角１", 2.25, 0.4, 3, 2, 2, 10, 0.25 + 1.5, 2),
        row("扶  壁  三角２", 0.2, 0.4, 0.15, 2, 0, 10, 0, 0),
        row("扶  壁  三角３", 0, 0.4, 0, 2, 0, 10, 0, 0),
        row("扶  壁  四角２", 0, 0.4, 0, 1, 0, 10, 0, 0),
        row("ﾊﾝﾁ 前壁/扶壁１", 0.25, 0.2, 3, 2, 4, 10, 0.25 + 0.25 / 3 + 0.75 * 1.5, 2.5),
        row("ﾊﾝﾁ 前壁/扶壁２", 0.2, 0.2, 0.15, 3, 0, 10, 0, 0)};
    for (const ExpectedRow& r : l3_slab_haunches(10, 1, true)) rows.push_back(r);
    rows.push_back(subtotal());
    for (const auto& part : {l3_k1_lower(10), l3_k2(10)}) rows.insert(rows.end(), part.begin(), part.end());
    ExpectedTables expected = expected_part_tables(rows, 0.0, -6.0, true, true, l_style("L3", true, true),
                                                   "FKVV_09.PFM", "FKVM_09.PFM");
    EXPECT_TRUE(same_bytes(run.form("FKVV_09.PFM"), cp932_lines(expected.weight)));
    EXPECT_NEAR(block_run.block_results[9][kPassBuoyancy].load, expected.totals.load, 1e-9);
    // the counterfort below the water: between the back face (0.25 to 2.5) and the rear 5 over 3
    EXPECT_NEAR(2.5 * 3 + 2.25 * 3 / 2, 3 * 5 - (0.25 + 2.5) / 2 * 3, 1e-9);

    // Between the slab top and the top of the vertical face, 1.25 above the bottom: the slab, and from 1 to
    // 1.25 the front wall up to the back face, the counterforts from the back face to the rear, and the fill
    // of K2 around them (20 - 10 as the concrete 24 - 14), the haunches once in the concrete and once
    // deducted from the fill: the whole section 5 wide, 10 x (5 x 2 x 1 + 5 x 0.25 x 2). Each dimension is
    // rounded first, so within a few thousandths.
    design.tide_level[kRwl] = -4.75;
    SheetRun shallow([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassBuoyancy); });
    EXPECT_NEAR(block_run.block_results[9][kPassBuoyancy].load, 10 * (5 * 2 * 1 + 5 * 0.25 * 2), 0.05);
    // the concrete alone: the front wall (0.25 + 0.4375) / 2 x 0.25 x 2 and the counterforts (5 x 0.25 -
    // (0.25 + 0.4375) / 2 x 0.25) x 0.4 x 2 in the first subtotal
    const std::string shallow_form = shallow.form("FKVV_09.PFM");
    const std::size_t first_subtotal = shallow_form.find(kova::test::cp932("小 計,,,"));
    const double body = std::stod(shallow_form.substr(first_subtotal + kova::test::cp932("小 計,,,").size()));
    EXPECT_NEAR(body, 10 + 0.171875 + (1.25 - 0.0859375) * 0.8 + 0.025 + 0.348 + 0.008 + 0.01 + 0.04 / 3,
                0.005);

    // With the water above the top everything is whole: the buoyancy is the block's weight with 10 for 24.
    design.tide_level[kRwl] = 5.0;
    SheetRun high([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassBuoyancy); });
    SheetRun weight([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassWeight); });
    const std::string wet = high.form("FKVM_09.PFM"), dry = weight.form("BKVM_09.PFM");
    // the body's subtotal: 24 x V in the weight pass, 10 x V here
    auto body_subtotal = [](const std::string& form) {
        const std::size_t at = form.find(kova::test::cp932("小 計,"));
        return std::stod(form.substr(at + kova::test::cp932("小 計,").size()));
    };
    EXPECT_NEAR(body_subtotal(wet) / 10, body_subtotal(dry) / 24, 0.002);

    // With the water at or below the slab top only the slab counts, cut at the water: 5 x 2 x 0.5 x 10.
    design.tide_level[kRwl] = -5.5;
    SheetRun low([this](std::FILE* pdt) { compute_l_block_loads(block_run, 9, pdt, kPassBuoyancy); });
    EXPECT_NEAR(block_run.block_results[9][kPassBuoyancy].load, 50.0, 1e-9);
    EXPECT_EQ(low.form("FKVV_09.PFM").substr(0, 25), "FKVV_09.PFM\r\n6,6,0,1\r\n18,");
}

}  // namespace
