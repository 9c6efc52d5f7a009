// Catalogue blocks: weight and buoyancy per metre of wall from the shape's volume, length and centroid,
// the volume below the water from the submersion table. Expected numbers by hand in the comments.
#include "engines/tombari/catalogue_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::cp932_lines;
using kova::test::same_bytes;

class CatalogueBlocks : public TombariTest {
  protected:
    // A shape 3 wide, 2 long and 4 high with its centroid at (1, 1.5) and 20 m3; below the depths 1, 2 and 4
    // lie 4, 9 and 20 m3. The block of unit weight 23 stands at (5, -3); its top is at 1.
    void SetUp() override {
        design.water_gamma = 10.0;
        design.tide_level[kRwl] = 0.0;
        design.shape_cnt = 2;
        ShapeCatalogEntry& s = design.shape_cat[1];
        const double values[6] = {3, 2, 4, 1, 1.5, 20};
        for (int i = 0; i < 6; ++i) s.shape_value[i] = values[i];
        s.point_count = 3;
        const double depth[3] = {1, 2, 4}, volume[3] = {4, 9, 20};
        for (int k = 0; k < 3; ++k) s.point_x[k] = depth[k], s.point_z[k] = volume[k];
        set_head(4, kBlockCatalogue, "CAT", 5.0, -3.0, 23.0, 13.0, 0.0);
        design.wall_blk[4].cat.shape_index = 1;
    }

    static std::vector<std::string> table(const char* name, const char* gamma_label, double v, double gamma,
                                          double w, double x, double y) {
        return {name,
                "5,6,0,1",
                "4,28,10,10,12,12",
                "2,@,@,@,@,@",
                "《CAT》,@,@,@,@,@",
                "0100,@,@,@,@,@",
                "3,2,3,3,3,3",
                f("No, V × %s / L,重心座標,重心座標,W･x,W･y", gamma_label),
                "1011,1011,1011,1011,1011,1011",
                "3,1,3,3,3,3",
                ",W(kN/m) ,x (m),y (m),(kN･m/m),(kN･m/m)",
                "1110,1110,1110,1110,1110,1110",
                "1,2,1,1,1,1",
                f("1 , %6.3f×%6.3f/%6.3f,,,,", v, gamma, 2.0),
                "1011,1011,1011,1011,1011,1011",
                "3,1,1,1,1,1",
                f(",= %9.3f ,%8.3f ,%8.3f ,%10.3f ,%10.3f ", w, x, y, w * x, w * y),
                "1110,1110,1110,1110,1110,1110"};
    }
};

TEST_F(CatalogueBlocks, WeightPerMetreFromTheShapeWhateverTheWater) {
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassWeight); });
    // 20 x 23 / 2 = 230 at (5 + 1, -3 + 1.5)
    EXPECT_TRUE(same_bytes(run.form("BKST_04.PFM"),
                           cp932_lines(table("BKST_04.PFM", " γ   ", 20, 23, 230, 6, -1.5))));
    EXPECT_TRUE(same_bytes(run.pdt(), cp932_lines({"$0  BKST_04.PFM"})));
    const BlockLoadResult& res = block_run.block_results[4][kPassWeight];
    EXPECT_EQ(res.load, 230.0);
    EXPECT_EQ(res.centroid_x, 6.0);
    EXPECT_EQ(res.centroid_y, -1.5);
    EXPECT_EQ(res.sum_load_x, 1380.0);
}

TEST_F(CatalogueBlocks, APartlySubmergedBlockTakesItsVolumeFromTheTable) {
    // 3 below the water: between the rows at 2 and 4, 9 + (3 - 2) x (20 - 9) / 2 = 14.5; 14.5 x 10 / 2 =
    // 72.5, at the centroid of the whole block
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    EXPECT_TRUE(same_bytes(run.form("FKST_04.PFM"),
                           cp932_lines(table("FKST_04.PFM", " γw  ", 14.5, 10, 72.5, 6, -1.5))));
}

TEST_F(CatalogueBlocks, ATableThatStopsShortOfTheDepthIsContinuedToTheWholeBlock) {
    // without the row at 4 the block's height 4 and volume 20 take its place: again 14.5 at the depth 3
    design.shape_cat[1].point_count = 2;
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    EXPECT_NEAR(block_run.block_results[4][kPassBuoyancy].load, 72.5, 1e-9);
}

struct DepthCase {
    const char* what;
    double rwl;
    double buoyancy;
};

class CatalogueDepths : public CatalogueBlocks, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(CatalogueDepths, TheSubmergedVolumeAtEachDepth) {
    design.tide_level[kRwl] = GetParam().rwl;
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    EXPECT_NEAR(block_run.block_results[4][kPassBuoyancy].load, GetParam().buoyancy, 1e-9) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Depths, CatalogueDepths,
                         ::testing::Values(
                             // 0.5 below the first row interpolates from nothing: 4 x 0.5 = 2; 2 x 10 / 2
                             DepthCase{"below the first row", -2.5, 10.0},
                             // within 0.0001 of the row at 2: its 9 without interpolation
                             DepthCase{"at a row", -1.00005, 45.0},
                             // within 0.0001 of the top: the whole 20
                             DepthCase{"at the top", 0.99995, 100.0},
                             DepthCase{"above the top", 3.0, 100.0}));

TEST_F(CatalogueBlocks, ABlockWithTheWaterAtItsBaseHasNoBuoyancy) {
    design.tide_level[kRwl] = -3.0 + 0.00005;
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassBuoyancy); });
    EXPECT_TRUE(same_bytes(run.form("FKST_04.PFM"),
                           cp932_lines({"FKST_04.PFM", "2", "", "《CAT》 浮力は作用しない"})));
    EXPECT_EQ(block_run.block_results[4][kPassBuoyancy].load, 0.0);
}

TEST_F(CatalogueBlocks, AMirroredBlockHasItsCentroidFromTheOtherSide) {
    design.wall_blk[4].cat.mirror = 1;
    SheetRun run([this](std::FILE* pdt) { compute_catalogue_block_loads(block_run, 4, pdt, kPassWeight); });
    // 5 + 3 - 1
    EXPECT_EQ(block_run.block_results[4][kPassWeight].centroid_x, 7.0);
    EXPECT_EQ(block_run.block_results[4][kPassWeight].load, 230.0);
}

}  // namespace
