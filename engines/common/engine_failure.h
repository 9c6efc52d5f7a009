#pragma once
// The one way an engine fails. The routine that finds the fault throws an EngineFailure carrying what
// the user is to see; the engine's start-up alone catches it, shows it and ends with exit code 1. Files
// already written stay as they are.

#include <exception>
#include <string>

#include "platform/message_box.h"

namespace kova::engine {

class EngineFailure : public std::exception {
  public:
    // How the failure reaches the user.
    enum class Shown {
        box,      // a message box: text, caption and style
        console,  // text on the console (the engine has no window of its own), in its encoding
        already,  // nothing more: the user has seen it (a question answered No)
    };

    // A box; text and caption are code-page-932 bytes.
    explicit EngineFailure(std::string text, std::string caption = "error", unsigned style = kova::MB_OK);
    // Text on the console, then, with wait_for_key, a key awaited where someone can press one.
    static EngineFailure on_console(std::string text, bool wait_for_key);
    // A question the user answered by stopping; text is the question.
    static EngineFailure answered(std::string text);

    const char* what() const noexcept override { return text_.c_str(); }
    const std::string& text() const { return text_; }
    const std::string& caption() const { return caption_; }
    unsigned style() const { return style_; }
    Shown shown() const { return shown_; }

    // Shows the failure as its kind says.
    void show() const;

  private:
    std::string text_;
    std::string caption_;
    unsigned style_ = kova::MB_OK;
    Shown shown_ = Shown::box;
    bool wait_for_key_ = false;
};

}  // namespace kova::engine
