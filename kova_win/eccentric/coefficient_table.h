#pragma once
// The coefficient table of cohesive ground, "KS_AB.CSV" in the program folder: the coefficients a and b
// of the bearing capacity factor Nc = a + b by class of |ε| (5), tanθ (6) and Bk/Co (11).
//
// File layout, 682 numbers one item at a time separated by commas or line ends: the 5 |ε| class values,
// the 6 tanθ class values, the 11 Bk/Co class values; then for each |ε| class and, inside it, each Bk/Co
// class: a of the 6 tanθ classes, then b of the 6 tanθ classes.

#include <filesystem>

namespace kova {

inline constexpr const char* kCoefficientFile = "KS_AB.CSV";
inline constexpr const char* kCoefficientUnreadable = "係数ﾌｧｲﾙ(KS_AB.CSV)が読み込み出来ません。";
inline constexpr int kEpsClasses = 5;
inline constexpr int kTanClasses = 6;
inline constexpr int kBkCoClasses = 11;

struct AbCoefficientTable {
    double eps_class[kEpsClasses]{};
    double tan_class[kTanClasses]{};
    double bkco_class[kBkCoClasses]{};
    // [|ε| class][tanθ class][Bk/Co class]
    double a[kEpsClasses][kTanClasses][kBkCoClasses]{};
    double b[kEpsClasses][kTanClasses][kBkCoClasses]{};
};

// Reads the table in file order. False when the file is missing, ends early or holds an item that is no
// number; the values read before stay, the others keep what they held.
bool LoadCoefficientTable(const std::filesystem::path& folder, AbCoefficientTable& table);

}  // namespace kova
