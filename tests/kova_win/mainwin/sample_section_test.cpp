// The installed samples read as real quays in the section view: the backfill and the loads behind the
// wall stand at or below its crown, the level labels stand apart, and a block the user registers next
// takes a letter of its own.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/forms/recording_canvas.h"
#include "kova_win/pages/superstructure_page.h"
#include "kova_win/view/section_drawing.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

const fs::path kData = KOVA_DATA_SOURCE;
constexpr int kLabelTextHeight = 180;  // twips: the 12-pixel letters of the section view

class SampleSection : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        for (const char* ext : {".MSJ", ".MBJ"})
            fs::copy_file(kData / "samples" / (std::string(GetParam()) + ext),
                          folder / (std::string(GetParam()) + ext));
        svc.files.answers = {QString::fromStdString((folder / (std::string(GetParam()) + ".MSJ")).string())};
        form->open_Click();
        ASSERT_TRUE(svc.prompt.boxes.empty());
        form->opt_menu_Click(1);
    }
    const DesignData& d() { return form->design(); }
};

TEST_P(SampleSection, TheBackfillAndTheLoadsStandAtOrBelowTheCrown) {
    const double crown = form->section_state.sect_ymax;  // the top of the blocks, "天端高"
    EXPECT_GE(crown, d().tide_level[kHwl]);              // above the high water level
    EXPECT_LE(d().action_pt[kActiveSide].y[0], crown);
    EXPECT_LE(d().soil_layer[kActiveSide][0].top, crown);
    for (const auto& rows : d().ext_force) {
        for (const ExternalForceRow& f : rows) {
            if (f.v != 0 || f.h != 0) {
                EXPECT_LE(f.y, crown) << f.name;
            }
        }
    }
}

TEST_P(SampleSection, TheLevelLabelsStandApart) {
    RecordingCanvas canvas;
    SectionDrawing(canvas, d(), form->section_state, SectionPage{}).DrawLevelLabels();
    std::vector<int> tops;
    for (const std::string& op : canvas.ops) {
        int colour = 0, x = 0, y = 0;
        if (std::sscanf(op.c_str(), "text %d %d %d", &colour, &x, &y) == 3) tops.push_back(y);
    }
    ASSERT_EQ(tops.size(), 3u);  // R.W.L., 天端高, 下限高
    for (std::size_t i = 0; i < tops.size(); ++i)
        for (std::size_t j = i + 1; j < tops.size(); ++j)
            EXPECT_GE(std::abs(tops[i] - tops[j]), kLabelTextHeight)
                << canvas.ops[i] << " / " << canvas.ops[j];
}

TEST_P(SampleSection, ABlockRegisteredNextTakesALetterOfItsOwn) {
    svc.dialogs.actions["Form5"] = [](QDialog& dialog) {
        auto& f = static_cast<Form5&>(dialog);
        const char* const texts[8] = {"防舷材", "23", "23", "13", "0.5", "1", "-0.5", "0"};
        for (int i = 0; i < 8; ++i) f.txt_RA[i]->setText(QString::fromUtf8(texts[i]));
        f.cmd_gm_Click(0);
        return f.result();
    };
    auto used = [this] {
        std::vector<int> taken;
        for (int s = 0; s < kBlockSlots; ++s)
            if (d().wall_blk[s].type >= 0) taken.push_back(s);
        return taken;
    };
    const std::size_t before = used().size();
    form->superstructure_page->cmd_gm3_Click(1);
    ASSERT_EQ(used().size(), before + 1);
    std::set<int> letters;
    for (int s : used())
        EXPECT_TRUE(letters.insert(((d().blk_label[s] % 26) + 26) % 26).second) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(Installed, SampleSection, ::testing::Values("SAMPLE1", "SAMPLE2", "SAMPLE3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kova::test
