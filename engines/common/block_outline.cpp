/*
 * Gives every wall block slot one outline index range and one vertex lookup, whatever the storage
 * of its type. get_outline_range picks the arrays and clamps the counts read from the block file.
 * get_block_vertex checks each index against that range first, so any index it accepts lies inside
 * the array its switch reads.
 */
#include "engines/common/block_outline.h"

#include <algorithm>

#include "engines/common/engine_block_data.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

namespace {

bool valid_slot(std::int32_t slot) {
    return slot >= 0 && slot < kWallBlockSlots;
}

}  // namespace

int get_outline_range(std::int32_t slot, std::int32_t& first, std::int32_t& end) {
    // Cleared before the slot is checked, so every failure leaves the empty range [0, 0).
    first = 0;
    end = 0;
    if (!valid_slot(slot)) return -1;
    const WallBlock& block = design.wall_blk[slot];
    switch (block.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            // A count beyond the array's capacity is cut to it, and a negative count gives an
            // empty outline, so no index reaches past the stored vertices.
            end = std::clamp<std::int32_t>(block.vtx.vertex_count, 0, kVertexCapacity);
            return 0;
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            // Rectangle corners sit in the vertex arrays from kRectangleCornerFirst on, so indexes
            // below it are refused.
            first = kRectangleCornerFirst;
            end = kRectangleCornerFirst + 4;
            return 0;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            end = std::clamp<std::int32_t>(block.cais.outline_count, 0, kCaissonOutlineCapacity);
            return 0;
        case kBlockFourCorner:
        case kBlockCatalogue:
            end = 4;
            return 0;
        case kBlockLShaped:
            end = std::clamp<std::int32_t>(block.lblk.outline_count, 0, kLBlockOutlineCapacity);
            return 0;
        default:
            return -1;
    }
}

int get_block_vertex(std::int32_t slot, std::int32_t index, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    std::int32_t first = 0;
    std::int32_t end = 0;
    if (get_outline_range(slot, first, end) != 0 || index < first || index >= end) return -1;
    const WallBlock& block = design.wall_blk[slot];
    // No default is needed here: the range check above returns -1 for every type this switch does
    // not list.
    switch (block.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            // Polygon vertices are stored relative to the origin of the block head; the other
            // layouts hold them as absolute coordinates.
            x = block.head().origin_x + block.vtx.x[index];
            y = block.head().origin_y + block.vtx.y[index];
            break;
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            x = block.vtx.x[index];
            y = block.vtx.y[index];
            break;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            // Single precision is not exact in metres: back to the 0.001 the file gave.
            x = round_to_unit(static_cast<double>(block.cais.outline_x[index]), 0.001, 0);
            y = round_to_unit(static_cast<double>(block.cais.outline_y[index]), 0.001, 0);
            break;
        case kBlockFourCorner:
            x = block.quad.corner_x[index];
            y = block.quad.corner_y[index];
            break;
        case kBlockCatalogue:
            x = block.cat.corner_x[index];
            y = block.cat.corner_y[index];
            break;
        case kBlockLShaped:
            x = block.lblk.outline_x[index];
            y = block.lblk.outline_y[index];
            break;
    }
    return 0;
}

}  // namespace kova::engine
