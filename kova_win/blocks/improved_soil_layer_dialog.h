#pragma once
// Form2 "改良土層": registers a new improved-soil layer into slot sel_blk or edits the one there: its
// name, its upper limits on the sea side (港外側) and the harbour side (港内側) and its unit weights.
// Width, reference point and lower limits come from the improved-body page. On acceptance the layer
// is stored and the whole stack of layers rebuilt; "取消" and the close box change nothing.

#include <QDialog>
#include <QString>
#include <array>

#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"

class QLineEdit;
class QPushButton;

namespace kova {

class Form2 : public QDialog {
    Q_OBJECT
  public:
    // body_fields: the texts of the improved-body page's fields txt_gm6(0) to (4): reference X and Y,
    // width B, lower limits Dh1 and Dh2. editing: the page's mode "編集" is on.
    Form2(DesignData& design, int sel_blk, bool editing, const std::array<QString, 5>& body_fields,
          VertexBuffer& vtx_buf, int& vtx_cnt, UserPrompt& prompt, QWidget* owner = nullptr);

    int blk_sw = 0;  // 1 the layer in sel_blk edited, 0 a new one
    // (0), (1) upper limits sea and harbour side, (2), (3) lower limits (locked), (4) saturated,
    // (5) wet, (6) submerged unit weight, (9) name; (7) and (8) do not exist.
    std::array<QLineEdit*, 10> txt_gm{};
    std::array<QPushButton*, 2> cmd_gm{};  // (0) 終了, (1) 取消

    void cmd_gm_Click(int index);
    void txt_gm_GotFocus(int index);
    void txt_gm_LostFocus(int index);

  private:
    void Form_Load();
    void Accept();
    bool UpperLimitsFit(double sea, double harbour) const;

    DesignData& d_;
    int sel_blk_;
    std::array<QString, 5> body_;
    VertexBuffer& vtx_buf_;
    int& vtx_cnt_;
    UserPrompt& prompt_;
    FocusHandlers* focus_;
};

}  // namespace kova
