/*
 * Converts the embankment and the ground-line loads inside each land row's failure wedge into a
 * uniform surcharge per unit length at the row's top and bottom. surcharge_at_level gets the wedge
 * length from the angles in fail_angle_for. fill_wedge_weight continues the failure line to the
 * ground line and weighs the embankment slices cut from the wedge polygon, and ground_load_up_to
 * sums the strip loads up to that point. normal_case_surcharges sets the angles once;
 * convert_surcharge_loads repeats angles and surcharge until the bottom surcharge settles. Rows go
 * downward, since a row's top takes the bottom values of the row above.
 */
#include "engines/hemiron/surcharge_conversion.h"

#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/engine_messages.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/polygon_area.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/calculation_checks.h"
#include "engines/hemiron/failure_angles.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/seismic_coefficients.h"

namespace kova::engine {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;

// Vertices of the wedge outline in drawing order, held in fixed arrays of kWedgePointCapacity;
// insert shifts the later vertices one place right, so a cut point can go between two existing
// ones.
struct WedgePolygon {
    double x[kWedgePointCapacity];
    double y[kWedgePointCapacity];
    int n = 0;

    void insert(int at, double px, double py) {
        if (n >= kWedgePointCapacity) {
            show_error_message(-1, "(ERROR)-崩壊くさびの頂点数が 50 を超えます.");
        }
        for (int j = n; j > at; --j) {
            x[j] = x[j - 1];
            y[j] = y[j - 1];
        }
        x[at] = px;
        y[at] = py;
        ++n;
    }
    void append(double px, double py) { insert(n, px, py); }
};

// Two points count as the same when both coordinates differ by less than 0.001, so a cut that
// lands on an existing vertex after rounding to four places is not inserted twice.
bool near_point(double px, double py, double qx, double qy) {
    return std::fabs(px - qx) < 0.001 && std::fabs(py - qy) < 0.001;
}

// Load case 0 reads the normal-case load of the point; any other value reads the seismic one.
double case_load(const GroundProfilePoint& p, std::int32_t load_case) {
    return load_case == 0 ? p.q_normal : p.q_seismic;
}

// The surcharge load on the ground line from dx 0 to x.
double ground_load_up_to(HemironRun& run, double x, std::int32_t load_case) {
    double q = 0.0;
    for (std::int32_t m = 0; m + 1 < run.earth_pressure.ground_pt_cnt; ++m) {
        const GroundProfilePoint& p = run.earth_pressure.ground_profile[m];
        const GroundProfilePoint& next = run.earth_pressure.ground_profile[m + 1];
        // Each whole segment before x adds its width times the load of its left point, and the
        // segment holding x adds only the part up to x. Example: points at dx 0, 2 and 5 with
        // loads 10 and 4, and x = 3, give 2*10 + 1*4 = 24. An x past the last point sums every
        // segment.
        if (p.dx <= x && x < next.dx) {
            q += round_half_even((x - p.dx) * case_load(p, load_case), 4);
            break;
        }
        q += round_half_even((next.dx - p.dx) * case_load(p, load_case), 4);
    }
    return q;
}

// The land rows from land_start to the last layer above the base.
template <class Row>
void for_land_rows(HemironRun& run, Row row) {
    // Stops before the last table row, which only gives the bottom of the row above it; a negative
    // land_start runs no row.
    for (std::int32_t i = run.earth_pressure.land_start; i >= 0 && i + 1 < run.cal_ans.land_layer_cnt; ++i)
        row(i);
}

// With the surcharge fixed at one level, every land row carries the bottom values of the row that ends
// there, at its top and at its bottom.
void copy_reference_surcharge(HemironRun& run) {
    // Applies only to a ground surface given point by point when the surcharge method is not 1;
    // otherwise each row keeps its own wedge values.
    if (design.grd_arb != 1 || design.cst_value.SurchargeLoadMethod == 1) return;
    // surcharge_ref_row counts from 1, so the row it names sits at index surcharge_ref_row - 1;
    // below 1 there is no such row.
    if (run.earth_pressure.surcharge_ref_row < 1)
        show_error_message(-1, "(ERROR)-上載荷重の基準となる土層がありません.");
    // Copied by value before the loop, so when the reference row itself is rewritten, the rows
    // after it still get the original values.
    const LandWorkRow ref = run.earth_pressure.land_rows[run.earth_pressure.surcharge_ref_row - 1];
    for_land_rows(run, [&](std::int32_t i) {
        LandWorkRow& w = run.earth_pressure.land_rows[i];
        for (int j = 0; j < 2; ++j) {
            w.surcharge[j] = ref.surcharge[1];
            w.wedge_load[j] = ref.wedge_load[1];
            w.wedge_fill[j] = ref.wedge_fill[1];
            w.wedge_length[j] = ref.wedge_length[1];
            w.wedge_x[j] = ref.wedge_x[1];
            w.wedge_y[j] = ref.wedge_y[1];
        }
    });
}

void set_wedge(LandWorkRow& w, int j, double q_load, double w_fill, double length, double x, double y) {
    w.wedge_load[j] = q_load;
    w.wedge_fill[j] = w_fill;
    w.wedge_length[j] = length;
    w.wedge_x[j] = x;
    w.wedge_y[j] = y;
}

// A negative root of a clay angle in the surcharge iteration, by the installation's option.
double clay_angle_in_iteration(double sigma, double q, double c, double theta) {
    double zeta = clay_seismic_failure_angle(sigma, q, c, theta, 0);
    if (zeta < 0.0) {
        // Option 2 retries the formula with its last argument 1; options 1 and 3 use 45 degrees;
        // any other option keeps the negative angle.
        if (design.cst_value.ClayNegativeRootOption == 2) {
            zeta = clay_seismic_failure_angle(sigma, q, c, theta, 1);
        } else if (design.cst_value.ClayNegativeRootOption == 1 ||
                   design.cst_value.ClayNegativeRootOption == 3) {
            zeta = kQuarterPi;
        }
    }
    return round_angle(zeta, 0);
}

}  // namespace

double surcharge_at_level(HemironRun& run, std::int32_t i, std::int32_t pos, std::int32_t load_case,
                          double& q_load, double& w_fill, double& length, double& x, double& y) {
    if (pos == 0) {
        // The top of the first ground row takes the load of the ground point at dx 0 whose
        // elevation equals the first input layer's top, with no wedge; it is 0 when no such point
        // exists.
        if (i == run.earth_pressure.land_start) {
            q_load = w_fill = length = x = y = 0.0;
            const double ground_top = design.soil_layer[kActiveSide][0].top;
            for (std::int32_t m = 0; m < run.earth_pressure.ground_pt_cnt; ++m) {
                if (run.earth_pressure.ground_profile[m].dx == 0.0 &&
                    run.earth_pressure.ground_profile[m].elevation == ground_top) {
                    q_load = case_load(run.earth_pressure.ground_profile[m], load_case);
                    break;
                }
            }
            return q_load;
        }
        // Any lower row's top repeats the bottom values already stored in the row above, so the
        // row above must be computed first.
        const LandWorkRow& above = run.earth_pressure.land_rows[i - 1];
        q_load = above.wedge_load[1];
        w_fill = above.wedge_fill[1];
        length = above.wedge_length[1];
        x = above.wedge_x[1];
        y = above.wedge_y[1];
        return above.surcharge[1];
    }

    // The horizontal reach of the failure line from the wall at the bottom of row i up to the
    // ground-surface top.
    double reach = 0.0;
    // Example: rows 2 and 3 thick whose angles have tangents 1 and 1.5 give a reach of 2/1 + 3/1.5
    // = 4. A non-finite or non-positive length ends the run.
    for (std::int32_t k = i; k >= run.earth_pressure.land_start; --k) {
        reach += (run.earth_pressure.land_rows[k].top - run.earth_pressure.land_rows[k + 1].top) /
                 std::tan(run.earth_pressure.land_rows[k].fail_angle_for[i]);
    }
    length = round_half_even(reach, 4);
    if (!(std::isfinite(length) && length > 0.0)) {
        show_error_message(-1, "(ERROR)-崩壊くさびの幅が計算できません.");
    }
    // The length is measured at the top of the first ground row, where the embankment part of the
    // wedge begins.
    const double y0 = round_half_even(run.earth_pressure.land_rows[run.earth_pressure.land_start].top, 4);
    w_fill = 0.0;
    double cx[kFillSlices] = {}, cy[kFillSlices] = {};
    // Also sets x and y, the end of the wedge on the ground line, which bound the strip load
    // summed next.
    fill_wedge_weight(run, i, design.collapse_opt, length, y0, x, y, w_fill, cx, cy);
    for (int n = 0; n < kFillSlices; ++n) {
        run.earth_pressure.land_rows[i].fill_cx[n] = cx[n];
        run.earth_pressure.land_rows[i].fill_cy[n] = cy[n];
    }
    q_load = ground_load_up_to(run, x, load_case);
    // Embankment weight plus strip load spread over the wedge length: 30 + 10 over a length of 4
    // gives 10.
    return round_half_even((w_fill + q_load) / length, 4);
}

void fill_wedge_weight(HemironRun& run, std::int32_t i, std::int32_t option, double length, double y0,
                       double& x, double& y, double& w_fill, double cx[kFillSlices], double cy[kFillSlices]) {
    const double top0 = run.earth_pressure.land_rows[0].top;
    // When the top row already is the ground-surface top, the wedge ends at its own length on that
    // top and no fill weight is added.
    if (top0 == y0) {
        x = length;
        y = y0;
        return;
    }
    // Option 0 keeps the angle of the first ground row for row i; any other option takes a right
    // angle, so end_x stays at length up to rounding.
    const double a =
        option == 0 ? run.earth_pressure.land_rows[run.earth_pressure.land_start].fail_angle_for[i] : kHalfPi;
    const double end_x = require_finite(length + (top0 - y0) / std::tan(a), "崩壊線の延長");

    std::int32_t m = 0;
    // Walks the ground segments from dx 0 until one crosses the failure line (a return of 0);
    // running past the last segment ends the run with message 5. m keeps the crossing segment.
    for (;; ++m) {
        if (m + 1 >= run.earth_pressure.ground_pt_cnt) show_error_message(5);
        const GroundProfilePoint& p = run.earth_pressure.ground_profile[m];
        const GroundProfilePoint& q = run.earth_pressure.ground_profile[m + 1];
        double px, py;
        if (intersect_segments(length, y0, end_x, top0, p.dx, p.elevation, q.dx, q.elevation, px, py) == 0) {
            x = round_half_even(px, 4);
            y = round_half_even(py, 4);
            break;
        }
    }

    // The outline follows the ground line from its first point through point m, then the crossing,
    // then the foot of the failure line at the ground-surface top.
    WedgePolygon wedge;
    for (std::int32_t j = 0; j <= m; ++j)
        wedge.append(run.earth_pressure.ground_profile[j].dx, run.earth_pressure.ground_profile[j].elevation);
    wedge.append(x, y);
    wedge.append(length, y0);

    // One slice per row above the ground-surface top, cut out of the wedge by the row's top and bottom.
    std::int32_t n = 0;
    // k runs upward from the row just above land_start, so slice n belongs to row land_start-1-n;
    // more than kFillSlices slices ends the run.
    for (std::int32_t k = run.earth_pressure.land_start - 1; k >= 0; --k, ++n) {
        if (n >= kFillSlices) show_error_message(-1, "(ERROR)-崩壊くさび内の盛土の層数が 5 を超えます.");
        const double level = run.earth_pressure.land_rows[k].top;
        // Each wedge edge crossed by the level of the row top gets the crossing as a new vertex,
        // unless the crossing coincides with one of the edge's ends.
        for (int j = 0; j + 1 < wedge.n; ++j) {
            double px, py;
            if (intersect_segments(0.0, level, 100.0, level, wedge.x[j], wedge.y[j], wedge.x[j + 1],
                                   wedge.y[j + 1], px, py) != 0) {
                continue;
            }
            px = round_half_even(px, 4);
            py = round_half_even(py, 4);
            if (near_point(px, py, wedge.x[j], wedge.y[j]) ||
                near_point(px, py, wedge.x[j + 1], wedge.y[j + 1])) {
                continue;
            }
            wedge.insert(j + 1, px, py);
        }
        // Vertices within 0.001 outside the band from this row's top to its bottom form the slice,
        // so cut points that rounding moved slightly are kept.
        const double upper = level + 0.001;
        const double lower = run.earth_pressure.land_rows[k + 1].top - 0.001;
        double sx[kWedgePointCapacity], sy[kWedgePointCapacity];
        int sn = 0;
        for (int j = 0; j < wedge.n; ++j) {
            if (lower < wedge.y[j] && wedge.y[j] < upper) {
                sx[sn] = wedge.x[j];
                sy[sn] = wedge.y[j];
                ++sn;
            }
        }
        // The slice area times the row's unit weight adds to w_fill, and its centroid goes to
        // cx[n], cy[n].
        const double area = polygon_area_centroid(sx, sy, sn, cx[n], cy[n]);
        w_fill += round_half_even(area * run.earth_pressure.land_rows[k].gamma_used, 4);
    }
}

void normal_case_surcharges(HemironRun& run) {
    for_land_rows(run, [&run](std::int32_t i) {
        LandWorkRow& w = run.earth_pressure.land_rows[i];
        // A straight ground surface takes the entered normal-case surcharge at both ends, with
        // zero failure angles.
        if (design.grd_arb == 0) {
            w.surcharge[0] = w.surcharge[1] = design.surf_load[kNormalCase];
            w.fail_angle_row = 0.0;
            w.fail_angle[0] = w.fail_angle[1] = 0.0;
            return;
        }
        // Sand rows get the active failure angle with no seismic angle; clay rows get the
        // configured normal-case collapse angle, converted from degrees.
        const double zeta = run.cal_ans.land_layers[i].clay == 0
                                ? sand_active_failure_angle(w.beta, w.phi_rad, w.delta_rad, w.psi, 0.0)
                                : radians(design.cst_value.ClayCollapseAngle[kNormalCase]);
        w.fail_angle_row = round_angle(zeta, 0);
        w.fail_angle[1] = round_angle(zeta, 1);
        w.fail_angle[0] = w.fail_angle[1];
        // Without iteration, every row from land_start to i uses its own angle in the wedge of row
        // i; these must be set before surcharge_at_level reads them.
        for (std::int32_t k = run.earth_pressure.land_start; k <= i; ++k)
            run.earth_pressure.land_rows[k].fail_angle_for[i] =
                run.earth_pressure.land_rows[k].fail_angle_row;
        for (int j = 0; j < 2; ++j) {
            w.surcharge[j] = surcharge_at_level(run, i, j, kNormalCase, w.wedge_load[j], w.wedge_fill[j],
                                                w.wedge_length[j], w.wedge_x[j], w.wedge_y[j]);
        }
    });
    copy_reference_surcharge(run);
    // Sea rows take the entered seabed load at both ends; a negative sea_start skips them.
    for (std::int32_t i = run.earth_pressure.sea_start; i >= 0 && i + 1 < run.cal_ans.sea_layer_cnt; ++i) {
        run.earth_pressure.sea_rows[i].surcharge[0] = run.earth_pressure.sea_rows[i].surcharge[1] =
            design.seabed_load[kNormalCase];
    }
}

void convert_surcharge_loads(HemironRun& run) {
    if (design.grd_arb == 0) {
        for_land_rows(run, [&run](std::int32_t i) {
            run.earth_pressure.land_rows[i].surcharge[0] = run.earth_pressure.land_rows[i].surcharge[1] =
                design.surf_load[kSeismicCase];
        });
        return;
    }
    for_land_rows(run, [&run](std::int32_t i) {
        double top_load, top_fill, top_length, top_x, top_y;
        // The top value does not depend on the angles of row i, so it is taken once before the
        // iteration.
        const double q_top =
            surcharge_at_level(run, i, 0, kSeismicCase, top_load, top_fill, top_length, top_x, top_y);

        // q starts at 1.0; after each pass it carries the new bottom surcharge into the seismic
        // coefficients of every row the wedge crosses.
        double q[2] = {1.0, 1.0};
        double q_new = 0.0, load = 0.0, fill = 0.0, length = 0.0, x = 0.0, y = 0.0;
        bool settled = false;
        for (int pass = 0; pass < kSurchargePasses && !settled; ++pass) {
            for (std::int32_t k = run.earth_pressure.land_start; k <= i; ++k) {
                LandWorkRow& r = run.earth_pressure.land_rows[k];
                std::int32_t kind[2];
                double kk[2], theta[2];
                // theta depends on q, so each pass recomputes the failure angle, for the wedge of
                // row i, of every row from land_start to i.
                layer_seismic_coefficients(run, k, -1, q, kind, kk, theta);
                if (run.cal_ans.land_layers[k].clay == 0) {
                    r.fail_angle_for[i] = round_angle(
                        sand_active_failure_angle(r.beta, r.phi_rad, r.delta_rad, r.psi, theta[1]), 0);
                } else {
                    const double top =
                        clay_angle_in_iteration(r.overburden[0], q[0], r.cohesion[0], theta[0]);
                    const double bottom =
                        clay_angle_in_iteration(r.overburden[1], q[1], r.cohesion[1], theta[1]);
                    std::int32_t unused_kind;
                    combine_clay_angles(top, bottom, r.fail_angle_for[i], unused_kind);
                }
            }
            q_new = surcharge_at_level(run, i, 1, kSeismicCase, load, fill, length, x, y);
            // Settled when the new bottom surcharge is within 0.001 of the one used for the
            // angles; after kSurchargePasses passes without that, the run ends.
            settled = std::fabs(q[1] - q_new) < 0.001;
            q[0] = q[1] = q_new;
        }
        if (!settled) {
            show_error_message(-1, "(ERROR)-上載荷重の換算で崩壊角の変動が大きいため収束できません.");
        }
        LandWorkRow& w = run.earth_pressure.land_rows[i];
        // Only the final pass's wedge values are stored for the bottom; the top keeps those of the
        // first call.
        w.surcharge[0] = q_top;
        w.surcharge[1] = q_new;
        set_wedge(w, 0, top_load, top_fill, top_length, top_x, top_y);
        set_wedge(w, 1, load, fill, length, x, y);
    });
    copy_reference_surcharge(run);
}

}  // namespace kova::engine
