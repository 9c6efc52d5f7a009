// QUESTAL: the internal stability of the improved body (toe pressure, shear, pull-out, internal stress),
// the fourth stage of "CAL_ANS.DAT", the completed "CAL_ANZ.DAT", the eccentric-load data "CAL_HEN.DAT"
// and the stability summary.
#include "design_record/design_items.h"
#include "engines/common/base_resultant.h"
#include "engines/common/block_file.h"
#include "engines/common/check_summary.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/run_stamp.h"
#include "engines/questal/eccentric_load_data.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/stability_summary.h"

namespace kova::engine {

namespace {

// Whether the base of each case bears, and why the ground reaction's row fails when it does not or when
// its numbers do not show it; a sliding row without a number is one of a base that lifts.
void judge_bearing(QuestalRun& run) {
    bool block_form = checked_as_one_block(design.improve_type);
    for (int c = 0; c < computed_cases(); ++c) {
        const ResultantRecord& r = run.cal_ans.third.second.first.record[c];
        double width = run.cal_ans.third.second.first.improvement.improvement_width;
        BaseBearing b = base_resultant(r, block_form, design.cst_value.PassiveVerticalOption, width).bearing;
        if (b == BaseBearing::bears && run.cal_ans.third.external.ground_reaction[c][0] < 0.0)
            b = BaseBearing::toe_lifts;
        run.bearing[c] = b;
        // Sliding and overturning of a base that lifts have no safety factor: the external engine says so
        // by their rows.
        // A factor held against a required 0 fails for that reason, which its numbers do not show.
        for (CheckRow safety : {kSlidingRow, kOverturningRow}) {
            const CheckRowView row = check_row(run.check_summary[c], safety);
            if (row.flag != 0 && row.value == kNoCheckValue)
                run.row_state[c][safety] = {RowNote::not_computable,
                                            base_bearing_reason(BaseBearing::lifted)};
            else if (row.flag != 0)
                run.row_state[c][safety].reason = judge_safety_factor(row.value, row.limit).reason;
        }
        RowState& row = run.row_state[c][kGroundReactionRow];
        row.reason = base_bearing_reason(b);
        // A reaction below 0 at the toe is still the reaction the capacity is held against; where the
        // base gives none, the external check left the row without a number.
        const CheckRowView reaction = check_row(run.check_summary[c], kGroundReactionRow);
        if (b != BaseBearing::bears && b != BaseBearing::toe_lifts && reaction.value == kNoCheckValue)
            row.note = RowNote::not_computable;
        // A reaction held against no capacity where the base bears: the formula could not give one.
        else if ((b == BaseBearing::bears || b == BaseBearing::toe_lifts) && reaction.flag != 0 &&
                 reaction.limit == kNoCheckValue)
            row = {RowNote::limit_not_computable, kova::sets_requirement(design.safety_fs[c][kFsBearing])
                                                      ? kBeyondBearingFormula
                                                      : kZeroRequiredFactor};
    }
}

// The checks that the improvement shape calls for, then its summary report.
void run_checks(QuestalRun& run) {
    switch (design.improve_type) {
        case kBlockForm:
            check_toe_pressure(run);
            check_shear(run);
            write_stability_summary(run);
            break;
        case kWallForm:
            check_toe_pressure(run);
            check_shear_wall(run);
            check_pull_out(run);
            write_stability_summary_wall(run);
            break;
        case kTangentCircles:
            check_internal_stress(run);
            write_stability_summary_circle(run);
            break;
        case kGridForm:  // its summary shares the wall form's, whose pull-out row it does not check
            check_toe_pressure(run);
            check_shear_wall(run);
            for (int c = 0; c < computed_cases(); ++c) run.row_state[c][kPullOutRow].note = RowNote::not_made;
            write_stability_summary_wall(run);
            break;
        default:
            break;
    }
}

}  // namespace

void engine_main() {
    QuestalRun run;
    read_condition_files();
    read_block_file();
    read_cal_ans(run);
    read_check_summary(run.check_summary);
    stamp_run_date_time();
    find_improved_ground_origin(design.quay_ref.origin);
    if (design.improve_type >= kBlockForm && design.improve_type <= kGridForm) judge_bearing(run);
    run_checks(run);
    write_cal_ans(run);
    write_check_summary(run.check_summary);
    write_eccentric_load_data(run);
}

}  // namespace kova::engine
