#pragma once
// The liquefaction part of the seismic report: the liquefied layers of both sides, their pressures and
// the intensities finally adopted.

#include <cstdio>

namespace kova::engine {

struct SeluvotRun;

void write_liquefaction_title(std::FILE* file);
void write_liquefied_land_layers(SeluvotRun& run, std::FILE* file);
void write_liquefied_land_intensities(SeluvotRun& run, std::FILE* file);
void write_liquefied_sea_layers(SeluvotRun& run, std::FILE* file);
void write_liquefied_sea_pressures(SeluvotRun& run, std::FILE* file);
void write_liquefied_sea_intensities(SeluvotRun& run, std::FILE* file);

}  // namespace kova::engine
