// The section view's place in the main window: the picture pic_gm in front of its two scroll bars,
// and the view's entry points that the window and the pages call. The view itself replaces the
// placeholder picture and the bodies below.
#include <QAction>
#include <QFrame>
#include <QScrollBar>

#include "kova_win/mainwin/main_window.h"

namespace kova {

void Form1::CreateSectionView(QWidget* client) {
    hsb_gm = new QScrollBar(Qt::Horizontal, client);
    hsb_gm->setObjectName("hsb_gm");
    hsb_gm->setRange(-32767, 32767);
    hsb_gm->setSingleStep(1);
    hsb_gm->setPageStep(1);
    SetTwips(hsb_gm, {120, 1320, 7200, 6375});
    vsb_gm = new QScrollBar(Qt::Vertical, client);
    vsb_gm->setObjectName("vsb_gm");
    vsb_gm->setRange(-32768, 32767);
    vsb_gm->setSingleStep(1);
    vsb_gm->setPageStep(1);
    SetTwips(vsb_gm, {360, 1080, 6720, 6855});

    auto* picture = new QFrame(client);
    picture->setObjectName("pic_gm");
    picture->setAutoFillBackground(true);
    QPalette black = picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture->setPalette(black);
    SetTwips(picture, {360, 1320, 6720, 6375});
    picture->hide();
    pic_gm = picture;
    hsb_gm->lower();
    vsb_gm->lower();
}

void Form1::pic_gm_Paint() {
    pic_gm->update();
}

void Form1::CalcSectionExtents() {}

void Form1::ViewAll() {
    hsb_gm->setValue(0);
    vsb_gm->setValue(0);
    bs_mode = 0;
    CalcSectionExtents();
    if (toolbar_button[8]) toolbar_button[8]->setChecked(false);
    pic_gm_Paint();
}

void Form1::EnterZoomInMode() {
    bs_mode = 1;
    if (toolbar_button[9]) toolbar_button[9]->setChecked(true);
}

void Form1::EnterZoomOutMode() {
    bs_mode = 2;
    if (toolbar_button[10]) toolbar_button[10]->setChecked(true);
}

void Form1::ResetSectionView() {
    CalcSectionExtents();
    hsb_gm->setValue(0);
    vsb_gm->setValue(0);
    bs_mode = 0;
}

}  // namespace kova
