/*
 * Computes the sliding check of one load case for a block body or for the wall and grid forms, and
 * writes its report page. compute_sliding first works out the shared terms (friction coefficient,
 * passive vertical term, cohesion at the base level) and whether the base lifts. It then hands
 * over to compute_block or compute_wall for the vertical force, resistance and Fs. A lifted base
 * replaces the Fs with kResultNotComputed. write_sliding_report picks a template code from the
 * lift state, form, branch and the two vertical options; one of three layouts then prints the
 * fields the computation filled.
 */
#include "engines/dorivex/sliding_check.h"

#include <cmath>
#include <string>

#include "engines/common/angle_units.h"
#include "engines/common/base_resultant.h"
#include "engines/common/check_summary.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/resultants_stage3.h"
#include "engines/common/round_to_unit.h"
#include "engines/dorivex/check_report.h"

namespace kova::engine {

namespace {

// Labels given to checked_quotient, checked_value and refuse_not_computable so a failure names its
// quantity.
const char* const kSlidingFs = "滑動の安全率 Fs";
const char* const kResistance = "滑動の抵抗力 R";
const char* const kSlope = "底面の傾斜角 α";
const char* const kWallShare = "改良壁の幅の比率 f";

// Ties go to the second candidate.
double lesser(double first, double second) {
    return first < second ? first : second;
}

void compute_block(const SlidingInput& in, SlidingResult& s) {
    const ResultantRecord& r = in.r;
    const BearingLayerItems& b = in.bear;
    // Friction applies to bear_type 0, or to bear_type 1 with landing 0; cohesion applies only to
    // bear_type 1 with landing 1. Any other value falls to the refusal below.
    bool friction = b.bear_type == 0 || (b.bear_type == 1 && b.landing == 0);
    bool cohesion = b.bear_type == 1 && b.landing == 1;
    // No other ground gives a resistance: refused rather than taken as none.
    if (!friction && !cohesion) refuse_not_computable(kResistance);
    // The base counts as inclined only when Dh1 and Dh2 differ by more than 0.0001; 2.0 against
    // 2.00005 is level.
    bool inclined = std::fabs(in.dims.Dh1 - in.dims.Dh2) > 0.0001;
    double B = in.width;

    // V is summed before the lift test so a lifted page can still print it; the block then stops
    // before any resistance or Fs.
    s.V = rnd(r.eff_weight + r.active_v + r.other_v + r.adhesion_active + r.adhesion_passive + s.pv);
    if (s.lifted) return;
    s.slope_width = B;
    if (inclined) {
        // tan α = |Dh1 − Dh2| / B. A rise of 0.5 over B = 10 gives atan 0.05 ≈ 2.862°, kept to
        // 0.01 as 2.86.
        double slope = checked_quotient(std::fabs(in.dims.Dh1 - in.dims.Dh2), B, kSlope);
        s.alpha = round_to_unit(degrees(std::atan(slope)), 0.01, 0);
        // With incl_width 1 the shear acts on the slope length B / cos α; otherwise B is used even
        // on a slope.
        if (b.incl_width == 1) s.slope_width = rnd(B / std::cos(radians(s.alpha)));
    }
    if (friction) {
        s.branch = inclined ? SlidingBranch::inclined_friction : SlidingBranch::level_friction;
        if (inclined) {
            double ca = std::cos(radians(s.alpha));
            // On a slope the friction resistance is V·μ·cos²α. With V = 60, μ = 0.6 and α = 2.86°,
            // cos²α ≈ 0.9975, giving R1 ≈ 35.91.
            s.R1 = rnd(ca * (ca * (s.V * s.mu)));
        } else {
            s.R1 = rnd(s.V * s.mu);
        }
        s.R2 = rnd(in.tau_a * s.slope_width);
        // R is the lesser of friction and the allowable shear over the shear width.
        s.R = lesser(s.R1, s.R2);
    } else {
        s.branch = inclined ? SlidingBranch::inclined_cohesion : SlidingBranch::level_cohesion;
        s.R = rnd(s.c * s.slope_width);
    }
    // H sums the horizontal driving forces, while passive_h sits on the resisting side of the
    // fraction.
    double H = r.active_h + r.residual_water + r.inertia + r.other_h + r.hydrodynamic;
    if (inclined) {
        double a = radians(s.alpha);
        // On a slope the denominator adds V·sin α·cos α to H.
        s.fs = truncate_fs(
            checked_quotient(r.passive_h + s.R, std::cos(a) * (std::sin(a) * s.V) + H, kSlidingFs));
    } else {
        s.fs = truncate_fs(checked_quotient(r.passive_h + s.R, H, kSlidingFs));
    }
}

void compute_wall(const SlidingInput& in, BodyForm form, SlidingResult& s) {
    const ResultantRecord& r = in.r;
    const BearingLayerItems& b = in.bear;
    const BodyDims& d = in.dims;
    double B = in.width;
    // Wall forms start V from eff_weight_body; the unimproved soil's weight enters only through
    // R3.
    s.V = rnd(r.eff_weight_body + r.active_v + r.other_v + r.adhesion_active + r.adhesion_passive + s.pv);
    if (s.lifted) return;
    s.slope_width = B;
    // Same friction test as the block, but walls take no inclination, so the branch is always
    // level.
    if (b.bear_type == 0 || (b.bear_type == 1 && b.landing == 0)) {
        s.branch = SlidingBranch::level_friction;
        // The shares split the total length L = Ll + Ls; Ll = 3 and Ls = 1 give 0.75 and 0.25.
        double L = d.Ll + d.Ls;
        double long_share = checked_quotient(d.Ll, L, kWallShare);
        double short_share = checked_quotient(d.Ls, L, kWallShare);
        if (form == BodyForm::grid) {
            // For a grid, f1 adds the short share weighted by (Bl1 + Bl2) / B to the long share,
            // and f2 is Bs / B of the short share. With shares 0.75 and 0.25, Bl1 + Bl2 = 4, Bs =
            // 6 and B = 10, this gives f1 = 0.1 + 0.75 = 0.85 and f2 = 0.15.
            s.f1 = rnd(short_share * checked_quotient(d.Bl1 + d.Bl2, d.B, kWallShare)) + rnd(long_share);
            s.f2 = rnd(checked_quotient(d.Bs, d.B, kWallShare) * short_share);
        } else {
            s.f1 = rnd(long_share);
            s.f2 = rnd(short_share);
        }
        // Ra bounds the improved part by friction on V or by allowable shear over B·f1. Rb bounds
        // the unimproved soil by friction on its own weight or by the cohesion above over B·f2.
        s.R1 = rnd(s.V * s.mu);
        s.R2 = rnd(in.tau_a * B * s.f1);
        s.Ra = lesser(s.R1, s.R2);
        s.R3 = rnd(r.eff_weight_unimproved * s.mu);
        s.R4 = rnd(in.cohesion_above * B * s.f2);
        s.Rb = lesser(s.R3, s.R4);
    } else {
        s.branch = SlidingBranch::level_cohesion;
        // In the cohesion branch only the improved width resists, as c·B, and Rb is 0.
        s.Ra = rnd(s.c * B);
        s.Rb = 0.0;
    }
    // R mirrors Ra so that the check of R in compute_sliding covers every form; Rb enters only the
    // Fs numerator.
    s.R = s.Ra;
    s.fs = truncate_fs(
        checked_quotient(r.passive_h + s.Ra + s.Rb,
                         r.active_h + r.residual_water + r.hydrodynamic + r.inertia + r.other_h, kSlidingFs));
}

}  // namespace

SlidingResult compute_sliding(const SlidingInput& in, BodyForm form) {
    SlidingResult s;
    // mu_opt 1 takes μ = tan φ; any other value takes the entered μ. φ = 30° gives μ ≈ 0.577.
    s.mu = in.bear.mu_opt == 1 ? std::tan(radians(in.bear.phi)) : in.bear.mu;
    // pv joins V only when passive_vertical_option is 0.
    s.pv = in.passive_vertical_option == 0 ? in.r.passive_v : 0.0;
    // Cohesion rises from co by k_grad per unit of depth from coh_datum down to base_level. Datum
    // 0, base −5, k_grad 2 and co 10 give c = 20.
    s.c = rnd((in.coh_datum - in.base_level) * in.bear.k_grad + in.bear.co);
    // Whether the base lifts is the ground reaction's judgement, so that no check of the case finds
    // friction on a base whose reaction has no distribution, nor the other way round.
    s.lifted = base_resultant(in.r, form == BodyForm::block, in.passive_vertical_option, in.width).bearing ==
               BaseBearing::lifted;
    if (form == BodyForm::block) {
        compute_block(in, s);
    } else {
        compute_wall(in, form, s);
    }
    // On a lifted base the form routines stop after V, so Fs is set here and the check of R is
    // skipped.
    if (s.lifted) {
        s.fs = kResultNotComputed;
        s.pass = false;
        return s;
    }
    checked_value(s.R, kResistance);
    s.pass = judge_safety_factor(s.fs, in.required_fs).pass;
    return s;
}

namespace {

enum class Variant { backfill_left_out, passive_left_out, plain };

// The backfill option is tested first, so with both options non-zero the backfill variant is used.
Variant variant_of(const SlidingInput& in) {
    if (in.backfill_vertical_option != 0) return Variant::backfill_left_out;
    if (in.passive_vertical_option != 0) return Variant::passive_left_out;
    return Variant::plain;
}

// Template codes by variant: {mu = tan(phi), mu as entered}.
struct CodePair {
    const char* tan_phi;
    const char* entered;
};

// Each CodePair is {tan φ code, entered μ code}; mu_opt 1 picks the first and any other value the
// second.
const char* pick(const SlidingInput& in, CodePair e, CodePair b, CodePair plain) {
    CodePair p = variant_of(in) == Variant::backfill_left_out  ? e
                 : variant_of(in) == Variant::passive_left_out ? b
                                                               : plain;
    return in.bear.mu_opt == 1 ? p.tan_phi : p.entered;
}

const char* template_code(const SlidingInput& in, const SlidingResult& s, BodyForm form) {
    // Lift is tested before branch and variant, so a lifted case always gets one of these two
    // codes.
    if (s.lifted) return form == BodyForm::block ? "KAT09" : "KAT19";
    if (form != BodyForm::block) {
        // Wall forms have only two branches, and level cohesion has one code for every variant and
        // μ option.
        if (s.branch == SlidingBranch::level_cohesion) return "KAT02";
        return pick(in, {"KAT4e", "KA4eM"}, {"KA1BK", "KA1BM"}, {"KAT11", "KA11M"});
    }
    switch (s.branch) {
        case SlidingBranch::level_friction:
            return pick(in, {"KAT1e", "KA1eM"}, {"KA0BK", "KA0BM"}, {"KAT01", "KA01M"});
        case SlidingBranch::inclined_friction:
            return pick(in, {"KAT3e", "KA3eM"}, {"KA3BK", "KA3BM"}, {"KAT03", "KA03M"});
        case SlidingBranch::inclined_cohesion:
            // Inclined cohesion uses no μ, so each variant's pair repeats one code.
            return pick(in, {"KAT5N", "KAT5N"}, {"KAT5M", "KAT5M"}, {"KAT5A", "KAT5A"});
        case SlidingBranch::level_cohesion:
            break;
    }
    // level_cohesion breaks out of the switch to the same code the wall forms use.
    return "KAT02";
}

// phi when mu = tan(phi), mu when entered; nothing for another option.
void put_friction_angle(std::FILE* f, int field, const BearingLayerItems& b) {
    // A mu_opt other than 0 or 1 leaves the field empty.
    if (b.mu_opt == 1) put_text(f, field, limit_text(b.phi, 5, 2).c_str());
    if (b.mu_opt == 0) put_text(f, field, limit_text(b.mu, 5, 2).c_str());
}

// The sign between two resistances as printed.
void put_resistance_sign(std::FILE* f, int field, const char* format, double first, double second) {
    // The two resistances are compared after formatting with the field's format, not as raw
    // doubles.
    put_text(f, field,
             plain_sign(printed_order(printed_number(format, first), printed_number(format, second))));
}

// The vertical terms shared by the block and wall layouts (fields 30, 31, 35, 32, 40).
void put_vertical_terms(std::FILE* f, const ResultantRecord& r, const SlidingResult& s) {
    pdt_value(f, 30, "%8.3lf", r.adhesion_active);
    // The passive adhesion and pv are printed with their signs flipped, while V adds them as
    // stored.
    pdt_value(f, 31, "%8.3lf", -r.adhesion_passive);
    pdt_value(f, 35, "%8.3lf", -s.pv);
    pdt_value(f, 32, "%8.3lf", r.other_v);
    pdt_value(f, 40, "%9.3lf", s.V);
}

void put_slope_length(std::FILE* f, const SlidingInput& in, const SlidingResult& s) {
    if (in.bear.incl_width == 1) pdt_value(f, 80, "（傾斜長%1.3lfmを用いる）", s.slope_width);
}

// Safety factor of the friction and inclined-cohesion branches.
void put_safety_from_10(std::FILE* f, const SlidingInput& in, const SlidingResult& s) {
    const ResultantRecord& r = in.r;
    pdt_value(f, 10, "%8.3lf", r.passive_h);
    pdt_value(f, 11, "%9.3lf", s.R);
    pdt_value(f, 12, "%8.3lf", r.active_h);
    pdt_value(f, 33, "%8.3lf", r.other_h);
    // The normal case ends at residual water with the verdict at 14. The seismic case adds
    // hydrodynamic at 34 and inertia at 14, and moves the verdict to 15.
    if (in.load_case == kNormalCase) {
        pdt_value(f, 13, "%8.3lf", r.residual_water);
        put_safety_verdict(f, kSlidingRow, 14, s.fs, in.required_fs, s.pass);
        return;
    }
    if (s.branch == SlidingBranch::inclined_cohesion) {
        pdt_value(f, 34, "%8.3lf", r.hydrodynamic);
        pdt_value(f, 13, "%8.3lf", r.residual_water);
    } else {
        pdt_value(f, 13, "%8.3lf", r.residual_water);
        pdt_value(f, 34, "%8.3lf", r.hydrodynamic);
    }
    pdt_value(f, 14, "%6.3lf", r.inertia);
    put_safety_verdict(f, kSlidingRow, 15, s.fs, in.required_fs, s.pass);
}

// Safety factor of the level-cohesion branch (all forms).
void put_safety_from_04(std::FILE* f, const SlidingInput& in, const SlidingResult& s) {
    const ResultantRecord& r = in.r;
    pdt_value(f, 4, "%8.3lf", r.passive_h);
    pdt_value(f, 5, "%9.3lf", s.R);
    pdt_value(f, 6, "%8.3lf", r.active_h);
    pdt_value(f, 33, "%8.3lf", r.other_h);
    // Normal: residual water at 7 and the verdict at 8. Seismic: residual water 7, inertia 8,
    // verdict 9, with hydrodynamic at the fixed field 34.
    int n = 7;
    if (in.load_case == kSeismicCase) pdt_value(f, 34, "%8.3lf", r.hydrodynamic);
    pdt_value(f, n++, "%8.3lf", r.residual_water);
    if (in.load_case == kSeismicCase) pdt_value(f, n++, "%6.3lf", r.inertia);
    put_safety_verdict(f, kSlidingRow, n, s.fs, in.required_fs, s.pass);
}

void write_block(std::FILE* f, const SlidingInput& in, const SlidingResult& s) {
    const ResultantRecord& r = in.r;
    switch (s.branch) {
        case SlidingBranch::level_friction:
        case SlidingBranch::inclined_friction: {
            bool inclined = s.branch == SlidingBranch::inclined_friction;
            put_required(f, 0, in.required_fs);
            pdt_value(f, 1, inclined ? "%8.3lf" : "%9.3lf", r.eff_weight);
            pdt_value(f, 2, "%8.3lf", r.active_v);
            put_vertical_terms(f, r, s);
            if (inclined) pdt_value(f, 41, "%5.2lf", s.alpha);
            put_friction_angle(f, 3, in.bear);
            pdt_value(f, 4, "%9.3lf", s.R1);
            pdt_value(f, 5, "%8.3lf", in.tau_a);
            pdt_value(f, 6, "%7.3lf", s.slope_width);
            pdt_value(f, 7, "%9.3lf", s.R2);
            if (inclined) put_slope_length(f, in, s);
            // second is true only when R1 exceeds R2, so equal values print 1. R then holds R2,
            // which is the same number.
            bool second = s.R1 > s.R2;
            put_resistance_sign(f, 8, "%9.3lf", s.R1, s.R2);
            if (inclined) {
                put_text(f, 9, second ? "2  " : "1  ");
            } else {
                put_text(f, 9, second ? "2$Z" : "1$Z");
            }
            put_safety_from_10(f, in, s);
            break;
        }
        case SlidingBranch::inclined_cohesion:
            put_required(f, 0, in.required_fs);
            pdt_value(f, 5, "%7.3lf", s.c);
            pdt_value(f, 6, "%7.3lf", s.slope_width);
            pdt_value(f, 7, "%9.3lf", s.R);
            pdt_value(f, 1, "%8.3lf", r.eff_weight);
            pdt_value(f, 2, "%8.3lf", r.active_v);
            put_vertical_terms(f, r, s);
            pdt_value(f, 41, "%5.2lf", s.alpha);
            put_slope_length(f, in, s);
            put_safety_from_10(f, in, s);
            break;
        case SlidingBranch::level_cohesion:
            put_required(f, 0, in.required_fs);
            pdt_value(f, 1, "%7.3lf", s.c);
            // On a level base the shear width equals B, so the width field prints B itself.
            pdt_value(f, 2, "%7.3lf", in.width);
            pdt_value(f, 3, "%9.3lf", s.R);
            put_safety_from_04(f, in, s);
            break;
    }
}

void write_wall(std::FILE* f, const SlidingInput& in, const SlidingResult& s) {
    const ResultantRecord& r = in.r;
    put_required(f, 0, in.required_fs);
    // Wall level cohesion uses the block's level-cohesion layout, with Ra as the resistance.
    if (s.branch == SlidingBranch::level_cohesion) {
        pdt_value(f, 1, "%7.3lf", s.c);
        pdt_value(f, 2, "%7.3lf", in.width);
        pdt_value(f, 3, "%9.3lf", s.Ra);
        put_safety_from_04(f, in, s);
        return;
    }
    pdt_value(f, 1, "%9.3lf", r.eff_weight_body);
    pdt_value(f, 2, "%8.3lf", r.active_v);
    put_vertical_terms(f, r, s);
    put_friction_angle(f, 3, in.bear);
    pdt_value(f, 4, "%9.3lf", s.R1);
    pdt_value(f, 5, "%7.3lf", in.tau_a);
    pdt_value(f, 6, "%7.3lf", in.width);
    pdt_value(f, 7, "%7.3lf", s.f1);
    pdt_value(f, 8, "%9.3lf", s.R2);
    put_resistance_sign(f, 9, "%9.3lf", s.R1, s.R2);
    // Both choices are marked as in the block's level friction layout: 2 only when the first value
    // strictly exceeds the second.
    put_text(f, 10, s.R1 > s.R2 ? "2$Z" : "1$Z");
    pdt_value(f, 11, "%8.3lf", r.eff_weight_unimproved);
    put_friction_angle(f, 12, in.bear);
    pdt_value(f, 13, "%8.3lf", s.R3);
    pdt_value(f, 14, "%8.3lf", in.cohesion_above);
    pdt_value(f, 15, "%8.3lf", in.width);
    pdt_value(f, 16, "%8.3lf", s.f2);
    pdt_value(f, 17, "%8.3lf", s.R4);
    put_resistance_sign(f, 18, "%8.3lf", s.R3, s.R4);
    put_text(f, 19, s.R3 > s.R4 ? "2$Z" : "1$Z");
    pdt_value(f, 20, "%8.3lf", r.passive_h);
    pdt_value(f, 21, "%9.3lf", s.Ra);
    pdt_value(f, 22, "%8.3lf", s.Rb);
    pdt_value(f, 23, "%8.3lf", r.active_h);
    pdt_value(f, 33, "%8.3lf", r.other_h);
    pdt_value(f, 24, "%8.3lf", r.residual_water);
    // From field 25 the seismic case adds inertia and moves the verdict to 26; the normal verdict
    // stays at 25.
    int n = 25;
    if (in.load_case == kSeismicCase) {
        pdt_value(f, n++, "%8.3lf", r.inertia);
        pdt_value(f, 34, "%8.3lf", r.hydrodynamic);
    }
    put_safety_verdict(f, kSlidingRow, n, s.fs, in.required_fs, s.pass);
}

// A base that lifts: the vertical forces and why nothing resists.
void write_lifted(std::FILE* f, const SlidingInput& in, const SlidingResult& s, BodyForm form) {
    const ResultantRecord& r = in.r;
    const bool block = form == BodyForm::block;
    // passive is true when pv was added to V.
    const bool passive = in.passive_vertical_option == 0;
    const Variant variant = variant_of(in);
    // variant_of returns one variant, so at most one note is printed.
    if (variant == Variant::backfill_left_out) put_text(f, 44, "※ 背面（裏込め）の鉛直力は考慮しない。");
    if (variant == Variant::passive_left_out) put_text(f, 44, "※ 受働土圧の鉛直成分は考慮しない。");
    put_required(f, 0, in.required_fs);
    pdt_value(f, 1, "%9.3lf", block ? r.eff_weight : r.eff_weight_body);
    pdt_value(f, 2, "%8.3lf", r.active_v);
    put_vertical_terms(f, r, s);
    put_text(f, 42, passive ? "受働土圧の鉛直成分            " : "受働土圧鉛直成分（不考慮）    ");
    // The printed sum follows V: the block starts from its weight and the walls from the body
    // weight, and the passive term appears only when pv was added.
    std::string sum =
        std::string(block ? "Ｗ" : "Ｗ'") + "＋ＰａＶ＋Ｆａ－Ｆｐ" + (passive ? "－ＰｐＶ" : "") + "＋Ｖｏ";
    put_text(f, 43, sum.c_str());
    // Every lifted page, block or wall, takes its verdict at field 17.
    put_verdict(f, 17, false, base_bearing_reason(BaseBearing::lifted));
}

}  // namespace

void write_sliding_report(std::FILE* file, const SlidingInput& in, const SlidingResult& s, BodyForm form) {
    // The template line is written first; each layout then fills its fields by number.
    pdt_template(file, 1, case_template(in.load_case, template_code(in, s, form)).c_str());
    if (s.lifted) {
        write_lifted(file, in, s, form);
    } else if (form == BodyForm::block) {
        write_block(file, in, s);
    } else {
        write_wall(file, in, s);
    }
}

}  // namespace kova::engine
