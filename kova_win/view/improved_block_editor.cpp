/*
 * Handles clicks on the improved-soil page in two stages: StartEditClick first moves ed_mode by
 * kImprovedRows, then the switch acts on the state it reached. A left click from idle selects the
 * nearest block at once. The next left click opens the layer dialog, deletes, or places the letter
 * on that block. In letter mode the state goes back to selected, so each further left click moves
 * the letter again.
 */
#include "kova_win/view/improved_block_editor.h"

#include "kova_win/blocks/improved_soil_layers.h"
#include "kova_win/view/block_hit_tests.h"
#include "kova_win/view/edit_steps.h"
#include "kova_win/view/section_transform.h"
#include "kova_win/view/wall_block_editor.h"

namespace kova {

namespace {

// Used as the search radius, so the nearest block is chosen unless every block lies farther than
// 9999.9 from the click.
constexpr double kAnywhere = 9999.9;

// From selected, each mode goes to its own action state and keeps the status text; from idle, each
// mode goes to selected and shows its prompt.
constexpr EditStep kImprovedRows[] = {
    {kImprovedEdit, kEdSelected, kEdDialog, nullptr},
    {kImprovedDelete, kEdSelected, kEdDelete, nullptr},
    {kImprovedLetter, kEdSelected, kEdLetter, nullptr},
    {kImprovedEdit, kEdIdle, kEdSelected, "左ボタンで編集／右ボタンで終了"},
    {kImprovedDelete, kEdIdle, kEdSelected, "左ボタンで削除／右ボタンで終了"},
    {kImprovedLetter, kEdIdle, kEdSelected, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)"},
};

bool improved_slot(const DesignData& d, int slot) {
    return slot >= 0 && slot < kBlockSlots && IsImprovedSoil(d.wall_blk[slot]);
}

void select_block(SectionEditorHost& host, double X, double Y) {
    SectionEditState& s = host.edit_state();
    s.sel_blk = FindNearestBlock(host.design(), X, Y, kAnywhere);
    // When no block is found, sel_blk stays -1 and the state stays selected; the slot checks of
    // the next click then reject it.
    if (s.sel_blk < 0) return;
    if (improved_slot(host.design(), s.sel_blk)) {
        host.RepaintSection();
    } else {
        // A nearest block that is not improved soil ends the selection without a repaint.
        s.ed_mode = kEdIdle;
    }
}

// The chosen layer goes with every improved-soil block in a later slot; the layer left lowest then
// reaches down to the body's lower limits again.
void delete_layers(SectionEditorHost& host) {
    SectionEditState& s = host.edit_state();
    DesignData& d = host.design();
    if (s.sel_blk >= 0 && s.sel_blk < kBlockSlots) {
        for (int slot = s.sel_blk; slot < kBlockSlots; ++slot)
            if (IsImprovedSoil(d.wall_blk[slot])) EmptyBlockSlot(d.wall_blk[slot]);
    }
    s.ed_mode = kEdIdle;
    // vtx_cnt becomes 4 only when the reshaping reports success; otherwise it keeps its earlier
    // value.
    if (ExtendLowestLayerToLimits(d, host.ImprovedBodyValues(), s.vtx_buf)) s.vtx_cnt = 4;
    host.RepaintSection();
}

}  // namespace

void EditImprovedBlockByMouse(SectionEditorHost& host, int button, float x, float y) {
    const SectionViewState& v = host.view();
    // The click is converted before StartEditClick, so the same X, Y serve whatever state that
    // call reaches.
    const double X = SectionX(v, x), Y = SectionY(v, y);
    SectionEditState& s = host.edit_state();
    if (!StartEditClick(host, kImprovedRows, kImprovedBodyPage, button)) return;

    switch (s.ed_mode) {
        case kEdSelected:
            select_block(host, X, Y);
            break;
        case kEdDialog:
            if (improved_slot(host.design(), s.sel_blk)) host.ShowBlockDialog(BlockDialog::ImprovedSoil);
            // The state returns to idle whether or not the dialog opened, so the next edit needs a
            // fresh selection.
            s.ed_mode = kEdIdle;
            break;
        case kEdDelete:
            delete_layers(host);
            break;
        case kEdLetter:
            // The letter moves only while the selection is still an improved-soil slot; the state
            // and the repaint follow either way.
            if (improved_slot(host.design(), s.sel_blk)) {
                host.design().wall_blk[s.sel_blk].vtx.label_x = X;
                host.design().wall_blk[s.sel_blk].vtx.label_y = Y;
            }
            s.ed_mode = kEdSelected;
            host.RepaintSection();
            break;
        default:
            break;
    }
}

}  // namespace kova
