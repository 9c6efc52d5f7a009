#include "engines/questal/sea_overburden.h"

#include "engines/common/round_to_unit.h"

namespace kova::engine {

SeaOverburden sea_overburden(const LayerRow* rows, int row_cnt, double seabed_level) {
    SeaOverburden o;
    double seabed = round_to_unit(seabed_level, 0.001, 0);
    for (int i = 0; i + 1 < row_cnt; ++i) {
        if (round_to_unit(rows[i].top, 0.001, 0) > seabed) continue;
        double thickness = rows[i].top - rows[i + 1].top;
        o.sum += round_to_unit(thickness * rows[i].gamma_sub, 0.001, 0);
        o.terms.push_back({rows[i].gamma_sub, thickness});
    }
    return o;
}

}  // namespace kova::engine
