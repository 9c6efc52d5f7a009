#pragma once
// "CAL_ANZ.DAT", the verdict table of a run as the results window reads it: 16 records, the eight
// checks of the normal case and then of the seismic case, each value, limit and flag (0 passed); the
// pull-out record holds two elevations between its value and its limit.

#include <array>
#include <filesystem>

namespace kova {

struct CheckRecord {
    double value = 0;
    double limit = 0;
    int flag = 0;
    double elevation1 = 0;  // pull-out only
    double elevation2 = 0;
};

// [case 0 normal, 1 seismic][record 0 sliding .. 7 internal stress]
using CheckSummary = std::array<std::array<CheckRecord, 8>, 2>;

// Reads the records item by item (commas and line ends both separate items). False when the file is
// missing, holds too few items or a text where a number is expected.
bool ReadCheckSummary(const std::filesystem::path& file, CheckSummary& summary);

}  // namespace kova
