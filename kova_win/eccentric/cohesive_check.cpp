#include "kova_win/eccentric/cohesive_check.h"

#include <algorithm>
#include <cmath>

#include "kova_win/blocks/round_to_step.h"
#include "kova_win/eccentric/not_computed.h"

namespace kova {

ClassCoefficients CoefficientsOfClasses(const AbCoefficientTable& table, int t, int e, int j, double ratio,
                                        const std::optional<double>& tan) {
    t = std::clamp(t, 0, kSteepTanClass);
    e = std::clamp(e, 0, kEpsClasses - 1);
    j = std::clamp(j, 0, kBkCoClasses - 1);
    ClassCoefficients c;
    if (t == kSteepTanClass) {
        if (tan) c.Nc = Quotient(1 - ratio, *tan);
        return c;
    }
    c.a = table.a[e][t][j];
    c.b = table.b[e][t][j];
    c.Nc = *c.a + *c.b;
    return c;
}

std::optional<double> CohesiveBearingCapacity(const std::optional<double>& Nc, double Co, double overburden,
                                              double& Fs) {
    if (Fs == 0) Fs = 1;
    if (!Nc) return std::nullopt;
    const std::optional<double> share = Quotient(*Nc * Co, Fs);
    if (!share) return std::nullopt;
    const double qa = RoundToStep(*share + overburden, 0.001, 0);
    if (!std::isfinite(qa)) return std::nullopt;
    return qa;
}

}  // namespace kova
