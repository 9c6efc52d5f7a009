#pragma once
// What both check dialogs' tests start from: the filled program folder, a design of it with the seismic
// case, and scripted window services that answer the dialogs' message boxes.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <memory>
#include <string>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"
#include "tests/kova_win/forms/forms_test_kit.h"
#include "tests/kova_win/forms/scripted_window_services.h"

namespace kova::test {

// A computed cell shows its whole value, or "***" where it has no room for it; what it shows fits inside
// its frame, less the indent at its right edge.
inline void expect_whole_or_mark(const QLabel* cell, const std::string& whole) {
    const std::string shown = cell->text().toStdString();
    EXPECT_TRUE(shown == whole || shown == "***") << cell->objectName().toStdString() << ": " << shown;
    const int room = cell->contentsRect().width() - 2 * cell->margin() - std::max(cell->indent(), 0);
    EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), room) << cell->objectName().toStdString();
}

class CheckDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_app();
        fill_check_folder(folder);
        design = new_design(folder.path());
        design->seismic_sw = 2;
    }

    TempFolder folder;
    std::unique_ptr<DesignData> design;
    ScriptedWindowServices svc;
};

}  // namespace kova::test
