// The internal stress of the tangent-circle improvement: report, result and check summary, worked by hand.
#include "engines/questal/internal_stress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engines/common/check_summary.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/shear_plane_search.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova;
using namespace kova::engine;

namespace {
using kova::test::cp932_lines;
using kova::test::CurrentFolder;
using kova::test::same_bytes;

// The improved body (0, -20), 10 x 15, top -5; the wall block (0, -5), 6 x 3, gamma' 20; the check point
// (3, -2) with b = 2 and q = 120 (seismic: the same at 30 +- 10 degrees). Ratio 80 per cent.
void circle_design(QuestalRun& run) {
    reset_questal_design(run);
    design.improve_type = kova::kTangentCircles;
    design.improve_ratio = 80;
    block_rectangle(0, kBlockImprovedRectangle, "KAIRYO", 0, -20, 10, 15, 8);
    block_rectangle(1, kBlockRectangle, "WALL", 0, -5, 6, 3, 20);
    find_improved_ground_origin(design.quay_ref.origin);
    const double normal[6] = {3, -2, 2, 0, 120, 0}, seismic[6] = {3, -2, 2, 10, 120, 0};
    for (int i = 0; i < 6; ++i) {
        design.check_pt[kNormalCase][i] = normal[i];
        design.check_pt[kSeismicCase][i] = seismic[i];
    }
    design.allow_stress[kDesignStrength][kNormalCase] = 150;
    design.allow_stress[kDesignStrength][kSeismicCase] = 200;
    run.check_summary[0].value[kGroundReactionValue] = 90;
    run.check_summary[1].value[kGroundReactionValue] = 250;
}

class InternalStress : public QuestalTest {};

TEST_F(InternalStress, SpreadPressureOrToeReactionOverTheImprovementRatio) {
    circle_design(run);
    design.seismic_sw = 2;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    double sigma[2] = {0, 0};
    run_internal_stress_check(run, sigma);
    // B' = 2 tan 30 x 3 + 2 = 5.464, q' = 2 / 5.464 x 120 = 43.924; the plane at 1.268 cuts WALL: P = 60.
    // P' = 103.924 > q1 = 90; sigma = 103.924 / 0.8 = 129.905 <= 150.
    EXPECT_TRUE(same_bytes(folder.read("DM008ORK.PDT"), cp932_lines({"改良地盤の内部応力    〈常  時〉",
                                                                     kReportHeader,
                                                                     "$1  JJ_ORK01.PFM",
                                                                     "09   120.000",
                                                                     "11     2.000",
                                                                     "12    30.000",
                                                                     "20   5.000",
                                                                     "21   2.000",
                                                                     "22  30.000",
                                                                     "23  30.000",
                                                                     "13     5.464",
                                                                     "14    43.924",
                                                                     "15    60.000",
                                                                     "16   103.924",
                                                                     "17    90.000",
                                                                     "30  20.000x 3.000 ＝   60.000kN/㎡",
                                                                     "26  ＞",
                                                                     "25  Ｐ'$S1$Z",
                                                                     "00   103.924",
                                                                     "01   80.0",
                                                                     "06  0.800",
                                                                     "02   129.905",
                                                                     "03   150.000",
                                                                     "04  ≦ ",
                                                                     "05  Ｏ.Ｋ."})));
    // Seismic: B' = 5.609, q' = 2 / 5.609 x 120 = 42.788; the plane at 0.483 cuts WALL: P' = 102.788
    // < q1 = 250, which governs: sigma = 250 / 0.8 = 312.5 > 200.
    std::string seismic = folder.read("DM108ORK.PDT");
    EXPECT_NE(seismic.find(cp932_lines({"12    40.000",
                                        "20   5.000",
                                        "21   2.000",
                                        "22  40.000",
                                        "23  20.000",
                                        "13     5.609",
                                        "14    42.788",
                                        "15    60.000",
                                        "16   102.788",
                                        "17   250.000",
                                        "30  20.000x 3.000 ＝   60.000kN/㎡",
                                        "26  ＜",
                                        "25  Ｐ$S1$Z",
                                        "00   250.000",
                                        "01   80.0",
                                        "06  0.800",
                                        "02   312.500",
                                        "03   200.000",
                                        "04  ＞ ",
                                        "05  ＯＵＴ"})),
              std::string::npos);
    EXPECT_DOUBLE_EQ(sigma[0], 129.905);
    EXPECT_DOUBLE_EQ(sigma[1], 312.5);
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kInternalStressValue], 129.905);
    EXPECT_DOUBLE_EQ(run.check_summary[0].limit[kInternalStressLimit], 150.0);
    EXPECT_EQ(run.check_summary[0].flag[kInternalStressRow], 0);
    EXPECT_DOUBLE_EQ(run.check_summary[1].value[kInternalStressValue], 312.5);
    EXPECT_EQ(run.check_summary[1].flag[kInternalStressRow], 1);
}

TEST_F(InternalStress, EqualPressuresTakeTheToeReactionAndEqualStrengthPasses) {
    circle_design(run);
    run.check_summary[0].value[kGroundReactionValue] = 103.924;  // P' = q1
    design.allow_stress[kDesignStrength][kNormalCase] = round_to_unit(129.905, 0.001, 0);
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    double sigma[2] = {0, 0};
    run_internal_stress_check(run, sigma);
    std::string report = folder.read("DM008ORK.PDT");
    // Equal, the sign says so.
    EXPECT_NE(report.find(cp932_lines({"26  ＝", "25  Ｐ$S1$Z", "00   103.924"})), std::string::npos);
    EXPECT_NE(report.find(cp932_lines({"04  ≦ ", "05  Ｏ.Ｋ."})), std::string::npos);
    EXPECT_EQ(run.check_summary[0].flag[kInternalStressRow], 0);
    // Without a seismic case: no seismic report, the seismic stress stays 0.
    EXPECT_FALSE(folder.exists("DM108ORK.PDT"));
    EXPECT_DOUBLE_EQ(sigma[1], 0.0);
}

TEST_F(InternalStress, NoWallBlockOverThePlaneLeavesTheSpreadLoad) {
    circle_design(run);
    design.wall_blk[1].type = kBlockEmpty;
    InternalStressCase s = compute_internal_stress(run, 0, 10, 150, BaseBearing::bears);
    EXPECT_DOUBLE_EQ(s.P, 0.0);
    EXPECT_DOUBLE_EQ(s.P_prime, 43.924);
    EXPECT_DOUBLE_EQ(s.sigma, 54.905);  // 43.924 / 0.8
}

TEST_F(InternalStress, PlaneSeawardOfTheBodyStillCountsTheWallBlockItCuts) {
    circle_design(run);
    // The check point (1, -2): L = 1 - 3 tan 30 = -0.7321 -> -0.732, the plane at x = -0.732, seaward of
    // the body's edge. WALL from -2 to 4 spans it and reaches past the edge: P = 3 x 20 = 60.
    set_check_point(0, 1, -2, 2, 0, 120);
    design.wall_blk[1].head().origin_x = -2;
    InternalStressCase s = compute_internal_stress(run, 0, 90, 150, BaseBearing::bears);
    EXPECT_DOUBLE_EQ(run.shear_check_data.plane_distance[0], -0.732);
    EXPECT_DOUBLE_EQ(s.P, 60.0);
    EXPECT_EQ(s.pressure_text, kova::test::cp932("20.000x 3.000 ＝   60.000kN/㎡"));
    // P' = 60 + 43.924 = 103.924 > q1 90: sigma = 103.924 / 0.8 = 129.905.
    EXPECT_DOUBLE_EQ(s.P_prime, 103.924);
    EXPECT_DOUBLE_EQ(s.sigma, 129.905);

    // A block wholly seaward of the plane, or wholly landward of the origin's line, is not cut.
    design.wall_blk[1].head().origin_x = -8;  // -8 .. -2
    EXPECT_DOUBLE_EQ(compute_internal_stress(run, 0, 90, 150, BaseBearing::bears).P, 0.0);
}

// Without a reaction at the toe the governing pressure is not known: sigma is not computed, the check
// is not satisfied, and the page keeps the spread load and says why.
TEST_F(InternalStress, ABaseThatDoesNotBearLeavesNoStress) {
    circle_design(run);
    design.seismic_sw = 2;
    run.bearing[0] = BaseBearing::behind_toe;
    run.bearing[1] = BaseBearing::lifted;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    double sigma[2] = {0, 0};
    run_internal_stress_check(run, sigma);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(sigma[c], kResultNotComputed);
        EXPECT_EQ(run.check_summary[c].value[kInternalStressValue], kResultNotComputed);
        EXPECT_EQ(run.check_summary[c].flag[kInternalStressRow], 1);
        EXPECT_EQ(run.row_state[c][7].note, RowNote::not_computable);
    }
    const std::string report = folder.read("DM008ORK.PDT");
    EXPECT_NE(report.find(cp932_lines({"$1  JJ_ORK02.PFM", "09   120.000"})), std::string::npos);
    EXPECT_NE(report.find(cp932_lines({"16   103.924"})), std::string::npos);
    EXPECT_EQ(report.find(kova::test::cp932("17  ")), std::string::npos);
    EXPECT_NE(report.find(cp932_lines({"03   150.000", "05  ＯＵＴ（合力の作用位置が底面外）"})),
              std::string::npos);
    EXPECT_NE(folder.read("DM108ORK.PDT").find(cp932_lines({"05  ＯＵＴ（底面が浮き上がる）"})),
              std::string::npos);
}

// No improved columns carry the pressure when the ratio is 0 or less (a ratio below 0 would even give
// a sigma below the strength): the check is given up with its reason and the run goes on; the smallest
// ratio above 0 is computed.
TEST_F(InternalStress, AnImprovementRatioOfZeroOrLessGivesUpTheCheckWithItsReason) {
    struct Case {
        double ratio;
        const char* printed;  // field 01 as printed
    };
    for (const Case& k : {Case{0.0, "01    0.0"}, Case{-0.001, "01  -0.001"}, Case{-80.0, "01  -80.0"}}) {
        SCOPED_TRACE(k.ratio);
        circle_design(run);
        design.improve_ratio = k.ratio;
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        double sigma[2] = {0, 0};
        run_internal_stress_check(run, sigma);
        EXPECT_EQ(sigma[0], kResultNotComputed);
        const CheckRowView row = check_row(run.check_summary[0], kInternalStressRow);
        EXPECT_EQ(row.value, kResultNotComputed);
        EXPECT_EQ(row.limit, 150.0);
        EXPECT_EQ(row.flag, 1);
        EXPECT_EQ(run.row_state[0][kInternalStressRow].note, RowNote::not_computable);
        EXPECT_EQ(run.row_state[0][kInternalStressRow].reason, kNoImprovementRatio);
        const std::string report = folder.read("DM008ORK.PDT");
        EXPECT_NE(report.find(cp932_lines({"$1  JJ_ORK03.PFM"})), std::string::npos) << report;
        // The pressure it would carry, then the ratio and why there is no sigma.
        EXPECT_NE(report.find(cp932_lines(
                      {"00   103.924", k.printed, "03   150.000", "05  ＯＵＴ（改良率が０以下）"})),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.find(kova::test::cp932("\r\n02  ")), std::string::npos) << report;
    }
    circle_design(run);
    design.improve_ratio = 0.1;
    InternalStressCase s = compute_internal_stress(run, 0, 90, 150, BaseBearing::bears);
    EXPECT_FALSE(s.no_ratio);
    EXPECT_DOUBLE_EQ(s.sigma, 103924.0);  // 103.924 / 0.001
    EXPECT_TRUE(s.out);
}

}  // namespace
