#pragma once
// Page 1 of the main window, "上部工": the wall blocks and the superstructure's check point. The
// blocks are registered through the polygon and rectangle dialogs and edited with the mouse in the
// section view, steered by the page's mode buttons.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "kova_win/pages/input_page.h"

namespace kova {

class SuperstructurePage : public InputPage {
    Q_OBJECT
  public:
    SuperstructurePage(PageHost& host, QWidget* parent);

    void ShowSuperstructurePage();
    void StoreSuperstructurePage();
    void ShowPage() override { ShowSuperstructurePage(); }
    void StorePage() override { StoreSuperstructurePage(); }

    // 登録, 編集, 移動, 複写, 削除, " Ｎｏ 位置": the modes of the section view's block editor.
    std::array<QToolButton*, 6> opt_gm3{};
    QGroupBox* fra_gm3 = nullptr;           // "登録ブロック形状"
    std::array<QPushButton*, 2> cmd_gm3{};  // (0) 任意形状, (1) 矩形形状
    QGroupBox* fra_check = nullptr;         // "上部工の検討点"
    std::array<QLineEdit*, 2> txt_gm3{};    // check point X, Y
    Label* lbl_gm3_0 = nullptr;
    QWidget* img_gm3 = nullptr;  // the blocks of a wall body, drawn for explanation

    void cmd_gm3_Click(int index);
    void opt_gm3_Click(int index);
    void opt_gm3_GotFocus(int index);

    // Shows the polygon (kind 0) or rectangle (kind 1) dialog for the slot in sel_blk: it registers a
    // new block while "登録" is chosen and edits the block there otherwise. Returns its result.
    int ShowWallBlockDialog(int kind);
};

}  // namespace kova
