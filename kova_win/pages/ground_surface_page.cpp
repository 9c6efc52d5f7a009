#include "kova_win/pages/ground_surface_page.h"

namespace kova {

GroundSurfacePage::GroundSurfacePage(PageHost& host, QWidget* parent)
    : InputPage(host, 3, {QStringLiteral("地表面"), QStringLiteral("形状"), QStringLiteral("上載荷重")},
                parent) {}

void GroundSurfacePage::ShowGroundSurfacePage() {}

void GroundSurfacePage::StoreGroundSurfacePage() {}

}  // namespace kova
