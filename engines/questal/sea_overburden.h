#pragma once
// The overburden of the sea-side soil above the base of the improved body, Σγ'h: the rows of the
// sea-side layer table that lie at or below the seabed, each with its submerged unit weight.

#include <vector>

#include "engines/common/resultants_stage2.h"

namespace kova::engine {

struct OverburdenTerm {
    double gamma_sub;  // γ' of the row, kN/m3
    double thickness;  // top of the row less the top of the next, m
};

struct SeaOverburden {
    std::vector<OverburdenTerm> terms;  // the rows taken, from the top down
    double sum = 0;                     // of the terms rounded to 0.001; not rounded again
};

// Pairs of consecutive rows 0 .. row_cnt - 1; a row is taken when its top, rounded to 0.001, is at or
// below the seabed level rounded the same way.
SeaOverburden sea_overburden(const LayerRow* rows, int row_cnt, double seabed_level);

}  // namespace kova::engine
