#include "report_viewer/drawing_file.h"

#include "report_viewer/line_fields.h"

namespace kova::report {
namespace {

std::string at_line(std::size_t index) {
    return std::to_string(index + 1) + "行目: ";
}

}  // namespace

DrawingFigure parse_drawing_file(const FileLines& file) {
    DrawingFigure d;
    // An unopened or empty file leaves readable false. When whole_file_notes has nothing to say, a
    // generic note is added, so an unreadable figure always carries at least one note.
    if (!file.opened || file.lines.empty()) {
        d.problems = whole_file_notes(file, "表示しています");
        if (d.problems.empty()) d.problems.push_back("ファイルが空か、読み込めません");
        return d;
    }
    d.readable = true;
    DrawingRecords read = parse_drawing_records(file.lines);
    d.caption = std::move(read.caption);
    d.size_line = std::move(read.size_line);
    d.records = std::move(read.records);
    d.problems = whole_file_notes(file, "表示しています");
    for (const DrawingRecordProblem& p : read.problems) {
        if (p.kind == DrawingRecordProblem::kTextLineMissing)
            d.problems.push_back(at_line(p.line_index) + "文字の記録に文字の行がありません");
        else
            d.problems.push_back(at_line(p.line_index) + "読み取れない記録" +
                                 quoted_line(file.lines[p.line_index]));
    }
    return d;
}

DrawingFigure read_drawing_file(const std::filesystem::path& file) {
    return parse_drawing_file(read_file_lines(file));
}

}  // namespace kova::report
