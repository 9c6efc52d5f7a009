#pragma once
// The vertex edit buffer that the block dialogs and the improved-body page fill and store from. Its
// content has no meaning between two uses.

#include <array>

#include "design_record/block_layout.h"

namespace kova {

struct VertexPoint {
    double X = 0;
    double Y = 0;
};

inline constexpr int kVertexBufferEntries = 101;
using VertexBuffer = std::array<VertexPoint, kVertexBufferEntries>;

// Vertex positions of a polygon block that the block files hold (0 to 117).
inline constexpr int kPolygonVertexPositions = kBlockVertexValues;

}  // namespace kova
