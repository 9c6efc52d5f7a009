#pragma once
// The surcharge of the land rows. With a straight ground surface it is the entered surcharge of the
// case; with a ground surface given point by point, the embankment and the surcharge strips within the
// failure wedge drawn from the wall up to the ground line are converted into a uniform surcharge at the
// top and the bottom of every land row. In the seismic case the failure angles depend on the surcharge
// through the apparent seismic coefficient, so the conversion is iterated until it settles.

#include <cstdint>

namespace kova::engine {

struct HemironRun;

inline constexpr int kWedgePointCapacity = 50;  // vertices of the wedge polygon
inline constexpr int kFillSlices = 5;           // embankment slices whose centroids are kept
inline constexpr int kSurchargePasses = 20;     // passes of the seismic iteration

// The converted surcharge at the top (pos 0) or bottom (pos 1) of land row i in load_case, with the
// load on the ground line (q_load), the embankment weight (w_fill), the wedge length at the
// ground-surface top (length) and the point where the failure line meets the ground line (x, y).
double surcharge_at_level(HemironRun& run, std::int32_t i, std::int32_t pos, std::int32_t load_case,
                          double& q_load, double& w_fill, double& length, double& x, double& y);

// Continues the failure line of row i above the ground-surface top (option 0 at the angle of the first
// ground row, otherwise vertically) to the ground line, and adds the weight of the embankment within the
// wedge to w_fill, with the centroid of each embankment slice in cx, cy.
void fill_wedge_weight(HemironRun& run, std::int32_t i, std::int32_t option, double length, double y0,
                       double& x, double& y, double& w_fill, double cx[kFillSlices], double cy[kFillSlices]);

// Normal case: failure angles and surcharges of the land rows, the seabed surcharge of the sea rows.
void normal_case_surcharges(HemironRun& run);
// Seismic case: the surcharges of the land rows.
void convert_surcharge_loads(HemironRun& run);

}  // namespace kova::engine
