// Seismic coefficients of the soil rows: the installation's rounding, the seismic angle, the apparent
// coefficient by each method and the rules of the cohesive zone below the seabed. Rows are those of the
// straight-ground design (seabed -8, so the zone reaches down to -18).
#include "engines/hemiron/seismic_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

struct Rounding {
    std::int32_t method;
    double k, expected;
};

class SeismicRounding : public ::testing::TestWithParam<Rounding> {};

TEST_P(SeismicRounding, ToHundredthsOrToSteps) {
    EXPECT_DOUBLE_EQ(round_seismic_coefficient(1, GetParam().method, GetParam().k), GetParam().expected);
    EXPECT_EQ(round_seismic_coefficient(-1, GetParam().method, GetParam().k), GetParam().k);
}

// Steps of 0.05 (二捨三入、七捨八入), and to 0.01 with the tie going to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Installation, SeismicRounding,
                         ::testing::Values(Rounding{1, 0.12, 0.10}, Rounding{1, 0.13, 0.15},
                                           Rounding{1, 0.17, 0.15}, Rounding{1, 0.18, 0.20},
                                           Rounding{2, 0.18, 0.20}, Rounding{0, 0.125, 0.12},
                                           Rounding{0, 0.135, 0.14}));

TEST(SeismicAngle, ToATenthOfADegreeUnlessUnrounded) {
    double theta = -1.0;
    // atan(0.2) = 11.3099 degrees
    EXPECT_DOUBLE_EQ(seismic_angle(0.2, theta, 1), 11.3 * kDeg);
    EXPECT_DOUBLE_EQ(theta, 11.3 * kDeg);
    EXPECT_DOUBLE_EQ(seismic_angle(0.2, theta, -1), std::atan(0.2));
    // round_angle: 30 degrees 0' 10.5" goes to the even second, 10"; to a tenth, 30.0
    const double a = (30.0 + 10.5 / 3600.0) * kDeg;
    EXPECT_NEAR(round_angle(a, 0), (30.0 + 10.0 / 3600.0) * kDeg, 1e-15);
    EXPECT_NEAR(round_angle(a, 1), 30.0 * kDeg, 1e-15);
    EXPECT_NEAR(round_angle(12.345 * kDeg, 2), 12.34 * kDeg, 1e-15);
}

class ApparentSeismic : public HemironTest {};

TEST_F(ApparentSeismic, Formulas) {
    reset_all();
    design.seismic_coef.design_ep = 0.15;
    design.water_gamma = 10.1;
    // 20 / (20 - 10) x 0.15
    EXPECT_DOUBLE_EQ(apparent_seismic_general(20.0), 0.30);
    // (40 + 10.1 x 2 + 10) / (40 + 10) x 0.15 = 70.2 / 50 x 0.15 = 0.2106
    EXPECT_NEAR(apparent_seismic_niken(40.0, 2.0, 10.0, 20.0), 0.2106, 1e-12);
    // no overburden yet: the general formula
    EXPECT_DOUBLE_EQ(apparent_seismic_niken(0.0, 2.0, 10.0, 20.0), 0.30);
    // (2 (36 + 120 + 10) + 20 x 3) / (2 (36 + 60 + 10) + 10 x 3) x 0.15 = 392 / 242 x 0.15
    EXPECT_NEAR(apparent_seismic_arai_yokoi(36, 120, 60, 10, 3, 20, 10), 392.0 / 242.0 * 0.15, 1e-12);
}

class ApparentSeismicFailure : public HemironTest {};

TEST_F(ApparentSeismicFailure, ASaturatedUnitWeightOfTenOrLessIsFatal) {
    reset_all();
    EXPECT_EQ(failure_of([&] { apparent_seismic_general(10.0); }).box(),
              "error: (ERROR)-震度の計算でγが 1.0 以下になっています.");
}

TEST_F(ApparentSeismicFailure, AZeroDenominatorIsFatalNotAValue) {
    reset_all();
    design.seismic_coef.design_ep = 0.15;
    EXPECT_EQ(failure_of([&] { apparent_seismic_niken(5.0, 1.0, -5.0, 20.0); }).box(),
              "error: (ERROR)-見掛けの震度が計算できません.");
}

// The straight-ground design with the seismic coefficient 0.15; rows: 1 from 3.0, 2 from the R.W.L.
// 1.0 (rwl_row), 3 from -5, 4 from the seabed -8, 5 clay from -12, 6 clay from -18 (seabed - 10).
class LayerCoefficients : public HemironTest {
  protected:
    void SetUp() override {
        d_ = straight_ground();
        d_->seismic_coef.design_ep = 0.15;
        d_->seismic_coef.apparent = 0.2;
    }
    void compute(std::int32_t i, double q0 = 10.0, double q1 = 10.0, std::int32_t digits = 1) {
        start_run(*d_);
        soil_profile_steps();
        const double q[2] = {q0, q1};
        layer_seismic_coefficients(run, i, digits, q, kind, k, theta);
    }
    std::unique_ptr<DesignData> d_;
    std::int32_t kind[2] = {-1, -1};
    double k[2] = {-1, -1}, theta[2] = {-1, -1};
};

TEST_F(LayerCoefficients, AboveTheResidualWaterLevelTheDesignCoefficient) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 1;
    compute(1);
    EXPECT_EQ(kind[0], 1);
    EXPECT_EQ(kind[1], 1);
    EXPECT_EQ(k[0], 0.15);
    EXPECT_EQ(k[1], 0.15);
    // atan(0.15) = 8.531 degrees
    EXPECT_DOUBLE_EQ(theta[1], 8.5 * kDeg);
}

TEST_F(LayerCoefficients, EnteredDirectlyBelowIt) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 0;
    compute(3);
    EXPECT_EQ(kind[0], 2);
    EXPECT_EQ(k[0], 0.2);
    EXPECT_EQ(k[1], 0.2);
}

TEST_F(LayerCoefficients, ARowStartingAtTheResidualWaterLevelTakesTheDesignCoefficientAtItsTop) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 1;
    d_->seismic_opt[kova::kRwlCoefficientOption] = 1;
    compute(2);
    // general formula with gamma_sat 10 + 10 = 20: 0.30 at the bottom
    EXPECT_EQ(kind[0], 1);
    EXPECT_EQ(kind[1], 2);
    EXPECT_DOUBLE_EQ(k[0], 0.15);
    EXPECT_DOUBLE_EQ(k[1], 0.30);
    // atan(0.3) = 16.699 degrees
    EXPECT_DOUBLE_EQ(theta[1], 16.7 * kDeg);

    d_->seismic_opt[kova::kRwlCoefficientOption] = 0;
    compute(2);
    EXPECT_EQ(kind[0], 2);
    EXPECT_DOUBLE_EQ(k[0], 0.30);
}

TEST_F(LayerCoefficients, NikenAtTheGroundTopFallsBackToTheGeneralFormula) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 2;
    d_->tide_level[kRwl] =
        4.0;  // the R.W.L. above the ground top 3.0: row 2 from 3.0 to -5.0 lies under water
    compute(2, 0.0, 0.0);
    ASSERT_EQ(run.earth_pressure.land_start, 2);
    ASSERT_EQ(run.earth_pressure.land_rows[2].overburden[0], 0.0);
    // top: overburden 0, general 20 / 10 x 0.15 = 0.30
    // bottom: overburden 8 x 10 = 80, water depth 4 - (-5) = 9: (80 + 10.1 x 9) / 80 x 0.15 = 0.3204 -> 0.32
    EXPECT_DOUBLE_EQ(k[0], 0.30);
    EXPECT_DOUBLE_EQ(k[1], 0.32);
    // unrounded in the surcharge iteration: neither k nor theta
    compute(2, 0.0, 0.0, -1);
    EXPECT_NEAR(k[1], 170.9 / 80.0 * 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(theta[1], std::atan(k[1]));
    // the surcharge enters rounded to 2 decimals in the final values: q 0.004 counts as 0
    compute(2, 0.0, 0.004);
    EXPECT_DOUBLE_EQ(k[1], 0.32);
}

TEST_F(LayerCoefficients, AraiYokoiOneValueForTheWholeRow) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 3;
    compute(3);
    // above the R.W.L. 2 x 18 = 36; from it to the row top 6 x 20 saturated, 6 x 10 in use;
    // (2 (36 + 120 + 10) + 20 x 3) / (2 (36 + 60 + 10) + 10 x 3) x 0.15 = 0.2430 -> 0.24
    EXPECT_DOUBLE_EQ(k[0], 0.24);
    EXPECT_DOUBLE_EQ(k[1], 0.24);
}

TEST_F(LayerCoefficients, ClayDeeperThanTenMetresBelowTheSeabedHasNone) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 1;
    compute(6);
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(k[1], 0.0);
    EXPECT_EQ(theta[0], 0.0);
    EXPECT_EQ(theta[1], 0.0);
}

TEST_F(LayerCoefficients, ClayZoneRules) {
    d_->seismic_opt[kova::kApparentSeismicMethod] = 1;
    // clay row 5 from -12 to -18, gamma_sat 7 + 10 = 17: 17 / 7 x 0.15 = 0.3643 -> 0.36
    d_->seismic_opt[kova::kClayZoneMethod] = 0;
    compute(5);
    EXPECT_DOUBLE_EQ(k[0], 0.36);
    EXPECT_EQ(k[1], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].zone_k[0], 0.36);
    EXPECT_EQ(run.earth_pressure.land_rows[5].zone_k[1], 0.0);
    // atan(0.36) = 19.799 degrees
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[5].zone_theta[0], 19.8 * kDeg);

    // linear from the seabed value to 0 at -18: (-12 + 18) x 0.36 / 10 = 0.216 -> 0.22
    d_->seismic_opt[kova::kClayZoneMethod] = 3;
    compute(5);
    EXPECT_DOUBLE_EQ(k[0], 0.22);
    EXPECT_EQ(k[1], 0.0);

    // the coefficient at the seabed for the whole row
    d_->seismic_opt[kova::kClayZoneMethod] = 2;
    compute(5);
    EXPECT_DOUBLE_EQ(k[0], 0.36);
    EXPECT_EQ(k[1], 0.0);

    // method 1: no seabed line in the land table, so the clay row from -12 is row 4; it ends at
    // seabed - 10, where the coefficient stops
    d_->seismic_opt[kova::kClayZoneMethod] = 1;
    compute(4);
    ASSERT_EQ(run.earth_pressure.land_rows[4].top, -12.0);
    EXPECT_DOUBLE_EQ(k[0], 0.36);
    EXPECT_EQ(k[1], 0.0);
    EXPECT_DOUBLE_EQ(run.earth_pressure.land_rows[4].zone_k[0], 0.36);
}

class SeaCoefficients : public HemironTest {};

TEST_F(SeaCoefficients, FromTheSeabedSurchargeAlwaysRounded) {
    auto d = straight_ground();
    d->seismic_coef.design_ep = 0.15;
    d->seismic_opt[kova::kApparentSeismicMethod] = 2;
    d->cst_value.SeismicRoundingMethod = 1;
    start_run(*d);
    soil_profile_steps();
    run.earth_pressure.sea_rows[0].surcharge[0] = run.earth_pressure.sea_rows[0].surcharge[1] = 6.0;
    sea_seismic_coefficients(run);
    // sea row 0 from -8 to -14 (gamma 9): top overburden 0 -> general 19 / 9 x 0.15 = 0.3167 -> 0.30;
    // bottom: (54 + 10.1 x 14 + 6) / (54 + 6) x 0.15 = 201.4 / 60 x 0.15 = 0.5035 -> 0.50
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[0].layer_k[0], 0.30);
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[0].layer_k[1], 0.50);
    // atan(0.5) = 26.565 degrees
    EXPECT_DOUBLE_EQ(run.earth_pressure.sea_rows[0].theta[1], 26.6 * kDeg);
}

}  // namespace
