#pragma once
// "CAL_HEN.DAT": the loads, eccentricity and bearing-layer values of the run for the eccentric inclined
// load check of the windowed program. The record and its lines are eccentric_load/'s.

#include "eccentric_load/eccentric_load_data.h"
#include "engines/common/resultants_stage2.h"

namespace kova::engine {

struct QuestalRun;

struct EccentricLoadInput {
    const ResultantRecord* record = nullptr;  // [load case]
    int cases = 1;                            // load cases computed
    double width = 0;                         // B, ImprovementWidthBlock [0]
    double co = 0, k_grad = 0, gamma = 0;     // of the bearing layer
    double coh_datum = 0;
    double seabed_level = 0;
    const LayerRow* sea_rows = nullptr;
    int sea_row_cnt = 0;    // at least 1: the last row is the base
    double q1[2] = {0, 0};  // ground reaction of the check summary
    // Whether the base of each case lifts, by the one judgement of the run (BaseResultant).
    bool lifted[2] = {false, false};
};

using kova::EccentricLoadData;

// Every value but the run stamp and the title; the values of a case not computed stay 0. A base that
// lifts, or a V of 0 (to 0.001), leaves no eccentricity: e and 2e/B carry the mark of a value without a
// number (kNoCheckValue).
// A zero B is refused by name with exit code 1, as is a value that is not finite.
EccentricLoadData compute_eccentric_load_data(const EccentricLoadInput& in);

// Computes from the engine's data and writes "CAL_HEN.DAT".
void write_eccentric_load_data(QuestalRun& run);

}  // namespace kova::engine
