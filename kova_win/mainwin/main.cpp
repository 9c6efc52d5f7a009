#include <QApplication>
#include <QDir>
#include <QScreen>

#include "kova_win/mainwin/main_window.h"
#include "platform/file_size_signal.h"

int main(int argc, char** argv) {
    kova::ignore_file_size_signal();
    QApplication app(argc, argv);
    // Every file of the program lives in its folder.
    const QString app_path = QCoreApplication::applicationDirPath();
    QDir::setCurrent(app_path);
    kova::Form1 window(app_path);
    // 800 by 600 pixels, centred on the screen.
    window.resize(800, 600);
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
