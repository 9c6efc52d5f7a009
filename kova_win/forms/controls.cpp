#include "kova_win/forms/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>
#include <QVariant>
#include <cmath>

#include "kova_win/forms/control_numbers.h"
#include "kova_win/forms/grid_control.h"

namespace kova {
namespace {

bool is_option(const QAbstractButton* b) {
    return b->isCheckable() && (b->autoExclusive() || (b->group() && b->group()->exclusive()));
}

// Refuses a user's edit that would make the text longer than the limit; QLineEdit asks it only for
// what is typed or pasted, so text set by the program stays whole.
class TypingLengthValidator : public QValidator {
  public:
    TypingLengthValidator(int length, QObject* parent) : QValidator(parent), length_(length) {}
    State validate(QString& input, int&) const override {
        return input.size() > length_ ? Invalid : Acceptable;
    }

  private:
    int length_;
};

int pixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

}  // namespace

double ReadNumber(const QString& text) {
    return leading_number(text.toStdString());
}

double ReadNumber(const QLineEdit* box) {
    return ReadNumber(box->text());
}

double ReadNumber(const QLabel* label) {
    return ReadNumber(label->text());
}

QString FormatPattern(double value, const char* pattern) {
    return QString::fromStdString(format_pattern(value, pattern));
}

void SetValue(QAbstractButton* button, bool value) {
    if (button->isChecked() == value) return;
    if (value || !is_option(button)) {
        button->setChecked(value);
        return;
    }
    // Qt keeps one button of an exclusive group chosen; the program may clear it.
    QButtonGroup* group = button->group();
    const bool auto_exclusive = button->autoExclusive();
    const bool exclusive = group && group->exclusive();
    if (group) group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setProperty("kova_clearing", true);  // still an option button: no Click
    button->setChecked(false);
    button->setProperty("kova_clearing", QVariant());
    button->setAutoExclusive(auto_exclusive);
    if (group) group->setExclusive(exclusive);
}

void OnClick(QAbstractButton* button, std::function<void()> handler) {
    if (!button->isCheckable()) {
        QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
        return;
    }
    QObject::connect(button, &QAbstractButton::toggled, button, [button, handler](bool on) {
        if (on || !(is_option(button) || button->property("kova_clearing").isValid())) handler();
    });
}

void OnChange(QLineEdit* box, std::function<void()> handler) {
    // QLineEdit raises textChanged only for a text that differs from the one it holds.
    QObject::connect(box, &QLineEdit::textChanged, box, [handler] { handler(); });
}

void SetTypingMaxLength(QLineEdit* box, int length) {
    box->setValidator(new TypingLengthValidator(length, box));
}

void SelectAllText(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void ReformatField(QLineEdit* box, const char* pattern) {
    box->setText(FormatPattern(ReadNumber(box), pattern));
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    emit Change();
}

bool ShownFlag(const QWidget* widget) {
    return !widget->isHidden();
}

void SetTwips(QWidget* widget, const TwipsRect& r) {
    widget->setProperty("twips_left", r.left);
    widget->setProperty("twips_top", r.top);
    widget->setProperty("twips_width", r.width);
    widget->setProperty("twips_height", r.height);
    widget->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

QLabel* Caption(QWidget* parent, const QString& text, const TwipsRect& place) {
    auto* label = new QLabel(text, parent);
    SetTwips(label, place);
    return label;
}

QLineEdit* NumberEntry(QWidget* parent, const QString& name, const TwipsRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    SetTwips(box, place);
    return box;
}

void SetTwipsLeft(QWidget* widget, int left) {
    TwipsRect r = TwipsOf(widget);
    r.left = left;
    SetTwips(widget, r);
}

void SetTwipsSize(QWidget* widget, int width, int height) {
    TwipsRect r = TwipsOf(widget);
    r.width = width;
    r.height = height;
    SetTwips(widget, r);
}

TwipsRect TwipsOf(const QWidget* widget) {
    auto get = [widget](const char* name, int fallback) {
        const QVariant v = widget->property(name);
        return v.isValid() ? v.toInt() : fallback;
    };
    const QRect g = widget->geometry();
    return {get("twips_left", g.x() * kTwipsPerPixel), get("twips_top", g.y() * kTwipsPerPixel),
            get("twips_width", g.width() * kTwipsPerPixel), get("twips_height", g.height() * kTwipsPerPixel)};
}

namespace {
constexpr const char* kFocusHandlersProperty = "kova_focus_handlers";
}

void FocusHandlers::watch(QWidget* control, std::function<void()> got_focus,
                          std::function<void()> lost_focus) {
    handlers_[control] = {std::move(got_focus), std::move(lost_focus)};
    control->installEventFilter(this);
    control->setProperty(kFocusHandlersProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { handlers_.erase(gone); });
}

FocusHandlers::~FocusHandlers() {
    // The controls that outlive their handlers no longer lead to them.
    for (auto& [control, h] : handlers_) control->setProperty(kFocusHandlersProperty, QVariant());
}

bool FocusHandlers::LeaveAndReturn(QWidget* control) {
    auto it = handlers_.find(control);
    if (it == handlers_.end()) return false;
    // Copies: a handler may show a box, during which anything may happen to the map.
    const Handlers h = it->second;
    if (h.lost) h.lost();
    if (h.got) h.got();
    return true;
}

bool FocusHandlers::eventFilter(QObject* watched, QEvent* event) {
    const bool focus_event = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    // A menu or another window (a message box among them) takes the focus only for a while: the
    // control keeps its edit, and the command that follows finishes it (FinishEdit).
    const Qt::FocusReason reason =
        focus_event ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
    if (focus_event && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        auto it = handlers_.find(watched);
        if (it != handlers_.end()) {
            // A copy: the handler may close the form that holds the control.
            const std::function<void()> h =
                event->type() == QEvent::FocusIn ? it->second.got : it->second.lost;
            if (h) h();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FinishEdit(QWidget* window) {
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!focus || !focus->isVisible()) return;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<GridControl*>(w)) {
            grid->FinishEdit();
            return;
        }
        if (w->isWindow()) break;
    }
    if (!qobject_cast<QLineEdit*>(focus)) return;
    if (auto* handlers =
            qobject_cast<FocusHandlers*>(focus->property(kFocusHandlersProperty).value<QObject*>()))
        handlers->LeaveAndReturn(focus);
}

}  // namespace kova
