// Whole runs at the edges of two judgements, over every improvement shape and both cases:
// - a base whose vertical force (V of the block and tangent-circle forms, V' of the walls) comes to
//   +0.0005, 0, -0.0005 or -150 kN/m: to 0.001 as the engines round, 0 or less, so the base lifts;
//   sliding and overturning have no safety factor and fail with the reason, the reaction page prints the
//   sum it judged as judged and no resultant position, the summary says why and the eccentric-load data
//   mark e and 2e/B;
// - cohesive bearing ground whose cohesion at the base is -60, -0.001, 0 or +0.001 kN/m2: beyond the
//   practical formula every time (a c of 0 or less has no range to judge, +0.001 gives k·B'/c far
//   above 4), so no qa is printed and the check fails with the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "design_record/custom_data_layout.h"
#include "design_record/design_items.h"
#include "engines/common/base_resultant.h"
#include "engines/common/resultants_stage2.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "verdict_table/check_summary.h"

namespace {
using namespace kova::test;
using kova::DesignData;

const char* const kForms[] = {"block", "wall", "tangent circles", "grid"};

// The verdict rows of a case as "CAL_ANZ.DAT" holds them (value, limit, flag; the pull-out row's
// elevations left out).
struct Row {
    double value = 0, limit = 0;
    int flag = -1;
};

Row row_of(const std::vector<std::string>& lines, int load_case, kova::CheckRow row) {
    Row r;
    const std::string& line = lines.at(8 * load_case + row);
    if (row == kova::kPullOutRow) {
        double e1 = 0, e2 = 0;
        EXPECT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%d", &r.value, &e1, &e2, &r.limit, &r.flag), 5);
    } else {
        EXPECT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%d", &r.value, &r.limit, &r.flag), 3) << line;
    }
    return r;
}

// Whether the lines hold these lines one after the other (texts in UTF-8).
bool holds_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    for (std::size_t at = 0; at + wanted.size() <= lines.size(); ++at) {
        bool all = true;
        for (std::size_t k = 0; k < wanted.size() && all; ++k) all = lines[at + k] == cp932(wanted[k]);
        if (all) return true;
    }
    return false;
}

std::string line_of_field(const std::vector<std::string>& lines, const char* field) {
    for (const std::string& l : lines)
        if (l.starts_with(field)) return l;
    return {};
}

// A layered quay of the shape whose vertical force of each case, as the ground reaction sums it, comes
// to target: an external vertical force makes up the difference to the sum the engines find without it.
std::unique_ptr<DesignData> quay_with_vertical_force(int improve_type, double target) {
    auto d = layered_quay("浮き上がり", improve_type, 2);
    EngineFolder folder;
    run_chain(*d, folder, {"TOMBARI", "HEMIRON"});
    kova::engine::ResultantsSecondStage stage{};
    std::FILE* f = std::fopen((folder.path() / "CAL_ANS.DAT").c_str(), "rb");
    EXPECT_TRUE(f && kova::engine::read_resultants_second_stage(f, stage));
    if (f) std::fclose(f);
    for (int c = 0; c < 2; ++c) {
        const kova::engine::BaseResultant b = kova::engine::base_resultant(
            stage.first.record[c], kova::checked_as_one_block(improve_type),
            kova::passive_vertical_in_effect(d->cst_value), stage.first.improvement.improvement_width);
        d->force_cnt[c] = 1;
        d->ext_force[c][0] = {"鉛直力", target - b.V_body, 0, 7, 0};
    }
    return d;
}

TEST(LiftedBase, EveryCheckOfEveryShapeTakesTheSumAsJudgedAndGivesNoPositionOrFactor) {
    struct Target {
        double V;
        const char* printed;  // the sum judged, "%9.3lf" after "NN  "
    };
    const Target targets[] = {
        {0.0005, "    0.000"}, {0.0, "    0.000"}, {-0.0005, "    0.000"}, {-150.0, " -150.000"}};
    for (const int form : kEveryImprovementShape) {
        const bool walls = kova::built_of_walls(form);
        const std::string name = walls ? "ΣＶ'" : "ΣＶ";
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(kForms[form]) + " at " + std::to_string(t.V));
            auto d = quay_with_vertical_force(form, t.V);
            EngineFolder folder;
            run_chain(*d, folder);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const std::vector<std::string> table = lines_of(folder.read("CAL_ANZ.DAT"));
            ASSERT_EQ(table.size(), 16u);
            const std::vector<std::string> eccentric = lines_of(folder.read("CAL_HEN.DAT"));
            ASSERT_EQ(eccentric.size(), 12u);
            // e and 2e/B of both cases have no number
            EXPECT_EQ(eccentric[5], "-9999.990000,-9999.990000");
            EXPECT_EQ(eccentric[6], "-9999.990000,-9999.990000");
            const std::vector<std::string> summary = lines_of(folder.read("DMMCALAS.PDT"));
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(c);
                for (kova::CheckRow row :
                     {kova::kSlidingRow, kova::kOverturningRow, kova::kGroundReactionRow}) {
                    const Row r = row_of(table, c, row);
                    EXPECT_EQ(r.value, kova::kNoCheckValue) << row;
                    EXPECT_EQ(r.flag, 1) << row;
                }
                const kova::CheckRow internal =
                    form == kova::kTangentCircles ? kova::kInternalStressRow : kova::kToePressureRow;
                EXPECT_EQ(row_of(table, c, internal).value, kova::kNoCheckValue);
                EXPECT_EQ(row_of(table, c, internal).flag, 1);

                const std::string digit = std::to_string(c);
                // Overturning: the moments, then the sum judged and the reason in place of Fs.
                const std::vector<std::string> overturning =
                    lines_of(folder.read("DM" + digit + "04TEN.PDT"));
                EXPECT_EQ(overturning.at(2), cp932(c == 0 ? "$1  JY_TEN09.PFM" : "$1  JS_TEN09.PFM"));
                const std::string verdict =
                    c == 0 ? "13  ＯＵＴ（底面が浮き上がる）" : "14  ＯＵＴ（底面が浮き上がる）";
                EXPECT_TRUE(
                    holds_in_order(overturning, {"40  " + std::string(t.printed), "41  " + name, verdict}));
                EXPECT_EQ(overturning.back(), cp932(verdict));

                // The reaction: the sum as judged in its own line and under the lift's one wording, no x
                // and no e.
                const std::vector<std::string> reaction = lines_of(folder.read("DM" + digit + "05HAN.PDT"));
                EXPECT_EQ(line_of_field(reaction, "05  "), cp932("05  " + std::string(t.printed)));
                EXPECT_TRUE(holds_in_order(
                    reaction, {"$0  JJ_HAN07.PFM", "00  " + std::string(t.printed), "01  " + name}));
                const bool grid = form == kova::kGridForm;
                const int first_x = (c == 1 && !grid) ? 12 : 11;
                for (int field : {first_x, first_x + 2, first_x + 3}) {
                    char prefix[8];
                    std::snprintf(prefix, sizeof prefix, "%02d  ", field);
                    const std::string line = line_of_field(reaction, prefix);
                    EXPECT_EQ(line.find_first_of("0123456789", 4), std::string::npos) << line;
                }

                // The summary: no factor, not satisfied, and why.
                const int shift = c == 0 ? 0 : 23;
                char field[8];
                std::snprintf(field, sizeof field, "%02d  ", 3 + shift);
                EXPECT_EQ(line_of_field(summary, field), field + cp932("算定できません"));
                std::snprintf(field, sizeof field, "%02d  ", 5 + shift);
                EXPECT_EQ(line_of_field(summary, field), field + cp932("OUT 底面が浮き上がる"));
            }
        }
    }
}

TEST(CohesionAtTheBase, OfZeroOrLessIsBeyondTheBearingFormulaAsZeroIs) {
    struct Cohesion {
        double co;
        const char* printed;  // field 11, "%6.3lf"
        const char* page;
    };
    const Cohesion cohesions[] = {{-60.0, "-60.000", "$1  JJ_SIJ05.PFM"},
                                  {-0.001, "-0.001", "$1  JJ_SIJ05.PFM"},
                                  {0.0, " 0.000", "$1  JJ_SIJ05.PFM"},
                                  {0.001, " 0.001", "$1  JJ_SIJ04.PFM"}};
    for (const int form : kEveryImprovementShape) {
        for (const Cohesion& k : cohesions) {
            SCOPED_TRACE(std::string(kForms[form]) + " c " + std::to_string(k.co));
            auto d = quay_beyond_bearing_formula("粘着力", form, k.co);
            EngineFolder folder;
            write_calc_files(*d, folder.path());
            // DORIVEX says of each case that the formula's range is exceeded.
            run_engines(folder);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const std::vector<std::string> table = lines_of(folder.read("CAL_ANZ.DAT"));
            ASSERT_EQ(table.size(), 16u);
            const std::vector<std::string> summary = lines_of(folder.read("DMMCALAS.PDT"));
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(c);
                const Row r = row_of(table, c, kova::kGroundReactionRow);
                // the reaction stands (below 0 at the grid's toe), without a capacity to hold it against
                EXPECT_NE(r.value, kova::kNoCheckValue);
                EXPECT_EQ(r.limit, kova::kNoCheckValue);
                EXPECT_EQ(r.flag, 1);
                const std::vector<std::string> page =
                    lines_of(folder.read("DM" + std::to_string(c) + "06SIJ.PDT"));
                EXPECT_EQ(page.at(2), cp932(k.page));
                EXPECT_EQ(line_of_field(page, "11  "), cp932("11  " + std::string(k.printed)));
                EXPECT_EQ(line_of_field(page, "16  "), "");  // no qa
                EXPECT_EQ(page.back(), cp932("20  ＯＵＴ（実用式の適用範囲外）"));
                const int shift = c == 0 ? 0 : 23;
                char field[8];
                std::snprintf(field, sizeof field, "%02d  ", 7 + shift);
                EXPECT_EQ(line_of_field(summary, field), field + cp932("算定できません"));
                std::snprintf(field, sizeof field, "%02d  ", 8 + shift);
                EXPECT_EQ(line_of_field(summary, field), field + cp932("OUT 実用式の適用範囲外"));
            }
        }
    }
}

}  // namespace
