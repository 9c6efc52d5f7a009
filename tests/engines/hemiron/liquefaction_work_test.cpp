/*
 * Tests the liquefied-layer work: allocation, the per-case liquefaction flags, the copy of the
 * work rows into the land and sea records, and the merge of their results back into the active and
 * passive rows. Each test starts its own design and runs the soil-profile steps before any
 * liquefaction step, because the flags, the copy and the merge all read the work rows those steps
 * build. In the merge a liquefied land row keeps the larger and a liquefied sea row the smaller of
 * its own and the liquefied value; the liquefied values themselves are copied for every row.
 */
#include "engines/hemiron/liquefaction_work.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/hemiron/earth_pressure_run.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;

class Liquefaction : public HemironTest {
  protected:
    // Each test starts from the blank design; those that need soil layers start their own design
    // over it.
    void SetUp() override { reset_all(); }
};

TEST_F(Liquefaction, RecordsAreClearedWhenAllocated) {
    // A run of its own, so the check sees only what allocation leaves and nothing from the
    // fixture's run.
    auto fresh = std::make_unique<HemironRun>();
    allocate_liquefaction_work(*fresh);
    for (LiquefactionWork* w : {fresh->land_liquefaction.get(), fresh->sea_liquefaction.get()}) {
        // Allocation leaves side 0 on both records; the fill is what sets the sea record's side to
        // 1.
        EXPECT_EQ(w->side, 0);
        EXPECT_EQ(w->result[24][1], 0.0);
        EXPECT_EQ(w->liquefied[24], 0);
    }
}

TEST_F(Liquefaction, CaseFlagsOnlyInTheSeismicCase) {
    start_run(*arbitrary_ground());
    soil_profile_steps();
    set_case_flags(run, 0);
    // In the normal case the liquefied layer's rows stay unflagged, yet row 3 already carries the
    // mud unit weight.
    EXPECT_EQ(run.earth_pressure.land_rows[2].liquefied, 0);
    EXPECT_EQ(run.earth_pressure.land_rows[3].mud_gamma, 17.0);
    EXPECT_FALSE(liquefied_row_exists(run));
    set_case_flags(run, 1);
    // Rows 2 and 3 belong to the liquefied layer; row 4, the layer below, stays unflagged.
    EXPECT_EQ(run.earth_pressure.land_rows[2].liquefied, 1);
    EXPECT_EQ(run.earth_pressure.land_rows[3].liquefied, 1);
    EXPECT_EQ(run.earth_pressure.land_rows[4].liquefied, 0);
    EXPECT_TRUE(liquefied_row_exists(run));
    // a liquefied row above the ground-surface top does not count
    run.earth_pressure.land_rows[2].liquefied = run.earth_pressure.land_rows[3].liquefied = 0;
    run.earth_pressure.land_rows[1].liquefied = 1;
    EXPECT_FALSE(liquefied_row_exists(run));
}

TEST_F(Liquefaction, FillCopiesTheWorkRowsAndTheConstants) {
    auto d = arbitrary_ground();
    d->seismic_coef.design_ep = 0.15;
    d->liquefy_coef = 0.3;
    start_run(*d);
    soil_profile_steps();
    set_case_flags(run, 1);
    run.earth_pressure.land_rows[3].surcharge[0] =
        12.345;  // 2 decimals, the tie to the even neighbour: 12.34
    run.earth_pressure.land_rows[3].surcharge[1] = 12.355;  // 12.36
    fill_liquefaction_work(run);
    const LiquefactionWork& w = *run.land_liquefaction;
    EXPECT_EQ(w.side, 0);
    // The record runs from the first liquefied row 2 to row_end 5; row 3 spans 1.0 to -6.0, so its
    // thickness is 7.0, and its unit weight is the layer's submerged 10.0.
    EXPECT_EQ(w.start_row, 2);
    EXPECT_EQ(w.row_end, 5);
    EXPECT_EQ(w.level[3][0], 1.0);
    EXPECT_DOUBLE_EQ(w.level[3][1], -6.0);
    EXPECT_EQ(w.thickness[3], 7.0);
    EXPECT_EQ(w.unit_weight[3], 10.0);
    EXPECT_DOUBLE_EQ(w.overburden[3][1], 88.0);
    EXPECT_DOUBLE_EQ(w.surcharge[3][0], 12.34);
    EXPECT_DOUBLE_EQ(w.surcharge[3][1], 12.36);
    EXPECT_EQ(w.liquefied[3], 1);
    EXPECT_EQ(w.mud_gamma[3], 17.0);
    // The constants are copied into rows from 0, before start_row: row 0 gets the design
    // coefficient 0.15, and row 4 the water unit weight and the liquefaction coefficient.
    EXPECT_EQ(w.seismic_k[0], 0.15);
    EXPECT_EQ(w.water_gamma[4], 10.1);
    EXPECT_EQ(w.liquefy_coef[4], 0.3);
    EXPECT_EQ(w.seismic_k[5], 0.0);  // the base row is not copied
    EXPECT_EQ(run.sea_liquefaction->side, 1);
    // The sea side has one row before its base, so row_end is 1.
    EXPECT_EQ(run.sea_liquefaction->row_end, 1);
    EXPECT_DOUBLE_EQ(run.sea_liquefaction->overburden[0][1], 81.0);
}

TEST_F(Liquefaction, MergeTakesTheGoverningPressureOfLiquefiedRowsOnly) {
    start_run(*arbitrary_ground());
    soil_profile_steps();
    // land rows 2 (liquefied) and 4 (not): the larger value governs a liquefied row
    run.earth_pressure.active_results[2].p_h[0] = 5.0;
    run.earth_pressure.active_results[2].p_h[1] = 30.0;
    run.land_liquefaction->liquefied[2] = 1;
    run.land_liquefaction->result[2][0] = 8.0;
    run.land_liquefaction->result[2][1] = 20.0;
    run.earth_pressure.active_results[4].p_h[0] = 5.0;
    run.land_liquefaction->result[4][0] = 50.0;
    // sea row 0 liquefied: the smaller value governs
    run.earth_pressure.passive_results[0].p_h[0] = 40.0;
    run.earth_pressure.passive_results[0].p_h[1] = 10.0;
    run.sea_liquefaction->liquefied[0] = 1;
    run.sea_liquefaction->result[0][0] = 25.0;
    run.sea_liquefaction->result[0][1] = 15.0;
    run.sea_liquefaction->dynamic_part[0][1] = 3.5;
    merge_liquefaction_results(run);

    // Land row 2 at the top: 8 beats 5; at the bottom: 30 beats 20. Either way p_h_own keeps the
    // own value and p_liq the liquefied one.
    EXPECT_EQ(run.earth_pressure.active_results[2].p_h[0], 8.0);
    EXPECT_EQ(run.earth_pressure.active_results[2].p_h[1], 30.0);
    EXPECT_EQ(run.earth_pressure.active_results[2].p_h_own[0], 5.0);
    EXPECT_EQ(run.earth_pressure.active_results[2].p_liq[1], 20.0);
    // Row 4 is not flagged, so p_h keeps 5 although p_liq takes the larger 50.
    EXPECT_EQ(run.earth_pressure.active_results[4].p_h[0], 5.0);
    EXPECT_EQ(run.earth_pressure.active_results[4].p_liq[0], 50.0);
    // Sea row 0 at the top: 25, under 40, governs; at the bottom 10, under 15, stays; the dynamic
    // part goes to p_liq_dyn.
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_h[0], 25.0);
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_h[1], 10.0);
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_h_own[0], 40.0);
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_liq[1], 15.0);
    EXPECT_EQ(run.earth_pressure.passive_results[0].p_liq_dyn[1], 3.5);
}

TEST_F(Liquefaction, InTheNormalCaseTheMergeOnlyKeepsTheOwnIntensity) {
    // The straight ground has no liquefied layer and no fill runs, so the records hold only the
    // zeros of their allocation.
    start_run(*straight_ground());
    soil_profile_steps();
    run.earth_pressure.active_results[3].p_h[1] = 7.5;
    run.earth_pressure.active_results[3].p_liq[1] =
        99.0;  // from an earlier case: cleared by the zero records
    run.earth_pressure.passive_results[1].p_h[0] = 12.0;
    run.earth_pressure.passive_results[1].p_liq_dyn[0] = 9.0;
    merge_liquefaction_results(run);
    // p_h_own takes the own value, p_h is left as it was, and the liquefied columns take the
    // records' zeros.
    EXPECT_EQ(run.earth_pressure.active_results[3].p_h_own[1], 7.5);
    EXPECT_EQ(run.earth_pressure.active_results[3].p_h[1], 7.5);
    EXPECT_EQ(run.earth_pressure.active_results[3].p_liq[1], 0.0);
    EXPECT_EQ(run.earth_pressure.passive_results[1].p_h_own[0], 12.0);
    EXPECT_EQ(run.earth_pressure.passive_results[1].p_liq_dyn[0], 0.0);
}

}  // namespace
