#pragma once
// Outline and inner points of an L-shaped block (type 5), from its dimensions.

#include "kova_win/design/design_data.h"

namespace kova {

// Builds into the L-shaped part. Variant 3 (inclined front face) rounds its derived points to 0.001;
// false, with nothing changed, when its face has no inclined part (height equal to the height of the
// vertical lower part) or a construction line degenerates. Every other variant takes the footing form.
bool BuildLBlockOutline(LBlockLayout& lb);

}  // namespace kova
