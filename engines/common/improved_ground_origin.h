#pragma once

namespace kova::engine {

// The origin of all lever arms in the engines that measure them from the improved ground.

// Sets ground_origin to the lower-left point of the improved-soil blocks (types 6 and 7), or to
// (99999.99, 99999.99) when there is none. Called after both readers.
void find_improved_ground_origin();

}  // namespace kova::engine
