// What an engine writes for a person at a console: UTF-8, and a box's line breaks as real line breaks,
// on a terminal and into a pipe or a file alike.
#include "platform/console_text.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/message_box.h"

namespace {

// Runs body in a child whose standard output and error are a terminal; returns what the terminal got.
template <class Body>
std::string on_a_terminal(Body body) {
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        unsetenv("KOVA_MESSAGE_PIPE");
        body();
        std::fflush(nullptr);
        _exit(0);
    }
    std::string out;
    char buf[256];
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    return out;
}

// "エラー\nです" in code page 932.
const std::string kTwoLines = "\x83\x47\x83\x89\x81\x5b\n\x82\xc5\x82\xb7";

TEST(ConsoleText, ABoxShowsItsLineBreaksOnATerminal) {
    // The terminal turns each line feed into CR LF.
    EXPECT_EQ(on_a_terminal([] { kova::engine_message_box(kTwoLines, "error", kova::MB_OK); }),
              "error: エラー\r\nです\r\n");
}

TEST(ConsoleText, ABoxShowsItsLineBreaksIntoAFileToo) {
    unsetenv("KOVA_MESSAGE_PIPE");
    ::testing::internal::CaptureStderr();
    kova::engine_message_box(kTwoLines, "error", kova::MB_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: エラー\nです\n");
}

TEST(ConsoleText, ConsoleTextIsWrittenInUtf8) {
    EXPECT_EQ(on_a_terminal([] { kova::write_console_text("--- ERROR ---\n" + kTwoLines); }),
              "--- ERROR ---\r\nエラー\r\nです");
}

}  // namespace
