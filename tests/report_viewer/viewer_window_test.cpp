/*
 * Checks ViewerWindow and the VODARUZ2 program against temporary engine folders filled with print
 * descriptions. Each window test calls test_app first, so that one offscreen QApplication exists
 * before any widget is built. It then writes .PDT files into an EngineFolder, opens a window on
 * that folder and reads back what the window shows and writes: the description list, the page
 * view, the status bar, the output actions and the PDF files. The program tests check the argument
 * rule through argument_problem, then start the built program as a child process under changed
 * environments and judge only its exit code and standard error.
 */
#include "report_viewer/viewer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStatusBar>

#include "report_viewer/page_view.h"
#include "report_viewer/report_files.h"
#include "report_viewer/viewer_arguments.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/report_viewer/report_header_line.h"
#include "viewer_test_app.h"

namespace kova::report {
namespace {
using test::cp932_lines;
using test::EngineFolder;

// Lays a description out as its title line, then kHeader, then the given lines, encoded by
// cp932_lines. The lines are taken by value, so inserting the two header lines leaves the caller's
// vector as it was.
void put_description(const EngineFolder& folder, const std::string& name, const std::string& title,
                     std::vector<std::string> lines = {}) {
    lines.insert(lines.begin(), {title, kHeader});
    folder.put(name, cp932_lines(lines));
}

TEST(ViewerWindow, ListsTheDescriptionsInBindingOrderAndShowsTheFirst) {
    test_app();
    EngineFolder folder;
    put_description(folder, "ZZZ.PDT", "other");
    put_description(folder, "DM100BLK.PDT", "改良地盤系重量及び浮力〈地震時〉");
    put_description(folder, "DMMATOME.PDT", "外力計算結果のまとめ", {"$1  A.PFM", "$1  B.PFM"});
    put_description(folder, "DM000BLK.PDT", "改良地盤系重量及び浮力〈常  時〉", {"$1  A.PFM"});
    // Only .PDT files count as descriptions, so this .TXT file must not appear in the list.
    folder.put("DM000BLK.TXT", "not a description");

    ViewerWindow window(folder.path());
    QListWidget* list = description_list(window);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("DM000BLK.PDT\n改良地盤系重量及び浮力〈常  時〉"));
    EXPECT_TRUE(list->item(1)->text().startsWith("DM100BLK.PDT"));
    EXPECT_TRUE(list->item(2)->text().startsWith("DMMATOME.PDT"));
    EXPECT_TRUE(list->item(3)->text().startsWith("ZZZ.PDT"));
    EXPECT_EQ(list->currentRow(), 0);
    // Opening selects row 0, DM000BLK.PDT, and its single "$1" line gives exactly one page in the
    // view.
    ASSERT_EQ(window.page_view()->pages().size(), 1u);
    EXPECT_EQ(window.page_view()->pages()[0].file_name, "DM000BLK.PDT");

    list->setCurrentRow(2);
    EXPECT_EQ(window.page_view()->pages().size(), 2u);
    EXPECT_EQ(window.chosen_pages().size(), 2u);
    // The count runs over every description in list order, whatever row is selected; DM100BLK.PDT
    // and ZZZ.PDT have no "$1" lines yet still give one page each.
    EXPECT_EQ(window.report_pages().size(), 5u);  // 1 + 1 + 2 + 1
}

TEST(ViewerWindow, WritesTheWholeReportOrTheChosenDescriptionAsPdf) {
    test_app();
    EngineFolder folder;
    put_description(folder, "DM000BLK.PDT", "A", {"$1  A.PFM", "$1  B.PFM", "$1  C.PFM"});
    put_description(folder, "DMMATOME.PDT", "B", {"$1  A.PFM"});
    ViewerWindow window(folder.path());
    QString error;
    const std::filesystem::path whole = folder.path() / "whole.pdf";
    ASSERT_TRUE(window.write_pdf(QString::fromStdString(whole.string()), true, &error))
        << error.toStdString();
    // Passing true writes the whole report: 3 pages from DM000BLK.PDT plus 1 from DMMATOME.PDT.
    EXPECT_EQ(pdf_page_count(whole), 4);
    description_list(window)->setCurrentRow(1);
    const std::filesystem::path one = folder.path() / "one.pdf";
    // Passing false writes only the description chosen in the list, here row 1, DMMATOME.PDT, with
    // its single page.
    ASSERT_TRUE(window.write_pdf(QString::fromStdString(one.string()), false, &error));
    EXPECT_EQ(pdf_page_count(one), 1);

    // a file that cannot be created is reported, not taken for done
    const QString nowhere = QString::fromStdString((folder.path() / "no/such/folder/x.pdf").string());
    // The folder in this path does not exist, so the write must fail, and the error text must name
    // the path.
    EXPECT_FALSE(window.write_pdf(nowhere, true, &error));
    EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
}

// Saving as the user chose says where the PDF went, and the message stays until another description
// is chosen.
TEST(ViewerWindow, SavingAsPdfSaysWhereTheFileWent) {
    test_app();
    EngineFolder folder;
    put_description(folder, "DM000BLK.PDT", "A", {"$1  A.PFM"});
    put_description(folder, "DMMATOME.PDT", "B", {"$1  A.PFM"});
    ViewerWindow window(folder.path());
    // The whole report comes first and gives 1 + 1 = 2 pages. The chosen description is still row
    // 0, DM000BLK.PDT, so the second pass writes 1 page.
    for (bool whole : {true, false}) {
        const std::filesystem::path pdf = folder.path() / (whole ? "帳票.pdf" : "DM000BLK.pdf");
        const QString path = QString::fromStdString(pdf.string());
        window.save_pdf_as(path, whole);
        EXPECT_EQ(pdf_page_count(pdf), whole ? 2 : 1);
        EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("PDFに保存しました：") + path);
    }
    // Choosing another row replaces the save message with that description's own status, which
    // begins with its file name.
    description_list(window)->setCurrentRow(1);
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith(QStringLiteral("DMMATOME.PDT")));
}

TEST(ViewerWindow, GarbageAndCutOffFilesAreShownWithNotesAndWrittenOut) {
    test_app();
    EngineFolder folder;
    std::string garbage;
    // Builds 4000 bytes from a fixed formula, so every run sees the same garbage.
    for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<char>((i * 167 + 11) % 256));
    folder.put("DM009XYZ.PDT", garbage);
    folder.put("JUNK.PZK", garbage);
    const std::string figure = cp932_lines({"CUT.PZK", "46 67", "Q    0    0 3900 5900 0 3",
                                            "K  100  225  150  150    0 3", "土圧・残留水圧図"});
    // Dropping the last 7 bytes leaves the figure's final record cut off partway.
    folder.put("CUT.PZK", figure.substr(0, figure.size() - 7));
    put_description(folder, "DM002DAT.PDT", "t",
                    {"$1                  CUT.PZK", "$1                  JUNK.PZK"});
    const std::string cut = cp932_lines({"t", kHeader, "$1  A.PFM", "00  《壁体》"});
    // Dropping the last 5 bytes leaves the fourth line unfinished, and the note for it names
    // "4行目".
    folder.put("DM000BLK.PDT", cut.substr(0, cut.size() - 5));

    ViewerWindow window(folder.path());
    // Three .PDT files are listed. JUNK.PZK and CUT.PZK are not descriptions; they are only
    // referenced from DM002DAT.PDT.
    ASSERT_EQ(description_list(window)->count(), 3);
    const std::vector<ReportPage> pages = window.report_pages();
    std::vector<std::string> notes;
    int figures = 0;
    for (const ReportPage& p : pages)
        for (const PageItem& i : p.items) {
            if (i.kind == ItemKind::Note) notes.push_back(i.note);
            if (i.kind == ItemKind::Figure) ++figures;
        }
    EXPECT_EQ(figures, 1);  // the cut-off figure, drawn as far as it goes
    auto noted = [&](const std::string& text) {
        return std::any_of(notes.begin(), notes.end(),
                           [&](const std::string& n) { return n.find(text) != n.npos; });
    };
    EXPECT_TRUE(noted(std::string("4行目: ") + kUnendedNote));  // DM000BLK.PDT
    EXPECT_TRUE(noted(std::string("「CUT.PZK」 ") + kUnendedNote));
    EXPECT_TRUE(noted("図「JUNK.PZK」に描く記録がありません"));
    EXPECT_TRUE(noted("2行目（日付・時刻・表題）が読み取れません"));  // DM009XYZ.PDT

    // drawn by the painter on every page, on screen and into a file
    description_list(window)->setCurrentRow(2);
    // Grabbing the view makes it paint the damaged pages on screen, not only lay them out.
    window.page_view()->grab();
    QString error;
    const std::filesystem::path pdf = folder.path() / "damaged.pdf";
    ASSERT_TRUE(window.write_pdf(QString::fromStdString(pdf.string()), true, &error));
    // The PDF must hold exactly one page for each laid-out report page, notes included.
    EXPECT_EQ(pdf_page_count(pdf), static_cast<int>(pages.size()));
}

TEST(ViewerWindow, AFolderWithoutDescriptionsSaysSoAndOffersNoOutput) {
    test_app();
    EngineFolder folder;
    ViewerWindow window(folder.path());
    EXPECT_EQ(description_list(window)->count(), 0);
    auto* stack = window.findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    // With no descriptions, the stacked widget shows a message label instead of the page view.
    auto* label = qobject_cast<QLabel*>(stack->currentWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("このフォルダに帳票（.PDT）はありません。"));
    int output = 0;
    // Output actions are picked out by their text: any that mention PDF or begin with 印刷. Exactly
    // three must exist, and each must be disabled.
    for (QAction* a : window.findChildren<QAction*>()) {
        if (a->text().contains("PDF") || a->text().startsWith(QStringLiteral("印刷"))) {
            ++output;
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        }
    }
    EXPECT_EQ(output, 3);
    QString error;
    // write_pdf refuses as well, so a caller cannot write an empty report by going around the
    // disabled actions.
    EXPECT_FALSE(window.write_pdf(QString::fromStdString((folder.path() / "x.pdf").string()), true, &error));
}

TEST(ViewerProgram, OnlyTheOpenArgumentStartsIt) {
    // Only one argument is accepted, equal to /PDTOPEN with case ignored. No arguments, an extra
    // argument, a missing slash or a trailing space all give the same message.
    EXPECT_EQ(argument_problem({"/PDTOPEN"}), "");
    EXPECT_EQ(argument_problem({"/pdtopen"}), "");
    const std::string message = "起動の引数が正しくありません。「VODARUZ2 /PDTOPEN」として起動してください。";
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{}, {"/PDTOPEN", "x"}, {"PDTOPEN"}, {"/PDTOPEN "}}) {
        EXPECT_EQ(argument_problem(wrong), message);
    }

    EngineFolder folder;
    test::RunOptions options;
    options.args = {"/OPEN"};
    // Where nobody can see a box the message is a line on standard error only, and the end comes at once.
    options.timeout_seconds = 10;
    // Three environments in which no dialog box can be seen. The third clears the platform plugin
    // and both display variables.
    const std::map<std::string, std::string> unseen[] = {
        {{"QT_QPA_PLATFORM", "offscreen"}},
        {{"QT_QPA_PLATFORM", "minimal"}},
        {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
    };
    for (const auto& env : unseen) {
        options.extra_env = env;
        const test::EngineRun run = test::run_engine(test::program_path("VODARUZ2"), folder, options);
        EXPECT_EQ(run.exit_code, 1) << env.begin()->second;
        // The message is prefixed with the bare name VODARUZ2, unlike the display message below,
        // which starts with the program's full path.
        EXPECT_EQ(run.err, "VODARUZ2: " + message + "\n");
    }
}

TEST(ViewerProgram, WithoutADisplayItSaysSoInOneLineAndEnds) {
    EngineFolder folder;
    test::RunOptions options;
    options.extra_env = {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    options.args = {"/PDTOPEN"};
    options.timeout_seconds = 30;
    const std::string program = test::program_path("VODARUZ2").string();
    // With the right argument but no display at all, the program must fail with exit code 1 and a
    // single line that names two ways to run it.
    const test::EngineRun run = test::run_engine(program, folder, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, program +
                           ": no display to show the window on (DISPLAY is not set); without one, run it as "
                           "\"xvfb-run -a " +
                           program + " /PDTOPEN\" (package xvfb), or as \"QT_QPA_PLATFORM=offscreen " +
                           program + " /PDTOPEN\" (nothing is shown)\n");
}

}  // namespace
}  // namespace kova::report
