/*
 * Builds a caisson's drawing points as one list of three runs: the outer outline traced from the
 * bottom-left corner, each cell's inner line, then each cell's haunch lines. outline_count ends
 * the outline run and tail_value ends the whole list. Every check comes before anything is
 * written, so a refused block keeps its record.
 */
#include "kova_win/blocks/caisson_outline.h"

#include <cstddef>

namespace kova {

namespace {

constexpr int kMaxCells = 8;

// Builds the list aside and stores it only when complete.
struct VertexList {
    // Room for the largest case: 12 outline points plus 12 per cell over 8 cells, 108 in all.
    std::array<double, 149> x{};
    std::array<double, 149> y{};
    int n = 0;
    void add(double vx, double vy) {
        x[n] = vx;
        y[n] = vy;
        ++n;
    }
};

}  // namespace

bool BuildCaissonOutline(WallBlock& block) {
    CaissonLayout& c = block.cais;
    const int variant = block.sub_kind;
    const int cells = c.count_a;
    if (cells == 0) return true;
    if (variant < 1 || variant > 7 || cells < 0 || cells > kMaxCells) return false;

    auto& heights = c.dim_table[0];
    auto& widths = c.dim_table[1];
    auto& haunches = c.dim_table[3];
    // Form 5 has no footing on either side, so its footing dimensions are zeroed in the record to
    // match the plain outline.
    if (variant == 5) {
        heights[2] = 0;
        widths[1] = 0;
        haunches[2] = 0;
    }
    const double x0 = c.origin_x, y0 = c.origin_y;
    const double H = heights[0], S = heights[1], T = heights[2];
    const double W = widths[0], F = widths[1], tw = widths[2], tp = widths[3];
    const double hv = haunches[0], hh = haunches[1], hf = haunches[2];
    const bool left_footing = variant <= 4;
    const double xl = left_footing ? x0 + F : x0;
    const double xr = xl + W;

    VertexList v;
    v.add(x0, y0);
    // Forms 1 and 3 have a haunched left footing, and 2 and 4 a sloped one. On the right, forms 1
    // and 6 are haunched and 2 and 7 are sloped.
    if (variant == 1 || variant == 3) {
        v.add(x0, y0 + T);
        v.add(x0 + F - hf, y0 + T);
        v.add(x0 + F, y0 + T + hf);
    } else if (variant == 2 || variant == 4) {
        v.add(x0, y0 + T);
        v.add(x0 + F, y0 + T + hf);
    }
    v.add(xl, y0 + H);
    v.add(xr, y0 + H);
    if (variant == 1 || variant == 6) {
        v.add(xr, y0 + T + hf);
        v.add(xr + hf, y0 + T);
        v.add(xr + F, y0 + T);
        v.add(xr + F, y0);
        v.add(xr, y0);
    } else if (variant == 2 || variant == 7) {
        v.add(xr, y0 + T + hf);
        v.add(xr + F, y0 + T);
        v.add(xr + F, y0);
        v.add(xr, y0);
    } else {
        v.add(xr, y0);
    }
    if (left_footing) v.add(x0 + F, y0);
    // Example: form 1 gives 1 + 3 + 2 + 5 + 1 = 12 outline points, and form 5 gives 4.
    const int m = v.n;

    // Cells first, then their haunch-line pairs, in the same cell order.
    const bool bottom_slab = block.type == kBlockCaisson;
    const std::array<double, 9>& cw = c.dim_rows[0];
    // The first cell starts inside the outer wall of thickness tw. Each later cell starts past the
    // previous cell and a partition of thickness tp.
    double xc = xl + tw;
    for (int i = 0; i < cells; ++i) {
        if (bottom_slab) {
            v.add(xc, y0 + H);
            v.add(xc, y0 + S + hh);
            v.add(xc + hv, y0 + S);
            v.add(xc + cw[i] - hv, y0 + S);
            v.add(xc + cw[i], y0 + S + hh);
            v.add(xc + cw[i], y0 + H);
        } else {
            v.add(xc, y0 + H);
            v.add(xc, y0);
            v.add(xc + cw[i], y0 + H);
            v.add(xc + cw[i], y0);
        }
        xc += cw[i] + tp;
    }
    xc = xl + tw;
    for (int i = 0; i < cells; ++i) {
        const double bottom = bottom_slab ? y0 + S : y0;
        v.add(xc + hv, y0 + H);
        v.add(xc + hv, bottom);
        v.add(xc + cw[i] - hv, y0 + H);
        v.add(xc + cw[i] - hv, bottom);
        if (bottom_slab) {
            v.add(xc, y0 + S + hh);
            v.add(xc + cw[i], y0 + S + hh);
        }
        xc += cw[i] + tp;
    }

    for (int i = 0; i < v.n; ++i) {
        c.outline_x[i] = v.x[i];
        c.outline_y[i] = v.y[i];
    }
    c.outline_count = m;
    c.tail_value = v.n;
    return true;
}

}  // namespace kova
