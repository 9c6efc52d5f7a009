#pragma once
// L-shaped blocks (type 5), for the whole block: base slab, front wall, counterforts, haunches and
// footing, and the fill layers on the slab between the counterforts with the concrete inside them
// deducted. Writes the weight table "BKVV_%02d.PFM" and the centroid table "BKVM_%02d.PFM" (weight pass)
// or "FKVV_%02d.PFM" and "FKVM_%02d.PFM" (buoyancy pass), or the note "FKLB_%02d.PFM" for a block that
// lies above the residual water level. Sub-kind 3 (inclined front wall) is handed to its own routine.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/tombari/block_part_table.h"

namespace kova::engine {

struct TombariRun;

// Leaves the load in block_results[slot][pass]; the no-buoyancy note when the buoyancy pass finds the
// block dry.
void compute_l_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass);

// One fill layer, or its part above or below the water level, as the deductions walk them.
struct LBlockLayerRow {
    std::string name;  // the layer's name cut to 16 bytes
    double thickness;
    double gamma;  // unit weight in this pass
    bool taken;    // weighed in this pass
};

// The fill layers from first_top down, split where they straddle the local water level r; last_bottom,
// when given, is the bottom of the last layer whatever its thickness.
std::vector<LBlockLayerRow> l_block_layer_rows(const LBlockLayout& layout, double first_top, double r,
                                               int pass, std::optional<double> last_bottom);

// The dimension table of an L-shaped block, read once, under the symbols of its sub-kind: 1, and 3 with
// the inclined front wall, which gives four entries other meanings. H height, ts base slab, B width, tw
// front wall, L length along the wall, tc counterfort, e haunch; the rest as the block drawing names them.
struct LBlockDimensions {
    double H, ts, hh, tf;
    double B, tw, bc, bf;
    double L, tc;
    double e, ef;
};
struct InclinedLBlockDimensions {
    double H, ts, hv, hr;
    double B, tw, bt, br;
    double L, tc;
    double e;
};
LBlockDimensions l_block_dimensions(const LBlockLayout& layout);
InclinedLBlockDimensions inclined_l_block_dimensions(const LBlockLayout& layout);

// The count of fill layers and counterforts checked against their ranges; a value outside ends the run
// with an "error" box.
void check_l_block_counts(const WallBlock& blk);

// Writes the two tables of the pass; inclined selects the layout of sub-kind 3.
void write_l_block_tables(int slot, std::FILE* pdt, int pass, const std::vector<PartRow>& rows,
                          const BlockLoadResult& res, bool inclined);

}  // namespace kova::engine
