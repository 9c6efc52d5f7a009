// Earth and water pressure intensities: the worked values of the sand, clay, water and liquefied-layer
// formulas, the options for a negative root and the clay-zone rules.
#include "engines/hemiron/pressure_intensities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "design_record/design_items.h"
#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/failure_angles.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/seismic_coefficients.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

TEST(SandIntensity, CoefficientTimesOverburdenAndSurcharge) {
    // 0.2911 x (40 + 10) = 14.555
    EXPECT_DOUBLE_EQ(sand_pressure_intensity(0.2911, 40.0, 10.0, 15 * kDeg, 0.0, 0.0), 14.555);
    // an inclined ground: q cos 0 / cos(-20) = 10 / 0.93969 = 10.6418; 0.3 x 50.6418 = 15.193
    EXPECT_DOUBLE_EQ(sand_pressure_intensity(0.3, 40.0, 10.0, 15 * kDeg, 0.0, 20 * kDeg), 15.193);
}

class ClayIntensity : public HemironTest {};

TEST_F(ClayIntensity, NormalFormulaWithTheComparisonValue) {
    reset_all();
    design.cst_value.ConsolidationCoefficient = 0.5;
    double p1 = 0, p2 = 0;
    // p1 = 50 + 10 - 2 x 20 = 20, p2 = 60 x 0.5 = 30; the larger
    design.clay_formula = 0;
    EXPECT_DOUBLE_EQ(clay_active_intensity(0, 5.0, 50, 10, 20, 0.0, 0.0, 0, 1.0, p1, p2), 30.0);
    EXPECT_DOUBLE_EQ(p1, 20.0);
    EXPECT_DOUBLE_EQ(p2, 30.0);
    design.clay_formula = 1;
    EXPECT_DOUBLE_EQ(clay_active_intensity(0, 5.0, 50, 10, 20, 0.0, 0.0, 0, 1.0, p1, p2), 20.0);
    EXPECT_DOUBLE_EQ(p2, -99999.9);
    // the seismic case takes its own option
    design.seismic_opt[kClayFormulaChoice] = 0;
    EXPECT_DOUBLE_EQ(clay_active_intensity(1, 12.0, 50, 10, 20, 0.5, 0.1, 0, 1.0, p1, p2), 30.0);
}

TEST_F(ClayIntensity, SeismicFormulaWithinTenMetresOfTheSeabed) {
    reset_all();
    design.seismic_opt[kClayFormulaChoice] = 1;
    // k 0.15: theta = atan 0.15 = 8.531 -> 8.5 degrees; t = 1 - tan 8.5 x (50 + 20) / 40 = 0.7385;
    // zeta = atan(sqrt 0.7385) = 40.674 -> 40.7 degrees
    const double theta = round_angle(std::atan(0.15), 1);
    EXPECT_DOUBLE_EQ(theta, 8.5 * kDeg);
    const double zeta = round_angle(clay_seismic_failure_angle(50, 10, 20, theta, 0), 1);
    EXPECT_NEAR(zeta, 40.7 * kDeg, 1e-15);
    double p1 = 0, p2 = 0;
    // 60 sin 49.2 / (cos 8.5 sin 40.7) - 20 / (cos 40.7 sin 40.7) = 70.426 - 40.456 = 29.970
    EXPECT_DOUBLE_EQ(clay_active_intensity(1, 4.0, 50, 10, 20, zeta, theta, 0, 1.0, p1, p2), 29.970);
    EXPECT_DOUBLE_EQ(p1, 29.970);
    // at the bottom of a row in the zone with ClayZoneMethod 0 the normal formula holds
    design.seismic_opt[kClayZoneMethod] = 0;
    EXPECT_DOUBLE_EQ(clay_active_intensity(1, 4.0, 50, 10, 20, zeta, theta, 1, 1.0, p1, p2), 20.0);
}

class ClayIntensityFailure : public HemironTest {};

TEST_F(ClayIntensityFailure, AZeroCollapseAngleInTheSeismicFormulaIsFatal) {
    reset_all();
    double p1, p2;
    EXPECT_EQ(failure_of([&] { clay_active_intensity(1, 4.0, 50, 10, 20, 0.0, 0.1, 0, 1.0, p1, p2); }).box(),
              "error: 地震時粘性土の崩壊角が0.0のため土圧が計算できません.\\n\\n"
              "崩壊角既定値が0.0の可能性があります.");
}

class ClayTopIntensity : public HemironTest {
  protected:
    // The clay row from -12 (4 m below the seabed -8) in the seismic case with k 0.5 (theta 26.6): the
    // root of the failure angle is negative, t = 1 - tan 26.6 x 166 / 40 < 0. Overburden 166 at the top,
    // no surcharge, cohesion 20.
    double clay_top_intensity(std::int32_t option) {
        auto d = straight_ground();
        d->cst_value.ClayNegativeRootOption = option;
        d->seismic_opt[kova::kClayFormulaChoice] = 1;
        d->cst_value.ClayCollapseAngle[kova::kSeismicCase] = 0.0;
        start_run(*d);
        soil_profile_steps();
        run.cur_case = 1;
        LandWorkRow& w = run.earth_pressure.land_rows[5];
        w.layer_k[0] = w.layer_k[1] = 0.5;
        w.k_kind[0] = w.k_kind[1] = kova::kDesignSeismicCoef;
        compute_active_pressures(run);
        return run.earth_pressure.active_results[5].p_h[0];
    }
};

class ClayNegativeRoot : public ClayTopIntensity {};
class ClayNegativeRootFailure : public ClayTopIntensity {};

TEST_F(ClayNegativeRoot, FortyFiveDegreesWithoutSeismicAngleOrWithoutCohesion) {
    EXPECT_DOUBLE_EQ(clay_top_intensity(1), 166.0 - 2 * 20.0);  // the normal formula
    EXPECT_DOUBLE_EQ(clay_top_intensity(3), 166.0);             // the cohesion term dropped
}

TEST_F(ClayNegativeRootFailure, TheInstallationsCollapseAngleOfZeroIsFatal) {
    EXPECT_TRUE(failure_of([&] { clay_top_intensity(0); }).says("崩壊角既定値"));
}

class ClayZone : public HemironTest {};

TEST_F(ClayZone, InterpolationRules) {
    reset_all();
    run.active_seabed_level = -8.0;  // the zone reaches down to -18
    run.cur_case = 1;
    // a row from -12 to -16
    auto adjusted = [this](std::int32_t method, bool option7, double p_zone) {
        design.seismic_opt[kClayZoneMethod] = method;
        design.seismic_opt[kova::kClayTopComparison] = option7 ? 1 : 0;
        double p[2] = {10.0, 20.0};
        clay_zone_interpolation(run, -12.0, 4.0, p, p_zone);
        return std::pair{p[0], p[1]};
    };
    // 0: (20 - 10) x 4 / (-12 + 18) + 10 = 16.667
    EXPECT_EQ(adjusted(0, false, 0.0), std::pair(10.0, 16.667));
    // 2: (20 - 10) x 4 / 10 + 10 = 14 and x 8 / 10 + 10 = 18; with option 7 at least the zone value 15
    EXPECT_EQ(adjusted(2, false, 15.0), std::pair(14.0, 18.0));
    EXPECT_EQ(adjusted(2, true, 15.0), std::pair(15.0, 18.0));
    // 3: only the lower bound
    EXPECT_EQ(adjusted(3, true, 25.0), std::pair(25.0, 25.0));
    EXPECT_EQ(adjusted(3, false, 25.0), std::pair(10.0, 20.0));
    // 1: nothing for a row that does not end at seabed - 10
    EXPECT_EQ(adjusted(1, true, 25.0), std::pair(10.0, 20.0));
    // the normal case is never adjusted
    run.cur_case = 0;
    EXPECT_EQ(adjusted(0, false, 0.0), std::pair(10.0, 20.0));

    // below seabed - 10 option 8 keeps the bottom from falling under the top
    run.cur_case = 1;
    design.seismic_opt[kova::kClayDeepComparison] = 1;
    double p[2] = {30.0, 20.0};
    clay_zone_interpolation(run, -18.0, 2.0, p, 0.0);
    EXPECT_EQ(p[1], 30.0);
}

// The clay row from -12 to -18 of the straight-ground design (cohesion 60 at -12, 2 more per metre
// down) in the seismic case, with the 二建 coefficient and the seabed values of ClayZoneMethod 2:
// seabed -8, R.W.L. 1.0, seismic surcharge 5.
class ClayZoneMethodTwo : public HemironTest {
  protected:
    void SetUp() override {
        d_ = straight_ground();
        d_->seismic_sw = 2;
        d_->soil_layer[kova::kActiveSide][2] = clay_layer(-12.0, 17.0, 7.0, 60.0, 2.0);
        d_->seismic_opt[kova::kClayZoneMethod] = 2;
        d_->seismic_opt[kova::kApparentSeismicMethod] = 2;
        d_->seismic_opt[kova::kClayFormulaChoice] = 1;
        d_->seismic_coef.design_ep = 0.15;
        d_->surf_load = {10.0, 5.0};
    }
    const ActiveResultRow& compute(bool compare_with_zone_value) {
        d_->seismic_opt[kova::kClayTopComparison] = compare_with_zone_value ? 1 : 0;
        start_run(*d_);
        soil_profile_steps();
        run.cur_case = 1;
        prepare_seismic_case(run);
        compute_active_pressures(run);
        return run.earth_pressure.active_results[5];
    }
    std::unique_ptr<DesignData> d_;
};

TEST_F(ClayZoneMethodTwo, SeabedValuesInterpolatedOverTheRow) {
    const ActiveResultRow& r = compute(false);
    const LandWorkRow& w = run.earth_pressure.land_rows[5];
    ASSERT_EQ(w.top, -12.0);
    ASSERT_EQ(w.thickness, 6.0);
    // Overburden 36 in air to the R.W.L., then 6 x 10, 3 x 10 and 4 x 10 under water: 126 at the
    // seabed; 10 m of clay below it, 10 x 7, gives 196. Cohesion (-12 - z) x 2 + 60: 52 and 72.
    EXPECT_EQ(w.zone_overburden[0], 126.0);
    EXPECT_EQ(w.zone_overburden[1], 196.0);
    EXPECT_EQ(w.zone_cohesion[0], 52.0);
    EXPECT_EQ(w.zone_cohesion[1], 72.0);
    // The coefficient at the seabed for the row: (126 + 10.1 x 9 + 5) / (126 + 5) x 0.15 = 0.2541 -> 0.25;
    // none at seabed - 10
    EXPECT_EQ(w.layer_k[0], 0.25);
    EXPECT_EQ(w.layer_k[1], 0.0);
    EXPECT_EQ(w.zone_k[0], 0.25);
    // theta = atan 0.25 = 14.036 -> 14.0 degrees
    EXPECT_NEAR(w.zone_theta[0], 14.0 * kDeg, 1e-15);
    // Top, with the seabed values: t = 1 - tan 14 x (126 + 10) / 104 = 0.67396, zeta = 39.384 -> 39.4;
    // 131 sin 53.4 / (cos 14 sin 39.4) - 52 / (cos 39.4 sin 39.4) = 170.767 - 106.023 = 64.744.
    EXPECT_NEAR(w.fail_angle[0], 39.4 * kDeg, 1e-15);
    EXPECT_EQ(r.zone_p, 64.744);
    // Bottom, at seabed - 10 with its values and no seismic angle: 196 + 5 - 2 x 72 = 57
    EXPECT_EQ(r.clay_p1[1], 57.0);
    EXPECT_EQ(w.zone_interp, 2);
    // Between the seabed (64.744) and seabed - 10 (57): at -12, 4 m down, 64.744 - 7.744 x 0.4 = 61.646;
    // at -18 the value there
    EXPECT_EQ(r.p_h[0], 61.646);
    EXPECT_EQ(r.p_h[1], 57.0);
}

TEST_F(ClayZoneMethodTwo, TheSeabedValueAsLowerLimit) {
    const ActiveResultRow& r = compute(true);
    EXPECT_EQ(r.p_h[0], 64.744);
    EXPECT_EQ(r.p_h[1], 64.744);
}

class SeismicCoefficientOfThePressures : public HemironTest {};

TEST_F(SeismicCoefficientOfThePressures, RoundedOnceMoreWhenApparent) {
    reset_all();
    LandWorkRow w{};
    w.layer_k[0] = 0.22;
    w.layer_k[1] = 0.22;
    w.k_kind[0] = kova::kDesignSeismicCoef;
    w.k_kind[1] = kova::kApparentSeismicCoef;
    design.seismic_opt[kApparentSeismicMethod] = 1;
    design.cst_value.SeismicRoundingMethod = 1;
    run.cur_case = 1;
    double k, theta;
    pressure_seismic_coefficient(run, w, 0, k, theta);
    EXPECT_EQ(k, 0.22);
    pressure_seismic_coefficient(run, w, 1, k, theta);
    EXPECT_DOUBLE_EQ(k, 0.20);
    EXPECT_DOUBLE_EQ(theta, 11.3 * kDeg);
    run.cur_case = 0;
    pressure_seismic_coefficient(run, w, 1, k, theta);
    EXPECT_EQ(k, 0.0);
    EXPECT_EQ(theta, 0.0);
}

class ResidualWater : public HemironTest {};

TEST_F(ResidualWater, FromTheResidualToTheLowWaterLevel) {
    auto d = straight_ground();
    d->soil_layer[kova::kActiveSide][1].top = 0.5;  // a row top between the R.W.L. 1.0 and the L.W.L. 0.0
    start_run(*d);
    soil_profile_steps();
    ASSERT_EQ(run.earth_pressure.land_rows[3].top, 0.5);
    compute_residual_water_pressure(run);
    // (1.0 - 0.0) x 10.1
    EXPECT_DOUBLE_EQ(run.earth_pressure.pressure_common.pw, 10.1);
    // row 2 from the R.W.L. to 0.5: 0 at its top, 10.1 x 0.5 / 1.0 = 5.05 at its bottom
    EXPECT_EQ(run.earth_pressure.active_results[2].p_water[0], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[2].p_water[1], 5.05);
    EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[3].p_water[0], 5.05);
    for (std::int32_t i = 4; i + 1 < run.earth_pressure.land_row_cnt; ++i) {
        EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[i].p_water[0], 10.1) << i;
        EXPECT_DOUBLE_EQ(run.earth_pressure.active_results[i].p_water[1], 10.1) << i;
    }
    EXPECT_EQ(run.earth_pressure.active_results[1].p_water[1], 0.0);  // above the R.W.L.
}

// Land rows 0 (0 to -2) and 1 (-2 to -5), both liquefied: the zone is 5 m thick.
LiquefactionWork land_record() {
    LiquefactionWork w{};
    w.side = 0;
    w.start_row = 0;
    w.row_end = 2;
    const double levels[2][2] = {{0.0, -2.0}, {-2.0, -5.0}};
    for (int r = 0; r < 2; ++r) {
        w.level[r][0] = levels[r][0];
        w.level[r][1] = levels[r][1];
        w.liquefied[r] = 1;
        w.seismic_k[r] = 0.2;
        w.mud_gamma[r] = 18.0;
        w.liquefy_coef[r] = 0.5;
        w.overburden[r][0] = 30.0;
        w.overburden[r][1] = 30.0;
        w.surcharge[r][0] = w.surcharge[r][1] = 10.0;
    }
    return w;
}

TEST(LiquefiedLayers, LandSideStaticPlusDynamic) {
    LiquefactionWork w = land_record();
    liquefied_layer_depths(w, -1.0);
    EXPECT_DOUBLE_EQ(w.liq_span, 5.0);
    EXPECT_DOUBLE_EQ(w.lwl_span, 4.0);
    EXPECT_DOUBLE_EQ(w.depth_liq[0][1], 2.0);
    EXPECT_DOUBLE_EQ(w.depth_lwl[1][1], 4.0);
    liquefied_layer_pressure(w);
    // 0.875 x 0.2 x 18 x sqrt(5 x 2) = 9.961; static (30 + 10) x 0.5 = 20
    EXPECT_NEAR(w.dynamic_part[0][1], 9.961, 0.0005);
    EXPECT_DOUBLE_EQ(w.result[0][1], 29.961);
    EXPECT_DOUBLE_EQ(w.static_part[0][1], 20.0);
    // at the zone top no dynamic part
    EXPECT_DOUBLE_EQ(w.result[0][0], 20.0);
}

TEST(LiquefiedLayers, SeaSideTheDynamicPartApart) {
    // Sea rows -1 to -3 and -4 to -6 liquefied, -3 to -4 between them not; L.W.L. 0.
    LiquefactionWork w{};
    w.side = 1;
    w.row_end = 3;
    const double levels[3][2] = {{-1.0, -3.0}, {-3.0, -4.0}, {-4.0, -6.0}};
    for (int r = 0; r < 3; ++r) {
        w.level[r][0] = levels[r][0];
        w.level[r][1] = levels[r][1];
        w.liquefied[r] = r == 1 ? 0 : 1;
        w.seismic_k[r] = 0.2;
        w.water_gamma[r] = 10.0;
        w.unit_weight[r] = 9.0;
        w.liquefy_coef[r] = 0.5;
        w.overburden[r][0] = w.overburden[r][1] = 21.0;
    }
    liquefied_layer_depths(w, 0.0);
    EXPECT_DOUBLE_EQ(w.lwl_span, 6.0);
    EXPECT_DOUBLE_EQ(w.liq_span, 5.0);
    liquefied_layer_pressure(w);
    // the row between lies in the zone: at its top 0.875 x 0.2 x 10 x sqrt(6 x 3)
    // + 0.875 x 0.2 x 9 x sqrt(5 x 2) = 7.4246 + 4.9806 = 12.405
    EXPECT_DOUBLE_EQ(w.dynamic_part[1][0], 12.405);
    // the result is the static part alone: 21 x 0.5 = 10.5
    EXPECT_DOUBLE_EQ(w.result[1][0], 10.5);
}

TEST(LiquefiedLayers, ASideWithoutALiquefiedRowHasNoDynamicPart) {
    LiquefactionWork w = land_record();
    w.side = 1;
    w.liquefied[0] = w.liquefied[1] = 0;
    for (int r = 0; r < 2; ++r) w.water_gamma[r] = 10.0;
    liquefied_layer_depths(w, 0.0);
    liquefied_layer_pressure(w);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(w.dynamic_part[r][0], 0.0) << r;
        EXPECT_EQ(w.dynamic_part[r][1], 0.0) << r;
    }
}

}  // namespace
