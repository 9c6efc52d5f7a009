#include "verdict_table/limit_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/printf_text.h"

namespace kova {

namespace {

constexpr int kMostDecimals = 6;

double read_number(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

std::string checked_value_text(double value, int width) {
    return printf_text("%*.3lf", width, value);
}

double printed_checked_value(double value) {
    return read_number(checked_value_text(value));
}

std::string limit_text(double value, int width, int decimals) {
    // Fewer decimals only where the rest vanishes at six as well (at most half a unit of the sixth), so
    // that the six decimals of the verdict table read as the same limit.
    const double at_six = read_number(printf_text("%.*lf", kMostDecimals, value));
    for (int d = decimals; d < kMostDecimals; ++d) {
        std::string text = printf_text("%*.*lf", width, d, value);
        const double read = read_number(text);
        if (std::fabs(read - value) <= 1e-9 * std::fmax(1.0, std::fabs(value)) && read == at_six) return text;
    }
    return printf_text("%*.*lf", width, std::max(decimals, kMostDecimals), value);
}

double printed_factor(double held) {
    return read_number(limit_text(held, 0, 0));
}

int printed_order(std::string_view first, std::string_view second) {
    const double a = read_number(first);
    const double b = read_number(second);
    return a < b ? -1 : a > b ? 1 : 0;
}

bool meets_limit(double value, double limit, bool at_least) {
    if (!std::isfinite(value) || !std::isfinite(limit)) return false;
    return meets_printed_limit(printed_order(checked_value_text(value), limit_text(limit, 0, 3)), at_least);
}

FactorVerdict required_factor_verdict(double fs, double required) {
    if (!sets_requirement(required)) return FactorVerdict::no_requirement;
    return meets_limit(fs, required, true) ? FactorVerdict::met : FactorVerdict::not_met;
}

}  // namespace kova
