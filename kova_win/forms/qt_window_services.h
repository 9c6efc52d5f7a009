#pragma once
// The window services on the desktop: Qt's dialogs, QProcess, QSettings and the primary screen.

#include <QSettings>
#include <memory>

#include "kova_win/forms/message_box_prompt.h"
#include "kova_win/forms/window_services.h"

namespace kova {

class QtDialogRunner : public DialogRunner {
  public:
    int exec(QDialog& dialog) override;
};

class QtFileDialogs : public FileDialogs {
  public:
    QString open_file(QWidget* owner, const QString& filter, const QString& proposed) override;
    QString save_file(QWidget* owner, const QString& filter, const QString& proposed) override;
};

// Sets KOVA_MESSAGE_PIPE=1 for the program and answers its message-box records.
class QtProcessRunner : public ProcessRunner {
  public:
    ProcessOutcome run_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                UserPrompt& prompt) override;
};

// The user's store of the application "Kova_win", or an INI file (tests).
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& ini_file);
    QString get(const QString& section, const QString& key) override;
    void put(const QString& section, const QString& key, const QString& value) override;
    QStringList keys(const QString& section) override;

  private:
    std::unique_ptr<QSettings> settings_;
};

class QtScreenMetrics : public ScreenMetrics {
  public:
    QSize screen_pixels() override;
};

// All of them, for the program.
class QtWindowServices {
  public:
    QtWindowServices() = default;
    MessageBoxPrompt prompt;
    QtDialogRunner dialogs;
    QtFileDialogs files;
    QtProcessRunner processes;
    QtSettingsStore settings;
    DesktopHelpViewer help;
    QtScreenMetrics screen;
    WindowServices services{prompt, dialogs, files, processes, settings, help, screen};
};

// "text|*.a|text|*.b" as a Qt filter "text (*.a);;text (*.b)" keeping the texts as they are: a text
// that already names its pattern is not given it twice.
QString QtFilterOf(const QString& filter);

}  // namespace kova
