#include "kova_win/pages/bearing_layer_page.h"

namespace kova {

BearingLayerPage::BearingLayerPage(PageHost& host, QWidget* parent)
    : InputPage(host, 4, {QStringLiteral("支持層")}, parent) {}

void BearingLayerPage::ShowBearingLayerPage() {}

void BearingLayerPage::StoreBearingLayerPage() {}

}  // namespace kova
