#pragma once
// The section of a block slot after its head, by the slot's type, as the engines read the block layout
// (design_record/block_layout.h): the one walk that the block file's reader and the finder of an item's
// line (input_lines.h) both follow.

#include "design_record/block_layout.h"
#include "design_record/block_record.h"
#include "engines/common/engine_block_data.h"

namespace kova::engine {

// The section of a slot after its head, by the slot's type, as the block layout gives it.
template <class IO>
void block_section_lines(IO& io, WallBlock& block, int type) {
    switch (type) {
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            boxed_block_lines(io, block.cais, true, kCaissonOutlineValues, kCaissonOutlineValues);
            break;
        case kBlockFourCorner:
            four_corner_block_lines(io, block.quad);
            break;
        case kBlockLShaped:
            boxed_block_lines(io, block.lblk, false, kLBlockOutlineValues, kLBlockOutlineValues);
            break;
        case kBlockCatalogue:
            catalogue_block_lines(io, block.cat);
            break;
        default:
            vertex_block_lines(io, block.vtx, type == kBlockPolygon || type == kBlockImprovedPolygon);
            break;
    }
}


}  // namespace kova::engine
