// VODARUZ2: shows and prints the reports that a calculation run left in the current folder.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>

#include "platform/file_size_signal.h"
#include "platform/program_options.h"
#include "platform/window_system.h"
#include "qt_japanese/qt_translations.h"
#include "report_viewer/viewer_arguments.h"
#include "report_viewer/viewer_window.h"

namespace {

constexpr const char* kUsage =
    "Usage: VODARUZ2 /PDTOPEN | --help | -h | --version\n"
    "VODARUZ2, the report viewer: shows the reports that a calculation run left in the current folder\n"
    "(the print descriptions *.PDT with the forms *.PFM and the drawings *.PZK they name), prints them or\n"
    "saves them as PDF; it writes only the PDF or print file the user chooses. KOVA_WIN starts it as "
    "\"VODARUZ2 /PDTOPEN\" in the program\n"
    "folder; by hand, start it the same way in a folder of results. It needs a display (or\n"
    "\"xvfb-run -a VODARUZ2 /PDTOPEN\"). Any other argument is refused with a message (on standard error;\n"
    "where a window can be seen also in a box) and exit code 1. --help prints this text, --version the\n"
    "version text of SYSVER.DAT in the program folder; both show nothing.";

}  // namespace

int main(int argc, char** argv) {
    kova::ignore_file_size_signal();
    if (kova::answer_program_option(argc, argv, "VODARUZ2", kUsage)) return 0;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string problem = kova::report::argument_problem(arguments);
    if (!problem.empty()) {
        // A box is shown only where someone can see it; the message always goes to standard error.
        std::fprintf(stderr, "VODARUZ2: %s\n", problem.c_str());
        if (kova::windows_seen()) {
            QApplication app(argc, argv);
            QMessageBox::critical(nullptr, QStringLiteral("VODARUZ2"), QString::fromStdString(problem));
        }
        return 1;
    }
    if (!kova::window_system_available()) {
        const std::string line = kova::no_window_system_line(argc > 0 ? argv[0] : "VODARUZ2",
                                                             std::string(" ") + kova::report::kOpenArgument);
        std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    // Qt's own dialogs (printing, saving) speak the language of the rest of the system, dates included.
    kova::UseJapaneseLocale();
    QApplication app(argc, argv);
    kova::InstallQtTranslations(app);
    std::error_code ec;
    kova::report::ViewerWindow window(std::filesystem::current_path(ec));
    window.show();
    app.exec();
    return 0;
}
