#pragma once
// The second line of a hand-made print description: the date and time of the run and the title.

namespace kova::report {

inline constexpr const char* kHeader = "  26   3   7   9   5   3        untitled";

}  // namespace kova::report
