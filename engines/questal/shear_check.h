#pragma once
// Shear of the improved body on the vertical plane found by the plane search: the ground reaction under
// the shear block, less its effective weight and the vertical forces on its sea-side face, over the
// height of the plane, against the allowable shear stress. The wall and grid forms add the short wall,
// which carries the spread load of the wall body, the wall blocks at the plane and its own weight
// between the long walls.

#include <cstdio>
#include <string>
#include <vector>

#include "engines/common/base_resultant.h"
#include "engines/questal/shear_block_weight.h"

namespace kova::engine {

struct QuestalRun;

// What a load case brings from the external stability and the resultants.
struct ShearCaseInput {
    double q1 = 0, q2 = 0;        // ground reaction at the sea-side and at the land-side end, kN/m2
    double reaction_width = 0;    // Bw
    double passive_v = 0;         // V, vertical component of the passive earth pressure, kN/m
    double adhesion_passive = 0;  // F, side adhesion on the passive side, kN/m
    double tau_a = 0;             // allowable shear stress, kN/m2
    // A base that does not bear has no reaction under the shear block, and no shear stress.
    BaseBearing bearing = BaseBearing::bears;
};

// The template family of the reports: the backfill's vertical forces left out ("e"), the passive
// vertical component left out ("B"), or both considered.
enum class ShearVariant { backfill_left_out, passive_left_out, plain };
ShearVariant shear_variant();

// qL at the plane and the reaction force A over the width L (plane_reaction[c], reaction_force[c]). The
// reaction is 0 beyond its width Bw: a plane beyond it has qL 0 and A over Bw alone.
void compute_plane_reaction(QuestalRun& run, int c, const ShearCaseInput& in);
// The same with A taken over the share k of the wall forms (reaction_ratio).
void compute_plane_reaction_wall(QuestalRun& run, int c, const ShearCaseInput& in);
// k of the wall forms for the plane distance L.
double reaction_ratio(double L);

// One load case of the check as its report shows it.
struct ShearCase {
    int load_case = 0;
    ShearVariant variant = ShearVariant::plain;
    bool sloped = false;    // block form: the top of the improved body is sloped
    double o1 = 0, o2 = 0;  // block form: offsets of the check point, or the intersection point; wall: dx, dh
    double angle = 0;       // the dispersion angle as entered, degrees
    double L = 0, q1 = 0, q2 = 0, Bw = 0, qL = 0, A = 0, W = 0, Z = 0, F = 0, V = 0;
    double tau = 0, tau_a = 0;  // tau not computed where the base does not bear
    BaseBearing bearing = BaseBearing::bears;
    // The plane lies beyond the width of the ground reaction (L > Bw): no reaction at the plane, and A
    // is the reaction over the whole width.
    bool beyond_width = false;
    // Not satisfied: |tau| above tau_a, or no shear stress at all.
    bool out = false;
    std::vector<WeightRow> rows;
    // wall and grid forms
    double k = 0, a = 0, s = 0, full_depth = 0, cut_depth = 0;
    // the short wall
    double spread_load = 0, P = 0, w = 0, Ls = 0, Ds = 0, tau_s = 0;
    bool short_out = false;  // |tau_s| above tau_a
    std::string pressure_text, weight_text;
    double q = 0, b = 0, alpha = 0, top = 0, check_y = 0, spread_width = 0;
};

// Block form, case c, after the plane search: W, A, tau.
ShearCase compute_shear_case(QuestalRun& run, int c, const ShearCaseInput& in);
// Wall and grid forms, case c, after spread_load_at_depth and the wall plane search.
ShearCase compute_shear_case_wall(QuestalRun& run, int c, const ShearCaseInput& in, double spread_width,
                                  double top);

// "DM008SEN.PDT" / "DM108SEN.PDT" of one case, whole.
void write_shear_report(std::FILE* file, const ShearCase& s);
void write_shear_report_wall(std::FILE* file, const ShearCase& s);

// Both checks over the engine's data, every computed case: the plane search, a report per case with a
// plane, tau into shear_stress[c] (and tau_s into short_wall_shear[c]) and rows 4 (and 5) of the check
// summary. A case without a plane is told in a box and keeps its start values.
void run_shear_check(QuestalRun& run, const ShearCaseInput (&in)[2], double (&shear_stress)[2]);
void run_shear_check_wall(QuestalRun& run, const ShearCaseInput (&in)[2], double (&shear_stress)[2],
                          double (&short_wall_shear)[2]);

}  // namespace kova::engine
