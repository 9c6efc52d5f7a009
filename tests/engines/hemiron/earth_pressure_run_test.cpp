// The run: its starting state and case range in-process, and the program in a folder of calculation
// files.
#include "engines/hemiron/earth_pressure_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using namespace kova::test;

struct Range {
    std::int32_t seismic_sw, first, end;
};

class CaseRange : public HemironTest, public ::testing::WithParamInterface<Range> {};

TEST_P(CaseRange, FollowsTheSeismicSwitch) {
    reset_all();
    design.seismic_sw = GetParam().seismic_sw;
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

class UnusedInputs : public HemironTest, public ::testing::WithParamInterface<Unused> {};

TEST_P(UnusedInputs, AreClearedForTheGroundSurfaceInUse) {
    reset_all();
    design.grd_arb = GetParam().grd_arb;
    design.seismic_sw = GetParam().seismic_sw;
    design.surf_angle = 5.0;
    design.surf_load[kNormalCase] = 10.0;
    design.surf_load[kSeismicCase] = 7.0;
    clear_unused_inputs();
    EXPECT_EQ(design.surf_angle, GetParam().surf_angle);
    EXPECT_EQ(design.surf_load[kSeismicCase], GetParam().seismic_surf_load);
    EXPECT_EQ(design.surf_load[kNormalCase], 10.0);
}

INSTANTIATE_TEST_SUITE_P(GroundAndCases, UnusedInputs,
                         ::testing::Values(Unused{1, 0, 0.0, 7.0}, Unused{1, 2, 0.0, 7.0},
                                           Unused{0, 0, 5.0, 0.0}, Unused{0, 2, 5.0, 7.0},
                                           Unused{2, 0, 5.0, 7.0}));

class RunState : public HemironTest {};

TEST_F(RunState, StartsWithUnsetRowsEmptyTablesAndTheFixedOnesOfTheSeaRows) {
    reset_all();
    run.earth_pressure.land_start = run.earth_pressure.rwl_row = run.earth_pressure.sea_start =
        run.earth_pressure.surcharge_ref_row = run.sea_lwl_row = 3;
    run.earth_pressure.land_row_cnt = run.earth_pressure.sea_row_cnt = run.earth_pressure.ground_pt_cnt = 5;
    run.piece_cnt[0] = run.piece_cnt[1] = 4;
    run.earth_pressure.land_rows[24].top = 1.0;
    run.earth_pressure.sea_rows[3].always_one = 0;
    run.earth_pressure.sea_rows[3].top = 2.0;
    run.earth_pressure.passive_results[0].p_h[1] = 3.0;
    run.force_pieces[49].force = 4.0;
    run.earth_pressure.ground_profile[79].elevation = 5.0;
    run.earth_pressure.pressure_common.other_x_arm[1] = 6.0;
    run = HemironRun{};
    for (std::int32_t v :
         {run.earth_pressure.land_start, run.earth_pressure.rwl_row, run.earth_pressure.sea_start,
          run.earth_pressure.surcharge_ref_row, run.sea_lwl_row})
        EXPECT_EQ(v, -1);
    for (std::int32_t v : {run.earth_pressure.land_row_cnt, run.earth_pressure.sea_row_cnt,
                           run.earth_pressure.ground_pt_cnt, run.piece_cnt[0], run.piece_cnt[1]})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(run.earth_pressure.land_rows[24].top, 0.0);
    EXPECT_EQ(run.earth_pressure.sea_rows[3].top, 0.0);
    for (const SeaWorkRow& w : run.earth_pressure.sea_rows) EXPECT_EQ(w.always_one, 1);
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_h[1], 0.0);
    EXPECT_EQ(run.force_pieces[49].force, 0.0);
    EXPECT_EQ(run.earth_pressure.ground_profile[79].elevation, 0.0);
    EXPECT_EQ(run.earth_pressure.pressure_common.other_x_arm[1], 0.0);
}

// The program in a folder holding the calculation files of a design.
class HemironProgram : public ::testing::Test {
  protected:
    EngineRun run() { return run_engine(KOVA_HEMIRON_PROGRAM, folder_, {}); }
    void put_block_engine_stage() {
        stage_ = {};
        stage_.record[0].eff_weight = 700.25;
        stage_.record[1].hydrodynamic = 12.5;
        folder_.put("CAL_ANS.DAT", record_bytes(stage_));
    }
    EngineFolder folder_;
    ResultantsFirstStage stage_{};
};

TEST_F(HemironProgram, WithoutTheResultantsFileItSaysSoOnStandardErrorAndEndsWithOne) {
    write_calc_files(*straight_ground(), folder_.path());
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.boxes.empty());
    // Console text is UTF-8, on standard error with the engines' other messages.
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, "--- ERROR ---\n\n    計算結果ファイル (CAL_ANS.DAT) が見つかりません。\n\n");
    EXPECT_FALSE(folder_.exists("DAT_ANS.DAT"));
}

TEST_F(HemironProgram, TheInputChecksComeBeforeTheResultantsFileAndTheLevelChecksAfterIt) {
    auto d = straight_ground();
    d->soil_layer[kova::kActiveSide][2].top = -5.0;
    write_calc_files(*d, folder_.path());
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].caption, "error");
    EXPECT_EQ(r.boxes[0].text, "(ERROR)-陸側の土層の標高が逆転しています.");

    d = straight_ground();
    d->tide_level[kRwl] = -30.0;
    write_calc_files(*d, folder_.path());
    r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(r.boxes.empty());  // the missing resultants file is met first

    put_block_engine_stage();
    r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, "(ERROR)-陸側の土層内に残留水位がありません.");
    EXPECT_TRUE(same_bytes(folder_.read("CAL_ANS.DAT"), record_bytes(stage_)));
}

TEST_F(HemironProgram, AShortResultantsFileIsRefusedWithABox) {
    write_calc_files(*straight_ground(), folder_.path());
    folder_.put("CAL_ANS.DAT", std::string(100, '\0'));
    EngineRun r = run();
    EXPECT_EQ(r.exit_code, 1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].text, "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。");
}

// A design that passes the soil profile runs through both cases: every result file is there, the
// block engine's slots of the resultants are kept, and each force table's totals are the slots of
// its kind in "CAL_ANS.DAT".
TEST_F(HemironProgram, BothDesignsRunThroughEveryCaseAndLeaveTheirFiles) {
    for (auto make_design : {straight_ground, arbitrary_ground}) {
        auto d = make_design();
        d->seismic_sw = 2;
        d->seismic_coef.design_ep = 0.15;
        write_calc_files(*d, folder_.path());
        put_block_engine_stage();
        EngineRun r = run();
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(r.boxes.empty());
        const std::string cal = folder_.read("CAL_ANS.DAT");
        ASSERT_EQ(cal.size(), 5040u);
        ResultantRecord rec[2];
        std::memcpy(rec, cal.data() + 128, sizeof rec);
        EXPECT_EQ(rec[0].eff_weight, 700.25);
        EXPECT_EQ(rec[1].hydrodynamic, 12.5);
        for (const char* name :
             {"DAT_SYU1.DAT", "DAT_SYU2.DAT", "DAT_EKI2.DAT", "DAT_JYU1.DAT", "DAT_JYU2.DAT", "DAT_ENT1.DAT",
              "DAT_ENT2.DAT", "DAT_ENT3.DAT", "DAT_ENT4.DAT", "DAT_SUI1.DAT", "DAT_SUI2.DAT"}) {
            EXPECT_EQ(folder_.read(name).size(), 3220u) << name;
        }
        EXPECT_EQ(folder_.read("DAT_PRN1.DAT").size(), 32684u);
        EXPECT_EQ(folder_.read("DAT_PRN2.DAT").size(), 32684u);
        EXPECT_TRUE(folder_.exists("DMMATOME.PDT"));
        EXPECT_TRUE(folder_.exists("D_MATOME.PFM"));
        EXPECT_TRUE(folder_.exists("CAL_ANS.TXT"));
    }
}

// Sand (phi 30, 18 / 10 kN/m3) on both sides; the land side from the ground top 0.0 (= R.W.L. = L.W.L.,
// so no residual water) down to the base -10, the sea side from the seabed -5; wall friction 15
// degrees, surcharge 10 (seismic 5), improved body 10 wide.
std::unique_ptr<DesignData> sand_design() {
    auto d = earth_pressure_design();
    d->seismic_sw = 2;
    d->water_gamma = 10.0;
    kova::test::soil_layers(*d, kova::kActiveSide, {sand_layer(0.0, 18.0, 10.0, 30.0)});
    kova::test::soil_layers(*d, kova::kPassiveSide, {sand_layer(-5.0, 18.0, 10.0, 30.0)});
    improved_rectangle(*d, 0, 0.0, -10.0, 10.0, 10.0);
    d->surf_load = {10.0, 5.0};
    d->seismic_coef.design_ep = 0.15;
    d->seismic_coef.apparent = 0.15;
    return d;
}

TEST_F(HemironProgram, AHandCheckedDesign) {
    write_calc_files(*sand_design(), folder_.path());
    put_block_engine_stage();
    EngineRun r = run();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ResultantRecord rec[2];
    std::memcpy(rec, folder_.read("CAL_ANS.DAT").data() + 128, sizeof rec);
    // Land rows 0 to -5 and -5 to -10 (the seabed line), submerged from the R.W.L. 0.0: overburden
    // 0, 50, 100. Kh 0.2911: 0.2911 x 10 = 2.911, x 60 = 17.466, x 110 = 32.021. Pieces about the sea
    // base -10: 0.5 x 2.911 x 5 = 7.278 (arm 10 - 1.667 = 8.333, moment 60.648), 0.5 x 17.466 x 5 =
    // 43.665 (arm 6.667, 291.115), 43.665 (arm 3.333, 145.535), 0.5 x 32.021 x 5 = 80.052 (arm 1.667,
    // 133.447).
    EXPECT_DOUBLE_EQ(rec[0].active_h, 7.278 + 43.665 + 43.665 + 80.052);
    EXPECT_DOUBLE_EQ(rec[0].active_h_moment, 60.648 + 291.115 + 145.535 + 133.447);
    // Kv 0.0780: 0.78, 4.68, 8.58; 0.5 x 5 x (0.78 + 4.68 + 4.68 + 8.58) = 46.8 at the base width 10
    EXPECT_DOUBLE_EQ(rec[0].active_v, 1.95 + 11.7 + 11.7 + 21.45);
    EXPECT_DOUBLE_EQ(rec[0].active_v_moment, 19.5 + 117.0 + 117.0 + 214.5);
    // Sea row -5 to -10: Kh 4.8069 x 50 = 240.345 at the bottom: 0.5 x 240.345 x 5 = 600.862 at arm
    // 1.667 (1001.637); Kv -1.2880 x 50 = -64.4: -161.0
    EXPECT_DOUBLE_EQ(rec[0].passive_h, 600.862);
    EXPECT_DOUBLE_EQ(rec[0].passive_h_moment, 1001.637);
    EXPECT_DOUBLE_EQ(rec[0].passive_v, -161.0);
    EXPECT_EQ(rec[0].residual_water, 0.0);
    // Seismic: k 0.15 below the R.W.L., theta 8.5; Kh 0.3930: 0.3930 x 5 = 1.965, x 55 = 21.615,
    // x 105 = 41.265; 0.5 x 5 x (1.965, 21.615, 21.615, 41.265) = 4.912, 54.038, 54.038, 103.162
    EXPECT_DOUBLE_EQ(rec[1].active_h, 4.912 + 54.038 + 54.038 + 103.162);

    // The intensities in the pressure profile: land rows 1 and 2, then the sea row.
    const std::string profile = folder_.read("DAT_ANS.DAT");
    ASSERT_EQ(profile.size(), 2 * (4 + 2 * 52 + 4 + 36u));
    EXPECT_EQ(double_at(profile, 4 + 4 + 16), 2.911);
    EXPECT_EQ(double_at(profile, 4 + 4 + 24), 17.466);
    EXPECT_EQ(double_at(profile, 4 + 52 + 4 + 24), 32.021);
    EXPECT_EQ(double_at(profile, 4 + 104 + 4 + 4 + 24), 240.345);
}

// A ground surface inclined more steeply than the friction angle: the root of the active coefficient is
// negative and the user is asked whether to go on with 0.
TEST_F(HemironProgram, ANegativeRootAsksWhetherToGoOn) {
    auto d = sand_design();
    d->seismic_sw = 0;
    d->surf_angle = 35.0;
    write_calc_files(*d, folder_.path());
    put_block_engine_stage();
    EngineRun no = run();
    EXPECT_EQ(no.exit_code, 1);
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].caption, "waring");
    EXPECT_EQ(no.boxes[0].text,
              "主働土圧係数計算式の√内が負の値になりました\\n\\n    0.0として計算を続行しますか？");
    EXPECT_FALSE(folder_.exists("CAL_ANS.TXT"));

    RunOptions yes;
    yes.message_answer = "yes";
    EngineRun on = run_engine(KOVA_HEMIRON_PROGRAM, folder_, yes);
    EXPECT_EQ(on.exit_code, 0);
    // X = 0 gives K cos 15 = cos2 30 = 0.75 at every level (both coefficients of both ends ask)
    EXPECT_EQ(on.boxes.size(), 8u);
    ResultantRecord rec[2];
    std::memcpy(rec, folder_.read("CAL_ANS.DAT").data() + 128, sizeof rec);
    // 0.75 x (10 / cos 35) = 9.156 at the top; 0.75 x (50 + 12.208) = 46.656; 0.75 x 112.208 = 84.156
    EXPECT_DOUBLE_EQ(rec[0].active_h, 22.89 + 116.64 + 116.64 + 210.39);
}

}  // namespace
