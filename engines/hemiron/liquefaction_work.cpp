/*
 * Handles the two liquefaction work records. allocate_liquefaction_work creates and zeroes them
 * once. fill_liquefaction_work copies each side's work rows and design constants into them for the
 * case. After the pressures are computed in the records, merge_liquefaction_results reads result
 * and dynamic_part back into the result rows. Only rows before a side's last layer row are copied
 * or merged, the same limit that row_end records.
 */
#include "engines/hemiron/liquefaction_work.h"

#include <new>

#include "engines/common/engine_messages.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

static_assert(sizeof(LiquefactionWork) <= 65000, "cleared by zero_clear");

std::unique_ptr<LiquefactionWork> allocate(const char* failure) {
    auto* w = new (std::nothrow) LiquefactionWork;
    if (!w) show_error_message(-1, failure);
    // A new without an initializer leaves the members indeterminate, so this clear is what makes
    // an unfilled record read as zeros.
    zero_clear(w, static_cast<std::int32_t>(sizeof *w));
    return std::unique_ptr<LiquefactionWork>(w);
}

template <class WorkRow>
void fill(LiquefactionWork& w, const WorkRow* rows, std::int32_t layer_cnt, std::int32_t side,
          std::int32_t start) {
    // Rows up to layer_cnt - 2 are copied; the last row is the base marker, and row_end stores the
    // same limit.
    for (std::int32_t i = 0; i + 1 < layer_cnt; ++i) {
        const WorkRow& r = rows[i];
        w.level[i][0] = r.top;
        w.level[i][1] = r.top - r.thickness;
        w.thickness[i] = r.thickness;
        w.unit_weight[i] = r.gamma_used;
        w.phi[i] = r.phi_rad;
        w.delta[i] = r.delta_rad;
        for (int j = 0; j < 2; ++j) {
            w.cohesion[i][j] = r.cohesion[j];
            w.overburden[i][j] = r.overburden[j];
            // Only the surcharge is rounded here, half to even to 2 decimals; cohesion and
            // overburden are copied as they are.
            w.surcharge[i][j] = round_half_even(r.surcharge[j], 2);
        }
        w.liquefied[i] = r.liquefied;
        w.seismic_k[i] = design.seismic_coef.design_ep;
        w.mud_gamma[i] = r.mud_gamma;
        w.water_gamma[i] = design.water_gamma;
        w.liquefy_coef[i] = design.liquefy_coef;
    }
    w.side = side;
    w.start_row = start;
    w.row_end = layer_cnt - 1;
}

}  // namespace

void allocate_liquefaction_work(HemironRun& run) {
    run.land_liquefaction = allocate("(ERROR)-液状化土圧主働側土層データ保存領域が確保できません.");
    run.sea_liquefaction = allocate("(ERROR)-液状化土圧受働側土層データ保存領域が確保できません.");
}

void fill_liquefaction_work(HemironRun& run) {
    fill(*run.land_liquefaction, run.earth_pressure.land_rows, run.cal_ans.land_layer_cnt, 0,
         run.earth_pressure.land_start);
    fill(*run.sea_liquefaction, run.earth_pressure.sea_rows, run.cal_ans.sea_layer_cnt, 1,
         run.earth_pressure.sea_start);
}

void merge_liquefaction_results(HemironRun& run) {
    for (std::int32_t i = 0; i + 1 < run.cal_ans.land_layer_cnt; ++i) {
        ActiveResultRow& a = run.earth_pressure.active_results[i];
        for (int j = 0; j < 2; ++j) {
            a.p_h_own[j] = a.p_h[j];
            a.p_liq[j] = run.land_liquefaction->result[i][j];
            // Example: a liquefied land row with its own pressure 12.0 and liquefied pressure 15.5
            // takes 15.5, while p_h_own keeps 12.0.
            if (run.land_liquefaction->liquefied[i] == 1 && a.p_h_own[j] < a.p_liq[j]) a.p_h[j] = a.p_liq[j];
        }
    }
    for (std::int32_t i = 0; i + 1 < run.cal_ans.sea_layer_cnt; ++i) {
        PassiveResultRow& p = run.earth_pressure.passive_results[i];
        for (int j = 0; j < 2; ++j) {
            p.p_h_own[j] = p.p_h[j];
            p.p_liq[j] = run.sea_liquefaction->result[i][j];
            p.p_liq_dyn[j] = run.sea_liquefaction->dynamic_part[i][j];
            // Example: a liquefied sea row with its own pressure 8.0 and liquefied pressure 6.0
            // takes 6.0. The dynamic part is copied on every row, liquefied or not.
            if (run.sea_liquefaction->liquefied[i] == 1 && p.p_h_own[j] > p.p_liq[j]) p.p_h[j] = p.p_liq[j];
        }
    }
}

}  // namespace kova::engine
