#pragma once
// The checks of the run over the engine's static data: each runs the normal case and, when the design
// has one, the seismic case; writes one report per case and stores its results in the third stage and
// the check summary. A result that cannot be computed fails the run.

#include "engines/common/check_summary.h"

namespace kova::engine {

// The verdict table of the external checks, zero at start.
extern CheckSummary check_summary[2];

int check_sliding();       // block and tangent circles
int check_sliding_wall();  // wall
int check_sliding_grid();  // grid
int check_overturning();   // every shape
int compute_ground_reaction();
int compute_ground_reaction_wall();
int compute_ground_reaction_grid();
int check_bearing_capacity();       // block and tangent circles; also cohesive ground of the wall and grid
int check_bearing_capacity_wall();  // wall and grid

}  // namespace kova::engine
