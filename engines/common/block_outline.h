#pragma once
// The outline of any wall block in absolute section coordinates, whatever the layout of its type.

#include <cstdint>

namespace kova::engine {

// Index range [first, end) of the outline of the block in slot. Returns 0; -1 (and an empty range)
// for a slot outside 0 to 19 or one that holds no block.
int get_outline_range(std::int32_t slot, std::int32_t& first, std::int32_t& end);

// Vertex index of the block in slot, in metres; caisson outlines rounded to 0.001. Returns 0; -1 (and
// 0, 0) for a slot or index outside the block's outline.
int get_block_vertex(std::int32_t slot, std::int32_t index, double& x, double& y);

}  // namespace kova::engine
