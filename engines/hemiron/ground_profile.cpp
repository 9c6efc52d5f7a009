/*
 * Builds the ground-surface polyline into the earth-pressure state when design.grd_arb is nonzero;
 * when it is 0, both functions do nothing. Points are measured from the first ground x. Each used
 * load strip's ends are cut into the segments, and ends past the last ground point are
 * extrapolated, so a load can change at a point. The loads are then copied onto the points.
 * extend_ground_surface runs after build_ground_profile and closes the profile with a flat point
 * far to the right.
 */
#include <algorithm>
#include <cmath>

#include "engines/common/engine_messages.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// A strip counts here when it carries a load to the hundredth.
bool strip_used(int s) {
    // Example: a load of 0.004 gives trunc(0.4) = 0 and is ignored, while -0.02 gives -2 and
    // counts, so negative loads count too.
    return std::trunc(design.load_strip[s][kLoadNormal] * 100.0) != 0.0 ||
           std::trunc(design.load_strip[s][kLoadSeismic] * 100.0) != 0.0;
}

void add_point(HemironRun& run, double dx, double elevation) {
    if (run.earth_pressure.ground_pt_cnt >= kGroundProfilePoints) {
        show_error_message(-1, "(ERROR)-地表面形状の点数が 80 を超えます.");
    }
    // Each point starts with zero loads; the last loop of build_ground_profile fills them in.
    run.earth_pressure.ground_profile[run.earth_pressure.ground_pt_cnt++] =
        GroundProfilePoint{dx, elevation, 0.0, 0.0};
}

bool strictly_between(double a, double x, double b) {
    return x > std::min(a, b) && x < std::max(a, b);
}

}  // namespace

void build_ground_profile(HemironRun& run) {
    if (design.grd_arb == 0) return;
    const double x0 = design.grd_x[0];
    double cx = x0;
    double cy = design.soil_layer[kActiveSide][0].top;
    // The first point sits at dx 0 on the top of the first land soil layer, not at grd_y[0].
    add_point(run, 0.0, cy);

    for (int j = 0; j < design.grd_cnt; ++j) {
        const double xj = design.grd_x[j];
        const double yj = design.grd_y[j];
        if (std::fabs(xj - cx) < 0.0001 && std::fabs(yj - cy) < 0.0001) continue;
        for (int s = 0; s < kLoadStripCapacity; ++s) {
            if (!strip_used(s)) continue;
            for (int end = 0; end < 2; ++end) {
                const double xs = design.load_strip[s][end];
                if (!strictly_between(cx, xs, xj)) continue;
                // strictly_between keeps xs off both ends, so xj - cx is never zero here. Example:
                // from (0, 0) to (10, 5), an end at 4 gives y = 2. That point becomes the new
                // start, so later ends are tested only against 4..10.
                double y = cy + (yj - cy) * (xs - cx) / (xj - cx);
                add_point(run, xs - x0, y);
                cx = xs;
                cy = y;
            }
        }
        add_point(run, xj - x0, yj);
        cx = xj;
        cy = yj;
    }

    // Strips that reach past the last ground point continue its last segment.
    const int last = std::max(design.grd_cnt - 1, 0);
    const int before = std::max(design.grd_cnt - 2, 0);
    for (int s = 0; s < kLoadStripCapacity; ++s) {
        if (!strip_used(s)) continue;
        if (!(design.load_strip[s][kLoadXmin] < x0 || design.load_strip[s][kLoadXmax] > design.grd_x[last]))
            continue;
        for (int end = 0; end < 2; ++end) {
            const double xs = design.load_strip[s][end];
            // Only ends to the right of the last ground point are added; a strip reaching left of
            // x0 passes the filter above but adds nothing here.
            if (!(xs > design.grd_x[last])) continue;
            if (design.grd_x[last] == design.grd_x[before]) {
                show_error_message(-1, "(ERROR)-地表面の延長線の勾配が計算できません.");
            }
            double slope =
                (design.grd_y[last] - design.grd_y[before]) / (design.grd_x[last] - design.grd_x[before]);
            add_point(run, xs - x0, design.grd_y[last] + slope * (xs - design.grd_x[last]));
        }
    }

    for (int s = 0; s < kLoadStripCapacity; ++s) {
        if (!strip_used(s)) continue;
        for (int p = 0; p < run.earth_pressure.ground_pt_cnt; ++p) {
            GroundProfilePoint& g = run.earth_pressure.ground_profile[p];
            // The range is half-open, so a point at a strip's xmax takes no load from that strip;
            // where strips overlap, the later strip wins.
            if (design.load_strip[s][kLoadXmin] - x0 <= g.dx && g.dx < design.load_strip[s][kLoadXmax] - x0) {
                g.q_normal = design.load_strip[s][kLoadNormal];
                g.q_seismic = design.load_strip[s][kLoadSeismic];
            }
        }
    }
}

void extend_ground_surface(HemironRun& run) {
    if (design.grd_arb == 0) return;
    // Reads the last point, so it needs build_ground_profile to have added at least its first
    // point.
    add_point(run, 999.0, run.earth_pressure.ground_profile[run.earth_pressure.ground_pt_cnt - 1].elevation);
}

}  // namespace kova::engine
