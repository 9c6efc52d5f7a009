// QUESTAL run on fixture files for the shapes with shear, pull-out and internal-stress checks: the
// results reach the fourth stage and the verdict table, and the told cases leave the run going. The
// calculation files come from the design's own writer; the stage is the sample third stage (q1 150.25
// and 330, q2 69.991 and 0, reaction widths 10 and 7.5, V = 30 and F = -5 in both cases).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/questal/questal_run.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/questal/questal_fixtures.h"

namespace {
using namespace kova::test;

// The improved rectangle (0, -20), 10 x 15, gamma' 8, under the check point (3, -2): the plane at
// L = 1.268 (normal) and 0.483 (seismic), Z = 15 (as in the shear check's own tests).
std::unique_ptr<kova::DesignData> checked_design(int shape, int seismic_sw) {
    auto d = new_design();
    d->seismic_sw = seismic_sw;
    d->improve_type = shape;
    d->improve_ratio = 80;
    d->allow_stress[kova::kAllowCompressive] = {200, 300};
    d->allow_stress[kova::kAllowShear] = {50, 75};
    d->allow_stress[kova::kDesignStrength] = {150, 200};
    d->body_dim = {0, -5, 10, 0, 0, 6, 2, 4, 9, 3, 1, 2};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "KAIRYO", 0, -20, 10, 15, 18, 8, 18);
    d->blk_label[0] = 1;
    d->check_pt[kova::kNormalCase] = {3, -2, 2, 0, 120, 0};
    d->check_pt[kova::kSeismicCase] = {3, -2, 2, 10, 120, 0};
    d->cst_value.ToeRestraintOption = 1;
    return d;
}

// Boxes of every caption are seen through the message pipe.
EngineRun run_questal(const EngineFolder& folder) {
    RunOptions options;
    options.message_pipe = true;
    return run_engine(kQuestal, folder, options);
}

TEST(QuestalChecksRun, BlockFormShearOfBothCases) {
    EngineFolder folder;
    auto d = checked_design(kova::kBlockForm, 2);
    put_questal_inputs(folder, *d, *sample_third_stage());
    EngineRun run = run_questal(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(run.boxes.empty()) << run.out;

    // Normal: W = 1.268 x 15 x 8 = 152.16; qL = 8.732 x 80.259 / 10 + 69.991 = 140.073;
    // A = 290.323 x 0.5 x 1.268 = 184.065; tau = (184.065 - 152.16 + 5 - 30) / 15 = 0.4603 -> 0.460.
    // Seismic: W = 57.96; qL = 7.017 x 330 / 7.5 = 308.748; A = 638.748 x 0.5 x 0.483 = 154.258;
    // tau = (154.258 - 57.96 + 5 - 30) / 15 = 4.7532 -> 4.753.
    std::string ans = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(ans.size(), 5600u);
    EXPECT_DOUBLE_EQ(double_at(ans, 5152), 0.46);
    EXPECT_DOUBLE_EQ(double_at(ans, 5160), 4.753);
    EXPECT_EQ(double_at(ans, 5168), -9999.99);  // no short wall
    EXPECT_EQ(double_at(ans, 5184), -9999.99);  // no pull-out
    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[kova::kShearRow], "0.460000,50.000000,0");
    EXPECT_EQ(lines[kova::kCheckRows + kova::kShearRow], "4.753000,75.000000,0");
    EXPECT_EQ(lines[kova::kShortWallShearRow],
              "0.000000,50.000000,0");  // no short wall; the line repeats the shear limit
    EXPECT_TRUE(folder.exists("DM008SEN.PDT"));
    EXPECT_TRUE(folder.exists("DM108SEN.PDT"));
    EXPECT_TRUE(folder.exists("DMMCALAS.PDT"));
}

TEST(QuestalChecksRun, CaseWithoutAPlaneIsToldAndTheRunGoesOn) {
    EngineFolder folder;
    auto d = checked_design(kova::kBlockForm, 2);
    d->body_dim[kova::kBodyB] = 1.0;  // the normal plane (1.268) lies beyond B
    put_questal_inputs(folder, *d, *sample_third_stage());
    EngineRun run = run_questal(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "せん断応力度");
    EXPECT_EQ(run.boxes[0].text, "改良体内にせん断面がありません。");
    EXPECT_NE(folder.read("DM008SEN.PDT").find(cp932("24  検討なし（改良体内にせん断面がない）")),
              std::string::npos);
    EXPECT_NE(folder.read("DMMCALAS.PDT").find(cp932_lines({"14  検討なし 改良体内にせん断面がない"})),
              std::string::npos);
    EXPECT_TRUE(folder.exists("DM108SEN.PDT"));
    std::string ans = folder.read("CAL_ANS.DAT");
    EXPECT_EQ(double_at(ans, 5152), -9999.99);
    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    EXPECT_EQ(lines[kova::kShearRow], "0.000000,0.000000,0");  // as the external-stability engine left it
    EXPECT_EQ(lines[kova::kCheckRows + kova::kShearRow], "4.753000,75.000000,0");
    EXPECT_TRUE(folder.exists("CAL_HEN.DAT"));
}

// Wall form, normal case: Ds 6 (short-wall bottom -11), Ll 3, Ls 2, Dl 9, Bl1 1, Bl2 2, a wall block
// (0, -5), 6 x 3, gamma' 20. The land layers: 1 clay (c0 20, k 1, gamma' 8), 2 sand (gamma' 9).
std::unique_ptr<ResultantsThirdStage> wall_stage() {
    auto stage = sample_third_stage();
    LayerRow* land = stage->second.land_layers;
    std::memset(land, 0, sizeof stage->second.land_layers);
    stage->second.land_layer_cnt = 4;
    land[0].top = 999.99;
    land[1] = {-8, 18, 8, 1, 0, 0, 20, 1, 0, 0, 0, 0, 0};
    land[2] = {-14, 19, 9, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0};
    land[3].top = -20;
    return stage;
}

const std::vector<ProfileLandEntry> kWallRunLandProfile = {
    {0, 3, -8, 0, 30, 10, 10}, {1, -8, -14, 30, 60, 10, 10}, {2, -14, -20, 60, 90, 10, 10}};
const std::vector<ProfileSeaEntry> kWallRunSeaProfile = {{3, -8, -14, 10, 70}, {4, -14, -20, 100, 160}};

TEST(QuestalChecksRun, WallFormShearShortWallAndPullOut) {
    EngineFolder folder;
    auto d = checked_design(kova::kWallForm, 0);
    rectangle(*d, 1, kova::kBlockRectangle, "WALL", 0, -5, 6, 3, 30, 20, 30);
    d->blk_label[1] = 2;
    put_questal_inputs(folder, *d, *wall_stage());
    folder.put("DAT_ANS.DAT", pressure_profile_block(kWallRunLandProfile, kWallRunSeaProfile));
    EngineRun run = run_questal(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(run.boxes.empty()) << run.out;

    // Long wall: W = 91.296 + 5.146 + 76.08 = 172.522, Z = 11.4; A = 290.323 x 0.5 x 1.268 x 0.6 = 110.439;
    // tau = (110.439 - 172.522 + 5 - 30) / 11.4 = -7.6388 -> -7.639.
    // Short wall: (43.924 + 60 + 48) x 2 / 12 = 25.321.
    // Pull-out (B 10, Ls 2, no pitch): Fs 9.546 at -14 and 3.197 at -20.
    std::string ans = folder.read("CAL_ANS.DAT");
    EXPECT_DOUBLE_EQ(double_at(ans, 5152), -7.639);
    EXPECT_DOUBLE_EQ(double_at(ans, 5168), 25.321);
    EXPECT_EQ(double_at(ans, 5176), -9999.99);
    EXPECT_DOUBLE_EQ(double_at(ans, 5184), 9.546);
    EXPECT_DOUBLE_EQ(double_at(ans, 5192), 3.197);
    EXPECT_EQ(double_at(ans, 5200), -9999.99);
    EXPECT_EQ(double_at(ans, 5384), -9999.99);
    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    EXPECT_EQ(lines[kova::kShearRow], "-7.639000,50.000000,0");
    EXPECT_EQ(lines[kova::kShortWallShearRow], "25.321000,50.000000,0");
    EXPECT_EQ(lines[kova::kPullOutRow], "3.197000,-11.000000,-20.000000,1.200000,0");
    EXPECT_EQ(lines[kova::kCheckRows + kova::kPullOutRow], "9999.999000,0.000000,0.000000,0.000000,0");
    EXPECT_TRUE(folder.exists("DM009NUK.PDT"));
}

TEST(QuestalChecksRun, PullOutLayerMismatchIsToldAndTheRunGoesOn) {
    EngineFolder folder;
    auto d = checked_design(kova::kWallForm, 0);
    put_questal_inputs(folder, *d, *wall_stage());
    std::vector<ProfileSeaEntry> sea = {{3, -8, -13, 10, 70}, {4, -13, -20, 100, 160}};
    folder.put("DAT_ANS.DAT", pressure_profile_block(kWallRunLandProfile, sea));
    EngineRun run = run_questal(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_EQ(run.boxes[0].text, "受働と主働の土層が合いません、抜け出しの検討を終了します。");
    EXPECT_NE(folder.read("DM009NUK.PDT").find(cp932("07  ＯＵＴ（受働と主働の土層が合わない）")),
              std::string::npos);
    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    // The check could not be made: not satisfied, against the safety factor it required; the summary
    // says so in place of a value, with the required factor and the reason.
    EXPECT_EQ(lines[kova::kPullOutRow], "9999.999000,0.000000,0.000000,1.200000,1");
    EXPECT_TRUE(folder.exists("CAL_HEN.DAT"));
    std::string summary = folder.read("DMMCALAS.PDT");
    EXPECT_NE(summary.find(cp932_lines({"19        ―", "20        ―", "18  算定できません", "21   1.2"})),
              std::string::npos);
    EXPECT_NE(summary.find(cp932_lines({"22  OUT 受働と主働の土層が合わない"})), std::string::npos);
}

TEST(QuestalChecksRun, TangentCirclesInternalStress) {
    EngineFolder folder;
    auto d = checked_design(kova::kTangentCircles, 2);
    rectangle(*d, 1, kova::kBlockRectangle, "WALL", 0, -5, 6, 3, 30, 20, 30);
    d->blk_label[1] = 2;
    put_questal_inputs(folder, *d, *sample_third_stage());
    EngineRun run = run_questal(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(run.boxes.empty()) << run.out;
    // Normal: P' = 60 + 43.924 = 103.924 < q1 151.009: sigma = 151.009 / 0.8 = 188.761 > 150.
    // Seismic: P' = 60 + 42.788 < q1 200.5: sigma = 250.625 > 200.
    std::string ans = folder.read("CAL_ANS.DAT");
    EXPECT_DOUBLE_EQ(double_at(ans, 5584), 188.761);
    EXPECT_DOUBLE_EQ(double_at(ans, 5592), 250.625);
    EXPECT_EQ(double_at(ans, 5136), -9999.99);  // no toe pressure for tangent circles
    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    EXPECT_EQ(lines[kova::kInternalStressRow], "188.761000,150.000000,1");
    EXPECT_EQ(lines[kova::kCheckRows + kova::kInternalStressRow], "250.625000,200.000000,1");
    EXPECT_EQ(lines[kova::kToePressureRow], "0.000000,0.000000,0");
    EXPECT_TRUE(folder.exists("DM008ORK.PDT"));
    EXPECT_TRUE(folder.exists("DM108ORK.PDT"));
}

}  // namespace
