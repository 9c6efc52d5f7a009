/*
 * Checks the toe pressure of both load cases. check_toe_pressure gathers q1, the sea-side
 * overburden, K0, the restraint option and each case's base bearing into a ToePressureInput.
 * compute_toe_pressure turns that into P and σ, and write_toe_pressure_report prints each computed
 * case. σ and its verdict then go into the run's internal results, the check summary and the row
 * state. A base that does not bear leaves σ not computed and its row marked not computable, with
 * the reason.
 */
#include "engines/questal/toe_pressure_check.h"

#include <algorithm>
#include <memory>

#include "engines/common/check_summary.h"
#include "engines/common/earth_pressure_state.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/not_computable.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"

namespace kova::engine {

namespace {

const char* const kToePressure = "改良地盤の端趾圧 σ";
const char* const kRestraint = "端趾部の側方拘束圧 Ｐ";

// Terms per report line; three lines hold them, and any term past the twelfth stays on the third.
constexpr int kTermsPerText = 4;

std::array<std::string, 3> term_texts(const SeaOverburden& o) {
    std::array<std::string, 3> text;
    int k = 0;
    for (const OverburdenTerm& term : o.terms) {
        std::string& into = text[std::min(k / kTermsPerText, 2)];
        // Only the very first term goes without "+", so a continued line starts with one.
        into += form_text(k == 0 ? "%6.3lfx%6.3lf" : "+%6.3lfx%6.3lf", term.gamma_sub, term.thickness);
        ++k;
    }
    int count = static_cast<int>(o.terms.size());
    int total_in = count <= kTermsPerText ? 0 : count <= 2 * kTermsPerText ? 1 : 2;
    text[total_in] += form_text(" ＝ %8.3lfkN/㎡", o.sum);
    return text;
}

}  // namespace

ToePressureResult compute_toe_pressure(const ToePressureInput& in) {
    ToePressureResult t;
    t.term_text = term_texts(in.overburden);
    // P = K0 × overburden to 0.001; an overburden of 40 kN/m2 with K0 0.5 gives P = 20.
    t.p = round_to_unit(in.overburden.sum * in.k0, 0.001, 0);
    // Options other than 0 and 1 take the passive intensity instead.
    if (in.option != 0 && in.option != 1) t.p = in.passive_p;
    for (int c = 0; c < 2; ++c) {
        if (in.bearing[c] != BaseBearing::bears) {
            t.sigma[c] = kResultNotComputed;
            t.out[c] = true;
            t.reason[c] = base_bearing_reason(in.bearing[c]);
            continue;
        }
        // Option 1 has no restraint, so σ is q1 itself; otherwise a q1 of 250 less a P of 20 gives
        // σ = 230.
        t.sigma[c] = in.option == 1 ? in.q1[c] : in.q1[c] - t.p;
        t.out[c] = !meets_row_limit(t.sigma[c], in.allowable[c], kToePressureRow);
    }
    return t;
}

void write_toe_pressure_report(std::FILE* f, int c, const ToePressureInput& in, const ToePressureResult& t) {
    put_line(f, c == 0 ? "改良地盤の端趾圧      〈常  時〉" : "改良地盤の端趾圧      〈地震時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    // Only a base that does not bear fails for a reason its numbers do not show.
    auto verdict = [&] {
        if (!t.out[c]) {
            pdt_value(f, 3, "%s", "Ｏ.Ｋ.");
        } else if (t.reason[c].empty()) {
            pdt_value(f, 3, "%s", "ＯＵＴ");
        } else {
            pdt_value(f, 3, "ＯＵＴ（%s）", t.reason[c].c_str());
        }
    };
    // A base that does not bear gets its own template, with only the allowable stress and the
    // verdict.
    if (in.bearing[c] != BaseBearing::bears) {
        pdt_template(f, 1, "JJ_TAN04.PFM");
        pdt_value(f, 2, "%s", limit_text(in.allowable[c], 8, 3).c_str());
        verdict();
        return;
    }
    // Option 0 also prints the overburden terms, K0 and their sum; every option except 1 prints P.
    pdt_template(f, 1, in.option == 0 ? "JJ_TAN02.PFM" : in.option == 1 ? "JJ_TAN01.PFM" : "JJ_TAN03.PFM");
    pdt_value(f, 0, "%8.3lf", in.q1[c]);
    if (in.option == 0) {
        pdt_value(f, 30, "%s", t.term_text[0].c_str());
        pdt_value(f, 31, "%s", t.term_text[1].c_str());
        pdt_value(f, 32, "%s", t.term_text[2].c_str());
        pdt_value(f, 10, "%s", limit_text(in.k0, 4, 1).c_str());
        pdt_value(f, 11, "%8.3lf", in.overburden.sum);
    }
    if (in.option != 1) pdt_value(f, 12, "%8.3lf", t.p);
    std::string sigma = checked_value_text(t.sigma[c], 8);
    std::string allowable = limit_text(in.allowable[c], 8, 3);
    // Both the sign and the printed numbers come from the same printed texts.
    int order = printed_order(sigma, allowable);
    pdt_value(f, 13, "%s", sigma.c_str());
    pdt_value(f, 1, "%s", report_sign(order, kToePressureRow).c_str());
    pdt_value(f, 2, "%s", allowable.c_str());
    verdict();
}

void check_toe_pressure(QuestalRun& run) {
    const ResultantsSecondStage& stage = run.cal_ans.third.second;
    ToePressureInput in;
    in.overburden =
        sea_overburden(stage.sea_layers, stage.sea_layer_cnt, design.soil_layer[kPassiveSide][0].top);
    in.k0 = design.cst_value.RestPressureCoefficient;
    in.option = design.cst_value.ToeRestraintOption;
    if (in.option != 0 && in.option != 1) {
        auto state = std::make_unique<EarthPressureState>();
        read_dat_prn(0, *state);
        // Row m - 1 is the base itself; the bottom of the row above it lies at the base level.
        int m = state->sea_row_cnt;
        // With fewer than two rows there is no row above the base, and the check is refused; with
        // 5 rows P is read from row 3.
        if (m < 2) refuse_not_computable(kRestraint);
        in.passive_p = state->passive_results[m - 2].p_h[1];
    }
    for (int c = 0; c < 2; ++c) {
        in.q1[c] = run.cal_ans.third.external.ground_reaction[c][0];
        in.bearing[c] = run.bearing[c];
        in.allowable[c] = design.allow_stress[kAllowCompressive][c];
    }
    ToePressureResult t = compute_toe_pressure(in);

    // Both cases are computed, but only computed_cases() of them are reported and stored.
    for (int c = 0; c < computed_cases(); ++c) {
        checked_value(t.sigma[c], kToePressure);
        const char* name = c == 0 ? "DM007TAN.PDT" : "DM107TAN.PDT";
        std::FILE* f = open_print_description(name);
        write_toe_pressure_report(f, c, in, t);
        close_print_description(f, name);

        run.cal_ans.internal.toe_pressure[c] = t.sigma[c];
        set_check_row(run.check_summary[c], kToePressureRow, {t.sigma[c], in.allowable[c], t.out[c] ? 1 : 0});
        RowState& row = run.row_state[c][kToePressureRow];
        // Only a base that does not bear changes the row's note; the other rows keep the state
        // they had.
        if (in.bearing[c] != BaseBearing::bears) {
            row.note = RowNote::not_computable;
            row.reason = t.reason[c];
        }
    }
}

}  // namespace kova::engine
