#pragma once
// Page 4 of the main window, "支持層": the bearing layer under the improved body. Sandy ground takes
// its friction angle φ from the average N value by a chosen formula and the factors Nr, Nq from the
// installed table; cohesive ground takes its cohesion and the improvement form.
//
// Derived values are offered, not imposed: each shows in a label beside its field and reaches the
// field only while the field holds a negative number, or through the "→" button beside it.

#include <array>

#include "kova_win/pages/bearing_factor_lookup.h"
#include "kova_win/pages/input_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kova {

class BearingLayerPage : public InputPage {
    Q_OBJECT
  public:
    BearingLayerPage(PageHost& host, QWidget* parent);

    void ShowBearingLayerPage();
    void StoreBearingLayerPage();
    void ShowPage() override { ShowBearingLayerPage(); }
    void StorePage() override { StoreBearingLayerPage(); }

    // (0) 支持層タイプ, (1) 砂質土地盤, (2) 粘性土地盤, (3) 改良形式, (4) 滑動検討において
    std::array<QGroupBox*, 5> fra_gm11{};
    // (0) sandy, (1) cohesive; (2) μ as entered, (3) μ = tanΦ; (4) floating, (5) landed
    std::array<QRadioButton*, 6> opt_gm11{};
    // (0) γ' sand, (1) β, (2) N, (3) φ, (4) Nr, (5) Nq, (6) Po (never visible), (7) Co, (8) K,
    // (9) γ' clay, (10) μ
    std::array<QLineEdit*, 11> txt_gm11{};
    QComboBox* cbo_gm11 = nullptr;
    // Derived φ (14), Nr (15), Nq (16); the others of the array are the page's captions.
    std::array<Label*, 17> lbl_gm11{};
    // "→" into φ (0), Nr (1), Nq (2).
    std::array<QPushButton*, 3> cmd_gm11{};
    QCheckBox* chk_katu = nullptr;

    void txt_gm11_Change(int index);
    void txt_gm11_LostFocus(int index);
    void cbo_gm11_Click();
    void cmd_gm11_Click(int index);
    void opt_gm11_Click(int index);

  private:
    void BuildSandFrame();
    void BuildClayFrames();
    void ShowFramesOfType(bool cohesive);

    BearingFactorLookup factors_;
};

}  // namespace kova
