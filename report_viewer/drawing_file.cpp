#include "report_viewer/drawing_file.h"

#include <cctype>

#include "report_viewer/line_fields.h"

namespace kova::report {
namespace {

std::string at_line(std::size_t index) {
    return std::to_string(index + 1) + "行目: ";
}

// Fields separated by blanks; a minus sign that touches the digits before it starts a new field, as
// it does where a writer puts five-column numbers side by side.
bool blank_separated(std::string_view s, int want, std::array<int, 7>& v) {
    std::vector<std::string> fields;
    for (const std::string& w : words(s)) {
        std::size_t start = 0;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i] == '-' && std::isdigit(static_cast<unsigned char>(w[i - 1]))) {
                fields.push_back(w.substr(start, i - start));
                start = i;
            }
        }
        fields.push_back(w.substr(start));
    }
    if (static_cast<int>(fields.size()) != want) return false;
    for (int i = 0; i < want; ++i)
        if (!parse_int(fields[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)])) return false;
    return true;
}

// Four coordinates of five columns each, then the rest separated by blanks: the form in which
// five-character numbers touch.
bool five_columns(std::string_view s, int want, std::array<int, 7>& v) {
    if (s.size() < 20) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!parse_int(s.substr(5 * i, 5), v[i])) return false;
    std::array<int, 7> rest{};
    if (!blank_separated(s.substr(20), want - 4, rest)) return false;
    for (int i = 4; i < want; ++i) v[static_cast<std::size_t>(i)] = rest[static_cast<std::size_t>(i - 4)];
    return true;
}

}  // namespace

int record_fields(char kind) {
    switch (kind) {
        case 'L':
        case 'Q':
        case 'K':
            return 6;
        case 'Y':
        case 'P':
            return 7;
        default:
            return 0;
    }
}

DrawingFile parse_drawing_file(const FileLines& file) {
    DrawingFile d;
    if (!file.opened || file.lines.empty()) {
        d.problems = whole_file_notes(file, "表示しています");
        if (d.problems.empty()) d.problems.push_back("ファイルが空か、読み込めません");
        return d;
    }
    d.readable = true;
    d.caption = file.lines[0];
    if (file.lines.size() > 1) d.size_line = file.lines[1];
    const std::vector<std::string>& lines = file.lines;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (is_blank(line)) continue;
        DrawingRecord r;
        r.kind = line[0];
        r.line = static_cast<long>(i + 1);
        const int want = record_fields(r.kind);
        const std::string_view fields = std::string_view(line).substr(1);
        if (want == 0 || !(blank_separated(fields, want, r.v) || five_columns(fields, want, r.v))) {
            d.problems.push_back(at_line(i) + "読み取れない記録" + quoted_line(line));
            continue;
        }
        if (r.kind == 'K') {
            if (i + 1 >= lines.size()) {
                d.problems.push_back(at_line(i) + "文字の記録に文字の行がありません");
                break;
            }
            r.text = lines[++i];
        }
        d.records.push_back(std::move(r));
    }
    const std::vector<std::string> notes = whole_file_notes(file, "表示しています");
    d.problems.insert(d.problems.begin(), notes.begin(), notes.end());
    return d;
}

DrawingFile read_drawing_file(const std::filesystem::path& file) {
    return parse_drawing_file(read_file_lines(file));
}

}  // namespace kova::report
