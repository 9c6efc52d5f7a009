#pragma once
// The checks of the internal stability over the engine's static data (cal_ans, check_summary, the
// design data). Each runs the normal case and, when the design has one, the seismic case; writes one
// report per case and stores its results in the fourth stage and the check summary. Returns 0.

#include "engines/common/check_summary.h"

namespace kova::engine {

// The verdict table as read from the external-stability engine, with the internal checks added.
extern CheckSummary check_summary[2];

int check_toe_pressure();     // block, wall and grid forms
int check_shear();            // block form
int check_shear_wall();       // wall and grid forms
int check_pull_out();         // wall form
int check_internal_stress();  // tangent circles

}  // namespace kova::engine
