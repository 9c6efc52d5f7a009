/*
 * Defines the engines' block-file globals and resets all of them to zero or empty entries.
 */
#include "engines/common/engine_block_data.h"

#include <cstring>
#include <type_traits>

namespace kova::engine {

WallBlock wall_blk[kWallBlockSlots];
std::int32_t blk_file_code;
std::int32_t blk_cnt;
std::int32_t blk_label[kWallBlockSlots];
std::int32_t shape_cnt;
ShapeCatalogEntry shape_cat[kShapeCatalogCapacity];

// wall_blk may be cleared with memset only because WallBlock is trivially copyable.
static_assert(std::is_trivially_copyable_v<WallBlock>);

void reset_engine_block_data() {
    std::memset(wall_blk, 0, sizeof wall_blk);
    blk_file_code = 0;
    blk_cnt = 0;
    std::memset(blk_label, 0, sizeof blk_label);
    shape_cnt = 0;
    // Catalogue entries are reset by assignment from a value-initialized entry rather than by
    // memset.
    for (ShapeCatalogEntry& entry : shape_cat) entry = {};
}

}  // namespace kova::engine
