/*
 * Starts the windowed program. It answers the help and version options and stops, or ends with 1
 * when no window system can be reached. Otherwise it builds the Qt desktop services, puts a
 * start-up prompt in front of their message boxes and hands all of them to the main window. The
 * event loop runs only if Form_Load accepts the start.
 */
#include <QApplication>
#include <cstdio>

#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/main_window.h"
#include "kova_win/mainwin/start_up_prompt.h"
#include "platform/file_size_signal.h"
#include "platform/program_options.h"
#include "platform/window_system.h"
#include "qt_japanese/qt_translations.h"

namespace {

constexpr const char* kUsage =
    "Usage: KOVA_WIN [/td | --help | -h | --version]\n"
    "KOVA_WIN, the windowed program: the design conditions are entered on seven pages beside the section\n"
    "drawn to scale; a project is the pair NAME.MSJ / NAME.MBJ. It works in its program folder (the folder\n"
    "of KOVA_WIN, which must be writable; one KOVA_WIN at a time): it writes the work files KOVAJKN.* and\n"
    "KOVABLK.*, the custom data DUZ_DAT.CST, reads SYSVER.DAT; a calculation run starts the eight\n"
    "engines there, leaving their result files, and printing (帳票印刷) starts the viewer VODARUZ2 on\n"
    "them. It needs a display (or\n"
    "\"xvfb-run -a KOVA_WIN\", or QT_QPA_PLATFORM=offscreen, where nothing is shown and a message of the\n"
    "start goes to standard error). Exit code 1 when it could not start. /td shows two hidden test\n"
    "controls; --help prints this text, --version the version text of SYSVER.DAT in the program folder;\n"
    "both start nothing. Any other argument is ignored.";

}  // namespace

int main(int argc, char** argv) {
    kova::ignore_file_size_signal();
    // True means an option was answered and its text printed; the program ends with 0 without
    // creating the application.
    if (kova::answer_program_option(argc, argv, "KOVA_WIN", kUsage)) return 0;
    if (!kova::window_system_available()) {
        std::fprintf(stderr, "%s\n", kova::no_window_system_line(argc > 0 ? argv[0] : "KOVA_WIN").c_str());
        return 1;
    }
    kova::UseJapaneseLocale();
    QApplication app(argc, argv);
    kova::InstallQtTranslations(app);
    kova::QtWindowServices desktop;
    // The window is given the start-up prompt in place of the desktop's; the other six services
    // are the desktop's own.
    kova::StartUpPrompt prompt(desktop.prompt, kova::windows_seen());
    kova::WindowServices services{prompt,           desktop.dialogs, desktop.files, desktop.processes,
                                  desktop.settings, desktop.help,    desktop.screen};
    kova::Form1 window(QCoreApplication::applicationDirPath(), services);
    // The desktop prompt gets the window as its owner only once the window exists.
    desktop.prompt.set_owner(&window);
    // The command line as one text, as the switch "/td" is tested.
    QStringList words = QCoreApplication::arguments();
    // The first word is the program itself. For example, "KOVA_WIN /td" leaves "/td" for
    // Form_Load.
    words.removeFirst();
    // A refused start (a second instance, a program folder that cannot be written) ends with 1.
    if (!window.Form_Load(words.join(' '))) return 1;
    // The start-up prompt is switched off only after Form_Load succeeded, and before the window is
    // first shown.
    prompt.end_start_up();
    window.show();
    return app.exec();
}
