#include <algorithm>
#include <cmath>

#include "engines/common/engine_messages.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// A strip counts here when it carries a load to the hundredth.
bool strip_used(int s) {
    return std::trunc(load_strip[s][2] * 100.0) != 0.0 || std::trunc(load_strip[s][3] * 100.0) != 0.0;
}

void add_point(double dx, double elevation) {
    if (ground_pt_cnt >= kGroundProfilePoints) {
        fail_with_message(-1, "(ERROR)-地表面形状の点数が 80 を超えます.");
    }
    ground_profile[ground_pt_cnt++] = GroundProfilePoint{dx, elevation, 0.0, 0.0};
}

bool strictly_between(double a, double x, double b) {
    return x > std::min(a, b) && x < std::max(a, b);
}

}  // namespace

int build_ground_profile() {
    if (grd_arb == 0) return 0;
    const double x0 = grd_point[0].grd_x;
    double cx = x0;
    double cy = soil_layer[kSideActive][0].top;
    add_point(0.0, cy);

    for (int j = 0; j < grd_cnt; ++j) {
        const double xj = grd_point[j].grd_x;
        const double yj = grd_point[j].grd_y;
        if (std::fabs(xj - cx) < 0.0001 && std::fabs(yj - cy) < 0.0001) continue;
        for (int s = 0; s < kLoadStripCapacity; ++s) {
            if (!strip_used(s)) continue;
            for (int end = 0; end < 2; ++end) {
                const double xs = load_strip[s][end];
                if (!strictly_between(cx, xs, xj)) continue;
                double y = cy + (yj - cy) * (xs - cx) / (xj - cx);
                add_point(xs - x0, y);
                cx = xs;
                cy = y;
            }
        }
        add_point(xj - x0, yj);
        cx = xj;
        cy = yj;
    }

    // Strips that reach past the last ground point continue its last segment.
    const GroundPoint& last = grd_point[std::max(grd_cnt - 1, 0)];
    const GroundPoint& before = grd_point[std::max(grd_cnt - 2, 0)];
    for (int s = 0; s < kLoadStripCapacity; ++s) {
        if (!strip_used(s)) continue;
        if (!(load_strip[s][0] < x0 || load_strip[s][1] > last.grd_x)) continue;
        for (int end = 0; end < 2; ++end) {
            const double xs = load_strip[s][end];
            if (!(xs > last.grd_x)) continue;
            if (last.grd_x == before.grd_x) {
                fail_with_message(-1, "(ERROR)-地表面の延長線の勾配が計算できません.");
            }
            double slope = (last.grd_y - before.grd_y) / (last.grd_x - before.grd_x);
            add_point(xs - x0, last.grd_y + slope * (xs - last.grd_x));
        }
    }

    for (int s = 0; s < kLoadStripCapacity; ++s) {
        if (!strip_used(s)) continue;
        for (int p = 0; p < ground_pt_cnt; ++p) {
            GroundProfilePoint& g = ground_profile[p];
            if (load_strip[s][0] - x0 <= g.dx && g.dx < load_strip[s][1] - x0) {
                g.q_normal = load_strip[s][2];
                g.q_seismic = load_strip[s][3];
            }
        }
    }
    return 0;
}

int extend_ground_surface() {
    if (grd_arb == 0) return 0;
    add_point(999.0, ground_profile[ground_pt_cnt - 1].elevation);
    return 0;
}

}  // namespace kova::engine
