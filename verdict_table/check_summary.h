#pragma once
// The verdict table of a run: per load case (0 normal, 1 seismic) one row per stability check with its
// value, the limit it is held against and a flag (0 satisfied, else not). DORIVEX fills the external
// checks, QUESTAL the internal ones, and the results window shows them.

#include <cstdint>

namespace kova {

struct CheckSummary {
    double value[10];
    double limit[7];
    int32_t flag[8];
};

// The rows of a case, in the order of its lines in "CAL_ANZ.DAT".
enum CheckRow : int {
    kSlidingRow = 0,
    kOverturningRow = 1,
    kGroundReactionRow = 2,  // against the allowable bearing capacity
    kToePressureRow = 3,
    kShearRow = 4,           // the block form, or the long wall
    kShortWallShearRow = 5,  // no limit of its own: the shear limit
    kPullOutRow = 6,         // the only row with two elevations
    kInternalStressRow = 7,  // the tangent circles
};
inline constexpr int kCheckRows = 8;

// What a row holds in place of a number, with the flag 1: a value that needs a ground reaction the base
// does not give, an allowable bearing capacity beyond the practical formula (the limit of the ground
// reaction's row, beside the reaction), and the pull-out row's least safety factor when none was found.
// With the flag 0 in a computed case the pull-out row's 9999.999 says that nothing pushes the soil out
// at any depth: there is no factor, and the check is satisfied.
inline constexpr double kNoCheckValue = -9999.99;
inline constexpr double kNoSafetyFactorFound = 9999.999;

// One row of a case as its line holds it.
struct CheckRowView {
    double value = 0;
    double limit = 0;
    int32_t flag = 0;
    double elevation1 = 0;  // the pull-out row: the short-wall bottom (m); 0 in every other row
    double elevation2 = 0;  // the pull-out row: the level of the least safety factor (m)
};

// Row `row` of a case from the slots that hold it.
CheckRowView check_row(const CheckSummary& summary, int row);

// Stores a row into its slots. The short-wall row's limit is the shear limit: storing it replaces the
// shear row's; the elevations are stored only for the pull-out row.
void set_check_row(CheckSummary& summary, int row, const CheckRowView& view);

}  // namespace kova
