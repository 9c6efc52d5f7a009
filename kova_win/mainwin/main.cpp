#include <QApplication>
#include <QDir>

#include "kova_win/mainwin/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Every file of the program lives in its folder.
    const QString app_path = QCoreApplication::applicationDirPath();
    QDir::setCurrent(app_path);
    kova::Form1 window(app_path);
    window.show();
    return app.exec();
}
