#pragma once
// The message boxes of the start, before the main window exists (a second instance, a program folder
// that cannot be written). Each is also written to standard error as one line "title: text" (UTF-8,
// a line break as "\n"), so that a start under a virtual display still tells why it ended; where nobody
// can see a window (the offscreen platform) it is written there only and answered by its default
// button, so that the start never waits for a box nobody can press. After the start every box goes to
// the desktop's prompt as it is.

#include <cstdio>

#include "kova_win/design/user_prompt.h"

namespace kova {

class StartUpPrompt : public UserPrompt {
  public:
    StartUpPrompt(UserPrompt& desktop, bool windows_seen, std::FILE* console = stderr)
        : desktop_(desktop), windows_seen_(windows_seen), console_(console) {}

    // The main window exists: boxes are the desktop's only.
    void end_start_up() { starting_ = false; }

    int show(std::string_view text, std::string_view title, unsigned style) override;

  private:
    UserPrompt& desktop_;
    bool windows_seen_;
    std::FILE* console_;
    bool starting_ = true;
};

}  // namespace kova
