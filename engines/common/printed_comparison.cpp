#include "engines/common/printed_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engines/common/form_text.h"
#include "verdict_table/row_comparison.h"

namespace kova::engine {

namespace {

constexpr int kMostDecimals = 6;

std::string with_decimals(double value, int width, int decimals) {
    return form_text("%*.*lf", width, decimals, value);
}

}  // namespace

std::string exact_number(double value, int width, int decimals) {
    for (int d = decimals; d < kMostDecimals; ++d) {
        std::string text = with_decimals(value, width, d);
        if (std::fabs(std::strtod(text.c_str(), nullptr) - value) <= 1e-9 * std::fmax(1.0, std::fabs(value)))
            return text;
    }
    return with_decimals(value, width, std::max(decimals, kMostDecimals));
}

std::string printed_number(const char* format, double value) {
    return form_text(format, value);
}

int printed_order(const std::string& left, const std::string& right) {
    double a = std::strtod(left.c_str(), nullptr);
    double b = std::strtod(right.c_str(), nullptr);
    return a < b ? -1 : a > b ? 1 : 0;
}

namespace {

const char* sign_asking(int order, bool at_least) {
    if (order > 0) return "＞ ";
    if (order < 0) return "＜ ";
    return at_least ? "≧ " : "≦ ";
}

}  // namespace

const char* report_sign(int order, CheckRow row) {
    return sign_asking(order, kRowComparisons[row].at_least);
}

const char* report_sign_limit_first(int order, CheckRow row) {
    return sign_asking(order, !kRowComparisons[row].at_least);
}

const char* plain_sign(int order) {
    return order > 0 ? "＞ " : order < 0 ? "＜ " : "＝ ";
}

std::string in_field(const std::string& text, int width) {
    int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

}  // namespace kova::engine
