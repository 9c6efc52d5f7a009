#pragma once
// The check of a cohesive bearing layer: the user picks for each load case the classes of tanθ, |ε|
// and Bk/Co, the coefficient table gives a and b of those classes, Nc = a + b, and the bearing capacity
// is qa = Nc·Co/Fs + Σγh with the bearing-capacity safety factor Fs of the design.

#include <array>
#include <optional>

#include "kova_win/eccentric/coefficient_table.h"
#include "kova_win/eccentric/eccentric_load_file.h"

namespace kova {

// The tanθ class "0.25以上", which has no coefficients: Nc = (1 − 2e/B)/tanθ.
inline constexpr int kSteepTanClass = 6;

// What the cohesive-ground dialog keeps from one opening to the next, for the program's whole run. By
// case: 0 normal, 1 seismic.
struct CohesiveCheckValues {
    EccentricLoadData data;
    AbCoefficientTable table;
    std::array<std::optional<double>, 2> tan{};  // H/V to 0.001
    std::array<std::optional<double>, 2> Nc{};
    std::array<std::optional<double>, 2> qa{};
    int active = 0;  // the case whose row the class lists serve
    // The class list indexes (tanθ, |ε|, Bk/Co) last chosen on each row.
    std::array<std::array<int, 3>, 2> choices{};
};

struct ClassCoefficients {
    std::optional<double> a;
    std::optional<double> b;
    std::optional<double> Nc;
};

// a, b and Nc = a + b of the classes (tanθ class t, |ε| class e, Bk/Co class j; an index below 0 counts
// as 0). For the tanθ class "0.25以上": no a and b, and Nc = (1 − ratio)/tanθ, none when tanθ is 0 or
// none.
ClassCoefficients CoefficientsOfClasses(const AbCoefficientTable& table, int t, int e, int j, double ratio,
                                        const std::optional<double>& tan);

// qa = Nc·Co/Fs + Σγh to 0.001 (nearest). A safety factor of 0 is replaced by 1 where it is held (the
// caller passes the design's own value).
std::optional<double> CohesiveBearingCapacity(const std::optional<double>& Nc, double Co, double overburden,
                                              double& Fs);

}  // namespace kova
