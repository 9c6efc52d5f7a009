#include "kova_win/pages/earth_pressure_page.h"

#include <QPushButton>

namespace kova {
namespace {

QAbstractButton* side_button(const char* caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    return b;
}

}  // namespace

EarthPressurePage::EarthPressurePage(PageHost& host, QWidget* parent)
    : InputPage(host, 6, {QStringLiteral("土圧作用点"), QStringLiteral("背面土層")}, parent) {
    const char* const sides[] = {"受働", "主働", "削除"};
    for (int i = 0; i < 3; ++i) {
        opt_gm4[i] = side_button(sides[i], QStringLiteral("opt_gm4(%1)").arg(i), sub_tab(0));
        SetTwips(opt_gm4[i], {240 + 855 * i, 240, 855, 375});
        OnClick(opt_gm4[i], [this, i] { opt_gm4_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        opt_gm5[i] = side_button(sides[i], QStringLiteral("opt_gm5(%1)").arg(i), sub_tab(1));
        SetTwips(opt_gm5[i], {240 + 855 * i, 240, 855, 375});
        OnClick(opt_gm5[i], [this, i] { opt_gm5_Click(i); });
    }
}

void EarthPressurePage::ShowEarthPressurePage() {}

void EarthPressurePage::StoreEarthPressurePage() {}

void EarthPressurePage::SubTabClick(int tab) {
    SectionEditState& s = host().edit_state();
    if (tab == 0) {
        s.ed_mode = 1;
        s.cur_side = (!opt_gm4[0]->isChecked() && opt_gm4[1]->isChecked()) ? 1 : 0;
        return;
    }
    s.ed_mode = 2;
    const auto& pts = design().action_pt;
    if (pts[kPassiveSide].count < 2 || pts[kActiveSide].count < 2) {
        host().prompt().show("土圧作用点が設定されていません。", kApplicationTitle,
                             MB_OK | MB_ICONEXCLAMATION);
        setCurrentIndex(0);  // raises the sub-tab click again, for sub-tab 0
        return;
    }
    if (!opt_gm5[0]->isChecked() && !opt_gm5[1]->isChecked())
        SetValue(opt_gm5[0], true);
    else
        s.cur_side = opt_gm5[0]->isChecked() ? 0 : 1;
}

void EarthPressurePage::opt_gm4_Click(int index) {
    if (index == 3 || index == 4) return;
    host().edit_state().cur_side = index == 1 ? 1 : 0;
}

void EarthPressurePage::opt_gm5_Click(int index) {
    host().edit_state().cur_side = index == 1 ? 1 : 0;
    host().RepaintSection();
}

}  // namespace kova
