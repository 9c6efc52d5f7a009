#pragma once
// Qt's own texts (the file dialogs, the standard buttons) in Japanese, as every text of the program is,
// and Qt's locale Japanese for what Qt itself formats (the dates, sizes and file types of the file
// dialogs). The program's own numbers never go through Qt's locale: they are read and written with "."
// (kova_win/forms/controls.h).

#include <QString>

class QCoreApplication;
class QFileDialog;
class QWidget;

namespace kova {

// Makes Qt's locale, its system locale among it, Japanese whatever the user's. Runs before the
// QApplication is made, which fixes Qt's system locale; the environment is left as it was, so that the
// programs started later get the user's.
void UseJapaneseLocale();

// Loads Qt's Japanese translations, installed with the set-up, into the application, with the few
// texts of Qt's dialogs that they lack; false when they are not installed (Qt's texts then stay in
// English but for those few).
bool InstallQtTranslations(QCoreApplication& app);

// Qt's own file dialog lays its columns out for short English texts; the Japanese types and dates
// ("2026/12/12 22:37") are wider and would be cut. Widens them (the dialog's own widgets only) and the
// dialog with them.
void FitFileDialogColumns(QFileDialog& dialog);

// Qt's own file dialog, its columns fitted, for opening an existing file or saving one: the file
// chosen, empty when the dialog is cancelled. filter is in Qt's form; hide_filter_details lists the
// filters by their texts alone.
QString RunFileDialog(QWidget* owner, const QString& title, const QString& proposed, const QString& filter,
                      bool save, bool hide_filter_details);

}  // namespace kova
