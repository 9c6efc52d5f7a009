#pragma once
// How the design core shows a message box: the windowed program connects this to real modal dialogs,
// tests record the boxes. Text and title are UTF-8; a line break inside a text is "\n". Styles and
// answers are those of platform/message_box.h (MB_OK | MB_ICONEXCLAMATION → IDOK, ...).

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace kova {

// The application title, caption of every box without a title of its own.
inline constexpr const char* kApplicationTitle = "ミルドア処理－係船岸";

// The button a box's style makes the default: the second one under MB_DEFBUTTON2, else the first.
int DefaultAnswer(unsigned style);

class UserPrompt {
  public:
    virtual ~UserPrompt() = default;
    // Shows the box modally and returns the pressed button (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int show(std::string_view text, std::string_view title, unsigned style) = 0;
};

// Records every box and answers from a queue; with the queue empty it presses the default button.
class RecordingPrompt : public UserPrompt {
  public:
    struct Box {
        std::string text;
        std::string title;
        unsigned style = 0;
    };

    int show(std::string_view text, std::string_view title, unsigned style) override;

    std::vector<Box> boxes;
    std::deque<int> answers;
};

}  // namespace kova
