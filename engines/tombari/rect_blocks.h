#pragma once
// Weight and buoyancy of rectangular blocks and rectangular improved-soil bodies, per metre of wall,
// with their calculation sheets in the block report. Under the wall and grid improvement shapes a body
// is cut into improved and unimproved pieces by the pattern widths, the pattern lengths and the
// short-wall bottom, and the two parts are kept apart.

#include <cstdio>

namespace kova::engine {

struct TombariRun;

// A rectangle weighed as one or two horizontal slices split at the residual water level; the no-buoyancy
// note when no buoyancy acts.
void compute_rect_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass);

// An improved body of wall form (improve_type 1) and of grid form (improve_type 3).
void compute_rect_body_loads_wall(TombariRun& run, int slot, std::FILE* pdt, int pass);
void compute_rect_body_loads_grid(TombariRun& run, int slot, std::FILE* pdt, int pass);

}  // namespace kova::engine
