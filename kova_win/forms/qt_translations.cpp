#include "kova_win/forms/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kova {

bool InstallQtTranslations(QCoreApplication& app) {
    // Lives as long as the application.
    auto* qt_texts = new QTranslator(&app);
    if (!qt_texts->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt_texts;
        return false;
    }
    return app.installTranslator(qt_texts);
}

}  // namespace kova
