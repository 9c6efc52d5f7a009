#pragma once
// "CAL_ANZ.DAT": the two cases of the verdict table, case 0 then case 1, eight lines each in the order of
// the rows, CR LF line ends. A line is "%lf,%lf,%d" (value, limit, flag); the pull-out line is
// "%lf,%lf,%lf,%lf,%d" (value, its two elevations, limit, flag); the short-wall line repeats the shear
// limit. The value is written as its page printed it (printed_checked_value, limit_verdict.h), 1.199000
// for a computed 1.1994996, so that whoever prints it again shows the digits its verdict was judged on;
// a file that holds more digits, as older runs wrote it, reads as before.

#include <cstdio>

#include "verdict_table/check_summary.h"

namespace kova {

// Writes the 16 lines of both cases onto an open text stream.
void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]);

// Reads both cases from an open text stream, as QUESTAL reads back what DORIVEX wrote and as the
// results window reads the table of the last run: each of the 16 lines exactly its row's items, in the
// forms of the calculation files (platform/number_items.h), the flag 0 or 1; what follows the 16th line is
// not read; a line may end in LF alone, the last one also without its end. False when a line is missing
// or does not hold its items so; cases is then left as it was.
bool read_check_summary_lines(std::FILE* file, CheckSummary cases[2]);

}  // namespace kova
