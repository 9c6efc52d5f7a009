// The weight and buoyancy passes: label order, dispatch by type and improvement shape, and the cut of
// polygon blocks at the residual water level. Expected loads from the areas by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_run.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;

class BlockPasses : public TombariTest {
  protected:
    void SetUp() override {
        design.tide_level[kRwl] = 0.0;
        design.water_gamma = 10.0;
    }
};

// The polygons: vertices relative to (0, 0), clockwise, with the design kit's unit weights (wet 18,
// submerged 10, saturated 20).
struct CutCase {
    const char* what;
    std::vector<double> x, y;
    double weight, buoyancy;
};

TEST_F(BlockPasses, PolygonsAreCutAtTheWaterLevelAndEachPartWeighedWithItsUnitWeight) {
    const CutCase cases[] = {
        // 3 x 2 above the water: wet 18 only; no buoyancy
        {"above", {0, 0, 3, 3}, {1, 3, 3, 1}, 3 * 2 * 18.0, 0},
        // 3 x 2 below: saturated 20; buoyancy 20 - 10
        {"below", {0, 0, 3, 3}, {-3, -1, -1, -3}, 3 * 2 * 20.0, 3 * 2 * 10.0},
        // the top edge lies on the water level: its vertices belong to both parts, the upper part has no area
        {"top on the water", {0, 0, 3, 3}, {-2, 0, 0, -2}, 3 * 2 * 20.0, 3 * 2 * 10.0},
        // the triangle (0, 0), (3, 3), (3, 0) cut at 1.5: 1.5 x 1.5 / 2 = 1.125 above, 4.5 - 1.125 below
        {"triangle", {0, 3, 3}, {-1.5, 1.5, -1.5}, 1.125 * 18 + 3.375 * 20, 3.375 * 10},
    };
    for (const CutCase& c : cases) {
        reset_all();
        kova::test::polygon(design, 0, kBlockPolygon, "P", 0.0, 0.0, c.x, c.y);
        design.blk_label[0] = 0;
        SheetRun run([this](std::FILE* pdt) {
            compute_block_weights(block_run, pdt);
            compute_block_buoyancy(block_run, pdt);
        });
        EXPECT_DOUBLE_EQ(block_run.block_results[0][kPassWeight].load, c.weight) << c.what;
        EXPECT_DOUBLE_EQ(block_run.block_results[0][kPassBuoyancy].load, c.buoyancy) << c.what;
        EXPECT_EQ(run.has("FRKNI_00.PFM"), c.buoyancy == 0.0) << c.what;
        // a polygon block's weight counts toward the polygon and strip weight of the case
        EXPECT_DOUBLE_EQ(block_run.cal_ans.improvement.polygon_strip_weight[0], c.weight) << c.what;
    }
}

TEST_F(BlockPasses, EqualWetAndSaturatedUnitWeightsWeighTheWholeOutlineWithoutCutting) {
    kova::test::polygon(design, 0, kBlockImprovedPolygon, "Q", 0.0, 0.0, {0, 0, 3, 3}, {-1, 1, 1, -1});
    design.blk_label[0] = 0;
    design.wall_blk[0].head().unit_weight[kWetUnitWeight] = 20.0;
    SheetRun run([this](std::FILE* pdt) { compute_block_weights(block_run, pdt); });
    EXPECT_DOUBLE_EQ(block_run.block_results[0][kPassWeight].load, 3 * 2 * 20.0);
    EXPECT_NE(run.pdt().find("$R  7\r\n"), std::string::npos);  // one piece
    // an improved polygon does not count toward the polygon weight
    EXPECT_EQ(block_run.cal_ans.improvement.polygon_strip_weight[0], 0.0);
}

TEST_F(BlockPasses, BlocksAreComputedInLabelOrderAndALabelOutsideTheTableIsNever) {
    kova::test::rectangle(design, 0, kBlockRectangle, "SECOND", 0, 1, 1, 1, 18, 10, 20);
    kova::test::rectangle(design, 1, kBlockRectangle, "FIRST", 0, 1, 1, 1, 18, 10, 20);
    kova::test::rectangle(design, 2, kBlockRectangle, "NEVER", 0, 1, 1, 1, 18, 10, 20);
    kova::test::rectangle(design, 3, kBlockRectangle, "THIRD", 0, 1, 1, 1, 18, 10, 20);
    design.blk_label[0] = 4, design.blk_label[1] = 2, design.blk_label[2] = 20, design.blk_label[3] = 4;
    SheetRun run([this](std::FILE* pdt) { compute_block_weights(block_run, pdt); });
    const std::string& pdt = run.pdt();
    EXPECT_EQ(pdt.substr(0, 17), "$0  DUZ_BLK.PFM\r\n");
    EXPECT_LT(pdt.find("FIRST"), pdt.find("SECOND"));
    EXPECT_LT(pdt.find("SECOND"), pdt.find("THIRD"));  // same label: slot order
    EXPECT_EQ(pdt.find("NEVER"), std::string::npos);
    EXPECT_EQ(block_run.block_results[2][kPassWeight].load, 0.0);
    EXPECT_EQ(pdt.substr(pdt.size() - 17), "$0  DUZ_BXY.PFM\r\n");
}

TEST_F(BlockPasses, AnImprovedRectangleOfAnotherShapeIsWeighedLikeARectangularBlock) {
    for (int shape : {0, 2, 7}) {
        reset_all();
        design.improve_type = shape;
        kova::test::rectangle(design, 0, kBlockImprovedRectangle, "B", 0, -2, 3, 2, 18, 10, 20);
        design.blk_label[0] = 0;
        SheetRun run([this](std::FILE* pdt) { compute_block_weights(block_run, pdt); });
        EXPECT_EQ(block_run.block_results[0][kPassWeight].load, 3 * 2 * 20.0) << shape;
        EXPECT_NE(run.pdt().find("DUZ_BK02.PFM"), std::string::npos) << shape;
        EXPECT_EQ(run.pdt().find("DUZ_BK04.PFM"), std::string::npos) << shape;
    }
}

TEST_F(BlockPasses, ShortWallBottomComesFromTheHighestImprovedRectangle) {
    design.body_dim[kova::kBodyDs] = 1.5;
    find_short_wall_bottom(block_run);
    EXPECT_EQ(block_run.short_wall_bottom, 0.0);  // no improved rectangle
    kova::test::rectangle(design, 0, kBlockImprovedRectangle, "LOW", 0, -10, 5, 4, 18, 10, 20);
    kova::test::rectangle(design, 1, kBlockImprovedRectangle, "HIGH", 5, -8, 5, 3, 18, 10, 20);
    // ties do not replace
    kova::test::rectangle(design, 2, kBlockImprovedRectangle, "SAME", 10, -8, 5, 6, 18, 10, 20);
    kova::test::rectangle(design, 3, kBlockRectangle, "WALL", 0, -5, 5, 3, 18, 10, 20);
    find_short_wall_bottom(block_run);
    EXPECT_EQ(block_run.short_wall_bottom, -8 + 3 - 1.5);
}

}  // namespace
