#pragma once
// Helpers of the main-window tests (and of the page tests, which drive their page inside the real
// window): a fresh program folder, the window on it with scripted services, and a page that records
// when the framework shows and stores it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kova_win/mainwin/main_window.h"
#include "kova_win/mainwin/results_window.h"
#include "kova_win/pages/input_page.h"
#include "tests/kova_win/design/design_test_kit.h"
#include "tests/kova_win/forms/forms_test_kit.h"
#include "tests/kova_win/forms/scripted_window_services.h"

namespace kova::test {

// The input pages by their index of opt_menu and tab_gm.
inline constexpr int kConditionsTab = 0;
inline constexpr int kImprovedBodyTab = 2;
inline constexpr int kGroundSurfaceTab = 3;
inline constexpr int kBearingLayerTab = 4;
inline constexpr int kEarthPressureTab = 6;

// A main window on a fresh program folder, started as the program starts it.
class MainWindowTest : public ::testing::Test {
  protected:
    // An installed program folder holds the bearing-factor table the bearing-layer page reads.
    MainWindowTest() { fs::copy_file(fs::path(KOVA_PROGRAM_FOLDER) / "sj_keisu", folder / "sj_keisu"); }
    void SetUp() override {
        test_app();
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), svc.services);
    }
    void TearDown() override { form.reset(); }

    bool load(const QString& command_line = QString()) { return form->Form_Load(command_line); }

    TempFolder folder;
    ScriptedWindowServices svc;
    std::unique_ptr<Form1> form;
};

// Whether the window takes input: its menus and its pages, which SetWindowEnabled turns off while an
// engine or the viewer runs.
inline bool window_enabled(const Form1& form) {
    return form.menuBar()->isEnabled() && form.centralWidget()->isEnabled();
}

// The file mnuRecentFile(index) opens, as its caption shows it ("&&" in the menu for a "&").
inline QString recent_caption(const Form1& form, int index) {
    return form.mnuRecentFile[index]->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Stands in for a page: each show and store is logged as "show N" / "store N".
class ProbePage : public InputPage {
  public:
    ProbePage(PageHost& host, int index, std::vector<std::string>& log, QWidget* parent)
        : InputPage(host, index, {QStringLiteral("probe")}, parent), log_(log) {}
    void ShowPage() override { log_.push_back("show " + std::to_string(index())); }
    void StorePage() override { log_.push_back("store " + std::to_string(index())); }

  private:
    std::vector<std::string>& log_;
};

// Puts probes in place of the pages given, each with the place, visibility and enabled state of the
// page it replaces; the real page is hidden for good.
inline void put_probes(Form1& form, std::vector<std::string>& log, std::initializer_list<int> pages) {
    for (int i : pages) {
        InputPage* real = form.tab_gm[i];
        auto* probe = new ProbePage(form, i, log, real->parentWidget());
        probe->setVisible(!real->isHidden());
        probe->setEnabled(real->isEnabled());
        real->hide();
        form.tab_gm[i] = probe;
    }
}

// The values and verdict marks of the seven rows of both cases as the results window shows them, kept
// when it opens: cells[case] holds the value cells row by row, marks[case] the marks.
using ShownRows = std::array<std::vector<std::string>, 2>;
inline std::function<int(QDialog&)> keep_results(ShownRows& cells, ShownRows& marks) {
    return [&cells, &marks](QDialog& d) {
        auto& w = static_cast<Form6&>(d);
        for (auto* row :
             {&w.lbl_katu, &w.lbl_ten, &w.lbl_siji, &w.lbl_tan, &w.lbl_sen1, &w.lbl_sen2, &w.lbl_nuke})
            for (int c = 0; c < 2; ++c) cells[c].push_back((*row)[c]->text().toStdString());
        for (int r = 0; r < 7; ++r) {
            marks[0].push_back(w.lbl_sw1[r]->text().toStdString());
            marks[1].push_back(w.lbl_sw2[r]->text().toStdString());
        }
        return 0;
    };
}

#ifdef KOVA_DATA_SOURCE
// Installs the build's real engines, in the order a run starts them, and the installed data files in a
// main window's program folder.
inline void install_real_engines(const TempFolder& folder) {
    for (const char* engine : Form1::kEngineChain)
        fs::copy_file(fs::path(KOVA_PROGRAM_FOLDER) / engine, folder / engine);
    for (const auto& f : fs::directory_iterator(fs::path(KOVA_DATA_SOURCE) / "files"))
        fs::copy_file(f.path(), folder / f.path().filename().string(), fs::copy_options::overwrite_existing);
}
#endif

}  // namespace kova::test
