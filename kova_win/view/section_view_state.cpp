/*
 * Reports whether any block slot of the design holds a block, stopping at the first slot that is
 * not empty.
 */
#include "kova_win/view/section_view_state.h"

namespace kova {

bool BlockExists(const DesignData& d) {
    for (int slot = 0; slot < kBlockSlots; ++slot)
        if (d.wall_blk[slot].type != kBlockEmpty) return true;
    return false;
}

}  // namespace kova
