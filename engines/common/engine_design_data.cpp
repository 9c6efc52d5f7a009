#include "engines/common/engine_design_data.h"

#include <cstring>
#include <type_traits>

namespace kova::engine {

std::int32_t file_ver;
char file_title[kFileTitleRoom];
std::int32_t run_date[3];
std::int32_t run_time[3];
char project_name[kProjectNameRoom];
std::int32_t seismic_sw;
std::int32_t improve_type;
std::int32_t clay_formula;
double improve_ratio;
double water_gamma;
double coh_datum;
double tide_level[3];
double safety_fs[2][4];
double allow_stress[3][2];
std::int32_t seismic_opt[8];
SeismicCoefficients seismic_coef;
double liquefy_coef;
double seabed_level;
std::int32_t liquefy_opt;
std::int32_t seabed_opt;
QuayReference quay_ref;
double (&ground_origin)[2] = quay_ref.origin;
double body_dim[12];
std::int32_t grd_cnt;
std::int32_t emb_cnt;
std::int32_t load_cnt;
std::int32_t grd_arb;
std::int32_t collapse_opt;
std::int32_t top_load_sw;
std::int32_t layer_cnt[2];
std::int32_t force_cnt[2];
std::int32_t used_slot_count;
double surf_angle;
double seabed_angle;
double emb_layer[kEmbankmentCapacity][3];
GroundPoint grd_point[kGroundPointCapacity];
double surf_load[2];
double seabed_load[2];
double load_strip[kLoadStripCapacity][4];
double top_load[kTopLoadEntries][4];
BearLayer bear_layer;
ExternalForceRow ext_force[2][kForceRowCapacity];
SoilLayerProps soil_layer[2][kSoilLayerCapacity];
std::int32_t dim_cnt[2];
double dim_x[2][kDimPointCapacity];
double dim_y[2][kDimPointCapacity];
double check_pt[2][6];
double dyn_water[2];

double WallFrictionAngle;
double ClayCollapseAngle[2];
double ConsolidationCoefficient;
double RestPressureCoefficient;
double GroundDummyLength;
std::int32_t ClayNegativeRootOption;
std::int32_t ToeRestraintOption;
std::int32_t SurchargeLoadMethod;
std::int32_t SeismicRoundingMethod;
std::int32_t NikenResidualWaterOption;
std::int32_t NikenFrontWaterOption;
double PullOutPitch;
std::int32_t BackfillVerticalOption;
std::int32_t PassiveVerticalOption;

int computed_cases() {
    return seismic_sw != 0 ? 2 : 1;
}

double land_side_seabed_level() {
    return seabed_opt != 0 ? seabed_level : soil_layer[kSidePassive][0].top;
}

namespace {

template <class... Items>
void zero(Items&... items) {
    static_assert((std::is_trivially_copyable_v<Items> && ...));
    (std::memset(&items, 0, sizeof items), ...);
}

}  // namespace

void reset_engine_design_data() {
    zero(file_ver, file_title, run_date, run_time, project_name, seismic_sw, improve_type, clay_formula,
         improve_ratio, water_gamma, coh_datum, tide_level, safety_fs, allow_stress, seismic_opt,
         seismic_coef, liquefy_coef, seabed_level, liquefy_opt, seabed_opt, quay_ref, body_dim, grd_cnt,
         emb_cnt, load_cnt, grd_arb, collapse_opt, top_load_sw, layer_cnt, force_cnt, used_slot_count,
         surf_angle, seabed_angle, emb_layer, grd_point, surf_load, seabed_load, load_strip, top_load,
         bear_layer, ext_force, soil_layer, dim_cnt, dim_x, dim_y, check_pt, dyn_water);
    zero(WallFrictionAngle, ClayCollapseAngle, ConsolidationCoefficient, RestPressureCoefficient,
         GroundDummyLength, ClayNegativeRootOption, ToeRestraintOption, SurchargeLoadMethod,
         SeismicRoundingMethod, NikenResidualWaterOption, NikenFrontWaterOption, PullOutPitch,
         BackfillVerticalOption, PassiveVerticalOption);
}

}  // namespace kova::engine
