#pragma once
// The files of the report folder: a name that a report file gives is looked up in the folder only
// (a bare name, never a path), and a file is read as lines within fixed bounds, so that a damaged or
// huge file cannot exhaust the viewer.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova::report {

inline constexpr std::size_t kMaxFileBytes = 8u << 20;
inline constexpr std::size_t kMaxFileLines = 100000;

struct FileLines {
    bool opened = false;
    bool cut = false;                // longer than the bounds: only the lines within them were read
    bool unended = false;            // the last line has no line end: the file may have been cut off
    long long_line = 0;              // a line (from 1) longer than any a report file holds: it and every
                                     // line after it were not read
    std::vector<std::string> lines;  // code-page-932 bytes, line ends removed
};

// The problems of one file that its pages note; the rest are only counted.
inline constexpr std::size_t kProblemsNoted = 8;

// Lines end in LF or CR LF; a last line without an end counts, and is noted by the readers.
inline constexpr const char* kUnendedNote =
    "最後の行に行末がありません（ファイルが途中で切れているおそれがあります）";
FileLines read_file_lines(const std::filesystem::path& path);

// The notes that a file was not read whole (too large, a line too long) or that its last line has no
// end (unless note_unended is false), in that order. A reader lists them before its other problems,
// so that the counted rest never hides them. `shown` ends the notes of a cut ("表示しています").
std::vector<std::string> whole_file_notes(const FileLines& file, std::string_view shown,
                                          bool note_unended = true);
FileLines split_lines(std::string_view bytes);

// A name that stays inside the folder: not empty, no folder separator, no "." or "..".
bool is_bare_file_name(std::string_view name);

// The file of that name in the folder: the exact name, else the one name that differs only in the
// letter case of its ASCII letters. Nothing for a name that is not bare or not there.
std::optional<std::filesystem::path> find_in_folder(const std::filesystem::path& folder,
                                                    std::string_view name);

// The ASCII upper case of a name, for comparing names.
std::string upper_ascii(std::string_view text);

}  // namespace kova::report
