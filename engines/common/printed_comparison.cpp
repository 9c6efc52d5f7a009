/*
 * Adapters that pair each check row with its direction from kRowComparisons and hand the
 * comparison or the formatting to the verdict-table and text routines.
 */
#include "engines/common/printed_comparison.h"

#include "engines/common/form_text.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova::engine {

std::string printed_number(const char* format, double value) {
    return form_text(format, value);
}

bool meets_row_limit(double value, double limit, CheckRow row) {
    return kova::meets_limit(value, limit, kRowComparisons[row].at_least);
}

std::string report_sign(int order, CheckRow row) {
    return std::string(kova::page_sign(order, kRowComparisons[row].at_least)) + " ";
}

std::string report_sign_limit_first(int order, CheckRow row) {
    // Flipping at_least matches an order taken limit against value: a value that must be at least
    // the limit needs the limit to be at most the value.
    return std::string(kova::page_sign(order, !kRowComparisons[row].at_least)) + " ";
}

const char* plain_sign(int order) {
    return order > 0 ? "＞ " : order < 0 ? "＜ " : "＝ ";
}

std::string in_field(const std::string& text, int width) {
    int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

}  // namespace kova::engine
