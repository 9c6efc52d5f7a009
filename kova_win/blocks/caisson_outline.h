#pragma once
// Outline, cell outlines and haunch-line pairs of a caisson (type 2) or a caisson without bottom slab
// (type 3), from its dimensions.

#include "kova_win/design/design_data.h"

namespace kova {

// Builds into the caisson part of the block; block.type chooses the cells' form and block.sub_kind is
// the footing form. A block without cells keeps everything it held; false, with nothing changed, for a
// footing form outside 1 to 7 or more cells than the record holds.
bool BuildCaissonOutline(WallBlock& block);

}  // namespace kova
