#pragma once
// Page 6 of the main window, "土圧作用": the earth-pressure action points and the soil layers of the
// passive (受働) and the active (主働) side. Sub-tab 0 edits the points and the seabed of the active
// earth pressure, sub-tab 1 the layers between consecutive points of a side.
//
// Point coordinates and layer properties are written into the design the moment a field changes;
// the store only takes the seabed and derives the layers' tops and bottoms from the points. Every
// write goes to the point or layer that the page shows at that moment; cur_side and cur_pt of the
// shared edit state follow what is shown, for the section view.

#include <QAbstractButton>
#include <array>

#include "kova_win/pages/input_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kova {

class EarthPressurePage : public InputPage {
    Q_OBJECT
  public:
    EarthPressurePage(PageHost& host, QWidget* parent);

    void ShowEarthPressurePage();
    void StoreEarthPressurePage();
    void ShowPage() override { ShowEarthPressurePage(); }
    void StorePage() override { StoreEarthPressurePage(); }
    void SubTabClick(int tab) override;

    // --- points sub-tab "土圧作用点" ---------------------------------------------------------------
    // (0) 受働, (1) 主働, (2) 削除 (push-button style); (3), (4) the seabed choice, a group of its own.
    std::array<QAbstractButton*, 5> opt_gm4{};
    // (0) the current point number, 1-based; the mouse editor of the section view sets it too and
    // then runs lbl_gm4_Change.
    std::array<Label*, 1> lbl_gm4{};
    std::array<QPushButton*, 2> cmd_gm4{};  // "<", ">"
    std::array<QLineEdit*, 3> txt_gm4{};    // X, Y of the current point; (2) the seabed level
    QLabel* Image3 = nullptr;

    void opt_gm4_Click(int index);
    void lbl_gm4_Change(int index);
    void txt_gm4_Change(int index);
    void txt_gm4_LostFocus(int index);
    void cmd_gm4_Click(int index);

    // --- layers sub-tab "背面土層" -----------------------------------------------------------------
    std::array<QAbstractButton*, 2> opt_gm5{};  // (0) 受働, (1) 主働 (push-button style)
    // (0) the current layer number, 1-based; (2) the caption of the mud specific weight.
    std::array<Label*, 3> lbl_gm5{};
    std::array<QPushButton*, 2> cmd_gm5{};
    QGroupBox* fra_gm5 = nullptr;             // 土質
    QGroupBox* fra_gm51 = nullptr;            // 液状化
    std::array<QRadioButton*, 2> opt_gmd5{};  // 砂質土, 粘性土
    // φ, c, cohesion gradient, unit weight in air, under water, mud specific weight.
    std::array<QLineEdit*, 6> txt_gm5{};
    QCheckBox* chk_gm5 = nullptr;

    void opt_gm5_Click(int index);
    void lbl_gm5_Change(int index);
    void txt_gm5_Change(int index);
    void txt_gm5_LostFocus(int index);
    void cmd_gm5_Click(int index);
    void opt_gmd5_Click(int index);
    void chk_gm5_Click();

  private:
    void BuildPointsTab(QWidget* tab);
    void BuildLayersTab(QWidget* tab);
    // Shows point n (0 none) of cur_side, running the point-number handling even when the label
    // holds n already.
    void ShowPointNumber(int n);
    // The same for layer n of cur_side.
    void ShowLayerNumber(int n);
    // After the design, the side or the sub-tab changed: the layer on display is one the side has
    // (the one shown when it still exists, else the first, else none), and cur_side and cur_pt
    // follow it.
    void SyncLayerDisplay();
    // The side and 0-based index of the layer the page shows; false when it shows none.
    bool ShownLayer(int& side, int& layer) const;
    int ShownNumber(const Label* label) const;
};

}  // namespace kova
