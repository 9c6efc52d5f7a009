#pragma once
// The calculations of one load case that the run calls in order: preparation of the work rows
// (surcharges, seismic coefficients, failure angles), the pressure intensities, the liquefied-layer
// pressures, the force pieces of every kind, the other external forces, and at the end of the run the
// external-force summary report.

#include <cstdint>

#include "engines/hemiron/liquefaction_work.h"

namespace kova::engine {

struct HemironRun;

// Each acts only in its own case (cur_case) and returns at once in the other.
void prepare_normal_case(HemironRun& run);
void prepare_seismic_case(HemironRun& run);

void liquefied_layer_depths(LiquefactionWork& work, double lwl);
void compute_active_pressures(HemironRun& run);
void compute_passive_pressures(HemironRun& run);
void compute_residual_water_pressure(HemironRun& run);
void liquefied_layer_pressure(LiquefactionWork& work);

// Each writes its pieces from force_pieces[0] on and sets piece_cnt[cur_case].
void build_active_force_items(HemironRun& run);
void build_liquefaction_force_items(HemironRun& run);
void build_passive_force_items(HemironRun& run);
void build_active_vertical_items(HemironRun& run);
void build_passive_vertical_items(HemironRun& run);
void build_water_force_items(HemironRun& run);
void add_other_external_forces(HemironRun& run);

// "DMMATOME.PDT" with "D_MATOME.PFM": the block and tangent-circle layout, and the split layout.
void write_force_summary(HemironRun& run);
void write_force_summary_split(HemironRun& run);

}  // namespace kova::engine
