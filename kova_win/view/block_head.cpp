#include "kova_win/view/block_head.h"

namespace kova {

const WallBlockHead* BlockHead(const WallBlock& b) {
    // Types 0 to 8 are the ones a slot can hold; anything else (an empty slot too) has no head.
    if (b.type < kBlockPolygon || b.type > kBlockCatalogue) return nullptr;
    return &b.head();
}

WallBlockHead* BlockHead(WallBlock& b) {
    return const_cast<WallBlockHead*>(BlockHead(static_cast<const WallBlock&>(b)));
}

}  // namespace kova
