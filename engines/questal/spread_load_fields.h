#pragma once
// The load of the superstructure spreading down from its check point onto the top of the improved body,
// as the short-wall shear page and the internal-stress page both print it.

#include <cstdio>

namespace kova::engine {

struct SpreadLoadFields {
    double q, b, alpha;                // the case's check point: load, width, dispersion angle less 30
    double top, check_y;               // top of the improved body and the check point's elevation
    double spread_width, spread_load;  // B', q'
};

// Fields 9, 11 to 14 and 20 to 23 of the page.
void write_spread_load_fields(std::FILE* file, const SpreadLoadFields& s);

}  // namespace kova::engine
