/*
 * Refuses values with no number: checked_value passes a finite value through, and checked_quotient
 * refuses a zero divisor before dividing.
 */
#include "engines/common/not_computable.h"

#include <cmath>
#include <string>

#include "engines/common/engine_frame.h"

namespace kova::engine {

void refuse_not_computable(const char* quantity) {
    std::string text = std::string(quantity) + " が計算できません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

double checked_value(double value, const char* quantity) {
    if (!std::isfinite(value)) refuse_not_computable(quantity);
    return value;
}

double checked_quotient(double numerator, double denominator, const char* quantity) {
    // Testing the divisor first names the quantity even for 0/0.
    if (denominator == 0.0) refuse_not_computable(quantity);
    return checked_value(numerator / denominator, quantity);
}

}  // namespace kova::engine
