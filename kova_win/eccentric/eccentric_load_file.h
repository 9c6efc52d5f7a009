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
    "最後の行に行末がなく、値がそろっていません（ファイルが途中で切れているおそれがあります）。";
// Why a line holding a CR is refused in a file short of its lines.
inline constexpr const char* kEccentricLoadLoneCr =
    "行の途中に CR があります（行末の LF が抜けているおそれがあります）。";
// Why line 1 is refused: its stamp is not six whole numbers before the title.
inline constexpr const char* kEccentricLoadStampReason =
    "年・月・日・時・分・秒の 6 個の整数と表題でなければなりません。";
// The last line of every box of the file: each run writes it anew.
inline constexpr const char* kEccentricLoadRunAgain =
    "安定計算 > 実行 で計算し直すと、このファイルは作り直されます。";

// Reads the file as every reader of it does (eccentric_load/): all 12 lines, as the run writes them.
// kDamaged also when the file is missing or cannot be read (then `damage` names no line); `data` is
// then untouched. For a damaged file `damage` (when given) gets the line and what is wrong there.
EccentricLoadReading ReadEccentricLoadData(const std::filesystem::path& file, EccentricLoadData& data,
                                           EccentricLoadDamage* damage = nullptr);

// The box of a damaged file: the file's unreadable text, the line and what is wrong there (when a line
// is known), and that a new run writes the file again.
std::string EccentricLoadUnreadableText(const EccentricLoadDamage& damage);

// The reading of both check dialogs: the file of the folder, or, when it is damaged, its box (exclamation
// icon, application title; EccentricLoadUnreadableText) and false, with `data` emptied so that no value
// of an earlier reading stands in for the run's own. A file that could not be read gives no check to
// show: the dialog closes.
bool ReadEccentricLoadForCheck(const std::filesystem::path& folder, EccentricLoadData& data,
                               UserPrompt& prompt);

// The job title in UTF-8. The title only goes back into the report: an odd byte must not cost the check.
std::string EccentricLoadTitle(const EccentricLoadData& data);

}  // namespace kova
