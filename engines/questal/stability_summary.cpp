#include "engines/questal/stability_summary.h"

#include <span>

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"

namespace kova::engine {

namespace {

enum class Slot { value, limit };

struct ValueField {
    int field;
    const char* format;
    Slot slot;
    int index;
};

struct VerdictField {
    int field;
    int flag;
};

struct SignField {
    int field;
    int flag;
    const char* failed;  // the sign when the flag is set
    const char* passed;
};

struct SummaryLayout {
    const char* template_name;
    std::span<const ValueField> values;
    std::span<const VerdictField> verdicts;
    std::span<const SignField> signs;
    int seismic_sign_shift;
};

// The seismic value and verdict fields lie 23 above the normal ones.
constexpr int kSeismicShift = 23;

constexpr ValueField kBlockValues[] = {
    {0, "%8.3lf", Slot::value, 0},  {1, "%4.1lf", Slot::limit, 0},  {3, "%8.3lf", Slot::value, 1},
    {4, "%4.1lf", Slot::limit, 1},  {6, "%8.3lf", Slot::value, 2},  {7, "%8.3lf", Slot::limit, 2},
    {9, "%8.3lf", Slot::value, 3},  {10, "%5.0lf", Slot::limit, 3}, {12, "%8.3lf", Slot::value, 4},
    {13, "%5.0lf", Slot::limit, 4},
};
constexpr ValueField kWallValues[] = {
    {0, "%8.3lf", Slot::value, 0},  {1, "%4.1lf", Slot::limit, 0},  {3, "%8.3lf", Slot::value, 1},
    {4, "%4.1lf", Slot::limit, 1},  {6, "%8.3lf", Slot::value, 2},  {7, "%8.3lf", Slot::limit, 2},
    {9, "%8.3lf", Slot::value, 3},  {10, "%5.0lf", Slot::limit, 3}, {12, "%8.3lf", Slot::value, 4},
    {13, "%5.0lf", Slot::limit, 4}, {15, "%8.3lf", Slot::value, 5}, {16, "%5.0lf", Slot::limit, 4},
    {19, "%8.3lf", Slot::value, 7}, {20, "%8.3lf", Slot::value, 8}, {18, "%8.3lf", Slot::value, 6},
    {21, "%4.1lf", Slot::limit, 5},
};
constexpr ValueField kCircleValues[] = {
    {0, "%8.3lf", Slot::value, 0}, {1, "%4.1lf", Slot::limit, 0},  {3, "%8.3lf", Slot::value, 1},
    {4, "%4.1lf", Slot::limit, 1}, {6, "%8.3lf", Slot::value, 2},  {7, "%8.3lf", Slot::limit, 2},
    {9, "%8.3lf", Slot::value, 9}, {10, "%5.0lf", Slot::limit, 6},
};

constexpr VerdictField kBlockVerdicts[] = {{2, 0}, {5, 1}, {8, 2}, {11, 3}, {14, 4}};
constexpr VerdictField kWallVerdicts[] = {{2, 0}, {5, 1}, {8, 2}, {11, 3}, {14, 4}, {17, 5}, {22, 6}};
constexpr VerdictField kCircleVerdicts[] = {{2, 0}, {5, 1}, {8, 2}, {11, 7}};

// A safety factor fails below its limit, a stress above it.
constexpr const char* kBelow = "＜";
constexpr const char* kAtLeast = "≧";
constexpr const char* kAtMost = "≦";
constexpr const char* kAbove = "＞";

constexpr SignField kBlockSigns[] = {
    {40, 0, kBelow, kAtLeast}, {41, 1, kBelow, kAtLeast}, {42, 2, kAtLeast, kBelow},
    {43, 3, kAtLeast, kBelow}, {44, 4, kAtLeast, kBelow},
};
constexpr SignField kWallSigns[] = {
    {50, 0, kBelow, kAtLeast}, {51, 1, kBelow, kAtLeast}, {52, 2, kAtLeast, kBelow},
    {53, 3, kAtLeast, kBelow}, {54, 4, kAtLeast, kBelow}, {55, 5, kAtLeast, kBelow},
    {56, 6, kBelow, kAtLeast},
};
constexpr SignField kCircleSigns[] = {
    {40, 0, kBelow, kAtLeast},
    {41, 1, kBelow, kAtLeast},
    {42, 2, kAtLeast, kBelow},
    {43, 7, kAbove, kAtMost},
};

SummaryLayout layout(SummaryForm form) {
    switch (form) {
        case SummaryForm::wall:
            return {"CAL_ANS2.PFM", kWallValues, kWallVerdicts, kWallSigns, 7};
        case SummaryForm::circle:
            return {"CAL_ANS3.PFM", kCircleValues, kCircleVerdicts, kCircleSigns, 5};
        case SummaryForm::block:
        default:
            return {"CAL_ANS1.PFM", kBlockValues, kBlockVerdicts, kBlockSigns, 5};
    }
}

void write_case(std::FILE* f, const SummaryLayout& l, const CheckSummary& s, int field_shift,
                int sign_shift) {
    for (const ValueField& v : l.values) {
        double x = v.slot == Slot::value ? s.value[v.index] : s.limit[v.index];
        pdt_value(f, v.field + field_shift, v.format, x);
    }
    for (const VerdictField& v : l.verdicts)
        pdt_value(f, v.field + field_shift, "%s", s.flag[v.flag] ? "OUT" : "");
    for (const SignField& g : l.signs)
        pdt_value(f, g.field + sign_shift, " %s", s.flag[g.flag] ? g.failed : g.passed);
}

int write_summary_file(QuestalRun& run, SummaryForm form) {
    const char* name = "DMMCALAS.PDT";
    std::FILE* f = open_print_description(name);
    write_stability_summary_lines(f, form, run.check_summary, design.seismic_sw != 0);
    close_print_description(f, name);
    return 0;
}

}  // namespace

void write_stability_summary_lines(std::FILE* f, SummaryForm form, const CheckSummary cases[2],
                                   bool seismic) {
    SummaryLayout l = layout(form);
    put_line(f, "安定計算結果            ");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    pdt_template(f, 1, l.template_name);
    write_case(f, l, cases[0], 0, 0);
    if (seismic) {
        write_case(f, l, cases[1], kSeismicShift, l.seismic_sign_shift);
    } else {
        for (const ValueField& v : l.values) pdt_value(f, v.field + kSeismicShift, "%s", "");
    }
}

int write_stability_summary(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::block);
}

int write_stability_summary_wall(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::wall);
}

int write_stability_summary_circle(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::circle);
}

}  // namespace kova::engine
