#pragma once
// DORIVEX's stage of "CAL_ANS.DAT": the second stage read, the results of the checks added.

#include "engines/common/base_resultant.h"
#include "engines/common/check_summary.h"
#include "engines/common/resultants_stage3.h"

namespace kova::engine {

// What one run of the engine works on, made by the run and passed to each of its steps.
struct DorivexRun {
    // The engine's stage: the second stage as read, the results as the checks leave them (every result
    // starts as not computed, the widths at 0).
    ResultantsThirdStage cal_ans = start_stage();
    // The verdict table of the external checks, zero at start.
    CheckSummary check_summary[2] = {};
    // Whether the base of a case bears on the ground (set by the ground reaction).
    BaseBearing bearing[2] = {BaseBearing::bears, BaseBearing::bears};

    static ResultantsThirdStage start_stage();
};

// Reads the second stage of "CAL_ANS.DAT". A missing file, one shorter than the second stage or a row
// count outside its table ends the run with an "error" box and exit code 1.
void read_cal_ans(DorivexRun& run);

// Writes the third stage into "CAL_ANS.DAT" and the text twin "CAL_ANS.TXT".
void write_cal_ans(const DorivexRun& run);

}  // namespace kova::engine
