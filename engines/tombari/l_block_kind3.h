#pragma once
// L-shaped blocks of sub-kind 3: the front face rises vertically from the bottom and then leans back,
// the wall keeps its thickness square to its faces, there is no footing, and the counterforts end in a
// falling top at the rear. Same tables and results as the other L-shaped blocks.

#include <cstdio>

namespace kova::engine {

struct TombariRun;

// Leaves the load in block_results[slot][pass].
void compute_l_block_loads_kind3(TombariRun& run, int slot, std::FILE* pdt, int pass);

}  // namespace kova::engine
