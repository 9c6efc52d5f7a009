#pragma once
// The eccentric-load data of the last run, "CAL_HEN.DAT" in the program folder, as the eccentric check
// reads it. The record and its lines are eccentric_load/'s, shared with the engine that writes them.

#include <filesystem>
#include <string>

#include "eccentric_load/eccentric_load_data.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

inline constexpr const char* kEccentricLoadUnreadable = "計算結果ﾌｧｲﾙ(CAL_HEN.DAT)が読み込み出来ません。";

// Why a file cut inside its last line is refused, after that line's number.
inline constexpr const char* kEccentricLoadCut =
    "最後の行に行末がなく、値がそろっていません（ファイルが途中で切れているおそれがあります）";

// Reads the file as every reader of it does (eccentric_load/): all 12 lines, as the run writes them.
// kDamaged also when the file is missing or cannot be read; `data` is then untouched. For kCut,
// `cut_line` (when given) gets the number of the last line, the one cut.
EccentricLoadReading ReadEccentricLoadData(const std::filesystem::path& file, EccentricLoadData& data,
                                           long* cut_line = nullptr);

// The reading of both check dialogs: the file of the folder, or, when it is damaged, its box (exclamation
// icon, application title; for a file cut inside its last line, followed by that line and why) and false,
// with `data` emptied so that no value of an earlier reading stands in for the run's own. A file that
// could not be read gives no check to show: the dialog closes.
bool ReadEccentricLoadForCheck(const std::filesystem::path& folder, EccentricLoadData& data,
                               UserPrompt& prompt);

// The job title in UTF-8. The title only goes back into the report: an odd byte must not cost the check.
std::string EccentricLoadTitle(const EccentricLoadData& data);

}  // namespace kova
