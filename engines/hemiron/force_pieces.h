#pragma once
// A pressure distribution becomes forces layer by layer: each layer's diagram (intensity against
// elevation) is split into a rectangle or into two triangles along its diagonal, each piece with its
// force, lever arm and moment about the bottom of the improved ground's front toe. The pieces of one
// force kind fill force_pieces from the first record on.
//
// A layer's polygon: x = (0, intensity at the top, 0, intensity at the bottom), y = (top, top, bottom,
// bottom).

#include <cstdint>

namespace kova::engine {

struct HemironRun;

// Horizontal force: the lever arm is the centroid's elevation minus base_level.
void split_pressure_polygon(HemironRun& run, const double x[4], const double y[4], double base_level,
                            std::int32_t& count);
// Vertical force: the lever arm is given.
void split_vertical_polygon(HemironRun& run, const double x[4], const double y[4], double lever_arm,
                            std::int32_t& count);

void triangle_centroid(const double x[3], const double y[3], double& cx, double& cy);
double piece_force(std::int32_t kind, double width, double height);
double piece_moment(double force, double lever_arm);

}  // namespace kova::engine
