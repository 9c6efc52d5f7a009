#pragma once
// The earth-pressure state of one load case: the work and result rows of both sides, the common
// values, the other external forces and the ground profile. The earth-pressure engine computes in
// these tables and dumps them raw after every case as "DAT_PRN1.DAT" (normal) or "DAT_PRN2.DAT"
// (seismic), 32,684 bytes; the report and internal-stability engines read them back into the same
// tables. Angles are radians, elevations metres, intensities kN/m2. A pair [2] holds the value at the
// top and at the bottom of a row; a pair "by case" the normal and the seismic value.
//
// Each record is kept as a struct whose size and offsets are the file's; the bytes that carry no field
// are explicit members, so they are written as zero.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kova::engine {

static_assert(std::endian::native == std::endian::little, "the state file is little-endian");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8, "8-byte IEEE doubles");

inline constexpr int kLayerRows = 25;  // rows of each side's tables
inline constexpr int kOtherForceRows = 5;
inline constexpr int kGroundProfilePoints = 80;

struct LandWorkRow {
    double top;
    double thickness;   // top minus the next row's top
    double gamma_used;  // wet above the R.W.L. row, submerged from it on
    double gamma_sat;   // submerged + 10.0
    double beta;        // inclination of the straight ground surface
    double phi_rad;     // 0 for clay
    double delta_rad;   // wall friction angle
    double psi;         // wall inclination, always 0
    double fail_angle[2];
    double fail_angle_for[kLayerRows];  // [j]: on the failure line drawn from the bottom of row j
    double fail_angle_row;
    std::int32_t fail_kind;  // -1, or the kind 0..3 of the combined seismic clay angle
    std::int32_t reserved_292;
    double theta[2];
    double zone_theta[2];
    double ovb_above_rwl;
    double ovb_sat_from_rwl;
    double ovb_sat_to_seabed;
    double ovb_sub_from_rwl;
    double ovb_sub_to_seabed;
    double overburden[2];
    double zone_overburden[2];  // at the seabed, at seabed - 10 m
    double water_depth[2];
    double layer_k[2];
    double zone_k[2];
    std::int32_t k_kind[2];  // SeismicCoefKind
    double cohesion[2];
    double zone_cohesion[2];
    double wedge_load[2];
    double wedge_fill[2];
    double wedge_length[2];
    double surcharge[2];
    double wedge_x[2];
    double wedge_y[2];
    double fill_cx[5];
    double fill_cy[5];
    std::int32_t zone_interp;
    std::int32_t liquefied;  // flag of the case: 0 in the normal case
    double mud_gamma;
};

struct SeaWorkRow {
    double top;
    double thickness;
    double gamma_used;  // wet above the L.W.L. row, submerged from it on
    double gamma_sat;
    double beta;  // seabed inclination
    double phi_rad;
    double delta_rad;
    double psi;
    double theta[2];
    double ovb_above_lwl;
    double ovb_sat_from_lwl;
    double ovb_sub_from_lwl;
    double overburden[2];
    double water_depth[2];
    double layer_k[2];
    double surcharge[2];
    double cohesion[2];
    std::int32_t always_one;  // 1 in every one of the 25 rows
    std::int32_t reserved_188[7];
    std::int32_t liquefied;
    std::int32_t reserved_220;
    double mud_gamma;
};

struct ActiveResultRow {
    double kh[2];
    double kv[2];
    double clay_p1[2];
    double clay_p2[2];  // Kc * (sigma + q), or -99999.9
    double p_h[2];      // after the liquefied-layer comparison
    double p_v[2];
    double p_water[2];
    double p_h_own[2];  // before it
    double p_liq[2];
    double zone_p1;
    double zone_p2;
    double zone_p;
};

struct PassiveResultRow {
    double kh[2];
    double kv[2];  // negative
    double p_h[2];
    double p_v[2];
    double p_h_own[2];
    double p_liq[2];
    double p_liq_dyn[2];
};

struct PressureCommonBlock {
    double pw;  // residual water pressure intensity
    double piece_force_sum[2];
    double piece_moment_sum[2];
    double other_h_sum[2];
    double other_h_moment[2];
    double other_y_arm[2];  // of the last other force of the case
    double other_v_sum[2];
    double other_v_moment[2];
    double other_x_arm[2];
};

struct OtherForceRow {
    double h_moment;  // H * (Y - ground_origin y), not rounded
    double v_moment;
    double y_arm;
    double x_arm;
};

struct GroundProfilePoint {
    double dx;  // from the first arbitrary ground point
    double elevation;
    double q_normal;  // loads of the segment that starts here
    double q_seismic;
};

struct EarthPressureState {
    std::int32_t surcharge_ref_row;
    std::int32_t land_start;
    std::int32_t rwl_row;
    std::int32_t sea_start;
    std::int32_t land_row_cnt;
    std::int32_t sea_row_cnt;
    std::int32_t ground_pt_cnt;
    // In the file the tables follow the seven integers directly; in memory they start on a double.
    LandWorkRow land_rows[kLayerRows];
    SeaWorkRow sea_rows[kLayerRows];
    ActiveResultRow active_results[kLayerRows];
    PassiveResultRow passive_results[kLayerRows];
    PressureCommonBlock pressure_common;
    OtherForceRow other_forces[kOtherForceRows];
    GroundProfilePoint ground_profile[kGroundProfilePoints];
};

static_assert(sizeof(LandWorkRow) == 680);
static_assert(offsetof(LandWorkRow, fail_angle) == 64 && offsetof(LandWorkRow, fail_angle_for) == 80);
static_assert(offsetof(LandWorkRow, fail_angle_row) == 280 && offsetof(LandWorkRow, fail_kind) == 288);
static_assert(offsetof(LandWorkRow, theta) == 296 && offsetof(LandWorkRow, zone_theta) == 312);
static_assert(offsetof(LandWorkRow, ovb_above_rwl) == 328 && offsetof(LandWorkRow, ovb_sub_to_seabed) == 360);
static_assert(offsetof(LandWorkRow, overburden) == 368 && offsetof(LandWorkRow, zone_overburden) == 384);
static_assert(offsetof(LandWorkRow, water_depth) == 400 && offsetof(LandWorkRow, layer_k) == 416);
static_assert(offsetof(LandWorkRow, zone_k) == 432 && offsetof(LandWorkRow, k_kind) == 448);
static_assert(offsetof(LandWorkRow, cohesion) == 456 && offsetof(LandWorkRow, zone_cohesion) == 472);
static_assert(offsetof(LandWorkRow, wedge_load) == 488 && offsetof(LandWorkRow, wedge_fill) == 504);
static_assert(offsetof(LandWorkRow, wedge_length) == 520 && offsetof(LandWorkRow, surcharge) == 536);
static_assert(offsetof(LandWorkRow, wedge_x) == 552 && offsetof(LandWorkRow, wedge_y) == 568);
static_assert(offsetof(LandWorkRow, fill_cx) == 584 && offsetof(LandWorkRow, fill_cy) == 624);
static_assert(offsetof(LandWorkRow, zone_interp) == 664 && offsetof(LandWorkRow, liquefied) == 668);
static_assert(offsetof(LandWorkRow, mud_gamma) == 672);

static_assert(sizeof(SeaWorkRow) == 232);
static_assert(offsetof(SeaWorkRow, theta) == 64 && offsetof(SeaWorkRow, ovb_above_lwl) == 80);
static_assert(offsetof(SeaWorkRow, ovb_sub_from_lwl) == 96 && offsetof(SeaWorkRow, overburden) == 104);
static_assert(offsetof(SeaWorkRow, water_depth) == 120 && offsetof(SeaWorkRow, layer_k) == 136);
static_assert(offsetof(SeaWorkRow, surcharge) == 152 && offsetof(SeaWorkRow, cohesion) == 168);
static_assert(offsetof(SeaWorkRow, always_one) == 184 && offsetof(SeaWorkRow, liquefied) == 216);
static_assert(offsetof(SeaWorkRow, mud_gamma) == 224);

static_assert(sizeof(ActiveResultRow) == 168);
static_assert(offsetof(ActiveResultRow, p_h) == 64 && offsetof(ActiveResultRow, p_water) == 96);
static_assert(offsetof(ActiveResultRow, p_h_own) == 112 && offsetof(ActiveResultRow, p_liq) == 128);
static_assert(offsetof(ActiveResultRow, zone_p1) == 144 && offsetof(ActiveResultRow, zone_p) == 160);

static_assert(sizeof(PassiveResultRow) == 112);
static_assert(offsetof(PassiveResultRow, p_h) == 32 && offsetof(PassiveResultRow, p_h_own) == 64);
static_assert(offsetof(PassiveResultRow, p_liq_dyn) == 96);

static_assert(sizeof(PressureCommonBlock) == 136);
static_assert(offsetof(PressureCommonBlock, piece_force_sum) == 8);
static_assert(offsetof(PressureCommonBlock, other_h_sum) == 40 &&
              offsetof(PressureCommonBlock, other_y_arm) == 72);
static_assert(offsetof(PressureCommonBlock, other_v_sum) == 88 &&
              offsetof(PressureCommonBlock, other_x_arm) == 120);

static_assert(sizeof(OtherForceRow) == 32 && offsetof(OtherForceRow, x_arm) == 24);
static_assert(sizeof(GroundProfilePoint) == 32 && offsetof(GroundProfilePoint, q_seismic) == 24);

// File offsets: the seven integers, then the tables back to back.
inline constexpr std::size_t kEarthPressureHeadSize = 7 * 4;
inline constexpr std::size_t kEarthPressureStateSize = 32684;

// The tables lie in memory exactly as in the file, only shifted from offset 28 to the struct's.
inline constexpr std::size_t kEarthPressureTablesOffset = offsetof(EarthPressureState, land_rows);
static_assert(offsetof(EarthPressureState, ground_pt_cnt) == 24);
static_assert(offsetof(EarthPressureState, sea_rows) - kEarthPressureTablesOffset == 17028 - 28);
static_assert(offsetof(EarthPressureState, active_results) - kEarthPressureTablesOffset == 22828 - 28);
static_assert(offsetof(EarthPressureState, passive_results) - kEarthPressureTablesOffset == 27028 - 28);
static_assert(offsetof(EarthPressureState, pressure_common) - kEarthPressureTablesOffset == 29828 - 28);
static_assert(offsetof(EarthPressureState, other_forces) - kEarthPressureTablesOffset == 29964 - 28);
static_assert(offsetof(EarthPressureState, ground_profile) - kEarthPressureTablesOffset == 30124 - 28);
static_assert(sizeof(EarthPressureState) - kEarthPressureTablesOffset == kEarthPressureStateSize - 28);

// The file image of a state, and back. decode_ gives false, and leaves state as it was, when the
// counts and row indices do not fit the tables (counts above 25 rows or 80 points, an index outside
// -1 .. 24) or a double of the tables is not finite.
void encode_earth_pressure_state(const EarthPressureState& state,
                                 unsigned char (&bytes)[kEarthPressureStateSize]);
bool decode_earth_pressure_state(const unsigned char (&bytes)[kEarthPressureStateSize],
                                 EarthPressureState& state);

// "DAT_PRN1.DAT" for case 0, "DAT_PRN2.DAT" otherwise.
const char* earth_pressure_state_file_name(std::int32_t load_case);

// Writes state into the file of the case (replacing it). A file that cannot be opened shows the
// message of the state file and ends with exit code 1; one that cannot be fully written ends the run
// with a box naming it.
void write_dat_prn(std::int32_t load_case, const EarthPressureState& state);

// Reads the file of the case into state. A missing, short or long file shows the message of the
// state file, a damaged one (inconsistent counts, a double not finite) the damaged-file text naming it;
// either ends with exit code 1.
void read_dat_prn(std::int32_t load_case, EarthPressureState& state);

}  // namespace kova::engine
