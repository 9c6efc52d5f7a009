#pragma once
// Page 5 of the main window, "寸法線": the change points of the dimension lines of the block-division
// drawing, entered with the mouse in the section view. The page holds only the four mode buttons and
// has no show or store step.

#include <QRadioButton>
#include <array>

#include "kova_win/pages/input_page.h"

namespace kova {

class DimensionLinePage : public InputPage {
    Q_OBJECT
  public:
    DimensionLinePage(PageHost& host, QWidget* parent);

    // 上部登録, 上部解除, 下部登録, 下部解除
    std::array<QRadioButton*, 4> opt_gm12{};

    // The prompt of the chosen mode in status panel 1.
    void opt_gm12_GotFocus(int index);
};

}  // namespace kova
