// A resultant landward of the heel (x > B) finds no base to carry it, as one at or beyond the toe: the
// checks that need the ground reaction say so, fail with the marker in the verdict table, and the summary
// gives the reason. A resultant up to the heel itself still bears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/base_resultant.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/questal/questal_fixtures.h"

namespace {
using namespace kova::test;

// V = 100 and Mr - Mo = 400: x = 4.
ResultantRecord resultant_at_four() {
    ResultantRecord r{};
    r.eff_weight = 100;
    r.eff_weight_body = 100;
    r.eff_weight_moment = 400;
    return r;
}

TEST(ResultantBeyondHeel, JudgedAgainstTheWidthOfTheBase) {
    struct Case {
        double width;
        BaseBearing bearing;
    };
    const Case cases[] = {
        {5.0, BaseBearing::bears},           //
        {4.0, BaseBearing::bears},           // at the heel itself
        {3.999, BaseBearing::behind_heel},   //
    };
    for (const Case& c : cases) {
        for (bool block_form : {true, false}) {
            EXPECT_EQ(base_resultant(resultant_at_four(), block_form, 0, c.width).bearing, c.bearing)
                << c.width;
        }
    }
    EXPECT_EQ(base_bearing_reason(BaseBearing::behind_heel), cp932("合力の作用位置が底面外（陸側）"));
    // A base that lifts, or a resultant at the toe, stays so whatever the width.
    ResultantRecord r = resultant_at_four();
    r.eff_weight_moment = -10;
    EXPECT_EQ(base_resultant(r, true, 0, 1.0).bearing, BaseBearing::behind_toe);
    r.eff_weight = -100;
    EXPECT_EQ(base_resultant(r, true, 0, 1.0).bearing, BaseBearing::lifted);
}

// The block form of the shear check's run tests on the sample stage narrowed to B 4: the normal
// resultant lies at x = 4850 / 1105 = 4.389 from the toe, beyond the heel; the seismic one at 3.548,
// within the base. The external-stability engine left the normal ground reaction without a number.
TEST(ResultantBeyondHeel, ToePressureAndShearAreNotComputedAndTheSummarySaysWhy) {
    EngineFolder folder;
    auto d = new_design();
    d->seismic_sw = 2;
    d->improve_type = kova::kBlockForm;
    d->allow_stress[kova::kAllowCompressive] = {200, 300};
    d->allow_stress[kova::kAllowShear] = {50, 75};
    d->body_dim = {0, -5, 10, 0, 0, 6, 2, 4, 9, 3, 1, 2};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "KAIRYO", 0, -20, 10, 15, 18, 8, 18);
    d->blk_label[0] = 1;
    d->check_pt[kova::kNormalCase] = {3, -2, 2, 0, 120, 0};
    d->check_pt[kova::kSeismicCase] = {3, -2, 2, 10, 120, 0};
    d->cst_value.ToeRestraintOption = 1;
    d->cst_value.BackfillVerticalOption = 0;
    d->cst_value.PassiveVerticalOption = 1;
    write_calc_files(*d, folder.path());
    auto stage = sample_third_stage();
    stage->second.first.improvement.improvement_width = 4;
    folder.put("CAL_ANS.DAT", record_bytes(*stage));
    std::vector<std::string> external = external_summary_lines();
    external[kova::kGroundReactionRow] = "-9999.990000,400.000000,1";
    folder.put("CAL_ANZ.DAT", cp932_lines(external));

    RunOptions options;
    options.message_pipe = true;
    EngineRun run = run_engine(program_path("QUESTAL"), folder, options);
    ASSERT_EQ(run.exit_code, 0) << run.out;

    std::vector<std::string> lines = lines_of(folder.read("CAL_ANZ.DAT"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[kova::kToePressureRow], "-9999.990000,200.000000,1");
    EXPECT_EQ(lines[kova::kShearRow], "-9999.990000,50.000000,1");
    EXPECT_EQ(lines[kova::kCheckRows + kova::kToePressureRow],
              "330.000000,300.000000,1");  // the seismic toe bears: its own numbers
    EXPECT_NE(lines[kova::kCheckRows + kova::kShearRow].rfind("-9999.99", 0), 0u)
        << lines[kova::kCheckRows + kova::kShearRow];

    const std::string toe = folder.read("DM007TAN.PDT");
    EXPECT_NE(toe.find(cp932_lines(
                  {"$1  JJ_TAN04.PFM", "02   200.000", "03  ＯＵＴ（合力の作用位置が底面外（陸側））"})),
              std::string::npos);
    const std::string shear = folder.read("DM008SEN.PDT");
    EXPECT_NE(shear.find(cp932("$0  JJ_SEN04.PFM")), std::string::npos);
    EXPECT_NE(shear.find(cp932("24  ＯＵＴ（合力の作用位置が底面外（陸側））")), std::string::npos);
    EXPECT_EQ(folder.read("DM107TAN.PDT").find(cp932("JJ_TAN04")), std::string::npos);

    const std::string summary = folder.read("DMMCALAS.PDT");
    for (const char* line : {"06  算定できません", "08  OUT 合力の作用位置が底面外（陸側）",
                             "09  算定できません", "11  OUT 合力の作用位置が底面外（陸側）",
                             "12  算定できません", "14  OUT 合力の作用位置が底面外（陸側）"})
        EXPECT_NE(summary.find(cp932_lines({line})), std::string::npos) << line;
}

}  // namespace
