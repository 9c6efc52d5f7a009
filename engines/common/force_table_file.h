#pragma once
// The force tables: the pieces into which one pressure distribution of one load case is split, with
// the totals of its resultant slots, one file of 3,220 bytes per force kind and case. The earth-pressure
// engine writes them; the report engine reads them back for its force tables.

#include <cstddef>
#include <cstdint>

namespace kova::engine {

inline constexpr int kForcePieceRows = 50;

// How the messages name the earth-pressure engine's result files: the force tables and the state files.
inline constexpr char kEarthPressureFileKind[] = "土圧計算結果ファイル";

// The files of one force kind: the normal case's and the seismic case's.
struct ForceTableNames {
    const char* normal;
    const char* seismic;
    constexpr const char* of_case(std::int32_t load_case) const { return load_case == 0 ? normal : seismic; }
};

inline constexpr ForceTableNames kActiveHorizontalTables = {"DAT_SYU1.DAT", "DAT_SYU2.DAT"};
inline constexpr ForceTableNames kPassiveHorizontalTables = {"DAT_JYU1.DAT", "DAT_JYU2.DAT"};
inline constexpr ForceTableNames kActiveVerticalTables = {"DAT_ENT1.DAT", "DAT_ENT2.DAT"};
inline constexpr ForceTableNames kPassiveVerticalTables = {"DAT_ENT3.DAT", "DAT_ENT4.DAT"};
inline constexpr ForceTableNames kResidualWaterTables = {"DAT_SUI1.DAT", "DAT_SUI2.DAT"};

// The liquefied layers' table, of the seismic case only, and how its messages name it.
inline constexpr char kLiquefiedTableName[] = "DAT_EKI2.DAT";
inline constexpr char kLiquefiedFileKind[] = "液状化土圧計算結果ファイル";

struct ForcePiece {
    std::int32_t kind;  // 1 rectangle, 0 triangle
    std::int32_t reserved_4;
    double centroid_x;  // in the pressure diagram, kN/m2
    double centroid_y;  // elevation, m
    double lever_arm;
    double width;   // along the pressure axis, kN/m2
    double height;  // m
    double force;   // kN/m, 3 decimals
    double moment;  // kN*m/m, 3 decimals
};

static_assert(sizeof(ForcePiece) == 64);
static_assert(offsetof(ForcePiece, centroid_x) == 8 && offsetof(ForcePiece, lever_arm) == 24);
static_assert(offsetof(ForcePiece, width) == 32 && offsetof(ForcePiece, height) == 40);
static_assert(offsetof(ForcePiece, force) == 48 && offsetof(ForcePiece, moment) == 56);

// File layout: the 50 pieces, the total force, the total moment, the count.
inline constexpr std::size_t kForceTableTotalsOffset = kForcePieceRows * sizeof(ForcePiece);
inline constexpr std::size_t kForceTableSize = kForceTableTotalsOffset + 8 + 8 + 4;
static_assert(kForceTableTotalsOffset == 3200 && kForceTableSize == 3220);

// One table as read back.
struct ForceTable {
    ForcePiece pieces[kForcePieceRows];
    double total_force;
    double total_moment;
    std::int32_t count;
};

// Reads the whole file. One that cannot be opened (missing, or not a regular file that can be read) ends
// the engine with "(ERROR)-<kind>(<name>)がオープンできません."; one that is not exactly one table long,
// whose count does not fit the 50 pieces or that holds a number that is not finite is damaged:
// "<kind> (<name>) の内容が正しくありません。". Either is shown in an "error" box, exit code 1.
ForceTable read_force_table(const char* name, const char* kind);

// Whether every number of the table is finite and its count fits its pieces.
bool force_table_sound(const ForceTable& table);

}  // namespace kova::engine
