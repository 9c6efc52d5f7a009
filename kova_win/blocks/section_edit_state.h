#pragma once
// The editing state that the input pages, the block dialogs and the section view's mouse editors
// share. Free of Qt, so that the editors that draw nothing are tested without widgets.

#include "kova_win/blocks/vertex_buffer.h"

namespace kova {

struct SectionEditState {
    int ed_mode = 0;         // mouse-edit state of pages 1 and 2 (0 idle); on page 6 its sub-tab (1 or 2)
    int sel_blk = -1;        // the WallBlock slot a block dialog registers or edits, -1 none
    int cur_side = 0;        // side of the earth-pressure input, 0 passive, 1 active
    int cur_pt = -1;         // current action point or soil layer of cur_side, -1 none
    VertexBuffer vtx_buf{};  // vertex edit buffer; no meaning between two uses
    int vtx_cnt = 0;
};

}  // namespace kova
