#pragma once
// Page 2 of the main window, "改良体": the improved body and its improved-soil blocks.
// Its fields and their show and store steps are still to come.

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
};

}  // namespace kova
