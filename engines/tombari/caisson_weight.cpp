/*
 * Builds and prints the weight of a caisson: first the concrete parts, then each fill layer from
 * the top down with the haunch volumes deducted from it. list_caisson_parts gives the concrete
 * rows at the wet unit weight, and compute_caisson_weight closes them with a subtotal. For each
 * layer it then adds one fill row per cell type, negative haunch rows at the layer's saturated
 * unit weight, and a subtotal. Finally it evaluates all rows into the weight result of the slot
 * and writes the BLKVV and BLKVM tables.
 */
#include "engines/tombari/caisson_weight.h"

#include <cmath>

#include "engines/common/engine_block_data.h"
#include "engines/common/form_text.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/fill_layers.h"

namespace kova::engine {

namespace {

// Deduction rows of one group carry the group's name in their first row only.
class NamedGroup {
  public:
    explicit NamedGroup(const char* name) : name_(name) {}
    // Returns the name once and then empty strings, so the later rows of a group show a blank name
    // cell.
    const char* next() {
        const char* n = first_ ? name_ : "";
        first_ = false;
        return n;
    }

  private:
    const char* name_;
    bool first_ = true;
};

}  // namespace

std::vector<PartRow> list_caisson_parts(const CaissonGeometry& g, double gamma) {
    const double ts = g.ts, tf = g.tf, Wb = g.Wb, f = g.f, tw = g.tw, tp = g.tp;
    const double L = g.L, te = g.te, tq = g.tq, v = g.v, hh = g.hh, fh = g.fh;
    const double hw = g.hw, WA = g.WA, LB = g.LB, xm = g.xm;
    const int nA = g.nA, nB = g.nB;
    const double xw = weighted_cell_centre(g);
    std::vector<PartRow> rows;
    // Positions are relative to the caisson's origin; evaluate_part_rows adds x0 and y0.
    rows.push_back(part_row("底  版          ", Wb, L, ts, kPartBox, 1, gamma, g.x_off + Wb / 2.0, ts / 2.0));
    rows.push_back(
        part_row("側  壁    縦断側", tw, L, hw, kPartBox, 2, gamma, g.x_off + Wb / 2.0, ts + hw / 2.0));
    // With one cell the count nA - 1 is 0, so this row is neither listed nor weighted and its xp
    // of 0 adds nothing.
    rows.push_back(part_row("隔  壁    縦断側", tp, L, hw, kPartBox, nA - 1, gamma, g.xp, ts + hw / 2.0));
    rows.push_back(part_row("側  壁    横断側", WA, te, hw, kPartBox, 2, gamma, xw, ts + hw / 2.0));
    rows.push_back(part_row("隔  壁    横断側", WA, tq, hw, kPartBox, nB - 1, gamma, xw, ts + hw / 2.0));
    // The haunch rows, and with them the zero-width check in haunched_cell_centre, are added only
    // when v is at least 0.0001; a nonzero hh alone does not add them.
    if (v >= 0.0001) {
        const double xh = haunched_cell_centre(g);
        // There are four vertical haunches per cell, one in each corner, hence the count 4 × nA ×
        // nB.
        rows.push_back(part_row("垂直ハンチ      ", v, v, hw, kPartTriangularPrism, 4 * nA * nB, gamma, xm,
                                ts + hw / 2.0));
        rows.push_back(part_row("水平ハンチ横断側", WA - 2.0 * nA * hh, hh, hh, kPartTriangularPrism, 2 * nB,
                                gamma, xh, ts + hh / 3.0));
        rows.push_back(part_row("水平ハンチ縦断側", hh, LB - 2.0 * nB * hh, hh, kPartTriangularPrism, 2 * nA,
                                gamma, xm, ts + hh / 3.0));
        rows.push_back(
            part_row("隅角部ハンチ    ", v, v, v, kPartPyramid, 4 * nA * nB, gamma, xm, ts + 3.0 * hh / 8.0));
    }
    if (g.form != 5) {
        // e and s of 0 give the centres of the whole footing haunch.
        const FootingCentres fc = footing_centres(g, 0.0, 0.0);
        rows.push_back(part_row("フーチング      ", f, L, tf, kPartBox, g.nF, gamma, fc.footing, tf / 2.0));
        rows.push_back(part_row("フーチングハンチ", g.footing_haunch_leg, L, fh, kPartTriangularPrism, g.nF,
                                gamma, fc.haunch, tf + fh / 3.0));
    }
    return rows;
}

void compute_caisson_weight(TombariRun& run, int slot, std::FILE* pdt) {
    const CaissonGeometry g = caisson_geometry(slot);
    const CaissonLayout& c = design.wall_blk[slot].cais;
    const double v = g.v, hh = g.hh, ts = g.ts;
    const int nA = g.nA, nB = g.nB, nL = g.nL;

    std::vector<PartRow> rows =
        list_caisson_parts(g, design.wall_blk[slot].head().unit_weight[kWetUnitWeight]);
    rows.push_back(subtotal_row());

    const DistinctValues widths = count_distinct_values(g.wA.data(), nA);
    const DistinctValues lengths = count_distinct_values(g.wB.data(), nB);
    const std::vector<CellType> types = combine_distinct_counts(widths, lengths);

    const std::vector<FillLayer> fills = fill_layers(c);
    // A bottom layer thinner than the vertical haunch leaves the rest of the haunch to the layer above.
    const bool thin = nL > 0 && fills[nL - 1].thickness < v;
    // Example: v = 0.5 and a bottom layer 0.3 thick give e = 0.2, which is deducted in the layer
    // above.
    const double e = thin ? v - fills[nL - 1].thickness : 0.0;
    const double root2 = std::sqrt(2.0);

    // zk walks down from the top, and after the subtraction it is the bottom of layer k, so zk +
    // hF / 2 is the layer's centre.
    double zk = g.H;
    for (int k = 0; k < nL; ++k) {
        const double hF = fills[k].thickness;
        const double gamma = fills[k].saturated;
        zk -= hF;
        const bool bottom = k == nL - 1;
        const bool thin_here = thin && bottom;
        const bool above_thin = thin && k == nL - 2;
        const std::string& name = fills[k].name;

        bool first = true;
        for (const CellType& t : types) {
            // In a thin bottom layer the haunch narrows the cell by v - hF on each side. Example:
            // t.a = 3, v = 0.5 and hF = 0.3 give 3 - 1 + 0.6 = 2.6.
            const double a = thin_here ? t.a - 2.0 * v + 2.0 * hF : t.a;
            const double b = thin_here ? t.b - 2.0 * v + 2.0 * hF : t.b;
            // Cells of the same width share a centre, taken as the mean of those cells' centres.
            rows.push_back(part_row(first ? name : std::string(), a, b, hF, kPartBox, t.count, gamma,
                                    cell_centre_of_width(g, t.a), zk + hF / 2.0));
            first = false;
        }
        // Horizontal haunches are deducted in the bottom layer with leg hh, or the layer thickness
        // when the layer is thin. The layer above a thin one takes the remaining height e.
        if (bottom || above_thin) {
            const double leg = bottom ? (thin_here ? hF : hh) : e;
            const double cy = bottom ? ts + leg / 3.0 : zk + e / 3.0;
            NamedGroup across("    水平横ハンチ");
            for (std::size_t p = 0; p < widths.value.size(); ++p)
                rows.push_back(part_row(across.next(), widths.value[p] - 2.0 * v, leg, leg,
                                        deducted(kPartTriangularPrism), widths.count[p] * nB * 2, gamma,
                                        cell_centre_of_width(g, widths.value[p]), cy));
            NamedGroup along("    水平縦ハンチ");
            for (std::size_t q = 0; q < lengths.value.size(); ++q)
                rows.push_back(part_row(along.next(), leg, lengths.value[q] - 2.0 * v, leg,
                                        deducted(kPartTriangularPrism), lengths.count[q] * nA * 2, gamma,
                                        g.xm, cy));
        }
        // Every layer has the vertical haunches over its whole height deducted, with leg v, or hF
        // in a thin bottom layer.
        if (v > 0.0001) {
            const double leg = thin_here ? hF : v;
            rows.push_back(part_row("      垂直ハンチ", leg, leg, hF, deducted(kPartTriangularPrism),
                                    4 * nA * nB, gamma, g.xm, zk + hF / 2.0));
            if (bottom) {
                const double corner = thin_here ? hF : v;
                const double cy = ts + 3.0 * (thin_here ? hF : hh) / 8.0;
                rows.push_back(part_row("    隅角部ハンチ", corner, corner, corner, deducted(kPartPyramid),
                                        4 * nA * nB, gamma, g.xm, cy));
            } else if (above_thin) {
                // The layer above a thin bottom layer takes the rest of each corner haunch as two
                // deducted pieces, A counted twice as often as B.
                rows.push_back(part_row("   隅角部ハンチA", e, e / root2, e / root2, deducted(kPartPyramid),
                                        8 * nA * nB, gamma, g.xm, zk + 3.0 * e / 8.0));
                rows.push_back(part_row("   隅角部ハンチB", e, e / root2, root2 * v - 2.0 * e / root2,
                                        deducted(kPartTriangularPrism), 4 * nA * nB, gamma, g.xm,
                                        zk + e / 3.0));
            }
        }
        // Each layer closes with its own subtotal, so the tables give the fill weight layer by
        // layer.
        rows.push_back(subtotal_row());
    }

    BlockLoadResult& res = run.block_results[slot][kPassWeight];
    // The dimensions are used unrounded, and a zero total load gives the block centroid by
    // NoLoad::below_tolerance.
    evaluate_part_rows(rows, g.x0, g.y0, {false, NoLoad::below_tolerance}, res);

    static const PartTableStyle kStyle = {
        "《%s》 重量の算定,@,@,@,@,@",
        "名 称, 形状寸法,数,V,γ,W",
        ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
        {18, 28, 4, 10, 10, 12},
        " %-16s, %6.3f×%6.3f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ",
        " %-16s, %6.3f×%6.3f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
        "《%s》 重心の算定,@,@,@,@,@",
        "小 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ",
    };
    const std::string weight_form = form_text("BLKVV_%02d.PFM", slot);
    const std::string centroid_form = form_text("BLKVM_%02d.PFM", slot);
    write_part_tables(pdt, weight_form.c_str(), centroid_form.c_str(), g.name, rows, res, kStyle);
}

}  // namespace kova::engine
