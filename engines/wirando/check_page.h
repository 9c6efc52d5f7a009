#pragma once
// The page of a check-condition figure: the figure page with the extents of a ground given point by
// point beside those of the blocks, and the scale that all loads of the figure share.

#include <cstdint>

#include "engines/common/figure_page.h"

namespace kova::engine {

// The start value of the ground extents: an extent is set when it differs from it.
constexpr double kGroundUnset = -9999.9;

struct CheckPage {
    FigurePage page;
    double gxmin = kGroundUnset, gxmax = kGroundUnset;
    double gymin = kGroundUnset, gymax = kGroundUnset;
    double load_scale = -1.0;  // page units per kN/m2; negative until the first load sets it
    std::int32_t load_case = 0;

    static bool is_set(double extent) { return extent != kGroundUnset; }

    // Page rows of the blocks' sea-side end (Yf) and land-side end (Yr).
    std::int32_t front_row() const { return page.Y0; }
    std::int32_t rear_row() const { return page.Y0 - page_trunc((page.xmax - page.xmin) * page.s); }
};

// Extents of the blocks and the water levels, and of a ground given point by point where it reaches
// beyond them.
void find_check_extent(CheckPage& check);

// True when the ranges that the scale divides by are positive.
bool check_extent_usable(const CheckPage& check);

// Scale and origin: the figure centred on the page, longer when the ground reaches beyond the blocks.
void fit_check_scale(CheckPage& check);

}  // namespace kova::engine
