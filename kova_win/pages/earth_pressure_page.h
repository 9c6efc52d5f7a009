#pragma once
// Page 6 of the main window, "土圧作用": the earth-pressure action points and the soil layers of the
// passive (受働) and the active (主働) side. Sub-tab 0 edits the points, sub-tab 1 the layers.
// Its fields and their show and store steps are still to come.

#include <QAbstractButton>
#include <array>

#include "kova_win/pages/input_page.h"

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

    // Points sub-tab: (0) 受働, (1) 主働, (2) 削除 (push-button style); (3), (4) the seabed choice.
    std::array<QAbstractButton*, 5> opt_gm4{};
    // Layers sub-tab: (0) 受働, (1) 主働 (push-button style).
    std::array<QAbstractButton*, 2> opt_gm5{};

    void opt_gm4_Click(int index);
    void opt_gm5_Click(int index);
};

}  // namespace kova
