#pragma once
// The whole design that the windowed program holds while it runs, under the names that every window,
// file routine and engine shares. Texts are UTF-8; they become code page 932 only in the files.
//
// Integer items keep the range of a signed 16-bit integer in every file; a file value outside it
// does not read. Arrays are sized by capacity: std::array<double, 16> with elements 0 to 14 used
// means that 16 elements exist and only 0 to 14 ever reach a file or a window.
//
// Every record compares equal when all its fields are equal (NaN never is).
//
// One DesignData is large (a few hundred kilobytes): keep it on the heap or as a static, never copy
// it needlessly. A default-constructed one is all zeros (type 0 in every slot); ResetDesignData gives
// it the defaults of a new design.

#include <array>
#include <string>

namespace kova {

// The value of a vertex slot that holds no vertex.
inline constexpr double kNoVertex = 9999;

inline constexpr int kBlockSlots = 20;  // slots 0 to 19 used of the 21 that exist

// BlockType values of WallBlock::type.
enum BlockType : int {
    kBlockEmpty = -1,
    kBlockPolygon = 0,
    kBlockRectangle = 1,
    kBlockCaisson = 2,
    kBlockCaissonNoBottom = 3,
    kBlockFourCorner = 4,
    kBlockLShaped = 5,
    kBlockImprovedPolygon = 6,
    kBlockImprovedRectangle = 7,
    kBlockCatalogue = 8,
};

// LoadCase: first index of the per-case arrays.
enum LoadCase : int { kNormalCase = 0, kSeismicCase = 1 };

// Side index of the earth-pressure input.
enum PressureSide : int { kPassiveSide = 0, kActiveSide = 1 };

struct ActionPointList {
    int count = 0;  // at most 15
    std::array<double, 16> x{};
    std::array<double, 16> y{};
    bool operator==(const ActionPointList&) const = default;
};

struct SoilLayerProps {
    double top = 0;
    double bottom = 0;
    double gamma = 0;
    double gamma_sub = 0;
    int clay = 0;  // 0 sandy, 1 cohesive
    double phi = 0;
    double cohesion = 0;
    double cohesion_grad = 0;
    int liquefied = 0;
    double mud_gamma = 0;
    bool operator==(const SoilLayerProps&) const = default;
};

struct SeismicCoefficients {
    double design_ep = 0;
    double apparent = 0;
    double design_inertia = 0;
    // [0] earth pressure, [1] inertia force, [2] never used
    std::array<double, 3> regional{};
    std::array<double, 3> ground_type{};
    std::array<double, 3> importance{};
    bool operator==(const SeismicCoefficients&) const = default;
};

// Values taken over with the chosen check point of an imported gravity quay wall design, handed to
// the engines unchanged: an Integer, three Doubles (the first two are the engines' ground origin x,
// y) and an Integer.
struct QuayReference {
    int first = 0;
    std::array<double, 3> doubles{};
    int last = 0;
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
    double v = 0;
    double h = 0;
    double x = 0;
    double y = 0;
    bool operator==(const ExternalForceRow&) const = default;
};

// The head values that open every part of a WallBlock. Each part carries its own copy.
struct WallBlockHead {
    std::string name;
    double origin_x = 0;
    double origin_y = 0;
    double head_value = 0;
    std::array<double, 7> unit_weight{};  // 0 to 5 stored in the block file
    double label_x = 0;
    double label_y = 0;
    double aux_x = 0;
    double aux_y = 0;
    bool operator==(const WallBlockHead&) const = default;
};

// Types 2 and 3: caisson and caisson without bottom slab.
struct CaissonLayout : WallBlockHead {
    int count_a = 0;
    int count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};  // rows 0 to 3, elements 0 to 3 used
    std::array<std::array<double, 9>, 2> dim_rows{};   // elements 0 to 7 used
    int part_count = 0;
    std::array<std::string, 9> part_name{};           // 0 to 7 used
    std::array<std::array<double, 9>, 4> part_dim{};  // elements 0 to 7 used
    int outline_count = 0;
    std::array<double, 149> outline_x{};  // 0 to 147 used
    std::array<double, 149> outline_y{};
    int tail_value = 0;
    bool operator==(const CaissonLayout&) const = default;
};

// Types -1, 0, 1, 6 and 7.
struct VertexLayout : WallBlockHead {
    int vertex_count = 0;
    int vertex_flag = 0;
    std::array<double, 119> x{};  // 0 to 117 used; kNoVertex where no vertex
    std::array<double, 119> y{};
    bool operator==(const VertexLayout&) const = default;
};

// Type 4: four-corner block.
struct QuadLayout : WallBlockHead {
    std::array<double, 4> quad_value{};
    std::array<double, 5> corner_x{};  // 0 to 3 used
    std::array<double, 5> corner_y{};
    double quad_extra = 0;
    bool operator==(const QuadLayout&) const = default;
};

// Type 5: L-shaped block.
struct LBlockLayout : WallBlockHead {
    int sub_kind = 0;  // 1 or 3
    int count_a = 0;
    int count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};
    std::array<std::array<double, 9>, 2> dim_rows{};
    int part_count = 0;
    std::array<std::string, 9> part_name{};
    std::array<std::array<double, 9>, 4> part_dim{};
    int outline_count = 0;
    std::array<double, 75> outline_x{};  // 0 to 73 used
    std::array<double, 75> outline_y{};
    int tail_value = 0;
    bool operator==(const LBlockLayout&) const = default;
};

// Type 8: catalogue block.
struct CatalogueLayout : WallBlockHead {
    std::array<double, 4> quad_value{};  // [1] is the width used to mirror the shape
    std::array<double, 5> corner_x{};
    std::array<double, 5> corner_y{};
    double quad_extra = 0;
    int shape_index = 0;  // 0-based into shape_cat
    int mirror = 0;
    bool operator==(const CatalogueLayout&) const = default;
};

// One block slot. Only the part of the slot's own type has meaning and reaches the block file; the
// other parts keep whatever they last held.
struct WallBlock {
    int type = 0;      // BlockType
    int sub_kind = 0;  // FootingForm of a caisson; 1 in empty slots
    CaissonLayout cais;
    VertexLayout vtx;
    QuadLayout quad;
    LBlockLayout lblk;
    CatalogueLayout cat;
    bool operator==(const WallBlock&) const = default;
};

struct ShapeCatalogEntry {
    std::string name1;
    std::string name2;
    // [0] width (also mirrors the shape), [1] length along the wall, [2] height, [3] centroid x,
    // [4] centroid y, [5] volume of one block
    std::array<double, 7> shape_value{};
    int point_count = 0;  // submersion rows 0 .. point_count - 1
    std::array<double, 51> point_x{};
    std::array<double, 51> point_y{};
    std::array<double, 51> point_z{};
    int pair_count = 0;  // outline vertices 1 .. pair_count
    std::array<double, 101> pair_a{};
    std::array<double, 101> pair_b{};
    int int_pair_count = 0;  // drawing segments 1 .. int_pair_count
    std::array<int, 101> int_pair_p{};
    std::array<int, 101> int_pair_q{};
    bool operator==(const ShapeCatalogEntry&) const = default;
};

inline constexpr int kShapeEntries = 21;
inline constexpr int kShapeRows = 51;
inline constexpr int kShapePairs = 100;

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

struct DesignData {
    // Program and file state; in no file and left alone by ResetDesignData.
    std::string app_path;   // the program folder
    std::string file_path;  // the current project file, "無題" for a new design
    std::string file_base;  // file_path less its extension
    int file_ver = 0;       // version of the last conditions file read
    std::string sys_ver;
    std::string cmd_line;

    // Title and stamps.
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
    std::array<std::array<double, 3>, 3> allow_stress{};  // [compressive, shear, strength][LoadCase]

    // Seismic and clay options.
    std::array<int, 8> seismic_opt{};  // [5] is ClayZoneMethod
    SeismicCoefficients seismic_coef;
    double liquefy_coef = 0;
    int liquefy_opt = 0;
    double seabed_level = 0;
    int seabed_opt = 0;
    QuayReference quay_ref;

    // Earth-pressure action points and soil layers; index PressureSide.
    std::array<ActionPointList, 2> action_pt{};
    std::array<std::array<SoilLayerProps, 3>, 16> soil_layer{};  // [layer 0..14][side]

    // Improved body: X, Y, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2.
    std::array<double, 12> body_dim{};

    // Ground surface and surcharges.
    int grd_cnt = 0;
    int emb_cnt = 0;
    int load_cnt = 0;
    std::array<int, 2> force_cnt{};
    int grd_arb = 0;
    double surf_angle = 0;
    double seabed_angle = 0;
    std::array<std::array<double, 3>, 4> emb_layer{};  // [layer 0..2][top, gamma, gamma under water]
    std::array<int, 81> grd_no{};
    std::array<double, 81> grd_x{};
    std::array<double, 81> grd_y{};
    int collapse_opt = 0;
    std::array<double, 3> surf_load{};                  // [LoadCase]
    std::array<double, 3> seabed_load{};                // [LoadCase]
    std::array<std::array<double, 4>, 6> load_strip{};  // [strip 0..4][Xmin, Xmax, normal, seismic]
    std::array<std::array<double, 4>, 5> top_load{};    // [entry 0..3][Xmin, Xmax, normal, seismic]
    int top_load_sw = 0;

    BearingLayer bear_layer;

    std::array<std::array<ExternalForceRow, 4>, 2> ext_force{};  // [LoadCase][row 0..2]

    // Wall blocks and the shape catalogue.
    int blk_cnt = 0;
    std::array<WallBlock, 21> wall_blk{};
    std::array<int, 21> blk_label{};
    int shape_cnt = 0;
    std::array<ShapeCatalogEntry, 21> shape_cat{};

    // Dimension-line points and check points.
    std::array<int, 2> dim_cnt{};
    std::array<std::array<double, 51>, 3> dim_x{};  // [list 0..1][point 0..49]
    std::array<std::array<double, 51>, 3> dim_y{};
    std::array<std::array<double, 6>, 3> check_pt{};  // [LoadCase][X, Y, width, angle - 30, reaction, angle]
    std::array<double, 2> dyn_water{};

    CustomData cst_value;
    bool operator==(const DesignData&) const = default;
};

// Gives every item that has a default its default value (start-up, New, before an import). Block
// slots become empty but keep their names and other head values; the program state is left alone.
void ResetDesignData(DesignData& d);

}  // namespace kova
