/*
 * Parses back the text limit_text prints of a factor, with no padding or minimum decimals.
 */
#include "verdict_table/printed_factor.h"

#include <cstdlib>

#include "verdict_table/limit_verdict.h"

namespace kova {

double printed_factor(double held) {
    return std::strtod(limit_text(held, 0, 0).c_str(), nullptr);
}

}  // namespace kova
