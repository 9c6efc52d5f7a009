#pragma once
// The soil profiles of the land side (behind the wall) and the sea side (in front of it): the input
// layers, the embankment of an arbitrary ground surface on top, the base of the improved bodies at the
// bottom and a row boundary at every level the pressure formulas need; the ground profile with its
// surcharge strips; and the base fields of the work rows. Every check is fatal: its box, exit code 1.
// Called once per run, in the order below, before the first load case.

#include <cstdint>

namespace kova::engine {

struct HemironRun;

// Kinds of insert_land_level: what a level outside the table means.
constexpr std::int32_t kLandLevelSeabed = 0;       // fatal (19)
constexpr std::int32_t kLandLevelWater = 1;        // fatal (20)
constexpr std::int32_t kLandLevelGroundTop = 2;    // fatal (21)
constexpr std::int32_t kLandLevelBelowSeabed = 3;  // no row, no message
// Kinds of insert_sea_level.
constexpr std::int32_t kSeaLevelSeabed = 0;       // fatal (22)
constexpr std::int32_t kSeaLevelWater = 1;        // no row, no message
constexpr std::int32_t kSeaLevelBelowSeabed = 2;  // no row, no message

// The embankment layers that count: those with both unit weights given, in input order.
std::int32_t count_embankment_layers();
const double* embankment_layer(std::int32_t k);  // {top, unit weight in air, under water}

// Strips of an arbitrary ground surface may not overlap (28).
void check_surcharge_overlap();
// Counts the embankment layers; the input tops of both sides must fall (17, 18); an arbitrary ground
// surface needs embankment layers exactly when it is not level (64, 26, 27, 66, 65).
void check_soil_layers(HemironRun& run);

void copy_land_layers(HemironRun& run);
void copy_sea_layers(HemironRun& run);
// Appends the base row of each side at the lowest improved-body point of its edge; sets base_width.
void add_improved_body_base(HemironRun& run);
// The ground profile of an arbitrary ground surface, with the ends of the surcharge strips and
// their loads; then its closing point far to the right.
void build_ground_profile(HemironRun& run);
void extend_ground_surface(HemironRun& run);
// Cohesion at the top and bottom of every clay row (61).
void compute_layer_cohesion(HemironRun& run);
// The embankment rows on top of the land table; the topmost row then reaches up to 999.99.
void insert_embankment_layers(HemironRun& run);

// Splits the row that holds level; 0 when inserted or already a row top, -1 when outside the table
// for a kind that is not fatal.
int insert_land_level(HemironRun& run, double level, std::int32_t kind);
int insert_sea_level(HemironRun& run, double level, std::int32_t kind);
// The first row whose top lies within 0.0001 of level, or -1.
std::int32_t find_land_level(HemironRun& run, double level);
std::int32_t find_sea_level(HemironRun& run, double level);

// The seabed of the land side, the level lines of both tables and the row indices found at them.
void insert_level_lines(HemironRun& run);

// The base fields of the work rows of both sides; sets land_row_cnt and sea_row_cnt.
void build_work_rows(HemironRun& run);

}  // namespace kova::engine
