#pragma once
// The verdict table of a run, "CAL_ANZ.DAT": per load case one row per stability check with its value,
// the limit it is held against and a flag (0 satisfied, 1 not). DORIVEX fills the external checks and
// writes the file; QUESTAL reads it back, adds the internal checks and writes it again.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct CheckSummary {
    double value[10];
    double limit[7];
    int32_t flag[8];
};

// Writes both cases (0 normal, 1 seismic; 16 lines) into "CAL_ANZ.DAT"; a file that cannot be written
// is fatal. Returns 0.
int write_check_summary(const CheckSummary (&cases)[2]);

// The 16 lines of both cases onto an open text stream.
void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]);

// Reads both cases from "CAL_ANZ.DAT" into cases. A missing file, or a damaged one (a line
// missing or not read in full, a number that is not finite, a flag other than 0 and 1), ends the run
// with an "error" box and exit code 1: a row lost or spoilt on the way would show a failed check as
// satisfied. Returns 0.
int read_check_summary(CheckSummary (&cases)[2]);

// The 16 lines of both cases from an open text stream. False when a line is missing or is not exactly
// its finite numbers and a flag of 0 or 1; cases is then left as it was.
bool read_check_summary_lines(std::FILE* file, CheckSummary cases[2]);

}  // namespace kova::engine
