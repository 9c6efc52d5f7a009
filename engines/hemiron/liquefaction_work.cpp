#include "engines/hemiron/liquefaction_work.h"

#include <new>

#include "engines/common/engine_messages.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

LiquefactionWork* land_liquefaction;
LiquefactionWork* sea_liquefaction;

namespace {

static_assert(sizeof(LiquefactionWork) <= 65000, "cleared by zero_clear");

LiquefactionWork* allocate(const char* failure) {
    auto* w = new (std::nothrow) LiquefactionWork;
    if (!w) fail_with_message(-1, failure);
    zero_clear(w, static_cast<std::int32_t>(sizeof *w));
    return w;
}

template <class WorkRow>
void fill(LiquefactionWork& w, const WorkRow* rows, std::int32_t layer_cnt, std::int32_t side,
          std::int32_t start) {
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

void allocate_liquefaction_work() {
    land_liquefaction = allocate("(ERROR)-液状化土圧主働側土層データ保存領域が確保できません.");
    sea_liquefaction = allocate("(ERROR)-液状化土圧受働側土層データ保存領域が確保できません.");
}

void fill_liquefaction_work() {
    fill(*land_liquefaction, land_rows, land_layer_cnt, 0, land_start);
    fill(*sea_liquefaction, sea_rows, sea_layer_cnt, 1, sea_start);
}

void merge_liquefaction_results() {
    for (std::int32_t i = 0; i + 1 < land_layer_cnt; ++i) {
        ActiveResultRow& a = active_results[i];
        for (int j = 0; j < 2; ++j) {
            a.p_h_own[j] = a.p_h[j];
            a.p_liq[j] = land_liquefaction->result[i][j];
            if (land_liquefaction->liquefied[i] == 1 && a.p_h_own[j] < a.p_liq[j]) a.p_h[j] = a.p_liq[j];
        }
    }
    for (std::int32_t i = 0; i + 1 < sea_layer_cnt; ++i) {
        PassiveResultRow& p = passive_results[i];
        for (int j = 0; j < 2; ++j) {
            p.p_h_own[j] = p.p_h[j];
            p.p_liq[j] = sea_liquefaction->result[i][j];
            p.p_liq_dyn[j] = sea_liquefaction->dynamic_part[i][j];
            if (sea_liquefaction->liquefied[i] == 1 && p.p_h_own[j] > p.p_liq[j]) p.p_h[j] = p.p_liq[j];
        }
    }
}

}  // namespace kova::engine
