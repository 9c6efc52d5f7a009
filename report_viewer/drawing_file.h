#pragma once
// A drawing file (".PZK") as the viewer shows it: the records as the shared reader reads them (the
// figure's own line, the writer's size line, then line, rectangle, text, arrow and triangle records in
// whole page units, x to the right, y downwards), with the notes of what could not be read. A record
// that cannot be read is noted and left out; every other record is kept in file order.

#include <filesystem>
#include <string>
#include <vector>

#include "report_records/drawing_records.h"
#include "report_viewer/report_files.h"

namespace kova::report {

using kova::DrawingRecord;

struct DrawingFigure {
    bool readable = false;  // false: the file could not be opened or is empty
    std::string caption;    // line 1, code-page-932 bytes
    std::string size_line;  // line 2 as it stands (the writer's literal)
    std::vector<DrawingRecord> records;
    std::vector<std::string> problems;  // UTF-8
};

DrawingFigure read_drawing_file(const std::filesystem::path& file);
DrawingFigure parse_drawing_file(const FileLines& file);

}  // namespace kova::report
