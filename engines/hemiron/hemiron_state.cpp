#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

ResultantsSecondStage cal_ans;
EarthPressureState earth_pressure;
std::int32_t sea_lwl_row;
std::int32_t emb_layer_cnt;
double base_width;
double active_seabed_level;
std::int32_t cur_case;

void reset_hemiron_state() {
    cal_ans = ResultantsSecondStage{};
    earth_pressure = EarthPressureState{};
    sea_lwl_row = 0;
    emb_layer_cnt = 0;
    base_width = 0.0;
    active_seabed_level = 0.0;
    cur_case = 0;
}

}  // namespace kova::engine
