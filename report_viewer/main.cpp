// VODARUZ2: shows and prints the reports that a calculation run left in the current folder.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/file_size_signal.h"
#include "platform/window_system.h"
#include "report_viewer/viewer_arguments.h"
#include "report_viewer/viewer_window.h"

namespace {

// A box is shown only where someone can see it; the message always goes to standard error.
bool has_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) {
        const std::string p(platform);
        return p.rfind("offscreen", 0) != 0 && p.rfind("minimal", 0) != 0;
    }
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    kova::ignore_file_size_signal();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string problem = kova::report::argument_problem(arguments);
    if (!problem.empty()) {
        std::fprintf(stderr, "VODARUZ2: %s\n", problem.c_str());
        if (has_display()) {
            QApplication app(argc, argv);
            QMessageBox::critical(nullptr, QStringLiteral("VODARUZ2"), QString::fromStdString(problem));
        }
        return 1;
    }
    if (!kova::window_system_available()) {
        std::fprintf(stderr, "%s\n", kova::no_window_system_line(argc > 0 ? argv[0] : "VODARUZ2").c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // Qt's own dialogs (printing, saving) speak the language of the rest of the system.
    QTranslator qt_texts;
    if (qt_texts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_texts);
    std::error_code ec;
    kova::report::ViewerWindow window(std::filesystem::current_path(ec));
    window.show();
    app.exec();
    return 0;
}
