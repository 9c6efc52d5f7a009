#pragma once
// The surcharge-load report "DM%1d01KJU.PDT" of a ground surface given point by point: per conversion
// the failure angles, the strips inside the zone, the soil wedge and the converted surcharge.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kova::engine {

struct SeluvotRun;

void write_surcharge_report(SeluvotRun& run, std::int32_t load_case);

void write_failure_angle_table(SeluvotRun& run, std::FILE* file, std::int32_t layer);
void write_zone_loads(SeluvotRun& run, std::FILE* file, std::int32_t layer, std::int32_t load_case);
void write_soil_wedge(SeluvotRun& run, std::FILE* file, std::int32_t layer);
void write_conversion_result(SeluvotRun& run, std::FILE* file, std::int32_t layer);

// The loaded strips the zone table lists: every one up to the strip inside which the zone ends.
int count_zone_strips(SeluvotRun& run, std::int32_t layer);

// The soil wedge of a layer: the ground points inside its zone, the failure line's ground point and its
// foot, with the crossings of the embankment rows' tops inserted.
struct WedgePolygon {
    std::vector<double> x, y;
};
WedgePolygon build_wedge_polygon(SeluvotRun& run, std::int32_t layer);

}  // namespace kova::engine
