#include "kova_win/forms/qt_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kova {

void UseJapaneseLocale() {
    // Qt takes its system locale from the environment once, when it is first asked for it; the file
    // dialogs format their dates with that locale, not with the default one.
    const bool had = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray kept = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QLocale::system();
    if (had)
        qputenv("LC_ALL", kept);
    else
        qunsetenv("LC_ALL");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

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
