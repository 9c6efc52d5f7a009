#pragma once
// Form5 "矩形形状ブロックの詳細設定": registers a new rectangular wall block (type 1) into slot sel_blk or
// edits the one there: name, unit weights, size and reference point. Nothing is written before "終了"
// is accepted; "取消" and the close box leave the slot as it was.

#include <QDialog>
#include <array>

#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"

class QFrame;
class QLineEdit;
class QPushButton;

namespace kova {

class Form5 : public QDialog {
    Q_OBJECT
  public:
    // registering: the mode "登録" of the superstructure page is chosen.
    Form5(DesignData& design, int sel_blk, bool registering, UserPrompt& prompt, QWidget* owner = nullptr);

    int blk_sw = 0;  // 0 a new block, 1 the block in sel_blk edited
    QFrame* fra_gm0;
    // (0) name, (1) saturated, (2) wet, (3) submerged unit weight, (4) width, (5) height, (6) X, (7) Y
    std::array<QLineEdit*, 8> txt_RA{};
    std::array<QPushButton*, 2> cmd_gm{};  // (0) 終了, (1) 取消

    void cmd_gm_Click(int index);
    void txt_RA_GotFocus(int index);
    void txt_RA_LostFocus(int index);

  private:
    void Form_Load();
    void Accept();

    DesignData& d_;
    int sel_blk_;
    UserPrompt& prompt_;
    FocusHandlers* focus_;
};

}  // namespace kova
