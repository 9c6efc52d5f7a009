#pragma once
// Page 3 of the main window, "地表面": the ground surface, embankment layers and surcharges.
// Its fields and their show and store steps are still to come.

#include "kova_win/pages/input_page.h"

namespace kova {

class GroundSurfacePage : public InputPage {
    Q_OBJECT
  public:
    GroundSurfacePage(PageHost& host, QWidget* parent);

    void ShowGroundSurfacePage();
    void StoreGroundSurfacePage();
    void ShowPage() override { ShowGroundSurfacePage(); }
    void StorePage() override { StoreGroundSurfacePage(); }
};

}  // namespace kova
