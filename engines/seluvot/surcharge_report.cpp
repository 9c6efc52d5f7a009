/*
 * Writes the surcharge-load report of one load case into the print description DM<case>01KJU.PDT,
 * and does so only when design.grd_arb is 1. After the title and the failure-angle pages, each
 * surcharge conversion gets four tables in a fixed order, followed by its figure. The tables are
 * the failure angles of the rows down to the layer, the loaded strips up to where the zone ends,
 * the soil wedge split by embankment row, and the converted surcharge. count_zone_strips and the
 * wedge helpers size and feed those tables, and each table is preceded by pdt_row_count with the
 * number of lines it will write.
 */
#include "engines/seluvot/surcharge_report.h"

#include <algorithm>
#include <cmath>

#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/output_file.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/polygon_area.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/print_file.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/surcharge_conversions.h"
#include "engines/seluvot/surcharge_figure.h"

namespace kova::engine {

namespace {

// Caption of the surcharge load method for settings 0 to 2; any other setting gives no caption
// text.
const char* method_caption() {
    switch (design.cst_value.SurchargeLoadMethod) {
        case 0:
            return "海底面";
        case 1:
            return "各土層";
        case 2:
            return "支持面";
        default:
            return "";
    }
}

// Bottom elevation of a land row is its top less its thickness: top 3.0 and thickness 1.5 give
// 1.5.
double row_bottom(SeluvotRun& run, std::int32_t r) {
    return run.earth_pressure.land_rows[r].top - run.earth_pressure.land_rows[r].thickness;
}

// The normal case (c 0) takes one page with its collapse angle and returns. The seismic case takes
// its own page, then one of three pages chosen by ClayNegativeRootOption, of which only option 0
// prints the seismic collapse angle. It then takes a seismic-coefficient page chosen by the
// apparent seismic method; an unlisted method adds none.
void write_failure_angle_pages(std::FILE* f, std::int32_t c) {
    if (c == 0) {
        pdt_template_with_drawing(f, 0, "JKJU_TZ1.PFM", "JKJU_TZ1.PZK");
        pdt_value(f, 99, "%5.1lf", design.cst_value.ClayCollapseAngle[kNormalCase]);
        return;
    }
    pdt_template_with_drawing(f, 0, "JKJU_TZ2.PFM", "JKJU_TZ2.PZK");
    switch (design.cst_value.ClayNegativeRootOption) {
        case 0:
            pdt_template(f, 0, "JKJU_TZ3.PFM");
            pdt_value(f, 99, "%5.1lf", design.cst_value.ClayCollapseAngle[kSeismicCase]);
            break;
        case 2:
            pdt_template_with_drawing(f, 0, "JKJU_TZ4.PFM", "JKJU_TZ4.PZK");
            break;
        default:
            pdt_template(f, 0, "JKJU_TZ5.PFM");
            break;
    }
    switch (design.seismic_opt[kApparentSeismicMethod]) {
        case kApparentGeneral:
            pdt_template(f, 0, "SHINDO2.PFM");
            break;
        case kApparentNiken:
            pdt_template(f, 0, "SHINDO1.PFM");
            break;
        case kApparentAraiYokoi:
            pdt_template(f, 0, "SHINDO3.PFM");
            break;
        default:
            break;
    }
}

// The polygon's vertices that lie within one embankment row, in polygon order.
void select_row_vertices(SeluvotRun& run, const WedgePolygon& w, std::int32_t r, std::vector<double>& x,
                         std::vector<double>& y) {
    // Widening both bounds by 0.001 keeps a vertex lying on a row top in both rows that share it,
    // so the crossings build_wedge_polygon inserts close each row's outline; row r+1 must exist.
    const double upper = run.earth_pressure.land_rows[r].top + 0.001,
                 lower = run.earth_pressure.land_rows[r + 1].top - 0.001;
    x.clear(), y.clear();
    for (std::size_t j = 0; j < w.x.size(); ++j) {
        if (lower < w.y[j] && w.y[j] < upper) {
            x.push_back(w.x[j]);
            y.push_back(w.y[j]);
        }
    }
}

// Two points coincide when both coordinates differ by less than 0.0001, the precision of the
// rounded crossings.
bool near_point(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) < 0.0001 && std::fabs(ay - by) < 0.0001;
}

}  // namespace

// Walks the loaded strips in index order and stops after the first whose span [xmin, xmax) holds
// the zone end, counting that strip; when no strip holds it, every loaded strip is counted. For
// loaded strips 0, 2 and 3 with the zone ending inside strip 2, the count is 2. write_zone_loads
// breaks at the same strip, so this count matches the rows it writes.
int count_zone_strips(SeluvotRun& run, std::int32_t layer) {
    const double zone_end = run.earth_pressure.land_rows[layer].wedge_x[1];
    int count = 0;
    for (int i = 0; i < kLoadStripCapacity; ++i) {
        if (!strip_loaded(i)) continue;
        ++count;
        if (strip_x(i, kLoadXmin) <= zone_end && zone_end < strip_x(i, kLoadXmax)) break;
    }
    return count;
}

void write_failure_angle_table(SeluvotRun& run, std::FILE* f, std::int32_t layer) {
    // One line per row from the first land layer down to this layer, plus two heading lines.
    const std::int32_t first = land_layer_rows(run).first;
    pdt_row_count(f, layer - first + 1 + 2);
    pdt_template(f, 0, "JKJU_ZT1.PFM");
    for (std::int32_t r = first; r <= layer; ++r) {
        int deg, min, sec;
        // Angle of row r's failure line when the conversion is made at this layer, printed against
        // the row's bottom elevation.
        angle_to_dms(run.earth_pressure.land_rows[r].fail_angle_for[layer], deg, min, sec);
        pdt_template(f, 0, "JKJU_ZT2.PFM");
        pdt_value(f, 0, "%10.3lf", row_bottom(run, r));
        pdt_value(f, 1, "%4d°%2d′%2d″", deg, min, sec);
    }
}

void write_zone_loads(SeluvotRun& run, std::FILE* f, std::int32_t layer, std::int32_t c) {
    const LandWorkRow& row = run.earth_pressure.land_rows[layer];
    // A zone load below 0.0001 counts as none and gets only the no-load line.
    if (row.wedge_load[1] < 0.0001) {
        pdt_template(f, 0, "JKJU_JS1.PFM");
        return;
    }
    // Five lines for heading and total besides the strip rows.
    pdt_row_count(f, count_zone_strips(run, layer) + 5);
    pdt_template(f, 0, "JKJU_JS2.PFM");
    const double zone_end = row.wedge_x[1];
    for (int i = 0; i < kLoadStripCapacity; ++i) {
        if (!strip_loaded(i)) continue;
        // Column kLoadNormal + c picks the strip load of this case.
        const double q = design.load_strip[i][kLoadNormal + c], x_min = strip_x(i, kLoadXmin),
                     x_max = strip_x(i, kLoadXmax);
        pdt_template(f, 0, "JKJU_JS3.PFM");
        pdt_value(f, 0, "%12.2lf", q);
        // The strip holding the zone end is cut at it and ends the list: q 10 from x_min 2.0 with
        // the zone ending at 3.5 prints width 1.5 and load 15.0000. Products are rounded half to
        // even at four decimals.
        if (x_min <= zone_end && zone_end < x_max) {
            pdt_value(f, 1, "%12.4lf", zone_end - x_min);
            pdt_value(f, 2, "%12.4lf", round_half_even(q * (zone_end - x_min), 4));
            break;
        }
        pdt_value(f, 1, "%12.4lf", x_max - x_min);
        pdt_value(f, 2, "%12.4lf", round_half_even(q * (x_max - x_min), 4));
    }
    pdt_template(f, 0, "JKJU_JS4.PFM");
    // The total printed is the engine's zone load, not a sum of the printed lines.
    pdt_value(f, 0, "%12.4lf", row.wedge_load[1]);
}

WedgePolygon build_wedge_polygon(SeluvotRun& run, std::int32_t layer) {
    const LandWorkRow& row = run.earth_pressure.land_rows[layer];
    WedgePolygon w;
    // At most kGroundProfilePoints ground points are read, and only up to the zone end in x; the
    // walk stops at the first point past it.
    const std::int32_t n = std::min(run.earth_pressure.ground_pt_cnt, kGroundProfilePoints);
    for (std::int32_t i = 0; i < n && run.earth_pressure.ground_profile[i].dx <= row.wedge_x[1]; ++i) {
        w.x.push_back(run.earth_pressure.ground_profile[i].dx);
        w.y.push_back(run.earth_pressure.ground_profile[i].elevation);
    }
    // Closes the wedge with the failure line's ground point and a point at x wedge_length[1] on
    // the top of the first land layer.
    w.x.push_back(row.wedge_x[1]);
    w.y.push_back(row.wedge_y[1]);
    w.x.push_back(row.wedge_length[1]);
    w.y.push_back(run.earth_pressure.land_rows[land_layer_rows(run).first].top);
    // The tops of the embankment rows cut the wedge; the search line reaches as far as the earth-pressure
    // engine's, so that both cut the same vertices.
    for (std::int32_t r = land_layer_rows(run).first - 1; r >= 0; --r) {
        const double level = run.earth_pressure.land_rows[r].top;
        for (std::size_t j = 0; j + 1 < w.x.size(); ++j) {
            double px, py;
            // A zero result is taken as the level crossing the edge; any other result leaves the
            // edge as it is.
            if (intersect_segments(0.0, level, 100.0, level, w.x[j], w.y[j], w.x[j + 1], w.y[j + 1], px,
                                   py) != 0)
                continue;
            // Rounding to four decimals and skipping crossings within 0.0001 of an edge end keeps
            // a level that passes through a vertex from adding a duplicate.
            px = round_half_even(px, 4);
            py = round_half_even(py, 4);
            if (near_point(px, py, w.x[j], w.y[j]) || near_point(px, py, w.x[j + 1], w.y[j + 1])) continue;
            w.x.insert(w.x.begin() + static_cast<std::ptrdiff_t>(j) + 1, px);
            w.y.insert(w.y.begin() + static_cast<std::ptrdiff_t>(j) + 1, py);
            // Steps over the inserted point and the rest of the split edge, which lies on one side
            // of the level and cannot cross it again.
            ++j;
        }
    }
    return w;
}

void write_soil_wedge(SeluvotRun& run, std::FILE* f, std::int32_t layer) {
    const LandWorkRow& row = run.earth_pressure.land_rows[layer];
    // A wedge weight below 0.0001 gets only the empty-wedge line.
    if (row.wedge_fill[1] < 0.0001) {
        pdt_template(f, 0, "JKJU_TT1.PFM");
        return;
    }
    const WedgePolygon w = build_wedge_polygon(run, layer);
    pdt_template(f, 0, "JKJU_TTL.PFM");
    const std::int32_t first = land_layer_rows(run).first;
    // One area slot per embankment row above the first land layer, indexed by row; the vector is
    // empty when there are none.
    std::vector<double> area(static_cast<std::size_t>(std::max(first, 0)), 0.0);
    // k numbers only the rows that have vertices; rows without vertices are skipped and get no
    // number.
    int k = 1;
    std::vector<double> x, y;
    for (std::int32_t r = first - 1; r >= 0; --r) {
        select_row_vertices(run, w, r, x, y);
        const auto m = static_cast<std::int32_t>(x.size());
        if (m == 0) continue;
        // The row's vertices plus three lines for heading and sum.
        pdt_row_count(f, m + 3);
        pdt_template(f, 0, "JKJU_TT2.PFM");
        double sum = 0.0;
        for (std::int32_t j = 0; j < m; ++j) {
            if (j == 0) {
                pdt_template(f, 0, "JKJU_TT3.PFM");
                pdt_value(f, 0, "%3d", k);
            } else {
                pdt_template(f, 0, "JKJU_TT4.PFM");
            }
            // Each vertex contributes one term over the row's vertex ring. Half the absolute sum
            // of the terms is taken as the row's area, so the direction of the ring does not
            // matter.
            const double term = polygon_area_term(x.data(), y.data(), m, j);
            pdt_value(f, 1, "%10.4lf", x[j]);
            pdt_value(f, 2, "%10.4lf", y[j]);
            pdt_value(f, 3, "%16.8lf", term);
            sum += term;
        }
        pdt_template(f, 0, "JKJU_TT5.PFM");
        pdt_value(f, 0, "%16.8lf", std::fabs(sum));
        area[r] = std::fabs(sum) / 2.0;
        pdt_value(f, 1, "%16.9lf", area[r]);
        ++k;
    }
    // k is now one more than the number of rows printed, so this reserves one line per row plus
    // four.
    pdt_row_count(f, k + 3);
    pdt_template(f, 0, "JKJU_TT6.PFM");
    k = 1;
    for (std::int32_t r = first - 1; r >= 0; --r) {
        // Rows whose area stays 0, including those without vertices, are left out of the weight
        // table.
        if (!(area[r] > 0.0)) continue;
        pdt_template(f, 0, "JKJU_TT7.PFM");
        pdt_value(f, 0, "%4d", k);
        pdt_value(f, 1, "%16.9lf", area[r]);
        pdt_value(f, 2, "%12.3lf", run.earth_pressure.land_rows[r].gamma_used);
        // Weight is area times the row's unit weight, rounded half to even at four decimals: area
        // 2.5 with gamma 18.0 gives 45.0000.
        pdt_value(f, 3, "%10.4lf", round_half_even(area[r] * run.earth_pressure.land_rows[r].gamma_used, 4));
        ++k;
    }
    pdt_template(f, 0, "JKJU_TT8.PFM");
    // The total printed is the engine's wedge weight, not a sum of the printed rows.
    pdt_value(f, 0, "%10.4lf", row.wedge_fill[1]);
}

void write_conversion_result(SeluvotRun& run, std::FILE* f, std::int32_t layer) {
    const LandWorkRow& row = run.earth_pressure.land_rows[layer];
    // Nothing is printed when both the zone load and the wedge weight are below 0.0001.
    if (row.wedge_load[1] < 0.0001 && row.wedge_fill[1] < 0.0001) return;
    pdt_row_count(f, 6);
    pdt_template(f, 0, "JKJU_TU1.PFM");
    pdt_template(f, 0, "JKJU_TU2.PFM");
    pdt_value(f, 0, "%10.4lf", row.wedge_fill[1]);
    pdt_value(f, 1, "%12.4lf", row.wedge_load[1]);
    pdt_value(f, 2, "%8.4lf", row.wedge_length[1]);
    pdt_value(f, 3, "%10.4lf", row.surcharge[1]);
    pdt_template(f, 0, "JKJU_TU3.PFM");
    // The surcharge again, rounded half to even at two decimals.
    pdt_value(f, 0, "%10.2lf", round_half_even(row.surcharge[1], 2));
}

void write_surcharge_report(SeluvotRun& run, std::int32_t c) {
    // Any other ground-surface setting returns without opening a file.
    if (design.grd_arb != 1) return;
    const std::string name = form_text("DM%1d01KJU.PDT", static_cast<int>(c));
    std::FILE* f = open_print_file(name.c_str());
    put_linef(f, "上載荷重(%6s)      〈%6s〉", method_caption(), case_caption(c));
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    pdt_template(f, 1, "GAI_TITL.PFM");
    pdt_value(f, 99, "%s", c == 0 ? "常時の検討" : "地震時の検討");
    pdt_value(f, 98, "%s", "");
    pdt_template(f, 0, "JKJU_MDS.PFM");
    pdt_value(f, 99, "%6s", method_caption());
    pdt_value(f, 98, "%s", c == 0 ? "各土層の崩壊角" : "各土層の崩壊角及び、震度");
    write_failure_angle_pages(f, c);
    pdt_template(f, 1, "JKJU_KSN.PFM");
    // Each conversion comes with its layer and sequence n. Its label is the letter 'a' + n, so n 2
    // gives c. Its figure is JKJUZ followed by the case and n in two digits, so case 1, conversion
    // 3 draws JKJUZ103.PZK.
    for_each_surcharge_conversion(run, [&](std::int32_t layer, int n) {
        pdt_template(f, 0, "JKJU_DSU.PFM");
        pdt_value(f, 0, "  %c", static_cast<char>('a' + n));
        pdt_value(f, 1, "%7.3lf", row_bottom(run, layer));
        write_failure_angle_table(run, f, layer);
        write_zone_loads(run, f, layer, c);
        write_soil_wedge(run, f, layer);
        write_conversion_result(run, f, layer);
        const std::string figure = form_text("JKJUZ%d%02d.PZK", static_cast<int>(c), n);
        pdt_drawing(f, 1, figure.c_str());
    });
    close_print_file(f, name.c_str());
}

}  // namespace kova::engine
