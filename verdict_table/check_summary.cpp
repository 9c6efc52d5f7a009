/*
 * Maps each row of a case to its places in CheckSummary's arrays through kRowSlots, indexed by
 * CheckRow, so that check_row and set_check_row read and write the very same slots. The pull-out
 * row also carries its two elevations in value slots of their own, which no other row touches.
 */
#include "verdict_table/check_summary.h"

namespace kova {
namespace {

struct RowSlots {
    ValueSlot value;
    LimitSlot limit;
};

// Where each row's value and limit lie, by CheckRow.
constexpr RowSlots kRowSlots[kCheckRows] = {
    {kSlidingValue, kSlidingLimit},
    {kOverturningValue, kOverturningLimit},
    {kGroundReactionValue, kBearingLimit},
    {kToePressureValue, kToePressureLimit},
    {kShearValue, kShearLimit},
    {kShortWallShearValue, kShearLimit},
    {kPullOutValue, kPullOutLimit},
    {kInternalStressValue, kInternalStressLimit},
};

}  // namespace

// Rows other than the pull-out row keep the zero elevations of CheckRowView's defaults.
CheckRowView check_row(const CheckSummary& summary, CheckRow row) {
    const RowSlots& slots = kRowSlots[row];
    CheckRowView view;
    view.value = summary.value[slots.value];
    view.limit = summary.limit[slots.limit];
    view.flag = summary.flag[row];
    if (row == kPullOutRow) {
        view.elevation1 = summary.value[kShortWallBottomValue];
        view.elevation2 = summary.value[kPullOutLevelValue];
    }
    return view;
}

// Rows stored in kCheckRowOrder put the short-wall row after the shear row, so after such a loop
// the shared limit slot holds the short-wall row's limit.
void set_check_row(CheckSummary& summary, CheckRow row, const CheckRowView& view) {
    const RowSlots& slots = kRowSlots[row];
    summary.value[slots.value] = view.value;
    summary.limit[slots.limit] = view.limit;
    summary.flag[row] = view.flag;
    if (row == kPullOutRow) {
        summary.value[kShortWallBottomValue] = view.elevation1;
        summary.value[kPullOutLevelValue] = view.elevation2;
    }
}

}  // namespace kova
