#pragma once
// Helpers of the page tests: focus moved in and out of a field as the user moves it, and the bytes of
// every block slot.

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "tests/kova_win/blocks/slot_bytes.h"
#include "tests/kova_win/mainwin/main_window_test_kit.h"

namespace kova::test {

// The user enters the field, types the text and leaves it.
inline void type_and_leave(QLineEdit* box, const QString& text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}

// As type_and_leave, the text typed over the field's text as the user types it.
inline void user_types_and_leaves(QLineEdit* box, const QString& text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    box->insert(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}

inline std::vector<std::string> all_slots(const DesignData& d) {
    std::vector<std::string> out;
    for (const WallBlock& b : d.wall_blk) out.push_back(slot_bytes(b));
    return out;
}

inline std::vector<std::string> box_texts(const RecordingPrompt& p) {
    std::vector<std::string> out;
    for (const auto& b : p.boxes) out.push_back(b.text);
    return out;
}

}  // namespace kova::test
