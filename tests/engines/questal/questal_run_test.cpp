// QUESTAL run in a folder of fixture files: the fourth stage, the final text twin, the check summary
// read and written again, the eccentric-load data worked by hand, and the runs that are refused.
#include "engines/questal/questal_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/dorivex/fixture_files.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova::engine;

namespace {
using namespace kova::test;

// Seabed -10, cohesion datum -5; bearing layer γ 18, Co 20, K 2. Tangent circles (shape 2) check the
// internal stress alone, which without blocks or check point is q1 over a ratio of 100 %.
// The custom data: K0 0.5, the toe restraint option 0.
std::unique_ptr<kova::DesignData> conditions(int shape, bool seismic) {
    auto d = blank_design();
    d->seismic_sw = seismic ? 2 : 0;
    d->improve_type = shape;
    // A ratio of 100 % passes q1 through unchanged, so the internal stress equals the summary's q1
    // (151.009 / 1.00).
    d->improve_ratio = 100;
    d->coh_datum = -5;
    d->allow_stress[kova::kAllowCompressive] = {200, 300};  // compressive
    d->bear_layer.gamma = 18;
    d->bear_layer.co = 20;
    d->bear_layer.k_grad = 2;
    d->soil_layer[kova::kPassiveSide][0].top = -10;
    d->cst_value.RestPressureCoefficient = 0.5;
    return d;
}

TEST(QuestalRun, TangentCirclesWriteTheFinalFiles) {
    EngineFolder folder;
    auto stage = sample_third_stage();
    // The stage bytes are taken before the run, so the first 5136 bytes of the fourth stage can be
    // checked against them.
    std::string stage_in = record_bytes(*stage);
    put_questal_inputs(folder, *conditions(kova::kTangentCircles, true), *stage);
    EngineRun run = run_engine(kQuestal, folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());

    // Fourth stage: the third as read, then 56 start values and the internal stress of each case, the
    // q1 of the summary (151.009, 200.5) over 100 %.
    std::string ans = folder.read("CAL_ANS.DAT");
    // 5600 = 5136 bytes of third stage + 56 start values x 8 + 2 internal stresses x 8.
    ASSERT_EQ(ans.size(), 5600u);
    EXPECT_TRUE(ans.substr(0, 5136) == stage_in);
    // Offsets 5136 to 5583 keep the -9999.99 marker because tangent circles run no toe-pressure,
    // shear or pull-out check. The stresses follow at 5584 (normal) and 5592 (seismic).
    for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(double_at(ans, 5136 + 8 * i), -9999.99) << i;
    EXPECT_DOUBLE_EQ(double_at(ans, 5584), 151.009);
    EXPECT_DOUBLE_EQ(double_at(ans, 5592), 200.5);

    // Only the internal-stress rows change: above a design standard strength of 0, so not satisfied.
    std::vector<std::string> summary = external_summary_lines();
    summary[kova::kInternalStressRow] = "151.009000,0.000000,1";
    summary[kova::kCheckRows + kova::kInternalStressRow] = "200.500000,0.000000,1";
    // The comparison covers the whole file, so every row other than the two internal-stress rows
    // must be written back exactly as it was read.
    EXPECT_TRUE(same_bytes(folder.read("CAL_ANZ.DAT"), cp932_lines(summary)));
    EXPECT_TRUE(folder.exists("DM008ORK.PDT"));
    // Tangent circles write the internal-stress report and none of the toe-pressure report.
    EXPECT_FALSE(folder.exists("DM007TAN.PDT"));

    // Each case opens with a quoted title line, followed by its totals and then its moments, each
    // to three decimals. The normal block has 18 lines. The seismic block has 22, adding the
    // inertia and hydrodynamic lines from slots 3 to 5, 8, 19 to 21 and 24.
    EXPECT_TRUE(same_bytes(folder.read("CAL_ANS.TXT"),
                           cp932_lines({"\"常時\"",
                                        "\"有効重量の合力\",1000.000,900.000,100.000",
                                        "\"主働土圧の水平成分合力\",200.000",
                                        "\"主働土圧の鉛直成分合力\",50.000",
                                        "\"残留水圧の合力\",30.000",
                                        "\"受働土圧の水平合力\",40.000",
                                        "\"その他の外力の水平成分合力\",10.001",
                                        "\"その他の外力の鉛直成分合力\",20.000",
                                        "\"主働側側面付着合力\",10.000",
                                        "\"受働側側面付着合力\",-5.000",
                                        "\"有効重量によるモーメント\",5000.000,4500.000,500.000",
                                        "\"主働土圧水平成分によるモーメント\",900.000",
                                        "\"主働土圧の鉛直成分によるモーメント\",600.000",
                                        "\"残留水圧によるモーメント\",120.000",
                                        "\"受働土圧水平成分によるモーメント\",100.000",
                                        "\"その他の外力の水平成分モーメント\",60.000",
                                        "\"その他の外力の鉛直成分モーメント\",150.000",
                                        "\"主働側側面付着力によるモーメント\",80.000",
                                        "\"地震時\"",
                                        "\"有効重量の合力\",1000.000,900.000,100.000",
                                        "\"地震時慣性力の合力\",120.000,100.000,20.000",
                                        "\"主働土圧の水平成分合力\",250.000",
                                        "\"主働土圧の鉛直成分合力\",60.000",
                                        "\"残留水圧の合力\",30.000",
                                        "\"動水圧の合力\",20.000",
                                        "\"受働土圧の水平合力\",40.000",
                                        "\"その他の外力の水平成分合力\",10.000",
                                        "\"その他の外力の鉛直成分合力\",20.000",
                                        "\"主働側側面付着合力\",10.000",
                                        "\"受働側側面付着合力\",-5.000",
                                        "\"有効重量によるモーメント\",5000.000,4500.000,500.000",
                                        "\"地震時慣性力によるモーメント\",800.000,700.000,100.000",
                                        "\"主働土圧水平成分によるモーメント\",1100.000",
                                        "\"主働土圧の鉛直成分によるモーメント\",700.000",
                                        "\"残留水圧によるモーメント\",120.000",
                                        "\"動水圧によるモーメント\",100.000",
                                        "\"受働土圧水平成分によるモーメント\",100.000",
                                        "\"その他の外力の水平成分モーメント\",60.000",
                                        "\"その他の外力の鉛直成分モーメント\",150.000",
                                        "\"主働側側面付着力によるモーメント\",80.000"})));

    // Normal: V = 1000 + 50 + 20 + 10 - 5 = 1075; H = 200 + 30 + 0 + 10.0006 + 0 = 240.0006, cut to
    // 240.000; Mr = 5000 + 600 + 100 + 150 + 80 = 5930; Mo = 900 + 120 + 0 + 60 + 0 = 1080;
    // e = |4850 / 1075 - 5| = |4.51163 - 5| = 0.48837 -> 0.488; 2e/B = 0.0976 -> 0.098.
    // Seismic: V = 1085; H = 250 + 30 + 120 + 10 + 20 = 430; Mr = 6030; Mo = 1100 + 120 + 100 + 60 + 800
    // = 2180; e = |3850 / 1085 - 5| = 1.45161 -> 1.452; 2e/B = 0.2904 -> 0.290.
    // Co at the base = (-5 - -15) x 2 + 20 = 40; Σγ'h = 2 x 10 + 3 x 9 = 47.
    EXPECT_TRUE(same_bytes(
        folder.read("CAL_HEN.DAT"),
        cp932_lines({"6,3,24,8,0,0,untitled", "1075.000000,1085.000000", "240.000000,430.000000",
                     "5930.000000,6030.000000", "10.000000", "0.488000,1.452000", "0.098000,0.290000",
                     "2.000000", "40.000000", "18.000000", "47.000000", "151.009000,200.500000"})));
}

TEST(QuestalRun, WithoutSeismicCaseTheSecondValuesAreZeroAndTheTitleKeepsItsCommas) {
    EngineFolder folder;
    auto stage = sample_third_stage();
    auto c = conditions(kova::kTangentCircles, false);
    c->file_title = "岸壁,A-1,改良";
    put_questal_inputs(folder, *c, *stage);
    std::vector<std::string> lines = external_summary_lines();
    for (std::size_t i = 8; i < 16; ++i)
        lines[i] = i == 14 ? "0.000000,0.000000,0.000000,0.000000,0" : "0.000000,0.000000,0";
    folder.put("CAL_ANZ.DAT", cp932_lines(lines));
    EngineRun run = run_engine(kQuestal, folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;

    EXPECT_TRUE(
        same_bytes(folder.read("CAL_HEN.DAT"),
                   cp932_lines({"6,3,24,8,0,0,岸壁,A-1,改良", "1075.000000,0.000000", "240.000000,0.000000",
                                "5930.000000,0.000000", "10.000000", "0.488000,0.000000", "0.098000,0.000000",
                                "2.000000", "40.000000", "18.000000", "47.000000", "151.009000,0.000000"})));
    std::string ans = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(ans.size(), 5600u);
    // Offset 5136 + 8, the second start value, stays the marker when there is no seismic case.
    EXPECT_EQ(double_at(ans, 5144), -9999.99);  // toe pressure of the seismic case
    std::string text = folder.read("CAL_ANS.TXT");
    // Forty newlines is the same count as the two-case text (18 + 22): the seismic block is still
    // written, with zeros.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 40);
}

TEST(QuestalRun, MissingOrDamagedInputsEndTheRunWithABox) {
    struct Damage {
        const char* name;
        std::string bytes;  // empty: the file is removed
        const char* text;
    };
    auto stage = sample_third_stage();
    // Sixteen bytes short of the 5136-byte third stage.
    std::string short_stage = record_bytes(*stage).substr(0, 5120);
    std::vector<std::string> fifteen = external_summary_lines();
    fifteen.pop_back();
    std::vector<std::string> cut = external_summary_lines();
    // Only two items where three are read.
    cut[kova::kCheckRows + kova::kGroundReactionRow] =
        "200.500000,150.000000";  // the flag of the failed bearing check is lost
    std::vector<std::string> nan_row = external_summary_lines();
    nan_row[kova::kCheckRows + kova::kSlidingRow] = "nan,1.000000,0";  // a sliding factor never computed
    std::vector<std::string> flag_2 = external_summary_lines();
    // A flag other than 0 or 1.
    flag_2[kova::kSlidingRow] = "2.929000,1.200000,2";
    std::vector<std::string> more = external_summary_lines();
    // A fourth item on a three-item row.
    more[kova::kOverturningRow] = "5.490000,1.200000,0,0";
    auto infinite = sample_third_stage();
    // The stage record itself carries an infinite q1, so "CAL_ANS.DAT" is refused even though the
    // summary is intact.
    infinite->external.ground_reaction[1][0] = std::numeric_limits<double>::infinity();
    const Damage damages[] = {
        {"CAL_ANS.DAT", "", "計算結果ファイル (CAL_ANS.DAT) が見つかりません。"},
        {"CAL_ANS.DAT", short_stage, "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"CAL_ANZ.DAT", "", "計算結果ファイル (CAL_ANZ.DAT) が見つかりません。"},
        {"CAL_ANZ.DAT", cp932_lines(fifteen), "計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。"},
        {"CAL_ANZ.DAT", cp932_lines(cut), "計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。"},
        {"CAL_ANZ.DAT", cp932_lines(nan_row), "計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。"},
        {"CAL_ANZ.DAT", cp932_lines(flag_2), "計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。"},
        {"CAL_ANZ.DAT", cp932_lines(more), "計算結果ファイル (CAL_ANZ.DAT) の内容が正しくありません。"},
        {"CAL_ANS.DAT", record_bytes(*infinite), "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
    };
    // Each damage gets a fresh folder of valid inputs with only one file broken. Exit 1, a single
    // error box and no "CAL_HEN.DAT" or "CAL_ANS.TXT" show that the inputs are refused before any
    // output is written.
    for (const Damage& d : damages) {
        EngineFolder folder;
        put_questal_inputs(folder, *conditions(kova::kTangentCircles, true), *stage);
        if (d.bytes.empty()) {
            std::filesystem::remove(folder.path() / d.name);
        } else {
            folder.put(d.name, d.bytes);
        }
        EngineRun run = run_engine(kQuestal, folder);
        EXPECT_EQ(run.exit_code, 1) << d.text;
        ASSERT_EQ(run.boxes.size(), 1u) << d.text;
        EXPECT_EQ(run.boxes[0].caption, "error");
        EXPECT_EQ(run.boxes[0].text, d.text);
        EXPECT_FALSE(folder.exists("CAL_HEN.DAT"));
        EXPECT_FALSE(folder.exists("CAL_ANS.TXT"));
    }
}

TEST(QuestalRun, PassiveToeOptionWithoutTheStateFileEndsTheRunBeforeTheReport) {
    EngineFolder folder;
    auto stage = sample_third_stage();
    auto c = conditions(kova::kBlockForm, true);
    // Option 2 makes the run read "DAT_PRN1.DAT", which the folder does not hold.
    c->cst_value.ToeRestraintOption = 2;
    put_questal_inputs(folder, *c, *stage);
    EngineRun run = run_engine(kQuestal, folder);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_EQ(run.boxes[0].text, "(ERROR)-土圧計算結果ファイル(DAT_PRN1.DAT)がオープンできません.");
    EXPECT_FALSE(folder.exists("DM007TAN.PDT"));
    // "CAL_ANS.DAT" still equals the input stage, so the fourth stage is never appended when this
    // read fails.
    EXPECT_TRUE(folder.read("CAL_ANS.DAT") == record_bytes(*stage));
}

TEST(QuestalRun, NoEccentricityWithoutWidth) {
    EngineFolder folder;
    auto stage = sample_third_stage();
    // The first test's worked numbers take B = 10 from this width (e = |4850 / 1075 - 5|, 2e/B =
    // 0.0976). With 0 the run stops with a box.
    stage->second.first.improvement.improvement_width = 0;
    put_questal_inputs(folder, *conditions(kova::kTangentCircles, true), *stage);
    EngineRun run = run_engine(kQuestal, folder);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "偏心量 ｅ が計算できません。");
    EXPECT_FALSE(folder.exists("CAL_HEN.DAT"));
}

// A vertical force of 0 is a base that lifts, as one below 0: the run goes on, and the eccentricity of
// that case, which nothing places, carries the mark of a value without a number; the other case keeps
// its own.
TEST(QuestalRun, AVerticalForceOf0LeavesTheEccentricityWithoutANumber) {
    EngineFolder folder;
    auto stage = sample_third_stage();
    // V = 1000 + 50 + 20 + 10 - 5 with the weight made -75: 0.
    stage->second.first.record[0].eff_weight = -75;
    put_questal_inputs(folder, *conditions(kova::kTangentCircles, true), *stage);
    EngineRun run = run_engine(kQuestal, folder);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(run.boxes.empty());
    const std::vector<std::string> lines = lines_of(folder.read("CAL_HEN.DAT"));
    // The file keeps all twelve lines even when a case has no eccentricity.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1].rfind("0.000000,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[5].rfind("-9999.990000,", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6].rfind("-9999.990000,", 0), 0u) << lines[6];
    // Searching from position 1 finds no second marker, so the seismic e and 2e/B after the comma
    // keep their numbers.
    EXPECT_EQ(lines[5].find("-9999.99", 1), std::string::npos) << lines[5];
    EXPECT_EQ(lines[6].find("-9999.99", 1), std::string::npos) << lines[6];
}

}  // namespace
