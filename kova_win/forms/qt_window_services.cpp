/*
 * Puts the window services on Qt: modal dialogs with their owner window repainted afterwards, file
 * filters in Qt's form, settings from QSettings and the size of the primary screen. An external
 * program is run in a local event loop while a relay shares its QProcess. The relay splits
 * standard output into lines, shows each message-box record through the prompt and writes the
 * answer back to the program's standard input.
 */
#include "kova_win/forms/qt_window_services.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/cp932_codec.h"
#include "platform/message_box.h"
#include "qt_japanese/qt_translations.h"

namespace kova {

int QtDialogRunner::exec(QDialog& dialog) {
    const int result = dialog.exec();
    // The windows the dialog covered are drawn again, so that a picture that draws the design only when
    // asked shows what the dialog changed.
    if (QWidget* owner = dialog.parentWidget()) {
        // The owner may be a child widget, so its top-level window is repainted and not only the
        // owner.
        QWidget* window = owner->window();
        window->update();
        // A child that paints all of its area is not drawn again with its parent: each is asked itself.
        for (QWidget* w : window->findChildren<QWidget*>()) w->update();
    }
    return result;
}

// Fields alternate text and patterns: "Data|*.dat|All|*.*" gives "Data (*.dat *.DAT);;All (*.*)",
// since "*.*" has no letter case and stays single. A last text without patterns is dropped by the
// i + 1 < size test.
QString QtFilterOf(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        // The file systems here tell letter cases apart; the files of this system may carry either.
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            if (p.toUpper() != p) patterns << p.toUpper();
            if (p.toLower() != p) patterns << p.toLower();
        }
        // A field already naming both cases, as "*.dat;*.DAT", would otherwise list each of them
        // twice; the order of first appearance is kept.
        patterns.removeDuplicates();
        out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;");
}

// An empty string comes back when the dialog is cancelled; filter details are hidden, so the list
// shows each filter's text without its appended patterns.
QString QtFileDialogs::open_file(QWidget* owner, const QString& filter, const QString& proposed) {
    return RunFileDialog(owner, QString(), proposed, QtFilterOf(filter), false, true);
}

QString QtFileDialogs::save_file(QWidget* owner, const QString& filter, const QString& proposed) {
    return RunFileDialog(owner, QString(), proposed, QtFilterOf(filter), true, true);
}

namespace {

// Reads the program's output line by line and shows its boxes one after another; a box that arrives
// while another is open waits for it.
class BoxRelay {
  public:
    BoxRelay(QProcess& process, UserPrompt& prompt) : process_(process), prompt_(prompt) {}

    // A partial last line stays in buffer_ until its newline arrives; complete lines are queued
    // without the newline.
    void take_output() {
        buffer_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0;) {
            lines_.push_back(buffer_.left(end).toStdString());
            buffer_.remove(0, end + 1);
        }
        show_waiting();
    }

    // The rest of the output, also a last line without an end, once the program has ended.
    void finish() {
        buffer_ += process_.readAllStandardOutput();
        take_output();
        if (!buffer_.isEmpty()) {
            lines_.push_back(buffer_.toStdString());
            buffer_.clear();
        }
        show_waiting();
    }

  private:
    // prompt_.show runs a modal box whose event loop can call take_output again. showing_ makes
    // that nested call return at once, and this while loop then shows the lines it queued, so the
    // boxes come one after another.
    void show_waiting() {
        if (showing_) return;
        showing_ = true;
        while (!lines_.empty()) {
            // Taken off the queue before its box is shown, so lines queued meanwhile wait behind
            // it.
            const std::string line = lines_.front();
            lines_.pop_front();
            std::string text, caption;
            unsigned style = 0;
            if (!parse_message_box_record(line, text, caption, style)) continue;  // console text
            const int answer =
                prompt_.show(utf8_from_cp932_lenient(text), utf8_from_cp932_lenient(caption), style);
            // A box with only OK gets no reply. A box with a choice gets its ID as a decimal line,
            // but only while the program still runs to read it.
            if ((style & MB_BUTTON_MASK) != MB_OK && process_.state() == QProcess::Running)
                process_.write(QByteArray::number(answer) + "\n");
        }
        showing_ = false;
    }

    QProcess& process_;
    UserPrompt& prompt_;
    QByteArray buffer_;
    std::deque<std::string> lines_;
    bool showing_ = false;
};

}  // namespace

// The program inherits this environment plus KOVA_MESSAGE_PIPE=1, and its standard error goes to
// this program's own, so it never mixes with the records.
ProcessOutcome QtProcessRunner::run_and_wait(const QString& program, const QStringList& arguments,
                                             const QString& folder, UserPrompt& prompt) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVA_MESSAGE_PIPE"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    BoxRelay relay(process, prompt);
    QEventLoop loop;
    bool failed_to_start = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&relay] { relay.take_output(); });
    QObject::connect(&process, &QProcess::finished, &loop, [&loop] { loop.quit(); });
    // Only a start failure ends the loop here: after it, finished never comes, while other errors
    // are followed by finished.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed_to_start = true;
            loop.quit();
        }
    });
    process.start();
    // A failure already signalled inside start(), or a process that is not running, skips the
    // loop, which nothing would end.
    if (!failed_to_start && process.state() != QProcess::NotRunning) loop.exec();

    ProcessOutcome outcome;
    if (failed_to_start) {
        outcome.kind = ProcessOutcome::kFailedToStart;
        outcome.detail = process.errorString();
        return outcome;
    }
    relay.finish();
    // After a crash the exit code means nothing, so only the error text is given.
    if (process.exitStatus() == QProcess::CrashExit) {
        outcome.kind = ProcessOutcome::kCrashed;
        outcome.detail = process.errorString();
        return outcome;
    }
    outcome.exit_code = process.exitCode();
    return outcome;
}

// INI format in the user's scope, with organisation and application both "Kova_win".
QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Kova_win"), QStringLiteral("Kova_win"))) {}

QtSettingsStore::QtSettingsStore(const QString& ini_file)
    : settings_(std::make_unique<QSettings>(ini_file, QSettings::IniFormat)) {}

// Keys are "section/key"; a missing key reads as an empty string.
QString QtSettingsStore::get(const QString& section, const QString& key) {
    return settings_->value(section + '/' + key).toString();
}

void QtSettingsStore::put(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + '/' + key, value);
    // Written to the file at once, not at QSettings' later write.
    settings_->sync();
}

QStringList QtSettingsStore::keys(const QString& section) {
    settings_->beginGroup(section);
    // Only keys directly in the section, not those of its subgroups.
    QStringList names = settings_->childKeys();
    settings_->endGroup();
    return names;
}

QSize QtScreenMetrics::screen_pixels() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    // No primary screen, as with no display attached, gives 800 by 600.
    return QSize(800, 600);
}

}  // namespace kova
