#include "kova_win/pages/improved_body_page.h"

namespace kova {

ImprovedBodyPage::ImprovedBodyPage(PageHost& host, QWidget* parent)
    : InputPage(host, 2, {QStringLiteral("改良体"), QStringLiteral("改良体の形状")}, parent) {}

void ImprovedBodyPage::ShowImprovedBodyPage() {}

void ImprovedBodyPage::StoreImprovedBodyPage() {}

}  // namespace kova
