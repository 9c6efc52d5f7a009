/*
 * Sums γ'·thickness over the sea-side rows at or below the seabed, rounding each product, and
 * keeps each row's γ' and thickness for printing.
 */
#include "engines/questal/sea_overburden.h"

#include "engines/common/round_to_unit.h"

namespace kova::engine {

SeaOverburden sea_overburden(const LayerRow* rows, int row_cnt, double seabed_level) {
    SeaOverburden o;
    double seabed = rnd(seabed_level);
    // The last row is never taken because its thickness needs the next row's top; with row_cnt 3,
    // only rows 0 and 1 can be taken.
    for (int i = 0; i + 1 < row_cnt; ++i) {
        if (rnd(rows[i].top) > seabed) continue;
        double thickness = rows[i].top - rows[i + 1].top;
        o.sum += rnd(thickness * rows[i].gamma_sub);
        o.terms.push_back({rows[i].gamma_sub, thickness});
    }
    return o;
}

}  // namespace kova::engine
