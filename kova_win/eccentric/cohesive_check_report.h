#pragma once
// The report of one case of the cohesive-ground check: its print description "DM?06SHK.PDT", laid into
// the installed template "DUZ_HKG2.PFM", or, on a base that carries no check, "DUZ_HKG3.PFM", whose
// reaction "算定できません" has no unit after it; it has no figure.

#include <filesystem>
#include <string>
#include <vector>

#include "kova_win/eccentric/cohesive_check.h"

namespace kova {

// The lines of the print description of case c; Fs is the design's bearing-capacity safety factor of
// the case.
std::vector<std::string> CohesiveCheckReportLines(const CohesiveCheckValues& v, int c, double Fs);

// Writes it into the folder. Empty when it was written, else the name of the file that could not be.
std::string WriteCohesiveCaseReport(const std::filesystem::path& folder, const CohesiveCheckValues& v, int c,
                                    double Fs);

}  // namespace kova
