/*
 * Finds the section's extent from the blocks, the tide levels and a ground given point by point,
 * and fits the page's scale and origin to it. Ranges takes each ground extent where it is set,
 * else the blocks' extent. Call find_check_extent first, then check_extent_usable, then
 * fit_check_scale.
 */
#include "engines/wirando/check_page.h"

#include "engines/common/engine_design_data.h"

namespace kova::engine {

namespace {

struct Ranges {
    double left, right, bottom, top, length;
};

Ranges ranges(const CheckPage& c) {
    const FigurePage& p = c.page;
    const bool long_page = CheckPage::is_set(c.gxmax);
    // The page length is 4100 when the ground reaches beyond the blocks' rear, else 2500.
    return {CheckPage::is_set(c.gxmin) ? c.gxmin : p.xmin, long_page ? c.gxmax : p.xmax,
            CheckPage::is_set(c.gymin) ? c.gymin : p.ymin, CheckPage::is_set(c.gymax) ? c.gymax : p.ymax,
            long_page ? 4100.0 : 2500.0};
}

}  // namespace

void find_check_extent(CheckPage& check) {
    FigurePage& p = check.page;
    // The extents start inverted so that the first value found widens them.
    p.xmin = p.ymin = 9999.9;
    p.xmax = p.ymax = -9999.9;
    check.gxmin = check.gxmax = check.gymin = check.gymax = kGroundUnset;
    widen_extent_by_blocks(p);
    for (double level : design.tide_level) {
        if (level < p.ymin) p.ymin = level;
        if (level > p.ymax) p.ymax = level;
    }
    // A straight ground surface adds no extents.
    if (design.grd_arb == 0) return;
    // Each point is held against the blocks' extents, so the last one beyond them sets the ground's.
    const int n = design.grd_cnt < kGroundPointCapacity ? design.grd_cnt : kGroundPointCapacity;
    for (int k = 0; k < n; ++k) {
        const double x = design.grd_x[k], y = design.grd_y[k];
        if (x < p.xmin) check.gxmin = x;
        if (x > p.xmax) check.gxmax = x;
        if (y < p.ymin) check.gymin = y;
        if (y > p.ymax) check.gymax = y;
    }
}

bool check_extent_usable(const CheckPage& check) {
    const Ranges r = ranges(check);
    // The blocks' span alone may be zero, but both ranges the scale divides by must be positive.
    return check.page.xmax - check.page.xmin >= 0.0 && r.right - r.left > 0.0 && r.top - r.bottom > 0.0;
}

void fit_check_scale(CheckPage& check) {
    const Ranges r = ranges(check);
    FigurePage& p = check.page;
    // For example, ranges of 50 and 30 on a 2500 page give sx 50 and sy 100, so s is 50. That puts
    // X0 at 3050 and Y0 at 4500.
    const double sx = r.length / (r.right - r.left);
    const double sy = 3000.0 / (r.top - r.bottom);
    p.s = sx < sy ? sx : sy;
    p.X0 = page_trunc(p.s * (r.top - r.bottom) * 0.5 + 2300.0);
    p.Y0 = page_trunc(p.s * (r.right - r.left) * 0.5 + 3250.0);
    if (CheckPage::is_set(check.gxmax)) p.Y0 -= 800;
}

}  // namespace kova::engine
