/*
 * Divisions of the eccentric check that give no value instead of infinity or NaN, and the text
 * that shows such a value as "***".
 */
#include "kova_win/eccentric/not_computed.h"

#include <cmath>

#include "kova_win/blocks/round_to_step.h"
#include "kova_win/design/design_numbers.h"

namespace kova {

std::optional<double> Quotient(double a, double b) {
    if (b == 0.0) return std::nullopt;
    const double q = a / b;
    // Catches overflow such as 1e308 / 1e-10; a NaN dividend is caught here too.
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

std::optional<double> RoundedQuotient(double a, double b, double step) {
    const std::optional<double> q = Quotient(a, b);
    if (!q) return std::nullopt;
    return RoundToStep(*q, step, 0);
}

std::string ShownFixed(const std::optional<double>& value, int decimals) {
    return value ? format_fixed(*value, decimals) : std::string(kNotComputed);
}

}  // namespace kova
