#pragma once
// Pull-out of the unimproved soil left between the walls of the wall form below the short wall: at every
// level below the short-wall bottom the adhesion on the prism's top, sides and bottom and the passive
// pressure on its sea-side end hold the active and residual water pressure on its land-side end (and, in
// the seismic case, the prism's inertia). The least safety factor over the depth is the result.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engines/common/resultants_stage2.h"

namespace kova::engine {

struct QuestalRun;

inline constexpr const char kPressureProfileFile[] = "DAT_ANS.DAT";

// One load case's block of "DAT_ANS.DAT".
struct ProfileLandEntry {
    std::int32_t row;  // land-side LayerRow
    double top, bottom, active_top, active_bottom, water_top, water_bottom;
};
struct ProfileSeaEntry {
    std::int32_t row;
    double top, bottom, passive_top, passive_bottom;
};
struct PressureProfileBlock {
    std::vector<ProfileLandEntry> land;
    std::vector<ProfileSeaEntry> sea;
};

// Reads the next block. False when the file ends inside it, a count lies outside 0 .. 25 or a land row
// index outside the layer table.
bool read_pressure_profile_block(std::FILE* file, PressureProfileBlock& block);

// One row of the merged table of both sides below (and the part of a layer above) the short-wall bottom.
struct PullOutLayerRow {
    std::int32_t land_row = 0;
    std::int32_t sea_row = 0;
    double top = 0, bottom = 0;
    double active_top = 0, active_bottom = 0;
    double passive_top = 0, passive_bottom = 0;
    double water_top = 0, water_bottom = 0;
    double cohesion_top = 0, cohesion_bottom = 0;
    double cohesion_gradient = 0, cohesion_base = 0;
};

struct PullOutInput {
    int load_case = 0;
    double B = 0;      // improvement width of the run
    double Ls = 0;     // short-wall length
    double z_s = 0;    // short-wall bottom
    double pitch = 0;  // depth pitch; its magnitude is used
    double coh_datum = 0;
    double kh = 0;  // seismic coefficient of the inertia forces
    double required_fs = 0;
    const LayerRow* land_layers = nullptr;  // the land-side layer table (25 rows)
};

// The merged table of one case. False when a sea-side row does not line up with the land-side row at its
// position.
bool merge_pull_out_rows(const PressureProfileBlock& block, const PullOutInput& in,
                         std::vector<PullOutLayerRow>& rows);

// Splits the rows at the levels z_s - p, z_s - 2p, ... down to the last bottom.
void subdivide_pull_out_rows(std::vector<PullOutLayerRow>& rows, const PullOutInput& in);

// One level: the prism from the short-wall bottom down to the bottom of row `row`.
struct PullOutLevel {
    int row = 0;
    bool first = false;  // the row starting at the short-wall bottom
    double h = 0;
    double Ct = 0, side = 0, sum_c = 0, Cb = 0, R = 0;
    double Pa = 0, Pp = 0, Pw = 0, sum_pa = 0, sum_pp = 0, sum_pw = 0;
    double W = 0, sum_w = 0, H = 0;
    double driving = 0;  // ΣPa + ΣPw + H, rounded as printed
    // false: nothing pushes the prism out at this level (driving 0 or less); it cannot be pulled out,
    // has no safety factor and does not govern.
    bool driven = true;
    double fs = 0;
    bool pass = false;
};

std::vector<PullOutLevel> compute_pull_out_levels(const std::vector<PullOutLayerRow>& rows,
                                                  const PullOutInput& in);

// "DM009NUK.PDT" / "DM109NUK.PDT", whole; when no level is driven, closed by the check's verdict that
// nothing pulls the soil out.
void write_pull_out_report(std::FILE* file, const PullOutInput& in, const std::vector<PullOutLayerRow>& rows,
                           const std::vector<PullOutLevel>& levels);

// The page of a case given up before it found a safety factor: the check's dimensions, the factor it
// required and the verdict with the reason why.
void write_pull_out_given_up(std::FILE* file, const PullOutInput& in, const char* why);

// The check over the engine's data for every computed case: reads "DAT_ANS.DAT", a report per case, the
// safety factors of the levels into pull_out_fs (the first 25 levels) and row 6 of the check summary.
// Returns 0, or -1 after telling of a layer mismatch (the check ends there).
int run_pull_out_check(QuestalRun& run, double width, const LayerRow (&land_layers)[kLayerTableRows],
                       double (&pull_out_fs)[2][kLayerTableRows]);

}  // namespace kova::engine
