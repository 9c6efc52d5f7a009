#pragma once
// What the windows ask of the desktop, behind small interfaces: message boxes (UserPrompt), modal
// dialogs, file dialogs, starting a program and waiting for it, the settings store, the help viewer
// and the screen. The program uses the Qt implementations (qt_window_services.h); tests use the
// scripted ones of the test kit, which never block.

#include <QSize>
#include <QString>
#include <QStringList>

#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/help_viewer.h"

class QDialog;
class QWidget;

namespace kova {

// Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
class DialogRunner {
  public:
    virtual ~DialogRunner() = default;
    virtual int exec(QDialog& dialog) = 0;
};

// The common Open and Save As dialogs. `filter` is written "text|*.ext|text|*.ext"; the
// result is the chosen path, or empty when the dialog was cancelled. Save As asks before replacing.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual QString open_file(QWidget* owner, const QString& filter, const QString& proposed) = 0;
    virtual QString save_file(QWidget* owner, const QString& filter, const QString& proposed) = 0;
};

// How a started program ended.
struct ProcessOutcome {
    enum Kind { kExited, kFailedToStart, kCrashed };
    Kind kind = kExited;
    int exit_code = 0;  // for kExited
    QString detail;     // what went wrong, for the box that reports it
};

// Starts a program by its absolute path (no PATH, no shell) in `folder` and waits for its end while
// the windows go on being repainted. Each message-box record the program writes on its standard
// output is shown through `prompt` and the pressed button written back to it.
class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    virtual ProcessOutcome run_and_wait(const QString& program, const QStringList& arguments,
                                        const QString& folder, UserPrompt& prompt) = 0;
};

// The user's settings store of the program: named text values in sections.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Empty when the value is absent.
    virtual QString get(const QString& section, const QString& key) = 0;
    virtual void put(const QString& section, const QString& key, const QString& value) = 0;
    // The names of the section's values, in the store's order.
    virtual QStringList keys(const QString& section) = 0;
};

class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    // The whole screen, in pixels.
    virtual QSize screen_pixels() = 0;
};

struct WindowServices {
    UserPrompt& prompt;
    DialogRunner& dialogs;
    FileDialogs& files;
    ProcessRunner& processes;
    SettingsStore& settings;
    HelpViewer& help;
    ScreenMetrics& screen;
};

}  // namespace kova
