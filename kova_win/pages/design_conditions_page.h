#pragma once
// Page 0 of the main window, "設計条件": the design conditions, seismic data and external forces. The
// only page without the section view; each of its three sub-tabs holds one borderless frame, and only
// the frame of the visible sub-tab is enabled, so the keyboard never reaches a hidden sub-tab.

#include <array>

#include "kova_win/pages/input_page.h"

class QCheckBox;
class QFrame;

namespace kova {

class DesignConditionsPage : public InputPage {
    Q_OBJECT
  public:
    DesignConditionsPage(PageHost& host, QWidget* parent);

    void ShowDesignConditionsPage();
    void StoreDesignConditionsPage();
    void ShowPage() override { ShowDesignConditionsPage(); }
    void StorePage() override { StoreDesignConditionsPage(); }

    std::array<QFrame*, 3> fra_tb1{};  // one a sub-tab: 基本条件, 地震時, 外力
    // "無条件に無視" with its bracket label, hidden unless the program was started with "/td".
    QCheckBox* chk_gm1_2 = nullptr;
    std::array<Label*, 28> lbl_gm1{};  // (27) the bracket label
};

}  // namespace kova
