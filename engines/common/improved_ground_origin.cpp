#include "engines/common/improved_ground_origin.h"

#include <algorithm>

#include "engines/common/engine_block_data.h"

namespace kova::engine {

void find_improved_ground_origin(std::array<double, 2>& origin) {
    origin[0] = 99999.99;
    origin[1] = 99999.99;
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockImprovedPolygon) {
            int count = std::min<int>(block.vtx.vertex_count, kVertexCapacity);
            for (int j = 0; j < count; ++j) {
                double x = head.origin_x + block.vtx.x[j];
                double y = head.origin_y + block.vtx.y[j];
                if (x <= origin[0] && y < origin[1]) {
                    origin[0] = x;
                    origin[1] = y;
                }
            }
        } else if (block.type == kBlockImprovedRectangle) {
            if (origin[0] > head.origin_x) origin[0] = head.origin_x;
            if (origin[1] > head.origin_y) origin[1] = head.origin_y;
        }
    }
}

}  // namespace kova::engine
