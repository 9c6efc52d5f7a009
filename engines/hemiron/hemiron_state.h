#pragma once
// What the earth-pressure engine builds and computes during its run. The layer tables live in the
// image of "CAL_ANS.DAT" that the engine writes back, the work and result rows in the earth-pressure
// state dumped after every case; the names below reach into both. Process-wide, zero at start,
// filled once per run.

#include <cstdint>

#include "engines/common/case_earth_pressure.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/resultants_stage2.h"
#include "engines/common/seismic_options.h"

namespace kova::engine {

static_assert(kLayerTableRows == kLayerRows, "layer tables and work rows share their index");

// "CAL_ANS.DAT" as this engine leaves it.
extern ResultantsSecondStage cal_ans;
inline WeightTotals& weight_totals = cal_ans.first.weight_totals;
inline ResultantRecord (&resultant_record)[2] = cal_ans.first.record;  // [LoadCase]
inline ImprovementWidthBlock& improvement_block = cal_ans.first.improvement;
inline std::int32_t& land_layer_cnt = cal_ans.land_layer_cnt;
inline std::int32_t& sea_layer_cnt = cal_ans.sea_layer_cnt;
inline LayerRow (&land_layers)[kLayerRows] = cal_ans.land_layers;
inline LayerRow (&sea_layers)[kLayerRows] = cal_ans.sea_layers;

// The earth-pressure state of the case being computed (case_earth_pressure.h), and the names only this
// engine uses.
inline std::int32_t& surcharge_ref_row = earth_pressure.surcharge_ref_row;
inline std::int32_t& ground_pt_cnt = earth_pressure.ground_pt_cnt;
inline PressureCommonBlock& pressure_common = earth_pressure.pressure_common;
inline OtherForceRow (&other_forces)[kOtherForceRows] = earth_pressure.other_forces;
inline GroundProfilePoint (&ground_profile)[kGroundProfilePoints] = earth_pressure.ground_profile;

extern std::int32_t sea_lwl_row;    // sea row at the L.W.L., -1 when the L.W.L. lies above the seabed
extern std::int32_t emb_layer_cnt;  // embankment layers with both unit weights given
extern double base_width;           // rear x minus front x of the improved-body base
extern double active_seabed_level;  // seabed of the land side
extern std::int32_t cur_case;       // LoadCase being computed: 0 normal, 1 seismic

// Zeroes everything above and the earth-pressure state, as at the start of a run (for running
// several runs in one process).
void reset_hemiron_state();

}  // namespace kova::engine
