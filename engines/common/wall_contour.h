#pragma once
// The upper outer contour of the wall body: from the start of the first body-top surcharge along the
// tops of the blocks, from block to block, to the rear top corner of the wall body.

#include <cstdint>

namespace kova::engine {

constexpr int kContourCapacity = 128;

struct SectionPoint {
    double x, y;
};

struct WallContour {
    // The rear top corner of the wall body: the rightmost outline vertex, the highest of those.
    SectionPoint rear_corner;
    // contour_load[i] is the intensity (kN/m2) on the segment from point i to point i + 1, -1.0 for none.
    std::int32_t contour_count;
    double contour_x[kContourCapacity];
    double contour_y[kContourCapacity];
    double contour_load[kContourCapacity];
    std::int32_t traced_slot;  // the block last traced along, named when the contour outgrows its room
};

// Sets rear_corner from the outlines of all blocks.
void find_rear_top_corner(WallContour& contour);

// The first contour point: where the vertical line at the start of the first present body-top
// surcharge (load_present of flag_surcharge_loads) meets the top of the blocks, with the block on whose
// edge it lies and the index of that edge's end vertex. Returns 0, or -1 when there is no such point.
int find_contour_start(const std::int32_t (&load_present)[3], std::int32_t& slot, std::int32_t& index,
                       double& x, double& y);

// Fills the contour from the rear corner found before; -1 (and an empty contour) when it has no start. A
// contour that would need more than kContourCapacity points fails the run with an "error" box naming
// the block.
int trace_wall_contour(const std::int32_t (&load_present)[3], WallContour& contour);

// Adds a point after the last one; past the capacity the same error as the trace.
void append_contour_point(WallContour& contour, double x, double y);
// Inserts a point after point `after`, the later points (with their intensities) moving up by one.
void insert_contour_point(WallContour& contour, int after, double x, double y, double load);

}  // namespace kova::engine
