#include "kova_win/eccentric/base_reaction.h"

#include <cstdlib>

#include "kova_win/design/design_numbers.h"
#include "kova_win/eccentric/not_computed.h"
#include "verdict_table/check_summary.h"

namespace kova {

static_assert(kNoEccentricity == kNoCheckValue, "one mark of a value without a number");

std::optional<double> Eccentricity(const EccentricLoadData& d, int c) {
    // A base that lifts has no resultant on it to be eccentric.
    if (BaseLifts(d, c)) return std::nullopt;
    return d.e[c];
}

std::optional<double> EccentricityRatio(const EccentricLoadData& d, int c) {
    if (BaseLifts(d, c)) return std::nullopt;
    return d.ratio[c];
}

std::optional<double> LoadInclination(const EccentricLoadData& d, int c) {
    if (BaseLifts(d, c)) return std::nullopt;
    return RoundedQuotient(d.H[c], d.V[c]);
}

std::optional<double> ShownEpsilon(const EccentricLoadData& d, int c) {
    const std::optional<double> e = Eccentricity(d, c);
    if (!e) return std::nullopt;
    return RoundedQuotient(2 * *e, d.B);
}

bool BaseLifts(const EccentricLoadData& d, int c) {
    // The run marks the eccentricity of a case whose base lifts; V of 0.000 or less as printed lifts it
    // whatever the file says of e.
    const double V = std::strtod(format_fixed(d.V[c], 3).c_str(), nullptr);
    return d.e[c] == kNoCheckValue || V <= 0;
}

std::string BaseNotBearingReason(const EccentricLoadData& d, int c) {
    // The lift first: it is why the case has no eccentricity and no ground reaction.
    if (BaseLifts(d, c)) return kBaseLifts;
    // |ε| as the dialogs show it and as the engine wrote it: either at 1 puts the resultant at or beyond
    // the toe.
    const std::optional<double> eps = ShownEpsilon(d, c);
    const std::optional<double> ratio = EccentricityRatio(d, c);
    if ((eps && *eps >= 1) || (ratio && *ratio >= 1)) return "合力が底面の外（|ε|≧1）";
    if (d.q1[c] == kNoCheckValue) return "地盤反力を算定できません";
    if (!eps || !ratio) return "偏心量を算定できません";
    return {};
}

std::string BaseNotBearingNote(const EccentricLoadData& d, bool seismic) {
    return NotBearingNote([&](int c) { return BaseNotBearingReason(d, c); }, seismic);
}

std::string NotBearingNote(const std::function<std::string(int c)>& why, bool seismic) {
    std::string note;
    for (int c = 0; c < (seismic ? 2 : 1); ++c) {
        const std::string reason = why(c);
        if (reason.empty()) continue;
        note += std::string("※") + (c == 0 ? "常時" : "地震時") + "：" + reason +
                "。支持力の検討はＯＵＴです。\n";
    }
    if (!note.empty()) note.pop_back();
    return note;
}

}  // namespace kova
