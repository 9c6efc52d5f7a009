#include "kova_win/blocks/block_slots.h"

namespace kova {

int FirstEmptyBlockSlot(const DesignData& d) {
    for (int s = 0; s < kBlockSlots; ++s)
        if (d.wall_blk[s].type == kBlockEmpty) return s;
    return -1;
}

std::string BlockLimitMessage() {
    // The count is written as a number with a blank for its sign.
    return "ﾌﾞﾛｯｸ数が最大値( " + std::to_string(kBlockSlots) +
           ")に達しています。これ以上の追加はできません。";
}

}  // namespace kova
