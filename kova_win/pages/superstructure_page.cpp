#include "kova_win/pages/superstructure_page.h"

namespace kova {

SuperstructurePage::SuperstructurePage(PageHost& host, QWidget* parent)
    : InputPage(host, 1, {QStringLiteral("上部工")}, parent) {}

void SuperstructurePage::ShowSuperstructurePage() {}

void SuperstructurePage::StoreSuperstructurePage() {}

}  // namespace kova
