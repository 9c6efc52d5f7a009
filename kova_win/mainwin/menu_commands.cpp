// The small commands of the menus and the toolbar: help, the version box, and the toolbar's dispatch.
#include <QAction>

#include "kova_win/forms/help_viewer.h"
#include "kova_win/mainwin/about_box.h"
#include "kova_win/mainwin/main_window.h"

namespace kova {

// Indexes follow the toolbar's positions, so 4, 7, 11 and any other index fall to the default and
// do nothing. Buttons 8 to 10 run the same view commands as the display menu entries below.
void Form1::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1:
            new_Click();
            break;
        case 2:
            open_Click();
            break;
        case 3:
            save_Click();
            break;
        case 5:
            cal_Click();
            break;
        case 6:
            printout_Click();
            break;
        case 8:
            ViewAll();
            break;
        case 9:
            EnterZoomInMode();
            break;
        case 10:
            EnterZoomOutMode();
            break;
        case 12:
            help_Click();
            break;
        default:  // separators
            break;
    }
}

void Form1::help_Click() {
    ShowHelpContents(services_.help, services_.prompt, QString::fromStdString(design_->app_path), this);
}

void Form1::ver_Click() {
    frmAbout box(QString::fromStdString(design_->sys_ver), this);
    services_.dialogs.exec(box);
}

void Form1::a_dsp_Click() {
    // Only the whole-view entry marks toolbar button 8 as checked, and only when that button
    // exists. The zoom entries below set no button here.
    if (toolbar_button[8]) toolbar_button[8]->setChecked(true);
    ViewAll();
}

void Form1::b_dsp_Click() {
    EnterZoomInMode();
}

void Form1::s_dsp_Click() {
    EnterZoomOutMode();
}

}  // namespace kova
