/*
 * The dialog that chooses between the two tide results opens with its second option checked, and
 * it writes the caller's case number only when OK is pressed. It writes 1 as opened and 2 after
 * the H.W.L option is clicked. When the dialog is closed, the number is left as it was. The second
 * test runs a real import through a ScriptedDialogRunner. Its action for "data_Dialog" picks H.W.L
 * and presses OK, so the test shows that the import reaches the dialog by its object name and
 * adopts case 2.
 */
#include "kova_win/forms/tide_case_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "scripted_window_services.h"

namespace kova::test {
namespace {

class TideCaseDialog : public ::testing::Test {
  protected:
    void SetUp() override { test_app(); }
};

TEST_F(TideCaseDialog, OpensOnLowWaterAndAnswersOnlyThroughOk) {
    struct Case {
        const char* what;
        std::function<void(data_Dialog&)> act;
        int expected;
    };
    const Case cases[] = {
        {"OK as opened", [](data_Dialog& d) { d.OKButton->click(); }, 1},
        {"high water, OK",
         [](data_Dialog& d) {
             d.Option1[0]->click();
             d.OKButton->click();
         },
         2},
        {"high water, closed",
         [](data_Dialog& d) {
             d.Option1[0]->click();
             d.close();
         },
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 7 is neither 1 nor 2, so the closed case shows that the dialog left the number
        // untouched.
        int quay_case = 7;
        data_Dialog dialog(quay_case);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("重力式係船岸データの読込み"));
        EXPECT_EQ(dialog.Label1->text(),
                  QStringLiteral("H.W.L/L.W.Lの検討結果があります。どちらか一方を選択して下さい。"));
        EXPECT_EQ(dialog.Option1[0]->text(), QStringLiteral("H.W.Lの検討"));
        EXPECT_TRUE(dialog.Option1[1]->isChecked());
        dialog.show();
        c.act(dialog);
        // Every action ends with the dialog hidden, whether by OK or by closing it.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(quay_case, c.expected);
    }
}

// The import shows the real dialog, through the program's dialog runner, when the design holds results
// of both tide cases.
TEST_F(TideCaseDialog, ImportAdoptsTheHighWaterCaseChosenInTheDialog) {
    TempFolder folder;
    const fs::path fixtures = fs::path(KOVA_DESIGN_FIXTURES) / "import";
    // The fixture files are copied under the one base name "design", which is the path given to
    // the import.
    for (const char* ext : {".TJ2", ".TB2", ".TK2", ".SIN"})
        fs::copy_file(fixtures / (std::string("v2200") + ext), folder / (std::string("design") + ext));
    auto d = new_design();
    RecordingPrompt prompt;
    int quay_case = 0;
    ScriptedDialogRunner dialogs;
    // ScriptedDialogRunner::exec returns what this action returns, so the action hands back the
    // result that its clicks leave on the dialog.
    dialogs.actions["data_Dialog"] = [](QDialog& shown) {
        auto& dialog = dynamic_cast<data_Dialog&>(shown);
        dialog.Option1[0]->click();
        dialog.OKButton->click();
        return dialog.result();
    };
    ImportQuayWallData(*d, (folder.path() / "design").string(), quay_case, prompt,
                       MakeTideCaseDialog(dialogs, nullptr));
    // One dialog and no message box: the import asked the user nothing else.
    EXPECT_EQ(dialogs.shown, std::vector<QString>{QStringLiteral("data_Dialog")});
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(quay_case, 2);
    EXPECT_EQ(d->tide_level, (std::array<double, 3>{2.1, 2.1, 2.1}));
}

}  // namespace
}  // namespace kova::test
