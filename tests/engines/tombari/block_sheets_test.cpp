// Weights and buoyancies of polygon, four-corner and rectangular blocks and of improved bodies, with the
// calculation sheets they write. Every expected number is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/polygon_blocks.h"
#include "engines/tombari/rect_blocks.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::append;
using kova::test::cp932_lines;
using kova::test::same_bytes;

// Every test in the file sees the R.W.L. at 0 and water of 10, so a block is cut at y 0 into a dry
// part and a submerged part, and the buoyancy rows use saturated minus submerged, here 20 - 10 =
// 10.
class BlockSheets : public TombariTest {
  protected:
    void SetUp() override {
        design.tide_level[kRwl] = 0.0;  // R.W.L.
        design.water_gamma = 10.0;
    }
};

// The rectangle straddles the water level, so the weight pass lists two slices and the buoyancy
// pass only the lower one.
TEST_F(BlockSheets, RectangleHalfBelowTheWaterIsWeighedInTwoSlices) {
    // 4 m wide, from -5 to 1: 1 m dry above the R.W.L. 0, 5 m below
    kova::test::rectangle(design, 2, kBlockRectangle, "RECT", 0.0, -5.0, 4.0, 6.0, 18.0, 10.0, 20.0);
    // SheetRun captures what the pass writes to the pdt stream; the pass also stores its totals in
    // block_results[2][kPassWeight], which the checks below read.
    SheetRun run([this](std::FILE* pdt) { compute_rect_block_loads(block_run, 2, pdt, kPassWeight); });

    // The count given to opening grows by 2 per listed slice: 9 here with two slices, 7 with one,
    // 5 with none.
    std::vector<std::string> lines = opening(9, "RECT", " γ   ");
    // upper: 4 x 1 x 18 = 72 at x 2, y 1/2 + 5 - 5 = 0.5; lower: 4 x 5 x 20 = 400 at y -2.5
    append(lines, slice(1, nullptr, 4, 1, 18, 72, 2, 0.5, 144, 36));
    // The lower slice's moments are 400 x 2 = 800 and 400 x -2.5 = -1000; with the upper slice
    // they sum to 944 and -964, so centroid x = 944 / 472 = 2.
    append(lines, slice(2, nullptr, 4, 5, 20, 400, 2, -2.5, 800, -1000));
    // 472 kN/m; centroid y = -964 / 472 = -2.0424
    append(lines, totals(472, 2, -2.042, 944, -964));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(lines)));
    const BlockLoadResult& res = block_run.block_results[2][kPassWeight];
    EXPECT_EQ(res.load, 472.0);
    EXPECT_EQ(res.centroid_x, 2.0);
    // The stored centroid is the three-decimal figure of the sheet, -2.042, not -2.0424.
    EXPECT_DOUBLE_EQ(res.centroid_y, -2.042);
    EXPECT_EQ(res.sum_load_y, -964.0);

    // buoyancy: the 5 m below the water with 20 - 10
    SheetRun wet([this](std::FILE* pdt) { compute_rect_block_loads(block_run, 2, pdt, kPassBuoyancy); });
    // Only the 5 m below the water carries buoyancy, so there is one slice and the count drops to
    // 7.
    lines = opening(7, "RECT", "γ-γ'");
    append(lines, slice(1, nullptr, 4, 5, 10, 200, 2, -2.5, 400, -500));
    append(lines, totals(200, 2, -2.5, 400, -500));
    EXPECT_TRUE(same_bytes(wet.pdt(), cp932_lines(lines)));
    EXPECT_EQ(block_run.block_results[2][kPassBuoyancy].load, 200.0);
}

// A top exactly at the water puts the whole height in the lower slice, but the empty upper slice
// with zero height and load is still listed, so the count stays 9.
TEST_F(BlockSheets, RectangleWithItsTopAtTheWaterLevelIsPartlySubmergedWithAnEmptyUpperSlice) {
    kova::test::rectangle(design, 0, kBlockRectangle, "R", 0.0, -6.0, 4.0, 6.0, 18.0, 10.0, 20.0);
    SheetRun run([this](std::FILE* pdt) { compute_rect_block_loads(block_run, 0, pdt, kPassWeight); });
    std::vector<std::string> lines = opening(9, "R", " γ   ");
    append(lines, slice(1, nullptr, 4, 0, 18, 0, 2, 0, 0, 0));
    append(lines, slice(2, nullptr, 4, 6, 20, 480, 2, -3, 960, -1440));
    append(lines, totals(480, 2, -3, 960, -1440));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(lines)));
}

// A bottom exactly at the R.W.L. counts as dry; the 99 planted below checks that the pass
// overwrites an old buoyancy with 0.
TEST_F(BlockSheets, DryRectangleGetsTheNoBuoyancyNoteOfTheNormalCase) {
    reset_all();
    // bottom at the R.W.L.
    kova::test::rectangle(design, 3, kBlockRectangle, "DRY", 0.0, 0.0, 4.0, 2.0, 18.0, 10.0, 20.0);
    block_run.block_results[3][kPassBuoyancy].load = 99.0;
    SheetRun run([this](std::FILE* pdt) { compute_rect_block_loads(block_run, 3, pdt, kPassBuoyancy); });
    // The pdt gets only the reference to the note form, whose name carries the block slot in three
    // digits.
    EXPECT_EQ(run.pdt(), "$0  FKNI_003.PFM\r\n");
    EXPECT_TRUE(same_bytes(run.form("FKNI_003.PFM"),
                           cp932_lines({"FKNI_003.PFM", "2", "", "《DRY》 浮力は作用しない"})));
    EXPECT_EQ(block_run.block_results[3][kPassBuoyancy].load, 0.0);
}

// Improved body of the wall form, 12 x 5 from -10 to -5, short-wall bottom at -8 (across it);
// pattern Ls 1, Ll 3 (shares 0.25 and 0.75), Bl1 2, Bs 10, Bl2 0.
class WallBody : public BlockSheets {
  protected:
    // The wall form splits each piece by the pattern shares Ls / (Ls + Ll) = 1 / 4 = 0.25 and Ll /
    // (Ls + Ll) = 3 / 4 = 0.75, with the short share cut at the short-wall bottom S.
    void SetUp() override {
        BlockSheets::SetUp();
        design.improve_type = kova::kWallForm;
        block_run.short_wall_bottom = -8.0;
        design.body_dim[kova::kBodyLs] = 1.0;
        design.body_dim[kova::kBodyBs] = 10.0;
        design.body_dim[kova::kBodyLl] = 3.0;
        design.body_dim[kova::kBodyBl1] = 2.0;
        design.body_dim[kova::kBodyBl2] = 0.0;
        kova::test::rectangle(design, 0, kBlockImprovedRectangle, "BODY", 0.0, -10.0, 12.0, 5.0, 17.0, 8.0,
                              18.0);
    }
};

TEST_F(WallBody, AcrossTheShortWallBottomItSplitsIntoImprovedAndUnimprovedPieces) {
    SheetRun run([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 0, pdt, kPassWeight); });
    // hu = -5 - (-8) = 3 above S, hl = 5 - 3 = 2 below; upper y (-5 - 8) / 2 = -6.5, lower (-10 - 8) / 2 = -9
    std::vector<std::string> lines = opening(14, "BODY", " γ   ×割合");
    append(lines, piece(1, 10, 3, 18, 0.25, 135, 7, -6.5, 945, -877.5));  // 3 x 10 x 18 x 0.25; x 5 + 2
    // The long share always spans the whole 12 x 5 body at its middle (6, -7.5) and counts as
    // improved, wherever S lies.
    append(lines, piece(2, 12, 5, 18, 0.75, 810, 6, -7.5, 4860, -6075));
    // Below S the short share of the full width counts as unimproved, and so does the Bl1 strip
    // above S in the next row, while the Bs strip above S counts as improved.
    append(lines, piece(3, 12, 2, 18, 0.25, 108, 6, -9, 648, -972));
    append(lines, piece(4, 2, 3, 18, 0.25, 27, 1, -6.5, 27, -175.5));  // Bl2 = 0 gives no fifth piece
    // improved 135 + 810 = 945, x 5805 / 945 = 6.1429, y -6952.5 / 945 = -7.3571;
    // unimproved 108 + 27 = 135, x 675 / 135 = 5, y -1147.5 / 135 = -8.5
    append(lines,
           {"$0  DUZ_BK04.PFM", f("00  %9.3f ", 945.0), f("01  %7.3f ", 6.143), f("02  %7.3f ", -7.357),
            f("03  %10.3f ", 5805.0), f("04  %12.3f ", -6952.5), f("05  %9.3f ", 135.0), f("06  %7.3f ", 5.0),
            f("07  %7.3f ", -8.5), f("08  %10.3f ", 675.0), f("09  %12.3f ", -1147.5), "$H  ", "$L  "});
    // The comparison is byte for byte over the whole pdt, including the DUZ_BK04 closing lines
    // that carry the improved and unimproved subtotals.
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(lines)));

    const BlockLoadResult& res = block_run.block_results[0][kPassWeight];
    // The block total joins both parts: 945 + 135 = 1080, with moments 5805 + 675 = 6480 and
    // -6952.5 - 1147.5 = -8100.
    EXPECT_EQ(res.load, 1080.0);
    EXPECT_EQ(res.centroid_x, 6.0);   // 6480 / 1080
    EXPECT_EQ(res.centroid_y, -7.5);  // -8100 / 1080
    // The split is kept per block and per pass, at the three-decimal values printed on the sheet.
    const BodyPartResult& part = block_run.body_part_results[0][kPassWeight];
    EXPECT_EQ(part.improved_load, 945.0);
    EXPECT_DOUBLE_EQ(part.improved_x, 6.143);
    EXPECT_DOUBLE_EQ(part.improved_y, -7.357);
    EXPECT_EQ(part.unimproved_load, 135.0);
    EXPECT_EQ(part.unimproved_x, 5.0);
    EXPECT_EQ(part.unimproved_y, -8.5);

    // buoyancy: wholly below the water, every piece with 18 - 8 = 10 over its full height
    SheetRun wet([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 0, pdt, kPassBuoyancy); });
    EXPECT_EQ(block_run.block_results[0][kPassBuoyancy].load, 600.0);  // 75 + 450 + 60 + 15
    // The unimproved buoyancy is 60 + 15 = 75, the same pieces as in the weight pass, each at 10.
    EXPECT_EQ(block_run.body_part_results[0][kPassBuoyancy].unimproved_load, 75.0);
    EXPECT_NE(wet.pdt().find(kova::test::cp932("01  γ-γ'×割合")), std::string::npos);
}

// With Bl1 at 0 the Bl1 strip is not listed, so the count falls from 14 to 12 and the 27 kN piece
// drops out of the total.
TEST_F(WallBody, WithoutFrontAndRearWidthsThreePiecesRemain) {
    design.body_dim[kova::kBodyBl1] = 0.0;
    SheetRun run([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 0, pdt, kPassWeight); });
    EXPECT_EQ(run.pdt().substr(0, 7), "$R  12\r");
    EXPECT_EQ(block_run.block_results[0][kPassWeight].load, 135.0 + 810.0 + 108.0);
}

TEST_F(WallBody, ABodyAboveTheWaterIsStillWeighedSaturatedAndHasNoBuoyancy) {
    kova::test::rectangle(design, 5, kBlockImprovedRectangle, "HIGH", 0.0, 0.0, 12.0, 5.0, 17.0, 8.0, 18.0);
    block_run.short_wall_bottom = -8.0;  // the body lies above S: pieces Bs, B, Bl1 over the full height
    SheetRun run([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 5, pdt, kPassWeight); });
    // 5 x 10 x 18 x 0.25 = 225, 5 x 12 x 18 x 0.75 = 810, 5 x 2 x 18 x 0.25 = 45
    EXPECT_EQ(block_run.block_results[5][kPassWeight].load, 1080.0);
    // Above S every short-share piece except the Bl1 strip is improved: 225 + 810 = 1035, which
    // leaves 45 unimproved.
    EXPECT_EQ(block_run.body_part_results[5][kPassWeight].improved_load, 1035.0);
    EXPECT_EQ(block_run.body_part_results[5][kPassWeight].unimproved_load, 45.0);
    SheetRun dry([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 5, pdt, kPassBuoyancy); });
    // The bottom of this body lies at the R.W.L. 0, so the buoyancy pass writes only the note; for
    // a body the note form's name carries the slot in two digits.
    EXPECT_EQ(dry.pdt(), "$0  FRKNI_05.PFM\r\n");
    EXPECT_TRUE(same_bytes(dry.form("FRKNI_05.PFM"),
                           cp932_lines({"FRKNI_05.PFM", "2", "", "《HIGH》 浮力は作用しない"})));
}

// With S at -4, above the body's top at -5, the whole body lies below S, so only two pieces remain
// and the count is 10.
TEST_F(WallBody, BelowTheShortWallBottomTheLongShareIsImprovedAndTheShortShareNot) {
    block_run.short_wall_bottom = -4.0;
    SheetRun run([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 0, pdt, kPassWeight); });
    EXPECT_EQ(block_run.body_part_results[0][kPassWeight].improved_load, 810.0);    // 5 x 12 x 18 x 0.75
    EXPECT_EQ(block_run.body_part_results[0][kPassWeight].unimproved_load, 270.0);  // 5 x 12 x 18 x 0.25
    EXPECT_EQ(run.pdt().substr(0, 7), "$R  10\r");
}

// One expected set of grid-form pieces for one position of the short-wall bottom.
struct GridCase {
    double short_wall_bottom;
    std::vector<double> loads;  // per piece, in sheet order
    double improved, unimproved;
};

// For the grid form the widths Bl1 2 + Bs 8 + Bl2 2 make up B = 12.
TEST_F(WallBody, GridFormPiecesAboveAcrossAndBelowTheShortWallBottom) {
    design.improve_type = kova::kGridForm;
    design.body_dim[kova::kBodyBs] = 8.0;
    design.body_dim[kova::kBodyBl2] = 2.0;
    const GridCase cases[] = {
        // above: B x H with each share: 5 x 12 x 18 x 0.25 = 270, x 0.75 = 810
        {-12.0, {270, 810}, 1080, 0},
        // across S -8: B x hu 3 x 0.25 = 162; B x H x 0.75 = 810; Bs x hl 2 = 72 (unimproved); Bl1, Bl2 x hl
        // = 18
        {-8.0, {162, 810, 72, 18, 18}, 1008, 72},
        // below: 810; Bs 5 x 8 x 18 x 0.25 = 180 (unimproved); Bl1, Bl2 5 x 2 x 18 x 0.25 = 45
        {-4.0, {810, 180, 45, 45}, 900, 180},
    };
    // Each case reuses the same fixture state and changes only S.
    for (const GridCase& c : cases) {
        block_run.short_wall_bottom = c.short_wall_bottom;
        SheetRun run(
            [this](std::FILE* pdt) { compute_rect_body_loads_grid(block_run, 0, pdt, kPassWeight); });
        // The expected 05 lines hold each piece's load in sheet order, then the unimproved total
        // that the closing lines also print under 05.
        std::string expected_loads;
        for (double w : c.loads) expected_loads += f("05  %9.3f \r\n", w);
        expected_loads += f("05  %9.3f \r\n", c.unimproved);  // the unimproved total of the closing lines
        // Each "05" line is taken with its trailing CR LF: the substring starts after the CR LF
        // that precedes it and runs through its own.
        std::string got_loads;
        for (std::size_t at = run.pdt().find("\r\n05  "); at != std::string::npos;
             at = run.pdt().find("\r\n05  ", at + 1))
            got_loads += run.pdt().substr(at + 2, run.pdt().find("\r\n", at + 2) - at);
        EXPECT_EQ(got_loads, expected_loads) << c.short_wall_bottom;
        EXPECT_EQ(block_run.body_part_results[0][kPassWeight].improved_load, c.improved);
        EXPECT_EQ(block_run.body_part_results[0][kPassWeight].unimproved_load, c.unimproved);
    }
    // below S the pieces' centroids: B and Bs at 6 (4 + 2), Bl1 at 1, Bl2 at 1 + 2 + 8 = 11: improved x
    // (810 x 6 + 45 x 1 + 45 x 11) / 900 = 6
    EXPECT_EQ(block_run.body_part_results[0][kPassWeight].improved_x, 6.0);
    // Below S the unimproved part is the Bs piece alone, whose centroid lies at 2 + 8 / 2 = 6.
    EXPECT_EQ(block_run.body_part_results[0][kPassWeight].unimproved_x, 6.0);
}

// With submerged equal to saturated the buoyancy unit weight is 0, so every load is 0 and the
// centroids are set to 0 rather than taken from a division by the zero total.
TEST_F(WallBody, ABuoyancyUnitWeightOfZeroGivesZeroLoadsAndCentroids) {
    design.wall_blk[0].head().unit_weight[kSubmergedUnitWeight] = 18.0;  // submerged = saturated
    SheetRun run([this](std::FILE* pdt) { compute_rect_body_loads_wall(block_run, 0, pdt, kPassBuoyancy); });
    const BlockLoadResult& res = block_run.block_results[0][kPassBuoyancy];
    const BodyPartResult& part = block_run.body_part_results[0][kPassBuoyancy];
    EXPECT_EQ(res.load, 0.0);
    EXPECT_EQ(res.centroid_x, 0.0);
    EXPECT_EQ(res.centroid_y, 0.0);
    EXPECT_EQ(part.improved_x, 0.0);
    EXPECT_EQ(part.unimproved_y, 0.0);
}

// With Ls + Ll = 0 the shares cannot be formed; failure_of catches the failed run and says checks
// that the error names the block.
TEST_F(WallBody, PatternLengthsOfZeroFailTheRunWithAnErrorNamingTheBlock) {
    design.body_dim[kova::kBodyLs] = design.body_dim[kova::kBodyLl] = 0.0;
    EXPECT_TRUE(failure_of([&] {
                    SheetRun run([this](std::FILE* pdt) {
                        compute_rect_body_loads_wall(block_run, 0, pdt, kPassWeight);
                    });
                }).says("《BODY》 改良長さの割合（Ll + Ls が 0）が計算できません。"));
}

// Four-corner block: weight 1056 kN, 4 wide, 6 high, 2 long (48 m3), displacing 40 m3; centroid (10, -2).
class QuadBlock : public BlockSheets {
  protected:
    // The four-corner block carries only its weight and its three sizes; head_value holds the
    // displaced volume and aux_x / aux_y the centroid. With the origin at y -5 and height 6, its
    // top stands at 1.
    void SetUp() override {
        BlockSheets::SetUp();
        set_head(4, kBlockFourCorner, "QUAD", 8.0, -5.0, 0.0, 0.0, 0.0);
        WallBlock& b = design.wall_blk[4];
        b.head().head_value = 40.0;
        b.head().aux_x = 10.0;
        b.head().aux_y = -2.0;
        b.quad.quad_value[kQuadWeight] = 1056.0;
        b.quad.quad_value[kQuadWidth] = 4.0;
        b.quad.quad_value[kQuadHeight] = 6.0;
        b.quad.quad_value[kQuadLength] = 2.0;
    }
};

// Builds the whole sheet of a four-corner block: one slice and the totals, with the 09 and 04
// columns in their own formats.
std::vector<std::string> quad_sheet(const char* label, double b, double hw, double g, double w, double x,
                                    double y, double mx, double my) {
    std::vector<std::string> lines = opening(0, "QUAD", label);
    append(lines, slice(1, nullptr, b, hw, g, w, x, y, mx, my, "09  %10.3f "));
    append(lines, totals(w, x, y, mx, my, "04  %10.3f "));
    return lines;
}

TEST_F(QuadBlock, UnitWeightsFollowFromWeightAndVolumeAndThePartlySubmergedBuoyancyUsesTheWetHeight) {
    SheetRun run([this](std::FILE* pdt) { compute_quad_block_loads(block_run, 4, pdt, kPassWeight); });
    // gamma_t = 1056 / 48 = 22; gamma' = (1056 - 10 x 40) / 48 = 13.6667 -> 13.667; weight 4 x 6 x 22 = 528
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(quad_sheet(" γ   ", 4, 6, 22, 528, 10, -2, 5280, -1056))));
    // The pass writes the derived unit weights back into the design record; the later buoyancy
    // pass uses their difference.
    EXPECT_EQ(design.wall_blk[4].head().unit_weight[kWetUnitWeight], 22.0);
    EXPECT_DOUBLE_EQ(design.wall_blk[4].head().unit_weight[kSubmergedUnitWeight], 13.667);

    // top 1 above the R.W.L. 0, bottom -5 below: 5 m wet with 22 - 13.667 = 8.333; 4 x 5 x 8.333 = 166.66
    SheetRun wet([this](std::FILE* pdt) { compute_quad_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    // The wet height runs from the bottom at -5 up to the water at 0: 5 of the 6 m.
    EXPECT_TRUE(
        same_bytes(wet.pdt(), cp932_lines(quad_sheet("γ-γ'", 4, 5, 8.333, 166.66, 10, -2, 1666.6, -333.32))));
    EXPECT_DOUBLE_EQ(block_run.block_results[4][kPassBuoyancy].load, 166.66);
    EXPECT_EQ(block_run.block_results[4][kPassBuoyancy].centroid_x,
              10.0);  // the stored centroid, not the wet part's
}

// With the top at 0 the block is wholly submerged: 4 x 6 x 8.333.
TEST_F(QuadBlock, TopAtTheWaterLevelIsPartlySubmergedAndBottomAtItIsDry) {
    design.wall_blk[4].head().origin_y = -6.0;  // top at 0
    SheetRun top([this](std::FILE* pdt) { compute_quad_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    EXPECT_DOUBLE_EQ(block_run.block_results[4][kPassBuoyancy].load, 199.992);  // 4 x 6 x 8.333
    design.wall_blk[4].head().origin_y = 0.0;                                   // bottom at 0
    SheetRun bottom([this](std::FILE* pdt) { compute_quad_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    // With the bottom at 0 only the note is written, and the stored buoyancy is reset to 0.
    EXPECT_EQ(bottom.pdt(), "$0  FRKNI_04.PFM\r\n");
    EXPECT_EQ(block_run.block_results[4][kPassBuoyancy].load, 0.0);
}

// A length of 0 makes the volume 4 x 6 x 0 = 0, so the unit weights cannot be derived and the run
// fails, naming the block.
TEST_F(QuadBlock, AZeroVolumeFailsTheRunWithAnErrorNamingTheBlock) {
    design.wall_blk[4].quad.quad_value[kQuadLength] = 0.0;
    EXPECT_TRUE(failure_of([&] {
                    SheetRun run(
                        [this](std::FILE* pdt) { compute_quad_block_loads(block_run, 4, pdt, kPassWeight); });
                }).says("error: 《QUAD》"));
}

// Shape 3 lists a triangle row (1/2×) and shape 4 a rectangle row; the selector picks the unit
// weight, 0 giving 18 and 1 giving 20 here.
TEST_F(BlockSheets, TriangleTablesWeighEachPieceRoundTheirSidesAndListTheShape) {
    set_head(1, kBlockPolygon, "POLY", 0.0, 0.0, 18.0, 10.0, 20.0);
    double cx[2] = {2.0, 4.0}, cy[2] = {1.0, 0.5};
    double base[2] = {3.0004, 2.0}, height[2] = {3.0, 1.23456};
    std::int32_t shape[2] = {3, 4}, selector[2] = {0, 1};
    // The pass rounds base and height to three decimals in the caller's arrays (checked at the
    // end) and uses the rounded values: 2 x 1.235 x 20 = 49.4.
    SheetRun run([&](std::FILE* pdt) {
        write_triangle_tables(block_run, 1, cx, cy, base, height, shape, selector, 2, kPassWeight, pdt);
    });
    std::vector<std::string> lines = opening(9, "POLY", " γ   ");
    // triangle 3 x 3 / 2 x 18 = 81 at (2, 1); rectangle 2 x 1.235 x 20 = 49.4 at (4, 0.5)
    append(lines, {"$0  DUZ_BK01.PFM", "00   1 ", "01   1/2×", f("02  %6.3f", 3.0), f("03  %6.3f", 3.0),
                   f("04  %6.3f", 18.0), f("05  %9.3f ", 81.0), f("06  %8.3f ", 2.0), f("07  %8.3f ", 1.0),
                   f("08  %10.3f ", 162.0), f("09  %12.3f ", 81.0)});
    append(lines, {"$0  DUZ_BK01.PFM", "00   2 ", "01        ", f("02  %6.3f", 2.0), f("03  %6.3f", 1.235),
                   f("04  %6.3f", 20.0), f("05  %9.3f ", 49.4), f("06  %8.3f ", 4.0), f("07  %8.3f ", 0.5),
                   f("08  %10.3f ", 197.6), f("09  %12.3f ", 24.7)});
    // 130.4 kN/m; x 359.6 / 130.4 = 2.7577, y 105.7 / 130.4 = 0.8106
    append(lines, totals(130.4, 2.758, 0.811, 359.6, 105.7));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(lines)));
    EXPECT_EQ(base[0], 3.0);
    EXPECT_DOUBLE_EQ(height[1], 1.235);
}

// With no pieces the arrays may be null; the weight sheet then holds only the zero totals.
TEST_F(BlockSheets, TriangleTablesWithoutPieces) {
    set_head(5, kBlockPolygon, "NONE", 0.0, 0.0, 18.0, 10.0, 20.0);
    SheetRun run([this](std::FILE* pdt) {
        write_triangle_tables(block_run, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                              kPassWeight, pdt);
    });
    std::vector<std::string> lines = opening(5, "NONE", " γ   ");
    append(lines, totals(0, 0, 0, 0, 0));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines(lines)));

    // The 7 planted here checks that a buoyancy pass with no pieces writes the note and resets the
    // stored load to 0.
    block_run.block_results[5][kPassBuoyancy].load = 7.0;
    SheetRun wet([this](std::FILE* pdt) {
        write_triangle_tables(block_run, 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                              kPassBuoyancy, pdt);
    });
    EXPECT_EQ(wet.pdt(), "$0  FRKNI_05.PFM\r\n");
    EXPECT_TRUE(same_bytes(wet.form("FRKNI_05.PFM"),
                           cp932_lines({"FRKNI_05.PFM", "2", "", "《NONE》 浮力は作用しない"})));
    EXPECT_EQ(block_run.block_results[5][kPassBuoyancy].load, 0.0);
}

// One piece of 0.001 x 0.001 gives a load of about 2e-5, which rounds to 0.000, so the centroid is
// set to 0 instead of lying at (5, 5).
TEST_F(BlockSheets, ATotalThatRoundsToZeroGivesTheCentroidZero) {
    set_head(6, kBlockPolygon, "TINY", 0.0, 0.0, 18.0, 10.0, 20.0);
    double cx[1] = {5.0}, cy[1] = {5.0}, base[1] = {0.001}, height[1] = {0.001};
    std::int32_t shape[1] = {4}, selector[1] = {0};
    SheetRun run([&](std::FILE* pdt) {
        write_triangle_tables(block_run, 6, cx, cy, base, height, shape, selector, 1, kPassWeight, pdt);
    });
    EXPECT_EQ(block_run.block_results[6][kPassWeight].centroid_x, 0.0);
    EXPECT_EQ(block_run.block_results[6][kPassWeight].centroid_y, 0.0);
}

}  // namespace
