#pragma once
// Page 2 of the main window, "改良体": the reference point, width and lower limits of the improved
// body, the dimensions of its short and long walls, and the registration of its improved-soil layers.
// A changed reference point, width or lower limit reshapes the layers at once.

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "kova_win/pages/input_page.h"

namespace kova {

class ImprovedBodyPage : public InputPage {
    Q_OBJECT
  public:
    ImprovedBodyPage(PageHost& host, QWidget* parent);

    void ShowImprovedBodyPage();
    void StoreImprovedBodyPage();
    void ShowPage() override { ShowImprovedBodyPage(); }
    void StorePage() override { StoreImprovedBodyPage(); }

    // Reference X, reference Y (hidden), width B, lower limits Dh1 (sea side) and Dh2 (harbour side).
    std::array<QLineEdit*, 5> txt_gm6{};
    std::array<QLabel*, 5> txt_gm6_label{};
    // Ls, Ds, Ll, Bl1, Bl2 of the wall shape (0 to 4) and of the grid shape (5 to 9).
    std::array<QLineEdit*, 10> txt_gm7{};
    std::array<QFrame*, 2> fra_shape{};  // (0) wall shape, (1) grid shape, at the same place
    Label* lbl_gm6_0 = nullptr;
    QPushButton* cmd_gm6 = nullptr;
    // 登録 (hidden), 編集, 削除, " Ｎｏ 位置": the modes of the section view's editor.
    std::array<QToolButton*, 4> opt_gm6{};
    QWidget* img_gm6 = nullptr;  // the body in section
    QWidget* img_gm7 = nullptr;  // the walls of the wall shape
    QWidget* Image5 = nullptr;   // the walls of the grid shape
    // The number each txt_gm6 field held when it was entered: the one it last accepted, which the
    // layers follow. Kept per field from the page's show and each acceptance, so that it does not
    // depend on how the focus came to the field (a click after a modal dialog may bring no
    // got-focus).
    std::array<double, 5> inp_dt{};
    // Likewise the number each txt_gm7 field last accepted.
    std::array<double, 10> inp_dt7{};

    void txt_gm6_LostFocus(int index);
    void txt_gm7_LostFocus(int index);
    void cmd_gm6_Click();
    void opt_gm6_GotFocus(int index);

    // Shows the layer dialog for the slot in sel_blk: it edits that layer while "編集" is chosen and
    // registers a new one otherwise. Returns the dialog's result.
    int ShowImprovedSoilDialog();

  private:
    double field(int index) const { return ReadNumber(txt_gm6[index]); }
    // Whether the widths the page would store leave Bs = B - (Bl1 + Bl2) without a number (each width
    // a number, their sum beyond the largest double); then the field just left is refused: a box, and
    // the value it last accepted put back.
    bool RefuseUncomputableShape(QLineEdit* box, double accepted);
};

}  // namespace kova
