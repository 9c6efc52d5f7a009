#pragma once
// The check of a cohesive bearing layer: the user picks for each load case the classes of tanθ, |ε|
// and Bk/Co, the coefficient table gives a and b of those classes, Nc = a + b, and the bearing capacity
// is qa = Nc·Co/Fs + Σγh with the bearing-capacity safety factor Fs of the design.

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    // The design's bearing safety factor of the case was 0 at this opening and qa was computed with 1:
    // the report says so beside Fs.
    std::array<bool, 2> factor_taken_as_one{};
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

// The three class lists of the dialog, by their items; a class begins at the value its item names, and
// "0.25以上" takes every tanθ above 0.25.
enum ClassKind { kTanKind, kEpsKind, kBkCoKind };
inline constexpr std::array<const char*, kTanClasses + 1> kTanClassItems = {"0",    "0.05", "0.10",    "0.15",
                                                                           "0.20", "0.25", "0.25以上"};
inline constexpr std::array<const char*, kEpsClasses> kEpsClassItems = {"0", "0.2", "0.4", "0.6", "0.8"};
inline constexpr std::array<const char*, kBkCoClasses> kBkCoClassItems = {
    "0", "0.2", "0.5", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "8.0", "10.0"};

// The list index of the class that holds the value.
int ClassHolding(ClassKind kind, double value);

// A chosen class on the unsafe side of the value, one that gives a larger Nc than the class holding it.
struct UnsafeClass {
    ClassKind kind;
    int chosen;
    double value;
};

// The classes (tanθ, |ε|, Bk/Co list indexes) on the unsafe side of their values: a tanθ or |ε| class
// below the class that holds the value, a Bk/Co class above it. A value that could not be computed is
// not compared.
std::vector<UnsafeClass> UnsafeClasses(const std::array<int, 3>& chosen,
                                       const std::array<std::optional<double>, 3>& values);

// The box asking whether to write the reports all the same, one line per case caption and class.
struct CaseUnsafeClasses {
    int c;
    std::vector<UnsafeClass> classes;
};
std::string UnsafeClassText(const std::vector<CaseUnsafeClasses>& cases);

// The reason of a base without cohesion (Co of 0 or less), as the bearing page of the run words it.
inline constexpr const char* kNoBaseCohesion = "底面の粘着力 Ｃo が ０ 以下";

// Bk/Co to the step (0.001 in the dialog, 0.01 in the report); none without a cohesion above 0 at the
// base, where the ratio places the ground in no class.
std::optional<double> CohesionRatio(const EccentricLoadData& d, double step = 0.001);

// Why the cohesive check of case c cannot pass: the base's own reason (BaseNotBearingReason) first, then
// a base without cohesion; "" when the check is made.
std::string CohesiveNotBearingReason(const EccentricLoadData& d, int c);

// The dialog's note on the rows whose check cannot pass; "" when none.
std::string CohesiveNotBearingNote(const EccentricLoadData& d, bool seismic);

// qa = Nc·Co/Fs + Σγh to 0.001 (nearest); none without a cohesion above 0 at the base, where only the
// overburden would stand for a capacity. A safety factor of 0 is replaced by 1 where it is held (the
// caller passes the design's own value); Fs is taken as the page prints it (printed_factor).
std::optional<double> CohesiveBearingCapacity(const std::optional<double>& Nc, double Co, double overburden,
                                              double& Fs);

}  // namespace kova
