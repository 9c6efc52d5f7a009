#pragma once
// Adhesion of cohesive soil along the vertical side faces of the improved ground, for the active (land)
// side 0 and the passive (sea) side 1: the clay layers above the improved bodies and the side faces of
// the improved-soil slots, each with its mean cohesion, contact area per metre of wall and force (on the
// active side also its moment about the improved-ground origin). Written as "M_FTYA_A.PFM" or
// "M_FTYA_B.PFM", named in no print description; the totals go to the side-adhesion slots of the
// resultants.

#include <cstdint>
#include <vector>

namespace kova::engine {

struct TombariRun;

// The clay layers of the side lying above the improved ground, as indices into the side's layers,
// ascending.
std::vector<std::int32_t> list_contact_layers(int side);

// The first layer of the side whose top lies within 0.001 of level, or -1.
std::int32_t find_layer_at_level(double level, int side);

// Writes the form of the side and sets its slots in the normal record, and in the seismic record when
// the seismic case is computed.
void write_side_adhesion(TombariRun& run, int side);

}  // namespace kova::engine
