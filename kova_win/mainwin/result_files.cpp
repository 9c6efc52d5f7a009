/*
 * Deletes a run's result files from the given folder: for each name pattern, hidden files
 * included, every matching file is removed by its absolute path.
 */
#include "kova_win/mainwin/result_files.h"

#include <QDir>
#include <QFile>

#include "kova_win/mainwin/run_state.h"

namespace kova {

void DeleteResultFiles(const QString& app_path) {
    const QDir folder(app_path);
    for (const char* pattern : {"*.PDT", "CAL_AN?.DAT", "CAL_HEN.DAT", "DAT_*.DAT", kRunStateFile}) {
        const QStringList names =
            folder.entryList({QString::fromLatin1(pattern)}, QDir::Files | QDir::Hidden);
        for (const QString& name : names) QFile::remove(folder.absoluteFilePath(name));
    }
}

}  // namespace kova
