/*
 * Builds the four mode buttons of the dimension-line page on its single sub-tab, one under
 * another, and puts the prompt of a mode on the status line when its button gets the focus.
 */
#include "kova_win/pages/dimension_line_page.h"

namespace kova {

DimensionLinePage::DimensionLinePage(PageHost& host, QWidget* parent)
    : InputPage(host, 5, {QStringLiteral("寸法線")}, parent) {
    const char* const captions[] = {"上部登録", "上部解除", "下部登録", "下部解除"};
    for (int i = 0; i < 4; ++i) {
        opt_gm12[i] = new QRadioButton(QString::fromUtf8(captions[i]), sub_tab(0));
        opt_gm12[i]->setObjectName(QStringLiteral("opt_gm12(%1)").arg(i));
        // The second value steps by 360 a button, so the buttons stand at 240, 600, 960 and 1320.
        SetTwips(opt_gm12[i], {240, 240 + 360 * i, 2400, 300});
        focus_handlers().watch(opt_gm12[i], [this, i] { opt_gm12_GotFocus(i); }, {});
    }
}

void DimensionLinePage::opt_gm12_GotFocus(int index) {
    static const char* const prompts[] = {
        "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
        "ブロック分割図の上部に表示する寸法線の変化点を解除してください。",
        "ブロック分割図の下部に表示する寸法線の変化点を登録してください。",
        "ブロック分割図の下部に表示する寸法線の変化点を解除してください。",
    };
    if (index >= 0 && index < 4) host().SetStatusText(QString::fromUtf8(prompts[index]));
}

}  // namespace kova
