#pragma once
// The engine's copy of the design: the items of "KOVAJKN.CAL" and of the custom data "DUZ_DAT.CST"
// under the names the user entered them by. Process-wide, zero at start, filled once per run by
// read_condition_files. Texts are code-page-932 bytes in fixed rooms, always terminated.

#include <cstdint>

namespace kova::engine {

// Indexes of the [LoadCase] dimension.
constexpr int kCaseNormal = 0;
constexpr int kCaseSeismic = 1;
// Indexes of the [side] dimension.
constexpr int kSidePassive = 0;  // sea side
constexpr int kSideActive = 1;   // land side

constexpr int kFileTitleRoom = 96;
constexpr int kProjectNameRoom = 64;
constexpr int kForceNameRoom = 24;
constexpr int kGroundPointCapacity = 80;
constexpr int kEmbankmentCapacity = 3;
constexpr int kLoadStripCapacity = 5;
constexpr int kTopLoadEntries = 4;
constexpr int kForceRowCapacity = 3;
constexpr int kSoilLayerCapacity = 15;
constexpr int kDimPointCapacity = 50;

struct SeismicCoefficients {
    double design_ep;       // design seismic coefficient for the earth pressure
    double apparent;        // apparent seismic coefficient entered directly
    double design_inertia;  // design seismic coefficient for the inertia force
    double regional[2];     // [0] earth pressure, [1] inertia force
    double ground_type[2];
    double importance[2];
};

// The values taken over with the check point of an imported design; origin is ground_origin's room.
struct QuayReference {
    std::int32_t lead_code;
    double origin[2];
    double third_value;
    std::int32_t tail_code;
};

struct GroundPoint {
    std::int32_t grd_no;
    double grd_x;
    double grd_y;
};

struct BearLayer {
    std::int32_t bear_type;  // 0 sandy, 1 cohesive bearing ground
    double gamma;
    double beta;
    std::int32_t n_value;
    std::int32_t phi_formula;
    double phi;
    double nr;
    double nq;
    double co;
    double k_grad;
    std::int32_t mu_opt;
    double mu;
    std::int32_t landing;
    std::int32_t incl_width;
};

struct ExternalForceRow {
    char name[kForceNameRoom];
    double v;  // vertical force
    double h;  // horizontal force
    double x;  // point of action
    double y;
};

struct SoilLayerProps {
    double top;
    double bottom;
    double gamma;      // unit weight in air
    double gamma_sub;  // unit weight under water
    std::int32_t clay;
    double phi;  // degrees
    double cohesion;
    double cohesion_grad;
    std::int32_t liquefied;
    double mud_gamma;
};

extern std::int32_t file_ver;  // 0 when the file has no version line
extern char file_title[kFileTitleRoom];
extern std::int32_t run_date[3];
extern std::int32_t run_time[3];
extern char project_name[kProjectNameRoom];
extern std::int32_t seismic_sw;
extern std::int32_t improve_type;
extern std::int32_t clay_formula;
extern double improve_ratio;
extern double water_gamma;
extern double coh_datum;
extern double tide_level[3];       // H.W.L., L.W.L., R.W.L.
extern double safety_fs[2][4];     // [LoadCase][sliding, overturning, bearing capacity, pull-out]
extern double allow_stress[3][2];  // [compressive, shear, design strength][LoadCase]
extern std::int32_t seismic_opt[8];
extern SeismicCoefficients seismic_coef;
extern double liquefy_coef;
extern double seabed_level;
extern std::int32_t liquefy_opt;
extern std::int32_t seabed_opt;
extern QuayReference quay_ref;
extern double (&ground_origin)[2];  // x, y of the origin of every lever arm; lives in quay_ref
extern double body_dim[12];         // refX, refY, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2
extern std::int32_t grd_cnt;
extern std::int32_t emb_cnt;
extern std::int32_t load_cnt;
extern std::int32_t grd_arb;
extern std::int32_t collapse_opt;
extern std::int32_t top_load_sw;
extern std::int32_t layer_cnt[2];  // [side]
extern std::int32_t force_cnt[2];  // [LoadCase]
extern std::int32_t used_slot_count;
extern double surf_angle;
extern double seabed_angle;
extern double emb_layer[kEmbankmentCapacity][3];  // [layer][top, unit weight in air, under water]
extern GroundPoint grd_point[kGroundPointCapacity];
extern double surf_load[2];
extern double seabed_load[2];
extern double load_strip[kLoadStripCapacity][4];  // [strip][Xmin, Xmax, normal, seismic]
extern double top_load[kTopLoadEntries][4];       // [entry][Xmin, Xmax, normal, seismic]
extern BearLayer bear_layer;
extern ExternalForceRow ext_force[2][kForceRowCapacity];  // [LoadCase][row]
extern SoilLayerProps soil_layer[2][kSoilLayerCapacity];  // [side][layer]
extern std::int32_t dim_cnt[2];
extern double dim_x[2][kDimPointCapacity];
extern double dim_y[2][kDimPointCapacity];
extern double check_pt[2][6];
extern double dyn_water[2];  // resultant of the dynamic water pressure, its elevation

// The custom data of the installation.
extern double WallFrictionAngle;
extern double ClayCollapseAngle[2];  // [LoadCase]
extern double ConsolidationCoefficient;
extern double RestPressureCoefficient;
extern double GroundDummyLength;
extern std::int32_t ClayNegativeRootOption;
extern std::int32_t ToeRestraintOption;
extern std::int32_t SurchargeLoadMethod;
extern std::int32_t SeismicRoundingMethod;
extern std::int32_t NikenResidualWaterOption;
extern std::int32_t NikenFrontWaterOption;
extern double PullOutPitch;
extern std::int32_t BackfillVerticalOption;
extern std::int32_t PassiveVerticalOption;

// Load cases a run computes: 1 without a seismic case, else 2.
int computed_cases();

// The seabed the land side measures its clay zone from: the entered level when the seabed option is set,
// otherwise the top of the first sea-side layer.
double land_side_seabed_level();

// Zeroes every item above, as at the start of a run (for running several reads in one process).
void reset_engine_design_data();

}  // namespace kova::engine
