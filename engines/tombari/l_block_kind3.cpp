#include "engines/tombari/l_block_kind3.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/plane_geometry.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/block_part_table.h"
#include "engines/tombari/l_block.h"

namespace kova::engine {

namespace {

struct Point {
    double x, y;
};

double distance(Point a, Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Where a level meets the segment a-b, if it does.
bool at_level(Point a, Point b, double level, Point& p) {
    return intersect_segments(a.x, a.y, b.x, b.y, -100.0, level, 100.0, level, p.x, p.y) == 0;
}

}  // namespace

int compute_l_block_loads_kind3(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const LBlockLayout& lb = blk.lblk;
    const bool buoyancy = pass == kPassBuoyancy;

    const InclinedLBlockDimensions d = inclined_l_block_dimensions(lb);
    const double H = d.H, hv = d.hv;
    double ts = d.ts, hr = d.hr;
    const double B = d.B, tw = d.tw, bt = d.bt;
    double br = d.br;
    const double L = d.L, tc = d.tc, e = d.e;
    const int n = lb.count_a;
    if (H - hv == 0.0 && bt != 0.0) fail_uncomputable(head.name.c_str(), "前壁の傾き（傾斜部の高さが 0）");

    const double theta = std::atan2(bt, H - hv);
    const double s = std::sin(theta), c = std::cos(theta), tau = std::tan(theta);
    const double gamma = buoyancy ? head.unit_weight[kWetUnitWeight] - head.unit_weight[kSubmergedUnitWeight]
                                  : head.unit_weight[kWetUnitWeight];
    const double r = design.tide_level[kRwl] - head.origin_y;

    const Point P1{0.0, hv}, P2{bt, H};
    const Point P3{bt + tw * c, H - tw * s};
    const Point P4{bt + (tw + e) * c, H - (tw + e) * s};
    const double x3 = P3.x, y3 = P3.y, x4 = P4.x, y4 = P4.y;
    const Point P10{x4 - tau * (y4 - ts), ts};
    const Point P11{x3 - tau * (y3 - ts), ts};
    const Point P12{x4 - tau * (y4 - ts - e), ts + e};
    const Point P13{bt - tw * s * tau, y3};
    const Point P14{x3 - e * s * tau, y4};
    const Point P15{B - br, y4};
    const Point P16{B, y4 - hr};
    const double x11 = P11.x, x14 = P14.x, y16 = P16.y;

    const double La = distance(P2, P13), Lc = distance(P3, P14);
    double Lb = distance(P1, P13);
    double Hc = std::fabs(y4 - ts), h2 = hv - ts, h9 = y4 - hr - ts;
    double w1 = std::fabs(x14 - x11), wr = std::fabs(B - x11) - w1;
    const double e12 = std::fabs(B - P12.x), e10 = std::fabs(P10.x - P12.x), w10 = std::fabs(P10.x - x11);
    const double Lh = L - (2.0 * e + tc) * n;
    double wall_foot = tw / c;  // the wall's horizontal thickness at the top of the vertical face

    int wall_band = 1, wall_top = 1, upper_counterfort = n, lower_rows = 1;
    if (buoyancy) {
        if (r <= ts) {
            ts = r;
            wall_band = wall_top = upper_counterfort = lower_rows = 0;
        } else {
            Point p;
            // The counterfort up to the water where the level meets the back face below its top.
            if (r <= y4 && at_level(P3, P11, r, p)) {
                Hc = r - ts;
                w1 = std::fabs(x11 - p.x);
                wr = B - p.x;
                if (r < hv) {
                    h2 = r - ts;
                    wall_foot = p.x;
                }
            }
            if (hv <= r && r < y3 && at_level(P1, P2, r, p)) Lb = distance(P1, p);
            if (y16 < r && r < y4) {
                if (at_level(P15, P16, r, p)) br = B - p.x;
                hr = r - y16;
            } else if (r < y16) {
                br = hr = h9 = 0.0;
            }
            if (r < hv) wall_band = 0;
            if (r <= y3) wall_top = 0;
            if (r < y4) upper_counterfort = 0;
        }
    }
    const int lower_wall = std::fabs(h2) < 0.0001 ? 0 : lower_rows;
    const int falling = br > 0.0 && hr > 0.0 ? lower_rows * n : 0;
    const int counterforts = lower_rows * n;
    const double ax11 = std::fabs(x11);

    std::vector<PartRow> rows;
    rows.push_back(
        part_row("前  壁  １      ", tw, L, Lb, kPartBox, wall_band, gamma, x3 / 2.0, (hv + y3) / 2.0));
    rows.push_back(part_row("前  壁  ２      ", tw, L, La, kPartTriangularPrism, wall_top, gamma,
                            x3 - s * La / 3.0 - 2.0 * c * tw / 3.0, y3 - c * La / 3.0 + 2.0 * s * tw / 3.0));
    rows.push_back(part_row("前  壁  ３      ", ax11, L, h2, kPartTriangularPrism, lower_wall, gamma,
                            ax11 / 3.0, ts + h2 / 3.0));
    rows.push_back(part_row("前  壁  ４      ", wall_foot, L, h2, kPartTriangularPrism, lower_wall, gamma,
                            (wall_foot + ax11) / 3.0, ts + 2.0 * h2 / 3.0));
    rows.push_back(part_row("底  版          ", B, L, ts, kPartBox, 1, gamma, B / 2.0, ts / 2.0));
    rows.push_back(part_row("扶  壁  四角    ", wr - br, tc, Hc, kPartBox, counterforts, gamma,
                            x14 + (wr - br) / 2.0, ts + Hc / 2.0));
    rows.push_back(part_row("扶  壁  三角１  ", w1, tc, Hc, kPartTriangularPrism, counterforts, gamma,
                            x11 + 2.0 * w1 / 3.0, ts + Hc / 3.0));
    rows.push_back(part_row("扶  壁  三角２  ", e, tc, Lc, kPartTriangularPrism, upper_counterfort, gamma,
                            x4 - s * Lc / 3.0 - 2.0 * c * e / 3.0, y4 - c * Lc / 3.0 + 2.0 * s * e / 3.0));
    rows.push_back(part_row("扶  壁  三角３  ", br, tc, hr, kPartTriangularPrism, falling, gamma,
                            B - 2.0 * br / 3.0, ts + h9 + hr / 3.0));
    rows.push_back(
        part_row("扶  壁  四角２  ", br, tc, h9, kPartBox, falling, gamma, B - br / 2.0, ts + h9 / 2.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/扶壁１ ", w10, e, Hc, kPartTriangularPrism, 2 * counterforts, gamma,
                            x11 + w10 / 3.0 + tau * Hc / 2.0, ts + Hc / 2.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/扶壁２ ", e, e, Lc, kPartPyramid, 2 * upper_counterfort, gamma,
                            x4 - s * 3.0 * Lc / 8.0 - c * 3.0 * e / 4.0,
                            y4 - c * 3.0 * Lc / 8.0 + s * 3.0 * e / 4.0));
    const std::size_t slab_haunches = rows.size();
    rows.push_back(part_row("ﾊﾝﾁ 扶壁/底版１ ", e12, e, e, kPartTriangularPrism, 2 * counterforts, gamma,
                            P12.x + e12 / 2.0, ts + e / 3.0));
    rows.push_back(part_row("ﾊﾝﾁ 扶壁/底版２ ", e10, e, e, kPartPyramid, 2 * counterforts, gamma,
                            P10.x + 5.0 * Lc / 8.0, ts + e / 4.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/底版   ", w10, Lh, e, kPartTriangularPrism, lower_rows, gamma,
                            x11 + (Lc + w10) / 3.0, ts + e / 3.0));
    rows.push_back(part_row("ﾊﾝﾁ 隅角部      ", w10, e, e, kPartPyramid, 2 * counterforts, gamma,
                            x11 + 5.0 * w10 / 8.0 + tau * 3.0 * e / 8.0, ts + 3.0 * e / 8.0));
    const std::vector<PartRow> haunches(rows.begin() + static_cast<std::ptrdiff_t>(slab_haunches),
                                        rows.end());
    rows.push_back(subtotal_row());

    // The fill between the counterforts, from their top down to the slab.
    const double slab_top = d.ts;
    const std::vector<LBlockLayerRow> layers = l_block_layer_rows(lb, y4, r, pass, slab_top);
    static const char* const kHaunchDeductions[4] = {"   ﾊﾝﾁ扶壁/底版1", "   ﾊﾝﾁ扶壁/底版2",
                                                     "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部"};
    Point back = P14, rear = P15;
    double top = y4;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LBlockLayerRow& layer = layers[i];
        const bool last = i + 1 == layers.size();
        const double t = layer.thickness;
        const double bottom = last ? slab_top : top - t;
        Point back_b = back, rear_b{B, bottom};
        if (last) {
            back_b = P11;
            rear_b = {B, slab_top};
        } else {
            Point p;
            if (at_level(P3, P11, bottom, p)) back_b = p;
            if (y16 < bottom && bottom < y4 && at_level(P15, P16, bottom, p)) rear_b = p;
        }
        if (layer.taken) {
            const double g = layer.gamma;
            const double d1 = back.x - back_b.x;
            rows.push_back(part_row(layer.name, d1, L, t, kPartTriangularPrism, 1, g,
                                    back_b.x + 2.0 * d1 / 3.0, back_b.y + t / 3.0));
            const double d2 = B - back.x;
            rows.push_back(
                part_row(layer.name, d2, L, t, kPartBox, 1, g, back.x + d2 / 2.0, back_b.y + t / 2.0));
            rows.push_back(part_row("      扶壁  三角", d1, tc, t, deducted(kPartTriangularPrism), n, g,
                                    back_b.x + 2.0 * d1 / 3.0, back_b.y + t / 3.0));
            const double d4 = rear.x - back.x;
            rows.push_back(part_row("      扶壁  四角", d4, tc, t, deducted(kPartBox), n, g,
                                    back.x + d4 / 2.0, back_b.y + t / 2.0));
            const double d5 = std::fabs(rear.x - rear_b.x);
            const bool across_fall = rear_b.y < y16 && y16 < rear.y;
            const double d5h = across_fall ? rear.y - y16 : rear.y - rear_b.y;
            rows.push_back(part_row("     扶壁  三角1", d5, tc, d5h, deducted(kPartTriangularPrism),
                                    std::fabs(d5) < 0.0001 ? 0 : n, g, rear.x + d5 / 3.0,
                                    across_fall ? y16 + d5h / 3.0 : rear_b.y + d5h / 3.0));
            const double d6h = y16 - rear_b.y;
            const bool box = across_fall && std::fabs(d5) >= 0.0001 && std::fabs(d6h) >= 0.0001;
            rows.push_back(part_row("     扶壁  四角1", d5, tc, box ? d6h : 0.0, deducted(kPartBox),
                                    box ? n : 0, g, rear.x + d5 / 2.0, box ? rear_b.y + d6h / 2.0 : 0.0));
            rows.push_back(part_row("    ﾊﾝﾁ前壁/扶壁", w10, e, t, deducted(kPartTriangularPrism), 2 * n, g,
                                    back_b.x + w10 / 3.0 + tau * t / 2.0, (back.y + back_b.y) / 2.0));
            if (last) {
                for (int k = 0; k < 4; ++k) {
                    PartRow row = haunches[static_cast<std::size_t>(k)];
                    row.name = kHaunchDeductions[k];
                    row.divisor = -row.divisor;
                    row.gamma = g;
                    rows.push_back(row);
                }
            }
            rows.push_back(subtotal_row());
        }
        back = back_b;
        rear = rear_b;
        top = bottom;
    }

    BlockLoadResult& res = run.block_results[slot][pass];
    evaluate_part_rows(rows, head.origin_x, head.origin_y, {true, NoLoad::rounds_to_zero}, res);
    write_l_block_tables(slot, pdt, pass, rows, res, true);
    return 0;
}

}  // namespace kova::engine
