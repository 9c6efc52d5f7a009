#include "verdict_table/check_summary_lines.h"

#include <string>
#include <string_view>

#include "platform/number_items.h"
#include "platform/text_lines.h"
#include "verdict_table/limit_verdict.h"

namespace kova {
namespace {

// The number of values before the flag on a row's line.
int values_on_line(CheckRow row) {
    return row == kPullOutRow ? 4 : 2;
}

// The values of a line in file order into a row.
CheckRowView row_of(const double* values, CheckRow row, int32_t flag) {
    CheckRowView view;
    view.value = values[0];
    if (row == kPullOutRow) {
        view.elevation1 = values[1];
        view.elevation2 = values[2];
        view.limit = values[3];
    } else {
        view.limit = values[1];
    }
    view.flag = flag;
    return view;
}

// The values of the line before its last ",", the flag after it: exactly those items, the flag 0 or 1.
bool read_line(std::string_view line, CheckRow row, CheckSummary& s) {
    const std::size_t last = line.rfind(',');
    if (last == std::string_view::npos) return false;
    const int count = values_on_line(row);
    std::string_view items[4];
    double values[4];
    if (!split_number_line(line.substr(0, last), count, items)) return false;
    for (int k = 0; k < count; ++k)
        if (!read_real_item(items[k], values[k])) return false;
    std::string_view flag_item;
    int flag = -1;
    if (!split_number_line(line.substr(last + 1), 1, &flag_item) || !read_whole_item(flag_item, flag) ||
        (flag != 0 && flag != 1))
        return false;
    set_check_row(s, row, row_of(values, row, flag));
    return true;
}

bool read_lines(std::FILE* file, CheckSummary read[2]) {
    LineReader lines(file);
    std::string line;
    for (int c = 0; c < 2; ++c)
        for (CheckRow row : kCheckRowOrder)
            if (!lines.next(line) || !read_line(line, row, read[c])) return false;
    return true;
}

}  // namespace

void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]) {
    for (int c = 0; c < 2; ++c) {
        for (CheckRow row : kCheckRowOrder) {
            const CheckRowView r = check_row(cases[c], row);
            // The value its verdict was judged on, as its page printed it.
            const double value = printed_checked_value(r.value);
            if (row == kPullOutRow)
                write_formatted_line(file, "%lf,%lf,%lf,%lf,%d", value, r.elevation1, r.elevation2, r.limit,
                                     r.flag);
            else
                write_formatted_line(file, "%lf,%lf,%d", value, r.limit, r.flag);
        }
    }
}

bool read_check_summary_lines(std::FILE* file, CheckSummary cases[2]) {
    CheckSummary read[2] = {cases[0], cases[1]};
    if (!read_lines(file, read)) return false;
    cases[0] = read[0];
    cases[1] = read[1];
    return true;
}

}  // namespace kova
