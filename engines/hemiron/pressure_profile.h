#pragma once
// "DAT_ANS.DAT": per computed load case, in case order, the active and residual-water intensities at
// the top and bottom of every land layer from the ground-surface top and the passive intensities of
// every sea layer from the seabed. The internal-stability engine reads it for its pull-out check.

#include <cstdio>

namespace kova::engine {

struct HemironRun;

inline constexpr const char kPressureProfileName[] = "DAT_ANS.DAT";

// Appends the block of the case just computed: the land count, per land layer its row index, top,
// bottom, p_h top and bottom, p_water top and bottom (52 bytes); the sea count, per sea layer its row
// index, top, bottom, p_h top and bottom (36 bytes).
void write_pressure_profile_block(HemironRun& run, std::FILE* file);

}  // namespace kova::engine
