// The external-force summary "DMMATOME.PDT" with "D_MATOME.PFM": both layouts in their long and short
// forms against files written out by hand from the layout tables, with the values below.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using namespace kova::test;

std::vector<std::string> fixture_lines(const std::string& name) {
    std::ifstream in(std::string(HEMIRON_FIXTURES) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Normal record: slot s holds (s + 1) x 12.5, the inertia slots 0 and the effective weight 1234567.891;
// the hydrodynamic slot is not 0 but shows the dash cell. Seismic record: -(s + 1) x 1.0626, other_h
// 0.0004 (shown as 0.000) and other_v 0 (the dash cell).
void fill_records(HemironRun& run) {
    // Every slot gets a value of its own by its place in the file, so the fill goes by slot number.
    double normal[30], seismic[30];
    for (int s = 0; s < 30; ++s) {
        normal[s] = (s + 1) * 12.5;
        seismic[s] = -(s + 1) * 1.0626;
    }
    for (int s : {3, 4, 5, 19, 20, 21}) normal[s] = 0.0;
    normal[0] = 1234567.891;
    seismic[12] = 0.0004;
    seismic[13] = 0.0;
    std::memcpy(&run.cal_ans.first.record[0], normal, sizeof normal);
    std::memcpy(&run.cal_ans.first.record[1], seismic, sizeof seismic);
}

struct Layout {
    bool split;
    std::int32_t backfill_vertical_option;
    const char* expected;
};

class ForceSummary : public HemironTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ForceSummary, MatchesTheExpectedForm) {
    InFolder in;
    reset_all();
    fill_records(run);
    design.cst_value.BackfillVerticalOption = GetParam().backfill_vertical_option;
    design.run_date[0] = 6;
    design.run_date[1] = 3;
    design.run_date[2] = 24;
    design.run_time[0] = 8;
    const std::string title = cp932("題名");
    design.file_title = title;
    if (GetParam().split)
        write_force_summary_split(run);
    else
        write_force_summary(run);
    EXPECT_TRUE(
        same_bytes(in.folder().read("D_MATOME.PFM"), cp932_lines(fixture_lines(GetParam().expected))));
    // the title right-aligned in 15 columns
    EXPECT_TRUE(same_bytes(in.folder().read("DMMATOME.PDT"),
                           cp932_lines({"外力計算結果のまとめ", "   6   3  24   8   0   0           題名",
                                        "$0  D_MATOME.PFM"})));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ForceSummary,
                         ::testing::Values(Layout{false, 0, "d_matome_block_long.txt"},
                                           Layout{false, 1, "d_matome_block_short.txt"},
                                           Layout{true, 0, "d_matome_split_long.txt"},
                                           Layout{true, 2, "d_matome_split_short.txt"}));

}  // namespace
