// The list of the four most recently used projects, at the foot of the File menu and in the user's
// settings store (section "Recent Files", values "RecentFile1" to "RecentFile4", newest first).
#include <QAction>

#include "kova_win/mainwin/main_window.h"

namespace kova {
namespace {

const QString kSection = QStringLiteral("Recent Files");

QString value_name(int n) {
    return QStringLiteral("RecentFile%1").arg(n);
}

}  // namespace

void Form1::UpdateFileMenu(const QString& filename) {
    int npos = 0;
    OnRecentFilesList(filename, npos);
    WriteRecentFiles(filename, npos);
    GetRecentFiles();
}

bool Form1::OnRecentFilesList(const QString& filename, int& npos) const {
    for (int i = 1; i <= 4; ++i) {
        if (filename == recent_caption_[i]) {
            npos = i;
            return true;
        }
    }
    npos = 4;
    return false;
}

void Form1::WriteRecentFiles(const QString& OpenFileName, int npos) {
    SettingsStore& store = services_.settings;
    for (int n = npos - 1; n >= 1; --n) {
        const QString entry = store.get(kSection, value_name(n));
        if (!entry.isEmpty()) store.put(kSection, value_name(n + 1), entry);
    }
    store.put(kSection, value_name(1), OpenFileName);
}

void Form1::GetRecentFiles() {
    SettingsStore& store = services_.settings;
    if (store.get(kSection, value_name(1)).isEmpty()) return;
    int k = 0;
    for (const QString& key : store.keys(kSection)) {
        if (k >= 5) break;  // the menu has five places; further values are ignored
        const QString entry = store.get(kSection, key);
        if (entry.isEmpty()) continue;
        mnuRecentFile[0]->setVisible(true);
        recent_caption_[k + 1] = entry;
        QString shown = entry;
        mnuRecentFile[k + 1]->setText(shown.replace('&', QStringLiteral("&&")));
        mnuRecentFile[k + 1]->setVisible(true);
        ++k;
    }
}

}  // namespace kova
