#pragma once
// Catalogue blocks (type 8): blocks of a ready-made shape from the shape catalogue, weighed per metre of
// wall from the shape's volume, length and centroid; the buoyancy of a partly submerged block takes its
// volume below the water from the shape's submersion table. Writes "BKST_%02d.PFM" (weight) or
// "FKST_%02d.PFM" (buoyancy, or the note that none acts).

#include <cstdio>

namespace kova::engine {

struct TombariRun;

// A shape index that names no entry of the catalogue ends the run with an "error" box.
void check_catalogue_block(int slot);

// Leaves the load in block_results[slot][pass]; the no-buoyancy note when the buoyancy pass finds the
// block dry.
void compute_catalogue_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass);

}  // namespace kova::engine
