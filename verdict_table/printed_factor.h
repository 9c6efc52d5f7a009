#pragma once
// A factor that a check computes with (a required safety factor, a bearing-capacity factor, the friction
// coefficient, the coefficient of earth pressure at rest) is taken as the pages print it: with the digits
// it holds, up to six decimals (limit_text). One held with more (only a hand-edited file holds one) is
// rounded to six where it is read, so that a result computed from it, such as the allowable bearing
// capacity, follows from the numbers printed beside it.

namespace kova {

// The number limit_text prints of a factor: the factor itself when it has six decimals or fewer.
double printed_factor(double held);

}  // namespace kova
