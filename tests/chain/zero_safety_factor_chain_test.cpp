// Whole runs of a design holding a required safety factor of 0, as projects of earlier versions do: the
// run ends well, the check that uses the factor fails with that reason on its page, in the verdict table
// and in the summary, and every other row stays as the sound design leaves it; a 0 in a slot the design
// does not use changes no output at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "verdict_table/check_summary.h"

namespace {
using namespace kova::test;

// The verdict table and the summary report of a whole run.
struct RunOutput {
    std::vector<std::string> table, summary;
};

RunOutput run_with(int improve_type, int seismic_sw, int factor, int load_case) {
    auto d = layered_quay("所要安全率", improve_type, seismic_sw);
    if (factor >= 0) d->safety_fs[load_case][factor] = 0;
    EngineFolder folder;
    run_chain(*d, folder);
    return {lines_of(folder.read("CAL_ANZ.DAT")), lines_of(folder.read("DMMCALAS.PDT"))};
}

TEST(ZeroSafetyFactor, TheCheckThatUsesItFailsWithThatReasonAndNothingElseChanges) {
    const struct {
        const char* what;
        int improve_type;
        int factor;
        int load_case;
        int row;  // of the verdict table
    } cases[] = {
        {"wall form, sliding, normal", kova::kWallForm, kova::kFsSliding, kova::kNormalCase,
         kova::kSlidingRow},
        {"wall form, overturning, seismic", kova::kWallForm, kova::kFsOverturning, kova::kSeismicCase,
         kova::kOverturningRow},
        {"wall form, bearing, normal", kova::kWallForm, kova::kFsBearing, kova::kNormalCase,
         kova::kGroundReactionRow},
        {"wall form, pull-out, seismic", kova::kWallForm, kova::kFsPullOut, kova::kSeismicCase,
         kova::kPullOutRow},
        {"block form, bearing, seismic", kova::kBlockForm, kova::kFsBearing, kova::kSeismicCase,
         kova::kGroundReactionRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutput sound = run_with(c.improve_type, 2, -1, 0);
        const RunOutput zero = run_with(c.improve_type, 2, c.factor, c.load_case);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(zero.table.size(), 16u);
        for (std::size_t k = 0; k < zero.table.size(); ++k) {
            if (k != static_cast<std::size_t>(8 * c.load_case + c.row)) {
                EXPECT_EQ(zero.table[k], sound.table[k]) << k;
            } else {
                EXPECT_TRUE(zero.table[k].ends_with(",1")) << zero.table[k];
            }
        }
        std::size_t reasons = 0;
        for (const std::string& line : zero.summary)
            if (line.find(cp932("OUT 所要安全率が０")) != std::string::npos) ++reasons;
        EXPECT_EQ(reasons, 1u);
    }
}

// Without the seismic case its factors take no part: a 0 in each leaves every output of the run as the
// sound design's, the reports that print the factors aside.
TEST(ZeroSafetyFactor, AZeroInASlotTheDesignDoesNotUseChangesNoVerdict) {
    for (int shape : {kova::kBlockForm, kova::kTangentCircles}) {
        const RunOutput sound = run_with(shape, 0, -1, 0);
        for (int factor : {kova::kFsSliding, kova::kFsOverturning, kova::kFsBearing, kova::kFsPullOut}) {
            SCOPED_TRACE(testing::Message() << shape << " " << factor);
            const RunOutput zero = run_with(shape, 0, factor, kova::kSeismicCase);
            EXPECT_EQ(zero.table, sound.table);
            EXPECT_EQ(zero.summary, sound.summary);
        }
    }
    // The pull-out factor of a shape that checks no pull-out, in the case it computes.
    const RunOutput sound = run_with(kova::kBlockForm, 2, -1, 0);
    const RunOutput zero = run_with(kova::kBlockForm, 2, kova::kFsPullOut, kova::kNormalCase);
    EXPECT_EQ(zero.table, sound.table);
    EXPECT_EQ(zero.summary, sound.summary);
}

}  // namespace
