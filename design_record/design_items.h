#pragma once
// The items of the design arrays that hold different quantities side by side, by name, and the codes of
// the options the window and the engines switch on. Their order and values are those of the calculation
// and project files, so the window and the engines address them alike.

namespace kova {

// The items of body_dim (m).
enum BodyDimItem : int {
    kBodyRefX = 0,  // placement reference point
    kBodyRefY = 1,
    kBodyB = 2,     // improvement width
    kBodyDh1 = 3,   // lower limit of the improvement, sea side
    kBodyDh2 = 4,   // lower limit of the improvement, land side
    kBodyDs = 5,    // short-wall depth
    kBodyLs = 6,    // short-wall length
    kBodyBs = 7,    // B - (Bl1 + Bl2)
    kBodyDl = 8,    // long-wall depth below the short wall
    kBodyLl = 9,    // long-wall length
    kBodyBl1 = 10,  // width of the sea-side long wall
    kBodyBl2 = 11,  // width of the land-side long wall
};

// improve_type, the ImprovementShape: it selects the checks the stability engines make and the rows the
// results window shows.
enum ImprovementShape : int {
    kBlockForm = 0,       // ブロック式
    kWallForm = 1,        // 壁式: long walls on the sea and land sides, short walls between them
    kTangentCircles = 2,  // 接円式, with an improvement ratio
    kGridForm = 3,        // 格子式
};

// The block form and the tangent circles: the improved body is weighed and checked as one block.
constexpr bool checked_as_one_block(int improve_type) {
    return improve_type == kBlockForm || improve_type == kTangentCircles;
}

// The wall and grid forms: the body is built of long and short walls, and the short walls end above
// the long walls' foot.
constexpr bool built_of_walls(int improve_type) {
    return improve_type == kWallForm || improve_type == kGridForm;
}

// The items of seismic_opt.
enum SeismicOptItem : int {
    kSeismicCoefMode = 0,        // 0 design seismic coefficients entered, 1 computed from the factors
    kApparentSeismicMethod = 1,  // 0 entered, 1 general formula, 2 and 3 the two proposed formulas
    kSeismicOptUnset = 2,        // set by no window: read, kept and written again
    kRwlCoefficientOption = 3,   // at the R.W.L.: 0 in air above and apparent below, 1 in air on both sides
    kClayFormulaChoice = 4,      // 0 compare (1) and (2), 1 (1) only
    kClayZoneMethod = 5,         // clay from the seabed to 10 m below it, 0 to 3
    kClayTopComparison = 6,      // 1: that clay compared with the intensity at the layer top or the seabed
    kClayDeepComparison = 7,     // 1: clay deeper down compared at its layer top with the lower limit
};

// seismic_opt[kSeismicCoefMode]: how the design seismic coefficients are found.
enum SeismicCoefMethod : int {
    kSeismicCoefEntered = 0,      // 直接入力
    kSeismicCoefFromFactors = 1,  // 係数より計算
};

// seismic_opt[kApparentSeismicMethod]: how the apparent seismic coefficient is found.
enum ApparentSeismicMethod : int {
    kApparentEntered = 0,    // 直接入力
    kApparentGeneral = 1,    // 一般式
    kApparentNiken = 2,      // 二建の提案式
    kApparentAraiYokoi = 3,  // 荒井・横井の提案式
};

// seismic_opt[kClayZoneMethod]: clay between the seabed and 10 m below it.
enum ClayZoneMethod : int {
    kClayZoneIntensityLower = 0,   // the intensity interpolated for the lower limit
    kClayZoneApparentBoth = 1,     // the pressure from the apparent coefficient at both ends
    kClayZoneIntensityBoth = 2,    // the intensity interpolated for both limits
    kClayZoneCoefficientBoth = 3,  // the apparent coefficient interpolated for both limits
};

// Which seismic coefficient an end of a land-side soil row takes (`k_kind` of the earth-pressure work
// rows): the design coefficient above the R.W.L. (and at it, where it counts as in air), the apparent one
// below it.
enum SeismicCoefKind : int {
    kDesignSeismicCoef = 1,
    kApparentSeismicCoef = 2,
};

// The items of tide_level (elevations, m).
enum TideLevelItem : int {
    kHwl = 0,  // H.W.L.
    kLwl = 1,  // L.W.L.
    kRwl = 2,  // R.W.L., the residual water level
};

// The second index of safety_fs, after the LoadCase: the required safety factor of each check.
enum SafetyFactorItem : int {
    kFsSliding = 0,
    kFsOverturning = 1,
    kFsBearing = 2,  // bearing capacity
    kFsPullOut = 3,
};

// The first index of allow_stress, before the LoadCase (kN/m²).
enum AllowStressItem : int {
    kAllowCompressive = 0,  // allowable compressive stress
    kAllowShear = 1,        // allowable shear stress
    kDesignStrength = 2,    // design standard strength of the tangent circles
};

// The items of the factor pairs of seismic_coef (regional, ground_type, importance): the seismic
// coefficient they make.
enum SeismicFactorItem : int {
    kForEarthPressure = 0,
    kForInertia = 1,
};

// The items of quay_ref.origin (m).
enum QuayOriginItem : int {
    kQuayOriginX = 0,
    kQuayOriginY = 1,
};

// The second index of emb_layer, after the layer.
enum EmbankmentItem : int {
    kEmbTop = 0,       // top elevation (m)
    kEmbGamma = 1,     // unit weight in air (kN/m³)
    kEmbGammaSub = 2,  // unit weight under water (kN/m³)
};

// The second index of load_strip and of top_load, after the strip or entry.
enum SurchargeItem : int {
    kLoadXmin = 0,  // extent (m)
    kLoadXmax = 1,
    kLoadNormal = 2,  // load of the normal case (kN/m²); the seismic one follows it
    kLoadSeismic = 3,
};

// The second index of check_pt, after the LoadCase.
enum CheckPointItem : int {
    kCheckX = 0,  // superstructure check point (m)
    kCheckY = 1,
    kCheckWidth = 2,          // distribution width (m)
    kCheckSpreadAngle = 3,    // dispersion angle less 30 (degrees)
    kCheckReaction = 4,       // ground reaction of the wall body (kN/m)
    kCheckImportedAngle = 5,  // a second angle taken over from an imported design (degrees)
};

// The items of dyn_water, the dynamic water pressure.
enum DynamicWaterItem : int {
    kDynWaterForce = 0,      // resultant (kN/m)
    kDynWaterElevation = 1,  // elevation of its point of action (m)
};

// The items of WallBlockHead::unit_weight that the engines use (kN/m³).
enum UnitWeightItem : int {
    kWetUnitWeight = 0,
    kSubmergedUnitWeight = 1,
    kSaturatedUnitWeight = 2,
};

// The items of quad_value of a four-corner or catalogue block.
enum QuadValueItem : int {
    kQuadWeight = 0,  // weight of the block (kN)
    kQuadWidth = 1,   // dimensions (m); the width also mirrors a catalogue shape
    kQuadHeight = 2,
    kQuadLength = 3,
};

// The rows of part_dim, the fill layers of a caisson or L-shaped block, each by layer.
enum FillLayerItem : int {
    kFillThickness = 0,       // (m)
    kFillGammaSaturated = 1,  // unit weight below the water level (kN/m³)
    kFillGammaWet = 2,        // above it
    kFillGammaSubmerged = 3,
};

// The items of ShapeCatalogEntry::shape_value (m, m³).
enum ShapeValueItem : int {
    kShapeWidth = 0,      // also mirrors the shape
    kShapeLength = 1,     // along the wall
    kShapeHeight = 2,     // above the base
    kShapeCentroidX = 3,  // from the left edge
    kShapeCentroidY = 4,  // above the base
    kShapeVolume = 5,     // of one block
};

}  // namespace kova
