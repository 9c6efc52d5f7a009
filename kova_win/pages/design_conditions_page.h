#pragma once
// Page 0 of the main window, "設計条件": the design conditions, seismic data and external forces. The
// only page without the section view; each of its three sub-tabs holds one borderless frame, and only
// the frame of the visible sub-tab is enabled, so the keyboard never reaches a hidden sub-tab.
//
// The option handlers keep the fields that do not apply disabled or hidden; the seismic options show
// an explanatory picture and a hint while the mouse moves over them.

#include <array>

#include "kova_win/pages/input_page.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kova {

class DesignConditionsPage : public InputPage {
    Q_OBJECT
  public:
    DesignConditionsPage(PageHost& host, QWidget* parent);

    void ShowDesignConditionsPage();
    void StoreDesignConditionsPage();
    void ShowPage() override { ShowDesignConditionsPage(); }
    void StorePage() override { StoreDesignConditionsPage(); }

    // Improvement shape chosen (0 block, 1 wall, 4 tangent circles, 5 grid); the clay formula
    // buttons 2 and 3 share the array and do nothing here.
    void opt_gm1_Click(int index);
    // Input mode of the seismic coefficients (0, 1) and method of the apparent coefficient (2 to 5).
    void opt_gm2_Click(int index);
    // A factor changed: its design seismic coefficient becomes the product of its three factors.
    void txt_gm2_Change(int index);
    // Pictures and hints while the mouse moves over the seismic options.
    void fra_gm2_MouseMove(int index);
    void opt_gm2_MouseMove(int index);
    void chk_gm2_MouseMove(int index);
    // The pointer has left the check box, or the check box its page: its hint goes with it.
    void chk_gm2_PointerLeft(int index);

    std::array<QFrame*, 3> fra_tb1{};  // one a sub-tab: 基本条件, 地震時, 外力

    // Sub-tab 0 "基本条件". txt_gm1 (5) to (11) and the frame fra_gm1(3) that would hold them are
    // no part of the page and are not built.
    std::array<QLineEdit*, 27> txt_gm1{};
    // (0) ブロック式, (1) 壁式, (4) 接円式, (5) 格子式; (2), (3) the clay earth-pressure formula.
    std::array<QRadioButton*, 6> opt_gm1{};
    // (0) shape, (1) safety factors, (2) allowable stresses, (4) clay formula, (5) tide levels.
    std::array<QGroupBox*, 6> fra_gm1{};
    // (1), (2) the row captions of the allowable stresses; (27) the red bracket beside chk_gm1_2.
    std::array<Label*, 28> lbl_gm1{};
    QCheckBox* chk_gm1 = nullptr;    // 地震時の検討
    QCheckBox* chk_gm1_1 = nullptr;  // vertical earth pressure ignored under liquefaction
    // "無条件に無視" with its bracket label, hidden unless the program was started with "/td".
    QCheckBox* chk_gm1_2 = nullptr;
    QLabel* Img_gm1 = nullptr;

    // Sub-tab 1 "地震時".
    std::array<QLineEdit*, 9> txt_gm2{};
    std::array<QRadioButton*, 14> opt_gm2{};
    // (0) to (5) and (7) on this sub-tab, (3) holding (4), (5) and (7); (6) the body-top surcharge
    // frame of sub-tab 2.
    std::array<QGroupBox*, 8> fra_gm2{};
    std::array<QCheckBox*, 2> chk_gm2{};
    QLabel* img_gm2 = nullptr;

    // Sub-tab 2 "外力".
    std::array<QGroupBox*, 2> fra_gm19{};   // 常時, 地震時
    std::array<QLineEdit*, 30> txt_gm19{};  // 5 a row: name, V, H, X, Y; rows 0-2 normal, 3-5 seismic
    std::array<QLineEdit*, 12> txt_gm20{};  // 4 a row: Xmin, Xmax, normal, seismic
    QCheckBox* chk_gm20 = nullptr;
    std::array<QLineEdit*, 8> txt_gm21{};

  private:
    void BuildBasicConditions(QWidget* tab);
    void BuildSeismicConditions(QWidget* tab);
    void BuildExternalForces(QWidget* tab);
    void ShowPicture(int picture);
    // The stress fields from the design: the design standard strength alone (the tangent circles), or the
    // allowable compressive and shear stresses.
    void ShowStressFields(bool design_strength);

    int img_gm2_picture_ = 0;
};

}  // namespace kova
