/*
 * Turns the body-top surcharges of one load case into strip loads. build_surcharge_segments traces
 * the wall contour and lets close_contour_slope extend it along the ground slope, assign
 * intensities and split it at the surcharge ends. It then merges the loaded segments into strips.
 * compute_surcharge_strips cuts each strip at the rear corner and works out its loads, each
 * rounded to 0.001. A load of -1.0 marks an unloaded segment throughout.
 */
#include "engines/common/surcharge_strips.h"

#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/round_to_unit.h"
#include "engines/common/surcharge_flags.h"

namespace kova::engine {

namespace {

constexpr double kSlopeEndX = 9999.0;

// Adds a point at X inside the first segment that spans it; vertical segments passed on the way carry
// no load.
void split_at(WallContour& c, double X, double load) {
    const double* contour_x = c.contour_x;
    const double* contour_y = c.contour_y;
    for (int s = 0; s + 1 < c.contour_count; ++s) {
        if (std::fabs(contour_x[s + 1] - contour_x[s]) < 0.0001) {
            c.contour_load[s] = -1.0;
            continue;
        }
        // Strict bounds: an X already on a contour point, or outside the contour, adds no point.
        if (contour_x[s] < X && X < contour_x[s + 1]) {
            double y = contour_y[s] + (X - contour_x[s]) * (contour_y[s + 1] - contour_y[s]) /
                                          (contour_x[s + 1] - contour_x[s]);
            insert_contour_point(c, s, X, y, load);
            return;
        }
    }
}

// Cleared before each slot is filled, so the seismic fields stay zero in the normal case.
void clear_strip(SurchargeStrips& st, int n) {
    st.strip_weight[n] = 0.0;
    st.strip_arm[n] = 0.0;
    st.strip_moment[n] = 0.0;
    st.strip_inertia[n] = 0.0;
    st.strip_height[n] = 0.0;
    st.strip_inertia_moment[n] = 0.0;
}

}  // namespace

void close_contour_slope(std::int32_t cur_case, const std::int32_t (&load_present)[3], WallContour& c) {
    const double slope = std::tan(radians(design.surf_angle));
    const SectionPoint rear_corner = c.rear_corner;
    // An empty contour, or one starting right of the rear corner, is replaced by the corner and
    // the slope end; otherwise the slope runs on from the last point.
    if (c.contour_count == 0 || rear_corner.x < c.contour_x[0]) {
        c.contour_count = 0;
        append_contour_point(c, rear_corner.x, rear_corner.y);
        append_contour_point(c, kSlopeEndX, rear_corner.y + slope * (kSlopeEndX - rear_corner.x));
    } else {
        const double x = c.contour_x[c.contour_count - 1], y = c.contour_y[c.contour_count - 1];
        append_contour_point(c, kSlopeEndX, y + slope * (kSlopeEndX - x));
    }

    const int value = cur_case == kSeismicCase ? kLoadSeismic : kLoadNormal;
    // Each point takes the intensity of the first entry, 0 to 2, whose [xmin, xmax) holds its x,
    // with xmin forgiven by 0.0001; a point in none of them stays -1.0.
    for (int i = 0; i < c.contour_count; ++i) {
        c.contour_load[i] = -1.0;
        for (int e = 0; e < 3; ++e) {
            if (design.top_load[e][kLoadXmin] - 0.0001 <= c.contour_x[i] &&
                c.contour_x[i] < design.top_load[e][kLoadXmax]) {
                c.contour_load[i] = design.top_load[e][value];
                break;
            }
        }
    }

    // Only present surcharges add points: every start, passing its intensity, comes before any
    // end, which passes -1.0.
    for (int e = 0; e < 3; ++e) {
        if (load_present[e] == 1) split_at(c, design.top_load[e][kLoadXmin], design.top_load[e][value]);
    }
    for (int e = 0; e < 3; ++e) {
        if (load_present[e] == 1) split_at(c, design.top_load[e][kLoadXmax], -1.0);
    }
}

void build_surcharge_segments(std::int32_t cur_case, double improvement_width, SurchargeStrips& st) {
    WallContour& c = st.contour;
    find_rear_top_corner(c);
    trace_wall_contour(st.load_present, c);
    // It reads the rear corner and the traced points, so it runs after both calls above.
    close_contour_slope(cur_case, st.load_present, c);
    const std::int32_t contour_count = c.contour_count;
    const double* contour_x = c.contour_x;
    const double* contour_y = c.contour_y;
    const double* contour_load = c.contour_load;
    const SectionPoint rear_corner = c.rear_corner;
    std::int32_t& seg_count = st.seg_count;
    double* seg_start_x = st.seg_start_x;
    double* seg_start_y = st.seg_start_y;
    double* seg_end_x = st.seg_end_x;
    double* seg_end_y = st.seg_end_y;
    double* seg_load = st.seg_load;

    seg_count = 0;
    bool open = false;
    int last_loaded = -1;
    for (int s = 0; s + 1 < contour_count; ++s) {
        // Vertical and unloaded segments are skipped; a strip already open stays open across them
        // and ends at a later loaded segment.
        if (contour_x[s] == contour_x[s + 1] || contour_load[s] == -1.0) continue;
        last_loaded = s;
        if (!open) {
            seg_start_x[seg_count] = contour_x[s];
            seg_start_y[seg_count] = contour_y[s];
            seg_load[seg_count] = contour_load[s];
            open = true;
        }
        // A strip runs on over level ground of the same intensity.
        const double ny = s + 2 < contour_count ? contour_y[s + 2] : 999.0;
        // For example, with level points at x 0, 2 and 4, all at y 5 and loaded 10, segment 0
        // opens a strip and is carried on, and segment 1 closes a single strip from 0 to 4.
        if (ny == seg_start_y[seg_count] && contour_load[s + 1] == seg_load[seg_count]) continue;
        seg_end_x[seg_count] = contour_x[s + 1];
        seg_end_y[seg_count] = contour_y[s + 1];
        ++seg_count;
        open = false;
    }
    if (open) {
        // Unloaded segments to the end of the contour close the strip at its last loaded point.
        seg_end_x[seg_count] = contour_x[last_loaded + 1];
        seg_end_y[seg_count] = contour_y[last_loaded + 1];
        ++seg_count;
    }

    for (int k = 0; k < seg_count; ++k) {
        // The match is exact; the first strip starting precisely at that x is dropped, along with
        // every strip after it.
        if (seg_start_x[k] == rear_corner.x + improvement_width) {
            seg_count = k;
            break;
        }
    }
}

int compute_surcharge_strips(std::int32_t cur_case, double improvement_width, SurchargeStrips& st) {
    build_surcharge_segments(cur_case, improvement_width, st);
    if (design.top_load_sw != 0) {
        st.strip_count = 0;
        return -1;
    }
    const SectionPoint rear_corner = st.contour.rear_corner;
    const double* seg_start_x = st.seg_start_x;
    const double* seg_start_y = st.seg_start_y;
    const double* seg_end_x = st.seg_end_x;
    const double* seg_end_y = st.seg_end_y;
    const double* seg_load = st.seg_load;
    double* strip_weight = st.strip_weight;
    double* strip_arm = st.strip_arm;
    double* strip_moment = st.strip_moment;
    double* strip_inertia = st.strip_inertia;
    double* strip_height = st.strip_height;
    double* strip_inertia_moment = st.strip_inertia_moment;
    int n = 0;
    // n counts kept strips only; a skipped segment's slot is cleared again on the next pass.
    for (int k = 0; k < st.seg_count; ++k) {
        clear_strip(st, n);
        if (seg_start_x[k] >= rear_corner.x) continue;
        const double xs = seg_start_x[k], ys = seg_start_y[k], q = seg_load[k];
        double xe = seg_end_x[k], ye = seg_end_y[k];
        // A strip crossing the rear corner is cut there, with its end y interpolated: from (2, 5)
        // to (6, 7) with the corner at x 4, ye is 6.
        if (xe > rear_corner.x) {
            xe = rear_corner.x;
            ye = rnd(ys + (seg_end_y[k] - ys) / (seg_end_x[k] - xs) * (xe - xs));
        }
        // A strip from 2 to 4 with q 10 and origin x 0 gives weight 20, arm 3 and moment 60.
        strip_weight[n] = rnd((xe - xs) * q);
        strip_arm[n] = rnd((xe + xs) * 0.5 - design.quay_ref.origin[kQuayOriginX]);
        strip_moment[n] = rnd(strip_weight[n] * strip_arm[n]);
        if (cur_case == kSeismicCase) {
            strip_inertia[n] = rnd(design.seismic_coef.design_inertia * strip_weight[n]);
            strip_height[n] = rnd((ye + ys) / 2.0 - design.quay_ref.origin[kQuayOriginY]);
            strip_inertia_moment[n] = rnd(strip_inertia[n] * strip_height[n]);
        }
        ++n;
    }
    st.strip_count = n;
    return 0;
}

}  // namespace kova::engine
