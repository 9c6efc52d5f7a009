// The vertical-load, buoyancy and seismic tables and the sums they build. Expected numbers by hand.
#include "engines/tombari/load_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::append;
using kova::test::cp932_lines;
using kova::test::same_bytes;

// A design of a wall-form body (label 0), a rectangular block (label 1), a caisson 15 m long (label 2)
// and a block whose label lies outside 0 to 19; origin of the lever arms (2, -12).
class LoadTables : public TombariTest {
  protected:
    // Builds a design whose lever arms are measured from the origin (2, -12): a block's arm is its
    // centroid x minus 2 and its seismic height is its centroid y plus 12, so the block at (5, -4)
    // has arm 3 and height 8.
    void SetUp() override {
        design.improve_type = kova::kWallForm;
        design.quay_ref.origin[kQuayOriginX] = 2.0;
        design.quay_ref.origin[kQuayOriginY] = -12.0;
        design.tide_level[kRwl] = 0.0;
        design.seismic_coef.design_inertia = 0.2;
        // Block 0 is stored first but gets label 1, so the tables list it second, after the body
        // of label 0.
        kova::test::rectangle(design, 0, kBlockRectangle, "A", 0, 0, 1, 1, 18, 10, 20);
        kova::test::rectangle(design, 1, kBlockImprovedRectangle, "BODY", 0, 0, 1, 1, 18, 10, 20);
        set_head(2, kBlockCaisson, "CAIS", 0, 0, 0, 0, 0);
        // The caisson's weight row divides its load by this length, so 30000 kN becomes 2000 kN/m.
        design.wall_blk[2].cais.dim_table[2][0] = 15.0;
        kova::test::rectangle(design, 3, kBlockRectangle, "LOST", 0, 0, 1, 1, 18, 10, 20);
        design.blk_label[0] = 1;
        design.blk_label[1] = 0;
        design.blk_label[2] = 2;
        // A label of 25 falls outside 0 to 19, so block 3 and its load of 555 reach no table and
        // no total.
        design.blk_label[3] = 25;
        design.blk_cnt = 4;

        BlockLoadResult* w = nullptr;
        // Only the weight pass is filled here; each test adds its own body-part, buoyancy or strip
        // results on top.
        w = &block_run.block_results[0][kPassWeight];
        w->load = 100, w->centroid_x = 5, w->centroid_y = -4;
        w = &block_run.block_results[2][kPassWeight];
        w->load = 30000, w->centroid_x = 10, w->centroid_y = -6;
        block_run.block_results[3][kPassWeight].load = 555;
        // The body's own load of 1080 equals its parts' 945 + 135, but the tables build the body's
        // rows and the totals from the parts only.
        block_run.block_results[1][kPassWeight].load = 1080;
    }
};

TEST_F(LoadTables, VerticalTableListsBlocksInLabelOrderWithTheBodyInTwoRowsAndTheStrips) {
    BodyPartResult& p = block_run.body_part_results[1][kPassWeight];
    p.improved_load = 945, p.improved_x = 6.143, p.unimproved_load = 135, p.unimproved_x = 5;
    // The strips' arm and moment go into the table as stored, without the origin shift that the
    // blocks get: 40 at arm 4 gives 160.
    block_run.current_strips = {{40, 4, 160, 0, 0, 0}, {20, 7, 140, 0, 0, 0}};

    // SheetRun runs the writer and keeps the index text and each named form, so both can be
    // checked afterwards.
    SheetRun run([this](std::FILE* pdt) { write_vertical_summary(block_run, pdt); });
    EXPECT_EQ(run.pdt(), "$1  DUZ_BLV.PFM\r\n$0  M_BLKV_A.PFM\r\n");

    // 2 header rows, 2 body rows, A, the caisson, 2 strips and the total; the block of label 25 is left out
    std::vector<std::string> lines = {"M_BLKV_A.PFM", "9,6,0,1"};
    // The weight, buoyancy and seismic-case vertical tables share this column header, so the rows
    // that follow are checked against the same layout.
    append(lines, kWeightHeader);
    // improved: arm 6.143 - 2 = 4.143, 945 x 4.143 = 3915.135; unimproved: arm 3, 405
    append(lines,
           {"3,2,2,1,1,1", f("%2d, %-16s, 改 良 体,%8.3f ,%8.3f ,%12.3f ", 1, "BODY", 945.0, 4.143, 3915.135),
            kPart, kPartBelow});
    append(lines,
           {"3,2,2,1,1,1", f(",, 未改良体,%8.3f ,%8.3f ,%12.3f ", 135.0, 3.0, 405.0), kPart, kPartBelow});
    // Block A is numbered 2 because it follows the body in label order: 100 kN at arm 5 - 2 = 3
    // gives 300.
    append(lines, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 2, "A", 100.0, 3.0, 300.0), kRow,
                   kRowBelow});
    // 30000 kN over 15 m: 2000 kN/m at arm 10 - 2 = 8
    append(lines, {"3,2,2,@,1,1",
                   f("%2d, %-16s, %10.3f / %6.3f %8.3f,@,%8.3f ,%12.3f ", 3, "CAIS", 30000.0, 15.0, 2000.0,
                     8.0, 16000.0),
                   kRow, kRowBelow});
    append(lines, {"3,2,1,@,1,1", f("%2d, 上載荷重%-2d,%8.3f ,@,%8.3f ,%12.3f ", 4, 1, 40.0, 4.0, 160.0),
                   kRow, kRowBelow});
    append(lines, {"3,2,1,@,1,1", f(", 上載荷重%-2d,%8.3f ,@,%8.3f ,%12.3f ", 2, 20.0, 7.0, 140.0), kRow,
                   kRowBelow});
    // 945 + 135 + 100 + 2000 + 40 + 20; 3915.135 + 405 + 300 + 16000 + 160 + 140
    append(lines,
           {"3,@,1,@,3,1", f("計,@,%10.3f ,@,,%12.3f ,", 3240.0, 20920.135), "1111,@,1111,@,1111,1111"});
    // The form is compared byte by byte with the expected lines in CP932, so any change in
    // spacing, field width or line ending fails the test.
    EXPECT_TRUE(same_bytes(run.form("M_BLKV_A.PFM"), cp932_lines(lines)));

    // The writer also leaves its sums in block_run; the moment is checked with a tolerance because
    // 3915.135 has no exact double.
    EXPECT_EQ(block_run.total_weight, 3240.0);
    EXPECT_DOUBLE_EQ(block_run.total_weight_moment, 20920.135);
    EXPECT_EQ(block_run.unimproved_weight, 135.0);
    EXPECT_EQ(block_run.unimproved_weight_moment, 405.0);
}

// The switch drops the strip rows, so the row count in the form's second line falls from 9 to 7.
TEST_F(LoadTables, WithBodyTopSurchargesSwitchedOffNoStripRowsAppear) {
    design.top_load_sw = 1;
    block_run.current_strips = {{40, 4, 160, 0, 0, 0}};
    SheetRun run([this](std::FILE* pdt) { write_vertical_table(block_run, pdt, kSeismicCase); });
    EXPECT_EQ(run.pdt(), "$0  M_BLKS_A.PFM\r\n");
    const std::string form = run.form("M_BLKS_A.PFM");
    EXPECT_EQ(form.substr(0, 23), "M_BLKS_A.PFM\r\n7,6,0,1\r\n");
    // Body-part results are left unset in this test, so the body adds nothing and its block load
    // of 1080 is not used in its place.
    EXPECT_EQ(block_run.total_weight, 0.0 + 0.0 + 100.0 + 2000.0);  // the body's parts are zero here
}

TEST_F(LoadTables, BuoyancyTableListsOnlyBlocksWithBuoyancy) {
    // Block 0's buoyancy falls below the 0.0001 tolerance and is treated as none, as in the
    // below_tolerance cases of the centroid test.
    block_run.block_results[0][kPassBuoyancy].load = 0.00005;  // below 0.0001: no row
    block_run.block_results[1][kPassBuoyancy].load = 600;
    BodyPartResult& p = block_run.body_part_results[1][kPassBuoyancy];
    p.improved_load = 500, p.improved_x = 6, p.unimproved_load = 100, p.unimproved_x = 5;
    BlockLoadResult& c = block_run.block_results[2][kPassBuoyancy];
    // Unlike the weight row, this load is not divided by the caisson's 15 m length: 180 at arm 8
    // gives 1440.
    c.load = 180, c.centroid_x = 10;  // a caisson's buoyancy is per metre already

    SheetRun run([this](std::FILE* pdt) { write_buoyancy_summary(block_run, pdt); });
    EXPECT_EQ(run.pdt(), "$1  DUZ_FRV.PFM\r\n$0  M_FRKV_A.PFM\r\n");
    std::vector<std::string> lines = {"M_FRKV_A.PFM", "6,6,0,1"};
    append(lines, kWeightHeader);
    append(lines,
           {"3,2,2,1,1,1", f("%2d, %-16s, 改 良 体,%8.3f ,%8.3f ,%12.3f ", 1, "BODY", 500.0, 4.0, 2000.0),
            kPart, kPartBelow});
    append(lines,
           {"3,2,2,1,1,1", f(",, 未改良体,%8.3f ,%8.3f ,%12.3f ", 100.0, 3.0, 300.0), kPart, kPartBelow});
    append(lines, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 2, "CAIS", 180.0, 8.0, 1440.0),
                   kRow, kRowBelow});
    // 500 + 100 + 180 = 780 and 2000 + 300 + 1440 = 3740; block 1's load of 600 counts only
    // through its parts.
    append(lines, {"3,@,1,@,3,1", f("計,@,%10.3f ,@,,%12.3f ,", 780.0, 3740.0), "1111,@,1111,@,1111,1111"});
    EXPECT_TRUE(same_bytes(run.form("M_FRKV_A.PFM"), cp932_lines(lines)));
    EXPECT_EQ(block_run.total_buoyancy, 780.0);
    EXPECT_EQ(block_run.total_buoyancy_moment, 3740.0);
    EXPECT_EQ(block_run.unimproved_buoyancy, 100.0);
    EXPECT_EQ(block_run.unimproved_buoyancy_moment, 300.0);
}

// Water at the origin's height or lower leaves no buoyancy to list, even though block 0 carries a
// load of 50.
TEST_F(LoadTables, WaterAtOrBelowTheImprovedGroundGivesTheTextNoteAndNoBuoyancy) {
    design.tide_level[kRwl] = -12.0;  // equal to the origin's y
    block_run.block_results[0][kPassBuoyancy].load = 50;
    SheetRun run([this](std::FILE* pdt) { write_buoyancy_table(block_run, pdt); });
    EXPECT_EQ(run.pdt(), "$0  M_FRKV_A.PFM\r\n");
    // In place of rows the form holds a count line, two empty lines and the note.
    EXPECT_TRUE(same_bytes(run.form("M_FRKV_A.PFM"),
                           cp932_lines({"M_FRKV_A.PFM", "4", "", "", "   この検討面で浮力は作用しない"})));
    // Both buoyancy totals are zero, not the 50 that block 0 carries.
    EXPECT_EQ(block_run.total_buoyancy, 0.0);
    EXPECT_EQ(block_run.total_buoyancy_moment, 0.0);
}

// Each weight row is multiplied by the design inertia coefficient of 0.2; heights are taken from y
// plus 12.
TEST_F(LoadTables, SeismicTableGivesTheBodyThreeRowsAndSumsInertiaAndWeight) {
    BodyPartResult& p = block_run.body_part_results[1][kPassWeight];
    p.improved_load = 900, p.improved_x = 6, p.improved_y = -7;
    p.unimproved_load = 180, p.unimproved_x = 5, p.unimproved_y = -9;
    // The last three fields of each strip are its inertia, height and moment, printed as stored:
    // 20 x 0.2 = 4 at height 13 gives 52.
    block_run.current_strips = {{20, 4, 80, 4, 13, 52}, {10, 7, 70, 2, 13, 26}};

    SheetRun run([this](std::FILE* pdt) { write_seismic_summary(block_run, pdt); });
    EXPECT_EQ(run.pdt(), "$0  DUZ_BLH.PFM\r\n$0  M_BLKH_A.PFM\r\n");
    // Every row of this table is followed by the same two border lines.
    const char* const b = "1010,1010,1010,1010,1010,1010,1010";
    const char* const bb = "1110,1110,1110,1110,1110,1110,1110";
    std::vector<std::string> lines = {"M_BLKH_A.PFM",
                                      "9,7,0,1",
                                      "4,18,12,8,12,10,14",
                                      "3,3,3,3,3,3,3",
                                      "No,名 称,W (kN/m),Kh,Wh (kN/m),y (m),Mwh(kN・m/m)",
                                      "1111,1111,1111,1111,1111,1111,1111"};
    // The body's title row has empty value columns; its improved and unimproved parts follow as
    // two more rows.
    append(lines, {"1,2,1,1,1,1,1", f("%2d , %-16s,,,,,", 1, "BODY"), b, bb});
    // improved: Wh 900 x 0.2 = 180, y -7 + 12 = 5, Mwh 900; unimproved: Wh 36, y 3, Mwh 108
    append(lines,
           {"1,1,1,1,1,1,1",
            f(",改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", 900.0, 0.2, 180.0, 5.0, 900.0), b, bb});
    append(lines,
           {"1,1,1,1,1,1,1",
            f(",未改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", 180.0, 0.2, 36.0, 3.0, 108.0), b, bb});
    // A: 100 x 0.2 = 20 at y -4 + 12 = 8; the caisson: 2000 x 0.2 = 400 at y 6
    append(lines,
           {"1,2,1,1,1,1,1",
            f("%2d , %-16s,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ", 2, "A", 100.0, 0.2, 20.0, 8.0, 160.0),
            b, bb});
    // The caisson's weight is per metre here as well: 30000 / 15 = 2000, and 2000 x 0.2 = 400 at
    // height -6 + 12 = 6.
    append(lines, {"1,2,1,1,1,1,1",
                   f("%2d , %-16s,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ", 3, "CAIS", 2000.0, 0.2, 400.0,
                     6.0, 2400.0),
                   b, bb});
    append(lines,
           {"1,2,1,1,1,1,1",
            f("%2d , 上載荷重%-2d,%10.3f ,%5.3lf ,%8.3f ,%8.3lf ,%12.3f ", 4, 1, 20.0, 0.2, 4.0, 13.0, 52.0),
            b, bb});
    // The second strip carries no number in its first column, as in the vertical table.
    append(lines, {"1,2,1,1,1,1,1",
                   f(", 上載荷重%-2d,%10.3f ,%5.3lf ,%8.3f , %8.3lf ,%12.3f ", 2, 10.0, 0.2, 2.0, 13.0, 26.0),
                   b, bb});
    // inertia 180 + 36 + 20 + 400 + 4 + 2 = 642; its moment 900 + 108 + 160 + 2400 + 52 + 26 = 3646
    append(lines,
           {"3,@,1,@,1,1,1", f("計,@,,@,%8.3lf ,,%12.3f ", 642.0, 3646.0), "1111,@,1111,@,1111,1111,1111"});
    // The seismic total row has empty weight and height columns; only the inertia and its moment
    // are summed there.
    EXPECT_TRUE(same_bytes(run.form("M_BLKH_A.PFM"), cp932_lines(lines)));

    EXPECT_EQ(block_run.total_inertia, 642.0);
    EXPECT_EQ(block_run.total_inertia_moment, 3646.0);
    // The seismic summary fills the weight totals as well, adding the parts' loads of 900 and 180
    // with the block and strip loads.
    EXPECT_EQ(block_run.total_weight, 900.0 + 180 + 100 + 2000 + 20 + 10);
    // arms 4, 3, 3, 8 and the strips' moments
    EXPECT_EQ(block_run.total_weight_moment, 3600.0 + 540 + 300 + 16000 + 80 + 70);
    // The unimproved part's inertia and moment are kept apart from the totals that include it.
    EXPECT_EQ(block_run.unimproved_inertia, 36.0);
    EXPECT_EQ(block_run.unimproved_inertia_moment, 108.0);
}

}  // namespace
