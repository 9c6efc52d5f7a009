/*
 * Tests check_row and set_check_row, which map each check row to its value, limit and flag slots
 * of a CheckSummary, plus two elevation slots for the pull-out row alone. Numbering the slots
 * makes each mapped slot identifiable, and storing every row into a zeroed summary must rebuild it
 * exactly.
 */
#include "verdict_table/check_summary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kova {
namespace {

// Every slot a number of its own: value[i] 10 + i, limit[i] 20 + i, flag[i] 30 + i.
CheckSummary numbered_slots() {
    CheckSummary s;
    for (int i = 0; i < kValueSlots; ++i) s.value[i] = 10 + i;
    for (int i = 0; i < kLimitSlots; ++i) s.limit[i] = 20 + i;
    for (int i = 0; i < kCheckRows; ++i) s.flag[i] = 30 + i;
    return s;
}

TEST(CheckSummaryRows, EachRowComesFromItsOwnSlots) {
    // Row 5 reads limit 24, the kShearLimit slot, as row 4 does; the pull-out row's elevations are
    // value slots 17 and 18, between its own value and the next row's.
    const CheckRowView expected[kCheckRows] = {
        {10, 20, 30, 0, 0},   {11, 21, 31, 0, 0}, {12, 22, 32, 0, 0},
        {13, 23, 33, 0, 0},   {14, 24, 34, 0, 0}, {15, 24, 35, 0, 0},  // the short wall has the shear limit
        {16, 25, 36, 17, 18}, {19, 26, 37, 0, 0},
    };
    const CheckSummary s = numbered_slots();
    for (CheckRow row : kCheckRowOrder) {
        SCOPED_TRACE(row);
        const CheckRowView r = check_row(s, row);
        EXPECT_EQ(r.value, expected[row].value);
        EXPECT_EQ(r.limit, expected[row].limit);
        EXPECT_EQ(r.flag, expected[row].flag);
        EXPECT_EQ(r.elevation1, expected[row].elevation1);
        EXPECT_EQ(r.elevation2, expected[row].elevation2);
    }
}

TEST(CheckSummaryRows, StoringEveryRowFillsEverySlotAndTheShortWallSharesTheShearLimit) {
    const CheckSummary s = numbered_slots();
    CheckSummary stored{};
    for (CheckRow row : kCheckRowOrder) set_check_row(stored, row, check_row(s, row));
    EXPECT_EQ(std::memcmp(&stored, &s, sizeof s), 0);

    // Storing the short wall's limit changes the shared shear limit, and an elevation given on a
    // row without elevations is dropped, so only kShearLimit differs from s.
    CheckRowView short_wall = check_row(s, kShortWallShearRow);
    short_wall.limit = 99;
    short_wall.elevation1 = 1;  // no elevations outside the pull-out row
    set_check_row(stored, kShortWallShearRow, short_wall);
    CheckSummary expected = s;
    expected.limit[kShearLimit] = 99;
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof s), 0);
    EXPECT_EQ(check_row(stored, kShearRow).limit, 99);
}

}  // namespace
}  // namespace kova
