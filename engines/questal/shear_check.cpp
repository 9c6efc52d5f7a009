/*
 * Computes the shear stress of the improved body on its shear plane for each computed load case,
 * and prints one report page per case. run_shear_check (block form) and run_shear_check_wall (wall
 * and grid forms) first run the plane search, which fills plane_distance and plane_height in
 * shear_check_data. A case with no plane is told in a box and skipped. Every other case is
 * computed in a fixed order: the block weight W first, then the reaction A where the base bears,
 * then fill_common, which reads both back to get τ. The resulting ShearCase drives the report
 * writers, and τ (and τs) go into the check summary.
 */
#include "engines/questal/shear_check.h"

#include <cmath>
#include <initializer_list>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"
#include "engines/common/angle_units.h"
#include "engines/common/check_summary.h"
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
#include "engines/questal/shear_plane_search.h"
#include "engines/questal/spread_load_fields.h"
#include "platform/message_box.h"

namespace kova::engine {

namespace {

// Labels handed to the checked_value, checked_quotient and refuse_not_computable calls below,
// naming the quantity each one checks.
const char* const kPlaneReaction = "せん断面の地盤反力 qL";
const char* const kShearStress = "改良地盤のせん断応力度 τ";
const char* const kShortWallShear = "短壁のせん断応力度 τs";
const char* const kReactionRatio = "地盤反力の比率 k";

// qL falls linearly from q1 at the sea-side end (L = 0) to q2 at L = Bw. For q1 = 100, q2 = 20, Bw
// = 4 and L = 1: 3 × 80 / 4 + 20 = 80. The only caller reaches it with L ≤ Bw.
double plane_reaction(double L, const ShearCaseInput& in) {
    double qL = (in.reaction_width - L) * (in.q1 - in.q2) / in.reaction_width + in.q2;
    return rnd(checked_value(qL, kPlaneReaction));
}

// The ground reaction reaches only as far as its width Bw (a triangle narrower than the base).
bool beyond_reaction_width(double L, const ShearCaseInput& in) {
    return L > in.reaction_width;
}

// τ = (A − W − F − V) / Z, where V is taken off only in the plain variant, with neither vertical
// option set. For A = 300, W = 120, F = 10, V = 20 and Z = 5: 150 / 5 = 30. A and W are read from
// shear_check_data, so they must be filled first, and a zero Z is refused before the division.
double shear_stress_of(QuestalRun& run, int c, const ShearCaseInput& in) {
    const ShearCheckData& d = run.shear_check_data;
    double force = d.reaction_force[c] - d.block_weight[c] - in.adhesion_passive;
    if (design.cst_value.BackfillVerticalOption == 0 && design.cst_value.PassiveVerticalOption == 0)
        force -= in.passive_v;
    if (d.plane_height[c] == 0.0) refuse_not_computable(kShearStress);
    return checked_value(rnd(force / d.plane_height[c]), kShearStress);
}

// Copies the case's results from shear_check_data into s, so W and, where the base bears, A must
// already be computed. A base that does not bear gets the not-computed marker for τ and counts as
// out without ever calling shear_stress_of.
void fill_common(QuestalRun& run, ShearCase& s, int c, const ShearCaseInput& in) {
    const ShearCheckData& d = run.shear_check_data;
    s.load_case = c;
    s.variant = shear_variant();
    // The printed angle is the entered dispersion angle plus 30 degrees, the θ the plane search
    // uses; spread_angle is stored in radians.
    s.angle = rnd(degrees(d.spread_angle[c]) + 30.0);
    s.L = d.plane_distance[c];
    s.q1 = in.q1;
    s.q2 = in.q2;
    s.Bw = in.reaction_width;
    s.qL = d.plane_reaction[c];
    s.A = d.reaction_force[c];
    s.W = d.block_weight[c];
    s.Z = d.plane_height[c];
    s.F = in.adhesion_passive;
    s.V = in.passive_v;
    s.tau_a = in.tau_a;
    s.bearing = in.bearing;
    s.beyond_width = beyond_reaction_width(s.L, in);
    if (in.bearing != BaseBearing::bears) {
        s.tau = kResultNotComputed;
        s.out = true;
        return;
    }
    s.tau = shear_stress_of(run, c, in);
    // A shear stress acts in either direction: its magnitude is held against the limit.
    s.out = !meets_row_limit(std::fabs(s.tau), s.tau_a, kShearRow);
}

// The page number and the variant give the template: page 2 in the plain variant gives
// JJ_SEN02.PFM. A value outside the listed variants falls through to the plain family.
std::string template_name(ShearVariant v, int number) {
    switch (v) {
        case ShearVariant::backfill_left_out:
            return form_text("JJ_SE%02de.PFM", number);
        case ShearVariant::passive_left_out:
            return form_text("JJ_SE%02dB.PFM", number);
        case ShearVariant::plain:
            break;
    }
    return form_text("JJ_SEN%02d.PFM", number);
}

// The title and header lines of a case's page.
void write_shear_title(std::FILE* f, int load_case) {
    // Load case 0 is titled as the normal case; any other case is titled as the seismic one.
    put_line(f, load_case == 0 ? "改良地盤のせん断応力度〈常  時〉" : "改良地盤のせん断応力度〈地震時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
}

// Page 1 (block form) or 11 (wall form) of the case's family with its drawing, then the head of
// the weight listing.
void write_head(std::FILE* f, const ShearCase& s, int page, const char* drawing) {
    write_shear_title(f, s.load_case);
    pdt_template_with_drawing(f, 1, template_name(s.variant, page).c_str(), drawing);
    pdt_template(f, 1, "DUZ_BW00.PFM");
    pdt_value(f, 0, "%s", "Ｂ$SＬ$Z間の有効重量（Ｗ）");
}

// The rows of the weight listing in their order, then their total W.
void write_weight_total(std::FILE* f, const ShearCase& s) {
    write_weight_sections(f, s.rows);
    pdt_template(f, 0, "DUZ_BW02.PFM");
    pdt_value(f, 0, "%10.3lf", s.W);
}

// The lines 00 to 13 that both forms share. A plane beyond the width of the reaction finds no reaction
// there: its pages take A over the whole width, from q1 down to q2.
void write_reaction_lines(std::FILE* f, const ShearCase& s) {
    pdt_value(f, 0, "%6.3lf", s.o1);
    pdt_value(f, 1, "%6.3lf", s.o2);
    pdt_value(f, 2, "%6.3lf", s.angle);
    pdt_value(f, 3, "%8.3lf", s.L);
    pdt_value(f, 4, "%8.3lf", s.q1);
    pdt_value(f, 5, "%8.3lf", s.q2);
    pdt_value(f, 6, "%6.3lf", s.Bw);
    pdt_value(f, 7, "%6.3lf", s.Bw);
    pdt_value(f, 8, "%6.3lf", s.L);
    // Beyond the width, field 9 stays empty and fields 12 and 13 give q2 and Bw, the far end of
    // the reaction trapezoid. Within it, field 12 repeats qL and field 13 gives L, the end at the
    // plane.
    if (s.beyond_width) {
        pdt_value(f, 10, "%8.3lf", s.qL);
        pdt_value(f, 11, "%8.3lf", s.q1);
        pdt_value(f, 12, "%8.3lf", s.q2);
        pdt_value(f, 13, "%6.3lf", s.Bw);
        return;
    }
    pdt_value(f, 9, "%8.3lf", s.q2);
    pdt_value(f, 10, "%8.3lf", s.qL);
    pdt_value(f, 11, "%8.3lf", s.q1);
    pdt_value(f, 12, "%8.3lf", s.qL);
    pdt_value(f, 13, "%6.3lf", s.L);
}

void write_passive_lines(std::FILE* f, const ShearCase& s) {
    // 0.0 − x prints a zero F or V as 0.000, whereas unary minus would give −0.0, which printf
    // shows with a sign.
    pdt_value(f, 30, "%8.3lf", 0.0 - s.F);
    pdt_value(f, 31, "%8.3lf", 0.0 - s.V);
}

// The judgement of a shear stress: the sign its printed value and the allowable stress satisfy, and a
// verdict that compares the magnitude where a stress acting the other way exceeds it.
void write_judgement(std::FILE* f, int first, double tau, double tau_a, bool out, const char* name) {
    // order compares the texts as printed, so the sign shown matches the rounded numbers on the
    // page.
    std::string value = checked_value_text(tau, 8);
    std::string limit = limit_text(tau_a, 8, 3);
    int order = printed_order(value, limit);
    pdt_value(f, first, "%s", value.c_str());
    pdt_value(f, first + 1, "%s", report_sign(order, kShearRow).c_str());
    pdt_value(f, first + 2, "%s", limit.c_str());
    // out alone decides the verdict, and order only picks its wording. A case that is out while
    // its printed order is not positive gets |τ| spelled out against τa to show why.
    if (!out) {
        pdt_value(f, first + 3, "%s", "Ｏ.Ｋ.");
    } else if (order > 0) {
        pdt_value(f, first + 3, "%s", "ＯＵＴ");
    } else {
        std::string magnitude = checked_value_text(std::fabs(tau));
        pdt_value(f, first + 3, "ＯＵＴ（｜%s｜ ＝ %s ＞ %sａ）", name, magnitude.c_str(), name);
    }
}

// A base that does not bear leaves the reaction under the shear block, and the stress, without a number.
void write_no_reaction(std::FILE* f, const ShearCase& s) {
    // A base that does not bear prints L and the limit on JJ_SEN04, with OUT and the reason from
    // base_bearing_reason in place of a stress.
    pdt_template(f, 0, "JJ_SEN04.PFM");
    pdt_value(f, 3, "%8.3lf", s.L);
    pdt_value(f, 23, "%s", limit_text(s.tau_a, 8, 3).c_str());
    pdt_value(f, 24, "ＯＵＴ（%s）", base_bearing_reason(s.bearing));
}

const char* report_name(int c) {
    // Case 0 writes its own report file; any other case shares the second name.
    return c == 0 ? "DM008SEN.PDT" : "DM108SEN.PDT";
}

const char* const kNoPlane = "改良体内にせん断面がない";

// A case without a plane in the body is told in a box, and its page and rows say why it was not made.
void tell_no_plane(QuestalRun& run, int c, std::initializer_list<int> rows) {
    // The box comes first. The case's report then holds only the no-plane page, which prints L
    // against B and the bound that was not met.
    kova::engine_message_box("改良体内にせん断面がありません。", "せん断応力度", kova::MB_OK);
    double L = run.shear_check_data.plane_distance[c];
    double B = design.body_dim[kova::kBodyB];
    std::FILE* f = open_print_description(report_name(c));
    write_shear_title(f, c);
    pdt_template(f, 1, "JJ_SEN07.PFM");
    pdt_value(f, 3, "%8.3lf", L);
    pdt_value(f, 4, "%8.3lf", B);
    // Only two conditions reach this call: L ≤ 0 in either form, or L ≥ B in the block form. The
    // wall form calls it only for L ≤ 0.
    pdt_value(f, 5, "%s", L <= 0.0 ? "Ｌ ≦ ０" : "Ｌ ≧ Ｂ");
    pdt_value(f, 24, "検討なし（%s）", kNoPlane);
    close_print_description(f, report_name(c));
    // The callers skip set_check_row for such a case, and these notes say why its rows are empty.
    for (int row : rows) {
        run.row_state[c][row].note = RowNote::not_made;
        run.row_state[c][row].reason = kNoPlane;
    }
}

// What the cases bring from the stage read: the ground reaction, its width and the passive forces.
void stage_inputs(QuestalRun& run, ShearCaseInput (&in)[2]) {
    // Both cases are read whatever computed_cases() returns later.
    for (int c = 0; c < 2; ++c) {
        const ResultantRecord& r = run.cal_ans.third.second.first.record[c];
        in[c].q1 = run.cal_ans.third.external.ground_reaction[c][0];
        in[c].q2 = run.cal_ans.third.external.ground_reaction[c][1];
        in[c].reaction_width = run.cal_ans.third.reaction_width[c];
        in[c].passive_v = r.passive_v;
        in[c].adhesion_passive = r.adhesion_passive;
        // τa is the allowable shear stress of case c, and the short wall is held against the same
        // value.
        in[c].tau_a = design.allow_stress[kAllowShear][c];
        in[c].bearing = run.bearing[c];
    }
}

// Row 4 of a base that does not bear has no shear stress to show.
void note_reaction(QuestalRun& run, int c, const ShearCase& s) {
    // Bearing cases leave the row's note as it stands.
    if (s.bearing == BaseBearing::bears) return;
    run.row_state[c][kShearRow].note = RowNote::not_computable;
    run.row_state[c][kShearRow].reason = base_bearing_reason(s.bearing);
}

}  // namespace

ShearVariant shear_variant() {
    // The backfill option takes precedence when both options are set.
    if (design.cst_value.BackfillVerticalOption != 0) return ShearVariant::backfill_left_out;
    if (design.cst_value.PassiveVerticalOption != 0) return ShearVariant::passive_left_out;
    return ShearVariant::plain;
}

void compute_plane_reaction(QuestalRun& run, int c, const ShearCaseInput& in) {
    ShearCheckData& d = run.shear_check_data;
    double L = d.plane_distance[c];
    // Beyond Bw the reaction ends before the plane, so qL is 0 and A is the whole trapezoid, (q1 +
    // q2) / 2 × Bw. For example, (100 + 20) / 2 × 4 = 240.
    if (beyond_reaction_width(L, in)) {
        d.plane_reaction[c] = 0.0;
        d.reaction_force[c] = rnd((in.q1 + in.q2) * 0.5 * in.reaction_width);
        return;
    }
    d.plane_reaction[c] = plane_reaction(L, in);
    // Within Bw, A is the trapezoid from the sea-side end to the plane: with q1 = 100, qL = 80 and
    // L = 1, A = 90.
    d.reaction_force[c] = rnd((in.q1 + d.plane_reaction[c]) * 0.5 * L);
}

double reaction_ratio(double L) {
    double Ls = design.body_dim[kBodyLs], Ll = design.body_dim[kBodyLl], Bl1 = design.body_dim[kBodyBl1];
    WallShares shares = wall_ratio();
    // Outside the grid form, k is the long-wall share a = Ll / (Ll + Ls).
    if (design.improve_type != kGridForm) return shares.a;
    // A grid plane inside the solid sea-side long wall takes the reaction in full.
    if (L <= Bl1) return 1.0;
    // The sea-side long wall is solid across the whole length: its width counts in full.
    return rnd(checked_quotient(Bl1, L, kReactionRatio) * Ls / (Ll + Ls) + Ll / (Ll + Ls));
}

void compute_plane_reaction_wall(QuestalRun& run, int c, const ShearCaseInput& in) {
    ShearCheckData& d = run.shear_check_data;
    double L = d.plane_distance[c];
    // k is taken before the branch, so both formulas for A carry it.
    double k = reaction_ratio(L);
    if (beyond_reaction_width(L, in)) {
        d.plane_reaction[c] = 0.0;
        d.reaction_force[c] = rnd((in.q1 + in.q2) * 0.5 * in.reaction_width * k);
        return;
    }
    d.plane_reaction[c] = plane_reaction(L, in);
    d.reaction_force[c] = rnd((in.q1 + d.plane_reaction[c]) * 0.5 * L * k);
}

ShearCase compute_shear_case(QuestalRun& run, int c, const ShearCaseInput& in) {
    ShearCase s;
    // W comes first because fill_common reads it back. A is left unchanged where the base does not
    // bear.
    compute_shear_block_weight(run, c, s.rows);
    if (in.bearing == BaseBearing::bears) compute_plane_reaction(run, c, in);
    fill_common(run, s, c, in);
    return s;
}

ShearCase compute_shear_case_wall(QuestalRun& run, int c, const ShearCaseInput& in, double spread_width,
                                  double top) {
    ShearCase s;
    // Besides W, this fills block_pressure[c] and its text, which the short-wall check reads
    // below.
    compute_shear_block_weight_wall(run, c, s.rows);
    if (in.bearing == BaseBearing::bears) compute_plane_reaction_wall(run, c, in);
    fill_common(run, s, c, in);
    const ShearCheckData& d = run.shear_check_data;
    double Ds = design.body_dim[kova::kBodyDs], Ls = design.body_dim[kova::kBodyLs];
    WallShares shares = wall_ratio();
    s.k = reaction_ratio(s.L);
    s.a = shares.a;
    s.s = shares.s;
    // The heights Z was computed from, which differ from Ds + Dl and Ds where the blocks do.
    const WallPlaneHeights heights = wall_plane_heights(s.L);
    s.full_depth = heights.full;
    s.cut_depth = heights.cut;

    // Fills w and its text, which are shared by both cases and recomputed for each one.
    compute_short_wall_weight(run);
    s.spread_load = d.spread_load[c];
    s.P = d.block_pressure[c];
    s.w = d.short_wall_weight;
    s.Ls = Ls;
    s.Ds = Ds;
    // τs = (spread load + P + w) × Ls / (2 Ds). For 50 + 10 + 20 = 80 with Ls = 2 and Ds = 4, τs =
    // 160 / 8 = 20. A zero Ds goes through checked_quotient.
    s.tau_s = rnd(checked_quotient((s.spread_load * 1.0 + s.P + s.w) * Ls, Ds * 2.0, kShortWallShear));
    s.short_out = !meets_row_limit(std::fabs(s.tau_s), s.tau_a, kShortWallShearRow);
    s.pressure_text = d.block_pressure_text[c];
    s.weight_text = d.short_wall_weight_text;
    s.q = design.check_pt[c][kCheckReaction];
    s.b = design.check_pt[c][kCheckWidth];
    s.alpha = design.check_pt[c][kCheckSpreadAngle];
    s.top = top;
    // The check point's level comes from the normal case for both cases, as in init_spread_load.
    s.check_y = design.check_pt[kNormalCase][kCheckY];
    s.spread_width = spread_width;
    return s;
}

void write_shear_report(std::FILE* f, const ShearCase& s) {
    write_head(f, s, 1, "JJ_SEN01.PZK");
    write_weight_total(f, s);
    // W is printed for every case; only a bearing base goes on to A and τ.
    if (s.bearing != BaseBearing::bears) {
        write_no_reaction(f, s);
        return;
    }
    // The page depends on whether the plane is beyond Bw and whether the top is sloped. Beyond and
    // sloped gives 6, beyond and level gives 5, within and sloped gives 3, and within and level
    // gives 2.
    int page = s.beyond_width ? (s.sloped ? 6 : 5) : (s.sloped ? 3 : 2);
    pdt_template(f, 0, template_name(s.variant, page).c_str());
    write_reaction_lines(f, s);
    pdt_value(f, 14, "%8.3lf", s.A);
    pdt_value(f, 15, "%8.3lf", s.W);
    pdt_value(f, 16, "%6.3lf", s.Z);
    pdt_value(f, 17, "%8.3lf", s.Z);
    pdt_value(f, 18, "%8.3lf", s.A);
    pdt_value(f, 19, "%8.3lf", s.W);
    pdt_value(f, 20, "%8.3lf", s.Z);
    write_passive_lines(f, s);
    write_judgement(f, 21, s.tau, s.tau_a, s.out, "τ");
}

namespace {

void write_long_wall(std::FILE* f, const ShearCase& s) {
    // Page 14 is used beyond Bw and page 12 within it. The reaction lines are those of the block
    // form, and Z is shown built from the full and cut depths with their shares a and s.
    pdt_template(f, 0, template_name(s.variant, s.beyond_width ? 14 : 12).c_str());
    write_reaction_lines(f, s);
    pdt_value(f, 29, "%6.3lf", s.k);
    pdt_value(f, 14, "%8.3lf", s.A);
    pdt_value(f, 15, "%8.3lf", s.W);
    pdt_value(f, 16, "%6.3lf", s.full_depth);
    pdt_value(f, 17, "%6.3lf", s.a);
    pdt_value(f, 18, "%6.3lf", s.cut_depth);
    pdt_value(f, 19, "%6.3lf", s.s);
    pdt_value(f, 20, "%8.3lf", s.Z);
    pdt_value(f, 22, "%8.3lf", s.A);
    pdt_value(f, 23, "%8.3lf", s.W);
    write_passive_lines(f, s);
    pdt_value(f, 24, "%8.3lf", s.Z);
    write_judgement(f, 25, s.tau, s.tau_a, s.out, "τ");
}

void write_short_wall(std::FILE* f, const ShearCase& s) {
    pdt_template_with_drawing(f, 1, "JJ_SEN13.PFM", "JJ_SEN13.PZK");
    pdt_value(f, 30, "%s", s.pressure_text.c_str());
    pdt_value(f, 31, "%s", s.weight_text.c_str());
    pdt_value(f, 1, "%8.3lf", s.spread_load);
    pdt_value(f, 10, "%8.3lf", s.P);
    pdt_value(f, 2, "%8.3lf", s.w);
    pdt_value(f, 3, "%5.3lf", s.Ls);
    pdt_value(f, 4, "%8.3lf", s.Ds);
    // As in write_judgement, short_out decides the verdict and order only picks its wording.
    std::string tau_s = checked_value_text(s.tau_s, 8);
    std::string limit = limit_text(s.tau_a, 8, 3);
    int order = printed_order(tau_s, limit);
    pdt_value(f, 5, "%s", tau_s.c_str());
    // The spread-load fields show how the load on the short wall follows from q, b and α at the
    // top of the body.
    write_spread_load_fields(f, {s.q, s.b, s.alpha, s.top, s.check_y, s.spread_width, s.spread_load});
    pdt_value(f, 6, "%s", report_sign(order, kShortWallShearRow).c_str());
    pdt_value(f, 7, "%s", limit.c_str());
    if (!s.short_out) {
        pdt_value(f, 8, "%s", "Ｏ.Ｋ.");
    } else if (order > 0) {
        pdt_value(f, 8, "%s", "ＯＵＴ");
    } else {
        pdt_value(f, 8, "ＯＵＴ（｜τｓ｜ ＝ %s ＞ τａ）", checked_value_text(std::fabs(s.tau_s)).c_str());
    }
}

}  // namespace

void write_shear_report_wall(std::FILE* f, const ShearCase& s) {
    write_head(f, s, 11, "JJ_SEN11.PZK");
    // Labels the weight listing with the heading of the wall-share column.
    pdt_value(f, 1, "%s", "x壁割合");
    write_weight_total(f, s);
    if (s.bearing != BaseBearing::bears) {
        write_no_reaction(f, s);
    } else {
        write_long_wall(f, s);
    }
    // Printed for every wall case, bearing or not, because τs uses no ground reaction.
    write_short_wall(f, s);
}

void run_shear_check(QuestalRun& run, const ShearCaseInput (&in)[2], double (&shear_stress)[2]) {
    // Fills the check point and the spread angles that the plane search reads.
    init_spread_load(run);
    double o1[2] = {0, 0}, o2[2] = {0, 0};
    // For a sloped top, find_shear_plane returns 0 and gives each case its own intersection. For a
    // level top it returns -1 and writes nothing, so the level search fills one pair of offsets
    // that both cases share.
    bool sloped = find_shear_plane(run, o1, o2) == 0;
    if (!sloped) {
        find_shear_plane_level(run, o1[0], o2[0]);
        o1[1] = o1[0];
        o2[1] = o2[0];
    }
    for (int c = 0; c < computed_cases(); ++c) {
        double L = run.shear_check_data.plane_distance[c];
        // The block form needs the plane strictly inside the body: 0 < L < B.
        if (L <= 0.0 || L >= design.body_dim[kova::kBodyB]) {
            tell_no_plane(run, c, {kShearRow});
            continue;
        }
        ShearCase s = compute_shear_case(run, c, in[c]);
        s.sloped = sloped;
        s.o1 = o1[c];
        s.o2 = o2[c];
        std::FILE* f = open_print_description(report_name(c));
        write_shear_report(f, s);
        close_print_description(f, report_name(c));

        shear_stress[c] = s.tau;
        // The third value is 1 when the row is not satisfied.
        set_check_row(run.check_summary[c], kShearRow, {s.tau, s.tau_a, s.out ? 1 : 0});
        note_reaction(run, c, s);
    }
}

void run_shear_check_wall(QuestalRun& run, const ShearCaseInput (&in)[2], double (&shear_stress)[2],
                          double (&short_wall_shear)[2]) {
    double spread_width[2] = {0, 0};
    // Also runs init_spread_load, and fills spread_load for both cases before the plane search.
    spread_load_at_depth(run, spread_width);
    double top = 0.0, dx = 0.0, dh = 0.0;
    find_shear_plane_wall(run, top, dx, dh);
    // The unrounded top is passed to the printed spread-load fields.
    double body_top = improved_body_extent(design).top;
    for (int c = 0; c < computed_cases(); ++c) {
        // A plane at or beyond the width B is checked like any other.
        if (run.shear_check_data.plane_distance[c] <= 0.0) {
            tell_no_plane(run, c, {kShearRow, kShortWallShearRow});
            continue;
        }
        ShearCase s = compute_shear_case_wall(run, c, in[c], spread_width[c], body_top);
        s.o1 = dx;
        s.o2 = dh;
        std::FILE* f = open_print_description(report_name(c));
        write_shear_report_wall(f, s);
        close_print_description(f, report_name(c));

        shear_stress[c] = s.tau;
        set_check_row(run.check_summary[c], kShearRow, {s.tau, s.tau_a, s.out ? 1 : 0});
        note_reaction(run, c, s);
        short_wall_shear[c] = s.tau_s;
        // The short wall is held against the shear limit: its row has none of its own.
        set_check_row(run.check_summary[c], kShortWallShearRow, {s.tau_s, s.tau_a, s.short_out ? 1 : 0});
    }
}

// Block-form entry: reads the stage inputs and writes τ into cal_ans.internal.shear_stress.
void check_shear(QuestalRun& run) {
    ShearCaseInput in[2];
    stage_inputs(run, in);
    return run_shear_check(run, in, run.cal_ans.internal.shear_stress);
}

// Wall and grid entry: as the block form, with τs written into cal_ans.internal.short_wall_shear.
void check_shear_wall(QuestalRun& run) {
    ShearCaseInput in[2];
    stage_inputs(run, in);
    return run_shear_check_wall(run, in, run.cal_ans.internal.shear_stress,
                                run.cal_ans.internal.short_wall_shear);
}

}  // namespace kova::engine
