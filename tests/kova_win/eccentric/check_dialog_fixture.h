#pragma once
// What both check dialogs' tests start from: the filled program folder, a design of it with the seismic
// case, and scripted window services that answer the dialogs' message boxes.

#include <gtest/gtest.h>

#include <memory>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"
#include "tests/kova_win/forms/forms_test_kit.h"
#include "tests/kova_win/forms/scripted_window_services.h"

namespace kova::test {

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
