#pragma once
// The earth-pressure coefficients and intensities of every layer of both sides, the clay intensities
// at the seabed and 10 m below it, and the residual water pressure.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct SeluvotRun;

void write_active_coefficients(SeluvotRun& run, std::FILE* file, std::int32_t load_case);
// The clay rows in the band below the seabed: which 0 their intensities at the seabed, 1 at S - 10, 2 both;
// count the number of those rows.
void write_clay_zone_intensities(SeluvotRun& run, std::FILE* file, int count, int which);
void write_passive_pressures(SeluvotRun& run, std::FILE* file);
void write_residual_water_section(SeluvotRun& run, std::FILE* file);

}  // namespace kova::engine
