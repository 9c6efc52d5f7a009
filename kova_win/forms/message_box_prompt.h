#pragma once
// The message boxes of the windowed program: each box the design core asks for is shown as a modal
// QMessageBox with the caption, icon and buttons of its style.

#include "kova_win/design/user_prompt.h"

class QMessageBox;
class QWidget;

namespace kova {

// Shows each line of the box's text on one line of the box, as Qt does for short texts: Qt would break
// a long Japanese line anywhere, inside a word too. Only a line too wide for the screen is broken, after
// the end of a sentence or clause.
void KeepLinesWhole(QMessageBox& box);

class MessageBoxPrompt : public UserPrompt {
  public:
    explicit MessageBoxPrompt(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }

    int show(std::string_view text, std::string_view title, unsigned style) override;

  private:
    QWidget* owner_;
};

}  // namespace kova
