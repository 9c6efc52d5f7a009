// "DMMATOME.PDT" with its table form "D_MATOME.PFM": every force and moment acting on the improved body,
// the normal and the seismic case side by side, as the two ResultantRecords stand after the last case.
// The long form shows the vertical earth-pressure components and the side adhesion; the short form
// (BackfillVerticalOption not 0) leaves them out.
#include <string>
#include <vector>

#include "engines/common/generated_forms.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

// The print description is opened and closed under this name; the table form is written under
// kFormName.
constexpr const char kPdtName[] = "DMMATOME.PDT";
constexpr const char kFormName[] = "D_MATOME.PFM";

// Picks the alignment string passed with each table row; kValue covers every row that carries
// values.
enum class Align { kTitle, kHeader, kValue };
// What the short form does with a row: print it unchanged, leave it out, or print short_text (and
// short_border when set) instead.
enum class Short { kKeep, kOmit, kReplace };

using Slot = double ResultantRecord::*;

// For a value row, text is a format with two %12s slots, filled from the same member of the normal
// and the seismic record.
struct SummaryRow {
    Align align;
    const char* text;
    Slot slot;         // null: a row without values
    bool normal_dash;  // the normal case has no hydrodynamic force
    // Passed to TableForm::add_row unchanged, one per row.
    const char* border;
    Short short_form = Short::kKeep;
    const char* short_text = nullptr;    // kReplace: the row's text in the short form
    const char* short_border = nullptr;  // kReplace: its border, when it changes
};

// The title and header carry no slot, so their text is printed as it stands.
constexpr SummaryRow kTitle = {Align::kTitle, "外力計算結果のまとめ,@,@,@", nullptr, false, "0000,@,@,@"};
constexpr SummaryRow kHeader = {Align::kHeader, ",区    分,常 時,地 震 時", nullptr, false,
                                "1101,0111,1111,1111"};
constexpr SummaryRow kNote = {Align::kTitle, "（注）モーメントは改良地盤前趾下端まわりとする。,@,@,@",
                              nullptr, false, "0001,@,@,@"};

// Sub-rows of split_rows that follow a total with its body part and its unimproved-soil part; the
// leading comma leaves the caption column empty.
constexpr const char kWithout[] = ",   無改良土除く,%12s ,%12s ";
constexpr const char kOnly[] = ",   無改良土のみ,%12s ,%12s ";
// The short-form text of the passive horizontal row: its label drops the component wording, since
// the passive vertical row is left out there.
constexpr const char kPassiveShort[] = ", 受働土圧              ：Ｐ$SP$Z         (kN/m),%12s ,%12s ";

SummaryRow value(const char* text, Slot slot, const char* border, Short short_form = Short::kKeep,
                 const char* short_text = nullptr, const char* short_border = nullptr) {
    // normal_dash is false, so both cells come from the records.
    return {Align::kValue, text, slot, false, border, short_form, short_text, short_border};
}

SummaryRow hydrodynamic(const char* text, Slot slot, const char* border, Short short_form = Short::kKeep,
                        const char* short_text = nullptr) {
    // normal_dash is true, so the normal cell is always the dash whatever the record holds; a
    // hydrodynamic row never changes its border in the short form.
    return {Align::kValue, text, slot, true, border, short_form, short_text, nullptr};
}

// The summary with totals only; the first column spells a vertical caption one character per row,
// 合 and 力 beside the forces and モ, ｜, メ, ン, ト beside the moments.
std::vector<SummaryRow> block_rows() {
    using R = ResultantRecord;
    return {
        kTitle,
        kHeader,
        value(", 有効重量              ：ΣＷ$Si$Z       (kN/m),%12s ,%12s ", &R::eff_weight,
              "1011,1111,1111,1111"),
        value(", 地震時慣性力          ：ΣＨＫ$Si$Z     (kN/m),%12s ,%12s ", &R::inertia,
              "1010,1111,1111,1111"),
        value("合, 主働土圧の水平成分    ：Ｐ$SA$Z         (kN/m),%12s ,%12s ", &R::active_h,
              "1010,1011,1011,1011"),
        value(", 主働土圧の鉛直成分    ：Ｐ$SV$Z         (kN/m),%12s ,%12s ", &R::active_v,
              "1010,1110,1110,1110", Short::kOmit),
        value(", 残留水圧              ：Ｐ$SW$Z         (kN/m),%12s ,%12s ", &R::residual_water,
              "1010,1111,1111,1111"),
        hydrodynamic("力, 動水圧                ：Ｐ$SdW$Z        (kN/m),%12s ,%12s ", &R::hydrodynamic,
                     "1010,1111,1111,1111"),
        value(", 受働土圧の水平成分    ：Ｐ$SP$Z         (kN/m),%12s ,%12s ", &R::passive_h,
              "1010,1011,1011,1011", Short::kReplace, kPassiveShort, "1010,1111,1111,1111"),
        value(", 受働土圧の鉛直成分    ：Ｐ$SPhv$Z       (kN/m),%12s ,%12s ", &R::passive_v,
              "1010,1110,1110,1110", Short::kOmit),
        value(", その他の外力水平成分  ：Ｐ$SSA$Z        (kN/m),%12s ,%12s ", &R::other_h,
              "1010,1011,1011,1011"),
        value(", その他の外力鉛直成分  ：Ｐ$SSV$Z        (kN/m),%12s ,%12s ", &R::other_v,
              "1010,1110,1110,1110"),
        value(", 主働側側面付着力      ：Ｐ$SAV$Z        (kN/m),%12s ,%12s ", &R::adhesion_active,
              "1010,1111,1111,1111", Short::kOmit),
        value(", 受働側側面付着力      ：Ｐ$SPV$Z        (kN/m),%12s ,%12s ", &R::adhesion_passive,
              "1110,1111,1111,1111", Short::kOmit),
        value(", 有効重量              ：ΣＷ$Si$Z･x$Si$Z  (kN･m/m),%12s ,%12s ", &R::eff_weight_moment,
              "1011,1111,1111,1111"),
        value("モ, 地震時慣性力          ：ΣＨＫ$Si$Z･y$Si$Z(kN･m/m),%12s ,%12s ", &R::inertia_moment,
              "1010,1111,1111,1111"),
        value("｜, 主働土圧の水平成分    ：Ｐ$SA$Z･ｙ$SA$Z   (kN･m/m),%12s ,%12s ", &R::active_h_moment,
              "1010,1011,1011,1011"),
        value("メ, 主働土圧の鉛直成分    ：Ｐ$SV$Z･ｘ$SV$Z   (kN･m/m),%12s ,%12s ", &R::active_v_moment,
              "1010,1110,1110,1110", Short::kOmit),
        // Without the row above, the vertical caption モーメント moves up by one row.
        value("ン, 残留水圧              ：Ｐ$SW$Z･ｙ$SW$Z   (kN･m/m),%12s ,%12s ", &R::residual_water_moment,
              "1010,1111,1111,1111", Short::kReplace,
              "メ, 残留水圧              ：Ｐ$SW$Z･ｙ$SW$Z   (kN･m/m),%12s ,%12s "),
        hydrodynamic("ト, 動水圧                ：Ｐ$SdW$Z･ｙ$SW$Z  (kN･m/m),%12s ,%12s ",
                     &R::hydrodynamic_moment, "1010,1111,1111,1111", Short::kReplace,
                     "ン, 動水圧                ：Ｐ$SdW$Z･ｙ$SW$Z  (kN･m/m),%12s ,%12s "),
        value(", 受働土圧              ：Ｐ$SP$Z･ｙ$SP$Z   (kN･m/m),%12s ,%12s ", &R::passive_h_moment,
              "1010,1111,1111,1111", Short::kReplace,
              "ト, 受働土圧              ：Ｐ$SP$Z･ｙ$SP$Z   (kN･m/m),%12s ,%12s "),
        value(", その他の外力水平成分  ：Ｐ$SSA$Z･ｙ$SSA$Z (kN･m/m),%12s ,%12s ", &R::other_h_moment,
              "1010,1011,1011,1011"),
        value(", その他の外力鉛直成分  ：Ｐ$SSV$Z･ｘ$SSV$Z (kN･m/m),%12s ,%12s ", &R::other_v_moment,
              "1010,1110,1110,1110"),
        value(", 主働側側面付着力      ：Ｐ$SAV$Z･x    (kN･m/m),%12s ,%12s ", &R::adhesion_active_moment,
              "1110,1111,1111,1111", Short::kOmit),
        kNote,
    };
}

// The same rows as block_rows, but weight, inertia and their moments are each followed by the
// kWithout and kOnly sub-rows. The only replaced row here is passive_h, and every caption
// character stands above the rows the short form omits, so the captions need no shifting.
std::vector<SummaryRow> split_rows() {
    using R = ResultantRecord;
    return {
        kTitle,
        kHeader,
        value(", 有効重量              ：ΣＷ$Si$Z       (kN/m),%12s ,%12s ", &R::eff_weight,
              "1011,1011,1011,1011"),
        value(kWithout, &R::eff_weight_body, "1010,1010,1010,1010"),
        value(kOnly, &R::eff_weight_unimproved, "1010,1110,1110,1110"),
        value("合, 地震時慣性力          ：ΣＨＫ$Si$Z     (kN/m),%12s ,%12s ", &R::inertia,
              "1010,1010,1010,1010"),
        value(kWithout, &R::inertia_body, "1010,1010,1010,1010"),
        value(kOnly, &R::inertia_unimproved, "1010,1110,1110,1110"),
        value("力, 主働土圧の水平成分    ：Ｐ$SA$Z         (kN/m),%12s ,%12s ", &R::active_h,
              "1010,1011,1011,1011"),
        value(", 主働土圧の鉛直成分    ：Ｐ$SV$Z         (kN/m),%12s ,%12s ", &R::active_v,
              "1010,1110,1110,1110", Short::kOmit),
        value(", 残留水圧              ：Ｐ$SW$Z         (kN/m),%12s ,%12s ", &R::residual_water,
              "1010,1111,1111,1111"),
        hydrodynamic(", 動水圧                ：Ｐ$SdW$Z        (kN/m),%12s ,%12s ", &R::hydrodynamic,
                     "1010,1111,1111,1111"),
        value(", 受働土圧の水平成分    ：Ｐ$SP$Z         (kN/m),%12s ,%12s ", &R::passive_h,
              "1010,1011,1011,1011", Short::kReplace, kPassiveShort, "1010,1111,1111,1111"),
        value(", 受働土圧の鉛直成分    ：Ｐ$SPhv$Z       (kN/m),%12s ,%12s ", &R::passive_v,
              "1010,1110,1110,1110", Short::kOmit),
        value(", その他の外力水平成分  ：Ｐ$SSA$Z        (kN/m),%12s ,%12s ", &R::other_h,
              "1010,1011,1011,1011"),
        value(", その他の外力鉛直成分  ：Ｐ$SSV$Z        (kN/m),%12s ,%12s ", &R::other_v,
              "1010,1110,1110,1110"),
        value(", 主働側側面付着力      ：Ｐ$SAV$Z        (kN/m),%12s ,%12s ", &R::adhesion_active,
              "1010,1111,1111,1111", Short::kOmit),
        value(", 受働側側面付着力      ：Ｐ$SPV$Z        (kN/m),%12s ,%12s ", &R::adhesion_passive,
              "1110,1111,1111,1111", Short::kOmit),
        value(", 有効重量              ：ΣＷ$Si$Z･x$Si$Z  (kN･m/m),%12s ,%12s ", &R::eff_weight_moment,
              "1011,1011,1011,1011"),
        value(kWithout, &R::eff_weight_body_moment, "1010,1010,1010,1010"),
        value("モ,   無改良土のみ,%12s ,%12s ", &R::eff_weight_unimproved_moment, "1010,1110,1110,1110"),
        value("｜, 地震時慣性力          ：ΣＨＫ$Si$Z･y$Si$Z(kN･m/m),%12s ,%12s ", &R::inertia_moment,
              "1010,1011,1011,1011"),
        value("メ,   無改良土除く,%12s ,%12s ", &R::inertia_body_moment, "1010,1010,1010,1010"),
        value("ン,   無改良土のみ,%12s ,%12s ", &R::inertia_unimproved_moment, "1010,1110,1110,1110"),
        value("ト, 主働土圧の水平成分    ：Ｐ$SA$Z･ｙ$SA$Z   (kN･m/m),%12s ,%12s ", &R::active_h_moment,
              "1010,1011,1011,1011"),
        value(", 主働土圧の鉛直成分    ：Ｐ$SV$Z･ｘ$SV$Z   (kN･m/m),%12s ,%12s ", &R::active_v_moment,
              "1010,1110,1110,1110", Short::kOmit),
        value(", 残留水圧              ：Ｐ$SW$Z･ｙ$SW$Z   (kN･m/m),%12s ,%12s ", &R::residual_water_moment,
              "1010,1111,1111,1111"),
        hydrodynamic(", 動水圧                ：Ｐ$SdW$Z･ｙ$SW$Z  (kN･m/m),%12s ,%12s ",
                     &R::hydrodynamic_moment, "1010,1111,1111,1111"),
        value(", 受働土圧              ：Ｐ$SP$Z･ｙ$SP$Z   (kN･m/m),%12s ,%12s ", &R::passive_h_moment,
              "1010,1111,1111,1111"),
        value(", その他の外力水平成分  ：Ｐ$SSA$Z･ｙ$SSA$Z (kN･m/m),%12s ,%12s ", &R::other_h_moment,
              "1010,1011,1011,1011"),
        value(", その他の外力鉛直成分  ：Ｐ$SSV$Z･ｘ$SSV$Z (kN･m/m),%12s ,%12s ", &R::other_v_moment,
              "1010,1110,1110,1110"),
        value(", 主働側側面付着力      ：Ｐ$SAV$Z･x    (kN･m/m),%12s ,%12s ", &R::adhesion_active_moment,
              "1110,1111,1111,1111", Short::kOmit),
        kNote,
    };
}

// 12 characters: a dash line for a slot of exactly 0.0, else the value to 3 decimals.
std::string cell(double v) {
    // An exact 0.0 prints the dash, so a zero force and a force the case does not have look alike;
    // e.g. 12.5 prints as "      12.500".
    if (v == 0.0) return " ───── ";
    return form_text(" %11.3lf", v);
}

// Title, header and value rows each get their own alignment string, handed to TableForm unchanged.
const char* alignment(Align a) {
    switch (a) {
        case Align::kTitle:
            return "2,@,@,@";
        case Align::kHeader:
            return "3,3,3,3";
        default:
            return "3,2,1,1";
    }
}

void write_summary(HemironRun& run, const std::vector<SummaryRow>& rows) {
    // BackfillVerticalOption 0 gives the long form; any other value gives the short one.
    const bool long_form = design.cst_value.BackfillVerticalOption == 0;
    std::FILE* pdt = open_print_description(kPdtName);
    put_line(pdt, "外力計算結果のまとめ");
    // The run date, time and file title of the design head the page.
    write_pdt_header_right15(pdt, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    // One entry for each of the four columns that every row text and border splits into at its
    // commas.
    TableForm form(pdt, kFormName, {4, 44, 14, 14});
    for (const SummaryRow& row : rows) {
        const char* text = row.text;
        const char* border = row.border;
        // kOmit is checked first, so an omitted row never reaches the replacement below.
        if (!long_form && row.short_form == Short::kOmit) continue;
        if (!long_form && row.short_form == Short::kReplace) {
            text = row.short_text;
            // A kReplace row without short_border keeps its long-form border.
            if (row.short_border) border = row.short_border;
        }
        // A row without a slot has no %12s, so its text goes out without formatting.
        if (!row.slot) {
            form.add_row(alignment(row.align), text, border);
            continue;
        }
        // The slot is a pointer to member, so one row reads the same field from the normal and the
        // seismic record.
        const std::string normal =
            row.normal_dash ? cell(0.0) : cell(run.cal_ans.first.record[kNormalCase].*row.slot);
        const std::string seismic = cell(run.cal_ans.first.record[kSeismicCase].*row.slot);
        // text is used as the format, with the two 12-character cells as its string arguments.
        form.add_row(alignment(row.align), form_text(text, normal.c_str(), seismic.c_str()), border);
    }
    form.close();
    close_print_description(pdt, kPdtName);
}

}  // namespace

// Totals only; the body and unimproved parts are not shown.
void write_force_summary(HemironRun& run) {
    write_summary(run, block_rows());
}

// The same summary with the body and unimproved parts of weight, inertia and their moments under
// each total.
void write_force_summary_split(HemironRun& run) {
    write_summary(run, split_rows());
}

}  // namespace kova::engine
