#pragma once
// The upper outer contour of the wall body: from the start of the first body-top surcharge along the
// tops of the blocks, from block to block, to the rear top corner of the wall body.

#include <cstdint>

namespace kova::engine {

constexpr int kContourCapacity = 128;

struct SectionPoint {
    double x, y;
};

// The rear top corner of the wall body: the rightmost outline vertex, the highest of those.
extern SectionPoint rear_corner;

// contour_load[i] is the intensity (kN/m2) on the segment from point i to point i + 1, -1.0 for none.
extern std::int32_t contour_count;
extern double contour_x[kContourCapacity];
extern double contour_y[kContourCapacity];
extern double contour_load[kContourCapacity];

// Sets rear_corner from the outlines of all blocks. Returns 0.
int find_rear_top_corner();

// The first contour point: where the vertical line at the start of the first present body-top
// surcharge meets the top of the blocks, with the block on whose edge it lies and the index of that
// edge's end vertex. Returns 0, or -1 when there is no such point.
int find_contour_start(std::int32_t& slot, std::int32_t& index, double& x, double& y);

// Fills the contour; -1 (and an empty contour) when it has no start. A contour that would need more
// than kContourCapacity points shows an "error" box naming the block and ends with exit code 1.
int trace_wall_contour();

// Adds a point after the last one; past the capacity the same error as the trace.
void append_contour_point(double x, double y);
// Inserts a point after point `after`, the later points (with their intensities) moving up by one.
void insert_contour_point(int after, double x, double y, double load);

}  // namespace kova::engine
