#pragma once

namespace kova::engine {

// A value that has no number (a zero divisor, a value that is not finite) is never shown as a pass: the
// run fails with an "error" box naming the quantity (code page 932), "<quantity> が計算できません。".

[[noreturn]] void refuse_not_computable(const char* quantity);
// The value itself, refused when it is not finite.
double checked_value(double value, const char* quantity);
// numerator / denominator, refused when the divisor is 0 or the quotient is not finite.
double checked_quotient(double numerator, double denominator, const char* quantity);

}  // namespace kova::engine
