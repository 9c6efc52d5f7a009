/*
 * Reads a caisson's dimensions from the design data into a CaissonGeometry and derives the
 * quantities that the weight and buoyancy passes share. These are the inner sizes, the cell
 * centres across the section and their means, and the footing centres for each FootingForm. The
 * cell counts and the form are checked before any dimension table is read. Helpers group equal
 * cell sizes so that the fill rows can be written once per cell type.
 */
#include "engines/tombari/caisson_geometry.h"

#include <cmath>

#include "engines/common/engine_block_data.h"
#include "engines/tombari/block_engine_errors.h"

namespace kova::engine {

namespace {

constexpr int kMaxCells = 8;

// Forms 1 and 2 have a footing on each side, form 5 has none and the other forms have one; the
// form is range-checked before this runs.
int footing_count(int form) {
    if (form == 1 || form == 2) return 2;
    if (form == 5) return 0;
    return 1;
}

}  // namespace

bool is_trapezoid_footing(int form) {
    return form == 2 || form == 4 || form == 7;
}

CaissonGeometry caisson_geometry(int slot) {
    const WallBlock& blk = design.wall_blk[slot];
    const CaissonLayout& c = blk.cais;
    CaissonGeometry g{};
    g.name = blk.head().name.c_str();
    g.slot = slot;
    if (c.count_a < 1 || c.count_a > kMaxCells) fail_invalid_item(g.name, "横断方向の隔室数");
    if (c.count_b < 1 || c.count_b > kMaxCells) fail_invalid_item(g.name, "縦断方向の隔室数");
    if (c.part_count < 0 || c.part_count > kPartCapacity) fail_invalid_item(g.name, "中詰め層の数");
    if (blk.sub_kind < 1 || blk.sub_kind > 7) fail_invalid_item(g.name, "フーチング形状");
    g.nA = c.count_a;
    g.nB = c.count_b;
    g.H = c.dim_table[0][0];
    g.ts = c.dim_table[0][1];
    g.tf = c.dim_table[0][2];
    g.Wb = c.dim_table[1][0];
    g.f = c.dim_table[1][1];
    g.tw = c.dim_table[1][2];
    g.tp = c.dim_table[1][3];
    g.L = c.dim_table[2][0];
    g.te = c.dim_table[2][1];
    g.tq = c.dim_table[2][2];
    g.v = c.dim_table[3][0];
    g.hh = c.dim_table[3][1];
    g.fh = c.dim_table[3][2];
    g.wA.assign(c.dim_rows[0].begin(), c.dim_rows[0].begin() + g.nA);
    g.wB.assign(c.dim_rows[1].begin(), c.dim_rows[1].begin() + g.nB);
    g.nL = c.part_count;
    g.x0 = blk.head().origin_x;
    g.y0 = blk.head().origin_y;
    g.form = blk.sub_kind;
    g.nF = footing_count(g.form);
    g.x_off = g.form <= 4 ? g.f : 0.0;
    g.footing_haunch_leg = g.form == 5 ? 0.0 : (is_trapezoid_footing(g.form) ? g.f : g.fh);
    // Example: Wb = 10, tw = 0.5, tp = 0.3 and nA = 3 give WA = 10 - 1 - 0.6 = 8.4.
    g.WA = g.Wb - 2.0 * g.tw - (g.nA - 1) * g.tp;
    g.LB = g.L - 2.0 * g.te - (g.nB - 1) * g.tq;
    g.hw = g.H - g.ts;

    // Each centre is half a cell past the running edge, which then advances by a cell width and a
    // partition. Example: x_off = 1, tw = 0.5, wA = {3, 2.5} and tp = 0.3 give xc = {3.0, 6.05}.
    double run = g.x_off + g.tw;
    for (int i = 0; i < g.nA; ++i) {
        g.xc.push_back(run + g.wA[i] / 2.0);
        run += g.wA[i] + g.tp;
    }
    double sum = 0.0;
    for (double x : g.xc) sum += x;
    g.xm = sum / g.nA;
    g.xp = 0.0;
    // Partition m follows the first m + 1 cells and m partitions, so with the values above it lies
    // at 1 + 0.5 + 3 + 0.15 = 4.65. A single cell leaves xp at 0.
    if (g.nA >= 2) {
        double widths = 0.0, partitions = 0.0;
        for (int m = 0; m < g.nA - 1; ++m) {
            widths += g.wA[m];
            partitions += g.x_off + g.tw + widths + m * g.tp + g.tp / 2.0;
        }
        g.xp = partitions / (g.nA - 1);
    }
    return g;
}

double weighted_cell_centre(const CaissonGeometry& g) {
    double weights = 0.0, moments = 0.0;
    for (int i = 0; i < g.nA; ++i) {
        weights += g.wA[i];
        moments += g.wA[i] * g.xc[i];
    }
    if (weights == 0.0) fail_uncomputable(g.name, "隔室の重心（隔室幅の合計が 0）");
    return moments / weights;
}

double haunched_cell_centre(const CaissonGeometry& g) {
    double weights = 0.0, moments = 0.0;
    for (int i = 0; i < g.nA; ++i) {
        weights += g.wA[i] - 2.0 * g.hh;
        moments += (g.wA[i] - 2.0 * g.hh) * g.xc[i];
    }
    if (weights == 0.0) fail_uncomputable(g.name, "水平ハンチの重心（ハンチを除く隔室幅の合計が 0）");
    return moments / weights;
}

double cell_centre_of_width(const CaissonGeometry& g, double width) {
    double sum = 0.0;
    int n = 0;
    for (int i = 0; i < g.nA; ++i) {
        // Widths match within 0.0001. If no cell matches, the result is 0 rather than an error.
        if (std::fabs(g.wA[i] - width) < 0.0001) {
            sum += g.xc[i];
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

DistinctValues count_distinct_values(const double* values, int n) {
    DistinctValues d;
    for (int i = 0; i < n; ++i) {
        std::size_t k = 0;
        while (k < d.value.size() && d.value[k] != values[i]) ++k;
        if (k == d.value.size()) {
            d.value.push_back(values[i]);
            d.count.push_back(0);
        }
        ++d.count[k];
    }
    return d;
}

std::vector<CellType> combine_distinct_counts(const DistinctValues& widths, const DistinctValues& lengths) {
    std::vector<CellType> types;
    for (std::size_t q = 0; q < lengths.value.size(); ++q)
        for (std::size_t p = 0; p < widths.value.size(); ++p)
            types.push_back({widths.value[p], lengths.value[q], widths.count[p] * lengths.count[q]});
    return types;
}

FootingCentres footing_centres(const CaissonGeometry& g, double e, double s) {
    const double f = g.f, fh = g.fh, wb = g.Wb;
    switch (g.form) {
        case 1:
        case 2: {
            // The two footings are placed symmetrically about the box, so their joint centre is
            // the box centre.
            const double centre = g.x_off + wb / 2.0;
            return {centre, centre, centre};
        }
        case 3:
            // With e = s = 0, as the weight pass calls it, form 3 gives a haunch centre of f -
            // fh/3 and form 4 gives 2f/3.
            return {f / 2.0, (f - e) - (fh - e) / 3.0, f - e / 2.0};
        case 4:
            return {f / 2.0, 2.0 * (f - s) / 3.0, f - s / 2.0};
        case 6:
            // Forms 6 and 7 put the footing right of the box, so their positions start at wb.
            return {wb + f / 2.0, wb + e + (fh - e) / 3.0, wb + e / 2.0};
        case 7:
            return {wb + f / 2.0, wb + s + (f - s) / 3.0, wb + s / 2.0};
        default:  // no footing: the rows have no pieces
            return {0.0, 0.0, 0.0};
    }
}

}  // namespace kova::engine
