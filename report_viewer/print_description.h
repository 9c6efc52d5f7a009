#pragma once
// A print description (".PDT") as the viewer reads it: the title line, the run stamp and job title,
// then the directives in order, each template carrying the value lines that follow it. A line that
// cannot be read becomes a problem entry in its place, so the page shows what went wrong where.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "report_viewer/report_files.h"

namespace kova::report {

struct FieldValue {
    int field = 0;     // 0 to 99
    std::string text;  // code-page-932 bytes from column 5, trailing blanks kept
    long line = 0;
    bool operator==(const FieldValue&) const = default;
};

enum class PdtKind {
    Template,       // "$1"/"$0" with a template, perhaps with a drawing
    Drawing,        // "$1"/"$0" with a drawing alone
    RowCount,       // "$R"
    TableBegin,     // "$T"
    RunningHeader,  // "$H" with a name; an empty name ends the running header
    TableEnd,       // "$L"
    Problem,        // a line that could not be read
};

struct PdtEntry {
    PdtKind kind = PdtKind::Problem;
    bool new_page = false;
    std::string name;     // template, code-page-932 bytes
    std::string drawing;  // drawing file, code-page-932 bytes
    int count = 0;        // "$R"
    std::vector<FieldValue> values;
    std::string problem;  // UTF-8
    long line = 0;
};

struct PrintDescription {
    std::string file_name;  // as found in the folder
    bool readable = false;  // false: the file could not be opened or is empty
    std::string title;      // line 1, code-page-932 bytes
    std::string header;     // line 2 as it stands
    bool has_stamp = false;
    std::array<int, 6> stamp{};  // year, month, day, hour, minute, second
    std::string job_title;       // code-page-932 bytes, leading blanks removed
    bool ended = false;          // "$E" was read
    std::vector<PdtEntry> entries;
};

PrintDescription read_print_description(const std::filesystem::path& file);
PrintDescription parse_print_description(const std::string& file_name, const FileLines& file);

}  // namespace kova::report
