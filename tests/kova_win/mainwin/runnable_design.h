#pragma once
// A design the run hands to the engines: a wall block standing on an improved-soil block. Given to the
// window's design, shown on the pages and written as the design last opened, so that a run asks no save
// question.

#include "kova_win/design/design_files.h"
#include "kova_win/mainwin/main_window.h"
#include "tests/engine_kit/calc_files_kit.h"

namespace kova::test {

inline void give_runnable_blocks(Form1& form, UserPrompt& prompt) {
    DesignData& d = form.design();
    quay_blocks(d);
    form.ShowAllPages();
    form.StoreAllPages();  // as the run stores them before it compares the design with the last opened
    int status = 0;
    WriteDesignFiles(d, "ORG", 1, status, prompt);
}

}  // namespace kova::test
