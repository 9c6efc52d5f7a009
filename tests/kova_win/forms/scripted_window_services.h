#pragma once
// Window services for tests: each answers from a script and records what it was asked, and none
// blocks. ScriptedWindowServices bundles them with a RecordingPrompt and a recording help viewer.

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "kova_win/forms/window_services.h"

namespace kova {

// Records each dialog by its object name and runs the action given for that name while the dialog
// "is shown"; the result is what the action returns, else Rejected.
class ScriptedDialogRunner : public DialogRunner {
  public:
    int exec(QDialog& dialog) override;

    std::vector<QString> shown;  // object names, in order
    std::map<QString, std::function<int(QDialog&)>> actions;
};

class ScriptedFileDialogs : public FileDialogs {
  public:
    struct Call {
        bool save = false;
        QString filter;
        QString proposed;
    };
    QString open_file(QWidget* owner, const QString& filter, const QString& proposed) override;
    QString save_file(QWidget* owner, const QString& filter, const QString& proposed) override;

    std::deque<QString> answers;  // a path, or empty for a cancel; a cancel when none is left
    std::vector<Call> calls;
};

class ScriptedProcessRunner : public ProcessRunner {
  public:
    struct Call {
        QString program;
        QStringList arguments;
        QString folder;
    };
    ProcessOutcome run_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                UserPrompt& prompt) override;

    std::deque<ProcessOutcome> outcomes;  // exit code 0 when none is left
    std::vector<Call> calls;
    std::function<void(const Call&)> on_run;  // runs while the program "runs"
};

// Values in the order they were first stored.
class MemorySettingsStore : public SettingsStore {
  public:
    QString get(const QString& section, const QString& key) override;
    void put(const QString& section, const QString& key, const QString& value) override;
    QStringList keys(const QString& section) override;

    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
};

class FixedScreenMetrics : public ScreenMetrics {
  public:
    QSize screen_pixels() override { return size; }
    QSize size{1280, 1024};
};

class RecordingHelpViewer : public HelpViewer {
  public:
    void open(const QString& help_file, QWidget* owner) override;
    std::vector<QString> opened;
};

class ScriptedWindowServices {
  public:
    RecordingPrompt prompt;
    ScriptedDialogRunner dialogs;
    ScriptedFileDialogs files;
    ScriptedProcessRunner processes;
    MemorySettingsStore settings;
    RecordingHelpViewer help;
    FixedScreenMetrics screen;
    WindowServices services{prompt, dialogs, files, processes, settings, help, screen};
};

}  // namespace kova
