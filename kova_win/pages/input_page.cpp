#include "kova_win/pages/input_page.h"

#include <QLineEdit>

namespace kova {

InputPage::InputPage(PageHost& host, int index, const QStringList& sub_tabs, QWidget* parent)
    : QTabWidget(parent), host_(host), index_(index), focus_(new FocusHandlers(this)) {
    setObjectName(QStringLiteral("tab_gm(%1)").arg(index));
    // Opaque over its whole place, the strip beside the sub-tabs included: the scroll bars lie behind.
    setAutoFillBackground(true);
    for (const QString& caption : sub_tabs) {
        auto* holder = new QWidget;
        addTab(holder, caption);
    }
}

void InputPage::NumberField(QLineEdit* box, const char* pattern, const QString& hint,
                            std::function<void()> got_focus, std::function<void()> lost_focus) {
    focus_->watch(
        box,
        [this, box, hint, got_focus] {
            SelectAllText(box);
            if (!hint.isEmpty()) host_.SetStatusText(hint);
            if (got_focus) got_focus();
        },
        [this, box, pattern, hint, lost_focus] {
            // A refused number leaves the field as it was when entered: nothing follows from it.
            const bool refused = RefuseFieldValue(box, host_.prompt());
            if (pattern) ReformatField(box, pattern);
            if (!hint.isEmpty()) host_.SetStatusText(QString());
            if (lost_focus && !refused) lost_focus();
        });
}

void InputPage::PatternField(QLineEdit* box, const char* pattern, int typing_limit) {
    NumberField(box, pattern);
    SetNumberShape(box, {typing_limit > 0 ? typing_limit : kNumberRoomLength, pattern, typing_limit > 0});
}

}  // namespace kova
