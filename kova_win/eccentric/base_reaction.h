#pragma once
// Whether the base of a load case carries the load as both eccentric checks assume: the resultant within
// the base (|ε| < 1) and a ground reaction that the run could compute. Where it does not, neither check
// can pass, whatever N or classes are entered, and the reports print "算定できません" where the reaction
// would stand.

#include <string>

#include "eccentric_load/eccentric_load_data.h"

namespace kova {

inline constexpr const char* kNotComputable = "算定できません";

// Why the base of case c carries no check, short enough for the report's |ε| line; "" when it does.
std::string BaseNotBearingReason(const EccentricLoadData& d, int c);

// The dialogs' note on the rows whose base carries no check; "" when none.
std::string BaseNotBearingNote(const EccentricLoadData& d, bool seismic);

}  // namespace kova
