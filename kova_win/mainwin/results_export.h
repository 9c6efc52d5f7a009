#pragma once
// The text export of the results window: "CAL_ANS.TXT" of the program folder, copied line by line,
// followed by the verdict rows of both cases.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kova_win/mainwin/results_table.h"

namespace kova {

// The verdict lines after the copy, UTF-8 without line ends: "常時" in quotes, its eight rows, "地震時"
// in quotes, its eight rows; a row is `"name",value,limit, flag `, the pull-out row followed by
// `,<elevation>m～<elevation>m`. The value has its page's three decimals (checked_value_text), the limit
// the digits it holds (limit_text, as the pages print it), the elevations are "0.000" numbers, and a shear
// row's value is the magnitude of the stress, the number its limit bounds. So a row's flag is the one its
// two numbers show, but in the rows whose flag 1 has a reason the row has no room for, which README.md
// names: a value of -9999.990 (no number), a required factor of 0, a pull-out factor not found (9999.999)
// and a reaction below 0.
std::string ResultsExportRows(const CheckSummaryCases& summary);

// The lines of "CAL_ANS.TXT" that the export copies, read whole before a file is chosen for it: nothing
// when the file cannot be read, or holds a line or a size beyond any such file.
std::optional<std::vector<std::string>> ReadExportSource(const std::filesystem::path& cal_ans_txt);

// Writes the export, the source lines and then the verdict rows, to `target` through a temporary file.
// False when it could not be written: an existing file is then as it was.
bool WriteResultsExport(const std::vector<std::string>& source, const CheckSummaryCases& summary,
                        const std::filesystem::path& target);

}  // namespace kova
