#pragma once

namespace kova::engine {

// Reading "KOVAJKN.CAL" and then "DUZ_DAT.CST" into the engine design data (engine_design_data.h).

// Reads both files. A missing file ends the engine with its "error" box and exit code 1; so does a
// damaged one (damaged_file.h): a line that does not read as its numbers, a number that is not finite,
// a count beyond its array, an option or switch outside the values it may take, a value that no design
// holds (design_record/input_limits.h) or a number beyond any design quantity, or a file that ends
// before its last line (the custom data may lack their fourteenth) or holds a line after it; a refused
// item is named by its line (input_lines.h). The factors of the checks are taken as their pages print
// them (printed_factor, verdict_table/limit_verdict.h).
void read_condition_files();

}  // namespace kova::engine
