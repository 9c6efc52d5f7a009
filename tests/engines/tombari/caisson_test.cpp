// Caissons and caissons without bottom slab: their part tables, the buoyancy of a caisson in every band
// of the water level, and what the load tables make of their whole-block loads. The parts, dimensions and
// centroids of every expected row are worked out by hand in the comments; the volumes and loads follow
// from them by the arithmetic of part_table_expectation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/caisson_buoyancy.h"
#include "engines/tombari/caisson_weight.h"
#include "engines/tombari/caisson_without_slab.h"
#include "engines/tombari/load_summary.h"
#include "tests/engines/tombari/part_table_expectation.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::cp932_lines;
using kova::test::same_bytes;

struct Fill {
    const char* name;
    double thickness, saturated, wet, submerged;
};

// dims: H, ts, tf / Wb, f, tw, tp / L, te, tq / v, hh, fh
void set_caisson(int slot, int type, const char* name, int form, double x0, double y0, double concrete,
                 double concrete_submerged, const std::vector<double>& wa, const std::vector<double>& wb,
                 const double (&dims)[4][3], const std::vector<Fill>& fills) {
    set_head(slot, type, name, x0, y0, concrete, concrete_submerged, 0.0);
    design.wall_blk[slot].sub_kind = static_cast<std::int16_t>(form);
    CaissonLayout& c = design.wall_blk[slot].cais;
    c.count_a = static_cast<std::int16_t>(wa.size());
    c.count_b = static_cast<std::int16_t>(wb.size());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) c.dim_table[i][j] = dims[i][j];
    for (std::size_t i = 0; i < wa.size(); ++i) c.dim_rows[0][i] = wa[i];
    for (std::size_t i = 0; i < wb.size(); ++i) c.dim_rows[1][i] = wb[i];
    c.part_count = static_cast<std::int16_t>(fills.size());
    for (std::size_t k = 0; k < fills.size(); ++k) {
        c.part_name[k] = fills[k].name;
        c.part_dim[kFillThickness][k] = fills[k].thickness;
        c.part_dim[kFillGammaSaturated][k] = fills[k].saturated;
        c.part_dim[kFillGammaWet][k] = fills[k].wet;
        c.part_dim[kFillGammaSubmerged][k] = fills[k].submerged;
    }
}

ExpectedStyle caisson_style(const std::string& name) {
    return {"《" + name + "》 重量の算定,@,@,@,@,@",
            "名 称, 形状寸法,数,V,γ,W",
            ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
            "18,28,4,10,10,12",
            " %s, %6.3f×%6.3f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ",
            " %s, %6.3f×%6.3f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
            "《" + name + "》 重心の算定,@,@,@,@,@",
            "小 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f "};
}

ExpectedStyle bottomless_style(const std::string& name, bool buoyancy) {
    return {"《" + name + "》,@,@,@,@,@",
            std::string("名 称, 形状寸法,数,V,") + (buoyancy ? " γ－γ'" : "   γ   ") + ",W",
            ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
            "18,28,4,10,10,12",
            " %s, %5.2f×%5.2f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ",
            " %s, %5.2f×%5.2f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
            "《" + name + "》,@,@,@,@,@",
            "小 計,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f "};
}

class Caissons : public TombariTest {
  protected:
    void SetUp() override {
        design.tide_level[kRwl] = 0.0;
        design.water_gamma = 10.0;
    }
};

// One cell each way, no haunches, no footing: a box 10 wide, 15 long and 11 high with walls 0.5 thick and
// a slab 1 thick, concrete 22; one fill layer 8.5 thick of 20 in the 9 x 14 cell. Base at -10, left edge at
// x 2.
void set_example_caisson() {
    const double dims[4][3] = {{11, 1, 0}, {10, 0, 0.5}, {15, 0.5, 0.4}, {0, 0, 0}};
    set_caisson(1, kBlockCaisson, "EX", 5, 2.0, -10.0, 22.0, 12.0, {9}, {14}, dims,
                {{"FILL", 8.5, 20, 18, 10}});
    design.wall_blk[1].cais.dim_table[1][3] = 0.4;  // partitions along the wall (none here)
    design.blk_label[1] = 0;
}

TEST_F(Caissons, TheExampleOf30000kNOver15mIsListedAs2000PerMetre) {
    set_example_caisson();
    SheetRun run([this](std::FILE* pdt) { compute_caisson_weight(block_run, 1, pdt); });

    // Independently: concrete = box 10 x 15 x 11 less the cell 9 x 14 x 10: 1650 - 1260 = 390 m3, x 22 =
    // 8580; fill 9 x 14 x 8.5 = 1071 m3, x 20 = 21420; 8580 + 21420 = 30000 kN.
    const BlockLoadResult& res = block_run.block_results[1][kPassWeight];
    EXPECT_NEAR(res.load, 30000.0, 1e-9);
    EXPECT_NEAR(res.volume, 390.0 + 1071.0, 1e-9);
    // everything is symmetric about x 2 + 5 = 7
    EXPECT_NEAR(res.centroid_x, 7.0, 1e-9);

    // slab 0.5, walls 6, fill 2.5 + 4.25 above the base at -10
    std::vector<ExpectedRow> rows = {
        row("底  版", 10, 15, 1, 1, 1, 22, 5, 0.5), row("側  壁    縦断側", 0.5, 15, 10, 1, 2, 22, 5, 6),
        row("隔  壁    縦断側", 0.4, 15, 10, 1, 0, 22, 0, 6),  // one cell across: none
        row("側  壁    横断側", 9, 0.5, 10, 1, 2, 22, 5, 6),
        row("隔  壁    横断側", 9, 0.4, 10, 1, 0, 22, 5, 6),  // one cell along: none
        subtotal(), row("FILL", 9, 14, 8.5, 1, 1, 20, 5, 6.75),
        // the bottom layer always carries the horizontal haunches; of no size here
        row("    水平横ハンチ", 9, 0, 0, -2, 2, 20, 5, 1), row("    水平縦ハンチ", 0, 14, 0, -2, 2, 20, 5, 1),
        subtotal()};
    ExpectedTables expected = expected_part_tables(rows, 2.0, -10.0, false, false, caisson_style("EX"),
                                                   "BLKVV_01.PFM", "BLKVM_01.PFM");
    EXPECT_TRUE(same_bytes(run.form("BLKVV_01.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("BLKVM_01.PFM"), cp932_lines(expected.centroid)));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  BLKVV_01.PFM", "$0  BLKVM_01.PFM"})));

    // The R.W.L. 0 stands 10 above the base, inside the box: 10 x 10 x 10 = 1000 kN/m at (7, -5).
    SheetRun wet([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 1, pdt); });
    EXPECT_NEAR(block_run.block_results[1][kPassBuoyancy].load, 1000.0, 1e-9);

    // The load tables: 30000 / 15 = 2000 kN/m at the arm 7 - 1; the buoyancy stays per metre.
    design.quay_ref.origin[kQuayOriginX] = 1.0;
    design.quay_ref.origin[kQuayOriginY] = -10.0;
    design.blk_cnt = 1;
    SheetRun tables([this](std::FILE* pdt) {
        write_vertical_table(block_run, pdt, kNormalCase);
        write_buoyancy_table(block_run, pdt);
    });
    const std::string weight_row = cp932_lines({f("%2d, %-16s, %10.3f / %6.3f %8.3f,@,%8.3f ,%12.3f ", 1,
                                                  "EX", 30000.0, 15.0, 2000.0, 6.0, 12000.0)});
    EXPECT_NE(tables.form("M_BLKV_A.PFM").find(weight_row), std::string::npos) << tables.form("M_BLKV_A.PFM");
    const std::string buoyancy_row =
        cp932_lines({f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 1, "EX", 1000.0, 6.0, 6000.0)});
    EXPECT_NE(tables.form("M_FRKV_A.PFM").find(buoyancy_row), std::string::npos)
        << tables.form("M_FRKV_A.PFM");
}

// Two cells across of 3 and 4 and one along of 5; walls 0.5, partition 0.5, so the box is 8.5 wide and 6
// long; 6 high with a slab 1; a horizontal footing 1.5 x 1 on the left with a haunch 0.5; haunches of 0.2;
// concrete 24. Fill "SAND" 4.88 of 20 over a bottom layer "BASE" 0.12 of 18, thinner than the vertical
// haunch 0.2, which leaves e = 0.08 of it to the layer above. Base at -6, left edge at x 0.
TEST_F(Caissons, ACaissonWithHaunchesFootingAndAThinBottomLayerListsEveryPart) {
    const double dims[4][3] = {{6, 1, 1}, {8.5, 1.5, 0.5}, {6, 0.5, 0.4}, {0.2, 0.2, 0.5}};
    set_caisson(3, kBlockCaisson, "KC1", 3, 0.0, -6.0, 24.0, 14.0, {3, 4}, {5}, dims,
                {{"SAND", 4.88, 20, 18, 10}, {"BASE", 0.12, 18, 16, 8}});
    design.wall_blk[3].cais.dim_table[1][3] = 0.5;  // partition along the wall
    SheetRun run([this](std::FILE* pdt) { compute_caisson_weight(block_run, 3, pdt); });

    // The left footing puts the box at x 1.5: cell centres 1.5 + 0.5 + 1.5 = 3.5 and 3.5 + 1.5 + 0.5 + 2 =
    // 7.5, their mean 5.5; by the widths (3 x 3.5 + 4 x 7.5) / 7; by the widths less two haunches
    // (2.6 x 3.5 + 3.6 x 7.5) / 6.2; the partition centre 1.5 + 0.5 + 3 + 0.25 = 5.25. Inner width 8.5 - 1 -
    // 0.5 = 7, inner length 6 - 1 = 5, walls 5 high from 1.
    const double xw = (3 * 3.5 + 4 * 7.5) / 7, xh = (2.6 * 3.5 + 3.6 * 7.5) / 6.2;
    const double root2 = std::sqrt(2.0);
    std::vector<ExpectedRow> rows = {
        row("底  版", 8.5, 6, 1, 1, 1, 24, 1.5 + 4.25, 0.5),
        row("側  壁    縦断側", 0.5, 6, 5, 1, 2, 24, 5.75, 3.5),
        row("隔  壁    縦断側", 0.5, 6, 5, 1, 1, 24, 5.25, 3.5),
        row("側  壁    横断側", 7, 0.5, 5, 1, 2, 24, xw, 3.5),
        row("隔  壁    横断側", 7, 0.4, 5, 1, 0, 24, xw, 3.5),
        // four corners in each of the two cells
        row("垂直ハンチ", 0.2, 0.2, 5, 2, 8, 24, 5.5, 3.5),
        // across: 7 - 2 x 2 x 0.2, twice; along: 5 - 2 x 0.2, on both walls of both cells
        row("水平ハンチ横断側", 6.2, 0.2, 0.2, 2, 2, 24, xh, 1 + 0.2 / 3),
        row("水平ハンチ縦断側", 0.2, 4.6, 0.2, 2, 4, 24, 5.5, 1 + 0.2 / 3),
        row("隅角部ハンチ", 0.2, 0.2, 0.2, 3, 8, 24, 5.5, 1 + 3 * 0.2 / 8),
        row("フーチング", 1.5, 6, 1, 1, 1, 24, 0.75, 0.5),
        // the haunch triangle from x 1 to 1.5 on the footing top
        row("フーチングハンチ", 0.5, 6, 0.5, 2, 1, 24, 1.5 - 0.5 / 3, 1 + 0.5 / 3), subtotal(),
        // SAND from 1.12 to 6
        row("SAND", 3, 5, 4.88, 1, 1, 20, 3.5, 1.12 + 2.44), row("", 4, 5, 4.88, 1, 1, 20, 7.5, 3.56),
        // the rest of the haunches below the thin layer, legs e = 0.08
        row("    水平横ハンチ", 2.6, 0.08, 0.08, -2, 2, 20, 3.5, 1.12 + 0.08 / 3),
        row("", 3.6, 0.08, 0.08, -2, 2, 20, 7.5, 1.12 + 0.08 / 3),
        row("    水平縦ハンチ", 0.08, 4.6, 0.08, -2, 4, 20, 5.5, 1.12 + 0.08 / 3),
        row("      垂直ハンチ", 0.2, 0.2, 4.88, -2, 8, 20, 5.5, 3.56),
        row("   隅角部ハンチA", 0.08, 0.08 / root2, 0.08 / root2, -3, 16, 20, 5.5, 1.12 + 3 * 0.08 / 8),
        row("   隅角部ハンチB", 0.08, 0.08 / root2, root2 * 0.2 - 2 * 0.08 / root2, -2, 8, 20, 5.5,
            1.12 + 0.08 / 3),
        subtotal(),
        // BASE from 1 to 1.12: the cells narrowed by 2 x (0.2 - 0.12), the haunches with legs of 0.12
        row("BASE", 2.84, 4.84, 0.12, 1, 1, 18, 3.5, 1.06), row("", 3.84, 4.84, 0.12, 1, 1, 18, 7.5, 1.06),
        row("    水平横ハンチ", 2.6, 0.12, 0.12, -2, 2, 18, 3.5, 1.04),
        row("", 3.6, 0.12, 0.12, -2, 2, 18, 7.5, 1.04),
        row("    水平縦ハンチ", 0.12, 4.6, 0.12, -2, 4, 18, 5.5, 1.04),
        row("      垂直ハンチ", 0.12, 0.12, 0.12, -2, 8, 18, 5.5, 1.06),
        row("    隅角部ハンチ", 0.12, 0.12, 0.12, -3, 8, 18, 5.5, 1 + 3 * 0.12 / 8), subtotal()};
    ExpectedTables expected = expected_part_tables(rows, 0.0, -6.0, false, false, caisson_style("KC1"),
                                                   "BLKVV_03.PFM", "BLKVM_03.PFM");
    EXPECT_TRUE(same_bytes(run.form("BLKVV_03.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("BLKVM_03.PFM"), cp932_lines(expected.centroid)));
    const BlockLoadResult& res = block_run.block_results[3][kPassWeight];
    EXPECT_NEAR(res.load, expected.totals.load, 1e-9);
    EXPECT_NEAR(res.centroid_x, expected.totals.centroid_x, 1e-9);
    EXPECT_NEAR(res.centroid_y, expected.totals.centroid_y, 1e-9);
    // the box without haunches and footing is the outer box less the cells: 8.5 x 6 x 6 - (3 + 4) x 5 x 5
    EXPECT_NEAR(51 + 30 + 15 + 35, 8.5 * 6 * 6 - 7 * 5 * 5, 1e-9);
}

TEST_F(Caissons, CellsOfEqualSizeFormOneTypeAndWithoutFillOnlyThePartsAreListed) {
    // 2 x 2 cells of 3 x 4: one type counted 4. No haunches, no footing.
    const double dims[4][3] = {{5, 1, 0}, {7, 0, 0.3}, {8.6, 0.3, 0.4}, {0, 0, 0}};
    set_caisson(2, kBlockCaisson, "EQ", 5, 0.0, 0.0, 24.0, 14.0, {3, 3}, {4, 4}, dims,
                {{"F", 4, 20, 18, 10}});
    SheetRun run([this](std::FILE* pdt) { compute_caisson_weight(block_run, 2, pdt); });
    const std::string form = run.form("BLKVV_02.PFM");
    // the one cell row: 3 x 4 x 4, 4 cells, 192 m3
    EXPECT_NE(form.find(cp932_lines({f(" %-16s, %6.3f×%6.3f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ", "F", 3.0, 4.0,
                                       4.0, 4, 192.0, 20.0, 3840.0)})),
              std::string::npos)
        << form;

    // Without fill: the five part rows (both partitions present), a subtotal and the total; R = 7 + 4.
    design.wall_blk[2].cais.part_count = 0;
    SheetRun bare([this](std::FILE* pdt) { compute_caisson_weight(block_run, 2, pdt); });
    const std::string bare_form = bare.form("BLKVV_02.PFM");
    EXPECT_EQ(bare_form.substr(0, bare_form.find("\r\n", 14) + 2), "BLKVV_02.PFM\r\n10,6,0,1\r\n");
}

TEST_F(Caissons, AWeightlessCaissonHasItsCentroidAtTheOrigin) {
    const double dims[4][3] = {{5, 1, 0}, {7, 0, 0.3}, {8.6, 0.3, 0.4}, {0, 0, 0}};
    set_caisson(2, kBlockCaisson, "NIL", 5, 3.0, 4.0, 0.0, 0.0, {3, 3}, {4, 4}, dims, {});
    SheetRun run([this](std::FILE* pdt) { compute_caisson_weight(block_run, 2, pdt); });
    const BlockLoadResult& res = block_run.block_results[2][kPassWeight];
    EXPECT_EQ(res.load, 0.0);
    EXPECT_EQ(res.centroid_x, 0.0);
    EXPECT_EQ(res.centroid_y, 0.0);
}

// A box 8 wide and 10 high on a trapezoid footing 2 x 1 on the left (FootingForm 4) whose haunch rises 1
// over the whole projection; base at -10, left edge at 0, so the box spans x 2 to 10.
void set_banded_caisson() {
    const double dims[4][3] = {{10, 1, 1}, {8, 2, 0.5}, {5, 0.5, 0.4}, {0, 0, 1}};
    set_caisson(5, kBlockCaisson, "KB", 4, 0.0, -10.0, 24.0, 14.0, {7}, {4}, dims, {});
}

struct BandCase {
    double rwl;
    int rows;            // rows listed
    double buoyancy;     // gamma_w x the submerged cross-section
    const char* haunch;  // name of the haunch row, if listed
};

class CaissonBands : public Caissons, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CaissonBands, TheBuoyancyIsTheSubmergedCrossSectionTimesTheUnitWeightOfWater) {
    const BandCase& c = GetParam();
    set_banded_caisson();
    design.tide_level[kRwl] = c.rwl;
    SheetRun run([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 5, pdt); });
    EXPECT_NEAR(block_run.block_results[5][kPassBuoyancy].load, c.buoyancy, 1e-9);
    const std::string table = run.form("FRKVV_05.PFM");
    EXPECT_EQ(table.substr(0, table.find("\r\n", 14) + 2),
              cp932_lines({"FRKVV_05.PFM", f("%d,4,0,1", c.rows + 4)}));
    if (c.haunch) {
        EXPECT_NE(table.find(kova::test::cp932(c.haunch)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBand, CaissonBands,
                         ::testing::Values(
                             // above the top: box 8 x 10, footing 2 x 1, haunch 2 x 1 / 2: 83 m2
                             BandCase{1.0, 3, 830.0, "ﾌｰﾁﾝｸﾞﾊﾝﾁ "},
                             // at the top: band 1 with the box submerged 10 deep, the same
                             BandCase{0.0, 3, 830.0, "ﾌｰﾁﾝｸﾞﾊﾝﾁ "},
                             // above the haunch: box 8 x 5 + 2 + 1
                             BandCase{-5.0, 3, 430.0, "ﾌｰﾁﾝｸﾞﾊﾝﾁ "},
                             // inside the haunch, 0.6 above the footing: box 8 x 1.6, footing 2, haunch 2 x
                             // 0.6 - 2 x 0.6 x 0.6 / 2 / 1 = 0.84
                             BandCase{-8.4, 4, 128.0 + 20.0 + 8.4, "ﾌｰﾁﾝｸﾞﾊﾝﾁ2"},
                             // inside the footing, 0.5 deep: box 8 x 0.5 and footing 2 x 0.5
                             BandCase{-9.5, 2, 50.0, nullptr}));

TEST_F(Caissons, BuoyancyInsideTheFootingHaunchSplitsItIntoATriangleAndARectangle) {
    set_banded_caisson();
    design.tide_level[kRwl] = -8.4;
    SheetRun run([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 5, pdt); });
    // e = -8 + 8.4 = 0.4 of the haunch stays dry; its width there s = 2 x 0.4 / 1 = 0.8. Below the water: the
    // triangle (0, -9), (1.2, -9), (1.2, -8.4) and the rectangle 0.8 wide beside it.
    // box 8 x 1.6 x 10 = 128 at (6, -9.2); footing 2 x 1 x 10 = 20 at (1, -9.5); triangle 1.2 x 0.6 / 2 x 10
    // = 3.6 at (0.8, -8.8); rectangle 0.8 x 0.6 x 10 = 4.8 at (1.6, -8.7)
    const char* const r = " %s, %6.3f×%6.3f×%6.3f%4s,%2d ,%10.3f ";
    const char* const b = "1010,1010,1010,1010";
    std::vector<std::string> table = {
        "FRKVV_05.PFM",
        "8,4,0,1",
        "12,30,4,12",
        "2,@,@,@",
        "《KB》,@,@,@",
        "0100,@,@,@",
        "3,2,3,3",
        "名 称,  形状寸法,数,重 量",
        "1011,1011,1011,1011",
        "3,1,3,3",
        ",(m$U3$Z/m) ,,W (kN/m)",
        "1110,1110,1110,1110",
        "2,2,1,1",
        f(r, pad_cp932("ケーソン", 10).c_str(), 8.0, 1.6, 10.0, "     ", 1, 128.0),
        b,
        "2,2,1,1",
        f(r, "ﾌｰﾁﾝｸﾞ    ", 2.0, 1.0, 10.0, "     ", 1, 20.0),
        b,
        "2,2,1,1",
        f(r, "ﾌｰﾁﾝｸﾞﾊﾝﾁ1", 1.2, 0.6, 10.0, "×1/2", 1, 3.6),
        b,
        "2,2,1,1",
        f(r, "ﾌｰﾁﾝｸﾞﾊﾝﾁ2", 0.8, 0.6, 10.0, "     ", 1, 4.8),
        b,
        "3,3,3,1",
        f("計,,,%10.3f ", 156.4),
        "1111,1101,0111,1111"};
    EXPECT_TRUE(same_bytes(run.form("FRKVV_05.PFM"), cp932_lines(table)));
    // moments 768 - 1177.6, 20 - 190, 2.88 - 31.68, 7.68 - 41.76; sums 798.56 and -1441.04; centroid 798.56 /
    // 156.4 = 5.1059, -1441.04 / 156.4 = -9.2138
    const char* const c = " %s,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ";
    const char* const cb = "1010,1010,1010,1010,1010,1010";
    std::vector<std::string> centroid = {
        "FRKVVV05.PFM",
        "7,6,0,1",
        "12,12,10,10,14,14",
        "3,3,3,3,3,3",
        "名 称,重 量,重心座標,重心座標,W･x,W･y",
        "1011,1011,1011,1011,1011,1011",
        "3,3,3,3,3,3",
        ",W (kN/m),x (m),y (m),(kN･m/m),(kN･m/m)",
        "1110,1110,1110,1110,1110,1110",
        "2,1,1,1,1,1",
        f(c, pad_cp932("ケーソン", 10).c_str(), 128.0, 6.0, -9.2, 768.0, -1177.6),
        cb,
        "2,1,1,1,1,1",
        f(c, "ﾌｰﾁﾝｸﾞ    ", 20.0, 1.0, -9.5, 20.0, -190.0),
        cb,
        "2,1,1,1,1,1",
        f(c, "ﾌｰﾁﾝｸﾞﾊﾝﾁ1", 3.6, 0.8, -8.8, 2.88, -31.68),
        cb,
        "2,1,1,1,1,1",
        f(c, "ﾌｰﾁﾝｸﾞﾊﾝﾁ2", 4.8, 1.6, -8.7, 7.68, -41.76),
        cb,
        "3,1,1,1,1,1",
        f("計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ", 156.4, 5.106, -9.214, 798.56, -1441.04),
        "1111,1111,1111,1111,1111,1111"};
    EXPECT_TRUE(same_bytes(run.form("FRKVVV05.PFM"), cp932_lines(centroid)));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  FRKVV_05.PFM", "$0  FRKVVV05.PFM"})));
    const BlockLoadResult& res = block_run.block_results[5][kPassBuoyancy];
    EXPECT_NEAR(res.centroid_x, 5.106, 1e-9);
    EXPECT_NEAR(res.centroid_y, -9.214, 1e-9);
}

TEST_F(Caissons, NoBuoyancyActsWhenTheWaterStandsAtTheBase) {
    set_banded_caisson();
    design.tide_level[kRwl] = -10.0;
    block_run.block_results[5][kPassBuoyancy].centroid_x = 4.0;
    SheetRun run([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 5, pdt); });
    EXPECT_TRUE(same_bytes(run.form("FRKVV_05.PFM"),
                           cp932_lines({"FRKVV_05.PFM", "2", "", "《KB》 浮力は作用しない"})));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  FRKVV_05.PFM"})));
    EXPECT_FALSE(run.has("FRKVVV05.PFM"));
    EXPECT_EQ(block_run.block_results[5][kPassBuoyancy].load, 0.0);
    EXPECT_EQ(block_run.block_results[5][kPassBuoyancy].centroid_x, 4.0);  // left as it was
}

TEST_F(Caissons, FootingsOnBothSidesCountTwiceAtTheBoxCentre) {
    // FootingForm 1: footings of 1 on both sides of a box 6 wide, so the box centre lies at 1 + 3 = 4
    const double dims[4][3] = {{5, 1, 1}, {6, 1, 0.5}, {5, 0.5, 0.4}, {0, 0, 0.5}};
    set_caisson(4, kBlockCaisson, "K2", 1, 0.0, -5.0, 24.0, 14.0, {5}, {4}, dims, {});
    design.tide_level[kRwl] = 0.0;  // at the top: box 6 x 5, footings 2 x 1 x 1, haunches 2 x 0.5 x 0.5 / 2
    SheetRun run([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 4, pdt); });
    const BlockLoadResult& res = block_run.block_results[4][kPassBuoyancy];
    EXPECT_NEAR(res.load, (30 + 2 + 0.25) * 10, 1e-9);
    EXPECT_NEAR(res.centroid_x, 4.0, 1e-9);
}

struct FootingCase {
    int form;
    double buoyancy;    // 10 x (box 8 x 10 + footings 2 x 1 + haunches)
    double centroid_x;  // from the moments of the section's parts
};

class CaissonFootings : public Caissons, public ::testing::WithParamInterface<FootingCase> {};

// The banded caisson wholly under water with each FootingForm: footings of 2 x 1 with haunches 1 high, 1
// long (horizontal forms) or over the whole projection (trapezoid forms).
TEST_P(CaissonFootings, EachFootingFormPutsItsFootingAndHaunchOnItsSide) {
    set_banded_caisson();
    design.wall_blk[5].sub_kind = static_cast<std::int16_t>(GetParam().form);
    design.tide_level[kRwl] = 1.0;
    SheetRun run([this](std::FILE* pdt) { compute_caisson_buoyancy(block_run, 5, pdt); });
    const BlockLoadResult& res = block_run.block_results[5][kPassBuoyancy];
    EXPECT_NEAR(res.load, GetParam().buoyancy, 1e-9);
    EXPECT_NEAR(res.centroid_x, GetParam().centroid_x, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CaissonFootings,
    ::testing::Values(
        // both sides: the box 2 to 10, everything symmetric about 6
        FootingCase{1, 10 * (80 + 4 + 2 * 0.5), 6.0}, FootingCase{2, 10 * (80 + 4 + 2 * 1.0), 6.0},
        // left, horizontal: footing at 1, haunch triangle (1, 2, 2) at 5/3 (rounded 1.667 in its row):
        // (800 x 6 + 20 x 1 + 5 x 1.667) / 825 = 5.8525
        FootingCase{3, 825.0, 5.853},
        // left, trapezoid: haunch (0, 2, 2) at 4/3: (4800 + 20 + 10 x 1.333) / 830 = 5.8233
        FootingCase{4, 830.0, 5.823},
        // none: the box alone from 0 to 8
        FootingCase{5, 800.0, 4.0},
        // right, horizontal: box 0 to 8, footing at 9, haunch (8, 8, 9) at 25/3: (3200 + 180 + 5 x 8.333) /
        // 825 = 4.1475
        FootingCase{6, 825.0, 4.147},
        // right, trapezoid: haunch (8, 8, 10) at 26/3: (3200 + 180 + 10 x 8.667) / 830 = 4.1767
        FootingCase{7, 830.0, 4.177}));

// A caisson without bottom slab: one cell 4 x 5 inside walls of 0.5, so 5 wide and 6 long, 8 high; a
// horizontal footing 1 x 0.5 on the right (FootingForm 6) with a haunch of 0.5; vertical haunches 0.25;
// concrete 24, submerged 14. One fill layer of 8 m: 20 below the water, 18 above, 10 submerged. Base at -6,
// left edge at x 10; the R.W.L. 0 lies 6 above the base.
void set_bottomless() {
    const double dims[4][3] = {{8, 0, 0.5}, {5, 1, 0.5}, {6, 0.5, 0.3}, {0.25, 0, 0.5}};
    set_caisson(6, kBlockCaissonNoSlab, "NB", 6, 10.0, -6.0, 24.0, 14.0, {4}, {5}, dims,
                {{"FILL", 8, 20, 18, 10}});
    design.wall_blk[6].cais.dim_table[1][3] = 0.3;
}

TEST_F(Caissons, ACaissonWithoutBottomSlabSplitsItsFillAtTheWater) {
    set_bottomless();
    SheetRun run(
        [this](std::FILE* pdt) { compute_bottomless_caisson_loads(block_run, 6, pdt, kPassWeight); });
    // The concrete of the whole body 8 high; the cell centre 0.5 + 2 = 2.5; the footing from x 5 to 6, its
    // haunch triangle from 5 to 5.5 on its top at 0.5.
    std::vector<ExpectedRow> weight = {
        row("側 壁   縦断側", 0.5, 6, 8, 1, 2, 24, 2.5, 4), row("隔 壁   縦断側", 0.3, 6, 8, 1, 0, 24, 0, 4),
        row("側 壁   横断側", 4, 0.5, 8, 1, 2, 24, 2.5, 4),
        row("隔 壁   横断側", 4, 0.3, 8, 1, 0, 24, 2.5, 4), row("垂直ﾊﾝﾁ", 0.25, 0.25, 8, 2, 4, 24, 2.5, 4),
        row("ﾌｰﾁﾝｸﾞ", 1, 6, 0.5, 1, 1, 24, 5.5, 0.25),
        row("ﾌｰﾁﾝｸﾞﾊﾝﾁ", 0.5, 6, 0.5, 2, 1, 24, 5 + 0.5 / 3, 0.5 + 0.5 / 3), subtotal(),
        // 6 to 8 above the water with 18, 0 to 6 below with 20
        row("FILL", 4, 5, 2, 1, 1, 18, 2.5, 7), row("      垂直ハンチ", 0.25, 0.25, 2, -2, 4, 18, 2.5, 7),
        subtotal(), row("FILL", 4, 5, 6, 1, 1, 20, 2.5, 3),
        row("      垂直ハンチ", 0.25, 0.25, 6, -2, 4, 20, 2.5, 3), subtotal()};
    ExpectedTables expected = expected_part_tables(
        weight, 10.0, -6.0, false, true, bottomless_style("NB", false), "BLKVV_06.PFM", "BLKVM_06.PFM");
    EXPECT_TRUE(same_bytes(run.form("BLKVV_06.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(run.form("BLKVM_06.PFM"), cp932_lines(expected.centroid)));
    // the fill is the cell less the haunches: 4 x 5 x 8 - 4 x 0.25 x 0.25 / 2 x 8 = 159 m3
    EXPECT_NEAR(block_run.block_results[6][kPassWeight].volume, 48 + 32 + 1 + 3 + 0.75 + 159, 1e-9);

    // Buoyancy (band 1): everything below 6 with 24 - 14 and 20 - 10; the layer part above gives no rows.
    SheetRun wet(
        [this](std::FILE* pdt) { compute_bottomless_caisson_loads(block_run, 6, pdt, kPassBuoyancy); });
    std::vector<ExpectedRow> buoyancy = {row("側 壁   縦断側", 0.5, 6, 6, 1, 2, 10, 2.5, 3),
                                         row("隔 壁   縦断側", 0.3, 6, 6, 1, 0, 10, 0, 3),
                                         row("側 壁   横断側", 4, 0.5, 6, 1, 2, 10, 2.5, 3),
                                         row("隔 壁   横断側", 4, 0.3, 6, 1, 0, 10, 2.5, 3),
                                         row("垂直ﾊﾝﾁ", 0.25, 0.25, 6, 2, 4, 10, 2.5, 3),
                                         row("ﾌｰﾁﾝｸﾞ", 1, 6, 0.5, 1, 1, 10, 5.5, 0.25),
                                         row("ﾌｰﾁﾝｸﾞﾊﾝﾁ", 0.5, 6, 0.5, 2, 1, 10, 5 + 0.5 / 3, 0.5 + 0.5 / 3),
                                         subtotal(),
                                         row("FILL", 4, 5, 6, 1, 1, 10, 2.5, 3),
                                         row("      垂直ハンチ", 0.25, 0.25, 6, -2, 4, 10, 2.5, 3),
                                         subtotal()};
    expected = expected_part_tables(buoyancy, 10.0, -6.0, false, true, bottomless_style("NB", true),
                                    "FRKVV_06.PFM", "FRKVM_06.PFM");
    EXPECT_TRUE(same_bytes(wet.form("FRKVV_06.PFM"), cp932_lines(expected.weight)));
    EXPECT_TRUE(same_bytes(wet.form("FRKVM_06.PFM"), cp932_lines(expected.centroid)));
    // 10 x (36 + 24 + 0.75 + 3 + 0.75 + 120 - 0.75)
    EXPECT_NEAR(block_run.block_results[6][kPassBuoyancy].load, 1837.5, 1e-9);
}

TEST_F(Caissons, ACaissonWithoutBottomSlabAboveTheWaterHasNoBuoyancyButItsFullWeight) {
    set_bottomless();
    design.tide_level[kRwl] = -6.0;
    SheetRun wet(
        [this](std::FILE* pdt) { compute_bottomless_caisson_loads(block_run, 6, pdt, kPassBuoyancy); });
    EXPECT_TRUE(same_bytes(wet.form("FRKVV_06.PFM"),
                           cp932_lines({"FRKVV_06.PFM", "2", "", "《NB》 浮力は作用しない"})));
    EXPECT_FALSE(wet.has("FRKVM_06.PFM"));
    SheetRun dry(
        [this](std::FILE* pdt) { compute_bottomless_caisson_loads(block_run, 6, pdt, kPassWeight); });
    // all fill above the water with 18: 1152 + 768 + 24 + 72 + 18 + 18 x 159
    EXPECT_NEAR(block_run.block_results[6][kPassWeight].load, 1152 + 768 + 24 + 72 + 18 + 18 * 159.0, 1e-9);
}

}  // namespace
