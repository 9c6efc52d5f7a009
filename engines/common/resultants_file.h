#pragma once
// "CAL_ANS.DAT": the resultant loads of the improved ground, handed from engine to engine as raw
// little-endian doubles. The block engine creates the first stage (632 bytes); every later engine reads
// the whole file, fills its slots, appends its own block and writes it again. "CAL_ANS.TXT" is its
// readable twin, rewritten whole by each of these engines.
//
// The records are read and written as images of the structs below, whose sizes and offsets are pinned.

#include <bit>
#include <cstddef>
#include <cstdio>
#include <limits>

namespace kova::engine {

static_assert(std::endian::native == std::endian::little, "the resultants file is little-endian");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8, "8-byte IEEE doubles");

inline constexpr const char kResultantsFileName[] = "CAL_ANS.DAT";
inline constexpr const char kResultantsTextName[] = "CAL_ANS.TXT";

// Read back and written again unchanged by the later engines; only slots 6 to 11 carry values.
struct WeightTotals {
    double unused_head[6];
    double total_weight;  // of the last vertical-load table written, kN/m
    double total_weight_moment;
    double total_inertia;  // 0 without the seismic case
    double total_inertia_moment;
    double total_buoyancy;
    double total_buoyancy_moment;
    double unused_tail[4];
};

// One per load case (0 normal, 1 seismic): forces in kN/m, moments in kN*m/m about ground_origin.
struct ResultantRecord {
    double eff_weight;             // 0: W - U of all blocks and surcharge strips
    double eff_weight_body;        // 1: without the unimproved parts of wall and grid bodies
    double eff_weight_unimproved;  // 2: those unimproved parts alone
    double inertia;                // 3: seismic record only
    double inertia_body;           // 4
    double inertia_unimproved;     // 5
    double active_h;               // 6: earth-pressure engine
    double residual_water;         // 7
    double hydrodynamic;           // 8
    double passive_h;              // 9
    double passive_v;              // 10: no moment slot
    double active_v;               // 11
    double other_h;                // 12
    double other_v;                // 13
    double adhesion_active;        // 14
    double adhesion_passive;       // 15: stored with the sign reversed
    double eff_weight_moment;      // 16
    double eff_weight_body_moment;
    double eff_weight_unimproved_moment;
    double inertia_moment;  // 19
    double inertia_body_moment;
    double inertia_unimproved_moment;
    double active_h_moment;  // 22
    double residual_water_moment;
    double hydrodynamic_moment;
    double passive_h_moment;  // 25
    double active_v_moment;
    double other_h_moment;
    double other_v_moment;
    double adhesion_active_moment;  // 29
};

struct ImprovementWidthBlock {
    double improvement_width;        // set by the earth-pressure engine; 0 from the block engine
    double polygon_strip_weight[2];  // [load case]: polygon-block weights plus the case's strip weights
};

// The whole file as the block engine leaves it, and the head of every later stage.
struct ResultantsFirstStage {
    WeightTotals weight_totals;
    ResultantRecord record[2];  // [load case]
    ImprovementWidthBlock improvement;
};

static_assert(sizeof(WeightTotals) == 128);
static_assert(offsetof(WeightTotals, total_weight) == 6 * 8);
static_assert(offsetof(WeightTotals, total_buoyancy_moment) == 11 * 8);
static_assert(sizeof(ResultantRecord) == 240);
static_assert(offsetof(ResultantRecord, inertia) == 3 * 8);
static_assert(offsetof(ResultantRecord, active_h) == 6 * 8);
static_assert(offsetof(ResultantRecord, hydrodynamic) == 8 * 8);
static_assert(offsetof(ResultantRecord, passive_v) == 10 * 8);
static_assert(offsetof(ResultantRecord, adhesion_active) == 14 * 8);
static_assert(offsetof(ResultantRecord, eff_weight_moment) == 16 * 8);
static_assert(offsetof(ResultantRecord, inertia_moment) == 19 * 8);
static_assert(offsetof(ResultantRecord, active_h_moment) == 22 * 8);
static_assert(offsetof(ResultantRecord, hydrodynamic_moment) == 24 * 8);
static_assert(offsetof(ResultantRecord, passive_h_moment) == 25 * 8);
static_assert(offsetof(ResultantRecord, adhesion_active_moment) == 29 * 8);
static_assert(sizeof(ImprovementWidthBlock) == 24);
static_assert(sizeof(ResultantsFirstStage) == 632);
static_assert(offsetof(ResultantsFirstStage, record) == 128);
static_assert(offsetof(ResultantsFirstStage, record) + sizeof(ResultantRecord) == 368);
static_assert(offsetof(ResultantsFirstStage, improvement) == 608);

inline constexpr std::size_t kResultantsFirstStageSize = sizeof(ResultantsFirstStage);

// The lengths of "CAL_ANS.DAT" after each engine that writes it: stage 1 (block engine) to stage 4
// (internal stability).
inline constexpr std::size_t kResultantsStageSizes[4] = {632, 5040, 5136, 5600};
static_assert(kResultantsStageSizes[0] == kResultantsFirstStageSize);

// Whether the open file is as long as stage (1 to 4) or a later stage exactly: an engine run again in a
// folder where later engines ran reads its stage from the head of the longer file. Any other length is
// not a file the engines wrote.
bool resultants_length_fits(std::FILE* file, int stage);

// Reads the first stage from the start of an open binary stream. A shorter file fills what it holds and
// leaves the rest of stage as it was. Returns the number of bytes read (632 when complete).
std::size_t read_resultants_first_stage(std::FILE* file, ResultantsFirstStage& stage);

// Whether every double of the first stage is finite: a stage that is not was never computed.
bool resultants_first_stage_finite(const ResultantsFirstStage& stage);

// Before the file is written: a value that could not be computed never reaches the engines that follow.
// Ends the run with an "error" box naming the first value of the stage that is not finite.
void require_finite_first_stage(const ResultantsFirstStage& stage);
// The same for count values of a later part of the file, named by group and item number.
void require_finite_values(const double* values, int count, const char* group);

// Writes the 632 bytes of the first stage to an open binary stream; a short write ends the run with an
// "error" box naming file_name.
void write_resultants_first_stage(std::FILE* file, const char* file_name, const ResultantsFirstStage& stage);

// Creates (replaces) "CAL_ANS.DAT" holding the first stage alone.
void write_resultants_file(const ResultantsFirstStage& stage);

// The 35 lines of the text twin from the two records: labels padded to 36 bytes, values "%10.3lf"
// joined by one blank, "----------" for the inertia of the normal case.
void write_resultants_text(std::FILE* file, const ResultantRecord record[2]);

// Creates (replaces) "CAL_ANS.TXT" and writes the text twin into it.
void write_resultants_text_file(const ResultantRecord record[2]);

}  // namespace kova::engine
