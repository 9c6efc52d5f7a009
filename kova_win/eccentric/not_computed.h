#pragma once
// A value of the eccentric check that cannot be computed (a zero divisor, a result that is no finite
// number) is held as no value and shown as "***" in the dialogs and the reports alike; it never passes
// a check.

#include <optional>
#include <string>

namespace kova {

inline constexpr const char* kNotComputed = "***";

// a / b; no value when b is 0 or the quotient is not finite.
std::optional<double> Quotient(double a, double b);

// a / b to 0.001 (RoundToStep, nearest): tanθ, |ε| and Bk/Co as the dialogs show them.
std::optional<double> RoundedQuotient(double a, double b, double step = 0.001);

// The value with fixed decimals, "***" when there is none.
std::string ShownFixed(const std::optional<double>& value, int decimals);

}  // namespace kova
