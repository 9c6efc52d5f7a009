#pragma once
// The seismic case's account of the apparent seismic coefficient k' of every layer: the notes on the
// method, the land-side and sea-side tables, and the interpolation in the clay zone below the seabed.

#include <cstdio>

namespace kova::engine {

int write_apparent_seismic_notes(std::FILE* file);
int write_active_apparent_seismic(std::FILE* file);
int write_passive_apparent_seismic(std::FILE* file);

}  // namespace kova::engine
