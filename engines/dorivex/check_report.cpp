/*
 * Writes shared report fields. Template names are chosen by load case. Safety-factor rows are
 * written as value, sign, limit and verdict. Verdicts may carry a reason, and negative numbers are
 * written in parentheses.
 */
#include "engines/dorivex/check_report.h"

#include "engines/common/check_summary.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"

namespace kova::engine {

std::string case_template(int load_case, const char* code) {
    // For the normal case, code SIJ01 gives JY_SIJ01.PFM; every other case uses JS_.
    return std::string(load_case == kNormalCase ? "JY_" : "JS_") + code + ".PFM";
}

void put_required(std::FILE* file, int field, double required) {
    put_text(file, field, limit_text(required, 4, 1).c_str());
}

// Fills fields first to first + 3 with the factor, the sign of its comparison, the required value
// and the verdict.
void put_safety_verdict(std::FILE* file, CheckRow row, int first, double fs, double required, bool pass) {
    std::string value = checked_value_text(fs, 6);
    std::string limit = limit_text(required, 6, 3);
    put_text(file, first, value.c_str());
    put_text(file, first + 1, report_sign(printed_order(value, limit), row).c_str());
    put_text(file, first + 2, limit.c_str());
    // A required factor of 0 sets no requirement: the comparison cannot show why the check fails.
    put_verdict(file, first + 3, pass, pass ? "" : judge_safety_factor(fs, required).reason);
}

// Three forms: a pass, a bare failure, or a failure with its reason in parentheses.
void put_verdict(std::FILE* file, int field, bool pass, const std::string& reason) {
    if (pass) {
        put_text(file, field, "Ｏ.Ｋ.");
    } else if (reason.empty()) {
        put_text(file, field, "ＯＵＴ");
    } else {
        put_text(file, field, ("ＯＵＴ（" + reason + "）").c_str());
    }
}

void put_text(std::FILE* file, int field, const char* text) {
    pdt_value(file, field, "%s", text);
}

void put_subtrahend(std::FILE* file, int field, const char* format, double value) {
    const std::string text = printed_number(format, value);
    const std::size_t minus = text.find('-');
    if (minus == std::string::npos) {
        pdt_value(file, field, format, value);
        return;
    }
    // A printed number with a minus is written from the minus on, in full-width parentheses,
    // fitted by in_field to the plain text's width.
    put_text(file, field, in_field("（" + text.substr(minus) + "）", static_cast<int>(text.size())).c_str());
}

}  // namespace kova::engine
