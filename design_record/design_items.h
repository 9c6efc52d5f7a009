#pragma once
// The items of the design arrays that hold different quantities side by side, by name. Their order is
// the order of the calculation and project files, so the window and the engines address them alike.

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

}  // namespace kova
