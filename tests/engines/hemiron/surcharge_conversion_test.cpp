// The surcharge of the land rows under a ground surface given point by point: the failure wedge from
// the wall up to the ground line, the embankment and the strip loads within it, spread over the
// wedge's length at the ground-surface top.
#include "engines/hemiron/surcharge_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

// Clay from the ground top 0.0 (its failure angle is the collapse angle 45 degrees, so the wedge reaches
// as far from the wall as it is deep); the ground line (0, 0), (2, 2), (4, 2), (10, 2), (40, 2) from x
// 10, with a strip of 10 kN/m2 (seismic 4) from dx 4 to 10; one embankment layer, 16 kN/m3 in air.
// R.W.L. -3.0 splits the clay: rows 1 (0 to -3) and 2 (-3 to the base -10).
std::unique_ptr<DesignData> wedge_design(std::int32_t surcharge_method) {
    auto d = earth_pressure_design();
    d->seismic_sw = 2;
    d->tide_level[kLwl] = d->tide_level[kRwl] = -3.0;
    d->water_gamma = 10.0;
    d->seismic_opt[kova::kClayZoneMethod] = 1;
    d->cst_value.SurchargeLoadMethod = surcharge_method;
    d->cst_value.ClayCollapseAngle = {45.0, 45.0};
    d->grd_arb = 1;
    d->grd_cnt = 3;
    const double gx[3] = {10.0, 12.0, 50.0}, gy[3] = {0.0, 2.0, 2.0};
    for (int k = 0; k < 3; ++k) d->grd_no[k] = k + 1, d->grd_x[k] = gx[k], d->grd_y[k] = gy[k];
    d->emb_layer[0] = {3.0, 16.0, 8.0};
    d->load_strip[0] = {14.0, 20.0, 10.0, 4.0};
    kova::test::soil_layers(*d, kova::kActiveSide, {clay_layer(0.0, 18.0, 8.0, 10.0, 0.0)});
    kova::test::soil_layers(*d, kova::kPassiveSide, {sand_layer(-6.0, 18.0, 9.0, 30.0)});
    improved_rectangle(*d, 0, 0.0, -10.0, 10.0, 4.0);
    return d;
}

class SurchargeConversion : public HemironTest {
  protected:
    // The design started and its profile built, then the case c prepared.
    void run_case(DesignData& d, std::int32_t c) {
        start_run(d);
        soil_profile_steps();
        run.cur_case = c;
        prepare_normal_case(run);
        prepare_seismic_case(run);
    }
};

TEST_F(SurchargeConversion, TheWedgeOfEachRowBottom) {
    auto d = wedge_design(1);
    d->seabed_load[kNormalCase] = 7.0;
    run_case(*d, 0);
    ASSERT_EQ(run.earth_pressure.land_start, 1);
    ASSERT_EQ(run.earth_pressure.land_row_cnt, 4);
    const LandWorkRow& r1 = run.earth_pressure.land_rows[1];
    const LandWorkRow& r2 = run.earth_pressure.land_rows[2];
    // The ground top carries no strip load.
    EXPECT_EQ(r1.surcharge[0], 0.0);
    // Row 1, 3 m deep: the failure line from (3, 0) rises at 45 degrees to (5, 2) on the segment from
    // dx 4. The wedge (0,0) (2,2) (4,2) (5,2) (3,0) is a parallelogram of 3 x 2 = 6 m2 of embankment:
    // 6 x 16 = 96 kN/m; the strip from dx 4 to 5: 10 kN/m. (96 + 10) / 3 = 35.3333
    EXPECT_DOUBLE_EQ(r1.wedge_length[1], 3.0);
    EXPECT_DOUBLE_EQ(r1.wedge_x[1], 5.0);
    EXPECT_DOUBLE_EQ(r1.wedge_y[1], 2.0);
    EXPECT_DOUBLE_EQ(r1.wedge_fill[1], 96.0);
    EXPECT_DOUBLE_EQ(r1.wedge_load[1], 10.0);
    EXPECT_DOUBLE_EQ(r1.surcharge[1], 35.3333);
    EXPECT_DOUBLE_EQ(r1.fill_cx[0], 2.5);
    EXPECT_DOUBLE_EQ(r1.fill_cy[0], 1.0);
    // Row 2 starts with the bottom values of row 1. Its bottom, 10 m deep: the line meets the ground at
    // (12, 2); the parallelogram 10 x 2 = 20 m2 gives 320 kN/m, the strip from dx 4 to 10 60 kN/m:
    // 380 / 10 = 38
    EXPECT_DOUBLE_EQ(r2.surcharge[0], 35.3333);
    EXPECT_DOUBLE_EQ(r2.wedge_x[0], 5.0);
    EXPECT_DOUBLE_EQ(r2.wedge_x[1], 12.0);
    EXPECT_DOUBLE_EQ(r2.wedge_fill[1], 320.0);
    EXPECT_DOUBLE_EQ(r2.wedge_load[1], 60.0);
    EXPECT_DOUBLE_EQ(r2.surcharge[1], 38.0);
    // Every row takes the angle of its own soil on each failure line.
    EXPECT_NEAR(r1.fail_angle_for[2], 3.141592653589793 / 4, 1e-15);
    EXPECT_NEAR(r1.fail_angle[1], 3.141592653589793 / 4, 1e-15);
    EXPECT_EQ(run.earth_pressure.sea_rows[0].surcharge[0], 7.0);
    EXPECT_EQ(run.earth_pressure.sea_rows[0].surcharge[1], 7.0);
}

TEST_F(SurchargeConversion, TheSeismicCaseSettlesOnTheSeismicLoads) {
    auto d = wedge_design(1);
    run_case(*d, 1);
    // No seismic coefficient: the clay keeps 45 degrees, the same wedges with the seismic strip load 4:
    // (96 + 4) / 3 = 33.3333 and (320 + 6 x 4) / 10 = 34.4
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[1].surcharge[1], 33.3333);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].surcharge[0], 33.3333);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].surcharge[1], 34.4);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[2].wedge_load[1], 24.0);
}

TEST_F(SurchargeConversion, TheSeismicAngleMakesTheSurchargeIterate) {
    auto d = wedge_design(1);
    d->seismic_coef.design_ep = 0.1;
    run_case(*d, 1);
    // Row 1 lies above the R.W.L.: k 0.1, theta = atan 0.1 unrounded. Its clay angle is the mean of
    // atan sqrt(1 - 0.1 x 2q / 20) at the top (overburden 0) and atan sqrt(1 - 0.1 x (54 + 2q) / 20) at
    // the bottom, each to whole seconds; then L = 3 / tan a, the line meets the embankment top 2 at
    // X = L + 2 / tan a, the wedge is 16 (L + X - 2) and the strip 4 (X - 4), and q = (W + Q) / L:
    //   q 1       : a 42.58583, L 3.2641, q 34.6281
    //   q 34.6281 : a 35.36639, L 4.2267, q 37.977
    //   q 37.977  : a 34.41972, L 4.3782, q 38.3699
    //   q 38.3699 : a 34.30458, L 4.3971, q 38.417
    //   q 38.417  : a 34.29083, L 4.3993, q 38.4227
    //   q 38.4227 : a 34.28917, L 4.3996, X 7.3327, W 155.7168, Q 13.3308, q 38.4234 (within 0.001)
    const LandWorkRow& r1 = run.earth_pressure.land_rows[1];
    EXPECT_EQ(r1.surcharge[0], 0.0);
    EXPECT_DOUBLE_EQ(r1.surcharge[1], 38.4234);
    EXPECT_DOUBLE_EQ(r1.wedge_length[1], 4.3996);
    EXPECT_DOUBLE_EQ(r1.wedge_x[1], 7.3327);
    EXPECT_DOUBLE_EQ(r1.wedge_fill[1], 155.7168);
    EXPECT_DOUBLE_EQ(r1.wedge_load[1], 13.3308);
    EXPECT_NEAR(r1.fail_angle_for[1] / (3.141592653589793 / 180.0), 34.28917, 0.000005);
}

TEST_F(SurchargeConversion, AVerticalFailureLineInTheEmbankment) {
    auto d = wedge_design(1);
    d->collapse_opt = 1;
    run_case(*d, 0);
    // From (3, 0) straight up to (3, 2): the wedge (0,0) (2,2) (3,2) (3,0), (1 + 3) / 2 x 2 = 4 m2,
    // 64 kN/m and no strip load: 64 / 3 = 21.3333
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[1].wedge_x[1], 3.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[1].surcharge[1], 21.3333);
}

TEST_F(SurchargeConversion, OneSlicePerEmbankmentRow) {
    auto d = wedge_design(1);
    // A second embankment layer from 1.0 (20 kN/m3) under the first.
    d->emb_layer[1][kEmbTop] = 1.0;
    d->emb_layer[1][kEmbGamma] = 20.0;
    d->emb_layer[1][kEmbGammaSub] = 10.0;
    run_case(*d, 0);
    ASSERT_EQ(run.earth_pressure.land_start, 2);
    // The line at 1.0 cuts the wedge of the first clay row at (1, 1) and (4, 1): the lower slice
    // (0,0) (1,1) (4,1) (3,0) and the upper (1,1) (2,2) (4,2) (5,2) (4,1), each 3 x 1 = 3 m2:
    // 3 x 20 + 3 x 16 = 108, with the strip 10: 118 / 3 = 39.3333
    const LandWorkRow& r = run.earth_pressure.land_rows[2];
    EXPECT_DOUBLE_EQ(r.wedge_fill[1], 108.0);
    EXPECT_DOUBLE_EQ(r.surcharge[1], 39.3333);
    EXPECT_DOUBLE_EQ(r.fill_cx[0], 2.0);
    EXPECT_DOUBLE_EQ(r.fill_cy[0], 0.5);
    EXPECT_DOUBLE_EQ(r.fill_cx[1], 3.0);
    EXPECT_DOUBLE_EQ(r.fill_cy[1], 1.5);
}

TEST_F(SurchargeConversion, MethodZeroGivesEveryRowThatOfTheRowEndingAtTheSeabed) {
    auto d = wedge_design(0);
    run_case(*d, 0);
    // The seabed line -6 enters the land table; the row above it ends 6 m deep: the line meets the ground
    // at (8, 2), the wedge 6 x 2 = 12 m2 gives 192, the strip from 4 to 8 40: 232 / 6 = 38.6667
    ASSERT_EQ(run.earth_pressure.surcharge_ref_row, 3);
    for (std::int32_t i = run.earth_pressure.land_start; i + 1 < run.earth_pressure.land_row_cnt; ++i) {
        for (int j = 0; j < 2; ++j) {
            EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[i].surcharge[j], 38.6667) << i << j;
            EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[i].wedge_length[j], 6.0) << i << j;
            EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[i].wedge_x[j], 8.0) << i << j;
        }
    }
}

class SurchargeConversionFailure : public HemironTest {};

TEST_F(SurchargeConversionFailure, AFailureLineThatMissesTheGroundLine) {
    start_run(*wedge_design(1));
    soil_profile_steps();
    run.cur_case = 0;
    // The ground line ends at dx 999 at elevation 2; a failure line that starts beyond it meets nothing.
    run.earth_pressure.land_rows[1].fail_angle_for[1] = 0.7853981633974483;
    auto beyond_the_line = [this] {
        double x = 0, y = 0, w = 0, cx[kFillSlices], cy[kFillSlices];
        fill_wedge_weight(run, 1, 0, 1000.0, 0.0, x, y, w, cx, cy);
    };
    EXPECT_EQ(failure_of([&] { beyond_the_line(); }).box(), "error: (ERROR)-地表面との交点が検索できません.");
}

}  // namespace
