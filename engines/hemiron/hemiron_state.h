#pragma once
// What the earth-pressure engine builds and computes during its run, in one object the run makes and
// passes to each of its steps. The layer tables live in the image of "CAL_ANS.DAT" that the engine
// writes back, the work and result rows in the earth-pressure state dumped after every case.

#include <cstdint>
#include <memory>

#include "engines/common/earth_pressure_state.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/force_table_file.h"
#include "engines/common/resultants_stage2.h"
#include "engines/hemiron/liquefaction_work.h"

namespace kova::engine {

static_assert(kLayerTableRows == kLayerRows, "layer tables and work rows share their index");

struct HemironRun {
    // Row indices unset (-1), counts and tables zero, the one integer of every sea work row that is
    // always 1 set.
    HemironRun();

    // "CAL_ANS.DAT" as this engine leaves it.
    ResultantsSecondStage cal_ans{};
    // The earth-pressure state of the case being computed.
    EarthPressureState earth_pressure{};

    // One force table shared by every force kind of the run: each builder overwrites it from the first
    // piece on, so what lies past a kind's count is what an earlier kind left.
    ForcePiece force_pieces[kForcePieceRows]{};
    std::int32_t piece_cnt[2]{};  // [LoadCase]: pieces the last builder of the case wrote

    std::int32_t sea_lwl_row = -1;     // sea row at the L.W.L., -1 when the L.W.L. lies above the seabed
    std::int32_t emb_layer_cnt = 0;    // embankment layers with both unit weights given
    double base_width = 0.0;           // rear x minus front x of the improved-body base
    double active_seabed_level = 0.0;  // seabed of the land side
    std::int32_t cur_case = 0;         // LoadCase being computed: 0 normal, 1 seismic

    // The liquefied-layer work records of both sides (allocate_liquefaction_work).
    std::unique_ptr<LiquefactionWork> land_liquefaction;
    std::unique_ptr<LiquefactionWork> sea_liquefaction;
};

}  // namespace kova::engine
