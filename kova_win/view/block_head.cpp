#include "kova_win/view/block_head.h"

namespace kova {

const WallBlockHead* BlockHead(const WallBlock& b) {
    switch (b.type) {
        case kBlockPolygon:
        case kBlockRectangle:
        case kBlockImprovedPolygon:
        case kBlockImprovedRectangle:
            return &b.vtx;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            return &b.cais;
        case kBlockFourCorner:
            return &b.quad;
        case kBlockLShaped:
            return &b.lblk;
        case kBlockCatalogue:
            return &b.cat;
        default:
            return nullptr;
    }
}

WallBlockHead* BlockHead(WallBlock& b) {
    return const_cast<WallBlockHead*>(BlockHead(static_cast<const WallBlock&>(b)));
}

}  // namespace kova
