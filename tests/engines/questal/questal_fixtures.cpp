/*
 * Builds the inputs that the QUESTAL tests share: a sample third-stage record for "CAL_ANS.DAT",
 * the verdict-table lines for "CAL_ANZ.DAT", and a writer of a "DAT_ANS.DAT" pressure-profile
 * block. put_questal_inputs writes the design's calculation files and these two records into one
 * EngineFolder for a run of the built program. The in-process helpers write straight into the
 * shared design record. reset_questal_design must therefore come before block_rectangle,
 * block_polygon and set_check_point in each test, since it blanks that record and the run.
 */
#include "tests/engines/questal/questal_fixtures.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engines/common/check_summary.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/shear_plane_search.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

// Resolved once, during static initialisation, to the built QUESTAL program.
const std::filesystem::path kQuestal = kova::test::program_path("QUESTAL");

void put_questal_inputs(const kova::test::EngineFolder& folder, kova::DesignData& d,
                        const ResultantsThirdStage& stage) {
    // The calculation files go first; the two puts after it replace any "CAL_ANS.DAT" or
    // "CAL_ANZ.DAT" of the same name.
    kova::test::write_calc_files(d, folder.path());
    folder.put("CAL_ANS.DAT", kova::test::record_bytes(stage));
    folder.put("CAL_ANZ.DAT", kova::test::cp932_lines(external_summary_lines()));
}

std::unique_ptr<ResultantsThirdStage> sample_third_stage() {
    auto s = std::make_unique<ResultantsThirdStage>();
    // Zeroing the whole record first means every slot not named below reads 0, both cases' records
    // included.
    std::memset(s.get(), 0, sizeof *s);
    ResultantsSecondStage& second = s->second;
    second.first.weight_totals.total_weight = 1234.5;
    second.first.improvement.improvement_width = 10;
    second.first.improvement.polygon_strip_weight[1] = 77;
    second.land_layer_cnt = 2;
    second.land_layers[0].top = 999.99;
    second.land_layers[1].top = -15;
    second.sea_layer_cnt = 4;
    second.sea_layers[0].top = -8;
    second.sea_layers[0].gamma_sub = 9;
    second.sea_layers[1].top = -10;
    second.sea_layers[1].gamma_sub = 10;
    second.sea_layers[2].top = -12;
    second.sea_layers[2].gamma_sub = 9;
    second.sea_layers[3].top = -15;
    // The base row closes the last real layer, so with the seabed at -10 the terms are -10 to -12
    // (2 x 10) and -12 to -15 (3 x 9).
    second.sea_layers[3].gamma_sub = 8;     // the base: never a term
    second.sea_layers[20].mud_gamma = 5.5;  // beyond the count, passed through

    // Slots the normal list leaves out (3 to 5, 8, 19 to 21, 24) stay 0. In the text output these
    // carry the seismic inertia and hydrodynamic values. Slot 12 holds 10.0006, which the text
    // output prints as 10.001 and the horizontal total cuts to 240.000.
    const std::vector<std::pair<int, double>> normal = {
        {0, 1000},     {1, 900},  {2, 100},  {6, 200}, {7, 30},    {9, 40},    {10, 30},  {11, 50},
        {12, 10.0006}, {13, 20},  {14, 10},  {15, -5}, {16, 5000}, {17, 4500}, {18, 500}, {22, 900},
        {23, 120},     {25, 100}, {26, 600}, {27, 60}, {28, 150},  {29, 80}};
    const std::vector<std::pair<int, double>> seismic = {
        {0, 1000},  {1, 900},   {2, 100},  {3, 120},  {4, 100},  {5, 20},   {6, 250},   {7, 30},
        {8, 20},    {9, 40},    {10, 30},  {11, 60},  {12, 10},  {13, 20},  {14, 10},   {15, -5},
        {16, 5000}, {17, 4500}, {18, 500}, {19, 800}, {20, 700}, {21, 100}, {22, 1100}, {23, 120},
        {24, 100},  {25, 100},  {26, 700}, {27, 60},  {28, 150}, {29, 80}};
    // Each slot is reached as a double offset from eff_weight: record 0 is the normal case, record
    // 1 the seismic case.
    double* n = &second.first.record[0].eff_weight;
    double* e = &second.first.record[1].eff_weight;
    for (auto [slot, v] : normal) n[slot] = v;
    for (auto [slot, v] : seismic) e[slot] = v;

    ExternalStabilityBlock& x = s->external;
    x.sliding_fs[0] = 2.929;
    x.sliding_fs[1] = 1.648;
    x.overturning_fs[0] = 5.49;
    x.overturning_fs[1] = 2.766;
    // q1 and q2 of each case. The summary lines carry a different q1 (151.009 and 200.5), and the
    // internal-stress results in the run tests follow the summary's.
    x.ground_reaction[0][0] = 150.25;
    x.ground_reaction[0][1] = 69.991;
    x.ground_reaction[1][0] = 330;
    x.ground_reaction[1][1] = 0;
    x.bearing_qa[0] = 400;
    x.bearing_qa[1] = 500;
    s->reaction_width[0] = 10;
    s->reaction_width[1] = 7.5;
    return s;
}

std::vector<std::string> external_summary_lines() {
    return {
        "2.929000,1.200000,0",
        "5.490000,1.200000,0",
        "151.009000,400.000000,0",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0.000000,0.000000,0",
        "0.000000,0.000000,0",
        "1.648000,1.000000,0",
        "2.766000,1.100000,0",
        "200.500000,150.000000,1",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0",
        "0.000000,0.000000,0.000000,0.000000,0",
        "0.000000,0.000000,0",
    };
}

// Blanks the shared design record and replaces the run with a default one. It then stamps the
// date, time and title that kReportHeader spells out.
void reset_questal_design(QuestalRun& run) {
    kova::test::blank_record(design);
    run = QuestalRun{};
    design.file_title = "untitled";
    design.run_date[0] = 6;
    design.run_date[1] = 3;
    design.run_date[2] = 24;
    design.run_time[0] = 8;
}

namespace {

// Sets only type, name, origin and submerged unit weight; every other field of the block keeps
// what the last reset left.
void block_head(int slot, int type, const char* name, double x, double y, double sub_gamma) {
    WallBlock& b = design.wall_blk[slot];
    b.type = static_cast<std::int16_t>(type);
    WallBlockHead& h = b.head();
    h.name = name;
    h.origin_x = x;
    h.origin_y = y;
    h.unit_weight[kSubmergedUnitWeight] = sub_gamma;
}

}  // namespace

// A rectangle keeps its width and height in the first vertex slot, not as corner coordinates.
void block_rectangle(int slot, int type, const char* name, double x, double y, double width, double height,
                     double sub_gamma) {
    block_head(slot, type, name, x, y, sub_gamma);
    design.wall_blk[slot].vtx.x[0] = width;
    design.wall_blk[slot].vtx.y[0] = height;
}

void block_polygon(int slot, int type, const char* name, double x, double y, const std::vector<double>& dx,
                   const std::vector<double>& dy, double sub_gamma) {
    kova::test::polygon(design, slot, type, name, x, y, dx, dy, 0, sub_gamma, 0);
}

void set_check_point(int load_case, double x, double y, double b, double alpha, double q) {
    // The sixth value is always 0, whatever the case.
    const double values[6] = {x, y, b, alpha, q, 0};
    for (int i = 0; i < 6; ++i) design.check_pt[load_case][i] = values[i];
}

// Layout: an int32 count, then for each land entry its int32 row and the six doubles from top
// onward. The sea side follows as an int32 count, then each entry's row and four doubles. No
// padding is written and the host byte order is used. For example, kWallRunLandProfile (3 entries)
// gives 4 + 3 x 52 = 160 bytes and its sea profile (2 entries) 4 + 2 x 36 = 76, so 236 in all.
std::string pressure_profile_block(const std::vector<ProfileLandEntry>& land,
                                   const std::vector<ProfileSeaEntry>& sea) {
    std::string bytes;
    auto put = [&](const void* p, std::size_t n) { bytes.append(static_cast<const char*>(p), n); };
    std::int32_t n = static_cast<std::int32_t>(land.size());
    put(&n, 4);
    for (const ProfileLandEntry& e : land) {
        put(&e.row, 4);
        put(&e.top, 6 * sizeof(double));
    }
    n = static_cast<std::int32_t>(sea.size());
    put(&n, 4);
    for (const ProfileSeaEntry& e : sea) {
        put(&e.row, 4);
        put(&e.top, 4 * sizeof(double));
    }
    return bytes;
}
