#pragma once
// "CAL_HEN.DAT": the loads, the eccentricity and the bearing-layer values of the last run, from which
// the eccentric inclined load check starts. QUESTAL writes it as the last file of a run; the windowed
// program's check reads it. Twelve lines, CR LF line ends, numbers in the C locale ("%lf"):
//   1  run year (two digits), month, day, hour, minute, second, then the job title unchanged, commas
//      and all: "%d,%d,%d,%d,%d,%d,%s"
//   2  V, 3 H, 4 Mr: a pair each, the normal case first ("%lf,%lf")
//   5  B
//   6  e, 7 2e/B: a pair each; -9999.99, the verdict table's mark of a value without a number, where
//      the base lifts (the run's one judgement of a case) or no vertical force places the resultant
//      (V = 0)
//   8  k, 9 Co at the base, 10 γ, 11 Σγh: one value each
//   12 q1, the ground reaction of the verdict table: a pair
// The seismic value of a pair means something only when the seismic case was computed.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace kova {

inline constexpr const char* kEccentricLoadFile = "CAL_HEN.DAT";
inline constexpr int kEccentricLoadLines = 12;
// The numbers of each line after the first (line 1: the stamp and the title), as the writer gives them.
inline constexpr int kEccentricLoadLineNumbers[kEccentricLoadLines] = {0, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1, 2};
// The mark of e and 2e/B of a case without an eccentricity: the verdict table's value without a number
// (kNoCheckValue), which this layer does not include.
inline constexpr double kNoEccentricity = -9999.99;

struct EccentricLoadData {
    std::array<int, 6> stamp{};     // run year (two digits), month, day, hour, minute, second
    std::string title;              // the job title as the file holds it (code page 932)
    std::array<double, 2> V{};      // total vertical force (kN/m)
    std::array<double, 2> H{};      // total horizontal force
    std::array<double, 2> Mr{};     // resisting moments (read, not used by the check)
    double B = 0;                   // width of the base (m)
    std::array<double, 2> e{};      // eccentricity (m), never negative, or the mark
    std::array<double, 2> ratio{};  // 2e/B, or the mark
    double k = 0;                   // rate of increase of the cohesion with depth
    double Co = 0;                  // cohesion at the base
    double gamma = 0;               // unit weight of the bearing ground
    double overburden = 0;          // Σγh of the sea-side layers
    // The ground reaction (line 12); where the run could not compute one (the resultant outside the
    // base, a base that lifts), the verdict table's value without a number (kNoCheckValue, -9999.99).
    std::array<double, 2> q1{};
};

// Writes the 12 lines onto an open text stream; the caller checks the stream when it closes it.
void write_eccentric_load_lines(std::FILE* file, const EccentricLoadData& data);

// What a reading of the file's lines found. The file is read one way by every reader: all 12 lines, as
// QUESTAL writes them whenever it finishes a run (result files are deleted at every start, New, Open and
// run, so no other file can be the run's). A file of any other length, or a line that does not hold
// exactly its numbers (blanks around an item allowed, "D" also marking an exponent, the stamp whole
// numbers of the signed 16-bit range to the nearest) or holds one beyond any design quantity, is
// damaged: a file that ends early has lost the reaction that carries the check, and a line written
// twice would shift every value after it. So is a width B below 0, an eccentricity or 2e/B below 0 (e is
// a distance, |x − B/2|) other than the mark, or the mark on only one of the two.
//
// A last line counts whether or not it has its end, but one without its end that holds only the
// beginning of its line as written was cut inside it: fewer numbers than its line is written with, or a
// last number short of the six decimals that every number of the file is written with ("%lf"). A number
// cut inside always lacks some of them, so "227.477000,5" for "227.477000,590.482000" is told; a whole
// number of fewer decimals ("590.482") cannot be told from a cut one there and is taken only with its
// line's end. Other damage of that line is judged as with its end.
//
// A file short of its lines that holds a CR inside a line lost a line end there, its LF (a CR alone ended
// the line): it is damaged at the first such line, not at the line its count misses. In a file of twelve
// lines a CR is a byte of its item: a number holding one is no number, and the title keeps it.
enum class EccentricLoadReading {
    kDamaged,  // `data` untouched
    kCut,  // damaged: the last line (the file's line count) has no end and was cut inside; `data` untouched
    kWhole,
};

// What a damaged file holds wrong at its first damaged line.
enum class EccentricLoadFault {
    kNone,
    kCut,              // the last line has no end and was cut inside
    kLoneCr,           // a CR inside this line of a file short of its lines: a line end without its LF
    kNoSuchLine,       // the file ends before this line
    kLineLeftOver,     // the file goes on after its twelfth line
    kItemCount,        // more or fewer items than the line is written with (the stamp: fewer than six)
    kNotANumber,       // an item that is no number (of the stamp: no whole number to the nearest)
    kBeyondAnyDesign,  // a number far beyond any design quantity
    kNegative,         // B, e or 2e/B below 0, other than the mark
    kMarkOnOne,        // the mark of no eccentricity on e alone (line 6) or on 2e/B alone (line 7)
};

struct EccentricLoadDamage {
    long line = 0;  // counted from 1; 0 while the file reads
    EccentricLoadFault fault = EccentricLoadFault::kNone;
};

// Reads the lines of the whole file. The title is the rest of line 1 after its sixth comma, commas
// and all. `last_line_ended`: whether the file's last line had its line end. For a damaged file,
// `damage` (when given) gets its first damaged line and what is wrong there.
EccentricLoadReading read_eccentric_load_lines(const std::vector<std::string>& lines, EccentricLoadData& data,
                                               bool last_line_ended = true,
                                               EccentricLoadDamage* damage = nullptr);

}  // namespace kova
