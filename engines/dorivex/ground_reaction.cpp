/*
 * Computes and prints the pressure under the improved body's base. compute_ground_reaction_values
 * takes the resultant and its judgement from base_resultant and derives the eccentricity from the
 * toe distance x. Only for a base that bears, it spreads the body's vertical load V_body: as a
 * uniform, trapezoid or triangle block for the block and wall forms (the wall over the share
 * alpha), or over the grid base's section, whose compressed width is found by bisection.
 * write_ground_reaction_report then prints the resultant section, followed by either the
 * distribution of the same form or the reason the base has none, using only values already left in
 * the result.
 */
#include "engines/dorivex/ground_reaction.h"

#include <cmath>
#include <string>

#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/resultants_stage3.h"
#include "engines/dorivex/check_report.h"
#include "engines/dorivex/overturning_check.h"

namespace kova::engine {

namespace {

const char* const kReaction = "地盤反力 q";
const char* const kShare = "改良壁の幅の比率 α";
const char* const kGridSection = "格子式改良体の断面定数 A, I";
const char* const kCompressedWidth = "地盤反力の圧縮幅 X";

// Bisection steps allowed before the compressed width is refused as not computable.
constexpr int kBisectionLimit = 1000;

double cube(double v) {
    return v * v * v;
}

// Block and wall forms: uniform, trapezoid or triangle of V over the bearing width B * share.
void distribute(const GroundReactionInput& in, double share, GroundReactionResult& g) {
    double B = in.width;
    double V = g.V_body;
    // A negative e, with the resultant on the heel side of the centre, is also taken as uniform.
    // With B = 10, share 1 and V = 500, q1 = q2 = 50.
    if (g.e <= 0.0) {
        g.distribution = Distribution::uniform;
        g.q1 = g.q2 = rnd(checked_quotient(V, B * share, kReaction));
        g.reaction_width = B;
    } else if (g.e <= g.sixth) {
        g.distribution = Distribution::trapezoid;
        double mean = checked_quotient(V, B * share, kReaction);
        g.q1 = rnd(mean * (1.0 + 6.0 * g.e / B));
        g.q2 = rnd(mean * (1.0 - 6.0 * g.e / B));
        g.reaction_width = B;
    } else {
        // Past the core the pressure is a triangle 3x long from the toe: V = 600 and x = 2 give q1
        // = 1200 / 6 = 200 over a width of 6.
        g.distribution = Distribution::triangle;
        g.q1 = rnd(checked_quotient(2.0 * V, 3.0 * g.x * share, kReaction));
        g.q2 = 0.0;
        g.reaction_width = rnd(3.0 * g.x);
    }
}

// The zone 0..X from the toe of the grid base: first and second moment about the line at X.
void compressed_zone(const BodyDims& d, double X, double& S_X, double& I_X) {
    // The zone is a full rectangle L by X, less whatever part of the Ls by Bs opening (lying from
    // Bl1 to Bl1 + Bs from the toe) falls inside it. Each moment adds the parallel-axis term to
    // the part's own, so the full rectangle alone gives I = L X^3 / 3.
    double L = d.Ls + d.Ll;
    double S_full = L * X * X * 0.5;
    double I_full = cube(X) * L / 12.0 + X * 0.5 * S_full;
    double S_open = 0.0, I_open = 0.0;
    if (d.Bs + d.Bl1 <= X) {
        // Here the whole opening lies inside the zone; its centroid at Bl1 + Bs / 2 from the toe
        // is arm away from the line at X.
        double arm = d.Bs * 0.5 + X - d.Bs - d.Bl1;
        S_open = d.Bs * d.Ls * arm;
        I_open = cube(d.Bs) * d.Ls / 12.0 + arm * S_open;
    } else if (X > d.Bl1) {
        // A zone short of Bl1 does not reach the opening and keeps S_open = I_open = 0.
        double part = X - d.Bl1;
        S_open = part * d.Ls * part * 0.5;
        I_open = cube(part) * d.Ls / 12.0 + part * 0.5 * S_open;
    }
    S_X = S_full - S_open;
    I_X = I_full - I_open;
}

// The grid base's area, centroid, second moment and core, and the eccentricity about the centroid.
void grid_section(const GroundReactionInput& in, GroundReactionResult& g) {
    const BodyDims& d = in.dims;
    double B = in.width;
    double Bb = d.B;
    double L = d.Ls + d.Ll;
    // Area per unit of L: L times Bb, less the opening Ls times Bs, divided by L.
    g.A = checked_quotient(L * Bb - d.Ls * d.Bs, L, kGridSection);
    // First moment about the toe, taking the opening's centroid at Bl1 + Bs / 2. Then c0 = S / A
    // is the centroid's distance from the toe, and g = Bb - S / A is its distance from the heel.
    double S = checked_quotient(L * Bb * Bb * 0.5 - d.Ls * d.Bs * (d.Bs * 0.5 + d.Bl1), L, kGridSection);
    g.c0 = rnd(checked_quotient(S, g.A, kGridSection));
    g.g = Bb - rnd(S / g.A);
    // Second moment about the centroid by the parallel-axis rule: the full rectangle less the
    // opening, again per unit of L.
    double full = L * cube(Bb) / 12.0 + L * Bb * (Bb * 0.5 - g.c0) * (Bb * 0.5 - g.c0);
    double arm = d.Bs * 0.5 + d.Bl1 - g.c0;
    double open = d.Ls * cube(d.Bs) / 12.0 + d.Ls * d.Bs * arm * arm;
    g.I = checked_quotient(full - open, L, kGridSection);
    // The core distance on the toe side: at e_grid = k the pressure at the heel fibre, g from the
    // centroid, falls to zero.
    g.k = rnd(checked_quotient(g.I, g.A * g.g, kGridSection));
    // B / 2 + e equals B - x, the resultant's distance from the heel, so e_grid is its distance
    // from the centroid, positive toward the toe.
    g.e_grid = B / 2.0 + g.e - g.g;
}

void distribute_grid(const GroundReactionInput& in, GroundReactionResult& g) {
    const BodyDims& d = in.dims;
    double B = in.width;
    double L = d.Ls + d.Ll;
    double V = g.V_body;
    // Strictly inside the core both edges are pressed: the toe fibre lies B - g from the centroid
    // and the heel fibre g. An e_grid equal to k goes to the compressed branch.
    if (g.e_grid < g.k) {
        g.distribution = Distribution::grid_core;
        double bend = checked_quotient(V * g.e_grid, g.I, kGridSection);
        g.q1 = rnd(V / g.A + bend * (B - g.g));
        g.q2 = rnd(V / g.A - bend * g.g);
        g.reaction_width = B;
        return;
    }
    g.distribution = Distribution::grid_compressed;
    // X is searched within 0..B, starting from half the width.
    double lo = 0.0, hi = B;
    double X = rnd(B * 0.5);
    double S_X = 0.0, I_X = 0.0;
    for (int iteration = 0;; ++iteration) {
        if (iteration == kBisectionLimit) refuse_not_computable(kCompressedWidth);
        compressed_zone(d, X, S_X, I_X);
        // I_X / S_X is how far the centre of a pressure growing linearly from the line at X toward
        // the toe lies from that line, so the pressure resultant sits X - dist from the toe.
        // Setting this equal to B - g - e_grid gives X_new. Without the opening dist = 2X / 3 and
        // the fixed point is X = 3c, with c the resultant's toe distance: c = 1.5 gives 4.5.
        double dist = rnd(checked_quotient(I_X, S_X, kCompressedWidth));
        double X_new = rnd(dist - g.e_grid + (B - g.g));
        // The loop stops on a change under 0.0005 or a bracket under 0.001; the current X is kept,
        // not X_new.
        if (std::fabs(X_new - X) < 0.0005 || hi - lo < 0.001) break;
        // X_new above X means the zone is too short, so the lower bound moves up.
        if (X < X_new) {
            lo = X;
            X = (X + hi) * 0.5;
        } else {
            hi = X;
            X = (lo + X) * 0.5;
        }
    }
    g.X = rnd(X);
    g.S_prime = rnd(S_X / L);
    // S' is S_X per unit of L, and the toe pressure is V X / S'. For the plain rectangle S' = X^2
    // / 2, so q1 = 2V / X, the triangle's 2V / (3c).
    g.q1 = rnd(checked_quotient(V * g.X, g.S_prime, kReaction));
    g.q2 = 0.0;
    g.reaction_width = g.X;
}

}  // namespace

GroundReactionResult compute_ground_reaction_values(const GroundReactionInput& in, BodyForm form) {
    GroundReactionResult g;
    // Only the block form is judged as one block; wall and grid are not.
    BaseResultant b = base_resultant(in.r, form == BodyForm::block, in.passive_vertical_option, in.width);
    g.Mr = b.Mr;
    g.Mo = b.Mo;
    g.V_body = b.V_body;
    g.V = b.V;
    g.x = b.x;
    g.x_known = b.x_known;
    g.bearing = b.bearing;
    g.lift_sum = b.lift_sum;
    g.lift_sum_name = b.lift_sum_name;
    // Without x, e stays 0, and the grid's e_grid is then formed from that 0.
    if (g.x_known) g.e = rnd(in.width / 2.0 - g.x);
    g.sixth = rnd(in.width / 6.0);
    // The long walls' share: Ll = 3 and Ls = 1 give 0.75.
    if (form == BodyForm::wall) g.alpha = rnd(checked_quotient(in.dims.Ll, in.dims.Ll + in.dims.Ls, kShare));
    if (form == BodyForm::grid) grid_section(in, g);
    if (g.bearing != BaseBearing::bears) {
        // No distribution: its pressures and width are not results.
        g.distribution = Distribution::none;
        g.q1 = g.q2 = kResultNotComputed;
        g.reaction_width = 0.0;
        return g;
    }
    switch (form) {
        case BodyForm::block:
            distribute(in, 1.0, g);
            break;
        case BodyForm::wall:
            distribute(in, g.alpha, g);
            break;
        case BodyForm::grid:
            distribute_grid(in, g);
            break;
    }
    // Only a bearing base reaches these calls; the not-computed marker returns before them.
    checked_value(g.q1, kReaction);
    checked_value(g.q2, kReaction);
    return g;
}

namespace {

constexpr int kMoAfterMinusField = 6;

// Indexed by form in the enum's order and by variant; each pair is the first and the second
// template of the section.
const char* const kSectionCodes[3][3][2] = {
    // backfill left out, passive left out, plain
    {{"HA01e", "HA02e"}, {"HA01B", "HA02B"}, {"HAN01", "HAN02"}},  // block
    {{"HA11e", "HA12e"}, {"HA11B", "HA12B"}, {"HAN11", "HAN12"}},  // wall
    {{"HA21e", "HA22e"}, {"HA21B", "HA22B"}, {"HAN21", "HAN22"}},  // grid
};

// The grid form has no seismic templates of its own.
std::string report_template(const GroundReactionInput& in, BodyForm form, const char* code) {
    // A grid run in the seismic case still prints JY_ templates.
    return case_template(form == BodyForm::grid ? kNormalCase : in.load_case, code);
}

void write_resultant_section(std::FILE* f, const GroundReactionInput& in, const GroundReactionResult& g,
                             BodyForm form) {
    const ResultantRecord& r = in.r;
    // The backfill option takes precedence: backfill set gives 0 whatever passive is, passive
    // alone gives 1, neither gives 2. A normal-case wall with passive alone prints JY_HA11B and
    // JY_HA12B.
    int variant = in.backfill_vertical_option != 0 ? 0 : in.passive_vertical_option != 0 ? 1 : 2;
    const char* const* codes = kSectionCodes[static_cast<int>(form)][variant];
    pdt_template(f, 1, report_template(in, form, codes[0]).c_str());
    pdt_template(f, 0, report_template(in, form, codes[1]).c_str());
    // The block form prints the whole effective weight; the others print the body's own.
    pdt_value(f, 0, "%9.3lf", form == BodyForm::block ? r.eff_weight : r.eff_weight_body);
    pdt_value(f, 1, "%8.3lf", r.active_v);
    pdt_value(f, 2, "%8.3lf", r.other_v);
    pdt_value(f, 3, "%8.3lf", r.adhesion_active);
    // Passive adhesion and passive vertical force are printed by magnitude.
    pdt_value(f, 4, "%8.3lf", std::fabs(r.adhesion_passive));
    pdt_value(f, 17, "%8.3lf", std::fabs(r.passive_v));
    // The sum as it was judged and as x is computed from: rounded to 0.001 by the engines' rounding.
    const double body = rnd(g.V_body) + 0.0;
    // Adding 0.0 turns a rounded -0.0 into +0.0, so the sum never prints as -0.000.
    pdt_value(f, 5, "%9.3lf", body);
    // Seismic block and wall pages start the moments at field 8, all others at 7. A normal block
    // page takes Mr at 7, Mo at 8 and the sum at 9, leaves 10 blank, and puts x, B, x again and e
    // at 11 to 14.
    int n = (in.load_case == kSeismicCase && form != BodyForm::grid) ? 8 : 7;
    pdt_value(f, n++, "%10.3lf", g.Mr);
    pdt_value(f, n++, "%10.3lf", g.Mo);
    // Mo and x also stand after a minus sign, "（Ｍｒ－Ｍｏ）" and "Ｂ／２－ｘ", where a negative one is
    // bracketed; Mo there has a field of its own, free in every form and case.
    put_subtrahend(f, kMoAfterMinusField, "%10.3lf", g.Mo);
    pdt_value(f, n++, "%10.3lf", body);
    if (form != BodyForm::block) pdt_value(f, n, "%10.3lf", r.eff_weight_unimproved);
    // n advances for the block form too, so x and e keep the same fields in every form.
    ++n;
    // A base that lifts has no resultant position.
    const std::string none = in_field("―", 8);
    auto position = [&](int field, double v, bool after_minus) {
        if (!g.x_known) {
            put_text(f, field, none.c_str());
        } else if (after_minus) {
            put_subtrahend(f, field, "%8.3lf", v);
        } else {
            pdt_value(f, field, "%8.3lf", v);
        }
    };
    // x prints twice, once plainly and once as the term after "Ｂ／２－"; when x is not known, e also
    // shows the dash.
    position(n++, g.x, false);
    pdt_value(f, n++, "%6.3lf", in.width);
    position(n++, g.x, true);
    position(n, g.e, false);
    if (form == BodyForm::grid) {
        // The sign follows the branch distribute_grid took: "＜" for the strict core case, "≧"
        // otherwise, blank without x.
        put_text(f, 15, !g.x_known ? "" : g.e_grid < g.k ? "＜" : "≧");
        pdt_value(f, 16, "%8.3lf", g.k);
        pdt_value(f, 18, "%8.3lf", g.g);
        position(19, g.e_grid, false);
        pdt_value(f, 20, "%8.3lf", g.A);
        pdt_value(f, 21, "%10.3lf", g.I);
    }
}

// The base does not bear: the reason in place of a distribution.
void write_no_distribution(std::FILE* f, const GroundReactionInput& in, const GroundReactionResult& g) {
    // Behind the toe prints x alone, behind the heel prints x with B, and any other non-bearing
    // judgement prints the lift sum and its name.
    if (g.bearing == BaseBearing::behind_toe) {
        pdt_template(f, 0, "JJ_HAN06.PFM");
        pdt_value(f, 0, "%8.3lf", g.x);
    } else if (g.bearing == BaseBearing::behind_heel) {
        pdt_template(f, 0, "JJ_HAN08.PFM");
        pdt_value(f, 0, "%8.3lf", g.x);
        pdt_value(f, 1, "%6.3lf", in.width);
    } else {
        // The sum the lift was judged on, as judged, under the one wording of every form.
        pdt_template(f, 0, "JJ_HAN07.PFM");
        pdt_value(f, 0, "%9.3lf", g.lift_sum);
        put_text(f, 1, g.lift_sum_name);
    }
}

void write_block_distribution(std::FILE* f, const GroundReactionInput& in, const GroundReactionResult& g) {
    double B = in.width;
    double V = g.V_body;
    switch (g.distribution) {
        case Distribution::uniform:
            // Only the trapezoid and triangle pages print B and the rounded sixth, in fields 16
            // and 17.
            pdt_template(f, 0, case_template(in.load_case, "HAN05").c_str());
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", B);
            pdt_value(f, 5, "%8.3lf", g.q1);
            pdt_value(f, 6, "%9.3lf", V);
            pdt_value(f, 8, "%7.3lf", B);
            pdt_value(f, 11, "%8.3lf", g.q2);
            break;
        case Distribution::trapezoid:
            pdt_template(f, 0, case_template(in.load_case, "HAN03").c_str());
            pdt_value(f, 16, "%6.3lf", B);
            pdt_value(f, 17, "%8.3lf", g.sixth);
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", B);
            pdt_value(f, 3, "%8.3lf", g.e);
            pdt_value(f, 4, "%7.3lf", B);
            pdt_value(f, 5, "%8.3lf", g.q1);
            pdt_value(f, 6, "%9.3lf", V);
            pdt_value(f, 8, "%7.3lf", B);
            pdt_value(f, 9, "%8.3lf", g.e);
            pdt_value(f, 10, "%7.3lf", B);
            pdt_value(f, 11, "%8.3lf", g.q2);
            break;
        default:
            // The triangle page prints x and the compressed width 3x in place of e and q2.
            pdt_template(f, 0, case_template(in.load_case, "HAN04").c_str());
            pdt_value(f, 16, "%6.3lf", B);
            pdt_value(f, 17, "%8.3lf", g.sixth);
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", g.x);
            pdt_value(f, 3, "%8.3lf", g.q1);
            pdt_value(f, 4, "%8.3lf", g.reaction_width);
            break;
    }
}

void write_wall_distribution(std::FILE* f, const GroundReactionInput& in, const GroundReactionResult& g) {
    double B = in.width;
    double V = g.V_body;
    switch (g.distribution) {
        case Distribution::uniform:
            // The wall pages follow the block ones, with alpha after each B and the later fields
            // shifted by it.
            pdt_template(f, 0, case_template(in.load_case, "HAN15").c_str());
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", B);
            pdt_value(f, 3, "%8.3lf", g.alpha);
            pdt_value(f, 6, "%8.3lf", g.q1);
            pdt_value(f, 7, "%9.3lf", V);
            pdt_value(f, 9, "%7.3lf", B);
            pdt_value(f, 10, "%8.3lf", g.alpha);
            pdt_value(f, 13, "%8.3lf", g.q2);
            break;
        case Distribution::trapezoid:
            pdt_template(f, 0, case_template(in.load_case, "HAN13").c_str());
            pdt_value(f, 16, "%6.3lf", B);
            pdt_value(f, 17, "%8.3lf", g.sixth);
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", B);
            pdt_value(f, 3, "%8.3lf", g.alpha);
            pdt_value(f, 4, "%8.3lf", g.e);
            pdt_value(f, 5, "%7.3lf", B);
            pdt_value(f, 6, "%8.3lf", g.q1);
            pdt_value(f, 7, "%9.3lf", V);
            pdt_value(f, 9, "%7.3lf", B);
            pdt_value(f, 10, "%8.3lf", g.alpha);
            pdt_value(f, 11, "%8.3lf", g.e);
            pdt_value(f, 12, "%7.3lf", B);
            pdt_value(f, 13, "%8.3lf", g.q2);
            break;
        default:
            pdt_template(f, 0, case_template(in.load_case, "HAN14").c_str());
            pdt_value(f, 16, "%6.3lf", B);
            pdt_value(f, 17, "%8.3lf", g.sixth);
            pdt_value(f, 0, "%9.3lf", V);
            pdt_value(f, 2, "%7.3lf", g.x);
            pdt_value(f, 3, "%8.3lf", g.alpha);
            pdt_value(f, 4, "%8.3lf", g.q1);
            pdt_value(f, 5, "%8.3lf", g.reaction_width);
            break;
    }
}

void write_grid_distribution(std::FILE* f, const GroundReactionInput& in, const GroundReactionResult& g) {
    if (g.distribution == Distribution::grid_core) {
        // Grid distribution pages exist only as JY_, whatever the case.
        pdt_template(f, 0, "JY_HAN23.PFM");
        pdt_value(f, 0, "%9.3lf", g.V_body);
        pdt_value(f, 2, "%7.3lf", g.A);
        pdt_value(f, 4, "%8.3lf", g.e_grid);
        pdt_value(f, 5, "%9.3lf", g.I);
        pdt_value(f, 6, "%7.3lf", in.width);
        pdt_value(f, 7, "%7.3lf", g.g);
        pdt_value(f, 8, "%8.3lf", g.q1);
        pdt_value(f, 9, "%8.3lf", g.q2);
        return;
    }
    pdt_template(f, 0, "JY_HAN24.PFM");
    // The compressed width fills two fields of the page.
    pdt_value(f, 0, "%8.3lf", g.X);
    pdt_value(f, 3, "%7.3lf", g.X);
    pdt_value(f, 1, "%8.3lf", g.S_prime);
    pdt_value(f, 2, "%9.3lf", g.V_body);
    pdt_value(f, 4, "%8.3lf", g.q1);
}

}  // namespace

void write_ground_reaction_report(std::FILE* file, const GroundReactionInput& in,
                                  const GroundReactionResult& g, BodyForm form) {
    // The resultant section is written for every base, with or without a distribution.
    write_resultant_section(file, in, g, form);
    if (g.distribution == Distribution::none) {
        write_no_distribution(file, in, g);
        return;
    }
    switch (form) {
        case BodyForm::block:
            write_block_distribution(file, in, g);
            break;
        case BodyForm::wall:
            write_wall_distribution(file, in, g);
            break;
        case BodyForm::grid:
            write_grid_distribution(file, in, g);
            break;
    }
}

}  // namespace kova::engine
