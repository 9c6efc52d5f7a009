// Failure angles and earth-pressure coefficients: Coulomb's and Mononobe-Okabe's coefficients, the
// failure angles of sand and clay, and the "waring" question on a negative square root.
#include "engines/hemiron/failure_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

// Answers the Yes/No boxes of one test.
class Answer {
  public:
    explicit Answer(const char* answer) { setenv("KOVA_MESSAGE_ANSWER", answer, 1); }
    ~Answer() { unsetenv("KOVA_MESSAGE_ANSWER"); }
};

TEST(PressureCoefficients, CoulombActive) {
    // phi 30, delta 15: X = sin 45 sin 30 / cos 15 = 0.36603; K = cos2 30 / (cos 15 (1 + 0.60501)2)
    // = 0.75 / (0.96593 x 2.57605) = 0.3014; K cos 15 = 0.29114, K sin 15 = 0.07801
    EXPECT_DOUBLE_EQ(active_coefficient_horizontal(0, 30 * kDeg, 15 * kDeg, 0, 0), 0.2911);
    EXPECT_DOUBLE_EQ(active_coefficient_vertical(0, 30 * kDeg, 15 * kDeg, 0, 0), 0.0780);
}

TEST(PressureCoefficients, MononobeOkabeWithASeismicAngle) {
    // theta 8.5: X = sin 45 sin 21.5 / cos 23.5 = 0.28341; K = cos2 21.5 / (cos 8.5 cos 23.5 (1 + 0.53236)2)
    // = 0.86573 / (0.98902 x 0.91706 x 2.34813) = 0.40689; x cos 15 = 0.39302, x sin 15 = 0.10531
    EXPECT_DOUBLE_EQ(active_coefficient_horizontal(0, 30 * kDeg, 15 * kDeg, 0, 8.5 * kDeg), 0.3930);
    EXPECT_DOUBLE_EQ(active_coefficient_vertical(0, 30 * kDeg, 15 * kDeg, 0, 8.5 * kDeg), 0.1053);
}

TEST(PressureCoefficients, PassiveWithTheWallFrictionNegatedComesOutNegativeVertically) {
    // X = sin 45 sin 30 / cos 15 = 0.36603; K = 0.75 / (cos 15 (1 - 0.60501)2) = 0.75 / 0.15071 = 4.9765;
    // x cos(-15) = 4.8069, x sin(-15) = -1.2880
    EXPECT_DOUBLE_EQ(passive_coefficient_horizontal(0, 30 * kDeg, -15 * kDeg, 0, 0), 4.8069);
    EXPECT_DOUBLE_EQ(passive_coefficient_vertical(0, 30 * kDeg, -15 * kDeg, 0, 0), -1.2880);
}

class FailureAngles : public HemironTest {};

TEST_F(FailureAngles, SandByCoulomb) {
    reset_all();
    // X = sin 45 cos 15 / sin 30 = 1.36603, A = 45: atan(1 / (1.16876 / 0.70711 - 1)) = atan(1.53165)
    // = 56.860 degrees
    EXPECT_NEAR(sand_active_failure_angle(0, 30 * kDeg, 15 * kDeg, 0, 0) / kDeg, 56.860, 0.0005);
}

TEST_F(FailureAngles, ClayWithoutSeismicAngleIsFortyFiveDegrees) {
    for (double sigma : {0.0, 50.0, 120.0}) {
        for (double c : {5.0, 20.0}) {
            EXPECT_NEAR(clay_seismic_failure_angle(sigma, 10.0, c, 0.0, 0), 45.0 * kDeg, 1e-15);
            EXPECT_NEAR(clay_seismic_failure_angle(sigma, 10.0, c, 0.0, 1), 45.0 * kDeg, 1e-15);
        }
    }
    EXPECT_EQ(clay_seismic_failure_angle(50, 10, 0.0, 0.1, 0), -1.0);
}

TEST_F(FailureAngles, ClayNegativeRootGivesTheTermItself) {
    // t = 1 - tan 30 (100 + 20) / (2 x 5) = 1 - 6.9282 = -5.9282
    EXPECT_NEAR(clay_seismic_failure_angle(100, 10, 5, 30 * kDeg, 0), 1.0 - std::tan(30 * kDeg) * 12.0,
                1e-12);
    // 岡部の式, theta 8.5, sigma 50, q 10, c 20: s = 0.14781, u = 0.98902 x 40 / 60 + 0.14781 = 0.80716,
    // t = 0.65151 - 0.02185 = 0.62967; (90 - atan(0.14781 / 0.79352)) / 2 = (90 - 10.552) / 2 = 39.724
    EXPECT_NEAR(clay_seismic_failure_angle(50, 10, 20, 8.5 * kDeg, 1) / kDeg, 39.724, 0.0005);
}

TEST_F(FailureAngles, ClayAnglesCombineWithTheSeismicCollapseAngleForAMissingOne) {
    reset_all();
    design.cst_value.ClayCollapseAngle[kSeismicCase] = 50.0;
    double zeta = 0;
    std::int32_t kind = -1;
    combine_clay_angles(-1.0, -0.5, zeta, kind);
    EXPECT_NEAR(zeta, 50 * kDeg, 1e-15);
    EXPECT_EQ(kind, 0);
    combine_clay_angles(-1.0, 40 * kDeg, zeta, kind);
    EXPECT_NEAR(zeta, 45 * kDeg, 1e-15);
    EXPECT_EQ(kind, 1);
    combine_clay_angles(30 * kDeg, -1.0, zeta, kind);
    EXPECT_NEAR(zeta, 40 * kDeg, 1e-15);
    EXPECT_EQ(kind, 2);
    combine_clay_angles(30 * kDeg, 40 * kDeg, zeta, kind);
    EXPECT_NEAR(zeta, 35 * kDeg, 1e-15);
    EXPECT_EQ(kind, 3);
}

TEST_F(FailureAngles, SeismicAnglesOfASandAndAClayRow) {
    auto d = straight_ground();
    d->cst_value.ClayCollapseAngle[kova::kSeismicCase] = 50.0;
    start_run(*d);
    soil_profile_steps();
    // sand row 2 (phi 30) with theta 0 at both ends: 56.860 degrees, to a tenth 56.9, to seconds 56 51' 35"
    seismic_failure_angles(run, 2);
    EXPECT_NEAR(run.earth_pressure.land_rows[2].fail_angle[0], 56.9 * kDeg, 1e-15);
    EXPECT_NEAR(run.earth_pressure.land_rows[2].fail_angle[1], 56.9 * kDeg, 1e-15);
    EXPECT_NEAR(run.earth_pressure.land_rows[2].fail_angle_row / kDeg, 56.860, 0.0003);
    // clay row 5: theta 0 at the top gives 45; the bottom without cohesion gives -1, so the combined
    // angle is (45 + 50) / 2 with kind 2
    run.earth_pressure.land_rows[5].cohesion[1] = 0.0;
    seismic_failure_angles(run, 5);
    EXPECT_NEAR(run.earth_pressure.land_rows[5].fail_angle[0], 45 * kDeg, 1e-15);
    EXPECT_NEAR(run.earth_pressure.land_rows[5].fail_angle_row, 47.5 * kDeg, 1e-15);
    EXPECT_EQ(run.earth_pressure.land_rows[5].fail_kind, 2);
}

TEST(NegativeRoot, YesGoesOnWithZero) {
    Answer yes("yes");
    // beta 35 above phi 30: sin(phi - beta) < 0. With X = 0, K = cos2 30 / cos 15, so K cos 15 = 0.75 and
    // K sin 15 = 0.75 tan 15 = 0.20096
    EXPECT_DOUBLE_EQ(active_coefficient_horizontal(35 * kDeg, 30 * kDeg, 15 * kDeg, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(active_coefficient_vertical(35 * kDeg, 30 * kDeg, 15 * kDeg, 0, 0), 0.2010);
    EXPECT_EQ(sand_active_failure_angle(35 * kDeg, 30 * kDeg, 15 * kDeg, 0, 0), 0.0);
    // passive with X = 0: K = cos2 30 / cos 15, x cos(-15) = 0.75
    EXPECT_DOUBLE_EQ(passive_coefficient_horizontal(-35 * kDeg, 30 * kDeg, -15 * kDeg, 0, 0), 0.75);
}

TEST(NegativeRoot, NoFailsTheRunAfterTheQuestion) {
    struct Asked {
        std::function<void()> call;
        const char* question;
    };
    const Asked cases[] = {
        {[] { active_coefficient_horizontal(35 * kDeg, 30 * kDeg, 15 * kDeg, 0, 0); },
         "waring: 主働土圧係数計算式の√内が負の値になりました\n\n    0.0として計算を続行しますか？\n"},
        {[] { passive_coefficient_horizontal(-35 * kDeg, 30 * kDeg, -15 * kDeg, 0, 0); },
         "waring: 受働土圧係数計算式の√内が負の値になりました\n\n    0.0として計算を続行しますか？\n"},
        {[] { sand_active_failure_angle(35 * kDeg, 30 * kDeg, 15 * kDeg, 0, 0); },
         "waring: 砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        "
         "主働崩壊角を0.0として計算を続行しますか？\n"},
    };
    for (const char* answer : {"", "no"}) {
        Answer no(answer);
        for (const Asked& a : cases) {
            ::testing::internal::CaptureStderr();
            FailureSeen failure = failure_of(a.call);
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), a.question) << answer;
            EXPECT_EQ(failure.shown, EngineFailure::Shown::already);
        }
    }
}

}  // namespace
