#pragma once
// Form4 "任意形状ブロックの詳細設定": registers a new polygon wall block (type 0) into slot sel_blk or
// edits the one there: name, unit weights, reference point and the vertices, typed into a grid and
// drawn at once in a preview. On acceptance the vertices are stored clockwise; "取消" and the close
// box leave the slot as it was.
//
// The dialog holds as many vertices as a block file does (118): a stored polygon of more than the
// grid's usual 100 rows gets a grid with a row for each of its vertices.

#include <QDialog>
#include <array>

#include "kova_win/blocks/polygon_preview.h"
#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kova {

class Canvas;
class GridControl;

class Form4 : public QDialog {
    Q_OBJECT
  public:
    // registering: the mode "登録" of the superstructure page is chosen.
    Form4(DesignData& design, int sel_blk, bool registering, UserPrompt& prompt, QWidget* owner = nullptr);

    int blk_sw = 0;  // 0 a new block, 1 the block in sel_blk edited
    // The vertices being edited, relative to the reference point.
    std::array<VertexPoint, kPolygonVertexPositions> vtx_buf{};
    int vtx_cnt = 0;

    QWidget* pic_NB;
    QGroupBox* fra_NB;
    // (0) name, (1) saturated, (2) wet, (3) submerged unit weight, (4) X, (5) Y of the reference point
    std::array<QLineEdit*, 6> txt_NB{};
    GridControl* Aflg_NB;
    std::array<QPushButton*, 2> cmd_NB{};  // (0) 終了, (1) 取消

    void Aflg_NB_Edited();
    // Draws the vertices and their numbers; the picture is cleared by whoever paints it.
    void pic_NB_Paint(Canvas& canvas) const;
    PreviewScale CalcPreviewScale() const;
    void cmd_NB_Click(int index);
    void txt_NB_GotFocus(int index);
    void txt_NB_LostFocus(int index);

  private:
    void Form_Load();
    // The vertex grid from vtx_buf and vtx_cnt.
    void FillVertexGrid();
    void Accept();

    DesignData& d_;
    int sel_blk_;
    UserPrompt& prompt_;
    FocusHandlers* focus_;
};

}  // namespace kova
