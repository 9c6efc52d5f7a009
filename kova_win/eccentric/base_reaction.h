#pragma once
// Whether the base of a load case carries the load as both eccentric checks assume: the resultant within
// the base (|ε| < 1), an eccentricity and a ground reaction that the run could compute. Where it does not,
// neither check can pass, whatever N or classes are entered, and the reports print "算定できません" where the
// reaction would stand.

#include <optional>
#include <string>

#include "eccentric_load/eccentric_load_data.h"

namespace kova {

inline constexpr const char* kNotComputable = "算定できません";

// e and 2e/B of case c as the run wrote them; none where it marked them as without a number (no
// vertical force placed the resultant).
std::optional<double> Eccentricity(const EccentricLoadData& d, int c);
std::optional<double> EccentricityRatio(const EccentricLoadData& d, int c);

// |ε| = 2e/B to 0.001, as the dialogs show it; none where e has no number.
std::optional<double> ShownEpsilon(const EccentricLoadData& d, int c);

// Why the base of case c carries no check, short enough for the report's |ε| line; "" when it does.
std::string BaseNotBearingReason(const EccentricLoadData& d, int c);

// The dialogs' note on the rows whose base carries no check; "" when none.
std::string BaseNotBearingNote(const EccentricLoadData& d, bool seismic);

}  // namespace kova
