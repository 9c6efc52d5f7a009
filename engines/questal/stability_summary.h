#pragma once
// The stability summary "DMMCALAS.PDT": every check of the check summary with its value, its limit, the
// comparison sign and "OUT" where it fails, for the normal and, when the design has one, the seismic
// case. One routine per report template; each writes the whole file.

#include <cstdio>

#include "engines/common/check_summary.h"
#include "engines/questal/questal_run.h"

namespace kova::engine {

enum class SummaryForm { block, wall, circle };  // "CAL_ANS1.PFM", "CAL_ANS2.PFM", "CAL_ANS3.PFM"

void write_stability_summary(QuestalRun& run);         // block form
void write_stability_summary_wall(QuestalRun& run);    // wall and grid forms
void write_stability_summary_circle(QuestalRun& run);  // tangent circles

// The report from its first line, for the cases given; states[case][row] tells how each row came about
// (null: every row as computed).
void write_stability_summary_lines(std::FILE* file, SummaryForm form, const CheckSummary cases[2],
                                   bool seismic, const RowState (*states)[kCheckRows] = nullptr);

}  // namespace kova::engine
