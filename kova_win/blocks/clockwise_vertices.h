#pragma once
// Storing a polygon's vertices into its slot so that they run clockwise (Y upwards).

#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

// Stores the first vtx_cnt points of vtx (at most kPolygonVertexPositions are taken) into the vertex
// arrays of wall_blk[slot], in their order when they run clockwise and otherwise, after a box that
// says so, from vertex 0 backwards. Positions past the last vertex up to 117 get kNoVertex. The
// turning sense is read at the lowest vertex (the first of equals) from the directions to its two
// neighbours; a neighbour that coincides with it counts as angle -100 after funAtn2's box.
void StoreVerticesClockwise(DesignData& d, int slot, const VertexPoint* vtx, int vtx_cnt, UserPrompt& prompt);

}  // namespace kova
