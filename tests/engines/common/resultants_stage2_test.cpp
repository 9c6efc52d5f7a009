/*
 * Tests the second-stage resultants file: the first stage's 632 bytes, then the land and sea layer
 * counts as 32-bit ints at 632 and 636. Then come 25 land rows of 88 bytes from 640 and 25 sea
 * rows from 2840, for 5040 bytes in all. The reader must refuse a short file or a count outside
 * the tables, and leave its target as it was.
 */
#include "engines/common/resultants_stage2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::double_at;
using kova::test::int_at;
using kova::test::stream_of;

// Values sit in the first and last rows of both tables and in the first-stage part. The sea count
// of 25 is the largest count the tests accept.
std::unique_ptr<ResultantsSecondStage> sample_second_stage() {
    auto s = std::make_unique<ResultantsSecondStage>();
    s->first.weight_totals.total_weight = 11.5;
    s->first.record[0].active_h = 21.25;
    s->first.record[1].other_v_moment = -31.75;
    s->first.improvement.improvement_width = 12.5;
    s->land_layer_cnt = 7;
    s->sea_layer_cnt = 25;
    s->land_layers[0].top = 999.99;
    s->land_layers[3].clay = 1;
    s->land_layers[3].coh_bottom = 45.125;
    s->land_layers[24].mud_gamma = 18.5;
    s->sea_layers[0].liquefied = 1;
    s->sea_layers[24].mud_gamma = 17.25;
    s->sea_layers[10].phi = 35.0;
    return s;
}

// Writes the stage through a temporary stream and gives the bytes back.
std::string written(const ResultantsSecondStage& s) {
    return kova::test::written([&](std::FILE* f) { write_resultants_second_stage(f, "CAL_ANS.DAT", s); });
}

TEST(ResultantsSecondStage, LaysTheLayerTablesAfterTheFirstStageAt632) {
    std::string b = written(*sample_second_stage());
    ASSERT_EQ(b.size(), 5040u);
    EXPECT_EQ(double_at(b, 6 * 8), 11.5);
    EXPECT_EQ(double_at(b, 128 + 6 * 8), 21.25);
    EXPECT_EQ(double_at(b, 368 + 28 * 8), -31.75);
    EXPECT_EQ(double_at(b, 608), 12.5);
    EXPECT_EQ(int_at(b, 632), 7);
    EXPECT_EQ(int_at(b, 636), 25);
    // land rows of 88 bytes from 640, sea rows from 2840
    EXPECT_EQ(double_at(b, 640), 999.99);
    // In land row 3, byte 24 holds clay and byte 28 the next int, which stays 0. Byte 64 holds
    // coh_bottom, and byte 80 of each row holds mud_gamma.
    EXPECT_EQ(int_at(b, 640 + 3 * 88 + 24), 1);
    EXPECT_EQ(int_at(b, 640 + 3 * 88 + 28), 0);
    EXPECT_EQ(double_at(b, 640 + 3 * 88 + 64), 45.125);
    EXPECT_EQ(double_at(b, 640 + 24 * 88 + 80), 18.5);
    // In sea row 0, liquefied is the int at byte 72, and the int at 76 stays 0.
    EXPECT_EQ(int_at(b, 2840 + 72), 1);
    EXPECT_EQ(int_at(b, 2840 + 76), 0);
    EXPECT_EQ(double_at(b, 2840 + 10 * 88 + 32), 35.0);
    EXPECT_EQ(double_at(b, 2840 + 24 * 88 + 80), 17.25);
}

TEST(ResultantsSecondStage, ReadsBackWhatWasWritten) {
    auto s = sample_second_stage();
    std::FILE* f = stream_of(written(*s));
    auto back = std::make_unique<ResultantsSecondStage>();
    EXPECT_TRUE(read_resultants_second_stage(f, *back));
    std::fclose(f);
    EXPECT_EQ(std::memcmp(back.get(), s.get(), sizeof *s), 0);
}

// One way to damage the written bytes: the length to cut them to, and optionally a count to
// overwrite.
struct Damage {
    std::size_t length;        // bytes kept
    std::size_t count_offset;  // 0: none changed
    std::int32_t count_value;
};

class DamagedSecondStage : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSecondStage, IsRefusedAndLeavesTheStageAsItWas) {
    std::string b = written(*sample_second_stage());
    const Damage& d = GetParam();
    // The count is overwritten before the cut, so a full-length file can be made to carry an
    // out-of-range count.
    if (d.count_offset) std::memcpy(b.data() + d.count_offset, &d.count_value, 4);
    b.resize(d.length);
    std::FILE* f = stream_of(b);
    auto into = std::make_unique<ResultantsSecondStage>();
    into->land_layer_cnt = 3;
    EXPECT_FALSE(read_resultants_second_stage(f, *into));
    std::fclose(f);
    // Preset to 3 and still 3 afterwards. Even when the first-stage bytes are complete, the
    // refused read changes nothing.
    EXPECT_EQ(into->land_layer_cnt, 3);
    EXPECT_EQ(into->first.record[0].active_h, 0.0);
}

INSTANTIATE_TEST_SUITE_P(ShortOrOutOfRange, DamagedSecondStage,
                         ::testing::Values(Damage{632, 0, 0}, Damage{5039, 0, 0}, Damage{5040, 632, 26},
                                           Damage{5040, 632, -1}, Damage{5040, 636, 26}));

}  // namespace
