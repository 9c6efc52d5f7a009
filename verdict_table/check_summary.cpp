#include "verdict_table/check_summary.h"

namespace kova {
namespace {

struct RowSlots {
    int value;
    int limit;
};

// Where each row's value and limit lie; the pull-out row's elevations follow its value.
constexpr RowSlots kRowSlots[kCheckRows] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {9, 6}};

}  // namespace

CheckRowView check_row(const CheckSummary& summary, int row) {
    const RowSlots& slots = kRowSlots[row];
    CheckRowView view;
    view.value = summary.value[slots.value];
    view.limit = summary.limit[slots.limit];
    view.flag = summary.flag[row];
    if (row == kPullOutRow) {
        view.elevation1 = summary.value[slots.value + 1];
        view.elevation2 = summary.value[slots.value + 2];
    }
    return view;
}

void set_check_row(CheckSummary& summary, int row, const CheckRowView& view) {
    const RowSlots& slots = kRowSlots[row];
    summary.value[slots.value] = view.value;
    summary.limit[slots.limit] = view.limit;
    summary.flag[row] = view.flag;
    if (row == kPullOutRow) {
        summary.value[slots.value + 1] = view.elevation1;
        summary.value[slots.value + 2] = view.elevation2;
    }
}

}  // namespace kova
