/*
 * Tests ResetDesignData: first the values a fresh reset gives, then, after fields are filled,
 * which of them a second reset clears and which it keeps.
 */
#include "kova_win/design/design_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ResetDesignData, GivesTheDefaultsOfANewDesign) {
    auto d = std::make_unique<kova::DesignData>();
    kova::ResetDesignData(*d);
    EXPECT_EQ(d->improve_ratio, 100);
    EXPECT_EQ(d->water_gamma, 10.1);
    EXPECT_EQ(d->safety_fs[kova::kNormalCase], (std::array<double, 4>{1.2, 1.2, 2.5, 1.2}));
    EXPECT_EQ(d->safety_fs[kova::kSeismicCase], (std::array<double, 4>{1.0, 1.1, 1.5, 1.0}));
    EXPECT_EQ(d->allow_stress[kova::kAllowCompressive][kova::kNormalCase], 600);
    EXPECT_EQ(d->allow_stress[kova::kAllowShear][kova::kSeismicCase], 450);
    EXPECT_EQ(d->seismic_opt, (std::array<int, 8>{0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(d->liquefy_coef, 1.0);
    EXPECT_EQ(d->liquefy_opt, 1);
    EXPECT_EQ(d->quay_ref.lead_code, -1);
    EXPECT_EQ(d->bear_layer.mu_opt, 1);
    EXPECT_EQ(d->bear_layer.landing, 1);
    // All 80 grd_no entries and each of the 20 wall_blk slots are checked, not just a sample.
    for (int k = 0; k < 80; ++k) EXPECT_EQ(d->grd_no[k], -1);
    for (int s = 0; s < 20; ++s) {
        EXPECT_EQ(d->wall_blk[s].type, -1);
        EXPECT_EQ(d->wall_blk[s].sub_kind, 1);
        EXPECT_EQ(d->wall_blk[s].cais.part_dim[kova::kFillGammaSubmerged][7], 9999);
        EXPECT_EQ(d->wall_blk[s].vtx.x[117], 9999);
    }
}

TEST(ResetDesignData, ClearsWhatANewDesignMustNotInheritAndKeepsTheRest) {
    auto d = std::make_unique<kova::DesignData>();
    kova::ResetDesignData(*d);
    d->app_path = "/opt/kova";
    d->file_path = "/home/a/P.MSJ";
    d->seabed_level = -7.5;
    d->seabed_opt = 1;
    d->bear_layer.po = 12;
    d->project_name = "旧業務";
    // Slot 4 gets a type, a name and an origin; the reset sets its type back to -1 but leaves the
    // name and origin as they were.
    d->wall_blk[4].type = 1;
    d->wall_blk[4].vtx.name = "旧ブロック";
    d->wall_blk[4].vtx.origin_x = 3.5;
    d->shape_cnt = 2;
    d->shape_cat[1].name1 = "旧形状";
    // SurchargeLoadMethod is cleared by the reset, while ClayNegativeRootOption, set beside it, is
    // kept.
    d->cst_value.SurchargeLoadMethod = 2;
    d->cst_value.ClayNegativeRootOption = 3;

    // A second reset on a design already filled, as opposed to the fresh one above.
    kova::ResetDesignData(*d);
    EXPECT_EQ(d->seabed_level, 0);
    EXPECT_EQ(d->seabed_opt, 0);
    EXPECT_EQ(d->bear_layer.po, 0);
    EXPECT_EQ(d->project_name, "");
    EXPECT_EQ(d->shape_cnt, 0);
    EXPECT_EQ(d->shape_cat[1].name1, "");
    EXPECT_EQ(d->cst_value.SurchargeLoadMethod, 0);
    // Kept: the program state, the custom option of line 6, and the head values of an emptied slot.
    EXPECT_EQ(d->app_path, "/opt/kova");
    EXPECT_EQ(d->file_path, "/home/a/P.MSJ");
    EXPECT_EQ(d->cst_value.ClayNegativeRootOption, 3);
    EXPECT_EQ(d->wall_blk[4].type, -1);
    EXPECT_EQ(d->wall_blk[4].vtx.name, "旧ブロック");
    EXPECT_EQ(d->wall_blk[4].vtx.origin_x, 3.5);
}

}  // namespace
