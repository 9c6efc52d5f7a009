// Side adhesion of clay along the side faces of the improved ground: the contact layers above the bodies,
// the side faces of the improved-soil slots with the shares of the improvement pattern, the forms and the
// resultant slots. Expected numbers by hand in the comments.
#include "engines/tombari/side_adhesion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engines/tombari/tombari_test_kit.h"

using namespace kova::engine;

namespace {
using namespace tombari_test;
using kova::test::cp932_lines;
using kova::test::same_bytes;

void layer(int side, int index, double top, double bottom, int clay, double c0, double k) {
    SoilLayerProps& l = design.soil_layer[side][index];
    l.top = top;
    l.bottom = bottom;
    l.clay = clay;
    l.cohesion = c0;
    l.cohesion_grad = k;
    if (design.layer_cnt[side] < index + 1) design.layer_cnt[side] = index + 1;
}

class SideAdhesion : public TombariTest {
  protected:
    // Wall-form improvement, a body 10 wide from -15 to -5, the short-wall bottom at -8; pattern lengths Ls
    // 1, Ll 3 (long share 0.75), front strip Bl1 2, no rear strip; improvement width 10; cohesion datum 0.
    // Land side: clay from 2 to -5 with c0 10 growing 2 per metre, clay below -5 with 20 growing 1.
    // Sea side: clay below -5 with 30.
    void SetUp() override {
        design.seismic_sw = 1;
        design.improve_type = kova::kWallForm;
        design.coh_datum = 0.0;
        design.body_dim[kova::kBodyB] = 10;
        design.body_dim[kova::kBodyLs] = 1;
        design.body_dim[kova::kBodyLl] = 3;
        design.body_dim[kova::kBodyBl1] = 2;
        block_run.short_wall_bottom = -8.0;
        kova::test::rectangle(design, 0, kBlockImprovedRectangle, "BODY", 0.0, -15.0, 10.0, 10.0, 18, 8, 18);
        layer(kActiveSide, 0, 2, -5, 1, 10, 2);
        layer(kActiveSide, 1, -5, -20, 1, 20, 1);
        layer(kPassiveSide, 0, -5, -20, 1, 30, 0);
    }
};

TEST_F(SideAdhesion, TheActiveSideListsTheClayAboveTheBodyAndTheBodyFaceSplitAtTheShortWallBottom) {
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 0); });
    const char* const b1 = "1011,1011,1011,1011,1011,1011";
    const char* const b2 = "1110,1110,1110,1110,1110,1110";
    const char* const first = "%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf),,,";
    const char* const shared = "%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf)×%5.3lf,,,";
    const char* const second = "%7.3lf ,=%8.3lf ,=%8.3lf ,%8.3lf ,%8.3lf ,%10.3lf ";
    std::vector<std::string> l = {"M_FTYA_A.PFM",
                                  "10,6,0,1",
                                  "9,22,24,9,9,11",
                                  "2,@,@,@,@,@",
                                  "主働側側面付着力,@,@,@,@,@",
                                  "0100,@,@,@,@,@",
                                  "3,3,3,3,3,3",
                                  "土層,平均粘着力,作用面積,付着力,作用長さ,ﾓｰﾒﾝﾄ",
                                  b1,
                                  "3,3,3,3,3,3",
                                  "(m),C$Su$Z,A(m$U2$Z/m),(kN/m),(m),(kN･m/m)",
                                  b2};
    // the clay from 2 to -5: c(2) = -2 x 2 + 10 = 6, c(-5) = 5 x 2 + 10 = 20, mean 13, area 7: 91, x 10
    l.insert(l.end(), {"1,1,2,1,1,1", f(first, 2.0, 6.0, 20.0, 5.0, 2.0), b1, "1,1,1,1,1,1",
                       f(second, -5.0, 13.0, 7.0, 91.0, 10.0, 910.0), b2});
    // the body face above the short-wall bottom, in the layer found at its top -5: c(-5) = 25, c(-8) = 28;
    // without a rear strip the whole 3 m with the share 1: 3 x 26.5 = 79.5
    l.insert(l.end(), {"1,1,2,1,1,1", f(shared, -5.0, 25.0, 28.0, 8.0, 5.0, 1.0), b1, "1,1,1,1,1,1",
                       f(second, -8.0, 26.5, 3.0, 79.5, 10.0, 795.0), b2});
    // below it the long share 0.75 of 7 m: 5.25 x (28 + 35) / 2 = 165.375
    l.insert(l.end(), {"1,1,2,1,1,1", f(shared, -8.0, 28.0, 35.0, 15.0, 8.0, 0.75), b1, "1,1,1,1,1,1",
                       f(second, -15.0, 31.5, 5.25, 165.375, 10.0, 1653.75), b2});
    l.insert(l.end(), {"3,1,1,1,1,1", f("計,,,%10.3lf ,,%10.3lf ", 335.875, 3358.75),
                       "1111,1101,0101,0111,1110,1110"});
    EXPECT_TRUE(same_bytes(run.form("M_FTYA_A.PFM"), cp932_lines(l)));
    EXPECT_TRUE(run.pdt().empty());  // named in no print description
    for (const ResultantRecord& rec : block_run.cal_ans.record) {
        EXPECT_NEAR(rec.adhesion_active, 335.875, 1e-9);
        EXPECT_NEAR(rec.adhesion_active_moment, 3358.75, 1e-9);
        EXPECT_EQ(rec.adhesion_passive, 0.0);
    }
}

TEST_F(SideAdhesion, OnlyThePartBelowTheShortWallBottomHasItsAreaRounded) {
    // a rear strip, so both parts take the long share r(1 / (3 / 2)) = 0.667; the clay at -5 has 30
    design.body_dim[kova::kBodyLs] = 1;
    design.body_dim[kova::kBodyLl] = 2;
    design.body_dim[kova::kBodyBl2] = 1;
    block_run.short_wall_bottom = -7.3;
    layer(kActiveSide, 1, -5, -20, 1, 30, 0);
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 0); });
    const char* const b1 = "1011,1011,1011,1011,1011,1011";
    const char* const b2 = "1110,1110,1110,1110,1110,1110";
    const char* const shared = "%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf)×%5.3lf,,,";
    const char* const second = "%7.3lf ,=%8.3lf ,=%8.3lf ,%8.3lf ,%8.3lf ,%10.3lf ";
    const std::string form = run.form("M_FTYA_A.PFM");
    // above: 0.667 x 2.3 = 1.5341 kept whole, 1.5341 x 30 = 46.023 (46.020 from a rounded 1.534)
    const std::string above =
        kova::test::cp932_lines({"1,1,2,1,1,1", f(shared, -5.0, 30.0, 30.0, 7.3, 5.0, 0.667), b1,
                                 "1,1,1,1,1,1", f(second, -7.3, 30.0, 1.534, 46.023, 10.0, 460.23), b2});
    EXPECT_NE(form.find(above), std::string::npos);
    // below: 0.667 x 7.7 = 5.1359, rounded 5.136, x 30 = 154.08
    const std::string below =
        kova::test::cp932_lines({"1,1,2,1,1,1", f(shared, -7.3, 30.0, 30.0, 15.0, 7.3, 0.667), b1,
                                 "1,1,1,1,1,1", f(second, -15.0, 30.0, 5.136, 154.08, 10.0, 1540.8), b2});
    EXPECT_NE(form.find(below), std::string::npos);
    // with the clay above the body: 91 + 46.023 + 154.08, 910 + 460.23 + 1540.8
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_active, 291.103, 1e-9);
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_active_moment, 2911.03, 1e-9);
}

TEST_F(SideAdhesion, ThePassiveSideEntersTheResultantsWithTheOppositeSign) {
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 1); });
    const char* const b1 = "1011,1011,1011,1011";
    const char* const b2 = "1110,1110,1110,1110";
    const char* const shared = "%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf)×%5.3lf,";
    const char* const second = "%7.3lf ,=%8.3lf ,=%8.3lf ,%8.3lf ";
    // the clay at the body's top is no contact layer; the front strip makes both parts take the long share:
    // 0.75 x 3 x 30 = 67.5 and 0.75 x 7 x 30 = 157.5
    std::vector<std::string> l = {"M_FTYA_B.PFM",
                                  "8,4,0,1",
                                  "9,22,24,9",
                                  "2,@,@,@",
                                  "受働側側面付着力,@,@,@",
                                  "0100,@,@,@",
                                  "3,3,3,3",
                                  "土層,平均粘着力,作用面積,付着力",
                                  b1,
                                  "3,3,3,3",
                                  "(m),C$Su$Z,A(m$U2$Z/m),(kN/m)",
                                  b2,
                                  "1,1,2,1",
                                  f(shared, -5.0, 30.0, 30.0, 8.0, 5.0, 0.75),
                                  b1,
                                  "1,1,1,1",
                                  f(second, -8.0, 30.0, 2.25, 67.5),
                                  b2,
                                  "1,1,2,1",
                                  f(shared, -8.0, 30.0, 30.0, 15.0, 8.0, 0.75),
                                  b1,
                                  "1,1,1,1",
                                  f(second, -15.0, 30.0, 5.25, 157.5),
                                  b2,
                                  "3,1,1,1",
                                  f("計,,,%10.3lf ", 225.0),
                                  "1111,1101,0101,0111"};
    EXPECT_TRUE(same_bytes(run.form("M_FTYA_B.PFM"), cp932_lines(l)));
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_passive, -225.0, 1e-9);
    EXPECT_NEAR(block_run.cal_ans.record[1].adhesion_passive, -225.0, 1e-9);
}

TEST_F(SideAdhesion, WithoutTheSeismicCaseItsRecordStaysZero) {
    design.seismic_sw = 0;
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 0); });
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_active, 335.875, 1e-9);
    EXPECT_EQ(block_run.cal_ans.record[1].adhesion_active, 0.0);
    EXPECT_EQ(block_run.cal_ans.record[1].adhesion_active_moment, 0.0);
}

TEST_F(SideAdhesion, ContactLayersAreTheClayLayersAboveTheImprovedGround) {
    // the corner is the top of the body at -5; the layer at -5 is no contact layer
    EXPECT_EQ(list_contact_layers(0), std::vector<std::int32_t>{0});
    EXPECT_TRUE(list_contact_layers(1).empty());
    EXPECT_EQ(find_layer_at_level(-5.0005, 0), 1);
    EXPECT_EQ(find_layer_at_level(-5.002, 0), -1);
    // without improved ground the corner stays at -9999.999 and every clay layer is in contact
    design.wall_blk[0].type = kBlockEmpty;
    EXPECT_EQ(list_contact_layers(0), (std::vector<std::int32_t>{0, 1}));
    // sand is never in contact
    design.soil_layer[kActiveSide][0].clay = 0;
    EXPECT_EQ(list_contact_layers(0), std::vector<std::int32_t>{1});
}

TEST_F(SideAdhesion, ABodyWhoseTopMeetsNoClayAddsNoRowsAndTheFormCountsTheRowsItHolds) {
    design.soil_layer[kActiveSide][1].clay = 0;  // sand at the body's top
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 0); });
    const std::string form = run.form("M_FTYA_A.PFM");
    // three heading rows, the one contact layer and the total
    EXPECT_EQ(form.substr(0, form.find("\r\n", 14) + 2), "M_FTYA_A.PFM\r\n6,6,0,1\r\n");
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_active, 91.0, 1e-9);
}

TEST_F(SideAdhesion, UnderOtherShapesABodyFaceIsWholeAndUnshared) {
    design.improve_type = kova::kBlockForm;
    SheetRun run([this](std::FILE*) { write_side_adhesion(block_run, 0); });
    // one contact -5 to -15: (25 + 35) / 2 x 10 = 300
    const std::string expected =
        kova::test::cp932(f("%7.3lf ,1/2×(%6.3lf+%6.3lf) , (%6.3lf-%6.3lf),,,", -5.0, 25.0, 35.0, 15.0, 5.0));
    EXPECT_NE(run.form("M_FTYA_A.PFM").find(expected), std::string::npos);
    EXPECT_NEAR(block_run.cal_ans.record[0].adhesion_active, 91.0 + 300.0, 1e-9);
}

}  // namespace
