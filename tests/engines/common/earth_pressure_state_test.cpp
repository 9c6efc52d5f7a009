/*
 * Tests the fixed-layout binary image of EarthPressureState and the per-case DAT_PRN files built
 * on it. encode_earth_pressure_state writes a head of seven 4-byte integers and then the land,
 * sea, active, passive, common, other-force and profile tables at the offsets kLand to kProfile;
 * decode_earth_pressure_state reads that image back. The decoder refuses out-of-range head values
 * and then leaves its target untouched. write_dat_prn and read_dat_prn put the image in
 * DAT_PRN1.DAT for case 0 and DAT_PRN2.DAT for case 1. Every failure ends the run with a message
 * box, and the tests check its text.
 */
#include "engines/common/earth_pressure_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "design_record/design_items.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::double_at;
using kova::test::failure_of;
using kova::test::int_at;

// File offsets of the tables and record sizes as the format gives them, written out here on purpose.
constexpr std::size_t kLand = 28, kSea = 17028, kActive = 22828, kPassive = 27028, kCommon = 29828,
                      kForces = 29964, kProfile = 30124;

using Image = unsigned char[kEarthPressureStateSize];

// Builds a state with in-range head values and distinct nonzero values scattered across every
// table. A field written at the wrong offset then shows up as a wrong or zero value.
std::unique_ptr<EarthPressureState> sample_state() {
    auto s = std::make_unique<EarthPressureState>();
    s->surcharge_ref_row = 3;
    s->land_start = 1;
    s->rwl_row = 2;
    s->sea_start = 0;
    s->land_row_cnt = 9;
    s->sea_row_cnt = 6;
    s->ground_pt_cnt = 80;
    s->land_rows[0].top = 999.99;
    s->land_rows[2].mud_gamma = 17.5;
    s->land_rows[24].fail_kind = -1;
    s->land_rows[5].fail_angle_for[24] = 0.75;
    s->land_rows[6].k_kind[1] = kova::kApparentSeismicCoef;
    s->land_rows[7].zone_interp = 2;
    s->land_rows[7].liquefied = 1;
    s->land_rows[8].fill_cy[4] = -3.25;
    // Each sea row's always_one is set, so every row's copy at byte 184 can be checked.
    for (SeaWorkRow& r : s->sea_rows) r.always_one = 1;
    s->sea_rows[3].liquefied = 1;
    s->sea_rows[0].mud_gamma = 16.25;
    s->sea_rows[4].cohesion[1] = 42.5;
    s->active_results[4].p_liq[1] = 12.125;
    s->active_results[0].zone_p = -7.5;
    s->passive_results[24].p_liq_dyn[1] = 3.5;
    s->passive_results[1].p_h[0] = 88.0;
    s->pressure_common.pw = 10.1;
    s->pressure_common.other_x_arm[1] = 6.5;
    s->other_forces[4].x_arm = -1.5;
    s->ground_profile[79].q_seismic = 5.0;
    return s;
}

// Each table size follows from the constants: 25 land rows of 680 bytes give kSea - kLand = 17000,
// 25 sea rows of 232 give 5800, and 25 active rows of 168 give 4200. Likewise 25 passive rows of
// 112 give 2800, the common block takes 136 bytes, and 5 forces of 32 take 160.
TEST(EarthPressureStateImage, PutsEveryFieldAtItsFileOffset) {
    auto s = sample_state();
    // Static storage starts zeroed and keeps the 32684-byte buffer off the stack.
    static Image b;
    encode_earth_pressure_state(*s, b);
    // the seven integers
    EXPECT_EQ(int_at(b, 0), 3);
    EXPECT_EQ(int_at(b, 4), 1);
    EXPECT_EQ(int_at(b, 8), 2);
    EXPECT_EQ(int_at(b, 12), 0);
    EXPECT_EQ(int_at(b, 16), 9);
    EXPECT_EQ(int_at(b, 20), 6);
    EXPECT_EQ(int_at(b, 24), 80);
    // land work rows of 680 bytes right after them
    EXPECT_EQ(double_at(b, kLand), 999.99);
    EXPECT_EQ(double_at(b, kLand + 2 * 680 + 672), 17.5);
    EXPECT_EQ(int_at(b, kLand + 24 * 680 + 288), -1);
    // The integer after fail_kind stays zero, so the -1 in row 24 did not spill into its
    // neighbour.
    EXPECT_EQ(int_at(b, kLand + 24 * 680 + 292), 0);
    EXPECT_EQ(double_at(b, kLand + 5 * 680 + 80 + 24 * 8), 0.75);
    // The encoder writes kApparentSeismicCoef as 2.
    EXPECT_EQ(int_at(b, kLand + 6 * 680 + 452), 2);
    EXPECT_EQ(int_at(b, kLand + 7 * 680 + 664), 2);
    EXPECT_EQ(int_at(b, kLand + 7 * 680 + 668), 1);
    EXPECT_EQ(double_at(b, kLand + 8 * 680 + 624 + 4 * 8), -3.25);
    // sea work rows of 232 bytes: the 1 at 184 in all 25, the 28 bytes after it zero
    for (std::size_t r = 0; r < 25; ++r) {
        EXPECT_EQ(int_at(b, kSea + r * 232 + 184), 1) << r;
        for (std::size_t k = 188; k < 216; k += 4)
            EXPECT_EQ(int_at(b, kSea + r * 232 + k), 0) << r << " " << k;
    }
    EXPECT_EQ(int_at(b, kSea + 3 * 232 + 216), 1);
    EXPECT_EQ(double_at(b, kSea + 224), 16.25);
    EXPECT_EQ(double_at(b, kSea + 4 * 232 + 176), 42.5);
    // result rows, common block, other forces and the profile, the last value ending the file
    EXPECT_EQ(double_at(b, kActive + 4 * 168 + 136), 12.125);
    EXPECT_EQ(double_at(b, kActive + 160), -7.5);
    EXPECT_EQ(double_at(b, kPassive + 24 * 112 + 104), 3.5);
    EXPECT_EQ(double_at(b, kPassive + 1 * 112 + 32), 88.0);
    EXPECT_EQ(double_at(b, kCommon), 10.1);
    EXPECT_EQ(double_at(b, kCommon + 128), 6.5);
    EXPECT_EQ(double_at(b, kForces + 4 * 32 + 24), -1.5);
    EXPECT_EQ(double_at(b, kProfile + 79 * 32 + 24), 5.0);
    // The 80 profile rows of 32 bytes end the image: 30124 + 2560 = 32684.
    EXPECT_EQ(kProfile + 80 * 32, kEarthPressureStateSize);
}

TEST(EarthPressureStateImage, ReadsBackWhatItWrote) {
    auto s = sample_state();
    static Image b;
    encode_earth_pressure_state(*s, b);
    auto back = std::make_unique<EarthPressureState>();
    ASSERT_TRUE(decode_earth_pressure_state(b, *back));
    // Decoding the encoded sample must give back the original state byte for byte.
    EXPECT_EQ(std::memcmp(back.get(), s.get(), sizeof(EarthPressureState)), 0);
}

struct BadHead {
    std::size_t offset;
    std::int32_t value;
};

class EarthPressureStateHead : public ::testing::TestWithParam<BadHead> {};

// land_row_cnt is preset to 77 as a marker. After a refused image it must still be 77 and the
// first land row still zero, which shows that nothing was copied.
TEST_P(EarthPressureStateHead, CountsOrRowsOutsideTheTablesAreRefusedAndChangeNothing) {
    auto s = sample_state();
    static Image b;
    encode_earth_pressure_state(*s, b);
    std::memcpy(b + GetParam().offset, &GetParam().value, 4);
    auto into = std::make_unique<EarthPressureState>();
    into->land_row_cnt = 77;
    EXPECT_FALSE(decode_earth_pressure_state(b, *into));
    EXPECT_EQ(into->land_row_cnt, 77);
    EXPECT_EQ(into->land_rows[0].top, 0.0);
}

// Row indexes outside 0..24 and counts outside 0..25 are refused, as are ground-point counts
// outside 0..80.
INSTANTIATE_TEST_SUITE_P(OutOfRange, EarthPressureStateHead,
                         ::testing::Values(BadHead{0, 25}, BadHead{0, -2}, BadHead{4, 25}, BadHead{8, -2},
                                           BadHead{12, 25}, BadHead{16, 26}, BadHead{16, -1}, BadHead{20, 26},
                                           BadHead{24, 81}, BadHead{24, -1}));

// Counts of 25 and a start row of 24 are accepted, and the reference row may be -1 when it is
// unset.
TEST(EarthPressureStateHeadLimits, FullTablesAndUnsetRowsAreAccepted) {
    auto s = sample_state();
    s->land_row_cnt = 25;
    s->sea_row_cnt = 25;
    s->surcharge_ref_row = -1;
    s->sea_start = 24;
    static Image b;
    encode_earth_pressure_state(*s, b);
    auto into = std::make_unique<EarthPressureState>();
    EXPECT_TRUE(decode_earth_pressure_state(b, *into));
    EXPECT_EQ(into->surcharge_ref_row, -1);
}

// Case 0 goes to DAT_PRN1.DAT and case 1 to DAT_PRN2.DAT, each holding exactly the encoded image.
// Reading case 1 and then case 0 into the same state shows that each read replaces the whole
// state.
TEST(DatPrnFiles, EachCaseHasItsFileOfExactly32684BytesAndReadsBack) {
    kova::test::InFolder in;
    auto s = sample_state();
    auto state = std::make_unique<EarthPressureState>(*s);
    write_dat_prn(0, *state);
    state->pressure_common.pw = 20.2;
    write_dat_prn(1, *state);
    std::string one = in.folder().read("DAT_PRN1.DAT"), two = in.folder().read("DAT_PRN2.DAT");
    ASSERT_EQ(one.size(), 32684u);
    ASSERT_EQ(two.size(), 32684u);
    static Image expected;
    encode_earth_pressure_state(*s, expected);
    EXPECT_EQ(std::memcmp(one.data(), expected, sizeof expected), 0);

    *state = EarthPressureState{};
    read_dat_prn(1, *state);
    EXPECT_EQ(state->pressure_common.pw, 20.2);
    read_dat_prn(0, *state);
    EXPECT_EQ(std::memcmp(state.get(), s.get(), sizeof(EarthPressureState)), 0);
}

// The message expected when a state file cannot be opened, naming the file.
std::string state_message(const char* name) {
    return std::string("error: (ERROR)-土圧計算結果ファイル(") + name + ")がオープンできません.";
}

TEST(DatPrnFiles, AMissingFileGivesTheStateFileMessageNamingItAShortLongOrDamagedOneItsDamage) {
    kova::test::InFolder in;
    EXPECT_EQ(failure_of([] {
                  EarthPressureState state;
                  read_dat_prn(0, state);
              }).box(),
              state_message("DAT_PRN1.DAT"));

    const std::string damaged = "の内容が正しくありません。";
    auto s = sample_state();
    static Image b;
    encode_earth_pressure_state(*s, b);
    // One byte short of the image is refused as damaged.
    in.folder().put("DAT_PRN2.DAT", std::string(reinterpret_cast<const char*>(b), sizeof b - 1));
    EXPECT_EQ(failure_of([] {
                  EarthPressureState state;
                  read_dat_prn(1, state);
              }).box(),
              "error: 土圧計算結果ファイル (DAT_PRN2.DAT) " + damaged);
    // One byte past the image is refused in the same way.
    in.folder().put("DAT_PRN2.DAT", std::string(reinterpret_cast<const char*>(b), sizeof b) + '\0');
    EXPECT_EQ(failure_of([] {
                  EarthPressureState state;
                  read_dat_prn(1, state);
              }).box(),
              "error: 土圧計算結果ファイル (DAT_PRN2.DAT) " + damaged);

    static Image nan_image;
    std::memcpy(nan_image, b, sizeof b);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The file offset of passive_results[3].p_h[0]: the head size, plus that table's distance from
    // the start of the struct's tables, plus three rows. This relies on the struct's tables lying
    // in the same order as the file's.
    const std::size_t passive_h =
        kEarthPressureHeadSize +
        (offsetof(EarthPressureState, passive_results) - kEarthPressureTablesOffset) +
        3 * sizeof(PassiveResultRow) + offsetof(PassiveResultRow, p_h);
    // A quiet NaN there makes an image of the right size that is still refused.
    std::memcpy(nan_image + passive_h, &nan, 8);
    in.folder().put("DAT_PRN1.DAT", std::string(reinterpret_cast<const char*>(nan_image), sizeof nan_image));
    EXPECT_EQ(failure_of([] {
                  EarthPressureState state;
                  read_dat_prn(0, state);
              }).box(),
              "error: 土圧計算結果ファイル (DAT_PRN1.DAT) " + damaged);

    std::int32_t too_many = 26;
    // A land row count of 26, one past the table, is also refused as damage.
    std::memcpy(b + 16, &too_many, 4);
    in.folder().put("DAT_PRN1.DAT", std::string(reinterpret_cast<const char*>(b), sizeof b));
    EXPECT_EQ(failure_of([] {
                  EarthPressureState state;
                  read_dat_prn(0, state);
              }).box(),
              "error: 土圧計算結果ファイル (DAT_PRN1.DAT) " + damaged);
}

// The file its readers would refuse is never written: a value that is not finite fails the run before
// the file is created, naming it.
TEST(DatPrnFiles, AStateWithAValueThatIsNotFiniteIsNotWritten) {
    kova::test::InFolder in;
    auto state = sample_state();
    state->passive_results[3].p_h[1] = -std::numeric_limits<double>::infinity();
    // The expected box contains a backslash and an n, not a newline, before the named file.
    EXPECT_EQ(failure_of([&] { write_dat_prn(0, *state); }).box(),
              "error: 出力する値が計算できません。\\n（DAT_PRN1.DAT）");
    // The failed write must not leave a file behind.
    EXPECT_FALSE(in.folder().exists("DAT_PRN1.DAT"));
}

TEST(DatPrnFiles, AFileThatCannotBeOpenedForWritingFailsTheRunWithTheStateFileMessageAndWhy) {
    kova::test::InFolder in;
    // A folder with the state file's name keeps the file from being opened for writing, and the
    // message adds the reason.
    std::filesystem::create_directory(in.folder().path() / "DAT_PRN2.DAT");
    EXPECT_EQ(failure_of([] { write_dat_prn(1, EarthPressureState{}); }).box(),
              state_message("DAT_PRN2.DAT") + "\\n(同じ名前のフォルダがあります)");
}

}  // namespace
