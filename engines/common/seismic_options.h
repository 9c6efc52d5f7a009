#pragma once
// The options of seismic_opt by the names the earth-pressure calculation and its report give them.

#include <cstdint>

#include "engines/common/engine_design_data.h"

namespace kova::engine {

inline std::int32_t& ApparentSeismicMethod = design.seismic_opt[1];  // 0 direct input, else a method
inline std::int32_t& RwlCoefficientOption = design.seismic_opt[3];
inline std::int32_t& ClayFormulaChoice = design.seismic_opt[4];  // 0 compare (1) and (2), else (1) only
inline std::int32_t& ClayZoneMethod = design.seismic_opt[5];     // clay from the seabed to 10 m below it
inline std::int32_t& ClayTopComparison = design.seismic_opt[6];  // 1: compared
inline std::int32_t& ClayDeepComparison = design.seismic_opt[7];

}  // namespace kova::engine
