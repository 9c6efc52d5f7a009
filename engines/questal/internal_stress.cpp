/*
 * Checks the internal stress of the improved body for each computed load case.
 * compute_internal_stress takes the case's check point from the shared design data and runs the
 * spread-load, shear-plane and wall-pressure steps. Only after those steps does it read P and the
 * spread load from run.shear_check_data; it then divides the larger of P' and q1 by the
 * improvement ratio. run_internal_stress_check drives this for each case, prints one report file
 * per case and stores sigma, the summary row and the row note.
 */
#include "engines/questal/internal_stress.h"

#include <cmath>

#include "design_record/improved_body_extent.h"
#include "engines/common/check_summary.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/not_computable.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/shear_block_weight.h"
#include "engines/questal/shear_plane_search.h"
#include "engines/questal/spread_load_fields.h"
#include "verdict_table/row_comparison.h"

namespace kova::engine {

namespace {

const char* const kInternalStress = "改良地盤の内部応力 σ";

}  // namespace

const char* const kNoImprovementRatio = "改良率が０以下";

InternalStressCase compute_internal_stress(QuestalRun& run, int c, double q1, double strength,
                                           BaseBearing bearing) {
    InternalStressCase s;
    s.load_case = c;
    s.q = design.check_pt[c][kCheckReaction];
    s.b = design.check_pt[c][kCheckWidth];
    s.alpha = design.check_pt[c][kCheckSpreadAngle];
    s.check_y = design.check_pt[c][kCheckY];
    s.top = improved_body_extent(design).top;

    double spread_width[2] = {0, 0};
    // Fills the spread width of both cases; only case c's width is used below.
    spread_load_at_depth(run, spread_width);
    double d = 0.0, h = 0.0;
    find_shear_plane_level(run, d, h);
    compute_plane_wall_pressure(run, c);

    s.spread_width = spread_width[c];
    s.spread_load = run.shear_check_data.spread_load[c];
    s.P = run.shear_check_data.block_pressure[c];
    s.pressure_text = run.shear_check_data.block_pressure_text[c];
    s.P_prime = s.P + s.spread_load;
    s.q1 = q1;
    s.bearing = bearing;
    s.improve_ratio = design.improve_ratio;
    s.strength = strength;
    // Without bearing there is no q1 to compare. Governing and sigma both take kResultNotComputed,
    // and the check fails before P' is weighed against q1.
    if (bearing != BaseBearing::bears) {
        s.governing = s.sigma = kResultNotComputed;
        s.out = true;
        return s;
    }
    // The comparison is strict, so equal pressures leave q1 governing. For example, P = 120 and q'
    // = 30 give P' = 150; with q1 = 140, P' governs at 150.
    s.spread_governs = s.P_prime > q1;
    s.governing = s.spread_governs ? s.P_prime : q1;
    // The comparison is negated so that a NaN ratio is caught along with 0 and negative ratios.
    if (!(design.improve_ratio > 0.0)) {
        // No improved columns to carry P: the check is given up with its reason, and the run goes on.
        s.no_ratio = true;
        s.sigma = kResultNotComputed;
        s.out = true;
        return s;
    }
    // The ratio is in per cent, so 50 divides by 0.5: a governing 150 gives a sigma of 300, which
    // round_to_unit rounds to 0.001.
    s.sigma =
        checked_value(round_to_unit(s.governing / (design.improve_ratio / 100.0), 0.001, 0), kInternalStress);
    s.out = !meets_row_limit(s.sigma, strength, kInternalStressRow);
    return s;
}

void write_internal_stress_report(std::FILE* f, const InternalStressCase& s) {
    put_line(f, s.load_case == 0 ? "改良地盤の内部応力    〈常  時〉" : "改良地盤の内部応力    〈地震時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    bool bears = s.bearing == BaseBearing::bears;
    // Without q1 the page keeps the spread load and the wall blocks and says why sigma has no number.
    pdt_template(f, 1, !bears ? "JJ_ORK02.PFM" : s.no_ratio ? "JJ_ORK03.PFM" : "JJ_ORK01.PFM");
    write_spread_load_fields(f, {s.q, s.b, s.alpha, s.top, s.check_y, s.spread_width, s.spread_load});
    pdt_value(f, 15, "%8.3lf", s.P);
    pdt_value(f, 16, "%8.3lf", s.P_prime);
    // A base that does not bear prints the wall-block text, the strength and the bearing reason.
    // It stops before q1 and the comparison.
    if (!bears) {
        pdt_value(f, 30, "%s", s.pressure_text.c_str());
        pdt_value(f, 3, "%s", limit_text(s.strength, 8, 3).c_str());
        pdt_value(f, 5, "ＯＵＴ（%s）", base_bearing_reason(s.bearing));
        return;
    }
    pdt_value(f, 17, "%8.3lf", s.q1);
    pdt_value(f, 30, "%s", s.pressure_text.c_str());
    // The sign between P' and q1 as printed; the larger governs, q1 when they are equal.
    int order = printed_order(printed_number("%8.3lf", s.P_prime), printed_number("%8.3lf", s.q1));
    pdt_value(f, 26, "%s", order > 0 ? "＞" : order < 0 ? "＜" : "＝");
    pdt_value(f, 25, "%s", s.spread_governs ? "Ｐ'$S1$Z" : "Ｐ$S1$Z");
    pdt_value(f, 0, "%8.3lf", s.governing);
    pdt_value(f, 1, "%s", limit_text(s.improve_ratio, 5, 1).c_str());
    if (s.no_ratio) {
        pdt_value(f, 3, "%s", limit_text(s.strength, 8, 3).c_str());
        pdt_value(f, 5, "ＯＵＴ（%s）", kNoImprovementRatio);
        return;
    }
    pdt_value(f, 6, "%s", limit_text(s.improve_ratio / 100.0, 5, 3).c_str());
    // Sigma and strength are compared as printed texts, so the sign agrees with the figures on the
    // page.
    std::string sigma = checked_value_text(s.sigma, 8);
    std::string strength = limit_text(s.strength, 8, 3);
    pdt_value(f, 2, "%s", sigma.c_str());
    pdt_value(f, 3, "%s", strength.c_str());
    pdt_value(f, 4, "%s ", row_sign(kInternalStressRow, printed_order(sigma, strength)));
    pdt_value(f, 5, "%s", s.out ? "ＯＵＴ" : "Ｏ.Ｋ.");
}

void run_internal_stress_check(QuestalRun& run, double (&internal_stress)[2]) {
    // Cases run in order. Each case reads q1 from its own summary's ground-reaction row and opens,
    // writes and closes its own report file before the next case starts.
    for (int c = 0; c < computed_cases(); ++c) {
        double strength = design.allow_stress[kDesignStrength][c];
        InternalStressCase s = compute_internal_stress(
            run, c, check_row(run.check_summary[c], kGroundReactionRow).value, strength, run.bearing[c]);
        const char* name = c == 0 ? "DM008ORK.PDT" : "DM108ORK.PDT";
        std::FILE* f = open_print_description(name);
        write_internal_stress_report(f, s);
        close_print_description(f, name);

        internal_stress[c] = s.sigma;
        set_check_row(run.check_summary[c], kInternalStressRow, {s.sigma, strength, s.out ? 1 : 0});
        // The bearing branch sets only the note and the reason and leaves the rest of the row
        // state as it was; the no-ratio branch replaces the whole state.
        if (s.bearing != BaseBearing::bears) {
            run.row_state[c][kInternalStressRow].note = RowNote::not_computable;
            run.row_state[c][kInternalStressRow].reason = base_bearing_reason(s.bearing);
        } else if (s.no_ratio) {
            run.row_state[c][kInternalStressRow] = {RowNote::not_computable, kNoImprovementRatio};
        }
    }
}

void check_internal_stress(QuestalRun& run) {
    return run_internal_stress_check(run, run.cal_ans.internal.internal_stress);
}

}  // namespace kova::engine
