#pragma once
// The eccentric-load data of the last run, "CAL_HEN.DAT" in the program folder, written by the
// internal-stability engine at the end of a run: the loads, the eccentricity and the bearing-layer
// values from which the eccentric inclined load check starts. A pair holds the normal case first; its
// seismic value means something only when the seismic case was computed.

#include <array>
#include <filesystem>
#include <string>

namespace kova {

inline constexpr const char* kEccentricLoadFile = "CAL_HEN.DAT";
inline constexpr const char* kEccentricLoadUnreadable = "計算結果ﾌｧｲﾙ(CAL_HEN.DAT)が読み込み出来ません。";

struct EccentricLoadData {
    std::array<int, 6> stamp{};     // run year (two digits), month, day, hour, minute, second
    std::string title;              // the job title, UTF-8
    std::array<double, 2> V{};      // total vertical force (kN/m)
    std::array<double, 2> H{};      // total horizontal force
    std::array<double, 2> Mr{};     // resisting moments (read, not used)
    double B = 0;                   // width of the base (m)
    std::array<double, 2> e{};      // eccentricity (m), never negative
    std::array<double, 2> ratio{};  // 2e/B as the engine computed it
    double k = 0;                   // rate of increase of the cohesion with depth
    double Co = 0;                  // cohesion at the base
    double gamma = 0;               // unit weight of the bearing ground
    double overburden = 0;          // Σγh of the sea-side layers
    std::array<double, 2> q1{};     // ground reaction (line 12)
};

// Reads the first `lines` lines of the file (11 for the sandy check, 12 for the cohesive one). False
// when the file is missing or shorter, or a line does not hold its numbers; `data` is then untouched.
// The title is the rest of line 1 after its sixth comma, commas and all.
bool ReadEccentricLoadData(const std::filesystem::path& file, int lines, EccentricLoadData& data);

}  // namespace kova
