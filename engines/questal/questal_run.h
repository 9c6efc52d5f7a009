#pragma once
// What one run of the internal-stability engine works on, made by the run and passed to each of its steps.

#include <string>

#include "engines/common/base_resultant.h"
#include "engines/common/check_summary.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/shear_plane_search.h"

namespace kova::engine {

// How a row of the verdict table came about, for the summary: its numbers as the check computed them,
// a check not made (the shape does not call for it, no shear plane in the body), one given up before
// it found a value, one whose value needs a ground reaction that has no distribution, one satisfied
// without a value because nothing acts that it guards against (no force pushes the soil out), or one
// whose limit the formula could not give (the bearing capacity beyond the practical formula's range).
enum class RowNote { computed, not_made, not_completed, not_computable, nothing_acts, limit_not_computable };

struct RowState {
    RowNote note = RowNote::computed;
    // Why the check fails where its numbers do not show it, or why it was not made where the shape calls
    // for it (code page 932); empty otherwise.
    std::string reason;
};

struct QuestalRun {
    // The engine's stage: the third stage as read, the results as the checks leave them (toe-pressure,
    // shear and pull-out results start as not computed, the internal stress at 0).
    ResultantsFourthStage cal_ans = start_stage();
    // The verdict table as read from the external-stability engine, with the internal checks added.
    CheckSummary check_summary[2] = {};
    // The shear check of both load cases.
    ShearCheckData shear_check_data{};
    // Whether the base of each computed case bears on the ground, judged from its resultants as the
    // external-stability engine judged it.
    BaseBearing bearing[2] = {BaseBearing::bears, BaseBearing::bears};
    // [load case][row of the verdict table]
    RowState row_state[2][kCheckRows];

    static ResultantsFourthStage start_stage();
};

}  // namespace kova::engine
