#include "kova_win/pages/soil_layer_bounds.h"

#include <algorithm>

namespace kova {

void DeriveSoilLayerBounds(DesignData& d) {
    for (int side : {kPassiveSide, kActiveSide}) {
        const ActionPointList& pts = d.action_pt[side];
        // A count read from a file never exceeds 15; the bound keeps a damaged one inside the arrays.
        const int n = std::min(pts.count, 15);
        for (int i = 0; i + 1 < n; ++i) {
            d.soil_layer[side][i].top = pts.y[i];
            d.soil_layer[side][i].bottom = pts.y[i + 1];
        }
    }
}

int SoilLayerCount(const DesignData& d, int side) {
    return std::clamp(d.action_pt[side].count - 1, 0, 14);
}

}  // namespace kova
