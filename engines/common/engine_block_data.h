#pragma once
// The engines' view of the block file's part of the design record (wall_blk, blk_label, blk_cnt,
// shape_cnt, shape_cat): the engines read and compute slots 0 to 19, and hold less of the shape
// catalogue than the record has room for.

#include <span>

#include "design_record/block_layout.h"
#include "design_record/block_record.h"
#include "engines/common/engine_design_data.h"

namespace kova::engine {

// The record's block types under the engines' namespace, where engine code and its tests name them.
using enum kova::BlockType;
using kova::BlockType;
using kova::CaissonLayout;
using kova::CatalogueLayout;
using kova::LBlockLayout;
using kova::QuadLayout;
using kova::ShapeCatalogEntry;
using kova::VertexLayout;
using kova::WallBlock;
using kova::WallBlockHead;

// The block file's capacities under the names engine code uses; block_layout.h gives the numbers.
constexpr int kWallBlockSlots = kova::kBlockSlots;
constexpr int kBlockNameRoom = kova::kBlockNameBytes;  // bytes kept of a block name, end included
constexpr int kPartNameRoom = kova::kPartNameBytes;
constexpr int kVertexCapacity = kova::kBlockVertexValues;
constexpr int kRectangleCornerFirst = 10;  // the four absolute corners of types 1 and 7: x[10..13], y[10..13]
constexpr int kPartCapacity = kova::kBlockPartValues;
constexpr int kCaissonOutlineCapacity = kova::kCaissonOutlineValues;
constexpr int kLBlockOutlineCapacity = kova::kLBlockOutlineValues;
constexpr int kSpareCount = kova::kBlockSpareValues;

constexpr int kShapeCatalogCapacity = kova::kEngineShapeEntries;
constexpr int kShapeNameRoom = kova::kShapeNameBytes;
constexpr int kShapePointCapacity = kova::kEngineShapeRows;
constexpr int kShapePairCapacity =
    kova::kEngineShapePairs;  // pairs are numbered from 1; element 0 is not used

// The slots an engine reads and computes, 0 to 19, in slot order.
inline std::span<WallBlock, kWallBlockSlots> block_slots(DesignRecord& d) {
    return std::span<WallBlock, kWallBlockSlots>(d.wall_blk.data(), kWallBlockSlots);
}
inline std::span<const WallBlock, kWallBlockSlots> block_slots(const DesignRecord& d) {
    return std::span<const WallBlock, kWallBlockSlots>(d.wall_blk.data(), kWallBlockSlots);
}

}  // namespace kova::engine
