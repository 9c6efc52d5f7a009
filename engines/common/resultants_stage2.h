#pragma once
// "CAL_ANS.DAT" after the earth-pressure engine (5,040 bytes): the first stage, with that engine's
// slots filled and the improvement width set, followed by the row counts and the 25-row layer tables
// of the land side and the sea side. Later engines read it whole and append their stages after it.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engines/common/resultants_file.h"

namespace kova::engine {

inline constexpr int kLayerTableRows = 25;

// One row of a side's layer table. A row reaches down to the top of the next; of the last row (the
// base of the improved body) only top counts.
struct LayerRow {
    double top;
    double gamma;       // above water, kN/m3
    double gamma_sub;   // submerged
    std::int32_t clay;  // 0 sandy, other values cohesive
    std::int32_t reserved_28;
    double phi;            // degrees; 0 for clay
    double cohesion;       // at coh_datum; 0 for sand
    double cohesion_grad;  // per metre below coh_datum
    double coh_top;        // 3 decimals (clay rows)
    double coh_bottom;
    std::int32_t liquefied;
    std::int32_t reserved_76;
    double mud_gamma;
};

struct ResultantsSecondStage {
    ResultantsFirstStage first;
    std::int32_t land_layer_cnt;
    std::int32_t sea_layer_cnt;
    LayerRow land_layers[kLayerTableRows];  // all 25 written; the counts tell the rows in use
    LayerRow sea_layers[kLayerTableRows];
};

static_assert(sizeof(LayerRow) == 88);
static_assert(offsetof(LayerRow, gamma_sub) == 16 && offsetof(LayerRow, clay) == 24);
static_assert(offsetof(LayerRow, phi) == 32 && offsetof(LayerRow, cohesion) == 40);
static_assert(offsetof(LayerRow, cohesion_grad) == 48 && offsetof(LayerRow, coh_top) == 56);
static_assert(offsetof(LayerRow, coh_bottom) == 64 && offsetof(LayerRow, liquefied) == 72);
static_assert(offsetof(LayerRow, mud_gamma) == 80);
static_assert(offsetof(ResultantsSecondStage, land_layer_cnt) == 632);
static_assert(offsetof(ResultantsSecondStage, sea_layer_cnt) == 636);
static_assert(offsetof(ResultantsSecondStage, land_layers) == 640);
static_assert(offsetof(ResultantsSecondStage, sea_layers) == 2840);
static_assert(sizeof(ResultantsSecondStage) == 5040 && kResultantsStageSizes[1] == 5040);

inline constexpr std::size_t kResultantsSecondStageSize = sizeof(ResultantsSecondStage);

// Writes the 5,040 bytes to an open binary stream; a short write ends the run with an "error" box
// naming file_name.
void write_resultants_second_stage(std::FILE* file, const char* file_name,
                                   const ResultantsSecondStage& stage);

// Whether every double of the stage, the layer rows included, is finite.
bool resultants_second_stage_finite(const ResultantsSecondStage& stage);

// Reads the second stage from the start of an open binary stream. False when the file ends before
// it, a row count lies outside 0 .. 25 or a double is not finite; stage is then left as it was.
bool read_resultants_second_stage(std::FILE* file, ResultantsSecondStage& stage);

}  // namespace kova::engine
