/*
 * Finds the section's extent from the blocks and the tide levels, then takes the smaller of two
 * scales so the section fits 4000 by 2600 page units.
 */
#include "engines/fentola/division_scale.h"

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void find_division_extent(FigurePage& page) {
    page.xmin = page.ymin = 9999.9;
    page.xmax = page.ymax = -9999.9;
    widen_extent_by_blocks(page);
    for (double level : design.tide_level) {
        if (level < page.ymin) page.ymin = level;
        if (level > page.ymax) page.ymax = level;
    }
}

bool division_extent_usable(const FigurePage& page) {
    return page.xmax - page.xmin > 0.0 && page.ymax - page.ymin > 0.0;
}

void fit_division_scale(FigurePage& page) {
    const int d = (page.label_size / 2) * 16 + 150;
    const double sx = 4000.0 / (page.xmax - page.xmin);
    const double sy = 2600.0 / (page.ymax - page.ymin);
    page.s = sx < sy ? sx : sy;
    const int w = page_trunc((page.xmax - page.xmin) * page.s);
    // With label size 70, d = 710; a width w of 4000 gives Y0 = 6100 - 495 - 710 = 4895.
    page.Y0 = 6100 - (5700 - w - d) / 2 - d;
    page.X0 = 3600;
}

}  // namespace kova::engine
