#pragma once
// The checks of the run over the engine's static data: each runs the normal case and, when the design
// has one, the seismic case; writes one report per case and stores its results in the third stage and
// the check summary. A result that cannot be computed fails the run.

#include "engines/dorivex/resultants_stage3.h"

namespace kova::engine {

void check_sliding(DorivexRun& run);       // block and tangent circles
void check_sliding_wall(DorivexRun& run);  // wall
void check_sliding_grid(DorivexRun& run);  // grid
void check_overturning(DorivexRun& run);   // every shape
void compute_ground_reaction(DorivexRun& run);
void compute_ground_reaction_wall(DorivexRun& run);
void compute_ground_reaction_grid(DorivexRun& run);
void check_bearing_capacity(
    DorivexRun& run);  // block and tangent circles; also cohesive ground of the wall and grid
void check_bearing_capacity_wall(DorivexRun& run);  // wall and grid

// The checks of the design's improvement type, in their order.
void run_checks(DorivexRun& run);

}  // namespace kova::engine
