#pragma once
// Helpers of the dialog tests: one application object for the whole run, a help viewer that records
// what it was asked to open, and a way to act on a modal window while it runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "kova_win/forms/controls.h"
#include "kova_win/forms/help_viewer.h"

namespace kova::test {

// The application ends with the test run, not among the static objects: Qt makes the stand-in mouse
// and keyboard of the first input events children of the application, and their destructors unregister
// them from a list of Qt's own that is already gone once static objects are being destroyed.
class ApplicationEnd : public ::testing::Environment {
  public:
    static QApplication*& app() {
        static QApplication* a = nullptr;
        return a;
    }
    void TearDown() override {
        delete app();
        app() = nullptr;
    }
};

inline QApplication& test_app() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kova_forms_tests";
    static char* argv[] = {name, nullptr};
    static const bool registered = [] {
        ::testing::AddGlobalTestEnvironment(new ApplicationEnd);
        return true;
    }();
    (void)registered;
    if (!ApplicationEnd::app()) ApplicationEnd::app() = new QApplication(argc, argv);
    return *ApplicationEnd::app();
}

// Whether the edit made the box show a note at the field (a refusal at its typing limit): a marker
// shown there first tells a note of this edit from one still standing from an edit before.
inline bool note_shown_by(QLineEdit* box, const std::function<void()>& edit) {
    const QString marker = QStringLiteral("(no note)");
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), marker, box);
    edit();
    return QToolTip::isVisible() && QToolTip::text() != marker;
}

// The shape SetNumberShape keeps on a number box, or a length of 0 for a box without one.
inline NumberShape number_shape_of(const QLineEdit* box) {
    const QVariant length = box->property("kova_number_length");
    if (!length.isValid()) return {};
    return {length.toInt(), box->property("kova_pattern").toString().toStdString(),
            box->property("kova_typing_limited").toBool()};
}

class RecordingHelpViewer : public HelpViewer {
  public:
    void open(const QString& help_file, QWidget* owner) override {
        opened.push_back(help_file);
        owners.push_back(owner);
    }
    std::vector<QString> opened;
    std::vector<QWidget*> owners;
};

// Runs `act` on the first visible top-level window of type W once it appears (within five seconds),
// while the caller sits in the window's modal loop.
template <class W>
void when_shown(std::function<void(W*)> act) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* target = qobject_cast<W*>(w); target && target->isVisible()) {
                timer->stop();
                timer->deleteLater();
                delete clock;
                act(target);
                return;
            }
        }
        if (clock->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "no such window was shown";
        }
    });
    timer->start();
}

}  // namespace kova::test
