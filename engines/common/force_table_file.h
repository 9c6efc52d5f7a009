#pragma once
// The force tables: the pieces into which one pressure distribution of one load case is split, with
// the totals of its resultant slots, one file of 3,220 bytes per force kind and case. The earth-pressure
// engine writes them; the report engine reads them back for its force tables.

#include <cstddef>
#include <cstdint>

namespace kova::engine {

inline constexpr int kForcePieceRows = 50;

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
