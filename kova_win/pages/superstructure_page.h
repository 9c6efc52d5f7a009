#pragma once
// Page 1 of the main window, "上部工": the wall blocks and the superstructure's check point.
// Its fields and their show and store steps are still to come.

#include "kova_win/pages/input_page.h"

namespace kova {

class SuperstructurePage : public InputPage {
    Q_OBJECT
  public:
    SuperstructurePage(PageHost& host, QWidget* parent);

    void ShowSuperstructurePage();
    void StoreSuperstructurePage();
    void ShowPage() override { ShowSuperstructurePage(); }
    void StorePage() override { StoreSuperstructurePage(); }
};

}  // namespace kova
