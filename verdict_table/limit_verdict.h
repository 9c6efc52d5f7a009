#pragma once
// How every check holds a value against its limit: as the two numbers its page prints, the value with
// its three decimals and the limit with the digits it holds. A value equal to its limit satisfies it
// however the binary fractions of the two fall (210551 × 0.001 is a hair above 210.551), and a printed
// sign and its verdict never disagree. The engines, the window's eccentric check and the results window
// judge by these functions alone.

#include <string>
#include <string_view>

namespace kova {

// A checked value as its page prints it, right-aligned in `width` columns: three decimals from the value
// as computed ("%*.3lf"), the one rounding it gets. The pages, the stability summary, the verdict table
// (printed_checked_value), the results window and its export print it so, and meets_limit judges it so:
// rounded again from six decimals, 1.1994996 would be 1.199 on its page and 1.200 beside its verdict.
std::string checked_value_text(double value, int width = 0);

// The number a checked value's text reads as: what the verdict table holds, so that a reader printing
// it with three decimals shows the page's digits.
double printed_checked_value(double value);

// The value with `decimals` decimals and more, up to six, where it needs them to be printed as it is,
// right-aligned in `width` columns ("%*.*lf"): a limit printed with the digits it holds. A limit with more
// (only a hand-edited file holds one) is printed rounded to six decimals, or to fewer where the rest is
// below a billionth of it and below half a unit of the sixth decimal (508.2799996 as 508.280, but
// 752.2059994 as 752.205999), and meets_limit judges it as so printed: every page, the verdict table,
// the results window and its export print and judge the same limit.
std::string limit_text(double value, int width, int decimals);

// A factor that a check computes with (a required safety factor, a bearing-capacity factor, the friction
// coefficient, the coefficient of earth pressure at rest) taken as the pages print it: the number
// limit_text prints of it, the factor itself when it has six decimals or fewer. One held with more (only
// a hand-edited file holds one) is rounded to six where it is read, so that a result computed from it,
// such as the allowable bearing capacity, follows from the numbers printed beside it.
double printed_factor(double held);

// How the first printed number stands to the second: -1, 0 or 1.
int printed_order(std::string_view first, std::string_view second);

// Whether a value whose printed order against its limit is `order` meets it: at or above the limit where
// the check asks at least, else at or below it.
constexpr bool meets_printed_limit(int order, bool at_least) {
    return at_least ? order >= 0 : order <= 0;
}

// Whether a value meets its limit as the pages print them: the value with three decimals
// (checked_value_text), the limit with the digits it holds (limit_text). A value or limit that is no
// number meets nothing.
bool meets_limit(double value, double limit, bool at_least);

// Whether a required safety factor sets a requirement at all: one of 0 (or less) would be met by every
// factor, so it sets none and its check cannot be judged until a factor is entered.
constexpr bool sets_requirement(double required) {
    return required > 0.0;
}

// The verdict of a safety factor against the factor required of it.
enum class FactorVerdict {
    met,
    not_met,         // the printed numbers show it
    no_requirement,  // a required factor of 0: not satisfied, for a reason the numbers do not show
};
FactorVerdict required_factor_verdict(double fs, double required);

}  // namespace kova
