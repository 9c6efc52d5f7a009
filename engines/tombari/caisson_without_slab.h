#pragma once
// Caisson without bottom slab (type 3), for the whole block: in the weight pass the walls, haunches and
// footing with the fill split at the residual water level; in the buoyancy pass the parts below it.
// Writes "BLKVV_%02d.PFM" and "BLKVM_%02d.PFM" (weight) or "FRKVV_%02d.PFM" and "FRKVM_%02d.PFM"
// (buoyancy), or the note that no buoyancy acts.

#include <cstdio>

namespace kova::engine {

struct TombariRun;

// Leaves the load in block_results[slot][pass]; the no-buoyancy note when the buoyancy pass finds none.
void compute_bottomless_caisson_loads(TombariRun& run, int slot, std::FILE* pdt, int pass);

}  // namespace kova::engine
