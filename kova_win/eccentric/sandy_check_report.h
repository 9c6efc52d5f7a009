#pragma once
// The report of one case of the sandy-ground check: its print description "DM?06SHK.PDT", laid into the
// installed template "DUZ_HKG1.PFM", and the chart figure "M_HSK?6H.PZK" that it names.

#include <filesystem>
#include <string>
#include <vector>

#include "kova_win/eccentric/sandy_check.h"

namespace kova {

// The lines of the print description of case c.
std::vector<std::string> SandyCheckReportLines(const SandyCheckValues& v, int c);

// Writes the figure and then the print description of case c into the folder. Empty when both were
// written, else the name of the file that could not be (an old file of that name stays as it was).
std::string WriteSandyCaseReport(const std::filesystem::path& folder, const SandyCheckValues& v, int c);

}  // namespace kova
