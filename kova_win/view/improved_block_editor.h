#pragma once
// The mouse editor of the improved-soil blocks on page 2 (改良体): edit through the layer dialog,
// delete with the reshaping of the layer left lowest, and move the letter, steered by the mode
// buttons opt_gm6 and the state ed_mode (the states of the wall-block editor).

#include "kova_win/view/section_editor_host.h"

namespace kova {

// The mode buttons opt_gm6 of page 2; 0 登録 is hidden.
enum ImprovedBlockMode : int {
    kImprovedEdit = 1,    // 編集
    kImprovedDelete = 2,  // 削除
    kImprovedLetter = 3,  // Ｎｏ 位置
};

// A click on the picture while page 2 shows its first sub-tab. button: 1 left, 2 right (other
// buttons do nothing); x, y in picture twips.
void EditImprovedBlockByMouse(SectionEditorHost& host, int button, float x, float y);

}  // namespace kova
