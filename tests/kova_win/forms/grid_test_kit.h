#pragma once
// Typing into a grid cell as a user does, for the tests of the grid and of the pages that hold one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QtMessageHandler>
#include <string>
#include <vector>

#include "kova_win/forms/grid_control.h"

namespace kova::test {

// The warnings Qt writes while it lives, kept instead of written, so that a test fails on one.
class QtWarnings {
  public:
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::record)) { messages() = {}; }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    const std::vector<std::string>& seen() const { return messages(); }

  private:
    static std::vector<std::string>& messages() {
        static std::vector<std::string> m;
        return m;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) messages().push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

// Makes the cell current and opens its editor, as the user does; null when none opened.
inline QLineEdit* open_editor(GridControl& g, int row, int col) {
    QTableWidget* t = g.table();
    const QModelIndex index = t->model()->index(row - 1, col);
    t->setCurrentIndex(index);
    t->edit(index);
    return t->viewport()->findChild<QLineEdit*>();
}

// Opens the cell's editor, types, and presses Return.
inline void user_types(GridControl& g, int row, int col, const QString& text) {
    QLineEdit* editor = open_editor(g, row, col);
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    QCoreApplication::processEvents();  // the commit is queued
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kova::test
