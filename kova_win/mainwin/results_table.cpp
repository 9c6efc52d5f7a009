#include "kova_win/mainwin/results_table.h"

#include <cmath>

#include "kova_win/forms/control_numbers.h"

namespace kova {
namespace {

const char* const kNone = "－";

struct RowRule {
    int record;          // 0-based record of the summary
    const char* passed;  // sign when the check passed
    const char* failed;
    bool magnitude = false;  // a shear stress acts either way: its magnitude stands against the limit
};

}  // namespace

ResultsTable BuildResultsTable(const CheckSummary* summary, int improve_type, int seismic_sw) {
    ResultsTable t;
    if (!summary) return t;

    const bool circles = improve_type == 2;
    const RowRule rules[7] = {
        {0, "≧", "＜"},       {1, "≧", "＜"},
        {2, "＜", "≧"},       circles ? RowRule{7, "≦", "＞"} : RowRule{3, "＜", "≧"},
        {4, "＜", "≧", true}, {5, "＜", "≧", true},
        {6, "≧", "＜"},
    };
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 7; ++r) {
            const CheckRecord& rec = (*summary)[c][rules[r].record];
            const double shown = rules[r].magnitude ? std::fabs(rec.value) : rec.value;
            t.value[r][c] = format_pattern(shown, "###0.000") + " " +
                            (rec.flag == 0 ? rules[r].passed : rules[r].failed) + " " +
                            format_pattern(rec.limit, "###0.000");
            t.verdict[r][c] = (*summary)[c][r].flag == 0 ? "○" : "×";
        }
        if (circles) t.verdict[3][c] = (*summary)[c][7].flag == 0 ? "○" : "×";
    }

    if (seismic_sw == 0)
        for (int r = 0; r < 7; ++r) t.value[r][1] = t.verdict[r][1] = kNone;
    auto strike = [&t](std::initializer_list<int> rows) {
        for (int r : rows)
            for (int c = 0; c < 2; ++c) t.value[r][c] = t.verdict[r][c] = kNone;
    };
    if (improve_type == 0) {
        t.label7 = "せん断";
        t.label8 = t.label12 = kNone;
        strike({5, 6});
    } else if (circles) {
        t.label6 = "内部応力";
        t.label7 = t.label8 = t.label12 = kNone;
        strike({4, 5, 6});
    }
    return t;
}

}  // namespace kova
