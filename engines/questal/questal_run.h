#pragma once
// What one run of the internal-stability engine works on, made by the run and passed to each of its steps.

#include "engines/common/check_summary.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/shear_plane_search.h"

namespace kova::engine {

struct QuestalRun {
    // The engine's stage: the third stage as read, the results as the checks leave them (toe-pressure,
    // shear and pull-out results start as not computed, the internal stress at 0).
    ResultantsFourthStage cal_ans = start_stage();
    // The verdict table as read from the external-stability engine, with the internal checks added.
    CheckSummary check_summary[2] = {};
    // The shear check of both load cases.
    ShearCheckData shear_check_data{};

    static ResultantsFourthStage start_stage();
};

}  // namespace kova::engine
