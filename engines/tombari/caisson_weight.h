#pragma once
// Weight of a caisson (type 2) for the whole block: the concrete of the box with its haunches and
// footing, and the fill of the cells layer by layer with the haunches inside the cells deducted. Writes
// the weight table "BLKVV_%02d.PFM" and the centroid table "BLKVM_%02d.PFM".

#include <cstdio>
#include <vector>

#include "engines/tombari/block_part_table.h"
#include "engines/tombari/caisson_geometry.h"

namespace kova::engine {

struct TombariRun;

// The concrete parts of the box, footing included (5, 7, 9 or 11 rows), relative to the caisson, with
// the unit weight gamma.
std::vector<PartRow> list_caisson_parts(const CaissonGeometry& g, double gamma);

// Leaves the weight in block_results[slot][0].
void compute_caisson_weight(TombariRun& run, int slot, std::FILE* pdt);

}  // namespace kova::engine
