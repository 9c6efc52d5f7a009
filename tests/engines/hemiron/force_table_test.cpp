/*
 * Checks the piece sums and the six binary force-table writers. sample_pieces sets three counted
 * pieces of the normal case, a fourth past the count and a moment in the last of fifty slots. The
 * tests read each file back by byte offset: fifty 64-byte pieces of two 4-byte integers and seven
 * doubles, the force and moment totals at 3200 and 3208, and the piece count at 3216, 3220 bytes
 * in all. The totals come from the case's resultant record, not from the pieces, and the writer
 * and load case choose the file and the record slots.
 */
#include "engines/hemiron/force_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using kova::test::double_at;
using kova::test::int_at;

class SamplePieces : public HemironTest {
  protected:
    // Three pieces of the normal case and whatever an earlier kind left after them.
    void sample_pieces() {
        reset_all();
        // The eighth and ninth fields, at offsets 48 and 56 of a piece, are the force and moment
        // that get summed: 10 + 6 + 1 = 17 and 140 + 72 + 11 = 223.
        run.force_pieces[0] = ForcePiece{1, 0, 2.5, -1.0, 14.0, 5.0, 2.0, 10.0, 140.0};
        run.force_pieces[1] = ForcePiece{0, 0, 1.5, -3.0, 12.0, 3.0, 4.0, 6.0, 72.0};
        run.force_pieces[2] = ForcePiece{0, 0, 0.5, -4.0, 11.0, 1.0, 2.0, 1.0, 11.0};
        run.force_pieces[3] = ForcePiece{1, 0, 9.0, 9.0, 9.0, 9.0, 9.0, 99.0, 999.0};  // past the count
        run.force_pieces[49].moment = -7.25;
        // Case 0 counts three pieces, so piece 3 is left out of the sums; case 1 counts none until
        // a test raises it.
        run.piece_cnt[0] = 3;
        run.piece_cnt[1] = 0;
    }
};

class ForceTable : public SamplePieces {};

TEST_F(ForceTable, SumsOnlyTheCountedPieces) {
    sample_pieces();
    EXPECT_DOUBLE_EQ(piece_force_total(run, 0), 17.0);
    EXPECT_DOUBLE_EQ(piece_moment_total(run, 0), 223.0);
    // A count of 0 gives a zero total, whatever the slots hold.
    EXPECT_EQ(piece_force_total(run, 1), 0.0);
}

TEST_F(ForceTable, AllFiftyPiecesThenTotalsAndCountIn3220Bytes) {
    InFolder in;
    sample_pieces();
    // The totals at 3200 and 3208 are read from these record fields; the kinds test below gives
    // them values apart from the piece sums.
    run.cal_ans.first.record[0].active_h = 17.0;
    run.cal_ans.first.record[0].active_h_moment = 223.0;
    write_dat_syu(run, 0);
    std::string b = in.folder().read("DAT_SYU1.DAT");
    // 50 x 64 = 3200 bytes of pieces, plus two 8-byte totals and a 4-byte count: 3200 + 16 + 4.
    ASSERT_EQ(b.size(), 3220u);
    EXPECT_EQ(int_at(b, 0), 1);
    EXPECT_EQ(int_at(b, 4), 0);
    EXPECT_EQ(double_at(b, 8), 2.5);
    EXPECT_EQ(double_at(b, 24), 14.0);
    // Piece p starts at p x 64, and offset 48 inside it follows two integers and five doubles: 8 +
    // 5 x 8 = 48.
    EXPECT_EQ(double_at(b, 64 + 48), 6.0);
    EXPECT_EQ(double_at(b, 128 + 56), 11.0);
    EXPECT_EQ(double_at(b, 3 * 64 + 48), 99.0);  // left by an earlier kind, written all the same
    EXPECT_EQ(double_at(b, 49 * 64 + 56), -7.25);
    EXPECT_EQ(double_at(b, 3200), 17.0);
    EXPECT_EQ(double_at(b, 3208), 223.0);
    EXPECT_EQ(int_at(b, 3216), 3);
}

struct Kind {
    void (*writer)(HemironRun&, std::int32_t);
    std::int32_t load_case;
    const char* file;
    double force, moment;  // expected totals from the record below
    std::int32_t count;
};

class ForceTableKinds : public SamplePieces, public ::testing::WithParamInterface<Kind> {};

TEST_P(ForceTableKinds, EachKindTakesItsSlotsAndItsFile) {
    InFolder in;
    sample_pieces();
    // Case 1 now counts two pieces, so each expected count shows which case's count the writer
    // took.
    run.piece_cnt[1] = 2;
    for (int c = 0; c < 2; ++c) {
        ResultantRecord& r = run.cal_ans.first.record[c];
        // Record c holds multiples of k = c + 1, a different base per slot pair, so a total pins
        // both the slots read and the case; case 1 doubles every value.
        double k = c + 1;
        r.active_h = 1 * k, r.active_h_moment = 2 * k;
        r.passive_h = 3 * k, r.passive_h_moment = 4 * k;
        r.active_v = 5 * k, r.active_v_moment = 6 * k;
        r.passive_v = 7 * k;
        r.residual_water = 8 * k, r.residual_water_moment = 9 * k;
    }
    const Kind& kind = GetParam();
    kind.writer(run, kind.load_case);
    std::string b = in.folder().read(kind.file);
    ASSERT_EQ(b.size(), 3220u) << kind.file;
    EXPECT_EQ(double_at(b, 3200), kind.force) << kind.file;
    EXPECT_EQ(double_at(b, 3208), kind.moment) << kind.file;
    EXPECT_EQ(int_at(b, 3216), kind.count) << kind.file;
}

// Load case 0 writes the name ending in 1 (3 for the passive vertical table) and case 1 the next
// one; only the liquefied-layer table has a single file for both cases.
INSTANTIATE_TEST_SUITE_P(
    SixKindsTwoCases, ForceTableKinds,
    ::testing::Values(
        Kind{write_dat_syu, 0, "DAT_SYU1.DAT", 1, 2, 3}, Kind{write_dat_syu, 1, "DAT_SYU2.DAT", 2, 4, 2},
        // the liquefied-layer table always counts the seismic case's pieces
        Kind{write_dat_eki2, 0, "DAT_EKI2.DAT", 1, 2, 2}, Kind{write_dat_eki2, 1, "DAT_EKI2.DAT", 2, 4, 2},
        Kind{write_dat_jyu, 0, "DAT_JYU1.DAT", 3, 4, 3}, Kind{write_dat_jyu, 1, "DAT_JYU2.DAT", 6, 8, 2},
        Kind{write_dat_ent_active, 0, "DAT_ENT1.DAT", 5, 6, 3},
        Kind{write_dat_ent_active, 1, "DAT_ENT2.DAT", 10, 12, 2},
        // the passive vertical component has no moment slot
        Kind{write_dat_ent_passive, 0, "DAT_ENT3.DAT", 7, 0, 3},
        Kind{write_dat_ent_passive, 1, "DAT_ENT4.DAT", 14, 0, 2},
        Kind{write_dat_sui, 0, "DAT_SUI1.DAT", 8, 9, 3}, Kind{write_dat_sui, 1, "DAT_SUI2.DAT", 16, 18, 2}));

struct OpenFailure {
    void (*writer)(HemironRun&, std::int32_t);
    const char* file;
    const char* text;
};

class ForceTableOpenFailure : public HemironTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(ForceTableOpenFailure, EndsTheRunWithTheWritersMessage) {
    unsetenv("KOVA_MESSAGE_PIPE");
    InFolder in;
    // A folder with the writer's file name makes the open fail; load case 1 is passed, so the
    // case-1 names are the ones blocked.
    std::filesystem::create_directory(in.folder().path() / GetParam().file);
    // The expected text holds a two-character backslash and n, not a newline, before the note
    // about the same-named folder.
    EXPECT_EQ(failure_of([&] { GetParam().writer(run, 1); }).box(),
              std::string("error: ") + GetParam().text + "\\n(同じ名前のフォルダがあります)");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, ForceTableOpenFailure,
    ::testing::Values(OpenFailure{write_dat_syu, "DAT_SYU2.DAT",
                                  "(ERROR)-土圧計算結果ファイル(DAT_SYU2.DAT)がオープンできません."},
                      OpenFailure{write_dat_eki2, "DAT_EKI2.DAT",
                                  "(ERROR)-液状化土圧計算結果ファイル(DAT_EKI2.DAT)がオープンできません."},
                      OpenFailure{write_dat_jyu, "DAT_JYU2.DAT",
                                  "(ERROR)-土圧計算結果ファイル(DAT_JYU2.DAT)がオープンできません."},
                      OpenFailure{write_dat_ent_active, "DAT_ENT2.DAT",
                                  "(ERROR)-土圧計算結果ファイル(DAT_ENT2.DAT)がオープンできません."},
                      OpenFailure{write_dat_ent_passive, "DAT_ENT4.DAT",
                                  "(ERROR)-土圧計算結果ファイル(DAT_ENT4.DAT)がオープンできません."},
                      OpenFailure{write_dat_sui, "DAT_SUI2.DAT",
                                  "(ERROR)-土圧計算結果ファイル(DAT_SUI2.DAT)がオープンできません."}));

}  // namespace
