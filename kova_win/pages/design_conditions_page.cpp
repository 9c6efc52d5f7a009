#include "kova_win/pages/design_conditions_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QVBoxLayout>

namespace kova {

DesignConditionsPage::DesignConditionsPage(PageHost& host, QWidget* parent)
    : InputPage(host, 0, {QStringLiteral("基本条件"), QStringLiteral("地震時"), QStringLiteral("外力")},
                parent) {
    for (int k = 0; k < 3; ++k) {
        auto* layout = new QVBoxLayout(sub_tab(k));
        layout->setContentsMargins(0, 0, 0, 0);
        fra_tb1[k] = new QFrame(sub_tab(k));
        fra_tb1[k]->setObjectName(QStringLiteral("fra_tb1(%1)").arg(k));
        fra_tb1[k]->setFrameShape(QFrame::NoFrame);
        layout->addWidget(fra_tb1[k]);
    }
    chk_gm1_2 = new QCheckBox(QStringLiteral("無条件に無視"), fra_tb1[0]);
    chk_gm1_2->setObjectName("chk_gm1_2");
    chk_gm1_2->hide();
    lbl_gm1[27] = new Label(QStringLiteral("（　　　　　　　　　）"), fra_tb1[0]);
    lbl_gm1[27]->setObjectName("lbl_gm1(27)");
    lbl_gm1[27]->setStyleSheet(QStringLiteral("color: red;"));
    lbl_gm1[27]->hide();
}

void DesignConditionsPage::ShowDesignConditionsPage() {}

void DesignConditionsPage::StoreDesignConditionsPage() {}

}  // namespace kova
