/*
 * The scripted services answer at once and show nothing: the dialog runner records each dialog's
 * object name and runs the action scripted for it, while the file dialogs and the process runner
 * take their answers from the front of their queues. The settings store keeps each section's keys
 * in the order they were first put. Each method records its call before answering, so a test can
 * still see what was asked after the script runs out.
 */
#include "tests/kova_win/forms/scripted_window_services.h"

namespace kova {

int ScriptedDialogRunner::exec(QDialog& dialog) {
    shown.push_back(dialog.objectName());
    auto it = actions.find(dialog.objectName());
    // An entry whose action is empty gives Rejected, as a missing entry does.
    if (it != actions.end() && it->second) return it->second(dialog);
    return QDialog::Rejected;
}

QString ScriptedFileDialogs::open_file(QWidget*, const QString& filter, const QString& proposed) {
    calls.push_back({false, filter, proposed});
    // Once the queue is empty, every call after that reads as a cancel.
    if (answers.empty()) return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedFileDialogs::save_file(QWidget*, const QString& filter, const QString& proposed) {
    calls.push_back({true, filter, proposed});
    if (answers.empty()) return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
}

ProcessOutcome ScriptedProcessRunner::run_and_wait(const QString& program, const QStringList& arguments,
                                                   const QString& folder, UserPrompt&) {
    calls.push_back({program, arguments, folder});
    // The call is already in calls when on_run runs, and the outcome is taken only after it
    // returns.
    if (on_run) on_run(calls.back());
    if (outcomes.empty()) return {};
    ProcessOutcome o = outcomes.front();
    outcomes.pop_front();
    return o;
}

// sections[section] creates an empty section for a name not yet stored, so get and keys on an
// unknown section add it and find nothing.
QString MemorySettingsStore::get(const QString& section, const QString& key) {
    for (const auto& [k, v] : sections[section])
        if (k == key) return v;
    return QString();
}

void MemorySettingsStore::put(const QString& section, const QString& key, const QString& value) {
    // A key put again keeps its first place: putting RecentFile2, RecentFile1, then RecentFile2
    // again still lists RecentFile2 first.
    for (auto& [k, v] : sections[section])
        if (k == key) {
            v = value;
            return;
        }
    sections[section].emplace_back(key, value);
}

QStringList MemorySettingsStore::keys(const QString& section) {
    QStringList names;
    for (const auto& kv : sections[section]) names << kv.first;
    return names;
}

void RecordingHelpViewer::open(const QString& help_file, QWidget*) {
    opened.push_back(help_file);
}

}  // namespace kova
