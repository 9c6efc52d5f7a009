/*
 * Writes the stability summary page. For the chosen form, layout supplies the report template, the
 * value fields and the check rows. write_case turns each check row of one load case into texts
 * with row_texts and prints them into the value, verdict and sign fields. Values and verdicts of
 * the seismic case sit 23 fields above the normal ones, and its signs move by the form's own
 * shift. The three public writers differ only in the form they pass; each opens, fills and closes
 * "DMMCALAS.PDT" from the run's check summary and row states.
 */
#include "engines/questal/stability_summary.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/resultants_stage3.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "verdict_table/row_comparison.h"

namespace kova::engine {

namespace {

// What a value field of the report prints: the row's value, its limit, or one of the two elevations
// of the pull-out row.
enum class Slot { value, limit, elevation1, elevation2 };

// One value field of the page. It holds the field number in the normal case and the printf format,
// which also gives row_texts the width and decimals. It also holds what the field prints and for
// which check row.
struct ValueField {
    int field;
    const char* format;
    Slot slot;
    CheckRow row;  // the row of the check summary
};

// One check row of a case: the row of the check summary it shows, its verdict field and its sign field;
// the signs are the verdict table's (row_comparison.h).
struct SummaryRow {
    CheckRow row;
    int verdict_field;
    int sign_field;
};

// Everything that differs between the three templates. seismic_sign_shift moves the sign fields of
// the seismic case, which do not follow kSeismicShift.
struct SummaryLayout {
    const char* template_name;
    std::span<const ValueField> values;
    std::span<const SummaryRow> rows;
    int seismic_sign_shift;
};

// The seismic value and verdict fields lie 23 above the normal ones.
constexpr int kSeismicShift = 23;

// A check row's value field sits at a multiple of 3, its limit right after and its verdict
// (kBlockRows) after that. For sliding these are 0, 1 and 2 in the normal case and 23, 24 and 25
// in the seismic one.
constexpr ValueField kBlockValues[] = {
    {0, "%8.3lf", Slot::value, kSlidingRow},        {1, "%4.1lf", Slot::limit, kSlidingRow},
    {3, "%8.3lf", Slot::value, kOverturningRow},    {4, "%4.1lf", Slot::limit, kOverturningRow},
    {6, "%8.3lf", Slot::value, kGroundReactionRow}, {7, "%8.3lf", Slot::limit, kGroundReactionRow},
    {9, "%8.3lf", Slot::value, kToePressureRow},    {10, "%5.0lf", Slot::limit, kToePressureRow},
    {12, "%8.3lf", Slot::value, kShearRow},         {13, "%5.0lf", Slot::limit, kShearRow},
};
// The pull-out row breaks the pattern: value 18, elevations 19 and 20, limit 21 and verdict 22.
// Entries are printed in this order, so the elevations go out before the value.
constexpr ValueField kWallValues[] = {
    {0, "%8.3lf", Slot::value, kSlidingRow},         {1, "%4.1lf", Slot::limit, kSlidingRow},
    {3, "%8.3lf", Slot::value, kOverturningRow},     {4, "%4.1lf", Slot::limit, kOverturningRow},
    {6, "%8.3lf", Slot::value, kGroundReactionRow},  {7, "%8.3lf", Slot::limit, kGroundReactionRow},
    {9, "%8.3lf", Slot::value, kToePressureRow},     {10, "%5.0lf", Slot::limit, kToePressureRow},
    {12, "%8.3lf", Slot::value, kShearRow},          {13, "%5.0lf", Slot::limit, kShearRow},
    {15, "%8.3lf", Slot::value, kShortWallShearRow}, {16, "%5.0lf", Slot::limit, kShortWallShearRow},
    {19, "%8.3lf", Slot::elevation1, kPullOutRow},   {20, "%8.3lf", Slot::elevation2, kPullOutRow},
    {18, "%8.3lf", Slot::value, kPullOutRow},        {21, "%4.1lf", Slot::limit, kPullOutRow},
};
constexpr ValueField kCircleValues[] = {
    {0, "%8.3lf", Slot::value, kSlidingRow},        {1, "%4.1lf", Slot::limit, kSlidingRow},
    {3, "%8.3lf", Slot::value, kOverturningRow},    {4, "%4.1lf", Slot::limit, kOverturningRow},
    {6, "%8.3lf", Slot::value, kGroundReactionRow}, {7, "%8.3lf", Slot::limit, kGroundReactionRow},
    {9, "%8.3lf", Slot::value, kInternalStressRow}, {10, "%5.0lf", Slot::limit, kInternalStressRow},
};

// Sign fields of the block form; with a seismic shift of 5 the seismic sliding sign goes to field
// 45.
constexpr SummaryRow kBlockRows[] = {
    {kSlidingRow, 2, 40},      {kOverturningRow, 5, 41}, {kGroundReactionRow, 8, 42},
    {kToePressureRow, 11, 43}, {kShearRow, 14, 44},
};
// The wall form's signs start at 50 and shift by 7, so the seismic pull-out sign lands in field
// 63.
constexpr SummaryRow kWallRows[] = {
    {kSlidingRow, 2, 50},      {kOverturningRow, 5, 51}, {kGroundReactionRow, 8, 52},
    {kToePressureRow, 11, 53}, {kShearRow, 14, 54},      {kShortWallShearRow, 17, 55},
    {kPullOutRow, 22, 56},
};
// The circle form shares the block form's field numbers for its first three rows; internal stress
// takes the slots 9 to 11 and sign 43.
constexpr SummaryRow kCircleRows[] = {
    {kSlidingRow, 2, 40},
    {kOverturningRow, 5, 41},
    {kGroundReactionRow, 8, 42},
    {kInternalStressRow, 11, 43},
};

// Any form other than wall or circle falls back to the block template.
SummaryLayout layout(SummaryForm form) {
    switch (form) {
        case SummaryForm::wall:
            return {"CAL_ANS2.PFM", kWallValues, kWallRows, 7};
        case SummaryForm::circle:
            return {"CAL_ANS3.PFM", kCircleValues, kCircleRows, 5};
        case SummaryForm::block:
        default:
            return {"CAL_ANS1.PFM", kBlockValues, kBlockRows, 5};
    }
}

// The width and decimals of a format "%W.Dlf".
void format_size(const char* format, int& width, int& decimals) {
    // Zeroed first, so a format that does not match leaves 0 and 0. The "%%" in the scan pattern
    // matches the literal '%', so "%5.0lf" gives width 5 and decimals 0.
    width = decimals = 0;
    std::sscanf(format, "%%%d.%dlf", &width, &decimals);
}

// What one row of a case prints in its fields.
struct RowTexts {
    std::string value, limit, elevation[2], sign, verdict;
};

const char* const kNone = "―";
const char* const kNotComputed = "算定できません";

// Builds the texts of one check row from its summary entry and from how it came about. Each row of
// l.rows needs both a value and a limit field in l.values, because their formats are read through
// the pointers without a null check.
RowTexts row_texts(const SummaryLayout& l, const CheckSummary& s, const SummaryRow& check,
                   const RowState& state) {
    const CheckRow row = check.row;
    const ValueField* value = nullptr;
    const ValueField* limit = nullptr;
    std::vector<const ValueField*> elevations;
    for (const ValueField& v : l.values) {
        if (v.row != row) continue;
        if (v.slot == Slot::value) value = &v;
        if (v.slot == Slot::limit) limit = &v;
        if (v.slot == Slot::elevation1 || v.slot == Slot::elevation2) elevations.push_back(&v);
    }
    int vw = 0, vd = 0, lw = 0, ld = 0;
    format_size(value->format, vw, vd);
    format_size(limit->format, lw, ld);
    const CheckRowView shown = check_row(s, row);
    double v = shown.value, lim = shown.limit;
    bool failed = shown.flag != 0;
    RowTexts t;
    // Only the pull-out row has elevation fields. Both print when the row was computed and only
    // the first when nothing acts; otherwise each gets a dash in a field of 8.
    for (const ValueField* e : elevations) {
        const bool first = e->slot == Slot::elevation1;
        // Where nothing pulls the soil out the short-wall bottom stands, but no level gave a least factor.
        const bool shown_elevation =
            state.note == RowNote::computed || (state.note == RowNote::nothing_acts && first);
        t.elevation[first ? 0 : 1] =
            shown_elevation ? printed_number(e->format, first ? shown.elevation1 : shown.elevation2)
                            : in_field(kNone, 8);
    }
    // Each note other than computed returns early with no sign. not_made prints dashes and "検討なし",
    // and the two not-computable notes print the not-computed text with "OUT".
    switch (state.note) {
        case RowNote::not_made:
            t.value = in_field(kNone, vw);
            t.limit = in_field(kNone, lw);
            t.sign = kNone;
            t.verdict = state.reason.empty() ? "検討なし" : "検討なし " + state.reason;
            return t;
        case RowNote::not_completed:
        case RowNote::not_computable:
            t.value = kNotComputed;
            // The limit still prints when it was computed; only kResultNotComputed turns it into a
            // dash.
            t.limit = lim == kResultNotComputed ? in_field(kNone, lw) : limit_text(lim, lw, ld);
            t.verdict = state.reason.empty() ? "OUT" : "OUT " + state.reason;
            return t;
        case RowNote::nothing_acts:
            t.value = in_field(kNone, vw);
            t.limit = limit_text(lim, lw, ld);
            // Nothing acting is no failure: the verdict is the reason alone, and may be empty.
            t.verdict = state.reason;
            return t;
        case RowNote::limit_not_computable:
            t.value = checked_value_text(v, vw);
            t.limit = kNotComputed;
            t.verdict = "OUT " + state.reason;
            return t;
        case RowNote::computed:
            break;
    }
    t.value = checked_value_text(v, vw);
    t.limit = limit_text(lim, lw, ld);
    // The printed texts are compared rather than the raw doubles, so the sign and the verdict
    // agree with the digits on the page.
    int order = printed_order(t.value, t.limit);
    const RowComparison& comparison = kRowComparisons[row];
    t.sign = row_sign(row, order);
    if (!failed) return t;
    t.verdict = "OUT";
    // The numbers show the failure themselves.
    if (comparison.at_least ? order < 0 : order > 0) return t;
    // When the printed order does not show the failure, the verdict needs a reason: the row's own,
    // or else the magnitude line built below.
    std::string reason = state.reason;
    // A shear stress acting the other way fails by its magnitude.
    if (reason.empty() && comparison.magnitude && v < 0.0) {
        // The magnitude −v is printed against the limit, and the limit is formatted at width 1
        // rather than its field width.
        std::string trimmed = checked_value_text(-v);
        std::string bound = limit_text(lim, 1, ld);
        reason = std::string(comparison.magnitude) + " ＝ " + trimmed + " ＞ " + bound;
    }
    if (!reason.empty()) t.verdict += " " + reason;
    return t;
}

// Writes one load case in a fixed order: the texts of each check row first, then every value
// field, then the verdict fields, then the sign fields, each sign after a space. field_shift moves
// the value and verdict fields; sign_shift moves only the sign fields.
void write_case(std::FILE* f, const SummaryLayout& l, const CheckSummary& s,
                const RowState (&states)[kCheckRows], int field_shift, int sign_shift) {
    RowTexts rows[kCheckRows];
    for (const SummaryRow& c : l.rows) rows[c.row] = row_texts(l, s, c, states[c.row]);
    for (const ValueField& v : l.values) {
        const RowTexts& t = rows[v.row];
        const std::string& text = v.slot == Slot::value        ? t.value
                                  : v.slot == Slot::limit      ? t.limit
                                  : v.slot == Slot::elevation1 ? t.elevation[0]
                                                               : t.elevation[1];
        pdt_value(f, v.field + field_shift, "%s", text.c_str());
    }
    for (const SummaryRow& c : l.rows)
        pdt_value(f, c.verdict_field + field_shift, "%s", rows[c.row].verdict.c_str());
    for (const SummaryRow& c : l.rows)
        pdt_value(f, c.sign_field + sign_shift, " %s", rows[c.row].sign.c_str());
}

void write_summary_file(QuestalRun& run, SummaryForm form) {
    const char* name = "DMMCALAS.PDT";
    std::FILE* f = open_print_description(name);
    // The seismic case is printed only when design.seismic_sw is nonzero.
    write_stability_summary_lines(f, form, run.check_summary, design.seismic_sw != 0, run.row_state);
    close_print_description(f, name);
}

}  // namespace

void write_stability_summary_lines(std::FILE* f, SummaryForm form, const CheckSummary cases[2], bool seismic,
                                   const RowState (*states)[kCheckRows]) {
    // Used when states is null; it is zero-initialized once and never written.
    static const RowState computed[2][kCheckRows];
    if (!states) states = computed;
    SummaryLayout l = layout(form);
    put_line(f, "安定計算結果            ");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    pdt_template(f, 1, l.template_name);
    write_case(f, l, cases[0], states[0], 0, 0);
    if (seismic) {
        write_case(f, l, cases[1], states[1], kSeismicShift, l.seismic_sign_shift);
    } else {
        // Without a seismic case, each of its value fields is written empty; the seismic verdict
        // and sign fields are not written at all.
        for (const ValueField& v : l.values) pdt_value(f, v.field + kSeismicShift, "%s", "");
    }
}

void write_stability_summary(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::block);
}

void write_stability_summary_wall(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::wall);
}

void write_stability_summary_circle(QuestalRun& run) {
    return write_summary_file(run, SummaryForm::circle);
}

}  // namespace kova::engine
