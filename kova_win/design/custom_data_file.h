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
// Said after the box of a file that does not read, when the customisation dialog opens all the same.
inline constexpr const char* kCustomDataShownInstead =
    "読み込めなかった行から後は、インストール時の値を表示します（OK で保存します）。";

// The values of the custom data as installed with the programs (data/files/DUZ_DAT.CST).
CustomData InstalledCustomData();

// Reads lines 1 to 13, and line 14 unless the file ends before it (then PassiveVerticalOption is 1).
// Line 14 is kept as the file holds it (see passive_vertical_in_effect in custom_data_layout.h). False
// when the file is missing, ends before line 13, holds a field that is no number or one far beyond any
// design quantity, an option beyond its values (custom_data_layout.h) or a line after line 14, each
// refused at the line where every engine refuses it; the items read before the failure keep their new
// values. On false, `box_text` (when given) gets the text of the box that says so: kCustomDataReadError,
// then the line and what is wrong there (none for a file that cannot be read at all).
bool ReadCustomDataFile(const std::filesystem::path& file, CustomData& values,
                        std::string* box_text = nullptr);

// Writes all fourteen lines through a temporary file; false (the old file kept) when it cannot.
bool WriteCustomDataFile(const std::filesystem::path& file, const CustomData& values);

}  // namespace kova
