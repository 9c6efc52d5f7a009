#pragma once
// A drawing file (".PZK"): the figure's own line, the writer's size line, then line, rectangle,
// text, arrow and triangle records in whole page units (x to the right, y downwards). A record that
// cannot be read is noted and left out; every other record is kept in file order.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "report_viewer/report_files.h"

namespace kova::report {

struct DrawingRecord {
    char kind = 'L';         // 'L', 'Q', 'K', 'Y' or 'P'
    std::array<int, 7> v{};  // the fields in file order; L, Q and K have six, Y and P seven
    std::string text;        // K: the text line, code-page-932 bytes
    long line = 0;
    bool operator==(const DrawingRecord&) const = default;
};

struct DrawingFile {
    bool readable = false;  // false: the file could not be opened or is empty
    std::string caption;    // line 1, code-page-932 bytes
    std::string size_line;  // line 2 as it stands (the writer's literal)
    std::vector<DrawingRecord> records;
    std::vector<std::string> problems;  // UTF-8
};

// Number of fields after the kind letter; 0 for a letter that is no record.
int record_fields(char kind);

DrawingFile read_drawing_file(const std::filesystem::path& file);
DrawingFile parse_drawing_file(const FileLines& file);

}  // namespace kova::report
