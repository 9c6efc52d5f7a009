#pragma once
// The design record: every item of the conditions file ("KOVAJKN.CAL", ".MSJ"), of the custom data
// ("DUZ_DAT.CST") and of the block file ("KOVABLK.CAL", ".MBJ"), under the names the design documents
// give them. The windowed program holds it as
// the core of its DesignData and the engines read their calculation files into it, so both sides
// index it the same way and are sized by the same capacities.
//
// The record converts no text: each reader decides what its strings hold (UTF-8 in the windowed
// program, code-page-932 bytes clipped to the rooms below in the engines). Integer items keep the
// range of a signed 16-bit integer in every file. A default-constructed record is all zeros.
//
// Every record compares equal when all its fields are equal (NaN never is).

#include <array>
#include <string>

#include "design_record/block_record.h"
#include "design_record/design_items.h"

namespace kova {

// Capacities: the number of entries each list of the conditions file holds, whatever its count says.
inline constexpr int kActionPointCapacity = 15;
inline constexpr int kSoilLayerCapacity = 15;
inline constexpr int kGroundPointCapacity = 80;
inline constexpr int kEmbankmentCapacity = 3;
inline constexpr int kLoadStripCapacity = 5;
inline constexpr int kTopLoadEntries = 4;
inline constexpr int kForceRowCapacity = 3;
inline constexpr int kDimPointCapacity = 50;

// The bytes, end included, that the engines keep of each text of the conditions file.
inline constexpr int kFileTitleRoom = 96;
inline constexpr int kProjectNameRoom = 64;
inline constexpr int kForceNameRoom = 24;

// LoadCase: first index of the per-case arrays.
enum LoadCase : int { kNormalCase = 0, kSeismicCase = 1 };

// Side index of the earth-pressure input.
enum PressureSide : int { kPassiveSide = 0, kActiveSide = 1 };

struct ActionPointList {
    int count = 0;  // at most kActionPointCapacity
    // One element beyond the capacity: the section view draws the segment after the last point.
    std::array<double, kActionPointCapacity + 1> x{};
    std::array<double, kActionPointCapacity + 1> y{};
    bool operator==(const ActionPointList&) const = default;
};

struct SoilLayerProps {
    double top = 0;
    double bottom = 0;
    double gamma = 0;      // unit weight in air
    double gamma_sub = 0;  // unit weight under water
    int clay = 0;          // 0 sandy, 1 cohesive
    double phi = 0;        // degrees
    double cohesion = 0;
    double cohesion_grad = 0;
    int liquefied = 0;
    double mud_gamma = 0;
    bool operator==(const SoilLayerProps&) const = default;
};

struct SeismicCoefficients {
    double design_ep = 0;       // design seismic coefficient for the earth pressure
    double apparent = 0;        // apparent seismic coefficient entered directly
    double design_inertia = 0;  // design seismic coefficient for the inertia force
    // [0] earth pressure, [1] inertia force
    std::array<double, 2> regional{};
    std::array<double, 2> ground_type{};
    std::array<double, 2> importance{};
    bool operator==(const SeismicCoefficients&) const = default;
};

// Values taken over with the chosen check point of an imported gravity quay wall design, handed to
// the engines unchanged; origin is the origin of every lever arm the engines compute.
struct QuayReference {
    int lead_code = 0;
    std::array<double, 2> origin{};
    double third_value = 0;
    int tail_code = 0;
    bool operator==(const QuayReference&) const = default;
};

// The bearing layer (支持層).
struct BearingLayer {
    int bear_type = 0;  // 0 sandy (着底型), 1 cohesive
    double gamma = 0;
    double beta = 0;
    int n_value = 0;
    int phi_formula = 0;  // 0 to 5
    double phi = 0;
    double nr = 0;
    double nq = 0;
    double po = 0;  // held in memory only; no file holds it
    double co = 0;
    double k_grad = 0;
    int mu_opt = 0;  // 0 entered, 1 μ = tanΦ
    double mu = 0;
    int landing = 0;  // 0 landed, 1 floating
    int incl_width = 0;
    bool operator==(const BearingLayer&) const = default;
};

struct ExternalForceRow {
    std::string name;
    double v = 0;  // vertical force
    double h = 0;  // horizontal force
    double x = 0;  // point of action
    double y = 0;
    bool operator==(const ExternalForceRow&) const = default;
};

// The custom data of the installation, lines 1 to 14 of "DUZ_DAT.CST".
struct CustomData {
    double WallFrictionAngle = 0;
    std::array<double, 2> ClayCollapseAngle{};  // normal, seismic
    double ConsolidationCoefficient = 0;
    double RestPressureCoefficient = 0;
    double GroundDummyLength = 0;
    int ClayNegativeRootOption = 0;
    int ToeRestraintOption = 0;
    int SurchargeLoadMethod = 0;
    int SeismicRoundingMethod = 0;
    int NikenResidualWaterOption = 0;
    int NikenFrontWaterOption = 0;
    double PullOutPitch = 0;
    int BackfillVerticalOption = 0;
    int PassiveVerticalOption = 0;
    bool operator==(const CustomData&) const = default;
};

struct DesignRecord {
    int file_ver = 0;  // version of the conditions file last read; 0 when it has no version line
    std::string file_title;
    std::array<int, 3> run_date{};
    std::array<int, 3> run_time{};
    std::string project_name;

    // Design conditions.
    int seismic_sw = 0;
    int improve_type = 0;  // ImprovementShape
    double improve_ratio = 0;
    std::array<double, 3> tide_level{};  // H.W.L., L.W.L., R.W.L.
    double water_gamma = 0;
    double coh_datum = 0;
    int clay_formula = 0;
    std::array<std::array<double, 4>, 2> safety_fs{};  // [LoadCase][sliding, overturning, bearing, pull-out]
    std::array<std::array<double, 2>, 3> allow_stress{};  // [compressive, shear, strength][LoadCase]

    // Seismic and clay options.
    std::array<int, 8> seismic_opt{};  // [5] is ClayZoneMethod
    SeismicCoefficients seismic_coef;
    double liquefy_coef = 0;
    int liquefy_opt = 0;
    double seabed_level = 0;
    int seabed_opt = 0;
    QuayReference quay_ref;

    // Earth-pressure action points, index PressureSide. The engines pass over their lines.
    std::array<ActionPointList, 2> action_pt{};

    // Improved body: X, Y, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2.
    std::array<double, 12> body_dim{};

    // Counts as the conditions file states them. The windowed program derives both when it writes the
    // file (from its action points and its used block slots) and reads neither; the engines read them.
    std::array<int, 2> layer_cnt{};  // [PressureSide]: action points less one, so -1 to 15
    int used_slot_count = 0;

    // Ground surface and surcharges.
    int grd_cnt = 0;
    int emb_cnt = 0;
    int load_cnt = 0;
    std::array<int, 2> force_cnt{};  // [LoadCase]
    int grd_arb = 0;
    int collapse_opt = 0;
    double surf_angle = 0;
    double seabed_angle = 0;
    // [layer][top, gamma, gamma under water]
    std::array<std::array<double, 3>, kEmbankmentCapacity> emb_layer{};
    std::array<int, kGroundPointCapacity> grd_no{};
    std::array<double, kGroundPointCapacity> grd_x{};
    std::array<double, kGroundPointCapacity> grd_y{};
    std::array<double, 2> surf_load{};    // [LoadCase]
    std::array<double, 2> seabed_load{};  // [LoadCase]
    // [strip][Xmin, Xmax, normal, seismic]
    std::array<std::array<double, 4>, kLoadStripCapacity> load_strip{};
    // [entry][Xmin, Xmax, normal, seismic]
    std::array<std::array<double, 4>, kTopLoadEntries> top_load{};
    int top_load_sw = 0;

    BearingLayer bear_layer;

    std::array<std::array<ExternalForceRow, kForceRowCapacity>, 2> ext_force{};  // [LoadCase][row]
    std::array<std::array<SoilLayerProps, kSoilLayerCapacity>, 2> soil_layer{};  // [PressureSide][layer]

    // Dimension-line points and check points.
    std::array<int, 2> dim_cnt{};
    std::array<std::array<double, kDimPointCapacity>, 2> dim_x{};  // [list][point]
    std::array<std::array<double, kDimPointCapacity>, 2> dim_y{};
    std::array<std::array<double, 6>, 2> check_pt{};  // [LoadCase][X, Y, width, angle - 30, reaction, angle]
    std::array<double, 2> dyn_water{};  // resultant of the dynamic water pressure, its elevation

    CustomData cst_value;

    // The block file: the wall blocks and improved-soil bodies, their label numbers (blocks are computed
    // and reported in label order) and the shape catalogue. blk_cnt is the count of used slots as the
    // file's writer gave it.
    int blk_cnt = 0;
    std::array<WallBlock, kBlockSlotCapacity> wall_blk{};
    std::array<int, kBlockSlotCapacity> blk_label{};
    int shape_cnt = 0;
    std::array<ShapeCatalogEntry, kShapeEntries> shape_cat{};

    bool operator==(const DesignRecord&) const = default;
};

// The slots 0 to 19 in use (type not -1), the count both files state.
inline int used_block_slots(const DesignRecord& d) {
    int used = 0;
    for (int s = 0; s < kBlockSlots; ++s)
        if (d.wall_blk[s].type != kBlockEmpty) ++used;
    return used;
}

}  // namespace kova
