#pragma once
// The options of seismic_opt by the names the earth-pressure calculation and its report give them; what
// their values mean is said with the item names in design_record/design_items.h.

#include <cstdint>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"

namespace kova::engine {

inline std::int32_t& ApparentSeismicMethod = design.seismic_opt[kApparentSeismicMethod];
inline std::int32_t& RwlCoefficientOption = design.seismic_opt[kRwlCoefficientOption];
inline std::int32_t& ClayFormulaChoice = design.seismic_opt[kClayFormulaChoice];
inline std::int32_t& ClayZoneMethod = design.seismic_opt[kClayZoneMethod];
inline std::int32_t& ClayTopComparison = design.seismic_opt[kClayTopComparison];
inline std::int32_t& ClayDeepComparison = design.seismic_opt[kClayDeepComparison];

}  // namespace kova::engine
