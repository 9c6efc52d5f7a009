#pragma once
// The head of a block slot that its type uses: reference point, label point and the point after it.

#include "kova_win/design/design_data.h"

namespace kova {

// The head of the slot's type family; null for an empty slot or an unknown type.
const WallBlockHead* BlockHead(const WallBlock& b);
WallBlockHead* BlockHead(WallBlock& b);

}  // namespace kova
