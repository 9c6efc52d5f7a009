// The main window's command 偏心傾斜による検討 opens the dialog of the design's bearing layer.
#include <gtest/gtest.h>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"
#include "tests/kova_win/mainwin/main_window_test_kit.h"

namespace kova::test {
namespace {

class EccentricCommand : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        fill_check_folder(folder);
    }
    // The bearing layer as the pages show and store it.
    void bearing(int type) {
        form->design().bear_layer.bear_type = type;
        form->ShowAllPages();
    }
    int boxes_of_style(unsigned style) {
        int n = 0;
        for (const RecordingPrompt::Box& b : svc.prompt.boxes) n += b.style == style;
        return n;
    }
};

TEST_F(EccentricCommand, OpensTheDialogOfTheBearingLayer) {
    bearing(1);
    form->hensin_Click();
    bearing(0);
    form->hensin_Click();
    EXPECT_EQ(svc.dialogs.shown, (std::vector<QString>{"Form8", "Form7"}));
}

TEST_F(EccentricCommand, AMissingChartShowsNoDialog) {
    bearing(0);
    fs::remove(folder / "FAI30.CSV");
    form->hensin_Click();
    EXPECT_TRUE(svc.dialogs.shown.empty());
    EXPECT_EQ(boxes_of_style(16), 1);
}

// A file the check cannot read gives no check: after its box, neither dialog is shown.
TEST_F(EccentricCommand, ARefusedFileShowsNoDialog) {
    std::vector<std::string> eleven = eccentric_load_lines();
    eleven.pop_back();
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(eleven));
    for (int type : {1, 0}) {
        SCOPED_TRACE(type);
        svc.prompt.boxes.clear();
        bearing(type);
        form->hensin_Click();
        EXPECT_TRUE(svc.dialogs.shown.empty());
        EXPECT_EQ(boxes_of_style(48), 1);
    }
    EXPECT_FALSE(fs::exists(folder / "DM006SHK.PDT"));
}

}  // namespace
}  // namespace kova::test
