// The shear check over the engine's data in a folder of its own: the reports of the block, wall and grid
// forms, the results and the check summary, every number worked by hand in the comments.
#include "engines/questal/shear_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "design_record/design_items.h"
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

// Start value put in every tau slot before a run. A case the check skips leaves it in place, which
// is how the tests see that nothing was written for that case.
constexpr double kStart = -9999.99;

// The improved rectangle (0, -20), 10 x 15, gamma' 8, under the check point (3, -2): level top -5, the
// plane at L = 3 - 3 tan 30 = 1.268 (normal) and 3 - 3 tan 40 = 0.483 (seismic), Z = 15.
void block_design(QuestalRun& run) {
    // The helpers below write into the shared design, so each test starts from a reset one. Every
    // later step only adds to this state.
    reset_questal_design(run);
    // With seismic_sw 2, both cases are run and both reports are written.
    // WithoutSeismicCaseOnlyTheNormalReport sets it to 0 and finds only the normal report.
    design.seismic_sw = 2;
    // B is the width the plane distance L is held against.
    // CaseWithoutAPlaneIsToldAndKeepsItsStartValues narrows it to 1 so that the normal plane at
    // 1.268 falls outside it.
    design.body_dim[kova::kBodyB] = 10;
    block_rectangle(0, kBlockImprovedRectangle, "KAIRYO", 0, -20, 10, 15, 8);
    // Runs after the block is placed because the origin is taken from the improved blocks.
    // SlopedTopPrintsEachCasesOwnIntersection calls it again after replacing block 0 for the same
    // reason.
    find_improved_ground_origin(design.quay_ref.origin);
    // Case 0 and case 1 share the point (3, -2) with b = 2. The last argument is the load q: 100
    // here and 150 for case 1. The planes they lead to are worked in the comment above
    // block_design.
    set_check_point(0, 3, -2, 2, 0, 100);
    set_check_point(1, 3, -2, 2, 10, 150);
}

// Row values, in the order the worked sums use them: q1 at the toe, q2, the reaction width Bw, the
// passive vertical V, a fifth value of -5, and the allowable tau_a. bearing keeps its default,
// under which a stress is computed.
void block_inputs(ShearCaseInput (&in)[2]) {
    in[0] = {200, 100, 10, 30, -5, 50};
    in[1] = {220, 80, 9, 40, -5, 75};
}

// The fixture supplies run. The design the helpers change is shared engine data, so every test
// rebuilds it through block_design or wall_design before running a check.
class ShearCheck : public QuestalTest {};

// Walks the normal case through the whole report byte for byte, then checks only the header and
// the verdict page of the seismic one.
TEST_F(ShearCheck, BlockFormLevelTopReportsBothCases) {
    block_design(run);
    kova::test::EngineFolder folder;
    // Makes the temporary folder current, so the reports land there and can be read back by file
    // name alone.
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    // Both slots start at kStart so that a case the check leaves alone is still visible
    // afterwards.
    double tau[2] = {kStart, kStart};
    run_shear_check(run, in, tau);

    // W = 1.268 x 15 x 8 = 152.16. qL = (10 - 1.268) x 100 / 10 + 100 = 187.32;
    // A = (200 + 187.32) x 0.5 x 1.268 = 245.56088 -> 245.561;
    // tau = (245.561 - 152.16 + 5 - 30) / 15 = 68.401 / 15 = 4.56007 -> 4.560 < 50.
    EXPECT_TRUE(same_bytes(folder.read("DM008SEN.PDT"), cp932_lines({"改良地盤のせん断応力度〈常  時〉",
                                                                     kReportHeader,
                                                                     "$1  JJ_SEN01.PFM    JJ_SEN01.PZK",
                                                                     "$1  DUZ_BW00.PFM",
                                                                     "00  Ｂ$SＬ$Z間の有効重量（Ｗ）",
                                                                     "$0  DUZ_BW01.PFM",
                                                                     "00  KAIRYO",
                                                                     "01      ",
                                                                     "02   1.268",
                                                                     "03  15.000",
                                                                     "04   8.000",
                                                                     "06    152.160",
                                                                     "$0  DUZ_BW02.PFM",
                                                                     "00     152.160",
                                                                     "$0  JJ_SEN02.PFM",
                                                                     "00   3.000",
                                                                     "01   3.000",
                                                                     "02  30.000",
                                                                     "03     1.268",
                                                                     "04   200.000",
                                                                     "05   100.000",
                                                                     "06  10.000",
                                                                     "07  10.000",
                                                                     "08   1.268",
                                                                     "09   100.000",
                                                                     "10   187.320",
                                                                     "11   200.000",
                                                                     "12   187.320",
                                                                     "13   1.268",
                                                                     "14   245.561",
                                                                     "15   152.160",
                                                                     "16  15.000",
                                                                     "17    15.000",
                                                                     "18   245.561",
                                                                     "19   152.160",
                                                                     "20    15.000",
                                                                     "30     5.000",
                                                                     "31   -30.000",
                                                                     "21     4.560",
                                                                     "22  ＜ ",
                                                                     "23    50.000",
                                                                     "24  Ｏ.Ｋ."})));
    // Seismic: W = 0.483 x 15 x 8 = 57.96; qL = (9 - 0.483) x 140 / 9 + 80 = 212.4867 -> 212.487;
    // A = 432.487 x 0.5 x 0.483 = 104.4456 -> 104.446; tau = (104.446 - 57.96 + 5 - 40) / 15 = 0.7657 ->
    // 0.766.
    std::string seismic = folder.read("DM108SEN.PDT");
    // Checks everything before the first "$1" line, which is the title and the report header for
    // the seismic case.
    EXPECT_EQ(seismic.substr(0, seismic.find("$1")),
              cp932_lines({"改良地盤のせん断応力度〈地震時〉", kReportHeader}));
    // The weight section of the seismic report is not checked again here; only the page from
    // JJ_SEN02 onward is compared.
    std::string tail = seismic.substr(seismic.find("$0  JJ_SEN02.PFM"));
    EXPECT_TRUE(same_bytes(
        tail, cp932_lines({"$0  JJ_SEN02.PFM", "00   3.000",   "01   3.000",   "02  40.000",   "03     0.483",
                           "04   220.000",     "05    80.000", "06   9.000",   "07   9.000",   "08   0.483",
                           "09    80.000",     "10   212.487", "11   220.000", "12   212.487", "13   0.483",
                           "14   104.446",     "15    57.960", "16  15.000",   "17    15.000", "18   104.446",
                           "19    57.960",     "20    15.000", "30     5.000", "31   -40.000", "21     0.766",
                           "22  ＜ ",          "23    75.000", "24  Ｏ.Ｋ."})));

    // The returned tau is already rounded to 0.001: 4.56007 becomes 4.56 and 0.7657 becomes 0.766.
    // That is why exact double comparison holds.
    EXPECT_DOUBLE_EQ(tau[0], 4.56);
    EXPECT_DOUBLE_EQ(tau[1], 0.766);
    for (int c = 0; c < 2; ++c) {
        // The summary takes the same rounded tau, and the typed allowable as its limit. Flag 0
        // means the case passes: 4.560 < 50 and 0.766 < 75.
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kShearValue], tau[c]);
        EXPECT_DOUBLE_EQ(run.check_summary[c].limit[kShearLimit], in[c].tau_a);
        EXPECT_EQ(run.check_summary[c].flag[kShearRow], 0);
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kShortWallShearValue],
                         0.0);  // the block form has no short wall
    }
}

// backfill and passive set the two vertical options. page and block are the template lines the
// seismic report must contain, and tau0 and tau1 are the expected results of the two cases.
struct VariantCase {
    int backfill, passive;
    const char *page, *block;
    double tau0, tau1;
};

// From the three rows, PassiveVerticalOption 1 drops V from tau whatever the backfill option is.
// The backfill option picks the "e" templates, and "B" is used when only the passive option is
// set.
TEST_F(ShearCheck, CustomDataChoosesTheTemplatesAndThePassiveVerticalTerm) {
    // Without V: tau = (245.561 - 152.16 + 5) / 15 = 6.5601 -> 6.560; (104.446 - 57.96 + 5) / 15 = 3.4324.
    const VariantCase cases[] = {
        {1, 1, "$1  JJ_SE01e.PFM    JJ_SEN01.PZK", "$0  JJ_SE02e.PFM", 6.56, 3.432},
        {0, 1, "$1  JJ_SE01B.PFM    JJ_SEN01.PZK", "$0  JJ_SE02B.PFM", 6.56, 3.432},
        {0, 0, "$1  JJ_SEN01.PFM    JJ_SEN01.PZK", "$0  JJ_SEN02.PFM", 4.56, 0.766},
    };
    // Each row rebuilds the design and takes a fresh folder, because the options live in the
    // shared design and the report files would otherwise carry over.
    for (const VariantCase& v : cases) {
        block_design(run);
        design.cst_value.BackfillVerticalOption = v.backfill;
        design.cst_value.PassiveVerticalOption = v.passive;
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        ShearCaseInput in[2];
        block_inputs(in);
        double tau[2] = {kStart, kStart};
        run_shear_check(run, in, tau);
        EXPECT_DOUBLE_EQ(tau[0], v.tau0);
        EXPECT_DOUBLE_EQ(tau[1], v.tau1);
        std::string report = folder.read("DM108SEN.PDT");
        EXPECT_NE(report.find(cp932_lines({v.page})), std::string::npos) << v.page;
        EXPECT_NE(report.find(cp932_lines({v.block})), std::string::npos) << v.block;
        // Even when V is left out of tau, its line still prints -40. So the page lists a term the
        // sum did not use.
        EXPECT_NE(report.find(cp932_lines({"31   -40.000"})), std::string::npos);  // -V is printed always
    }
}

TEST_F(ShearCheck, CaseWithoutAPlaneIsToldAndKeepsItsStartValues) {
    block_design(run);
    design.body_dim[kova::kBodyB] =
        1.0;  // the normal plane (1.268) lies beyond B, the seismic one (0.483) within
    // Preset to a value the check never produces. This shows that a case without a plane leaves
    // its summary entry untouched rather than zeroing it.
    run.check_summary[0].value[kShearValue] = 1.5;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    double tau[2] = {kStart, kStart};
    // The message about the missing plane goes to stderr. Capturing it keeps it out of the test
    // output and lets its exact text be checked.
    testing::internal::CaptureStderr();
    run_shear_check(run, in, tau);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "せん断応力度: 改良体内にせん断面がありません。\n");
    // Its page says why the check was not made.
    EXPECT_TRUE(same_bytes(
        folder.read("DM008SEN.PDT"),
        cp932_lines({"改良地盤のせん断応力度〈常  時〉", kReportHeader, "$1  JJ_SEN07.PFM", "03     1.268",
                     "04     1.000", "05  Ｌ ≧ Ｂ", "24  検討なし（改良体内にせん断面がない）"})));
    // Row 4 of the case's row state is the one this check marks. A missing plane gives not_made,
    // which is different from the not_computable of a base that does not bear.
    EXPECT_EQ(run.row_state[0][4].note, RowNote::not_made);
    EXPECT_EQ(run.row_state[0][4].reason, kova::test::cp932("改良体内にせん断面がない"));
    // The skipped normal case does not stop the seismic case; its plane at 0.483 lies within B = 1
    // and still gets a report.
    EXPECT_TRUE(folder.exists("DM108SEN.PDT"));
    EXPECT_DOUBLE_EQ(tau[0], kStart);
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kShearValue], 1.5);
    // The seismic stress is the same 0.766 as in the full run, because B does not enter its sum.
    EXPECT_DOUBLE_EQ(tau[1], 0.766);
}

TEST_F(ShearCheck, WithoutSeismicCaseOnlyTheNormalReport) {
    // Starts from the full two-case design and switches off only the seismic case.
    block_design(run);
    design.seismic_sw = 0;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    double tau[2] = {kStart, kStart};
    run_shear_check(run, in, tau);
    EXPECT_TRUE(folder.exists("DM008SEN.PDT"));
    EXPECT_FALSE(folder.exists("DM108SEN.PDT"));
    // The seismic slot is never written, so it keeps its start value. Its summary entry stays at
    // the 0 the reset left.
    EXPECT_DOUBLE_EQ(tau[1], kStart);
    EXPECT_DOUBLE_EQ(run.check_summary[1].value[kShearValue], 0.0);
}

TEST_F(ShearCheck, EqualToTheAllowableStressPasses) {
    block_design(run);
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    // 4.56 is in fact the double 4.55999..., and the check compares the rounded tau with the
    // limit. Building the limit with the same rounding gives bit-for-bit equality, so the test
    // really exercises the boundary.
    in[0].tau_a = round_to_unit(4.56, 0.001, 0);  // the same double as the rounded tau
    // One thousandth below the seismic 0.766, so the seismic case fails while the normal one
    // passes.
    in[1].tau_a = 0.765;
    double tau[2] = {kStart, kStart};
    run_shear_check(run, in, tau);
    // Equality passes and the excess fails, so the check is "at most the limit".
    EXPECT_EQ(run.check_summary[0].flag[kShearRow], 0);
    EXPECT_EQ(run.check_summary[1].flag[kShearRow], 1);
    // Equal: the sign says so.
    EXPECT_NE(folder.read("DM008SEN.PDT").find(cp932_lines({"22  ≦ ", "23     4.560", "24  Ｏ.Ｋ."})),
              std::string::npos);
    // An excess prints "＞" and a plain ＯＵＴ, with no reason in brackets.
    EXPECT_NE(folder.read("DM108SEN.PDT").find(cp932_lines({"22  ＞ ", "23     0.765", "24  ＯＵＴ"})),
              std::string::npos);
}

// Without a reaction under the shear block there is no shear stress: not satisfied, and the report
// keeps the block's weight and says why.
TEST_F(ShearCheck, ABaseThatDoesNotBearLeavesNoShearStress) {
    block_design(run);
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    // The toe cases are chosen so that each report shows its own reason. behind_toe names the
    // resultant outside the base, and toe_lifts names a negative reaction at the toe.
    in[0].bearing = BaseBearing::behind_toe;
    in[1].bearing = BaseBearing::toe_lifts;
    double tau[2] = {kStart, kStart};
    run_shear_check(run, in, tau);
    for (int c = 0; c < 2; ++c) {
        // kResultNotComputed replaces tau in both the slot and the summary. It is compared with
        // EXPECT_EQ because it is copied, not worked out.
        EXPECT_EQ(tau[c], kResultNotComputed);
        EXPECT_EQ(run.check_summary[c].value[kShearValue], kResultNotComputed);
        // Without a stress the case cannot pass, so its flag is set and its row is marked
        // not_computable.
        EXPECT_EQ(run.check_summary[c].flag[kShearRow], 1);
        EXPECT_EQ(run.row_state[c][4].note, RowNote::not_computable);
    }
    const std::string normal = folder.read("DM008SEN.PDT");
    // The weight W = 152.160 is still worked and printed. The verdict page JJ_SEN04 then gives the
    // plane at 1.268 and the limit 50, but no stress.
    EXPECT_NE(
        normal.find(cp932_lines({"$0  DUZ_BW02.PFM", "00     152.160", "$0  JJ_SEN04.PFM", "03     1.268",
                                 "23    50.000", "24  ＯＵＴ（合力の作用位置が底面外）"})),
        std::string::npos);
    // Only the reason is checked for the seismic page. Its weight part follows the same path as
    // the normal one.
    EXPECT_NE(folder.read("DM108SEN.PDT").find(cp932_lines({"24  ＯＵＴ（前趾の地盤反力が負）"})),
              std::string::npos);
}

TEST_F(ShearCheck, TheMagnitudeOfTheShearStressIsHeldAgainstTheLimitAndItsSignIsPrinted) {
    // passive_v and tau_a are fed to the normal case. tau and flag are what the summary must then
    // hold.
    struct Case {
        double passive_v, tau_a;
        double tau;
        int flag;
    };
    // tau = (245.561 - 152.16 + 5 - V) / 15 (see the level-top report above).
    const Case cases[] = {
        {1000, 50, -60.107, 1},  // -901.599 / 15: twice the allowable the other way
        {1000, round_to_unit(60.107, 0.001, 0), -60.107, 0},  // its magnitude equal to the allowable
        {1000, 60.106, -60.107, 1},
        {30, 50, 4.560, 0},
        {30, 4.559, 4.560, 1},
        {30, 4.56, 4.560, 0},  // the typed allowable equal to the stress, which lies a hair above it
    };
    // Only the normal case is run, so each row sees one report. The design and folder are fresh
    // each time, because run and the design are shared between rows.
    for (const Case& k : cases) {
        block_design(run);
        design.seismic_sw = 0;
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        ShearCaseInput in[2];
        block_inputs(in);
        in[0].passive_v = k.passive_v;
        in[0].tau_a = k.tau_a;
        double tau[2] = {kStart, kStart};
        run_shear_check(run, in, tau);
        SCOPED_TRACE(testing::Message() << k.passive_v << " " << k.tau_a);
        EXPECT_DOUBLE_EQ(tau[0], k.tau);
        EXPECT_DOUBLE_EQ(run.check_summary[0].value[kShearValue], k.tau);
        EXPECT_EQ(run.check_summary[0].flag[kShearRow], k.flag);
        // Expected lines are built with the report's own %8.3lf format. For example, -60.107
        // prints as " -60.107" after "21  ".
        char tau_line[32], limit_line[32];
        std::snprintf(tau_line, sizeof tau_line, "21  %8.3lf", k.tau);
        std::snprintf(limit_line, sizeof limit_line, "23  %8.3lf", k.tau_a);
        // The sign is the one tau and the limit satisfy; a stress the other way that exceeds the limit
        // says so by its magnitude.
        const bool above = k.tau > k.tau_a;
        // A stress above the limit prints a plain ＯＵＴ. A negative stress whose magnitude exceeds
        // the limit stays below it as a signed number, so the line gives the magnitude instead. In
        // the -60.107 rows against 50 and 60.106, only the magnitude shows why the case fails.
        const std::string out = above ? "24  ＯＵＴ" : "24  ＯＵＴ（｜τ｜ ＝ 60.107 ＞ τａ）";
        // The sign compares the signed values. -60.107 against 60.106 still prints "＜", and 4.560
        // against 4.56 prints "≦", because both are the same literal.
        const char* sign = above ? "22  ＞ " : k.tau == k.tau_a ? "22  ≦ " : "22  ＜ ";
        // A passing row prints Ｏ.Ｋ. whatever the sign of tau. For example, -60.107 against its own
        // rounded magnitude passes with "＜".
        const std::vector<std::string> verdict = {tau_line, sign, limit_line, k.flag ? out : "24  Ｏ.Ｋ."};
        EXPECT_NE(folder.read("DM008SEN.PDT").find(cp932_lines(verdict)), std::string::npos);
    }
}

TEST_F(ShearCheck, SlopedTopPrintsEachCasesOwnIntersection) {
    block_design(run);
    // Top from (0, -6) up to (10, -4), check point (8, 0).
    block_polygon(0, kBlockImprovedPolygon, "SLOPE", 0, -20, {0, 0, 10, 10}, {0, 14, 16, 0}, 8);
    // The origin is found again because block 0 was replaced by the sloped polygon. The strip and
    // Z are measured from the new origin.
    find_improved_ground_origin(design.quay_ref.origin);
    // With the point moved to (8, 0), the planes of the two cases now meet the sloped top at
    // different heights. So the page prints an intersection of its own for each case.
    set_check_point(0, 8, 0, 2, 0, 100);
    set_check_point(1, 8, 0, 2, 10, 100);
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    block_inputs(in);
    double tau[2] = {kStart, kStart};
    run_shear_check(run, in, tau);
    // Normal plane at (5.128, -4.974): the strip's outline (0, -6), (5.128, -4.974), (5.128, -20), (0, -20)
    // gives a triangle 5.128 x 1.026 (21.045) over a rectangle 5.128 x 14 (574.336): W = 595.381.
    // qL = 4.872 x 100 / 10 + 100 = 148.72; A = 348.72 x 0.5 x 5.128 = 894.118;
    // tau = (894.118 - 595.381 + 5 - 30) / 15.026 = 18.2176 -> 18.218.
    std::string normal = folder.read("DM008SEN.PDT");
    EXPECT_NE(
        normal.find(cp932_lines({"$0  DUZ_BW01.PFM", "00  SLOPE",        "01  1/2x",       "02   5.128",
                                 "03   1.026",       "04   8.000",       "06     21.045",  "$0  DUZ_BW01.PFM",
                                 "01      ",         "02   5.128",       "03  14.000",     "04   8.000",
                                 "06    574.336",    "$0  DUZ_BW02.PFM", "00     595.381", "$0  JJ_SEN03.PFM",
                                 "00   5.128",       "01  -4.974",       "02  30.000",     "03     5.128"})),
        std::string::npos);
    // Z is the depth from the intersection down to the bottom: -4.974 - (-20) = 15.026. It
    // replaces the 15 of the level top in both the sum and the divisor line.
    EXPECT_NE(normal.find(cp932_lines({"16  15.026", "17    15.026"})), std::string::npos);
    EXPECT_DOUBLE_EQ(tau[0], 18.218);
    std::string seismic = folder.read("DM108SEN.PDT");
    // The seismic plane meets the slope at (3.563, -5.287). Each case's page carries its own point
    // rather than the normal one.
    EXPECT_NE(seismic.find(cp932_lines(
                  {"$0  JJ_SEN03.PFM", "00   3.563", "01  -5.287", "02  40.000", "03     3.563"})),
              std::string::npos);
}

// Wall form: the improved rectangle with Ds = 6, Dl = 9, Ll = 3, Ls = 2 (a = 0.6, s = 0.4), Bl1 = 1,
// Bl2 = 2 under a wall block (0, -5), 6 x 3, gamma' 20; the check point (3, -2), b = 2, q = 120.
void wall_design(QuestalRun& run, int shape) {
    // Built on block_design, so the improved rectangle, the origin and the seismic check point
    // come from there. Switching the seismic case off leaves only the normal report to compare.
    block_design(run);
    design.seismic_sw = 0;
    design.improve_type = shape;
    design.body_dim[kova::kBodyDs] = 6;
    design.body_dim[kova::kBodyLs] = 2;
    design.body_dim[kova::kBodyDl] = 9;
    design.body_dim[kova::kBodyLl] = 3;
    design.body_dim[kova::kBodyBl1] = 1;
    design.body_dim[kova::kBodyBl2] = 2;
    // The wall block sits on the improved top at -5 in slot 1. The plane cuts it at 1.268, adding
    // 1.268 x 3 x 20 = 76.08 to W. Its height of 3 under gamma' 20 gives the P = 60 of the short
    // wall.
    block_rectangle(1, kBlockRectangle, "WALL", 0, -5, 6, 3, 20);
    set_check_point(0, 3, -2, 2, 0, 120);
}

TEST_F(ShearCheck, WallFormReportsTheLongAndTheShortWall) {
    wall_design(run, kova::kWallForm);
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    // q1 = 400 and q2 = 200 over Bw = 10, V = 30, and a tight allowable of 8. This makes both the
    // long-wall and the short-wall stress fail.
    in[0] = {400, 200, 10, 30, -5, 8};
    // tau_s receives the short-wall stress of each case. It also starts at kStart, so an unwritten
    // slot would show.
    double tau[2] = {kStart, kStart}, tau_s[2] = {kStart, kStart};
    run_shear_check_wall(run, in, tau, tau_s);
    // W: 1.268 x 15 x 8 x 0.6 = 91.296; between the long walls x 1 .. 1.268, -11 .. -5:
    // 0.268 x 6 x 8 x 0.4 = 5.1456 -> 5.146; WALL 1.268 x 3 x 20 = 76.08; W = 172.522.
    // Z = 15 x 0.6 + 6 x 0.4 = 11.4. qL = 8.732 x 200 / 10 + 200 = 374.64;
    // A = 774.64 x 0.5 x 1.268 x 0.6 = 294.673; tau = (294.673 - 172.522 + 5 - 30) / 11.4 = 8.522 > 8.
    // Short wall: B' = 5.464, q' = 2 / 5.464 x 120 = 43.924; P = 3 x 20 = 60; w = 6 x 8 = 48;
    // tau_s = (43.924 + 60 + 48) x 2 / 12 = 25.3207 -> 25.321 > 8.
    EXPECT_TRUE(same_bytes(folder.read("DM008SEN.PDT"), cp932_lines({"改良地盤のせん断応力度〈常  時〉",
                                                                     kReportHeader,
                                                                     "$1  JJ_SEN11.PFM    JJ_SEN11.PZK",
                                                                     "$1  DUZ_BW00.PFM",
                                                                     "00  Ｂ$SＬ$Z間の有効重量（Ｗ）",
                                                                     "01  x壁割合",
                                                                     "$0  DUZ_BW01.PFM",
                                                                     "00  KAIRYO",
                                                                     "01      ",
                                                                     "02   1.268",
                                                                     "03  15.000",
                                                                     "04   8.000",
                                                                     "05  x0.600",
                                                                     "06     91.296",
                                                                     "$0  DUZ_BW01.PFM",
                                                                     "01      ",
                                                                     "02   0.268",
                                                                     "03   6.000",
                                                                     "04   8.000",
                                                                     "05  x0.400",
                                                                     "06      5.146",
                                                                     "$0  DUZ_BW01.PFM",
                                                                     "00  WALL",
                                                                     "01      ",
                                                                     "02   1.268",
                                                                     "03   3.000",
                                                                     "04  20.000",
                                                                     "06     76.080",
                                                                     "$0  DUZ_BW02.PFM",
                                                                     "00     172.522",
                                                                     "$0  JJ_SEN12.PFM",
                                                                     "00   3.000",
                                                                     "01   3.000",
                                                                     "02  30.000",
                                                                     "03     1.268",
                                                                     "04   400.000",
                                                                     "05   200.000",
                                                                     "06  10.000",
                                                                     "07  10.000",
                                                                     "08   1.268",
                                                                     "09   200.000",
                                                                     "10   374.640",
                                                                     "11   400.000",
                                                                     "12   374.640",
                                                                     "13   1.268",
                                                                     "29   0.600",
                                                                     "14   294.673",
                                                                     "15   172.522",
                                                                     "16  15.000",
                                                                     "17   0.600",
                                                                     "18   6.000",
                                                                     "19   0.400",
                                                                     "20    11.400",
                                                                     "22   294.673",
                                                                     "23   172.522",
                                                                     "30     5.000",
                                                                     "31   -30.000",
                                                                     "24    11.400",
                                                                     "25     8.522",
                                                                     "26  ＞ ",
                                                                     "27     8.000",
                                                                     "28  ＯＵＴ",
                                                                     "$1  JJ_SEN13.PFM    JJ_SEN13.PZK",
                                                                     "30  20.000x 3.000 ＝   60.000kN/㎡",
                                                                     "31   8.000x 6.000 ＝   48.000kN/㎡",
                                                                     "01    43.924",
                                                                     "10    60.000",
                                                                     "02    48.000",
                                                                     "03  2.000",
                                                                     "04     6.000",
                                                                     "05    25.321",
                                                                     "09   120.000",
                                                                     "11     2.000",
                                                                     "12    30.000",
                                                                     "20   5.000",
                                                                     "21   2.000",
                                                                     "22  30.000",
                                                                     "23  30.000",
                                                                     "13     5.464",
                                                                     "14    43.924",
                                                                     "06  ＞ ",
                                                                     "07     8.000",
                                                                     "08  ＯＵＴ"})));
    // With the seismic case off, neither the seismic report nor the seismic slots are written.
    EXPECT_FALSE(folder.exists("DM108SEN.PDT"));
    EXPECT_DOUBLE_EQ(tau[0], 8.522);
    EXPECT_DOUBLE_EQ(tau_s[0], 25.321);
    EXPECT_DOUBLE_EQ(tau[1], kStart);
    // The summary carries both the long-wall stress and the short-wall stress 25.321, each with
    // its own flag, both set because each exceeds 8.
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kShearValue], 8.522);
    EXPECT_DOUBLE_EQ(run.check_summary[0].limit[kShearLimit], 8.0);
    EXPECT_EQ(run.check_summary[0].flag[kShearRow], 1);
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kShortWallShearValue], 25.321);
    EXPECT_EQ(run.check_summary[0].flag[kShortWallShearRow], 1);
}

// The ground reaction ends at its width Bw: a plane beyond it finds 0 there, and A is the reaction over
// 0 .. Bw (times k in the wall forms); a plane at Bw itself is worked as before.
TEST_F(ShearCheck, ReactionIsZeroBeyondItsWidth) {
    block_design(run);
    design.seismic_sw = 0;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    // Bw is the reaction width under test. qL and A are the expected reaction at the plane and the
    // force over the strip, tau is the expected stress, and page is the verdict template that
    // width leads to.
    struct Width {
        double Bw, qL, A, tau;
        const char* page;
    };
    // L = 1.268, W = 152.16. Bw 1: A = 200 x 0.5 x 1 = 100, tau = (100 - 152.16 + 5 - 30) / 15 = -5.144
    // (the line from q1 to q2 would give qL = -53.6 and A = 92.818). Bw 1.268: qL = q2 = 0, A = 126.8.
    const Width widths[] = {{1.0, 0.0, 100.0, -5.144, "$0  JJ_SEN05.PFM"},
                            {1.268, 0.0, 126.8, -3.357, "$0  JJ_SEN02.PFM"}};
    // Both widths run in the same folder, and the report is read right after each run.
    for (const Width& w : widths) {
        ShearCaseInput in[2];
        // q2 = 0 makes the linear reaction fall to zero at Bw. With Bw = 1.268 exactly at the
        // plane, A = 200 x 0.5 x 1.268 = 126.8, and tau = (126.8 - 152.16 + 5 - 30) / 15 = -3.357.
        in[0] = {200, 0, w.Bw, 30, -5, 50};
        double tau[2] = {kStart, kStart};
        run_shear_check(run, in, tau);
        SCOPED_TRACE(w.Bw);
        EXPECT_DOUBLE_EQ(run.shear_check_data.plane_reaction[0], w.qL);
        EXPECT_DOUBLE_EQ(run.shear_check_data.reaction_force[0], w.A);
        EXPECT_DOUBLE_EQ(tau[0], w.tau);
        // Both stresses are negative with a magnitude well under 50, so both cases pass.
        EXPECT_EQ(run.check_summary[0].flag[kShearRow], 0);
        std::string report = folder.read("DM008SEN.PDT");
        EXPECT_NE(report.find(kova::test::cp932(w.page)), std::string::npos);
        // Only the width short of the plane takes the JJ_SEN05 page. A plane exactly at Bw keeps
        // the JJ_SEN02 page of the ordinary case.
        if (w.Bw == 1.0) {
            // The page shows L beyond Bw, qL 0 and A from q1, q2 and Bw; no line of the linear qL.
            EXPECT_NE(
                report.find(cp932_lines({"06   1.000", "07   1.000", "08   1.268", "10     0.000",
                                         "11   200.000", "12     0.000", "13   1.000", "14   100.000"})),
                std::string::npos);
            EXPECT_EQ(report.find("\n09  "), std::string::npos);
        }
    }

    // Wall form, k = 0.6: A = (400 + 50) x 0.5 x 1 x 0.6 = 135; tau = (135 - 172.522 + 5 - 30) / 11.4
    // = -5.484.
    wall_design(run, kova::kWallForm);
    ShearCaseInput in[2];
    // With Bw 1 short of the plane at 1.268, A is taken over 0 .. 1 and then scaled by the wall
    // ratio 0.6.
    in[0] = {400, 50, 1.0, 30, -5, 8};
    double tau[2] = {kStart, kStart}, tau_s[2] = {kStart, kStart};
    run_shear_check_wall(run, in, tau, tau_s);
    EXPECT_DOUBLE_EQ(tau[0], -5.484);
    EXPECT_EQ(run.check_summary[0].flag[kShearRow], 0);
    std::string report = folder.read("DM008SEN.PDT");
    EXPECT_NE(report.find(cp932_lines({"$0  JJ_SEN14.PFM", "00   3.000", "01   3.000", "02  30.000",
                                       "03     1.268", "04   400.000", "05    50.000", "06   1.000",
                                       "07   1.000", "08   1.268", "10     0.000", "11   400.000",
                                       "12    50.000", "13   1.000", "29   0.600", "14   135.000"})),
              std::string::npos);
}

TEST_F(ShearCheck, GridPlaneWithinTheSeaSideLongWallCutsTheFullSection) {
    wall_design(run, kova::kGridForm);
    // Bl1 = 2 reaches past the plane at 1.268, so the whole cut lies inside the sea-side long
    // wall. The section counts in full, with k = 1 and Z = 15 rather than 11.4.
    design.body_dim[kova::kBodyBl1] = 2;  // Bl1 beyond the plane at 1.268
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    ShearCaseInput in[2];
    in[0] = {400, 200, 10, 30, -5, 20};
    double tau[2] = {kStart, kStart}, tau_s[2] = {kStart, kStart};
    run_shear_check_wall(run, in, tau, tau_s);
    // k = 1, Z = 15. W: 91.296, the full width above -11: 1.268 x 6 x 8 x 0.4 = 24.346, the Bl1 column
    // below: 1.268 x 9 x 8 x 0.4 = 36.518, WALL 76.08: 228.24. A = 774.64 x 0.5 x 1.268 = 491.122;
    // tau = (491.122 - 228.24 + 5 - 30) / 15 = 15.8588 -> 15.859.
    std::string report = folder.read("DM008SEN.PDT");
    // W = 91.296 + 24.346 + 36.518 + 76.08 = 228.24. The Bl1 column below -11 is counted as well
    // as the full width above it.
    EXPECT_NE(report.find(cp932_lines({"00     228.240"})), std::string::npos);
    EXPECT_NE(
        report.find(cp932_lines({"13   1.268", "29   1.000", "14   491.122", "15   228.240", "16  15.000",
                                 "17   0.600", "18  15.000", "19   0.400", "20    15.000"})),
        std::string::npos);
    EXPECT_DOUBLE_EQ(tau[0], 15.859);
}

TEST_F(ShearCheck, GridReactionRatioOfAPlaneBeyondTheSeaSideLongWall) {
    wall_design(run, kova::kGridForm);
    // Bl1 = 1: k = 1 / L x 2 / 5 + 3 / 5; L = 1.268 gives 0.91546 -> 0.915.
    EXPECT_DOUBLE_EQ(reaction_ratio(1.268), 0.915);
    // At L = 1.0, equal to Bl1, the formula gives 1 x 0.4 + 0.6 = 1.0, which is the full ratio of
    // a plane within the long wall.
    EXPECT_DOUBLE_EQ(reaction_ratio(1.0), 1.0);
    design.improve_type = kova::kWallForm;
    // The wall form does not use Bl1 here. Its ratio is the share a = 0.6 at the same L that gave
    // 0.915 in the grid form.
    EXPECT_DOUBLE_EQ(reaction_ratio(1.268), 0.6);
}

}  // namespace
