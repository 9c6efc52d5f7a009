#pragma once
// The conditions file (".MSJ", "KOVAJKN.*"): every design condition except the blocks, the catalogue
// and the custom data, version 13 on writing, versions 0 to 13 on reading.

#include "kova_win/design/design_data.h"
#include "kova_win/design/design_text_io.h"

namespace kova {

inline constexpr int kConditionsVersion = 13;

// Lines 1 to 56. With clay_zone_forced line 25 holds 1 in place of ClayZoneMethod (work files under
// a surcharge method from each layer's angle and an arbitrary ground surface); the design keeps its
// own value. Trims project_name in the design.
void WriteConditionsLines1To56(DesignData& d, LineSink& out, bool clay_zone_forced);

// Lines 57 to 521. Trims the external-force names in the design.
void WriteConditionsLines57To521(DesignData& d, LineSink& out);

// Reads a conditions file over the design, filling what an older version lacks. Sets file_ver. On a
// damaged field, or an option or count beyond its values, it stops there: items read before keep their
// new values, the others their old ones. Line 25 is taken as it stands: whether the calculation file
// would hold it within its values depends on the installation's custom data (ReadProjectFiles).
// Read by lines, every line must hold the items of its version's layout and the file end after them.
bool ReadConditionsFile(FieldReader& in, DesignData& d);

// Whether the version-0 elevation of the hydrodynamic force (relative to the seismic check point) is
// to be converted once the block file of the pair has been read.
inline bool NeedsDynamicWaterConversion(const DesignData& d) {
    return d.file_ver == 0;
}

}  // namespace kova
