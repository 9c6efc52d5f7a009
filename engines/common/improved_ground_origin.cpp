/*
 * Scans every block slot of the design for improved-soil blocks and narrows origin towards their
 * lower left. Both coordinates start at 99999.99, so the first block coordinate below that
 * replaces them. Polygon vertices are made absolute by adding the block head's origin, and a
 * rectangle gives only its head origin.
 */
#include "engines/common/improved_ground_origin.h"

#include <algorithm>

#include "engines/common/engine_block_data.h"

namespace kova::engine {

void find_improved_ground_origin(std::array<double, 2>& origin) {
    origin[kQuayOriginX] = 99999.99;
    origin[kQuayOriginY] = 99999.99;
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockImprovedPolygon) {
            // The vertex count is capped at kVertexCapacity, so the loop never reads past the x
            // and y arrays.
            int count = std::min<int>(block.vtx.vertex_count, kVertexCapacity);
            for (int j = 0; j < count; ++j) {
                double x = head.origin_x + block.vtx.x[j];
                double y = head.origin_y + block.vtx.y[j];
                // A vertex replaces both coordinates together, and only when it is at or left of
                // the current x and strictly below the current y.
                if (x <= origin[kQuayOriginX] && y < origin[kQuayOriginY]) {
                    origin[kQuayOriginX] = x;
                    origin[kQuayOriginY] = y;
                }
            }
        } else if (block.type == kBlockImprovedRectangle) {
            // A rectangle's head origin lowers x and y separately, each only when it is smaller.
            if (origin[kQuayOriginX] > head.origin_x) origin[kQuayOriginX] = head.origin_x;
            if (origin[kQuayOriginY] > head.origin_y) origin[kQuayOriginY] = head.origin_y;
        }
    }
}

}  // namespace kova::engine
