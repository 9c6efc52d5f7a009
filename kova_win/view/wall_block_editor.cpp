/*
 * Handles clicks on the section picture for the wall blocks. kWallBlockRows pairs a mode and an
 * ed_mode with the next state and a prompt, and StartEditClick is given that table. When it
 * returns true, the switch runs the action for ed_mode as it then stands, at the clicked section
 * point. The selected slot sel_blk and the base point kept in the view state carry over between
 * clicks. A move snaps its target to a nearby vertex, shifts the head's origin, label and aux
 * points by the same amount, and rebuilds the outline.
 */
#include "kova_win/view/wall_block_editor.h"

#include <cmath>

#include "kova_win/blocks/block_outline.h"
#include "kova_win/blocks/block_slots.h"
#include "kova_win/blocks/improved_soil_layers.h"
#include "kova_win/view/block_head.h"
#include "kova_win/view/block_hit_tests.h"
#include "kova_win/view/edit_steps.h"
#include "kova_win/view/section_transform.h"

namespace kova {

namespace {

constexpr double kAnywhere = 9999.9;  // search radius that reaches every block
// Divided by view_scale in move_block to give a radius in metres: at 300 twips per metre, 45 twips
// is 0.15 m.
constexpr double kSnapTwips = 45;     // a move target this close to a vertex on screen snaps to it

// The first row that matches the chosen button and the state wins.
constexpr EditStep kWallBlockRows[] = {
    {kModeEdit, kEdSelected, kEdDialog, nullptr},
    {kModeMove, kEdSelected, kEdBasePoint, "移動先を指定してください。(右ボタンで終了)"},
    {kModeMove, kEdBasePoint, kEdMoving, nullptr},
    {kModeCopy, kEdSelected, kEdBasePoint, "複写先を指定してください。(右ボタンで終了)"},
    {kModeCopy, kEdBasePoint, kEdCopying, nullptr},
    {kModeDelete, kEdSelected, kEdDelete, nullptr},
    {kModeLetter, kEdSelected, kEdLetter, nullptr},
    {kModeEdit, kEdIdle, kEdSelected, "左ボタンで編集／右ボタンで終了"},
    {kModeMove, kEdIdle, kEdSelected, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kModeCopy, kEdIdle, kEdCopyRequested,
     "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kModeDelete, kEdIdle, kEdSelected, "左ボタンで削除／右ボタンで終了"},
    {kModeLetter, kEdIdle, kEdSelected, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)"},
};

bool valid_slot(int slot) {
    return slot >= 0 && slot < kBlockSlots;
}

// Clears rounding residue left by repeated moves, so a coordinate of 0.00003 reads exactly 0.
double zero_when_tiny(double v) {
    return std::fabs(v) < 0.0001 ? 0.0 : v;
}

// States 1 and 6: the block nearest to the click is selected; a block of another page ends it.
void select_block(SectionEditorHost& host, double X, double Y) {
    SectionEditState& s = host.edit_state();
    DesignData& d = host.design();
    // A copy request first checks for a free slot; with every slot used it shows the limit message
    // and returns to idle without selecting.
    if (s.ed_mode == kEdCopyRequested) {
        s.ed_mode = kEdSelected;
        if (FirstEmptyBlockSlot(d) < 0) {
            host.prompt().show(BlockLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            s.ed_mode = kEdIdle;
            return;
        }
    }
    // kAnywhere lets the nearest block be chosen however far the click is; a negative result
    // returns with nothing repainted.
    s.sel_blk = FindNearestBlock(d, X, Y, kAnywhere);
    if (s.sel_blk < 0) return;
    const int type = d.wall_blk[s.sel_blk].type;
    // Only polygon and rectangle blocks stay selected; any other type drops ed_mode back to idle.
    if (type == kBlockPolygon || type == kBlockRectangle) {
        host.RepaintSection();
    } else {
        s.ed_mode = kEdIdle;
    }
}

void open_dialog(SectionEditorHost& host) {
    SectionEditState& s = host.edit_state();
    // Both paths end in idle, so the dialog state lasts a single click.
    if (valid_slot(s.sel_blk)) {
        const int type = host.design().wall_blk[s.sel_blk].type;
        if (type == kBlockPolygon) host.ShowBlockDialog(BlockDialog::Polygon);
        if (type == kBlockRectangle) host.ShowBlockDialog(BlockDialog::Rectangle);
    }
    s.ed_mode = kEdIdle;
}

void take_base_point(SectionEditorHost& host, double X, double Y) {
    const SectionEditState& s = host.edit_state();
    SectionViewState& v = host.view();
    // Finds the vertex nearest the click and stores it as the base point; sel_blk is passed here
    // where move_block passes −1.
    FindNearestVertex(host.design(), X, Y, kAnywhere, s.sel_blk, v.base_pt_x, v.base_pt_y);
    if (s.sel_blk >= 0) host.RepaintSection();
}

void move_block(SectionEditorHost& host, double X, double Y) {
    SectionEditState& s = host.edit_state();
    SectionViewState& v = host.view();
    DesignData& d = host.design();
    // Without a head (an invalid slot, or BlockHead giving none) nothing changes.
    WallBlockHead* head = valid_slot(s.sel_blk) ? BlockHead(d.wall_blk[s.sel_blk]) : nullptr;
    if (!head) return;
    double tx = X, ty = Y;
    // tx and ty stay at the click unless a vertex lies within kSnapTwips on screen, converted to
    // metres at the current scale.
    FindNearestVertex(d, X, Y, kSnapTwips / v.view_scale, -1, tx, ty);
    // Example: base 2.0, 1.0 and snapped target 3.5, 1.0 shift origin, label and aux by dx 1.5, dy
    // 0.
    const double dx = tx - v.base_pt_x, dy = ty - v.base_pt_y;
    for (double* x : {&head->origin_x, &head->label_x, &head->aux_x}) *x = zero_when_tiny(*x + dx);
    for (double* y : {&head->origin_y, &head->label_y, &head->aux_y}) *y = zero_when_tiny(*y + dy);
    // The target becomes the new base, so a further move is measured from this point, not from the
    // first base point.
    v.base_pt_x = tx;
    v.base_pt_y = ty;
    // Rebuilt from the moved origin so the drawn outline follows the block.
    BuildBlockOutline(d, s.sel_blk);
    host.RepaintSection();
}

// State 5: the copy takes the first empty slot and is then moved as state 4 moves.
void copy_block(SectionEditorHost& host, double X, double Y) {
    SectionEditState& s = host.edit_state();
    DesignData& d = host.design();
    const int slot = FirstEmptyBlockSlot(d);
    if (!valid_slot(s.sel_blk) || d.wall_blk[s.sel_blk].type == kBlockEmpty || slot < 0) {
        // Registering ends a pending copy, so a slot is free; a design replaced meanwhile may differ.
        if (slot < 0) host.prompt().show(BlockLimitMessage(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        s.ed_mode = kEdIdle;
        return;
    }
    // The whole block is copied, then the label number is set to the new slot's index.
    d.wall_blk[slot] = d.wall_blk[s.sel_blk];
    d.blk_label[slot] = slot;
    s.sel_blk = slot;
    // The copy becomes the selection, so the move below applies to the copy and not to its source.
    s.ed_mode = kEdMoving;
    BuildBlockOutline(d, slot);
    CalcBlockLabelPoint(d, slot);
    // The copy starts over its source, so the click that places it moves it by the target minus
    // the base point.
    move_block(host, X, Y);
}

void delete_block(SectionEditorHost& host) {
    SectionEditState& s = host.edit_state();
    // Only a valid selection is emptied; the state returns to idle either way.
    if (valid_slot(s.sel_blk)) EmptyBlockSlot(host.design().wall_blk[s.sel_blk]);
    s.ed_mode = kEdIdle;
    host.RepaintSection();
}

void move_letter(SectionEditorHost& host, double X, double Y) {
    SectionEditState& s = host.edit_state();
    WallBlockHead* head = valid_slot(s.sel_blk) ? BlockHead(host.design().wall_blk[s.sel_blk]) : nullptr;
    if (head) {
        // The label goes exactly to the clicked point, without snapping.
        head->label_x = X;
        head->label_y = Y;
    }
    // Returns to the selected state, not idle, keeping sel_blk.
    s.ed_mode = kEdSelected;
    host.RepaintSection();
}

}  // namespace

void EditWallBlockByMouse(SectionEditorHost& host, int button, float x, float y) {
    const SectionViewState& v = host.view();
    // Converted from the view as it stands at the click, before any state change.
    const double X = SectionX(v, x), Y = SectionY(v, y);
    SectionEditState& s = host.edit_state();
    if (!StartEditClick(host, kWallBlockRows, kWallBlockPage, button)) return;

    switch (s.ed_mode) {
        case kEdSelected:
        case kEdCopyRequested:
            select_block(host, X, Y);
            break;
        case kEdDialog:
            open_dialog(host);
            break;
        case kEdBasePoint:
            take_base_point(host, X, Y);
            break;
        case kEdCopying:
            copy_block(host, X, Y);
            break;
        case kEdMoving:
            move_block(host, X, Y);
            break;
        case kEdDelete:
            delete_block(host);
            break;
        case kEdLetter:
            move_letter(host, X, Y);
            break;
        default:
            break;
    }
}

}  // namespace kova
