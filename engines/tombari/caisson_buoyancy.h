#pragma once
// Buoyancy of a caisson (type 2) per metre of wall: the cross-section of the box, the footing and the
// footing haunch below the residual water level, times the unit weight of water. Writes the buoyancy
// table "FRKVV_%02d.PFM" and the centroid table "FRKVVV%02d.PFM", or the note that no buoyancy acts.

#include <cstdio>

#include "engines/tombari/caisson_geometry.h"

namespace kova::engine {

struct TombariRun;

// Where the residual water level stands against the caisson, and what is below it.
struct CaissonWaterBand {
    int band;   // 0 above the top, 1 above the footing haunch, 2 above the footing, 3 above the base, 4 dry
    double d0;  // submerged depth of the box
    double d1;  // submerged depth of the footing
    double e;   // dry height of the footing haunch
    double s;   // its dry width in a trapezoid footing
    double a2;  // width of the submerged haunch triangle
    double a3;  // width of the rectangle beside it
};

// The band with its quantities; band 4 with the depths of the whole body.
CaissonWaterBand caisson_water_band(const CaissonGeometry& g, double rwl);

// Leaves the buoyancy in block_results[slot][1]; the no-buoyancy note when none acts.
void compute_caisson_buoyancy(TombariRun& run, int slot, std::FILE* pdt);

}  // namespace kova::engine
