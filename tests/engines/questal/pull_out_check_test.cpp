// The pull-out check: the merged layer table from "DAT_ANS.DAT", its subdivision by the depth pitch, the
// safety factors level by level and the reports, worked by hand.
#include "engines/questal/pull_out_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/check_summary.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova;
using namespace kova::engine;

namespace {
using kova::test::cp932;
using kova::test::cp932_lines;
using kova::test::CurrentFolder;
using kova::test::same_bytes;

// Short-wall bottom -20 + 15 - 6 = -11. Land side: -8 .. -14 a clay (c0 20, k 1, gamma' 8: c = 20 - z, so
// 28, 31, 34 at -8, -11, -14) with pa 30 .. 60 and pw 10, then -14 .. -20 sand (gamma' 9) with pa 60 .. 90.
// Sea side with the same boundaries: pp 10 .. 70 and 100 .. 160.
const std::vector<ProfileLandEntry> kLand = {
    {0, 3, -8, 0, 30, 10, 10}, {1, -8, -14, 30, 60, 10, 10}, {2, -14, -20, 60, 90, 10, 10}};
// Each entry starts with its row number, which the merge copies into land_row and sea_row. Next
// come the top and bottom levels, then the pressures at top and bottom: on land the active
// pressure and then the water pressure. The sea side starts at -5 and the land side at 3. The
// merge still succeeds, because its rows start at -8 and both sides share that boundary.
const std::vector<ProfileSeaEntry> kSea = {{2, -5, -8, 0, 10}, {3, -8, -14, 10, 70}, {4, -14, -20, 100, 160}};

// Layer table indexed by land row number. Only rows 1 (clay) and 2 (sand) are filled, so every
// other row, row 0 included, has zero weight and zero cohesion. It lives at file scope because
// input() hands it to PullOutInput and run_pull_out_check takes it directly.
LayerRow land_layers[kLayerTableRows];

void pull_out_design(QuestalRun& run) {
    reset_questal_design(run);
    // The array outlives each fixture, so clearing all of it first stops one test's values from
    // reaching the next.
    std::memset(land_layers, 0, sizeof land_layers);
    land_layers[1].gamma_sub = 8;
    // The sand row never gets a cohesion, which is why every merged row below -14 expects 0 at top
    // and bottom.
    land_layers[1].cohesion = 20;
    land_layers[1].cohesion_grad = 1;
    land_layers[2].gamma_sub = 9;
    design.improve_type = kova::kWallForm;
    design.body_dim[kova::kBodyDs] = 6;
    design.body_dim[kova::kBodyLs] = 2;
    // This rectangle block and the body dimensions above give the short-wall bottom of -11 that
    // the run computes. The failure test shows that a polygon block instead leaves it
    // uncomputable.
    block_rectangle(0, kBlockImprovedRectangle, "", 0, -20, 10, 15, 8);
    // These required factors come back as the 06 lines of the reports, 1.2 and 1.1; input()
    // repeats them for the direct calls.
    design.safety_fs[kNormalCase][kFsPullOut] = 1.2;
    design.safety_fs[kSeismicCase][kFsPullOut] = 1.1;
    // This is the same 0.15 as input()'s kh, so the direct calls and the full run agree on H. The
    // seismic page prints it as field 02.
    design.seismic_coef.design_inertia = 0.15;
}

// Builds by hand the input the full run derives from the design, so the merge, subdivision and
// level functions can be tested on their own. Case 0 is normal and takes 1.2; any other case takes
// 1.1. z_s of -11 is the short-wall bottom of pull_out_design.
PullOutInput input(int c, double pitch) {
    PullOutInput in;
    in.load_case = c;
    in.B = 10;
    in.Ls = 2;
    in.z_s = -11;
    in.pitch = pitch;
    in.kh = 0.15;
    in.required_fs = c == 0 ? 1.2 : 1.1;
    in.land_layers = land_layers;
    return in;
}

// Expected values of one merged row in brace order: top and bottom, then the active, passive and
// cohesion values, each at top and bottom.
struct RowValues {
    double top, bottom, at, ab, pt, pb, ct, cb;
};

// Every field is compared with EXPECT_DOUBLE_EQ, so interpolated values must come out without
// drift. Water is checked against 10 on every row because every kLand entry has 10 at both ends.
// SCOPED_TRACE tags a failure with its row index.
void expect_rows(const std::vector<PullOutLayerRow>& rows, const std::vector<RowValues>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const RowValues& e = expected[k];
        EXPECT_DOUBLE_EQ(rows[k].top, e.top);
        EXPECT_DOUBLE_EQ(rows[k].bottom, e.bottom);
        EXPECT_DOUBLE_EQ(rows[k].active_top, e.at);
        EXPECT_DOUBLE_EQ(rows[k].active_bottom, e.ab);
        EXPECT_DOUBLE_EQ(rows[k].passive_top, e.pt);
        EXPECT_DOUBLE_EQ(rows[k].passive_bottom, e.pb);
        EXPECT_DOUBLE_EQ(rows[k].cohesion_top, e.ct);
        EXPECT_DOUBLE_EQ(rows[k].cohesion_bottom, e.cb);
        EXPECT_DOUBLE_EQ(rows[k].water_top, 10.0);
        EXPECT_DOUBLE_EQ(rows[k].water_bottom, 10.0);
    }
}

// Fixture that supplies the run object. Each test still calls pull_out_design itself to set the
// design and the layer table.
class PullOut : public QuestalTest {};

// Land row 0 (3 to -8) is dropped, while the clay above -11 stays as the first merged row. Level
// rows therefore start at index 1 in the later tests, and this first row only carries the state
// above the short-wall bottom.
TEST_F(PullOut, MergesBothSidesBelowTheShortWallBottom) {
    pull_out_design(run);
    PressureProfileBlock block{kLand, kSea};
    std::vector<PullOutLayerRow> rows;
    ASSERT_TRUE(merge_pull_out_rows(block, input(0, 0), rows));
    // The clay row is split at -11: pa (60 - 30) / 6 x 3 + 30 = 45, pp (70 - 10) / 6 x 3 + 10 = 40.
    expect_rows(rows, {{-8, -11, 30, 45, 10, 40, 28, 31},
                       {-11, -14, 45, 60, 40, 70, 31, 34},
                       {-14, -20, 60, 90, 100, 160, 0, 0}});
    // Both halves of the split clay keep land row 1. The sand row points at sea row 4, the sea
    // entry with the same depths.
    EXPECT_EQ(rows[1].land_row, 1);
    EXPECT_EQ(rows[2].land_row, 2);
    EXPECT_EQ(rows[2].sea_row, 4);
}

// Subdivision adds a level every pitch below -11 and splits the row it falls in, interpolating
// linearly. At -13 the active pressure is 45 + (60 - 45) x 2 / 3 = 55 and the cohesion 31 + 3 x 2
// / 3 = 33. The boundary at -14 stays, and the row above -11 is not touched.
TEST_F(PullOut, PitchSplitsTheRowsBetweenTheLayerBoundaries) {
    pull_out_design(run);
    PressureProfileBlock block{kLand, kSea};
    std::vector<PullOutLayerRow> rows;
    merge_pull_out_rows(block, input(0, -2), rows);  // a negative pitch acts as its magnitude
    subdivide_pull_out_rows(rows, input(0, -2));
    // Levels -13, -15, -17, -19.
    expect_rows(rows, {{-8, -11, 30, 45, 10, 40, 28, 31},
                       {-11, -13, 45, 55, 40, 60, 31, 33},
                       {-13, -14, 55, 60, 60, 70, 33, 34},
                       {-14, -15, 60, 65, 100, 110, 0, 0},
                       {-15, -17, 65, 75, 110, 130, 0, 0},
                       {-17, -19, 75, 85, 130, 150, 0, 0},
                       {-19, -20, 85, 90, 150, 160, 0, 0}});

    // A pitch of 3 puts its first level on the boundary -14, which needs no split.
    merge_pull_out_rows(block, input(0, 3), rows);
    // The merge refills rows from scratch; otherwise the seven rows left by the pitch of 2 would
    // still be there. With a pitch of 3 the levels fall at -14, -17 and -20. Only the sand row is
    // split, at -17, giving four rows.
    subdivide_pull_out_rows(rows, input(0, 3));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[2].bottom, -17.0);

    // A pitch this small leaves the three merged rows unsplit. In the failure test, 0.0001 is
    // taken as a real pitch and exceeds the limit on the number of splits.
    merge_pull_out_rows(block, input(0, 0.00005), rows);
    subdivide_pull_out_rows(rows, input(0, 0.00005));
    EXPECT_EQ(rows.size(), 3u);
}

// Each level covers everything from -11 down to one row bottom, so the pressures and weights add
// up row by row. R is (Ct + sum of sides + Cb at that bottom) x B: for level 2, (62 + 195 + 68) x
// 10 = 3250. Each factor is cut to three decimals, not rounded: 9.5466 gives 9.546.
TEST_F(PullOut, SafetyFactorsLevelByLevel) {
    pull_out_design(run);
    PressureProfileBlock block{kLand, kSea};
    std::vector<PullOutLayerRow> rows;
    merge_pull_out_rows(block, input(0, 2), rows);
    subdivide_pull_out_rows(rows, input(0, 2));
    // Only the rows below -11 produce levels; row 0, the clay above it, produces none.
    std::vector<PullOutLevel> levels = compute_pull_out_levels(rows, input(0, 2));
    // Ls' = 2, B = 10, Ct = 2 x 31 = 62 throughout.
    // Row 1 (h 2): sides (31 + 33) x 2 = 128, Cb 66, R = 2560; Pa 200, Pp 200, Pw 40: 2760 / 240 = 11.5.
    // Row 2 (h 1): sides 195, Cb 68, R = 3250; Pa 315, Pp 330, Pw 60: 3580 / 375 = 9.5466 -> 9.546.
    // Row 3: R = 2570; Pa 440, Pp 540, Pw 80: 3110 / 520 = 5.980. Row 4: Pa 720, Pp 1020, Pw 120: 4.273.
    // Row 5: Pa 1040, Pp 1580, Pw 160: 4150 / 1200 = 3.458. Row 6: Pa 1215, Pp 1890, Pw 180: 3.197.
    const double fs[] = {11.5, 9.546, 5.98, 4.273, 3.458, 3.197};
    // Six rows below -11 give six levels, numbered by their row index from 1, and the first one
    // carries the first flag.
    ASSERT_EQ(levels.size(), 6u);
    EXPECT_TRUE(levels[0].first);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].row, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(levels[i].fs, fs[i]);
    }
    EXPECT_DOUBLE_EQ(levels[1].R, 3250.0);
    // The row weights add from row 1 downward to 3360 at -20. The 1080 reached at -14 is the
    // weight the full run's seismic case uses for its first level.
    EXPECT_DOUBLE_EQ(levels[5].sum_w, 720 + 360 + 380 + 760 + 760 + 380);

    // Seismic: H = kh x W so far; row 1: 2760 / (240 + 0.15 x 720) = 7.931; row 2: 3580 / (375 + 162)
    // = 6.666.
    levels = compute_pull_out_levels(rows, input(1, 2));
    // 108 = 0.15 x 720, the inertia of the weight from -11 down to -13 alone.
    EXPECT_DOUBLE_EQ(levels[0].H, 108.0);
    EXPECT_DOUBLE_EQ(levels[0].fs, 7.931);
    EXPECT_DOUBLE_EQ(levels[1].fs, 6.666);
}

// With the short-wall bottom on a boundary there is no part above it to keep. The one merged row
// is the sand, and its level is numbered 0, not 1.
TEST_F(PullOut, ShortWallBottomOnABoundaryStartsTheFirstLevelRow) {
    pull_out_design(run);
    // The clay ends at -11: it is left out, and the sand row from -11 is level row 0.
    std::vector<ProfileLandEntry> land = {{1, -8, -11, 30, 45, 10, 10}, {2, -11, -20, 45, 90, 10, 10}};
    std::vector<ProfileSeaEntry> sea = {{3, -8, -11, 10, 40}, {4, -11, -20, 40, 160}};
    PressureProfileBlock block{land, sea};
    std::vector<PullOutLayerRow> rows;
    ASSERT_TRUE(merge_pull_out_rows(block, input(0, 0), rows));
    ASSERT_EQ(rows.size(), 1u);
    std::vector<PullOutLevel> levels = compute_pull_out_levels(rows, input(0, 0));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].row, 0);
    // Sand: R = 0; Pa (45 + 90) x 0.5 x 9 x 2 = 1215, Pp 200 x 9 = 1800, Pw 180: 1800 / 1395 = 1.290.
    EXPECT_DOUBLE_EQ(levels[0].fs, 1.29);
}

TEST_F(PullOut, SeaRowsThatDoNotLineUpAreAMismatch) {
    pull_out_design(run);
    // A sea bottom of -13 against the land bottom of -14 cannot be paired, so the merge returns
    // false instead of interpolating.
    std::vector<ProfileSeaEntry> sea = {{3, -8, -13, 10, 70}, {4, -13, -20, 100, 160}};
    PressureProfileBlock block{kLand, sea};
    std::vector<PullOutLayerRow> rows;
    EXPECT_FALSE(merge_pull_out_rows(block, input(0, 0), rows));
    // More sea rows than the land side has.
    sea = {{3, -8, -14, 10, 70}, {4, -14, -20, 100, 160}, {5, -20, -25, 0, 0}};
    // An extra sea row below -20 is refused as well: both sides must have matching rows below the
    // short-wall bottom.
    EXPECT_FALSE(merge_pull_out_rows(PressureProfileBlock{kLand, sea}, input(0, 0), rows));
}

TEST_F(PullOut, ReportsAndSummaryOfBothCases) {
    pull_out_design(run);
    // seismic_sw 2 switches on the seismic case. That case reads the second block of DAT_ANS.DAT
    // and writes DM109NUK.PDT, while the first block feeds the normal case and DM009NUK.PDT.
    design.seismic_sw = 2;
    // A pitch of 0 keeps the merged rows, so the two levels end at -14 and -20.
    design.cst_value.PullOutPitch = 0;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea) + pressure_profile_block(kLand, kSea));
    // The filler shows which slots the run writes: one per level, so slot 2 keeps -9999.99.
    double fs[2][kLayerTableRows];
    for (auto& c : fs)
        for (double& v : c) v = -9999.99;
    // Returns 0 once both cases have been checked.
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), 0);

    // Row 1 (h 3): Ct 62, sides (31 + 34) x 3 = 195, Cb 68: R = 3250; Pa (45 + 60) x 3 = 315,
    // Pp (40 + 70) x 3 = 330, Pw 60: Fs = 3580 / 375 = 9.546.
    // Row 2 (h 6): R = (62 + 195 + 0) x 10 = 2570; Pa 900 (1215), Pp 1560 (1890), Pw 120 (180):
    // Fs = 4460 / 1395 = 3.197.
    EXPECT_TRUE(same_bytes(folder.read("DM009NUK.PDT"), cp932_lines({"無改良土の抜け出し　　〈常  時〉",
                                                                     kReportHeader,
                                                                     "$1  JJ_NUK01.PFM    JJ_NUK01.PZK",
                                                                     "$0  JJ_NUK03.PFM",
                                                                     "00  10.000",
                                                                     "01  2.000",
                                                                     "$0  JJ_NUK04.PFM",
                                                                     "00   -8.000",
                                                                     "01    28.000",
                                                                     "02    30.000",
                                                                     "03    10.000",
                                                                     "04    10.000",
                                                                     "10  -11.000",
                                                                     "11    31.000",
                                                                     "12    45.000",
                                                                     "13    40.000",
                                                                     "14    10.000",
                                                                     "$0  JJ_NUK04.PFM",
                                                                     "00  -11.000",
                                                                     "01    31.000",
                                                                     "02    45.000",
                                                                     "03    40.000",
                                                                     "04    10.000",
                                                                     "10  -14.000",
                                                                     "11    34.000",
                                                                     "12    60.000",
                                                                     "13    70.000",
                                                                     "14    10.000",
                                                                     "$0  JJ_NUK04.PFM",
                                                                     "00  -14.000",
                                                                     "01     0.000",
                                                                     "02    60.000",
                                                                     "03   100.000",
                                                                     "04    10.000",
                                                                     "10  -20.000",
                                                                     "11     0.000",
                                                                     "12    90.000",
                                                                     "13   160.000",
                                                                     "14    10.000",
                                                                     "$0  JJ_NUK06.PFM",
                                                                     "00  1",
                                                                     "01  3250.000",
                                                                     "02   330.000",
                                                                     "03   315.000",
                                                                     "12    60.000",
                                                                     "04     9.546",
                                                                     "10  -11.000",
                                                                     "11  -14.000",
                                                                     "20   31.000",
                                                                     "21   2.000",
                                                                     "22   62.000",
                                                                     "23   31.000",
                                                                     "24   34.000",
                                                                     "25   3.000",
                                                                     "26   195.000",
                                                                     "27   68.000",
                                                                     "29  10.000",
                                                                     "30   45.000",
                                                                     "31   60.000",
                                                                     "32   40.000",
                                                                     "33   70.000",
                                                                     "34   10.000",
                                                                     "35   10.000",
                                                                     "05  ＞ ",
                                                                     "06  1.2",
                                                                     "07  Ｏ.Ｋ.",
                                                                     "$0  JJ_NUK07.PFM",
                                                                     "00  2",
                                                                     "01  2570.000",
                                                                     "02  1890.000",
                                                                     "03  1215.000",
                                                                     "12   180.000",
                                                                     "04     3.197",
                                                                     "10  -11.000",
                                                                     "11  -20.000",
                                                                     "20   31.000",
                                                                     "21   2.000",
                                                                     "22   62.000",
                                                                     "23    0.000",
                                                                     "24    0.000",
                                                                     "25   6.000",
                                                                     "26   195.000",
                                                                     "27    0.000",
                                                                     "29  10.000",
                                                                     "30   60.000",
                                                                     "31   90.000",
                                                                     "32  100.000",
                                                                     "33  160.000",
                                                                     "34   10.000",
                                                                     "35   10.000",
                                                                     "28   195.000",
                                                                     "36    315.000",
                                                                     "37    330.000",
                                                                     "38     60.000",
                                                                     "05  ＞ ",
                                                                     "06  1.2",
                                                                     "07  Ｏ.Ｋ."})));

    // Seismic: W 1080 and 2280; H = 0.15 x 1080 = 162, then 0.15 x 3360 = 504;
    // Fs = 3580 / 537 = 6.666 and 4460 / 1899 = 2.348.
    std::string seismic = folder.read("DM109NUK.PDT");
    // The seismic page is checked in pieces found separately, so their order against each other is
    // not checked. Its templates are numbered 10 above the normal page's, and its first block adds
    // kh as field 02.
    EXPECT_NE(seismic.find(cp932_lines({"$1  JJ_NUK11.PFM    JJ_NUK01.PZK", "$0  JJ_NUK13.PFM", "00  10.000",
                                        "01  2.000", "02  0.15", "$0  JJ_NUK14.PFM"})),
              std::string::npos);
    EXPECT_NE(seismic.find(cp932_lines({"14    10.000", "05    18.000", "$0  JJ_NUK14.PFM"})),
              std::string::npos);
    // The last level's block holds H = 0.15 x 3360 = 504 as field 13. The factor 4460 / 1899 =
    // 2.3486 is cut to 2.348; rounding would have printed 2.349.
    EXPECT_NE(seismic.find(cp932_lines({"$0  JJ_NUK17.PFM", "00  2", "01  2570.000", "02  1890.000",
                                        "03  1215.000", "13   504.000", "12   180.000", "04     2.348"})),
              std::string::npos);
    // The closing fields give 1080 and 3360, the weights down to -14 and -20. The verdict compares
    // against the seismic requirement of 1.1.
    EXPECT_NE(seismic.find(cp932_lines({"38     60.000", "40  19.000", "41   1080.000", "43   3360.000",
                                        "42  0.15", "05  ＞ ", "06  1.1", "07  Ｏ.Ｋ."})),
              std::string::npos);

    // fs[case][level] holds each level's factor in level order; case 1 is the seismic case.
    EXPECT_DOUBLE_EQ(fs[0][0], 9.546);
    EXPECT_DOUBLE_EQ(fs[0][1], 3.197);
    EXPECT_DOUBLE_EQ(fs[0][2], -9999.99);
    EXPECT_DOUBLE_EQ(fs[1][0], 6.666);
    EXPECT_DOUBLE_EQ(fs[1][1], 2.348);
    // Each case's summary holds its least factor and the short-wall bottom. It also holds -20,
    // which here is both the deepest level and the one with the least factor, the required factor
    // as the limit, and flag 0 for a pass.
    const double least[2] = {3.197, 2.348};
    for (int c = 0; c < 2; ++c) {
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kPullOutValue], least[c]);
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kShortWallBottomValue], -11.0);
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kPullOutLevelValue], -20.0);
        EXPECT_DOUBLE_EQ(run.check_summary[c].limit[kPullOutLimit], c == 0 ? 1.2 : 1.1);
        EXPECT_EQ(run.check_summary[c].flag[kPullOutRow], 0);
    }
}

TEST_F(PullOut, LeastFactorBelowTheRequiredOneFails) {
    pull_out_design(run);
    // 3.2 lies between the two factors, 9.546 and 3.197. The first level passes, the second fails,
    // and the least factor decides the flag.
    design.safety_fs[kNormalCase][kFsPullOut] = 3.2;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea));
    double fs[2][kLayerTableRows] = {};
    run_pull_out_check(run, 10, land_layers, fs);
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kPullOutValue], 3.197);
    EXPECT_EQ(run.check_summary[0].flag[kPullOutRow], 1);
    // Without a seismic case its value is the start of the search.
    EXPECT_DOUBLE_EQ(run.check_summary[1].value[kPullOutValue], 9999.999);
    // Without seismic_sw only the normal case runs, and no seismic page is written.
    EXPECT_FALSE(folder.exists("DM109NUK.PDT"));
    std::string report = folder.read("DM009NUK.PDT");
    EXPECT_NE(report.find(cp932_lines({"04     9.546"})), std::string::npos);
    EXPECT_NE(report.find(cp932_lines({"04     3.197"})), std::string::npos);
    // Each level gets its own comparison and verdict, so one page holds both an O.K. and an OUT.
    EXPECT_NE(report.find(cp932_lines({"05  ＞ ", "06  3.2", "07  Ｏ.Ｋ."})), std::string::npos);
    EXPECT_NE(report.find(cp932_lines({"05  ＜ ", "06  3.2", "07  ＯＵＴ"})), std::string::npos);
}

// A required factor met by every factor judges nothing: each level fails with that reason, and so does
// the row; the summary gives it beside the verdict.
TEST_F(PullOut, ARequiredFactorOfZeroFailsEveryLevelWithThatReason) {
    // A required factor of 0 fails with the reason in both the verdict and the row state. 0.001
    // shows that a small positive requirement below the factors passes. 3.2 fails with an empty
    // reason.
    const struct {
        double required;
        int flag;
        const char* verdict;
        const char* reason;  // in the summary's row state
    } cases[] = {{0.0, 1, "07  ＯＵＴ（所要安全率が０）", "所要安全率が０"},
                 {0.001, 0, "07  Ｏ.Ｋ.", ""},
                 {3.2, 1, "07  ＯＵＴ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        // Each case resets the design and gets a fresh folder, so the last case's page and summary
        // cannot satisfy this one.
        pull_out_design(run);
        design.safety_fs[kNormalCase][kFsPullOut] = c.required;
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea));
        double fs[2][kLayerTableRows] = {};
        run_pull_out_check(run, 10, land_layers, fs);
        EXPECT_DOUBLE_EQ(run.check_summary[0].value[kPullOutValue], 3.197);
        EXPECT_EQ(run.check_summary[0].flag[kPullOutRow], c.flag);
        // The reason is compared as CP932 bytes, the encoding the engine stores it in.
        EXPECT_EQ(run.row_state[0][kPullOutRow].reason, cp932(c.reason));
        EXPECT_NE(folder.read("DM009NUK.PDT").find(cp932_lines({c.verdict})), std::string::npos);
    }
}

TEST_F(PullOut, MismatchEndsTheCheckWithAPageThatSaysWhy) {
    // A mismatch in the first block stops the whole check, so the seismic case is never reached
    // even though its block lines up.
    pull_out_design(run);
    design.seismic_sw = 2;
    // The short-wall bottom slot is preset to 7.0 to show that the failed check leaves it as it
    // was instead of writing -11.
    run.check_summary[0].value[kShortWallBottomValue] = 7.0;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    std::vector<ProfileSeaEntry> sea = {{3, -8, -13, 10, 70}, {4, -13, -20, 100, 160}};
    folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, sea) + pressure_profile_block(kLand, kSea));
    double fs[2][kLayerTableRows] = {};
    // stderr is captured so the mismatch message can be compared in full.
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: 受働と主働の土層が合いません、抜け出しの検討を終了します。\n");
    // Neither case was checked, so neither is satisfied; each page says so with the factor required
    // and the reason, and the rest of the row stays as read.
    for (const char* name : {"DM009NUK.PDT", "DM109NUK.PDT"}) {
        // The third character tells DM109 (seismic) from DM009 (normal).
        const bool seismic = name[2] == '1';
        EXPECT_TRUE(same_bytes(
            folder.read(name),
            cp932_lines({seismic ? "無改良土の抜け出し　　〈地震時〉" : "無改良土の抜け出し　　〈常  時〉",
                         kReportHeader,
                         seismic ? "$1  JJ_NUK11.PFM    JJ_NUK01.PZK" : "$1  JJ_NUK01.PFM    JJ_NUK01.PZK",
                         "$0  JJ_NUK05.PFM", "00  10.000", "01  2.000", "10  -11.000",
                         seismic ? "06  1.1" : "06  1.2", "07  ＯＵＴ（受働と主働の土層が合わない）"})))
            << name;
    }
    // Both cases keep 9999.999, the starting value of the search, and are flagged as failing.
    for (int c = 0; c < 2; ++c) {
        EXPECT_DOUBLE_EQ(run.check_summary[c].value[kPullOutValue], 9999.999);
        EXPECT_EQ(run.check_summary[c].flag[kPullOutRow], 1);
    }
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kShortWallBottomValue], 7.0);
}

TEST_F(PullOut, NoLevelBelowTheShortWallGivesAPageThatSaysWhy) {
    pull_out_design(run);
    design.body_dim[kova::kBodyDs] = 15;  // the short wall reaches the base at -20
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea));
    double fs[2][kLayerTableRows] = {};
    // Returns 0, unlike a mismatch: the check ends normally, but its row fails with the reason on
    // the page.
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), 0);
    EXPECT_TRUE(same_bytes(
        folder.read("DM009NUK.PDT"),
        cp932_lines({"無改良土の抜け出し　　〈常  時〉", kReportHeader, "$1  JJ_NUK01.PFM    JJ_NUK01.PZK",
                     "$0  JJ_NUK05.PFM", "00  10.000", "01  2.000", "10  -20.000", "06  1.2",
                     "07  ＯＵＴ（短壁下端より下に検討深さがない）"})));
    // check_row reads one row of the summary as a single view with value, limit, flag and
    // elevations.
    const kova::CheckRowView row = kova::check_row(run.check_summary[0], kova::kPullOutRow);
    EXPECT_DOUBLE_EQ(row.value, 9999.999);
    EXPECT_DOUBLE_EQ(row.limit, 1.2);
    EXPECT_EQ(row.flag, 1);
    // The row state marks the check as not completed, apart from the failing flag.
    EXPECT_EQ(run.row_state[0][kova::kPullOutRow].note, RowNote::not_completed);
}

TEST_F(PullOut, AMismatchInTheSeismicCaseLeavesTheNormalCaseAsCheckedAndFailsTheSeismicOne) {
    pull_out_design(run);
    design.seismic_sw = 2;
    design.cst_value.PullOutPitch = 0;
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    std::vector<ProfileSeaEntry> sea = {{3, -8, -13, 10, 70}, {4, -13, -20, 100, 160}};
    // This time the second block, the one the seismic case reads, is the one that does not line
    // up.
    folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea) + pressure_profile_block(kLand, sea));
    double fs[2][kLayerTableRows] = {};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), -1);
    // The captured message is drained and not compared; only the outcome matters here.
    testing::internal::GetCapturedStderr();
    // The normal page is still written, because the normal case was checked before the seismic
    // block failed.
    EXPECT_TRUE(folder.exists("DM009NUK.PDT"));
    EXPECT_NE(folder.read("DM109NUK.PDT").find(cp932_lines({"07  ＯＵＴ（受働と主働の土層が合わない）"})),
              std::string::npos);
    // The normal case as in the report of both cases: least Fs 3.197 against 1.2.
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kPullOutValue], 3.197);
    EXPECT_EQ(run.check_summary[0].flag[kPullOutRow], 0);
    EXPECT_DOUBLE_EQ(run.check_summary[1].value[kPullOutValue], 9999.999);
    EXPECT_EQ(run.check_summary[1].flag[kPullOutRow], 1);
}

// A level that nothing pushes out (its driving sum 0 or below) has no safety factor and does not govern,
// however its quotient would come out; the levels that have one give the least.
TEST_F(PullOut, ALevelWithoutADrivingForceHasNoFactorAndDoesNotGovern) {
    pull_out_design(run);
    // The clay pushes landward (pa -30, no residual water): the level down to -14 has a driving sum of
    // (-30 - 30) x 0.5 x 3 x 2 = -180, which would give a factor of -3580 / 180.
    const std::vector<ProfileLandEntry> land = {
        {0, 3, -8, 0, 30, 10, 10}, {1, -8, -14, -30, -30, 0, 0}, {2, -14, -20, 60, 90, 10, 10}};
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    folder.put("DAT_ANS.DAT", pressure_profile_block(land, kSea));
    double fs[2][kLayerTableRows];
    for (auto& c : fs)
        for (double& v : c) v = -9999.99;
    // A level without a factor does not fail the run, which still returns 0.
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), 0);

    // Down to -20: ΣPa -180 + 900 = 720, ΣPw 120, R 2570, ΣPp 1890: 4460 / 840 = 5.309.
    const kova::CheckRowView row = kova::check_row(run.check_summary[0], kova::kPullOutRow);
    // 4460 / 840 = 5.3095, cut to 5.309. The first level's negative quotient is never considered
    // as the least.
    EXPECT_DOUBLE_EQ(row.value, 5.309);
    EXPECT_DOUBLE_EQ(row.elevation2, -20.0);
    EXPECT_EQ(row.flag, 0);
    EXPECT_EQ(run.row_state[0][kova::kPullOutRow].note, RowNote::computed);
    EXPECT_DOUBLE_EQ(fs[0][0], -9999.99);  // no factor at the first level
    EXPECT_DOUBLE_EQ(fs[0][1], 5.309);

    // Its block gives the sums and the driving sum instead of a factor, and no comparison.
    const std::string report = folder.read("DM009NUK.PDT");
    // JJ_NUK08 is the block of a level without a factor. Field 03 carries the active sum -180 and
    // field 12 the water sum of 0.
    const std::size_t first =
        report.find(cp932_lines({"$0  JJ_NUK08.PFM", "00  1", "01  3250.000", "02   330.000", "03  -180.000",
                                 "12     0.000", "10  -11.000"}));
    ASSERT_NE(first, std::string::npos) << report;
    // The next level has a factor and is the last, so it uses JJ_NUK07 as before. The text between
    // the two blocks belongs to the first level.
    const std::size_t second = report.find(cp932("$0  JJ_NUK07.PFM"));
    ASSERT_NE(second, std::string::npos);
    const std::string block = report.substr(first, second - first);
    // Field 14 gives the driving sum, and the level is still judged O.K.
    EXPECT_NE(block.find(cp932_lines({"35    0.000", "14  -180.000", "07  Ｏ.Ｋ."})), std::string::npos)
        << block;
    // Searching with the line break in front matches only field numbers at the start of a line,
    // never digits inside a value.
    for (const char* field : {"\r\n04  ", "\r\n05  ", "\r\n06  "})
        EXPECT_EQ(block.find(field), std::string::npos) << field;
    EXPECT_NE(report.find(cp932_lines({"04     5.309"})), std::string::npos);
    // JJ_NUK10 appears only when no level has a factor, as the next test shows.
    EXPECT_EQ(report.find(cp932("JJ_NUK10")), std::string::npos);
}

// Where nothing pushes the soil out at any level, the check is satisfied without a factor: every level
// says so, the page ends with the verdict, and the summary row holds the value that stands for no factor
// with the flag 0 and the depth the check went down to.
TEST_F(PullOut, NothingPushingAtAnyLevelSatisfiesTheCheckWithoutAFactor) {
    pull_out_design(run);
    design.seismic_sw = 2;
    const std::vector<ProfileLandEntry> land = {
        {0, 3, -8, 0, 0, 0, 0}, {1, -8, -14, 0, 0, 0, 0}, {2, -14, -20, 0, 0, 0, 0}};
    kova::test::EngineFolder folder;
    CurrentFolder in_folder(folder);
    folder.put("DAT_ANS.DAT", pressure_profile_block(land, kSea) + pressure_profile_block(land, kSea));
    double fs[2][kLayerTableRows];
    for (auto& c : fs)
        for (double& v : c) v = -9999.99;
    EXPECT_EQ(run_pull_out_check(run, 10, land_layers, fs), 0);

    const std::string report = folder.read("DM009NUK.PDT");
    // The search for the 04 field starts here, so only the level blocks are checked, not the
    // fields before them.
    const std::size_t levels = report.find(cp932("$0  JJ_NUK08.PFM"));
    ASSERT_NE(levels, std::string::npos) << report;
    // The second and last level without a factor uses JJ_NUK09, as the last level with one uses
    // JJ_NUK07.
    EXPECT_NE(report.find(cp932("$0  JJ_NUK09.PFM")), std::string::npos);
    EXPECT_EQ(report.find("\r\n04  ", levels), std::string::npos);  // no factor at any level
    EXPECT_TRUE(report.ends_with(
        cp932_lines({"14     0.000", "07  Ｏ.Ｋ.", "$0  JJ_NUK10.PFM", "06  1.2", "07  Ｏ.Ｋ."})))
        << report;
    const kova::CheckRowView normal = kova::check_row(run.check_summary[0], kova::kPullOutRow);
    // kNoSafetyFactorFound stands in for the least factor, yet the flag is 0: the check passes
    // without one.
    EXPECT_DOUBLE_EQ(normal.value, kova::kNoSafetyFactorFound);
    EXPECT_DOUBLE_EQ(normal.elevation1, -11.0);
    EXPECT_DOUBLE_EQ(normal.elevation2, -20.0);
    EXPECT_DOUBLE_EQ(normal.limit, 1.2);
    EXPECT_EQ(normal.flag, 0);
    // The row state tells this outcome apart from a computed factor.
    EXPECT_EQ(run.row_state[0][kova::kPullOutRow].note, RowNote::nothing_acts);
    // The filler stays in both slots because no level wrote a factor.
    EXPECT_EQ(fs[0][0], -9999.99);
    EXPECT_EQ(fs[0][1], -9999.99);

    // The seismic case: the prism's inertia pushes it out, so its levels have factors, R + ΣPp over H.
    const std::string seismic = folder.read("DM109NUK.PDT");
    // JJ_NUK16 is the seismic counterpart of JJ_NUK06, the block of a level with a factor.
    EXPECT_NE(seismic.find(cp932("$0  JJ_NUK16.PFM")), std::string::npos);
    EXPECT_EQ(seismic.find(cp932("JJ_NUK10")), std::string::npos);
    EXPECT_EQ(run.row_state[1][kova::kPullOutRow].note, RowNote::computed);
    // 3580 / 162 = 22.0987, and cutting keeps 22.098 where rounding would give 22.099.
    EXPECT_DOUBLE_EQ(fs[1][0], 22.098);  // 3580 / 162, cut
}

// Fixture for the failures that end the run instead of returning a value.
class PullOutFailure : public QuestalTest {};

// failure_of runs the call and captures how the run ended; says checks its message.
TEST_F(PullOutFailure, MissingOrDamagedProfileAndEndlessPitchEndTheRun) {
    pull_out_design(run);
    double fs[2][kLayerTableRows] = {};
    {
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        // With no DAT_ANS.DAT in the folder, the run ends before any page is written.
        EXPECT_TRUE(failure_of([&] {
                        run_pull_out_check(run, 10, land_layers, fs);
                    }).says("計算結果ファイル (DAT_ANS.DAT) が見つかりません。"));
    }
    {
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        std::string bytes = pressure_profile_block(kLand, kSea);
        // Dropping the last 8 bytes leaves a block the reader rejects as malformed.
        folder.put("DAT_ANS.DAT", bytes.substr(0, bytes.size() - 8));
        EXPECT_TRUE(failure_of([&] {
                        run_pull_out_check(run, 10, land_layers, fs);
                    }).says("DAT_ANS.DAT) の内容が正しくありません。"));
    }
    {
        kova::test::EngineFolder folder;
        CurrentFolder in_folder(folder);
        folder.put("DAT_ANS.DAT", pressure_profile_block(kLand, kSea));
        // With this pitch, splitting from -11 down to -20 needs more levels than the subdivision
        // allows.
        design.cst_value.PullOutPitch = 0.0001;
        EXPECT_TRUE(failure_of([&] {
                        run_pull_out_check(run, 10, land_layers, fs);
                    }).says("分割数が上限を超えました"));
    }
    // The pitch is reset so that only the block type causes the last failure.
    design.cst_value.PullOutPitch = 0;
    design.wall_blk[0].type = kBlockImprovedPolygon;  // no rectangle: no short-wall bottom
    EXPECT_TRUE(failure_of([&] {
                    run_pull_out_check(run, 10, land_layers, fs);
                }).says("短壁下端の標高 が計算できません"));
}

}  // namespace
