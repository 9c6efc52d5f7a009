/*
 * Computes the buoyancy of a caisson per metre of wall and prints it. caisson_water_band places
 * the residual water level against the base, the footing top, the haunch top and the box top, and
 * derives the submerged depths and the split of the haunch. compute_caisson_buoyancy turns these
 * into up to four rectangle or triangle rows. It sums their loads and moments into the buoyancy
 * result of the slot and writes the buoyancy and centroid tables. A dry caisson gets the
 * no-buoyancy form instead.
 */
#include "engines/tombari/caisson_buoyancy.h"

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/generated_forms.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_part_table.h"
#include "engines/tombari/load_centroid.h"
#include "engines/tombari/polygon_blocks.h"

namespace kova::engine {

namespace {

// The section of a part below the water: a rectangle (kPartBox) or a triangle (kPartTriangularPrism).
struct BuoyancyRow {
    const char* name;  // 10 bytes
    double a, b;
    int divisor, count;
    double cx, cy;
    double load, moment_x, moment_y;
};

}  // namespace

CaissonWaterBand caisson_water_band(const CaissonGeometry& g, double rwl) {
    CaissonWaterBand w{};
    // The comparisons are strict, so a level exactly on a boundary falls in the next band down;
    // rwl equal to y0 + H gives band 1.
    if (rwl > g.y0 + g.H)
        w.band = 0;
    else if (rwl > g.y0 + g.tf + g.fh)
        w.band = 1;
    else if (rwl > g.y0 + g.tf)
        w.band = 2;
    else if (rwl > g.y0)
        w.band = 3;
    else
        w.band = 4;
    w.d0 = w.band == 0 || w.band == 4 ? g.H : rwl - g.y0;
    w.d1 = w.band == 3 ? rwl - g.y0 : g.tf;
    // Example: y0 = 0, tf = 0.5, fh = 0.5, f = 1.0 and rwl = 0.8 give band 2, e = 0.2 and s = 1.0
    // × 0.2 / 0.5 = 0.4. A trapezoid footing then gets a2 = 0.6 and a3 = 0.4, and a horizontal one
    // gets a2 = 0.3 and a3 = 0.2.
    w.e = w.band == 2 ? (g.y0 + g.tf + g.fh) - rwl : 0.0;
    // Band 2 lies inside the haunch, so fh > 0 wherever e is not 0.
    w.s = w.e != 0.0 ? g.f * w.e / g.fh : 0.0;
    // Outside band 2, e and s are 0, so a2 is the full haunch leg and a3 is 0; form 5 has no
    // footing, so both widths are 0.
    if (g.form == 5) {
        w.a2 = w.a3 = 0.0;
    } else if (is_trapezoid_footing(g.form)) {
        w.a2 = g.f - w.s;
        w.a3 = w.s;
    } else {
        w.a2 = g.fh - w.e;
        w.a3 = w.e;
    }
    return w;
}

void compute_caisson_buoyancy(TombariRun& run, int slot, std::FILE* pdt) {
    const CaissonGeometry g = caisson_geometry(slot);
    const CaissonWaterBand w = caisson_water_band(g, design.tide_level[kRwl]);
    BlockLoadResult& res = run.block_results[slot][kPassBuoyancy];
    const std::string table_name = form_text("FRKVV_%02d.PFM", slot);
    const std::string centroid_name = form_text("FRKVVV%02d.PFM", slot);
    // Band 4 means the level is at or below the base, so the note form replaces both tables and
    // nothing below runs.
    if (w.band == 4) {
        write_no_buoyancy_form(run, slot, pdt, table_name.c_str());
        return;
    }

    const FootingCentres fc = footing_centres(g, w.e, w.s);
    const bool split = w.band == 2;
    // This is the submerged haunch height: fh in bands 0 and 1 and fh - e in band 2.
    const double haunch_height = g.fh - w.e;
    std::vector<BuoyancyRow> rows;
    rows.push_back({"ケーソン  ", g.Wb, w.d0, kPartBox, 1, g.x_off + g.Wb / 2.0, w.d0 / 2.0, 0, 0, 0});
    // With form 5, nF is 0, so the footing rows add no load and are skipped in both tables.
    rows.push_back({"ﾌｰﾁﾝｸﾞ    ", g.f, w.d1, kPartBox, g.nF, fc.footing, w.d1 / 2.0, 0, 0, 0});
    // In band 3 the water stands below the footing top, so no haunch is submerged.
    if (w.band != 3)
        rows.push_back({split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ1" : "ﾌｰﾁﾝｸﾞﾊﾝﾁ ", w.a2, haunch_height, kPartTriangularPrism, g.nF,
                        fc.haunch, w.d1 + haunch_height / 3.0, 0, 0, 0});
    if (split)
        rows.push_back({"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", w.a3, haunch_height, kPartBox, g.nF, fc.haunch_rest,
                        w.d1 + haunch_height / 2.0, 0, 0, 0});

    const double gw = design.water_gamma;
    res.load = res.sum_load_x = res.sum_load_y = 0.0;
    for (BuoyancyRow& row : rows) {
        row.cx = rnd(row.cx + g.x0);
        row.cy = rnd(row.cy + g.y0);
        // No length enters the product, so loads are per metre of wall. Example: a = 2, b = 0.5,
        // divisor 2, count 2 and gw = 10 give 2 × 0.5 × 10 / 2 × 2 = 10.
        row.load = rnd(row.a * row.b * gw / row.divisor * row.count);
        row.moment_x = rnd(row.load * row.cx);
        row.moment_y = rnd(row.load * row.cy);
        res.load += row.load;
        res.sum_load_x += row.moment_x;
        res.sum_load_y += row.moment_y;
    }
    set_load_centroid(res, NoLoad::rounds_to_zero);

    const char* const border = "1010,1010,1010,1010";
    TableForm table(pdt, table_name.c_str(), {12, 30, 4, 12});
    table.add_row("2,@,@,@", form_text("《%s》,@,@,@", g.name), "0100,@,@,@");
    table.add_row("3,2,3,3", "名 称,  形状寸法,数,重 量", "1011,1011,1011,1011");
    table.add_row("3,1,3,3", ",(m$U3$Z/m) ,,W (kN/m)", "1110,1110,1110,1110");
    for (const BuoyancyRow& row : rows) {
        if (row.count < 1) continue;
        table.add_row("2,2,1,1",
                      form_text(" %-10s, %6.3f×%6.3f×%6.3f%4s,%2d ,%10.3f ", row.name, row.a, row.b, gw,
                                row.divisor == kPartBox ? "     " : "×1/2", row.count, row.load),
                      border);
    }
    table.add_row("3,3,3,1", form_text("計,,,%10.3f ", res.load), "1111,1101,0111,1111");
    table.close();

    const char* const centroid_border = "1010,1010,1010,1010,1010,1010";
    // Unlike the buoyancy table, the centroid table starts straight with its header and has no
    // title row.
    TableForm centroid(pdt, centroid_name.c_str(), {12, 12, 10, 10, 14, 14});
    centroid.add_row("3,3,3,3,3,3", "名 称,重 量,重心座標,重心座標,W･x,W･y", "1011,1011,1011,1011,1011,1011");
    centroid.add_row("3,3,3,3,3,3", ",W (kN/m),x (m),y (m),(kN･m/m),(kN･m/m)",
                     "1110,1110,1110,1110,1110,1110");
    for (const BuoyancyRow& row : rows) {
        if (row.count < 1) continue;
        centroid.add_row("2,1,1,1,1,1",
                         form_text(" %-10s,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ", row.name, row.load, row.cx,
                                   row.cy, row.moment_x, row.moment_y),
                         centroid_border);
    }
    centroid.add_row("3,1,1,1,1,1",
                     form_text("計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ", res.load, res.centroid_x,
                               res.centroid_y, res.sum_load_x, res.sum_load_y),
                     "1111,1111,1111,1111,1111,1111");
    centroid.close();
}

}  // namespace kova::engine
