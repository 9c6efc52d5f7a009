#pragma once
// The soil layers of a side are the intervals between its consecutive earth-pressure action points.

#include "kova_win/design/design_data.h"

namespace kova {

// For each side with n action points: layer i (0 to n - 2) gets top Y[i] and bottom Y[i + 1]. The
// layers from n - 1 on keep their values.
void DeriveSoilLayerBounds(DesignData& d);

// The number of layers of a side: one less than its action points, never below 0.
int SoilLayerCount(const DesignData& d, int side);

}  // namespace kova
