#pragma once
// "--help" (or "-h") and "--version", answered alike by every program of the system before it does
// anything else: the program's usage paragraph, or the version text of "SYSVER.DAT" in the program's
// folder, on standard output. The program then ends with exit code 0, having read no other file and
// written none. Every other argument keeps the meaning it had (most programs ignore it).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kova {

enum class ProgramOption { none, help, version };

// What the arguments (argv[1] on) ask: "--help" or "-h" anywhere asks for the usage, else "--version"
// anywhere for the version.
ProgramOption program_option(int argc, const char* const* argv);

// The folder of the running program as the system tells it; empty when it does not.
std::filesystem::path known_program_folder();

// The folder of the running program (of argv0 when the system does not tell it).
std::filesystem::path running_program_folder(const char* argv0);

enum class VersionFile { read, cannot_read, damaged };

// The version text of a "SYSVER.DAT": the first comma-separated item of its first line as UTF-8,
// blanks around it dropped, and an item in double quotes taken whole without them, commas included.
// cannot_read when the file cannot be opened or read; damaged when it gives no printable version text
// (none at all, a control character, text that is not code page 932, a line beyond the line bound).
// The version is empty unless the file was read.
VersionFile read_version_file(const std::filesystem::path& file, std::string& version);

// read_version_file, false only when the file cannot be opened or read.
bool read_system_version(const std::filesystem::path& file, std::string& version);

// The columns of a line of the usage paragraph.
inline constexpr std::size_t kUsageColumns = 100;

// The usage paragraph as printed: its first line (the "Usage:" line) as given, then the rest, whose
// line breaks count as blanks, filled into lines of at most kUsageColumns columns (a character of
// Japanese takes two), each broken before the first word that does not fit; a quoted command is never
// broken inside. A word longer than a line stands on a line of its own.
std::string filled_usage(std::string_view usage);

// The answer to option for the program name: usage (UTF-8 or ASCII, no final line break) as
// filled_usage prints it, followed by a line break, or "NAME VERSION", or, without a readable
// "SYSVER.DAT" in folder,
// "NAME: no version text: FILE is missing or cannot be read", or for a damaged one
// "NAME: FILE の内容が正しくありません。".
std::string program_option_answer(ProgramOption option, std::string_view name, std::string_view usage,
                                  const std::filesystem::path& folder);

// When argv asks for the usage or the version, writes the answer on standard output and returns
// true: the caller ends with exit code 0 at once. False otherwise.
bool answer_program_option(int argc, const char* const* argv, std::string_view name, std::string_view usage);

}  // namespace kova
