// The run: its starting state and case range in-process, and the program in a folder of calculation
// files.
#include "engines/hemiron/earth_pressure_run.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

namespace {
using namespace hemiron_test;
using namespace kova::test;

struct Range {
    std::int32_t seismic_sw, first, end;
};

class CaseRange : public ::testing::TestWithParam<Range> {};

TEST_P(CaseRange, FollowsTheSeismicSwitch) {
    reset_all();
    seismic_sw = GetParam().seismic_sw;
    std::int32_t first = -9, end = -9;
    get_case_range(first, end);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Switches, CaseRange,
                         ::testing::Values(Range{0, 0, 1}, Range{1, 1, 2}, Range{2, 0, 2}, Range{7, 0, 2}));

struct Unused {
    std::int32_t grd_arb, seismic_sw;
    double surf_angle, seismic_surf_load;  // after
};

class UnusedInputs : public ::testing::TestWithParam<Unused> {};

TEST_P(UnusedInputs, AreClearedForTheGroundSurfaceInUse) {
    reset_all();
    grd_arb = GetParam().grd_arb;
    seismic_sw = GetParam().seismic_sw;
    surf_angle = 5.0;
    surf_load[0] = 10.0;
    surf_load[1] = 7.0;
    clear_unused_inputs();
    EXPECT_EQ(surf_angle, GetParam().surf_angle);
    EXPECT_EQ(surf_load[1], GetParam().seismic_surf_load);
    EXPECT_EQ(surf_load[0], 10.0);
}

INSTANTIATE_TEST_SUITE_P(GroundAndCases, UnusedInputs,
                         ::testing::Values(Unused{1, 0, 0.0, 7.0}, Unused{1, 2, 0.0, 7.0},
                                           Unused{0, 0, 5.0, 0.0}, Unused{0, 2, 5.0, 7.0},
                                           Unused{2, 0, 5.0, 7.0}));

TEST(RunState, StartsWithUnsetRowsEmptyTablesAndTheFixedOnesOfTheSeaRows) {
    reset_all();
    land_start = rwl_row = sea_start = surcharge_ref_row = sea_lwl_row = 3;
    land_row_cnt = sea_row_cnt = ground_pt_cnt = 5;
    piece_cnt[0] = piece_cnt[1] = 4;
    land_rows[24].top = 1.0;
    sea_rows[3].always_one = 0;
    sea_rows[3].top = 2.0;
    passive_results[0].p_h[1] = 3.0;
    force_pieces[49].force = 4.0;
    ground_profile[79].elevation = 5.0;
    pressure_common.other_x_arm[1] = 6.0;
    reset_run_state();
    clear_layer_tables();
    for (std::int32_t v : {land_start, rwl_row, sea_start, surcharge_ref_row, sea_lwl_row}) EXPECT_EQ(v, -1);
    for (std::int32_t v : {land_row_cnt, sea_row_cnt, ground_pt_cnt, piece_cnt[0], piece_cnt[1]})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(land_rows[24].top, 0.0);
    EXPECT_EQ(sea_rows[3].top, 0.0);
    for (const SeaWorkRow& w : sea_rows) EXPECT_EQ(w.always_one, 1);
    EXPECT_EQ(passive_results[0].p_h[1], 0.0);
    EXPECT_EQ(force_pieces[49].force, 0.0);
    EXPECT_EQ(ground_profile[79].elevation, 0.0);
    EXPECT_EQ(pressure_common.other_x_arm[1], 0.0);
}

// The program in a folder holding the calculation files of the current design.
class HemironProgram : public ::testing::Test {
  protected:
    EngineRun run() { return run_engine(KOVA_HEMIRON_PROGRAM, folder_, {}); }
    void put_block_engine_stage() {
        stage_ = {};
        stage_.record[0].eff_weight = 700.25;
        stage_.record[1].hydrodynamic = 12.5;
        folder_.put("CAL_ANS.DAT", first_stage_bytes(stage_));
    }
    EngineFolder folder_;
    ResultantsFirstStage stage_{};
};

TEST_F(HemironProgram, WithoutTheResultantsFileItSaysSoOnTheConsoleAndEndsWithOne) {
    straight_ground_design();
    put_calc_files(folder_);
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(r.out,
              "--- ERROR ---\n\n" + cp932("    計算結果ファイル (CAL_ANS.DAT) が見つかりません。") + "\n\n");
    EXPECT_FALSE(folder_.exists("DAT_ANS.DAT"));
}

TEST_F(HemironProgram, TheInputChecksComeBeforeTheResultantsFileAndTheLevelChecksAfterIt) {
    straight_ground_design();
    soil_layer[kSideActive][2].top = -5.0;
    put_calc_files(folder_);
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].caption, "error");
    EXPECT_EQ(r.boxes[0].text, "(ERROR)-陸側の土層の標高が逆転しています.");

    straight_ground_design();
    tide_level[2] = -30.0;
    put_calc_files(folder_);
    r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.boxes.empty());  // the missing resultants file is met first

    put_block_engine_stage();
    r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, "(ERROR)-陸側の土層内に残留水位がありません.");
    EXPECT_TRUE(same_bytes(folder_.read("CAL_ANS.DAT"), first_stage_bytes(stage_)));
}

TEST_F(HemironProgram, AShortResultantsFileIsRefusedWithABox) {
    straight_ground_design();
    put_calc_files(folder_);
    folder_.put("CAL_ANS.DAT", std::string(100, '\0'));
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, "(ERROR)-計算結果ファイル(CAL_ANS.DAT)が読み込めません.");
}

// Until the case calculations are part of the program, a design that passes the soil profile is
// refused at the first of them, and nothing of the block engine's output is touched.
TEST_F(HemironProgram, ADesignThatNeedsTheCaseCalculationsIsRefusedWithoutTouchingTheResultants) {
    for (auto design : {straight_ground_design, arbitrary_ground_design}) {
        design();
        put_calc_files(folder_);
        put_block_engine_stage();
        EngineRun r = run();
        EXPECT_EQ(r.exit_code, 1);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].caption, "error");
        EXPECT_EQ(r.boxes[0].text, "(ERROR)-土圧の計算処理が組み込まれていないため計算できません.");
        EXPECT_TRUE(same_bytes(folder_.read("CAL_ANS.DAT"), first_stage_bytes(stage_)));
        EXPECT_FALSE(folder_.exists("CAL_ANS.TXT"));
        EXPECT_FALSE(folder_.exists("DAT_PRN1.DAT"));
        EXPECT_FALSE(folder_.exists("DAT_SYU1.DAT"));
    }
}

}  // namespace
