#pragma once
// The liquefaction part of the seismic report: the liquefied layers of both sides, their pressures and
// the intensities finally adopted.

#include <cstdio>

namespace kova::engine {

int write_liquefaction_title(std::FILE* file);
int write_liquefied_land_layers(std::FILE* file);
int write_liquefied_land_intensities(std::FILE* file);
int write_liquefied_sea_layers(std::FILE* file);
int write_liquefied_sea_pressures(std::FILE* file);
int write_liquefied_sea_intensities(std::FILE* file);

}  // namespace kova::engine
