/*
 * Builds the lines of a print description as strings: headers stamped with the run date and time,
 * template and drawing keys, row counts, running heads and numbered value lines. The functions
 * share no state, and each returns a new string. The order in which the lines are written is left
 * to the caller. Padding is counted in bytes of the texts as given.
 */
#include "report_records/print_description_lines.h"

#include "platform/printf_text.h"

namespace kova {

namespace {

// Each of the six numbers is right-aligned in at least four columns. The stamp is 24 bytes only
// when every value fits in four digits; a wider value runs on and shifts everything after it.
std::string stamp(const int run_date[3], const int run_time[3]) {
    return printf_text("%4d%4d%4d%4d%4d%4d", run_date[0], run_date[1], run_date[2], run_time[0], run_time[1],
                       run_time[2]);
}

// Any nonzero new_page gives "$1"; only zero gives "$0".
std::string key(int new_page) {
    return new_page ? "$1" : "$0";
}

}  // namespace

std::string pdt_header_line(const int run_date[3], const int run_time[3], std::string_view file_title) {
    return stamp(run_date, run_time) + "        " + std::string(file_title);
}

std::string pdt_header_right15_line(const int run_date[3], const int run_time[3],
                                    std::string_view file_title) {
    std::string line = stamp(run_date, run_time);
    // A 3-byte title gets 12 blanks, so it ends 39 bytes in (24 + 15). A title of 15 bytes or more
    // gets no padding.
    if (file_title.size() < 15) line.append(15 - file_title.size(), ' ');
    return line + std::string(file_title);
}

std::string pdt_template_line(int new_page, std::string_view name) {
    return key(new_page) + "  " + std::string(name);
}

std::string pdt_template_with_drawing_line(int new_page, std::string_view name, std::string_view drawing) {
    std::string line = key(new_page) + "  " + std::string(name);
    // The key and two blanks take 4 bytes, so the name starts at column 5. Padding it to 16 puts
    // the drawing at column 21; a name of 16 bytes or more pushes the drawing right.
    if (name.size() < 16) line.append(16 - name.size(), ' ');
    return line + std::string(drawing);
}

std::string pdt_drawing_line(int new_page, std::string_view drawing) {
    return key(new_page) + std::string(18, ' ') + std::string(drawing);
}

std::string pdt_row_count_line(int count) {
    return "$R  " + std::to_string(count);
}

std::string pdt_running_header_line(std::string_view name) {
    return "$H  " + std::string(name);
}

std::string pdt_value_key(int field) {
    // Field 7 gives "07  " and field 12 gives "12  "; field 100 keeps all three digits.
    return std::string(field < 10 ? "0" : "") + std::to_string(field) + "  ";
}

std::string pdt_value_line(int field, std::string_view text) {
    return pdt_value_key(field) + std::string(text);
}

}  // namespace kova
