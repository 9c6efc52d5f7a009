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

// The outline of the block as the pass measures its parts (local x rearwards from the front face, y up
// from the bottom): the points of the front wall, the counterfort and the haunches as the block drawing
// numbers them, and the lengths taken between them. The buoyancy pass cuts ts, hr, br, Lb, Hc, h2, h9,
// w1, wr and wall_foot at the water level; the points stay those of the whole block.
struct InclinedOutline {
    double s, c, tau;  // of the front wall's angle from the vertical
    Point P1, P2, P3, P4, P10, P11, P12, P13, P14, P15, P16;
    double ts, hr, br;
    double La, Lb, Lc, Hc, h2, h9, w1, wr, e12, e10, w10, Lh;
    double wall_foot;  // the wall's horizontal thickness at the top of the vertical face
};

InclinedOutline inclined_outline(const InclinedLBlockDimensions& d, int n) {
    const double H = d.H, hv = d.hv, ts = d.ts, hr = d.hr;
    const double B = d.B, tw = d.tw, bt = d.bt, br = d.br;
    const double L = d.L, tc = d.tc, e = d.e;
    InclinedOutline o;
    const double theta = std::atan2(bt, H - hv);
    const double s = std::sin(theta), c = std::cos(theta), tau = std::tan(theta);
    o.s = s, o.c = c, o.tau = tau;

    o.P1 = {0.0, hv}, o.P2 = {bt, H};
    o.P3 = {bt + tw * c, H - tw * s};
    o.P4 = {bt + (tw + e) * c, H - (tw + e) * s};
    const double x3 = o.P3.x, y3 = o.P3.y, x4 = o.P4.x, y4 = o.P4.y;
    o.P10 = {x4 - tau * (y4 - ts), ts};
    o.P11 = {x3 - tau * (y3 - ts), ts};
    o.P12 = {x4 - tau * (y4 - ts - e), ts + e};
    o.P13 = {bt - tw * s * tau, y3};
    o.P14 = {x3 - e * s * tau, y4};
    o.P15 = {B - br, y4};
    o.P16 = {B, y4 - hr};
    const double x11 = o.P11.x, x14 = o.P14.x;

    o.ts = ts, o.hr = hr, o.br = br;
    o.La = distance(o.P2, o.P13), o.Lc = distance(o.P3, o.P14);
    o.Lb = distance(o.P1, o.P13);
    o.Hc = std::fabs(y4 - ts), o.h2 = hv - ts, o.h9 = y4 - hr - ts;
    o.w1 = std::fabs(x14 - x11), o.wr = std::fabs(B - x11) - o.w1;
    o.e12 = std::fabs(B - o.P12.x), o.e10 = std::fabs(o.P10.x - o.P12.x), o.w10 = std::fabs(o.P10.x - x11);
    o.Lh = L - (2.0 * e + tc) * n;
    o.wall_foot = tw / c;
    return o;
}

// The counts the parts above the water lose in the buoyancy pass: the front wall's vertical band and its
// top triangle, the small triangles of the counterfort and its haunch that reach above the counterfort's
// top, and every part standing on the slab.
struct CountedParts {
    int wall_band, wall_top, upper_counterfort, lower_rows;
};

// The buoyancy pass's cut of the outline at the local water level r, with the parts it leaves counted.
CountedParts cut_at_water_level(InclinedOutline& o, const InclinedLBlockDimensions& d, int n, double r) {
    const double hv = d.hv, B = d.B;
    const double y3 = o.P3.y, y4 = o.P4.y, x11 = o.P11.x, y16 = o.P16.y;
    CountedParts k{1, 1, n, 1};
    if (r <= o.ts) {
        o.ts = r;
        k.wall_band = k.wall_top = k.upper_counterfort = k.lower_rows = 0;
        return k;
    }
    Point p;
    // The counterfort up to the water where the level meets the back face below its top.
    if (r <= y4 && at_level(o.P3, o.P11, r, p)) {
        o.Hc = r - o.ts;
        o.w1 = std::fabs(x11 - p.x);
        o.wr = B - p.x;
        if (r < hv) {
            o.h2 = r - o.ts;
            o.wall_foot = p.x;
        }
    }
    if (hv <= r && r < y3 && at_level(o.P1, o.P2, r, p)) o.Lb = distance(o.P1, p);
    if (y16 < r && r < y4) {
        if (at_level(o.P15, o.P16, r, p)) o.br = B - p.x;
        o.hr = r - y16;
    } else if (r < y16) {
        o.br = o.hr = o.h9 = 0.0;
    }
    if (r < hv) k.wall_band = 0;
    if (r <= y3) k.wall_top = 0;
    if (r < y4) k.upper_counterfort = 0;
    return k;
}

// The block's own parts, then their subtotal. Returns the four haunches on the slab, which the last fill
// layer row deducts.
std::vector<PartRow> add_body_rows(std::vector<PartRow>& rows, const InclinedOutline& o,
                                   const InclinedLBlockDimensions& d, int n, const CountedParts& k,
                                   double gamma) {
    const double hv = d.hv, B = d.B, tw = d.tw, L = d.L, tc = d.tc, e = d.e;
    const double s = o.s, c = o.c, tau = o.tau;
    const double x3 = o.P3.x, y3 = o.P3.y, x4 = o.P4.x, y4 = o.P4.y, x11 = o.P11.x, x14 = o.P14.x;
    const double ts = o.ts, hr = o.hr, br = o.br;
    const double La = o.La, Lb = o.Lb, Lc = o.Lc, Hc = o.Hc, h2 = o.h2, h9 = o.h9;
    const double w1 = o.w1, wr = o.wr, e12 = o.e12, e10 = o.e10, w10 = o.w10, Lh = o.Lh;
    const double wall_foot = o.wall_foot;
    const int lower_wall = std::fabs(h2) < 0.0001 ? 0 : k.lower_rows;
    const int falling = br > 0.0 && hr > 0.0 ? k.lower_rows * n : 0;
    const int counterforts = k.lower_rows * n;
    const double ax11 = std::fabs(x11);

    rows.push_back(
        part_row("前  壁  １      ", tw, L, Lb, kPartBox, k.wall_band, gamma, x3 / 2.0, (hv + y3) / 2.0));
    rows.push_back(part_row("前  壁  ２      ", tw, L, La, kPartTriangularPrism, k.wall_top, gamma,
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
    rows.push_back(part_row("扶  壁  三角２  ", e, tc, Lc, kPartTriangularPrism, k.upper_counterfort, gamma,
                            x4 - s * Lc / 3.0 - 2.0 * c * e / 3.0, y4 - c * Lc / 3.0 + 2.0 * s * e / 3.0));
    rows.push_back(part_row("扶  壁  三角３  ", br, tc, hr, kPartTriangularPrism, falling, gamma,
                            B - 2.0 * br / 3.0, ts + h9 + hr / 3.0));
    rows.push_back(
        part_row("扶  壁  四角２  ", br, tc, h9, kPartBox, falling, gamma, B - br / 2.0, ts + h9 / 2.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/扶壁１ ", w10, e, Hc, kPartTriangularPrism, 2 * counterforts, gamma,
                            x11 + w10 / 3.0 + tau * Hc / 2.0, ts + Hc / 2.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/扶壁２ ", e, e, Lc, kPartPyramid, 2 * k.upper_counterfort, gamma,
                            x4 - s * 3.0 * Lc / 8.0 - c * 3.0 * e / 4.0,
                            y4 - c * 3.0 * Lc / 8.0 + s * 3.0 * e / 4.0));
    const std::size_t slab_haunches = rows.size();
    rows.push_back(part_row("ﾊﾝﾁ 扶壁/底版１ ", e12, e, e, kPartTriangularPrism, 2 * counterforts, gamma,
                            o.P12.x + e12 / 2.0, ts + e / 3.0));
    rows.push_back(part_row("ﾊﾝﾁ 扶壁/底版２ ", e10, e, e, kPartPyramid, 2 * counterforts, gamma,
                            o.P10.x + 5.0 * Lc / 8.0, ts + e / 4.0));
    rows.push_back(part_row("ﾊﾝﾁ 前壁/底版   ", w10, Lh, e, kPartTriangularPrism, k.lower_rows, gamma,
                            x11 + (Lc + w10) / 3.0, ts + e / 3.0));
    rows.push_back(part_row("ﾊﾝﾁ 隅角部      ", w10, e, e, kPartPyramid, 2 * counterforts, gamma,
                            x11 + 5.0 * w10 / 8.0 + tau * 3.0 * e / 8.0, ts + 3.0 * e / 8.0));
    std::vector<PartRow> haunches(rows.begin() + static_cast<std::ptrdiff_t>(slab_haunches), rows.end());
    rows.push_back(subtotal_row());
    return haunches;
}

// Where a fill layer row meets the front wall's back face (back) and the rear of the counterfort (rear),
// at its top or its bottom.
struct LayerEdge {
    Point back, rear;
};

// The edge at the bottom of a layer row, from the edge at its top. Where the level misses the back face,
// the point of the level above stays; the last row ends on the slab.
LayerEdge layer_bottom_edge(const InclinedOutline& o, double B, const LayerEdge& top, double bottom,
                            bool last, double slab_top) {
    if (last) return {o.P11, {B, slab_top}};
    LayerEdge edge{top.back, {B, bottom}};
    Point p;
    if (at_level(o.P3, o.P11, bottom, p)) edge.back = p;
    if (o.P16.y < bottom && bottom < o.P4.y && at_level(o.P15, o.P16, bottom, p)) edge.rear = p;
    return edge;
}

// The rows of one fill layer row between its top and bottom edges: the fill behind the front wall, the
// counterforts and the haunch along the wall inside it deducted, and on the slab (the last row) the
// haunches there; then their subtotal.
void add_layer_rows(std::vector<PartRow>& rows, const InclinedOutline& o, const InclinedLBlockDimensions& d,
                    int n, const LBlockLayerRow& layer, const LayerEdge& top, const LayerEdge& bottom,
                    bool last, const std::vector<PartRow>& haunches) {
    static const char* const kHaunchDeductions[4] = {"   ﾊﾝﾁ扶壁/底版1", "   ﾊﾝﾁ扶壁/底版2",
                                                     "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部"};
    const double B = d.B, L = d.L, tc = d.tc, e = d.e;
    const double y16 = o.P16.y, w10 = o.w10, tau = o.tau;
    const Point back = top.back, rear = top.rear, back_b = bottom.back, rear_b = bottom.rear;
    const double t = layer.thickness;
    const double g = layer.gamma;
    const double d1 = back.x - back_b.x;
    rows.push_back(part_row(layer.name, d1, L, t, kPartTriangularPrism, 1, g, back_b.x + 2.0 * d1 / 3.0,
                            back_b.y + t / 3.0));
    const double d2 = B - back.x;
    rows.push_back(part_row(layer.name, d2, L, t, kPartBox, 1, g, back.x + d2 / 2.0, back_b.y + t / 2.0));
    rows.push_back(part_row("      扶壁  三角", d1, tc, t, deducted(kPartTriangularPrism), n, g,
                            back_b.x + 2.0 * d1 / 3.0, back_b.y + t / 3.0));
    const double d4 = rear.x - back.x;
    rows.push_back(part_row("      扶壁  四角", d4, tc, t, deducted(kPartBox), n, g, back.x + d4 / 2.0,
                            back_b.y + t / 2.0));
    const double d5 = std::fabs(rear.x - rear_b.x);
    const bool across_fall = rear_b.y < y16 && y16 < rear.y;
    const double d5h = across_fall ? rear.y - y16 : rear.y - rear_b.y;
    rows.push_back(part_row("     扶壁  三角1", d5, tc, d5h, deducted(kPartTriangularPrism),
                            std::fabs(d5) < 0.0001 ? 0 : n, g, rear.x + d5 / 3.0,
                            across_fall ? y16 + d5h / 3.0 : rear_b.y + d5h / 3.0));
    const double d6h = y16 - rear_b.y;
    const bool box = across_fall && std::fabs(d5) >= 0.0001 && std::fabs(d6h) >= 0.0001;
    rows.push_back(part_row("     扶壁  四角1", d5, tc, box ? d6h : 0.0, deducted(kPartBox), box ? n : 0, g,
                            rear.x + d5 / 2.0, box ? rear_b.y + d6h / 2.0 : 0.0));
    rows.push_back(part_row("    ﾊﾝﾁ前壁/扶壁", w10, e, t, deducted(kPartTriangularPrism), 2 * n, g,
                            back_b.x + w10 / 3.0 + tau * t / 2.0, (back.y + back_b.y) / 2.0));
    if (last) {
        for (int i = 0; i < 4; ++i) {
            PartRow row = haunches[static_cast<std::size_t>(i)];
            row.name = kHaunchDeductions[i];
            row.divisor = -row.divisor;
            row.gamma = g;
            rows.push_back(row);
        }
    }
    rows.push_back(subtotal_row());
}

// The fill between the counterforts, from their top down to the slab. Every layer row moves the edges
// down, whether the pass takes it or not.
void add_fill_rows(std::vector<PartRow>& rows, const LBlockLayout& lb, const InclinedOutline& o,
                   const InclinedLBlockDimensions& d, double r, int pass,
                   const std::vector<PartRow>& haunches) {
    const double slab_top = d.ts;
    const double y4 = o.P4.y;
    const std::vector<LBlockLayerRow> layers = l_block_layer_rows(lb, y4, r, pass, slab_top);
    LayerEdge edge{o.P14, o.P15};
    double top = y4;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LBlockLayerRow& layer = layers[i];
        const bool last = i + 1 == layers.size();
        const double bottom = last ? slab_top : top - layer.thickness;
        const LayerEdge below = layer_bottom_edge(o, d.B, edge, bottom, last, slab_top);
        if (layer.taken) add_layer_rows(rows, o, d, lb.count_a, layer, edge, below, last, haunches);
        edge = below;
        top = bottom;
    }
}

}  // namespace

void compute_l_block_loads_kind3(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const LBlockLayout& lb = blk.lblk;
    const bool buoyancy = pass == kPassBuoyancy;

    const InclinedLBlockDimensions d = inclined_l_block_dimensions(lb);
    if (d.H - d.hv == 0.0 && d.bt != 0.0)
        fail_uncomputable(head.name.c_str(), "前壁の傾き（傾斜部の高さが 0）");
    const double gamma = buoyancy ? head.unit_weight[kWetUnitWeight] - head.unit_weight[kSubmergedUnitWeight]
                                  : head.unit_weight[kWetUnitWeight];
    const double r = design.tide_level[kRwl] - head.origin_y;

    InclinedOutline outline = inclined_outline(d, lb.count_a);
    const CountedParts counted =
        buoyancy ? cut_at_water_level(outline, d, lb.count_a, r) : CountedParts{1, 1, lb.count_a, 1};

    std::vector<PartRow> rows;
    const std::vector<PartRow> haunches = add_body_rows(rows, outline, d, lb.count_a, counted, gamma);
    add_fill_rows(rows, lb, outline, d, r, pass, haunches);

    BlockLoadResult& res = run.block_results[slot][pass];
    evaluate_part_rows(rows, head.origin_x, head.origin_y, {true, NoLoad::rounds_to_zero}, res);
    write_l_block_tables(slot, pdt, pass, rows, res, true);
}

}  // namespace kova::engine
