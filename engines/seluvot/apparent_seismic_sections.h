#pragma once
// The seismic case's account of the apparent seismic coefficient k' of every layer: the notes on the
// method, the land-side and sea-side tables, and the interpolation in the clay zone below the seabed.

#include <cstdio>

namespace kova::engine {

struct SeluvotRun;

void write_apparent_seismic_notes(std::FILE* file);
void write_active_apparent_seismic(SeluvotRun& run, std::FILE* file);
void write_passive_apparent_seismic(SeluvotRun& run, std::FILE* file);
// The clay rows of the land side inside the band below the seabed: how k' or the intensities were
// interpolated there (clay-zone methods 3 and 2); count is the number of those rows.
void write_seismic_interpolation(SeluvotRun& run, std::FILE* file, int count);

}  // namespace kova::engine
