#pragma once
// Surcharges on the top of the wall body as loads: the wall contour continued by the ground-surface
// slope behind the wall, each contour segment given the intensity that covers it, the loaded segments
// merged into strips, and for each strip left of the rear top corner its weight, lever arm and moment
// and, in the seismic case, its inertia force.

#include <cstdint>

#include "engines/common/wall_contour.h"

namespace kova::engine {

// The surcharges of one load case on the top of the wall body, worked out from the design and block data.
struct SurchargeStrips {
    std::int32_t load_present[3];  // set by flag_surcharge_loads
    WallContour contour;

    // Strips of loaded contour segments: start, end and intensity. At most kContourCapacity - 1.
    std::int32_t seg_count;
    double seg_start_x[kContourCapacity];
    double seg_start_y[kContourCapacity];
    double seg_end_x[kContourCapacity];
    double seg_end_y[kContourCapacity];
    double seg_load[kContourCapacity];

    // The loads of the strips left of the rear corner; the seismic values are zero in the normal case.
    std::int32_t strip_count;
    double strip_weight[kContourCapacity];          // kN/m
    double strip_arm[kContourCapacity];             // m, from ground_origin
    double strip_moment[kContourCapacity];          // kN.m/m
    double strip_inertia[kContourCapacity];         // kN/m
    double strip_height[kContourCapacity];          // m, above ground_origin
    double strip_inertia_moment[kContourCapacity];  // kN.m/m
};

// Continues the contour by the ground-surface slope to x 9999.0, gives every point the intensity of
// cur_case (0 normal, 1 seismic) that covers the segment after it, and adds points at the present
// surcharges' ends.
void close_contour_slope(std::int32_t cur_case, const std::int32_t (&load_present)[3], WallContour& contour);

// Rear corner, contour, slope and the strips of loaded segments; strips from the one starting at
// improvement_width right of the rear corner on are dropped.
void build_surcharge_segments(std::int32_t cur_case, double improvement_width, SurchargeStrips& strips);

// The strip loads of cur_case. Returns 0, or -1 (and no strips) when the body-top surcharges are switched
// off; the contour is traced either way.
int compute_surcharge_strips(std::int32_t cur_case, double improvement_width, SurchargeStrips& strips);

}  // namespace kova::engine
