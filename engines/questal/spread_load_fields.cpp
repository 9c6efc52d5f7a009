/*
 * Writes one case's spread-load numbers into their page fields. The dispersion angle is stored
 * less 30, so fields 12 and 22 print alpha + 30 and field 23 prints 30 − alpha. The top and the
 * check point's elevation print as magnitudes.
 */
#include "engines/questal/spread_load_fields.h"

#include <cmath>

#include "engines/common/print_description.h"

namespace kova::engine {

void write_spread_load_fields(std::FILE* f, const SpreadLoadFields& s) {
    pdt_value(f, 9, "%8.3lf", s.q);
    pdt_value(f, 11, "%8.3lf", s.b);
    pdt_value(f, 12, "%8.3lf", s.alpha + 30.0);
    pdt_value(f, 20, "%6.3lf", std::fabs(s.top));
    pdt_value(f, 21, "%6.3lf", std::fabs(s.check_y));
    pdt_value(f, 22, "%6.3lf", s.alpha + 30.0);
    pdt_value(f, 23, "%6.3lf", 30.0 - s.alpha);
    pdt_value(f, 13, "%8.3lf", s.spread_width);
    pdt_value(f, 14, "%8.3lf", s.spread_load);
}

}  // namespace kova::engine
