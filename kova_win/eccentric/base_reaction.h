#pragma once
// Whether the base of a load case carries the load as both eccentric checks assume: a base that does not
// lift, the resultant within the base (|ε| < 1), an eccentricity and a ground reaction that the run could
// compute. Where it does not, neither check can pass, whatever N or classes are entered, and the reports
// print "算定できません" where the reaction would stand.

#include <functional>
#include <optional>
#include <string>

#include "eccentric_load/eccentric_load_data.h"

namespace kova {

inline constexpr const char* kNotComputable = "算定できません";
// The reason of a base that lifts, as the check pages of the run word it.
inline constexpr const char* kBaseLifts = "底面が浮き上がる";
// The reason of a ground reaction below 0, worded likewise.
inline constexpr const char* kToeReactionNegative = "前趾の地盤反力が負";

// e and 2e/B of case c as the run wrote them; none where the base lifts (the run then marks them as
// without a number).
std::optional<double> Eccentricity(const EccentricLoadData& d, int c);
std::optional<double> EccentricityRatio(const EccentricLoadData& d, int c);

// tanθ = H/V to 0.001, as the dialogs show it; none where the base lifts (a V of 0 or below inclines no
// load on the base) or V is 0.
std::optional<double> LoadInclination(const EccentricLoadData& d, int c);

// |ε| = 2e/B to 0.001, as the dialogs show it; none where e has no number.
std::optional<double> ShownEpsilon(const EccentricLoadData& d, int c);

// The base of case c lifts: the run marked its eccentricity as without a number, or its V is 0.000 or
// less as the report prints it.
bool BaseLifts(const EccentricLoadData& d, int c);

// Why the base of case c carries no check, short enough for the report's |ε| line; "" when it does.
std::string BaseNotBearingReason(const EccentricLoadData& d, int c);

// The dialogs' note on the rows whose base carries no check; "" when none.
std::string BaseNotBearingNote(const EccentricLoadData& d, bool seismic);
// The same note of the reasons `reason` gives by case.
std::string NotBearingNote(const std::function<std::string(int c)>& reason, bool seismic);

}  // namespace kova
