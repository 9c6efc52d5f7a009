#pragma once
// The verdict table of a run: per load case (0 normal, 1 seismic) one row per stability check with its
// value, the limit it is held against and a flag (0 satisfied, else not). DORIVEX fills the external
// checks, QUESTAL the internal ones, and the results window shows them.

#include <cstdint>

namespace kova {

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

// The slots of CheckSummary::value: each row's value, the pull-out row's elevations after its value.
enum ValueSlot : int {
    kSlidingValue = 0,
    kOverturningValue = 1,
    kGroundReactionValue = 2,
    kToePressureValue = 3,
    kShearValue = 4,
    kShortWallShearValue = 5,
    kPullOutValue = 6,
    kShortWallBottomValue = 7,  // the pull-out row's first elevation (m)
    kPullOutLevelValue = 8,     // its second: the level of the least safety factor (m)
    kInternalStressValue = 9,
};
inline constexpr int kValueSlots = 10;

// The slots of CheckSummary::limit; the shear rows share one.
enum LimitSlot : int {
    kSlidingLimit = 0,
    kOverturningLimit = 1,
    kBearingLimit = 2,  // the allowable bearing capacity
    kToePressureLimit = 3,
    kShearLimit = 4,  // the shear row's and the short-wall row's
    kPullOutLimit = 5,
    kInternalStressLimit = 6,  // the design standard strength
};
inline constexpr int kLimitSlots = 7;

struct CheckSummary {
    double value[kValueSlots];
    double limit[kLimitSlots];
    int32_t flag[kCheckRows];  // by CheckRow
};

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
CheckRowView check_row(const CheckSummary& summary, CheckRow row);

// Stores a row into its slots. The short-wall row's limit is the shear limit: storing it replaces the
// shear row's; the elevations are stored only for the pull-out row.
void set_check_row(CheckSummary& summary, CheckRow row, const CheckRowView& view);

// The rows of a case in their order, for a loop over them.
inline constexpr CheckRow kCheckRowOrder[kCheckRows] = {
    kSlidingRow, kOverturningRow,    kGroundReactionRow, kToePressureRow,
    kShearRow,   kShortWallShearRow, kPullOutRow,        kInternalStressRow};

}  // namespace kova
