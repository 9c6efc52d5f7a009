#pragma once

namespace kova::engine {

// Reading "KOVAJKN.CAL" and then "DUZ_DAT.CST" into the engine design data (engine_design_data.h).

// Reads both files. A missing file, or a count beyond its array, ends the engine with an "error" box
// and exit code 1; nothing else is checked, and an item whose line is missing or does not scan keeps
// its value.
void read_condition_files();

// Turns every line feed among the first length bytes of buffer into a terminator and terminates the
// buffer in its last byte (index length - 1).
void cut_line_end(char* buffer, int length);

}  // namespace kova::engine
