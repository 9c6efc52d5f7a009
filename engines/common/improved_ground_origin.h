#pragma once

#include <array>

namespace kova::engine {

// The origin of all lever arms in the engines that measure them from the improved ground.

// Sets origin (x, y) to the lower-left point of the improved-soil blocks (types 6 and 7) of design.wall_blk,
// or to (99999.99, 99999.99) when there is none. Called after both readers, with the quay reference's origin.
void find_improved_ground_origin(std::array<double, 2>& origin);

}  // namespace kova::engine
