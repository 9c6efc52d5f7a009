#pragma once
// The checks of the internal stability over the run's stage and verdict table and the design data. Each runs
// the normal case and, when the design has one, the seismic case; writes one report per case and stores its
// results in the fourth stage and the check summary.

#include "engines/common/check_summary.h"

namespace kova::engine {

struct QuestalRun;

void check_toe_pressure(QuestalRun& run);     // block, wall and grid forms
void check_shear(QuestalRun& run);            // block form
void check_shear_wall(QuestalRun& run);       // wall and grid forms
int check_pull_out(QuestalRun& run);          // wall form; -1 after telling of a layer mismatch
void check_internal_stress(QuestalRun& run);  // tangent circles

}  // namespace kova::engine
