#pragma once
// Page 4 of the main window, "支持層": the bearing layer.
// Its fields and their show and store steps are still to come.

#include "kova_win/pages/input_page.h"

namespace kova {

class BearingLayerPage : public InputPage {
    Q_OBJECT
  public:
    BearingLayerPage(PageHost& host, QWidget* parent);

    void ShowBearingLayerPage();
    void StoreBearingLayerPage();
    void ShowPage() override { ShowBearingLayerPage(); }
    void StorePage() override { StoreBearingLayerPage(); }
};

}  // namespace kova
