#include "kova_win/forms/custom_data_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/forms/controls.h"
#include "tests/engine_kit/unreadable_files.h"

namespace kova::test {
namespace {

const char* const kReadError = "カスタムﾌｧｲﾙ(DUZ_DAT.CST)が読み込み出来ません。";
const char* const kWriteError = "カスタムﾌｧｲﾙ(DUZ_DAT.CST)に書き込み出来ません。";

enum Button { kOk = 0, kCancel = 1, kHelp = 2 };

// Every value different from the next, whole numbers written without a decimal part.
const std::vector<std::string> kFourteen = {"15", "30.5,20", "0.5", "0.45", "1.25", "2", "0",
                                            "1",  "1",       "0",   "1",    "0.5",  "0", "0"};

class CustomDataDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test_app();
        design = new_design(folder.path());
    }

    fs::path file() const { return folder / "DUZ_DAT.CST"; }
    void write_file(const std::vector<std::string>& lines) { write_bytes(file(), cp932_file(lines)); }

    std::unique_ptr<Form3> open_dialog() { return std::make_unique<Form3>(*design, prompt, help); }

    static void lose_focus(QLineEdit* edit) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }
    static void get_focus(QLineEdit* edit) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(edit, &in);
    }

    TempFolder folder;
    std::unique_ptr<DesignData> design;
    RecordingPrompt prompt;
    RecordingHelpViewer help;
};

TEST_F(CustomDataDialog, ShowsEachLineInItsControl) {
    write_file(kFourteen);
    auto f = open_dialog();

    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("カスタマイズ"));
    const std::pair<int, const char*> fields[] = {{2, "15.000"}, {3, "30.500"}, {4, "20.000"}, {6, "0.500"},
                                                  {7, "0.450"},  {0, "1.250"},  {1, "0.500"}};
    for (auto [index, text] : fields) EXPECT_EQ(f->txt_gm1[index]->text().toStdString(), text) << index;

    // Line 6 = 2, line 7 = 0, line 8 = 1, line 9 = 1, line 10 = 0, line 11 = 1.
    const std::pair<QRadioButton*, bool> options[] = {
        {f->Option3, false},    {f->Option4, false},     {f->Option2, true},      {f->Option5, false},
        {f->Option9, true},     {f->Option8, false},     {f->Option10, false},    {f->Option6, false},
        {f->Option7, true},     {f->Option1, false},     {f->opt_ogm3[2], false}, {f->opt_ogm3[3], true},
        {f->opt_ogm1[2], true}, {f->opt_ogm1[3], false}, {f->opt_ogm1[4], false}, {f->opt_ogm1[5], true},
    };
    for (auto [button, checked] : options)
        EXPECT_EQ(button->isChecked(), checked) << button->objectName().toStdString();
    EXPECT_TRUE(f->Check3->isChecked());
    EXPECT_TRUE(f->Check4->isChecked());
    EXPECT_TRUE(f->Check4->isEnabled());
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_TRUE(f->Check1->isHidden());

    EXPECT_EQ(design->cst_value.ClayCollapseAngle[kSeismicCase], 20);
    EXPECT_EQ(design->cst_value.RestPressureCoefficient, 0.45);
}

TEST_F(CustomDataDialog, OkWritesTheFourteenLinesAsShown) {
    write_file(kFourteen);
    auto f = open_dialog();
    f->cmd_ogm[kOk]->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(file_lines(file()), kFourteen);
}

// Each value of an option line chooses its own button, and OK writes that value back.
TEST_F(CustomDataDialog, EachOptionValueChoosesItsButtonAndSurvivesOk) {
    struct Case {
        int line;
        const char* value;
        const char* button;
    };
    const Case cases[] = {
        {6, "0", "Option3"},      {6, "1", "Option4"},      {6, "2", "Option2"},
        {6, "3", "Option5"},      {7, "0", "Option9"},      {7, "1", "Option8"},
        {7, "2", "Option10"},     {8, "0", "Option6"},      {8, "1", "Option7"},
        {8, "2", "Option1"},      {9, "0", "opt_ogm3(2)"},  {9, "1", "opt_ogm3(3)"},
        {10, "0", "opt_ogm1(2)"}, {10, "1", "opt_ogm1(3)"}, {11, "0", "opt_ogm1(4)"},
        {11, "1", "opt_ogm1(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + "=" + c.value);
        std::vector<std::string> lines = kFourteen;
        lines[c.line - 1] = c.value;
        write_file(lines);
        auto f = open_dialog();
        auto* button = f->findChild<QRadioButton*>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
        f->cmd_ogm[kOk]->click();
        EXPECT_EQ(file_lines(file()), lines);
    }
}

// Every button writes the file, a thirteen-line file gaining line 14 = 1; only Help opens the help.
TEST_F(CustomDataDialog, ThirteenLineFileGainsLineFourteenByEveryButton) {
    std::vector<std::string> thirteen(kFourteen.begin(), kFourteen.end() - 1);
    std::vector<std::string> expected = thirteen;
    expected.push_back("1");
    write_bytes(folder / "KOVA_WIN.HLP", "help");
    for (int button : {kOk, kCancel, kHelp}) {
        SCOPED_TRACE(button);
        help.opened.clear();
        write_file(thirteen);
        auto f = open_dialog();
        EXPECT_FALSE(f->Check4->isChecked());
        EXPECT_EQ(design->cst_value.PassiveVerticalOption, 1);
        f->cmd_ogm[button]->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(file_lines(file()), expected);
        EXPECT_EQ(help.opened.size(), button == kHelp ? 1u : 0u);
    }
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(CustomDataDialog, HelpOpensTheProgramFoldersHelpFileOrSaysThereIsNone) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        write_file(kFourteen);
        if (present) write_bytes(folder / "KOVA_WIN.HLP", "help");
        help = RecordingHelpViewer();
        prompt.boxes.clear();
        auto f = open_dialog();
        f->cmd_ogm[kHelp]->click();
        EXPECT_FALSE(f->isVisible());
        if (present) {
            ASSERT_EQ(help.opened.size(), 1u);
            EXPECT_EQ(help.opened[0], QString::fromStdString((folder / "KOVA_WIN.HLP").string()));
            EXPECT_EQ(help.owners[0], f.get());
            EXPECT_TRUE(prompt.boxes.empty());
        } else {
            EXPECT_TRUE(help.opened.empty());
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].text,
                      "ヘルプファイル(KOVA_WIN.HLP)がプログラムのフォルダにありません。");
            EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

// Help closes the dialog as OK does and keeps the edits as OK does; Cancel drops them.
TEST_F(CustomDataDialog, EditsReachTheFileThroughOkAndHelpOnly) {
    std::vector<std::string> lines = kFourteen;
    lines[5] = "3";
    for (int button : {kOk, kCancel, kHelp}) {
        SCOPED_TRACE(button);
        write_file(lines);
        auto f = open_dialog();
        EXPECT_TRUE(f->Option5->isChecked());
        // With no button of line 6 chosen, the file gets line 6 as it was loaded.
        f->Option5->setAutoExclusive(false);
        f->Option5->setChecked(false);

        f->txt_gm1[2]->setText("abc");
        lose_focus(f->txt_gm1[2]);
        EXPECT_EQ(f->txt_gm1[2]->text(), QStringLiteral("0.000"));
        f->txt_gm1[3]->setText("  12.34567xyz");
        lose_focus(f->txt_gm1[3]);
        EXPECT_EQ(f->txt_gm1[3]->text(), QStringLiteral("12.34567"));  // every decimal typed kept
        f->txt_gm1[7]->setText("-0.0625");  // kept unformatted: only leaving the field formats it

        // Neither end-restraint button: the file gets 1 for line 7.
        f->Option9->setAutoExclusive(false);
        f->Option9->setChecked(false);
        f->Option1->setChecked(true);      // line 8 = 2
        f->opt_ogm3[2]->setChecked(true);  // line 9 = 0
        f->opt_ogm1[3]->setChecked(true);  // line 10 = 1
        f->opt_ogm1[4]->setChecked(true);  // line 11 = 0
        // Unchecking Check3 disables Check4 and keeps its state, which still reaches line 14.
        f->Check3->click();
        EXPECT_FALSE(f->Check4->isEnabled());
        EXPECT_TRUE(f->Check4->isChecked());

        f->cmd_ogm[button]->click();
        const std::vector<std::string> edited = {"0", "12.34567,20", "0.5", "-0.0625", "1.25", "3", "1",
                                                 "2", "0",           "1",   "0",       "0.5",  "1", "0"};
        EXPECT_EQ(file_lines(file()), button == kCancel ? lines : edited);
    }
}

// Values with more decimals than the fields' pattern show whole, and OK without an edit writes the file
// back byte for byte.
TEST_F(CustomDataDialog, ValuesWithMoreDecimalsThanThePatternComeBackUnchanged) {
    std::vector<std::string> lines = kFourteen;
    lines[0] = "15.12345";
    lines[1] = "30.5625,-20.0001";
    lines[3] = "0.123456789";
    write_file(lines);
    const std::string before = read_bytes(file());
    auto f = open_dialog();
    EXPECT_EQ(f->txt_gm1[2]->text(), QStringLiteral("15.12345"));
    EXPECT_EQ(f->txt_gm1[3]->text(), QStringLiteral("30.5625"));
    EXPECT_EQ(f->txt_gm1[4]->text(), QStringLiteral("-20.0001"));
    EXPECT_EQ(f->txt_gm1[7]->text(), QStringLiteral("0.123456789"));
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {  // looked at, left without an edit
        get_focus(f->txt_gm1[i]);
        lose_focus(f->txt_gm1[i]);
    }
    f->cmd_ogm[kOk]->click();
    EXPECT_EQ(read_bytes(file()), before);
}

// A field refuses, typed, what the file's readers refuse at its line, with the cause the line gets: "nan"
// is no number, infinity and what lies beyond any design quantity too large. The field gets back its
// text, and OK writes the value it held.
TEST_F(CustomDataDialog, AFieldRefusesATextWithTheCauseItsLineGetsInTheFile) {
    for (const char* spelling :
         {"nan", "-NaN", "inf", "-inf", "Infinity", "-INFINITY", "1e309", "-1e400", "1e101"}) {
        SCOPED_TRACE(spelling);
        std::vector<std::string> lines = kFourteen;
        lines[11] = spelling;  // the pull-out pitch
        write_file(lines);
        CustomData read;
        std::string box;
        ASSERT_FALSE(ReadCustomDataFile(file(), read, &box));
        const std::string at_line = std::string(kCustomDataReadError) + "\n12 行目：";
        ASSERT_EQ(box.substr(0, at_line.size()), at_line);

        write_file(kFourteen);
        auto f = open_dialog();
        QLineEdit* pitch = f->txt_gm1[1];
        const QString held = pitch->text();
        get_focus(pitch);
        pitch->selectAll();
        pitch->insert(QString::fromLatin1(spelling));
        prompt.boxes.clear();
        lose_focus(pitch);
        ASSERT_EQ(prompt.boxes.size(), 1u);
        EXPECT_EQ(prompt.boxes[0].text, box.substr(at_line.size()));
        EXPECT_EQ(pitch->text(), held);
        f->cmd_ogm[kOk]->click();
        EXPECT_EQ(file_lines(file()), kFourteen);
    }
}

// A menu or another window, a refusal's box among them, takes the focus only for a while: a text with a
// comma between digits stays in the field, unjudged, until the focus really leaves it.
TEST_F(CustomDataDialog, AFieldKeepsItsEditWhileAMenuOrAnotherWindowHasTheFocus) {
    write_file(kFourteen);
    auto f = open_dialog();
    QLineEdit* pitch = f->txt_gm1[1];
    get_focus(pitch);
    pitch->selectAll();
    pitch->insert(QStringLiteral("1,5"));
    for (const Qt::FocusReason passing : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, passing);
        QCoreApplication::sendEvent(pitch, &out);
    }
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(pitch->text(), QStringLiteral("1,5"));
    lose_focus(pitch);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, kCommaNotReadReason);
    EXPECT_EQ(pitch->text(), QStringLiteral("0.500"));
}

TEST_F(CustomDataDialog, FieldShowsItsNoteAndSelectsItsTextOnFocus) {
    write_file(kFourteen);
    auto f = open_dialog();
    get_focus(f->txt_gm1[3]);
    EXPECT_EQ(f->stv_opt_panel1->text(), QStringLiteral("常時における粘性土の崩壊角"));
    EXPECT_EQ(f->txt_gm1[3]->selectedText(), QStringLiteral("30.500"));
    lose_focus(f->txt_gm1[3]);
    EXPECT_TRUE(f->stv_opt_panel1->text().isEmpty());
    get_focus(f->txt_gm1[4]);
    EXPECT_EQ(f->stv_opt_panel1->text(),
              QStringLiteral("崩壊角を求める式でルート内がマイナス値になった場合に使用する崩壊角"));
    lose_focus(f->txt_gm1[4]);
    get_focus(f->txt_gm1[6]);
    EXPECT_TRUE(f->stv_opt_panel1->text().isEmpty());
}

TEST_F(CustomDataDialog, ClosingByTheFrameWritesNothing) {
    write_file(kFourteen);
    const std::string before = read_bytes(file());
    auto f = open_dialog();
    f->show();
    f->txt_gm1[2]->setText("99");
    f->Check3->click();
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(read_bytes(file()), before);
}

// A file that does not load: the box, which names the line and what is wrong there and says what the
// dialog shows instead: the lines read before the damage, and the installed values from there on (for no
// file, all of them). OK and Help write what is shown, Cancel nothing.
TEST_F(CustomDataDialog, FileThatDoesNotLoadShowsWhatItHeldAndTheInstalledValuesAndIsReplacedOnlyByOk) {
    const std::vector<std::string> ten(kFourteen.begin(), kFourteen.begin() + 10);
    const std::string shown_instead = std::string("\n") + kCustomDataShownInstead;
    for (bool missing : {true, false}) {
        for (int button : {kCancel, kHelp, kOk}) {
            SCOPED_TRACE(std::to_string(missing) + " " + std::to_string(button));
            fs::remove(file());
            if (!missing) write_file(ten);
            const std::string before = missing ? std::string() : read_bytes(file());
            prompt.boxes.clear();
            design = new_design(folder.path());
            auto f = open_dialog();
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(
                prompt.boxes[0].text,
                kReadError + (missing ? shown_instead
                                      : "\n11 行目：行がありません（ファイルが途中で終わっています）。" +
                                            shown_instead));
            EXPECT_EQ(prompt.boxes[0].title, "ミルドア処理－係船岸");
            EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(f->txt_gm1[3]->text(), missing ? "45.000" : "30.500");           // line 2
            EXPECT_EQ(f->txt_gm1[7]->text(), missing ? "0.500" : "0.450");             // line 4
            EXPECT_TRUE(missing ? f->Option3->isChecked() : f->Option2->isChecked());  // line 6
            EXPECT_TRUE(missing ? f->Option8->isChecked() : f->Option9->isChecked());  // line 7
            EXPECT_TRUE(f->opt_ogm1[4]->isChecked());                                  // line 11, installed
            EXPECT_FALSE(f->Check3->isChecked());
            EXPECT_FALSE(f->Check4->isEnabled());

            f->cmd_ogm[button]->click();
            EXPECT_FALSE(f->isVisible());
            if (button == kCancel) {
                EXPECT_EQ(fs::exists(file()), !missing);
                if (!missing) {
                    EXPECT_EQ(read_bytes(file()), before);
                }
                continue;
            }
            const std::vector<std::string> installed = {"15", "45,45", "0.5", "0.5", "10",  "0", "1",
                                                        "0",  "0",     "0",   "0",   "0.5", "1", "1"};
            std::vector<std::string> shown = installed;
            if (!missing) std::copy(ten.begin(), ten.end(), shown.begin());
            EXPECT_EQ(file_lines(file()), shown);
            // Help also says that there is no help file.
            EXPECT_EQ(prompt.boxes.size(), button == kHelp ? 2u : 1u);
        }
    }
}

// An option beyond its values, which every engine refuses at its line, is refused at open with that line
// and the values it may take named; the dialog shows the lines before it, and Cancel leaves the file as
// it was.
TEST_F(CustomDataDialog, AnOptionBeyondItsValuesIsRefusedAtItsLine) {
    std::vector<std::string> lines = kFourteen;
    lines[5] = "7";
    write_file(lines);
    const std::string before = read_bytes(file());
    auto f = open_dialog();
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, std::string(kReadError) +
                                        "\n6 行目：0～3 のいずれかでなければなりません。\n" +
                                        kCustomDataShownInstead);
    EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(f->txt_gm1[7]->text(), "0.450");
    EXPECT_TRUE(f->Option3->isChecked());
    f->cmd_ogm[kCancel]->click();
    EXPECT_EQ(read_bytes(file()), before);
}

// Something other than a regular file in the custom data's place is refused at once as a file that
// cannot be read, and the dialog opens with the installed values.
TEST_F(CustomDataDialog, AFileThatIsNoRegularFileIsReportedAndTheDialogStillOpens) {
    for (Unreadable u :
         {Unreadable::folder, Unreadable::fifo, Unreadable::endless_device, Unreadable::empty_device}) {
        SCOPED_TRACE(unreadable_name(u));
        ASSERT_TRUE(put_unreadable(file(), u));
        prompt.boxes.clear();
        design = new_design(folder.path());
        auto f = open_dialog();
        ASSERT_EQ(prompt.boxes.size(), 1u);
        EXPECT_EQ(prompt.boxes[0].text, std::string(kReadError) + "\n" + kCustomDataShownInstead);
        EXPECT_EQ(f->txt_gm1[2]->text(), "15.000");
        f->cmd_ogm[kCancel]->click();
        EXPECT_FALSE(f->isVisible());
    }
}

TEST_F(CustomDataDialog, FileThatCannotBeWrittenIsReportedAndTheDialogCloses) {
    design->app_path = (folder / "no such folder").string();
    auto f = open_dialog();
    f->txt_gm1[2]->setText("25");
    f->cmd_ogm[kOk]->click();
    ASSERT_EQ(prompt.boxes.size(), 2u);
    EXPECT_EQ(prompt.boxes[0].text, std::string(kReadError) + "\n" + kCustomDataShownInstead);
    EXPECT_EQ(prompt.boxes[1].text, kWriteError);
    EXPECT_EQ(prompt.boxes[1].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(design->cst_value.WallFrictionAngle, 25);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace kova::test
