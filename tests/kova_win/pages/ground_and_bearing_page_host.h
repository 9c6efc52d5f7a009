#pragma once
// A stand-in for the main window as the ground-surface and bearing-layer pages see it: a design on a
// fresh program folder (with the shipped bearing-factor table unless a test removes it), recorded
// boxes and status texts, and counts of the section view's repaints and refits.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <ostream>

#include "kova_win/pages/page_host.h"
#include "tests/kova_win/design/design_test_kit.h"
#include "tests/kova_win/forms/forms_test_kit.h"
#include "tests/kova_win/forms/scripted_window_services.h"

// Failures show a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace kova::test {

// The application object exists before the host's own window.
struct TestApplication {
    TestApplication() { test_app(); }
};

class RecordingPageHost : private TestApplication, public PageHost {
  public:
    RecordingPageHost() : design_(new_design(folder.path())) {
        std::filesystem::copy_file(std::filesystem::path(KOVA_PROGRAM_FOLDER) / "sj_keisu",
                                   folder / "sj_keisu");
    }

    DesignData& design() override { return *design_; }
    UserPrompt& prompt() override { return prompt_box; }
    DialogRunner& dialogs() override { return dialog_runner; }
    QWidget* owner() override { return &window; }
    SectionEditState& edit_state() override { return edit; }
    InputPage* page(int) override { return nullptr; }
    void SetStatusText(const QString& text) override { status = text; }
    QString StatusText() const override { return status; }
    void RepaintSection() override { ++repaints; }
    void CalcSectionExtents() override { ++extents; }
    void ViewAll() override { ++view_alls; }

    TempFolder folder;
    std::unique_ptr<DesignData> design_;
    RecordingPrompt prompt_box;
    ScriptedDialogRunner dialog_runner;
    QWidget window;
    SectionEditState edit;
    QString status;
    int repaints = 0;
    int extents = 0;
    int view_alls = 0;
};

}  // namespace kova::test
