#pragma once
// Helpers of the block-dialog tests: the application, a design whose slots all hold distinct numbers,
// and the boxes a dialog showed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "kova_win/design/user_prompt.h"
#include "tests/kova_win/forms/forms_test_kit.h"

namespace kova::test {

class BlockDialogTest : public BlockSlotTest {
  protected:
    void SetUp() override {
        test_app();
        BlockSlotTest::SetUp();
        for (int s = 0; s < static_cast<int>(d->blk_label.size()); ++s) d->blk_label[s] = 100 + s;
    }

    // The texts of the boxes shown, each checked to be an exclamation box under the application title.
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& b : prompt.boxes) {
            EXPECT_EQ(b.title, kApplicationTitle);
            EXPECT_EQ(b.style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
            out.push_back(b.text);
        }
        return out;
    }

    RecordingPrompt prompt;
};

inline void type_into(QLineEdit* box, const char* text) {
    box->setText(QString::fromUtf8(text));
}

}  // namespace kova::test
