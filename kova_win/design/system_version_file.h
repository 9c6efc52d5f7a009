#pragma once
// "SYSVER.DAT" in the program folder: the version text that the splash and the version box show.

#include <filesystem>
#include <string>

namespace kova {

// The first comma-separated item of the file's first line, as UTF-8: blanks around it dropped, and an
// item in double quotes taken whole without them, commas included. Empty when the file is missing,
// unreadable or damaged (no printable version text).
std::string ReadSystemVersion(const std::filesystem::path& file);

}  // namespace kova
