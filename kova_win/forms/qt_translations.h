#pragma once
// Qt's own texts (the file dialogs, the standard buttons) in Japanese, as every text of the program is.

class QCoreApplication;

namespace kova {

// Loads Qt's Japanese translations, installed with the set-up, into the application; false when they
// are not installed (Qt's texts then stay in English).
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace kova
