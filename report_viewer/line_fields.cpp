/*
 * Splits lines of the report files into fields: blank-separated words, comma-separated items,
 * whole numbers through parse_whole_number, and a clipped quotation of a damaged line for a
 * problem note.
 */
#include "report_viewer/line_fields.h"

#include <charconv>

#include "platform/cp932_clip.h"
#include "report_records/drawing_records.h"
#include "report_viewer/report_text.h"

namespace kova::report {

// An empty string counts as blank as well, since find_first_not_of finds nothing in it.
bool is_blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // Runs of blanks are skipped, so "  A  B " gives two words and a blank line gives none.
    while ((at = s.find_first_not_of(' ', at)) != std::string_view::npos) {
        std::size_t end = s.find(' ', at);
        if (end == std::string_view::npos) end = s.size();
        out.emplace_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

std::vector<std::string> comma_items(std::string_view s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // Empty items are kept: "A,,B" gives three items, "A," gives two and an empty string gives one
    // empty item.
    for (;;) {
        const std::size_t comma = s.find(',', at);
        out.emplace_back(s.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos) return out;
        at = comma + 1;
    }
}

bool parse_int(std::string_view s, int& value) {
    return parse_whole_number(s, value);
}

std::string quoted_line(std::string_view line) {
    constexpr std::size_t kShown = 40;
    std::string shown = display_text(clip_cp932(line, kShown));
    // The mark is added whenever the line is longer than 40 bytes, counted before clipping.
    if (line.size() > kShown) shown += "…";
    return "「" + shown + "」";
}

}  // namespace kova::report
