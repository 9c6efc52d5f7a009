// The boxes of the start: a line on standard error each, and where nobody can see a window, only that.
#include "kova_win/mainwin/start_up_prompt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kova::test {
namespace {

std::string contents(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

TEST(StartUpPrompt, WritesEachBoxAsALineAndShowsItOnlyWhereItIsSeen) {
    struct Case {
        bool seen;
        unsigned style;
        int answer;           // what the start is told
        std::size_t desktop;  // boxes the desktop showed
    };
    const Case cases[] = {
        {false, MB_OK | MB_ICONERROR, IDOK, 0},
        {false, MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, IDNO, 0},
        {false, MB_YESNO, IDYES, 0},
        {false, MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, 0},
        {true, MB_OK | MB_ICONERROR, IDCANCEL, 1},  // the desktop's answer, whatever it is
    };
    for (const Case& c : cases) {
        RecordingPrompt desktop;
        desktop.answers.push_back(IDCANCEL);
        std::FILE* console = std::tmpfile();
        ASSERT_NE(console, nullptr);
        StartUpPrompt prompt(desktop, c.seen, console);
        EXPECT_EQ(prompt.show("一行目\r\n二行目", "ロードエラー", c.style), c.answer) << c.style;
        EXPECT_EQ(desktop.boxes.size(), c.desktop) << c.style;
        EXPECT_EQ(contents(console), "ロードエラー: 一行目\\n二行目\n") << c.style;

        // Once the main window exists, boxes are the desktop's alone.
        prompt.end_start_up();
        desktop.answers = {IDYES};
        EXPECT_EQ(prompt.show("保存しますか？", "保存確認", MB_YESNOCANCEL), IDYES);
        EXPECT_EQ(desktop.boxes.size(), c.desktop + 1);
        EXPECT_EQ(contents(console), "ロードエラー: 一行目\\n二行目\n");
        std::fclose(console);
    }
}

}  // namespace
}  // namespace kova::test
