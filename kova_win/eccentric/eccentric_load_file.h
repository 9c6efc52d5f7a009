#pragma once
// The eccentric-load data of the last run, "CAL_HEN.DAT" in the program folder, as the eccentric check
// reads it. The record and its lines are eccentric_load/'s, shared with the engine that writes them.

#include <filesystem>
#include <string>

#include "eccentric_load/eccentric_load_data.h"

namespace kova {

inline constexpr const char* kEccentricLoadUnreadable = "計算結果ﾌｧｲﾙ(CAL_HEN.DAT)が読み込み出来ません。";

// Reads the first `lines` lines of the file (all 12; the sandy check takes a file without line 12 as
// well, then reading 11). False
// when the file is missing or shorter, or a line does not hold its numbers; `data` is then untouched.
bool ReadEccentricLoadData(const std::filesystem::path& file, int lines, EccentricLoadData& data);

// The job title in UTF-8. The title only goes back into the report: an odd byte must not cost the check.
std::string EccentricLoadTitle(const EccentricLoadData& data);

}  // namespace kova
