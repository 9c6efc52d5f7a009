#include "engines/tombari/l_block.h"

#include <algorithm>
#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/fill_layers.h"
#include "engines/tombari/l_block_kind3.h"
#include "engines/tombari/polygon_blocks.h"

namespace kova::engine {

namespace {

double r01(double v) {
    return round_to_unit(v, 0.01, 0);
}

// Width of a counterfort at a level of its sloped edge: bc at the top H, bc + T0 at and below the foot
// of the slope, which lies `slope` below the top. A slope of no height is a horizontal edge: below the
// top the counterfort spans the whole heel.
double counterfort_width(double H, double level, double T0, double slope, double bc) {
    if (slope == 0.0) return bc + T0;
    return std::min(r01((H - level) * T0 / slope + bc), bc + T0);
}

// The footing haunch of an L-shaped block, or its part below the water level at height c above the
// footing: a triangle at the front and the rectangle against the wall.
void add_footing_haunch(std::vector<PartRow>& rows, int sub_kind, double bf, double ef, double tf, double L,
                        double gamma, double c) {
    const char* const name = "フーチングハンチ";
    const double leg = sub_kind == 1 ? ef : sub_kind == 2 ? bf : 0.0;
    const double x = sub_kind == 1 ? bf - ef / 3.0 : sub_kind == 2 ? 2.0 * bf / 3.0 : 0.0;
    if (c >= ef) {
        rows.push_back(part_row(name, leg, L, ef, kPartTriangularPrism, 1, gamma, x, tf + ef / 3.0));
        return;
    }
    if (c <= 0.0) {
        rows.push_back(part_row(name, leg, L, ef, kPartTriangularPrism, 0, gamma, x, tf + ef / 3.0));
        return;
    }
    // The haunch face rises from the front edge of the haunch (bf - leg) to the wall over the height ef.
    const double k = leg * c / ef;
    rows.push_back(
        part_row(name, k, L, c, kPartTriangularPrism, 1, gamma, bf - leg + 2.0 * k / 3.0, tf + c / 3.0));
    rows.push_back(part_row(name, leg - k, L, c, kPartBox, 1, gamma, bf - (leg - k) / 2.0, tf + c / 2.0));
}

// The counterfort as the pass weighs it: its width w above the sloped part, the base T and height S of
// the sloped part and the height h of the heel part below it; in the buoyancy pass the part below the
// water level r.
struct CounterfortPart {
    double w, T, S, h;
};

CounterfortPart counterfort_part(const LBlockDimensions& d, double r, bool buoyancy) {
    const double H = d.H, ts = d.ts, hh = d.hh, bc = d.bc;
    const double T0 = d.B - d.tw - bc, S0 = H - ts - hh;
    double w, T, S, h;
    if (!buoyancy) {
        w = bc, T = T0, S = S0, h = hh;
    } else if (S0 == 0.0) {
        // A counterfort without a sloped part is cut only where the water lies below its flat top.
        if (r < H)
            w = bc + T0, T = 0.0, S = 0.0, h = r - ts;
        else
            w = bc, T = T0, S = S0, h = hh;
    } else {
        h = hh;
        w = r01((H - r) * T0 / S0 + bc);
        T = bc + T0 - w;
        S = r - ts - hh;
        if (w > bc + T0) w = bc + T0, T = 0.0, S = 0.0, h = r - ts;
        if (w < bc) w = bc, T = T0, S = S0;
    }
    return {w, T, S, h};
}

// The block's own parts, then their subtotal. Water below the top of the slab reaches only the slab, the
// footing and the footing haunch.
void add_body_rows(std::vector<PartRow>& rows, const LBlockDimensions& d, int n, int sub_kind,
                   const CounterfortPart& cf, double gamma, double r, bool buoyancy) {
    const double ts = d.ts, tf = d.tf;
    const double B = d.B, tw = d.tw, bf = d.bf;
    const double L = d.L, tc = d.tc, e = d.e, ef = d.ef;
    const double w = cf.w, T = cf.T, S = cf.S, h = cf.h;
    const bool below_slab_top = buoyancy && r < ts;
    const int above_slab = below_slab_top ? 0 : 1;
    const int counterforts = above_slab * n;
    const int sloped = T == 0.0 ? 0 : counterforts;
    const double wall = h + S;
    const double slab = below_slab_top ? r : ts;
    const double footing = below_slab_top ? std::min(tf, r) : tf;

    rows.push_back(part_row("底  版          ", B, L, slab, kPartBox, 1, gamma, bf + B / 2.0, slab / 2.0));
    rows.push_back(part_row("前  壁          ", tw, L, wall, kPartBox, above_slab, gamma, bf + tw / 2.0,
                            ts + wall / 2.0));
    rows.push_back(part_row("扶  壁    （縦）", w, tc, wall, kPartBox, counterforts, gamma, bf + tw + w / 2.0,
                            ts + wall / 2.0));
    rows.push_back(part_row("扶  壁  （三角）", T, tc, S, kPartTriangularPrism, sloped, gamma,
                            bf + tw + w + T / 3.0, ts + h + S / 3.0));
    rows.push_back(
        part_row("扶  壁    （横）", T, tc, h, kPartBox, sloped, gamma, bf + tw + w + T / 2.0, ts + h / 2.0));
    rows.push_back(part_row("垂直ハンチ      ", e, e, wall, kPartTriangularPrism, 2 * counterforts, gamma,
                            bf + tw + e / 3.0, ts + wall / 2.0));
    rows.push_back(part_row("水平ハンチ横断側", B - tw - e, e, e, kPartTriangularPrism, 2 * counterforts,
                            gamma, bf + tw + e + (B - tw - e) / 2.0, ts + e / 3.0));
    rows.push_back(part_row("水平ハンチ縦断側", e, L - (2.0 * e + tc) * n, e, kPartTriangularPrism,
                            above_slab, gamma, bf + tw + e / 3.0, ts + e / 3.0));
    rows.push_back(part_row("隅角部ハンチ    ", e, e, e, kPartPyramid, 2 * counterforts, gamma,
                            bf + tw + e / 3.0, ts + e / 3.0));
    rows.push_back(part_row("フーチング      ", bf, L, footing, kPartBox, 1, gamma, bf / 2.0, footing / 2.0));
    add_footing_haunch(rows, sub_kind, bf, ef, tf, L, gamma, below_slab_top ? r - tf : ef);
    rows.push_back(subtotal_row());
}

// One fill layer row from top down to bottom: the fill over the heel, the concrete inside it deducted
// (the counterforts by the zone of their outline the row crosses, the haunches on the slab where the row
// reaches down to them), then their subtotal. h is the height of the counterfort's heel part in this pass.
void add_layer_rows(std::vector<PartRow>& rows, const LBlockDimensions& d, int n, double h,
                    const LBlockLayerRow& layer, double top, double bottom) {
    const double H = d.H, ts = d.ts;
    const double B = d.B, tw = d.tw, bc = d.bc, bf = d.bf;
    const double L = d.L, tc = d.tc, e = d.e;
    const double T0 = B - tw - bc;
    const double Z1 = ts + h, Zh = ts + e, S1 = H - ts - h;
    const double t = layer.thickness;
    const double g = layer.gamma;
    const double wt = counterfort_width(H, top, T0, S1, bc);
    const double wb = counterfort_width(H, bottom, T0, S1, bc);
    const double e_up = std::max(top - Z1, 0.0), e_dn = std::max(Z1 - bottom, 0.0);
    const bool top_upper = Z1 < top && top <= H;
    const bool bottom_upper = Z1 < bottom && bottom <= H;
    const bool bottom_middle = !bottom_upper && Zh < bottom && bottom <= Z1;
    const bool bottom_zone = !bottom_upper && !bottom_middle;
    const double heel = bf + tw + (B - tw) / 2.0;
    rows.push_back(part_row(layer.name, B - tw, L, t, kPartBox, 1, g, heel, bottom + t / 2.0));
    rows.push_back(part_row("      扶壁   縦 ", wt, tc, t, deducted(kPartBox), n, g,
                            top_upper ? bf + tw + wt / 2.0 : heel, bottom + t / 2.0));
    if (top_upper) {
        rows.push_back(part_row("      扶壁  三角", wb - wt, tc, bottom_upper ? t : e_up,
                                deducted(kPartTriangularPrism), n, g, bf + tw + wt + (wb - wt) / 3.0,
                                bottom_upper ? bottom + t / 3.0 : bottom + e_dn + e_up / 3.0));
        if (!bottom_upper)
            rows.push_back(part_row("      扶壁   横 ", wb - wt, tc, e_dn, deducted(kPartBox), n, g,
                                    bf + tw + wt + (wb - wt) / 2.0, bottom + e_dn / 2.0));
    }
    rows.push_back(part_row("      垂直ハンチ", e, e, t, deducted(kPartTriangularPrism), 2 * n, g,
                            bf + tw + e / 3.0, bottom + t / 2.0));
    if (bottom_zone) {
        rows.push_back(part_row("    水平ハンチ横", B - tw - e, e, e, deducted(kPartTriangularPrism), 2 * n,
                                g, bf + tw + e + (B - tw - e) / 2.0, ts + e / 3.0));
        rows.push_back(part_row("    水平ハンチ縦", e, L - (2.0 * e + tc) * n, e,
                                deducted(kPartTriangularPrism), 1, g, bf + tw + e / 3.0, ts + e / 3.0));
        rows.push_back(part_row("    隅角部ハンチ", e, e, e, deducted(kPartPyramid), 2 * n, g,
                                bf + tw + e / 3.0, ts + e / 3.0));
    }
    rows.push_back(subtotal_row());
}

// The fill layers from the top of the block down, each row the pass takes with its deductions.
void add_fill_rows(std::vector<PartRow>& rows, const LBlockLayout& lb, const LBlockDimensions& d, double h,
                   double r, int pass) {
    double top = d.H;
    for (const LBlockLayerRow& layer : l_block_layer_rows(lb, d.H, r, pass, std::nullopt)) {
        const double bottom = top - layer.thickness;
        if (layer.taken) add_layer_rows(rows, d, lb.count_a, h, layer, top, bottom);
        top = bottom;
    }
}

}  // namespace

LBlockDimensions l_block_dimensions(const LBlockLayout& layout) {
    const auto& t = layout.dim_table;
    return {t[0][0], t[0][1], t[0][2], t[0][3], t[1][0], t[1][1],
            t[1][2], t[1][3], t[2][0], t[2][1], t[3][0], t[3][1]};
}

InclinedLBlockDimensions inclined_l_block_dimensions(const LBlockLayout& layout) {
    const auto& t = layout.dim_table;
    return {t[0][0], t[0][1], t[0][2], t[0][3], t[1][0], t[1][1],
            t[1][2], t[1][3], t[2][0], t[2][1], t[3][0]};
}

void check_l_block_counts(const WallBlock& blk) {
    if (blk.lblk.count_a < 0) fail_invalid_item(blk.head().name.c_str(), "扶壁の数");
    if (blk.lblk.part_count < 0 || blk.lblk.part_count > kPartCapacity)
        fail_invalid_item(blk.head().name.c_str(), "中詰め層の数");
}

std::vector<LBlockLayerRow> l_block_layer_rows(const LBlockLayout& layout, double first_top, double r,
                                               int pass, std::optional<double> last_bottom) {
    const bool weight = pass == kPassWeight;
    std::vector<LBlockLayerRow> rows;
    double top = first_top;
    const std::vector<FillLayer> fills = fill_layers(layout);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const FillLayer& layer = fills[i];
        const double t = layer.thickness;
        const double wet = layer.wet;
        const double below = weight ? layer.saturated : layer.saturated - layer.submerged;
        double bottom = top - t;
        if (last_bottom && i + 1 == fills.size()) bottom = *last_bottom;
        const std::string& name = layer.name;
        if (top <= r) {
            rows.push_back({name, t, below, true});
        } else if (bottom >= r) {
            rows.push_back({name, t, wet, weight});
        } else {
            rows.push_back({name, top - r, wet, weight});
            rows.push_back({name, r - bottom, below, true});
        }
        top = bottom;
    }
    return rows;
}

void write_l_block_tables(int slot, std::FILE* pdt, int pass, const std::vector<PartRow>& rows,
                          const BlockLoadResult& res, bool inclined) {
    const bool buoyancy = pass == kPassBuoyancy;
    PartTableStyle style = {
        "《%s》重量の算定,@,@,@,@,@",
        std::string("名 称, 形状寸法,数,V,") + (buoyancy ? " γ－γ'" : "   γ   ") + ",W",
        ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
        {18, 28, 4, 10, 10, 12},
        " %-16s, %5.2f×%5.2f×%5.2f,%2d ,%8.3f ,%6.3f ,%10.3f ",
        " %-16s, %5.2f×%5.2f×%5.2f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
        "《%s》重心の算定,@,@,@,@,@",
        "小 計,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ",
    };
    if (inclined) {
        style.weight_widths = {18, 30, 4, 10, 10, 12};
        style.unit_header = ",,,(m$U3$Z),(kN/m$U3$Z),(kN)";
        style.row_format = " %-16s, %6.3f×%6.3f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ";
        style.divided_row_format = " %-16s, %6.3f×%6.3f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ";
        style.centroid_subtotal = "小 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ";
    }
    const std::string weight_form = form_text(buoyancy ? "FKVV_%02d.PFM" : "BKVV_%02d.PFM", slot);
    const std::string centroid_form = form_text(buoyancy ? "FKVM_%02d.PFM" : "BKVM_%02d.PFM", slot);
    write_part_tables(pdt, weight_form.c_str(), centroid_form.c_str(),
                      design.wall_blk[slot].head().name.c_str(), rows, res, style);
}

void compute_l_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const LBlockLayout& lb = blk.lblk;
    const double rwl = design.tide_level[kRwl];
    const bool buoyancy = pass == kPassBuoyancy;

    if (buoyancy && head.origin_y >= rwl) {
        const std::string name = form_text("FKLB_%02d.PFM", slot);
        write_no_buoyancy_form(run, slot, pdt, name.c_str());
        return;
    }
    check_l_block_counts(blk);
    if (lb.sub_kind == 3) {
        compute_l_block_loads_kind3(run, slot, pdt, pass);
        return;
    }

    const LBlockDimensions d = l_block_dimensions(lb);
    const double r = rwl - head.origin_y;
    const double gamma = buoyancy ? head.unit_weight[kWetUnitWeight] - head.unit_weight[kSubmergedUnitWeight]
                                  : head.unit_weight[kWetUnitWeight];
    const CounterfortPart cf = counterfort_part(d, r, buoyancy);

    std::vector<PartRow> rows;
    add_body_rows(rows, d, lb.count_a, lb.sub_kind, cf, gamma, r, buoyancy);
    add_fill_rows(rows, lb, d, cf.h, r, pass);

    BlockLoadResult& res = run.block_results[slot][pass];
    evaluate_part_rows(rows, head.origin_x, head.origin_y, {false, NoLoad::rounds_to_zero}, res);
    write_l_block_tables(slot, pdt, pass, rows, res, false);
}

}  // namespace kova::engine
