#pragma once
// The custom data of the installation, "DUZ_DAT.CST" in the program folder: fourteen lines of
// calculation options. The customisation dialog loads and saves it through these functions, and the
// work-file writer reads it each time it writes.

#include <filesystem>
#include <string>

#include "kova_win/design/design_data.h"

namespace kova {

inline constexpr const char* kCustomDataFileName = "DUZ_DAT.CST";
inline constexpr const char* kCustomDataReadError = "カスタムﾌｧｲﾙ(DUZ_DAT.CST)が読み込み出来ません。";
inline constexpr const char* kCustomDataWriteError = "カスタムﾌｧｲﾙ(DUZ_DAT.CST)に書き込み出来ません。";

// Reads lines 1 to 13, and line 14 unless the file ends before it (then PassiveVerticalOption is 1).
// Line 14 is kept as the file holds it (see passive_vertical_in_effect in custom_data_layout.h). False
// when the file is missing, ends before line 13, holds a field that is no number, an option beyond its
// values (custom_data_layout.h, as every engine refuses it) or a line after line 14; the items read
// before the failure keep their new values. On false, `box_text` (when given) gets the text of the box
// that says so: kCustomDataReadError, then, for an option beyond its values, its line and why.
bool ReadCustomDataFile(const std::filesystem::path& file, CustomData& values,
                        std::string* box_text = nullptr);

// Writes all fourteen lines through a temporary file; false (the old file kept) when it cannot.
bool WriteCustomDataFile(const std::filesystem::path& file, const CustomData& values);

}  // namespace kova
