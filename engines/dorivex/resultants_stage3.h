#pragma once
// DORIVEX's stage of "CAL_ANS.DAT": the second stage read, the results of the checks added.

#include "engines/common/resultants_stage3.h"

namespace kova::engine {

// The engine's stage: the second stage as read, the results as the checks leave them.
extern ResultantsThirdStage cal_ans;
// Shorthands into cal_ans.
extern ExternalStabilityBlock& external_stability;
extern double (&reaction_width)[2];

// Every result to its start value, the widths to 0.
void reset_external_stability();

// Reads the second stage of "CAL_ANS.DAT". A missing file, one shorter than the second stage or a row
// count outside its table ends the run with an "error" box and exit code 1. Returns 0.
int read_cal_ans();

// Writes the third stage into "CAL_ANS.DAT" and the text twin "CAL_ANS.TXT". Returns 0.
int write_cal_ans();

}  // namespace kova::engine
