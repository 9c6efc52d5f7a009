#pragma once
// Division of a block outline into right triangles and rectangles with horizontal and vertical legs, so
// that weights and buoyancies are summed piece by piece with simple centroids and the pieces can be
// listed and drawn. The block engine and the drawing engines must cut a polygon identically, so every
// engine divides through this one routine.

#include <cstdint>
#include <string_view>

namespace kova::engine {

constexpr int kDivisionCapacity = 100;

constexpr std::int32_t kPieceTriangle = 3;   // area = base * height / 2
constexpr std::int32_t kPieceRectangle = 4;  // area = base * height

// Pieces (centroid, the two legs or sides, kind), sorted by the x of their upper-left corner and, at
// equal x, from the top down; and the cut lines drawn inside the polygon. Metres, absolute coordinates.
struct PolygonDivision {
    double piece_cx[kDivisionCapacity];
    double piece_cy[kDivisionCapacity];
    double piece_base[kDivisionCapacity];
    double piece_height[kDivisionCapacity];
    std::int32_t piece_kind[kDivisionCapacity];
    // The corners of each piece in order around it (three for a triangle, four for a rectangle).
    double piece_corner_x[kDivisionCapacity][4];
    double piece_corner_y[kDivisionCapacity][4];
    std::int32_t piece_corner_count[kDivisionCapacity];
    double line_x1[kDivisionCapacity];
    double line_y1[kDivisionCapacity];
    double line_x2[kDivisionCapacity];
    double line_y2[kDivisionCapacity];
    std::int32_t piece_count;
    std::int32_t line_count;
};

// Divides the closed outline of n vertices (clockwise, y upwards; a counter-clockwise list is taken in
// reverse from its first vertex). Every output is cleared first; fewer than three vertices, or vertices
// on one straight line, give no pieces. An outline that cannot be cut (one that crosses itself, a point
// that is not a number) or that needs more pieces or cut lines than the division holds shows
// " ERROR:ブロック分割 " with block_name (code-page-932 bytes) in an "error" box; then, by on_failure,
// the engine ends with exit code 1, or the division stops there and keeps the pieces found before.
// Returns 0, or -1 after a division that stopped.
enum class DivisionFailure { end_run, report_and_go_on };
std::int32_t divide_polygon(const double* x, const double* y, std::int32_t n, PolygonDivision& division,
                            std::string_view block_name,
                            DivisionFailure on_failure = DivisionFailure::end_run);

}  // namespace kova::engine
