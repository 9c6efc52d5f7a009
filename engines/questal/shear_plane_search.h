#pragma once
// Where the shear check cuts the improved body: the vertical plane at which the load of the
// superstructure, spread down from its check point at 30 degrees either side of the dispersion angle,
// meets the top of the improved bodies; and the spread width B' and load q' of the wall body's ground
// reaction at that top. Every search computes both load cases.

#include <string>

namespace kova::engine {

struct QuestalRun;

// The engine's state of the shear check per load case, shared by the plane search, the weight of the
// shear block, the shear check itself and the internal stress of the tangent circles.
struct ShearCheckData {
    double check_x, check_y;   // the normal case's check point; the searches use it for both cases
    double spread_angle[2];    // stored dispersion angle, radians
    double spread_load[2];     // q', kN/m2
    double plane_distance[2];  // L from the sea-side edge, m
    double plane_height[2];    // Z, m
    double block_weight[2];    // W of the shear block, kN/m
    double block_pressure[2];  // P of the wall blocks at the plane, kN/m2
    std::string block_pressure_text[2];
    double short_wall_weight;  // w, kN/m2
    std::string short_wall_weight_text;
    double plane_reaction[2];  // qL, the ground reaction at the plane, kN/m2
    double reaction_force[2];  // A, the ground reaction under the shear block, kN/m
};

// The shares of the wall forms along the quay: a = Ll / (Ll + Ls) of the long walls and s = Ls / (Ll + Ls)
// of the short walls, each to 0.001. Refused when Ll + Ls is 0.
struct WallShares {
    double a, s;
};
WallShares wall_ratio();

// The check-point copy and the spread angles.
void init_spread_load(QuestalRun& run);

// init_spread_load, then q' of both cases and their spread widths B' at the top of the improved bodies.
void spread_load_at_depth(QuestalRun& run, double (&spread_width)[2]);

// Block form with a sloped top: the plane of each case where its dispersion line meets the line through
// the top corners. out1[c], out2[c]: that case's intersection point. Returns -1, leaving everything as
// it was, when the top is level; else 0.
int find_shear_plane(QuestalRun& run, double (&out1)[2], double (&out2)[2]);

// Level top: L of each case from the check point's offset d from the sea-side edge and its height h
// above the top; out1 = d, out2 = h.
void find_shear_plane_level(QuestalRun& run, double& out1, double& out2);

// The heights the plane height Z of the wall forms is made of, Z = full·a + cut·s (m): the full height
// H of the improved body, from its top to 0.001 down to the improved-ground origin, and the height the
// plane at L cuts in the short walls, H − Dl, or H in the grid form's solid sea-side long wall.
struct WallPlaneHeights {
    double full, cut;
};
WallPlaneHeights wall_plane_heights(double L);

// Wall and grid forms: the level search, with the plane height counting the long walls over the full
// height and the short walls above the long walls' extra depth Dl. out_top: the top to 0.001; out_dx,
// out_dh: d and h.
void find_shear_plane_wall(QuestalRun& run, double& out_top, double& out_dx, double& out_dh);

}  // namespace kova::engine
