#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include "design_record/design_items.h"
#include "kova_win/design/design_files.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/pages/design_conditions_page.h"
#include "main_window_test_kit.h"

namespace kova::test {
namespace {

const std::string kCaption = "ミルドア処理システム－係船岸";
const fs::path kImportFixtures = fs::path(KOVA_DESIGN_FIXTURES) / "import";

class FileCommands : public MainWindowTest {
  protected:
    // A project pair whose water unit weight tells it apart.
    fs::path project(const std::string& name, double water_gamma) {
        auto d = new_design(folder.path());
        d->water_gamma = water_gamma;
        int status = 1;
        RecordingPrompt quiet;
        const fs::path msj = folder / (name + ".msj");
        WriteDesignFiles(*d, (folder / name).string(), 0, status, quiet);
        EXPECT_EQ(status, 0);
        return msj;
    }
    void open(const fs::path& path) {
        svc.files.answers = {QString::fromStdString(path.string())};
        form->open_Click();
    }
    std::string caption() const { return form->windowTitle().toStdString(); }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& b : svc.prompt.boxes) t.push_back(b.text);
        return t;
    }
    // Closing asks nothing: the reference pair is the design as it stands.
    void expect_unchanged() {
        const std::size_t boxes = svc.prompt.boxes.size();
        EXPECT_FALSE(form->Form_QueryUnload());
        EXPECT_EQ(svc.prompt.boxes.size(), boxes);
        form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), svc.services);
    }
    void put_results() {
        for (const char* n : {"CAL_ANZ.DAT", "CAL_HEN.DAT", "DM000BLK.PDT", "DAT_ANS.DAT"})
            write_bytes(folder / n, "x");
    }
    void expect_results_gone() {
        for (const char* n : {"CAL_ANZ.DAT", "CAL_HEN.DAT", "DM000BLK.PDT", "DAT_ANS.DAT"})
            EXPECT_FALSE(fs::exists(folder / n)) << n;
    }
};

TEST_F(FileCommands, OpenReadsTheProjectAndReturnsToTheFirstPage) {
    ASSERT_TRUE(load());
    const fs::path a = project("a.b", 10.25);
    put_results();
    form->opt_menu_Click(4);
    open(a);
    EXPECT_EQ(caption(), kCaption + " - a");
    EXPECT_EQ(form->dlg1_FileName.toStdString(), a.string());
    EXPECT_EQ(form->design().file_path, a.string());
    EXPECT_EQ(form->design().file_base, (folder / "a.b").string());
    EXPECT_EQ(form->design().water_gamma, 10.25);
    EXPECT_EQ(form->tab_no, 0);
    EXPECT_TRUE(ShownFlag(form->tab_gm[0]));
    EXPECT_FALSE(ShownFlag(form->tab_gm[4]));
    EXPECT_FALSE(ShownFlag(form->pic_gm));
    EXPECT_TRUE(form->opt_menu[0]->isChecked());
    ASSERT_EQ(svc.files.calls.size(), 1u);
    EXPECT_EQ(svc.files.calls[0].filter,
              QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj|重力式係船岸ﾃﾞｰﾀ ﾌｧｲﾙ (*.tj2)|*.tj2"));
    expect_results_gone();
    EXPECT_TRUE(svc.prompt.boxes.empty());
    expect_unchanged();
}

// A sample whose values the pages could not take, or whose block of a type beyond the known codes the
// engines would refuse, is refused at open with the file's read message (and the line of a value no
// design holds), and the design open before stays; before, the open went on into a write error of the
// work files, or dropped the block.
TEST_F(FileCommands, ASampleWithValuesOrABlockThatCannotBeTakenIsRefusedAtOpen) {
    ASSERT_TRUE(load());
    const fs::path a = project("a", 10.25);
    open(a);
    const std::string org = read_bytes(folder / "KOVAJKN.ORG");
    const fs::path samples = fs::path(KOVA_DATA_SOURCE) / "samples";
    struct Case {
        const char* extension;
        std::vector<std::pair<int, std::string>> lines;
        const char* box;  // null: it opens
    };
    const Case cases[] = {
        // Bl1, Bl2; B, Bl1: numbers far beyond any design quantity, named at the first such line
        {".MSJ",
         {{67, "1e308"}, {68, "1e308"}},
         "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n67 行目：値が大きすぎます。"},
        {".MSJ",
         {{59, "-1e308"}, {67, "1e308"}},
         "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n59 行目：値が大きすぎます。"},
        // the body, a wall block: types beyond the known codes
        {".MBJ",
         {{3, "99"}},
         "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。\n3 行目：-1～8 のいずれかでなければなりません。"},
        {".MBJ",
         {{40, "9"}},
         "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。\n40 行目：-1～8 のいずれかでなければなりません。"},
        {".MSJ",
         {{67, "1e308"}, {68, "-1e308"}},
         "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n67 行目：値が大きすぎます。"},
        // at the largest number taken, Bs = B - (Bl1 + Bl2) stays the sample's B
        {".MSJ", {{67, "1e100"}, {68, "-1e100"}}, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        std::string name = "s";
        name += std::to_string(n++);
        for (const char* extension : {".MSJ", ".MBJ"}) {
            std::vector<std::string> lines = file_lines(samples / (std::string("SAMPLE1") + extension));
            if (std::string(extension) == c.extension)
                for (const auto& [line, text] : c.lines) lines.at(static_cast<std::size_t>(line - 1)) = text;
            write_bytes(folder / (name + extension), cp932_file(lines));
        }
        svc.prompt.boxes.clear();
        open(folder / (name + ".msj"));
        if (!c.box) {
            EXPECT_TRUE(svc.prompt.boxes.empty());
            EXPECT_EQ(form->design().body_dim[kBodyBs], 14);  // B less 1e100 - 1e100
            open(a);
            continue;
        }
        EXPECT_EQ(texts(), std::vector<std::string>{c.box});
        EXPECT_EQ(form->design().file_path, a.string());
        EXPECT_EQ(read_bytes(folder / "KOVAJKN.ORG"), org);
    }
}

TEST_F(FileCommands, CaptionsOfEachCommand) {
    ASSERT_TRUE(load());
    const fs::path a = project("a.b", 10.25);
    // Open and reopening from the recent files show the title alike.
    open(a);
    EXPECT_EQ(caption(), kCaption + " - a");
    form->mnuRecentFile_Click(1);
    EXPECT_EQ(caption(), kCaption + " - a");
    svc.files.answers = {QString::fromStdString((folder / "x.msj").string())};
    EXPECT_TRUE(form->add_save_Click());
    EXPECT_EQ(caption(), kCaption + " - x");
    EXPECT_EQ(form->design().file_title, "x");
    form->new_Click();
    EXPECT_EQ(caption(), kCaption + " - 無題");
    EXPECT_EQ(form->dlg1_FileName, QStringLiteral("無題"));
    EXPECT_EQ(form->design().file_base, (folder / "x").string());  // kept by New
}

TEST_F(FileCommands, AnotherKindOfFileChangesNothing) {
    ASSERT_TRUE(load());
    const fs::path a = project("a", 10.25);
    open(a);
    const std::string org = read_bytes(folder / "KOVAJKN.ORG");
    open(folder / "x.txt");
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "ファイルオープンエラー");
    EXPECT_EQ(svc.prompt.boxes[0].title, "エラー");
    EXPECT_EQ(svc.prompt.boxes[0].style, 16u);
    EXPECT_EQ(caption(), kCaption + " - a");
    EXPECT_EQ(form->design().file_path, a.string());
    EXPECT_EQ(form->design().water_gamma, 10.25);
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.ORG"), org);
}

TEST_F(FileCommands, ADamagedProjectLeavesTheLoadedDesignInPlace) {
    ASSERT_TRUE(load());
    const fs::path a = project("a", 10.25);
    open(a);
    const std::string org = read_bytes(folder / "KOVAJKN.ORG");
    put_results();

    const fs::path damaged = project("damaged", 9.5);
    write_bytes(folder / "damaged.MBJ", "0\r\nrubbish\r\n");
    open(damaged);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。\n2 行目：数値ではありません。"}));
    // A line written twice would move every later value one place: the project is refused whole.
    const fs::path shifted = project("shifted", 9.6);
    std::string bytes = read_bytes(folder / "shifted.MSJ");
    std::size_t at = 0;
    for (int line = 1; line < 191; ++line) at = bytes.find("\r\n", at) + 2;
    bytes.insert(at, bytes.substr(at, bytes.find("\r\n", at) + 2 - at));
    write_bytes(folder / "shifted.MSJ", bytes);
    open(shifted);
    // Named at the first line that does not hold what its place does (the line of the two dimension-point
    // counts holds a single number).
    EXPECT_EQ(svc.prompt.boxes.back().text,
              "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n487 行目：値の数は 2 個でなければなりません。");
    const fs::path missing = folder / "missing.msj";
    open(missing);
    EXPECT_EQ(svc.prompt.boxes.back().text, "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。");

    EXPECT_EQ(caption(), kCaption + " - a");
    EXPECT_EQ(form->dlg1_FileName.toStdString(), a.string());
    EXPECT_EQ(form->design().file_base, (folder / "a").string());
    EXPECT_EQ(form->design().water_gamma, 10.25);
    EXPECT_EQ(read_bytes(folder / "KOVAJKN.ORG"), org);
    EXPECT_TRUE(fs::exists(folder / "CAL_ANZ.DAT"));  // the results of the design kept stay
    EXPECT_EQ(recent_caption(*form, 1).toStdString(), a.string());
    EXPECT_FALSE(form->mnuRecentFile[2]->isVisible());
}

TEST_F(FileCommands, AnImportIsNamedByItsTitleAndKeptOutOfTheRecentFiles) {
    ASSERT_TRUE(load());
    for (const char* ext : {".TJ2", ".TB2", ".TK2", ".SIN"})
        fs::copy_file(kImportFixtures / (std::string("v2130") + ext), folder / (std::string("wharf") + ext));
    put_results();
    open(folder / "wharf.tj2");
    EXPECT_TRUE(svc.prompt.boxes.empty()) << texts()[0];
    EXPECT_EQ(caption(), kCaption + " - wharf");
    EXPECT_EQ(form->dlg1_FileName, QStringLiteral("wharf"));
    EXPECT_EQ(form->design().file_base, (folder / "wharf").string());
    EXPECT_EQ(form->design().tide_level[kHwl], 2.1);
    EXPECT_TRUE(svc.settings.keys("Recent Files").isEmpty());
    EXPECT_FALSE(form->mnuRecentFile[0]->isVisible());
    expect_results_gone();

    // Save writes the project pair beside the imported files.
    EXPECT_TRUE(form->save_Click());
    EXPECT_TRUE(fs::exists(folder / "wharf.MSJ"));
    EXPECT_TRUE(fs::exists(folder / "wharf.MBJ"));
    expect_unchanged();
}

TEST_F(FileCommands, TheSaveQuestionBeforeReplacingTheDesign) {
    ASSERT_TRUE(load());
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    svc.prompt.answers = {IDCANCEL};
    form->new_Click();
    ASSERT_EQ(svc.prompt.boxes.size(), 1u);
    EXPECT_EQ(svc.prompt.boxes[0].text, "現在開いているデータが保存されていません。保存しますか？");
    EXPECT_EQ(svc.prompt.boxes[0].title, "保存確認");
    EXPECT_EQ(svc.prompt.boxes[0].style, 323u);
    EXPECT_EQ(form->design().water_gamma, 10.3);
    EXPECT_EQ(caption(), kCaption);

    // Yes on an untitled design: Save As; cancelled, the command ends with the design kept.
    svc.prompt.answers = {IDYES};
    form->open_Click();
    EXPECT_EQ(svc.files.calls.size(), 1u);
    EXPECT_TRUE(svc.files.calls[0].save);
    EXPECT_EQ(form->design().water_gamma, 10.3);

    svc.prompt.answers = {IDNO};
    form->new_Click();
    EXPECT_EQ(caption(), kCaption + " - 無題");
    EXPECT_NE(form->design().water_gamma, 10.3);
    EXPECT_TRUE(svc.settings.keys("Recent Files").isEmpty());  // New leaves the list alone
}

TEST_F(FileCommands, AFailedSaveIsReportedAndClosingStillAsks) {
    ASSERT_TRUE(load());
    form->design_conditions_page->txt_gm1[20]->setText("10.3");  // typed on page 0
    svc.files.answers = {QString::fromStdString((folder / "gone" / "x.msj").string())};
    EXPECT_FALSE(form->add_save_Click());
    EXPECT_EQ(texts(), (std::vector<std::string>{"条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。"}));
    EXPECT_EQ(caption(), kCaption);
    EXPECT_EQ(form->dlg1_FileName, QStringLiteral("無題"));
    EXPECT_TRUE(svc.settings.keys("Recent Files").isEmpty());

    // A named project whose folder has gone: Save fails, and the design stays changed.
    fs::create_directory(folder / "sub");
    svc.files.answers = {QString::fromStdString((folder / "sub" / "y").string())};
    EXPECT_TRUE(form->add_save_Click());
    EXPECT_TRUE(fs::exists(folder / "sub" / "y.MSJ"));  // a name without extension gets ".MSJ"
    EXPECT_EQ(form->dlg1_FileName.toStdString(), (folder / "sub" / "y.MSJ").string());
    fs::remove_all(folder / "sub");
    form->design_conditions_page->txt_gm1[20]->setText("10.4");  // typed on page 0
    EXPECT_FALSE(form->save_Click());
    EXPECT_EQ(svc.prompt.boxes.back().text, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
    svc.prompt.answers = {IDNO};
    const std::size_t before = svc.prompt.boxes.size();
    EXPECT_FALSE(form->Form_QueryUnload());
    ASSERT_EQ(svc.prompt.boxes.size(), before + 1);
    EXPECT_EQ(svc.prompt.boxes.back().style, 323u);
}

TEST_F(FileCommands, SaveWritesThePairAndTheReference) {
    ASSERT_TRUE(load());
    const fs::path a = project("a", 10.25);
    open(a);
    form->design_conditions_page->txt_gm1[20]->setText("11.5");  // typed on page 0
    EXPECT_TRUE(form->save_Click());
    auto back = new_design(folder.path());
    RecordingPrompt quiet;
    ReadProjectFiles(*back, (folder / "a").string(), quiet);
    EXPECT_EQ(back->water_gamma, 11.5);
    EXPECT_EQ(recent_caption(*form, 1).toStdString(), a.string());
    EXPECT_FALSE(form->mnuRecentFile[2]->isVisible());  // Save leaves the list alone
    expect_unchanged();
}

// The window and the recent files name the conditions file as Save As wrote it, whatever letter case
// the chosen extension had or whether it had one.
TEST_F(FileCommands, SaveAsNamesTheFileAsWritten) {
    ASSERT_TRUE(load());
    const std::pair<const char*, const char*> chosen_written[] = {{"EDIT3.MSJ", "EDIT3.MSJ"},
                                                                  {"edit4.msj", "edit4.MSJ"},
                                                                  {"Edit5", "Edit5.MSJ"},
                                                                  {"e.6.Msj", "e.6.MSJ"}};
    for (auto [chosen, written] : chosen_written) {
        svc.files.answers = {QString::fromStdString((folder / chosen).string())};
        ASSERT_TRUE(form->add_save_Click()) << chosen;
        const std::string path = (folder / written).string();
        EXPECT_TRUE(fs::exists(path)) << chosen;
        EXPECT_EQ(form->dlg1_FileName.toStdString(), path);
        EXPECT_EQ(recent_caption(*form, 1).toStdString(), path);
        EXPECT_EQ(form->mnuRecentFile[1]->text().toStdString(), path);
        EXPECT_EQ(svc.settings.get("Recent Files", "RecentFile1").toStdString(), path);
        EXPECT_EQ(form->design().file_path, path);
    }
    // Saving again proposes the name as written.
    svc.files.answers = {};
    EXPECT_FALSE(form->add_save_Click());
    EXPECT_EQ(svc.files.calls.back().proposed.toStdString(), (folder / "e.6.MSJ").string());
}

TEST_F(FileCommands, RecentFilesMoveToTheTop) {
    TempFolder settings_folder;
    QtSettingsStore ini(QString::fromStdString((settings_folder / "recent.ini").string()));
    WindowServices with_file{svc.prompt, svc.dialogs, svc.files, svc.processes, ini, svc.help, svc.screen};
    form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), with_file);
    ASSERT_TRUE(load());
    std::map<std::string, fs::path> p;
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        p[n] = project(n, 10);
        open(p[n]);
    }
    open(p["C"]);
    const std::vector<std::string> expected = {p["C"].string(), p["E"].string(), p["D"].string(),
                                               p["B"].string()};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(ini.get("Recent Files", QStringLiteral("RecentFile%1").arg(i)).toStdString(),
                  expected[i - 1]);
        EXPECT_EQ(recent_caption(*form, i).toStdString(), expected[i - 1]);
        EXPECT_TRUE(form->mnuRecentFile[i]->isVisible());
    }
    EXPECT_TRUE(form->mnuRecentFile[0]->isVisible());
    EXPECT_FALSE(form->mnuRecentFile[5]->isVisible());

    // Choosing the third entry moves it up; the fourth stays.
    form->mnuRecentFile_Click(3);
    EXPECT_EQ(form->design().file_path, p["D"].string());
    const std::vector<std::string> after = {p["D"].string(), p["C"].string(), p["E"].string(),
                                            p["B"].string()};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(recent_caption(*form, i).toStdString(), after[i - 1]);

    // The next start fills the menu from the store; values past the fifth are ignored.
    for (int n = 5; n <= 7; ++n)
        ini.put("Recent Files", QStringLiteral("RecentFile%1").arg(n), QStringLiteral("/x%1.msj").arg(n));
    form.reset();
    form = std::make_unique<Form1>(QString::fromStdString(folder.path().string()), with_file);
    ASSERT_TRUE(load());
    EXPECT_EQ(recent_caption(*form, 1).toStdString(), p["D"].string());
    EXPECT_EQ(recent_caption(*form, 5), QStringLiteral("/x5.msj"));
    EXPECT_TRUE(form->mnuRecentFile[5]->isVisible());
}

TEST_F(FileCommands, ARecentEntryWhoseFilesAreGoneKeepsTheDesign) {
    ASSERT_TRUE(load());
    const fs::path a = project("a", 10.25), b = project("b", 9.75);
    open(a);
    open(b);
    fs::remove(folder / "a.MSJ");
    form->mnuRecentFile_Click(2);
    EXPECT_EQ(svc.prompt.boxes.back().text, "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。");
    EXPECT_EQ(form->design().water_gamma, 9.75);
    EXPECT_EQ(caption(), kCaption + " - b");
    EXPECT_EQ(recent_caption(*form, 1).toStdString(), b.string());
}

}  // namespace
}  // namespace kova::test
