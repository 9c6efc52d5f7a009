#pragma once
// The mouse editor of the wall blocks on page 1 (上部工): select, edit through the block dialogs,
// move and copy with vertex snapping, delete and move the letter, steered by the mode buttons
// opt_gm3 and the state ed_mode.

#include "kova_win/view/section_editor_host.h"

namespace kova {

// The mode buttons opt_gm3 of page 1 (and, from 1 on, opt_gm6 of page 2).
enum BlockEditMode : int {
    kModeRegister = 0,  // 登録
    kModeEdit = 1,      // 編集
    kModeMove = 2,      // 移動
    kModeCopy = 3,      // 複写
    kModeDelete = 4,    // 削除
    kModeLetter = 5,    // Ｎｏ 位置
};

// The states of ed_mode on pages 1 and 2. Dialog, copying, copy requested, delete and letter last
// one click.
enum BlockEditState : int {
    kEdIdle = 0,
    kEdSelected = 1,
    kEdDialog = 2,
    kEdBasePoint = 3,  // base point taken, waiting for the target
    kEdMoving = 4,
    kEdCopying = 5,
    kEdCopyRequested = 6,
    kEdDelete = 7,
    kEdLetter = 8,
};

// A click on the picture while page 1 shows its first sub-tab. button: 1 left, 2 right (other
// buttons do nothing); x, y in picture twips.
void EditWallBlockByMouse(SectionEditorHost& host, int button, float x, float y);

}  // namespace kova
