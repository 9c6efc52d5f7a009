/*
 * Tests the third-stage resultants file: the second stage's 5040 bytes, then 80 bytes of external
 * stability results from 5040, then two reaction widths at 5120 and 5128, for 5136 bytes. The
 * reader takes exactly that many bytes. It refuses a short file or a layer count beyond the table,
 * and leaves the target unchanged.
 */
#include "engines/common/resultants_stage3.h"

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
using kova::test::stream_of;

std::unique_ptr<ResultantsThirdStage> sample_third_stage() {
    auto s = std::make_unique<ResultantsThirdStage>();
    s->second.first.record[1].other_v_moment = -31.75;
    s->second.land_layer_cnt = 7;
    // A sea count of 3 with a value in row 24 shows that every row is written and read, not just
    // the counted ones.
    s->second.sea_layer_cnt = 3;
    s->second.sea_layers[24].mud_gamma = 17.25;
    s->external.sliding_fs[1] = 1.648;
    s->external.overturning_fs[0] = 5.49;
    s->external.ground_reaction[1][0] = 330.5;
    s->external.ground_reaction[1][1] = 12.25;
    s->external.bearing_qa[1] = -9999.99;
    s->reaction_width[0] = 10;
    s->reaction_width[1] = 7.5;
    return s;
}

std::string written(const ResultantsThirdStage& s) {
    return kova::test::written([&](std::FILE* f) { write_resultants_third_stage(f, "CAL_ANS.DAT", s); });
}

TEST(ResultantsThirdStage, AppendsTheExternalResultsAndWidthsAfterTheSecondStage) {
    std::string b = written(*sample_third_stage());
    ASSERT_EQ(b.size(), 5136u);
    EXPECT_EQ(double_at(b, 368 + 28 * 8), -31.75);
    EXPECT_EQ(double_at(b, 2840 + 24 * 88 + 80), 17.25);
    // Within the external block, the two sliding factors start at +0, then the overturning factors
    // at +16. ground_reaction[1] starts at +48 and bearing_qa[1] is at +72.
    EXPECT_EQ(double_at(b, 5040 + 8), 1.648);
    EXPECT_EQ(double_at(b, 5040 + 16), 5.49);
    EXPECT_EQ(double_at(b, 5040 + 48), 330.5);
    EXPECT_EQ(double_at(b, 5040 + 56), 12.25);
    EXPECT_EQ(double_at(b, 5040 + 72), -9999.99);
    EXPECT_EQ(double_at(b, 5120), 10.0);
    EXPECT_EQ(double_at(b, 5128), 7.5);
}

TEST(ResultantsThirdStage, ReadsBackAndRefusesAShortFileOrACountBeyondTheTable) {
    std::string b = written(*sample_third_stage());
    // The 464 trailing bytes must be ignored: the read stops at 5136 and still succeeds.
    std::FILE* f = stream_of(b + std::string(464, '\x7f'));  // a later stage behind it is not read
    auto back = std::make_unique<ResultantsThirdStage>();
    EXPECT_TRUE(read_resultants_third_stage(f, *back));
    std::fclose(f);
    EXPECT_EQ(std::memcmp(back.get(), sample_third_stage().get(), sizeof *back), 0);

    auto kept = std::make_unique<ResultantsThirdStage>();
    kept->reaction_width[0] = 99;
    // One byte short of 5136.
    f = stream_of(b.substr(0, 5135));
    EXPECT_FALSE(read_resultants_third_stage(f, *kept));
    std::fclose(f);
    EXPECT_EQ(kept->reaction_width[0], 99);

    std::string bad = b;
    std::int32_t rows = 26;
    // The sea count at byte 636 is set to 26, one more than the 25 rows in the table.
    std::memcpy(bad.data() + 636, &rows, 4);
    f = stream_of(bad);
    EXPECT_FALSE(read_resultants_third_stage(f, *kept));
    std::fclose(f);
    EXPECT_EQ(kept->reaction_width[0], 99);
}

}  // namespace
