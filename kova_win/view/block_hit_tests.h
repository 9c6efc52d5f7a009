#pragma once
// Which block or block vertex a click in the section view hits, in section coordinates (metres).

#include "kova_win/design/design_data.h"

namespace kova {

// The slot whose label point is nearest to (X, Y) within the radius, -1 none.
int FindNearestBlock(const DesignData& d, double X, double Y, double radius);

// The vertex nearest to (X, Y) within the radius among the vertices of `slot`, or of every slot when
// slot is -1. Found: 1 with the vertex in vx, vy; none: -1 with vx, vy untouched.
int FindNearestVertex(const DesignData& d, double X, double Y, double radius, int slot, double& vx,
                      double& vy);

// The vertex indexes of a slot that take part in the vertex search: first to end - 1.
void GetVertexRange(const DesignData& d, int slot, int& first, int& end);

// Vertex i of a slot in section coordinates; (9999, 9999) for an unset vertex of a polygon or
// rectangle block.
void GetBlockVertex(const DesignData& d, int slot, int i, double& X, double& Y);

}  // namespace kova
