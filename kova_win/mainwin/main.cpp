#include <QApplication>
#include <cstdio>

#include "kova_win/forms/qt_translations.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/main_window.h"
#include "platform/file_size_signal.h"
#include "platform/window_system.h"

int main(int argc, char** argv) {
    kova::ignore_file_size_signal();
    if (!kova::window_system_available()) {
        std::fprintf(stderr, "%s\n", kova::no_window_system_line(argc > 0 ? argv[0] : "KOVA_WIN").c_str());
        return 1;
    }
    kova::UseJapaneseLocale();
    QApplication app(argc, argv);
    kova::InstallQtTranslations(app);
    kova::QtWindowServices desktop;
    kova::Form1 window(QCoreApplication::applicationDirPath(), desktop.services);
    desktop.prompt.set_owner(&window);
    // The command line as one text, as the switch "/td" is tested.
    QStringList words = QCoreApplication::arguments();
    words.removeFirst();
    if (!window.Form_Load(words.join(' '))) return 0;
    window.show();
    return app.exec();
}
