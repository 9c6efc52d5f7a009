/*
 * Reads templates and fills their places with field values. parse_report_template keeps each
 * non-comment line after the mark, either as a rule or as its text, along with its line number in
 * the file. scan_places is the one scanner used by template_places, which collects field numbers,
 * and by fill_places, which rebuilds a line around them. values_without_place uses template_places
 * to find the values a template has no place for. filled_lines fills every text line.
 */
#include "report_viewer/report_template.h"

#include <map>

#include "report_viewer/report_text.h"

namespace kova::report {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The field number of a place "{NN}" at text[at], or -1. Only whole characters are looked at, so the
// second byte of a double-byte character is never taken for a brace.
int place_at(std::string_view text, std::size_t at) {
    // A place is exactly four bytes with two digits, so fields run from 0 to 99: "{07}" gives 7,
    // while "{7}" and "{123}" give -1.
    if (at + 4 > text.size() || text[at] != '{' || text[at + 3] != '}') return -1;
    if (!is_digit(text[at + 1]) || !is_digit(text[at + 2])) return -1;
    return (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
}

// Calls on_text for each piece of plain text and on_place for each place, in order.
template <typename Text, typename Place>
void scan_places(std::string_view line, Text on_text, Place on_place) {
    // plain marks where the pending plain text starts. For "A{01}B" this calls on_text("A"),
    // on_place(1), on_text("B"). The last on_text is always called, even with an empty piece.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < line.size();) {
        const int field = place_at(line, at);
        if (field >= 0) {
            on_text(line.substr(plain, at - plain));
            on_place(field);
            at += 4;
            plain = at;
            continue;
        }
        // The scan steps by whole characters, so place_at only ever looks at the first byte of a
        // character.
        at += cp932_char_bytes(line, at);
    }
    on_text(line.substr(plain));
}

std::string without_trailing_blanks(std::string_view s) {
    // Only spaces are stripped, not tabs. A line of nothing but spaces becomes empty.
    const std::size_t end = s.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1));
}

}  // namespace

bool is_report_template(const FileLines& file) {
    return file.opened && !file.lines.empty() && file.lines[0] == kTemplateMark;
}

ReportTemplate parse_report_template(const FileLines& file) {
    ReportTemplate t;
    // A file without the mark gives no lines, only this one problem.
    if (!is_report_template(file)) {
        t.problems.push_back("1行目がテンプレートの印ではありません");
        return t;
    }
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        const std::string& line = file.lines[i];
        // A comment line gets no line number either, so lines and line_numbers stay the same
        // length and index.
        if (!line.empty() && line[0] == '#') continue;
        // Trailing spaces after the rule word still make a rule line. A rule keeps no text.
        if (without_trailing_blanks(line) == kRuleLine)
            t.lines.push_back({true, {}});
        else
            t.lines.push_back({false, line});
        t.line_numbers.push_back(static_cast<long>(i + 1));
    }
    // A hand-edited template often lacks the last line end; that loses nothing, so it is not noted.
    const std::vector<std::string> notes = whole_file_notes(file, "使っています", false);
    t.problems.insert(t.problems.begin(), notes.begin(), notes.end());
    return t;
}

std::set<int> template_places(const ReportTemplate& t) {
    std::set<int> places;
    for (const TemplateLine& l : t.lines)
        if (!l.rule)
            scan_places(
                l.text, [](std::string_view) {}, [&](int field) { places.insert(field); });
    return places;
}

std::string fill_places(std::string_view line, const std::vector<FieldValue>& values) {
    std::map<int, const std::string*> value_of;
    // A later value for the same field overwrites the earlier one, so the last one counts.
    for (const FieldValue& v : values) value_of[v.field] = &v.text;
    std::string out;
    scan_places(
        line, [&](std::string_view text) { out.append(text); },
        [&](int field) {
            const auto it = value_of.find(field);
            // A field with no value leaves its place empty rather than keeping "{NN}".
            if (it != value_of.end()) out.append(*it->second);
        });
    return out;
}

std::vector<TemplateLine> filled_lines(const ReportTemplate& t, const std::vector<FieldValue>& values) {
    std::vector<TemplateLine> out;
    out.reserve(t.lines.size());
    for (const TemplateLine& l : t.lines)
        out.push_back(l.rule ? l : TemplateLine{false, fill_places(l.text, values)});
    return out;
}

std::vector<FieldValue> values_without_place(const ReportTemplate& t, const std::vector<FieldValue>& values) {
    const std::set<int> places = template_places(t);
    std::vector<FieldValue> out;
    for (const FieldValue& v : values)
        if (!places.count(v.field)) out.push_back(v);
    return out;
}

}  // namespace kova::report
