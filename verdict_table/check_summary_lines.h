#pragma once
// "CAL_ANZ.DAT": the two cases of the verdict table, case 0 then case 1, eight lines each in the order of
// the rows, CR LF line ends. A line is "%lf,%lf,%d" (value, limit, flag); the pull-out line is
// "%lf,%lf,%lf,%lf,%d" (value, its two elevations, limit, flag); the short-wall line repeats the shear
// limit.

#include <cstdio>

#include "verdict_table/check_summary.h"

namespace kova {

// Writes the 16 lines of both cases onto an open text stream.
void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]);

// Each reader keeps the strictness its use calls for.
enum class CheckSummaryReading {
    // QUESTAL reading back what DORIVEX wrote: each of the 16 lines exactly its row's items, in the forms
    // of the calculation files (platform/number_items.h), the flag 0 or 1; what follows is not read.
    engines,
    // The results window: items separated by commas and line ends alike, blanks around an item allowed,
    // an exponent also marked by "D", the flag any whole number from -32767 to 32767 (not 0: the check
    // failed); items beyond the 16 records, and lines past the first 1000, are never read.
    results_window,
};

// Reads both cases from an open text stream. False when the items are too few or one is not in its
// form; cases is then left as it was.
bool read_check_summary_lines(std::FILE* file, CheckSummary cases[2], CheckSummaryReading reading);

}  // namespace kova
