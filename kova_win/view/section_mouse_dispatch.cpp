/*
 * Routes a click on the section picture to the mouse editor of the visible input page. It does
 * nothing when the design holds no block.
 */
#include "kova_win/view/section_mouse_dispatch.h"

#include "kova_win/view/action_point_editor.h"
#include "kova_win/view/dim_point_editor.h"
#include "kova_win/view/improved_block_editor.h"
#include "kova_win/view/wall_block_editor.h"

namespace kova {

void SectionMouseDown(SectionEditorHost& host, int visible_page, int sub_tab, int button, float x, float y) {
    if (!BlockExists(host.design())) return;
    // The wall block, earth pressure and improved body editors take clicks only on sub-tab 0; the
    // dimension line page takes them on any sub-tab.
    if (visible_page == kWallBlockPage && sub_tab == 0) {
        EditWallBlockByMouse(host, button, x, y);
    } else if (visible_page == kEarthPressurePage && sub_tab == 0) {
        EditActionPointByMouse(host, button, x, y);
    } else if (visible_page == kImprovedBodyPage && sub_tab == 0) {
        EditImprovedBlockByMouse(host, button, x, y);
    } else if (visible_page == kDimensionLinePage) {
        EditDimPointByMouse(host, button, x, y);
    }
}

}  // namespace kova
