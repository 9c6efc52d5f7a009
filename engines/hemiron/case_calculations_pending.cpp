// Stand-ins for the case calculations while they are not part of the program: a run that reaches
// them is refused with an "error" box and exit code 1, so no result of an uncomputed case is ever
// handed on.
#include "engines/common/engine_messages.h"
#include "engines/hemiron/case_calculations.h"

namespace {

[[noreturn]] void refuse() {
    fail_with_message(-1, "(ERROR)-土圧の計算処理が組み込まれていないため計算できません.");
}

}  // namespace

void prepare_normal_case() {
    refuse();
}
void prepare_seismic_case() {
    refuse();
}
void liquefied_layer_depths(LiquefactionWork&, double) {
    refuse();
}
void compute_active_pressures() {
    refuse();
}
void compute_passive_pressures() {
    refuse();
}
void compute_residual_water_pressure() {
    refuse();
}
void liquefied_layer_pressure(LiquefactionWork&) {
    refuse();
}
void build_active_force_items() {
    refuse();
}
void build_liquefaction_force_items() {
    refuse();
}
void build_passive_force_items() {
    refuse();
}
void build_active_vertical_items() {
    refuse();
}
void build_passive_vertical_items() {
    refuse();
}
void build_water_force_items() {
    refuse();
}
void add_other_external_forces() {
    refuse();
}
int write_force_summary() {
    refuse();
}
int write_force_summary_split() {
    refuse();
}
