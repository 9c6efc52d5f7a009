/*
 * Tests the resultants stage's binary file CAL_ANS.DAT and its text file CAL_ANS.TXT. read_cal_ans
 * loads only the 632-byte first-stage record into run.cal_ans.first and leaves the rest of cal_ans
 * untouched. A missing file fails through the console and a short file fails through a box.
 * write_cal_ans writes that record, then the land and sea layer counts, then both 25-row layer
 * tables: 632 + 8 + 2 x 25 x 88 = 5040 bytes. It also rewrites the cp932 text with CRLF-ended
 * lines.
 */
#include "engines/hemiron/resultants_stage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using kova::test::cp932;
using kova::test::double_at;
using kova::test::int_at;
using kova::test::record_bytes;

// Builds a first stage with a few distinct non-zero fields whose offsets the tests check.
// record_bytes gives its 632-byte image.
ResultantsFirstStage block_engine_stage() {
    ResultantsFirstStage s{};
    s.weight_totals.total_weight = 812.5;
    s.record[0].eff_weight = 700.25;
    s.record[1].inertia = 105.125;
    s.record[1].hydrodynamic = 12.5;
    s.improvement.polygon_strip_weight[1] = 33.0;
    return s;
}

class ReadCalAns : public HemironTest {};

TEST_F(ReadCalAns, TakesTheFirstStageAndNothingBeyondIt) {
    InFolder in;
    reset_all();
    // a file that a previous run of this engine extended: only its first 632 bytes are read
    std::string file = record_bytes(block_engine_stage()) + std::string(5040 - 632, '\x7f');
    in.folder().put("CAL_ANS.DAT", file);
    // Set before the read and checked after it, showing that the counts stored past byte 632 are
    // not read into cal_ans.
    run.cal_ans.land_layer_cnt = 4;
    read_cal_ans(run);
    EXPECT_EQ(run.cal_ans.first.weight_totals.total_weight, 812.5);
    EXPECT_EQ(run.cal_ans.first.record[0].eff_weight, 700.25);
    EXPECT_EQ(run.cal_ans.first.record[1].inertia, 105.125);
    EXPECT_EQ(run.cal_ans.first.improvement.polygon_strip_weight[1], 33.0);
    EXPECT_EQ(run.cal_ans.land_layer_cnt, 4);
}

TEST_F(ReadCalAns, AMissingFileIsReportedOnTheConsoleWithoutABox) {
    InFolder in;
    FailureSeen failure = failure_of([this] { read_cal_ans(run); });
    EXPECT_EQ(failure.shown, EngineFailure::Shown::console);
    EXPECT_EQ(failure.text, "--- ERROR ---\n\n    計算結果ファイル (CAL_ANS.DAT) が見つかりません。\n\n");
}

TEST_F(ReadCalAns, AFileShorterThanTheFirstStageFailsTheRunWithABox) {
    InFolder in;
    // 631 bytes, one short of the record, counts as bad content rather than as a missing file.
    in.folder().put("CAL_ANS.DAT", record_bytes(block_engine_stage()).substr(0, 631));
    EXPECT_EQ(failure_of([this] { read_cal_ans(run); }).box(),
              "error: 計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。");
}

class WriteCalAns : public HemironTest {};

TEST_F(WriteCalAns, AppendsTheCountsAndAll25RowsOfBothTablesAndRewritesTheText) {
    InFolder in;
    start_run(*straight_ground());
    soil_profile_steps();
    run.cal_ans.first = block_engine_stage();
    run.cal_ans.first.improvement.improvement_width = run.base_width;
    run.cal_ans.first.record[0].active_h = 45.678;
    run.cal_ans.first.record[1].active_h = 60.5;
    run.cal_ans.first.record[1].other_v_moment = -1.25;
    write_cal_ans(run);

    std::string b = in.folder().read("CAL_ANS.DAT");
    ASSERT_EQ(b.size(), 5040u);
    // First-stage offsets: total_weight is at 48, record[0] starts at 128 and record[1] at 368
    // (240 bytes apart). Within a record, eff_weight is at +0, inertia at +24, active_h at +48 and
    // other_v_moment at +224.
    EXPECT_EQ(double_at(b, 48), 812.5);
    EXPECT_EQ(double_at(b, 128), 700.25);
    EXPECT_EQ(double_at(b, 128 + 48), 45.678);
    EXPECT_EQ(double_at(b, 368 + 24), 105.125);
    EXPECT_EQ(double_at(b, 368 + 48), 60.5);
    EXPECT_EQ(double_at(b, 368 + 224), -1.25);
    EXPECT_EQ(double_at(b, 608), 12.0);
    EXPECT_EQ(double_at(b, 624), 33.0);
    // The straight-ground profile gives 8 land rows and 4 sea rows, base rows included.
    EXPECT_EQ(int_at(b, 632), 8);
    EXPECT_EQ(int_at(b, 636), 4);
    // land row 5: the clay from -12 with the cohesion 20 at the top and 32 at -18
    EXPECT_EQ(double_at(b, 640), 999.99);
    // Land rows are 88 bytes each, starting at 640: the top is at +0, the clay flag (an int) at
    // +24, the cohesion at the top at +56 and at the bottom at +64.
    EXPECT_EQ(double_at(b, 640 + 5 * 88), -12.0);
    EXPECT_EQ(int_at(b, 640 + 5 * 88 + 24), 1);
    EXPECT_EQ(double_at(b, 640 + 5 * 88 + 56), 20.0);
    EXPECT_EQ(double_at(b, 640 + 5 * 88 + 64), 32.0);
    EXPECT_EQ(double_at(b, 640 + 7 * 88), -20.0);
    EXPECT_EQ(double_at(b, 640 + 24 * 88), 0.0);  // rows past the count are written too
    // The sea table follows at 640 + 25 x 88 = 2840. Row 0's friction angle 30 sits at +32.
    EXPECT_EQ(double_at(b, 2840), -8.0);
    EXPECT_EQ(double_at(b, 2840 + 3 * 88), -20.0);
    EXPECT_EQ(double_at(b, 2840 + 32), 30.0);

    std::string text = in.folder().read("CAL_ANS.TXT");
    EXPECT_EQ(
        text.rfind(
            cp932("【常時】\r\n有効重量の合力                         700.250      0.000      0.000\r\n"), 0),
        0u);
    EXPECT_NE(text.find(cp932("主働土圧の水平成分合力                  45.678\r\n")), std::string::npos);
    EXPECT_NE(text.find(cp932("\r\n\r\n【地震時】\r\n")), std::string::npos);
    EXPECT_NE(text.find(cp932("地震時慣性力の合力                     105.125      0.000      0.000\r\n")),
              std::string::npos);
    EXPECT_NE(text.find(cp932("主働土圧の水平成分合力                  60.500\r\n")), std::string::npos);
    std::size_t lines = 0;
    // Counts CRLF pairs, stepping over each one, so the result is the number of terminated lines.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 35u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
