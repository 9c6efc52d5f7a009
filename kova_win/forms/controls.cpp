#include "kova_win/forms/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>
#include <QVariant>
#include <cmath>
#include <optional>
#include <string>

#include "kova_win/design/input_limit_texts.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/control_numbers.h"
#include "kova_win/forms/design_fonts.h"
#include "kova_win/forms/grid_control.h"

namespace kova {
namespace {

bool is_option(const QAbstractButton* b) {
    return b->isCheckable() && (b->autoExclusive() || (b->group() && b->group()->exclusive()));
}

void show_typing_limit_note(QLineEdit* box, int length) {
    // Under the field, where the user looks while typing; it goes with the next key or after a while.
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), TypingLimitNote(length), box);
}

// Refuses a user's edit that would make the text longer than the limit, and says so at the field.
// QLineEdit asks it also for the text the program sets, which it takes whole (the edit history is
// cleared then, so the box is not modified), and for an edit of a text already longer than the limit,
// which it takes while the text grows no longer.
class TypingLengthValidator : public QValidator {
  public:
    TypingLengthValidator(int length, QLineEdit* box)
        : QValidator(box), length_(length), box_(box), held_(static_cast<int>(box->text().size())) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { held_ = static_cast<int>(text.size()); });
    }
    State validate(QString& input, int&) const override {
        const int size = static_cast<int>(input.size());
        if (size <= length_ || size <= held_ || !box_->isModified()) return Acceptable;
        show_typing_limit_note(box_, length_);
        return Invalid;
    }

  private:
    int length_;
    QLineEdit* box_;
    int held_;  // the length of the text the box holds
};

int pixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

}  // namespace

double ReadNumber(const QString& text) {
    return leading_number(half_width_number_text(text.toStdString()));
}

double SpelledNumber(const QString& text) {
    return leading_number_as_spelled(half_width_number_text(text.toStdString()));
}

QString HalfWidthNumberText(const QString& text) {
    return QString::fromStdString(half_width_number_text(text.toStdString()));
}

bool TypedComma(const QString& text) {
    return comma_between_digits(half_width_number_text(text.toStdString()));
}

namespace {

bool refuses_comma(UserPrompt& prompt, const QString& text) {
    if (!TypedComma(text)) return false;
    prompt.show(kCommaNotReadReason, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

}  // namespace

bool ShowTypedRefusal(UserPrompt& prompt, const QString& text, std::optional<InputLimit> limit) {
    return refuses_comma(prompt, text) || ShowValueRefusal(prompt, SpelledNumber(text), limit);
}

namespace {

// What an input method commits, or a key types, in full width reaches the field in half width: the
// field shows the number as it is read, and the edit stays the user's own (modified, undoable).
class HalfWidthInput : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            auto* e = static_cast<QInputMethodEvent*>(event);
            const QString half = HalfWidthNumberText(e->commitString());
            if (half == e->commitString()) return false;
            QInputMethodEvent converted(e->preeditString(), e->attributes());
            converted.setCommitString(half, e->replacementStart(), e->replacementLength());
            QCoreApplication::sendEvent(watched, &converted);
            event->setAccepted(converted.isAccepted());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* e = static_cast<QKeyEvent*>(event);
            const QString half = HalfWidthNumberText(e->text());
            if (half == e->text()) return false;
            QKeyEvent converted(e->type(), e->key(), e->modifiers(), half, e->isAutoRepeat(),
                                static_cast<quint16>(e->count()));
            QCoreApplication::sendEvent(watched, &converted);
            event->setAccepted(converted.isAccepted());
            return true;
        }
        return false;
    }
};

}  // namespace

void TakeHalfWidthNumbers(QLineEdit* box) {
    box->setInputMethodHints(box->inputMethodHints() | Qt::ImhFormattedNumbersOnly);
    box->installEventFilter(new HalfWidthInput(box));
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

QString FieldText(double value, const char* pattern) {
    return QString::fromStdString(format_field(value, pattern));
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

QString TypingLimitNote(int length) {
    return QStringLiteral("%1文字までしか入力できません。").arg(length);
}

void SelectAllText(QLineEdit* box) {
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void ReformatField(QLineEdit* box, const char* pattern) {
    // Typed: the number the field shows is the number it holds, so that the files, the engines and the
    // reports all take the one the user sees. Untouched since the program set it: every decimal kept,
    // so that a value read from a file is saved as it was read.
    const double value = ReadNumber(box);
    box->setText(box->isModified() ? FormatPattern(value, pattern) : FieldText(value, pattern));
    // Once the field is left its text shows from its start, the sign first, should it be longer than
    // the field.
    box->setCursorPosition(0);
}

namespace {
constexpr const char* kFieldLimitProperty = "kova_field_limit";
constexpr const char* kAcceptedTextProperty = "kova_accepted_text";
constexpr const char* kNumberLengthProperty = "kova_number_length";
constexpr const char* kTypingLimitedProperty = "kova_typing_limited";
constexpr const char* kPatternProperty = "kova_pattern";
}  // namespace

void SetFieldLimit(QLineEdit* box, InputLimit limit) {
    box->setProperty(kFieldLimitProperty, static_cast<int>(limit));
}

void SetFieldLimit(QLineEdit* box, std::optional<InputLimit> limit) {
    if (limit)
        SetFieldLimit(box, *limit);
    else
        box->setProperty(kFieldLimitProperty, QVariant());
}

bool RefuseFieldValue(QLineEdit* box, UserPrompt& prompt) {
    if (!box->property(kNumberLengthProperty).isValid()) return false;
    const QString half = HalfWidthNumberText(box->text());
    if (box->isModified() && half != box->text()) {
        // Replaced as the user's own edit, so that the number is still rounded as typed.
        box->selectAll();
        box->insert(half);
    }
    const QVariant limit_set = box->property(kFieldLimitProperty);
    std::optional<InputLimit> limit;
    if (limit_set.isValid()) limit = static_cast<InputLimit>(limit_set.toInt());
    // A typed number is judged as the field will hold it, rounded to its pattern (ReformatField): the
    // value the files and the engines will take.
    double value = SpelledNumber(box->text());
    const QString pattern = box->property(kPatternProperty).toString();
    if (box->isModified() && !pattern.isEmpty() && std::isfinite(value))
        value = ReadNumber(FormatPattern(value, pattern.toLatin1().constData()));
    if (!refuses_comma(prompt, box->text()) && !ShowValueRefusal(prompt, value, limit)) {
        // Taken: the text a later refusal gives back. A typed text already in the field's own form is
        // written back unchanged, which notes nothing of itself.
        box->setProperty(kAcceptedTextProperty, box->text());
        return false;
    }
    box->setText(box->property(kAcceptedTextProperty).toString());
    box->setCursorPosition(0);
    return true;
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

// The margin QLineEdit keeps between its contents and its text at each side.
constexpr int kLineEditTextMargin = 2;

// A text longer than the room (a number of more digits than the field is made for) scrolls: set by the
// program it shows from its start, its sign first, and the whole text stands in the field's tip. The
// room is known only once the field is laid out, which a field of a page not showing is not: the tip
// follows every change of the room.
void ShowWholeTextInTip(QLineEdit* box) {
    box->setToolTip(TextWidth(box, box->text()) > TextRoom(box) ? box->text() : QString());
}

// A text set by the program, not typed: what a refused value gives way to.
void NoteAcceptedText(QLineEdit* box) {
    if (!box->isModified()) box->setProperty(kAcceptedTextProperty, box->text());
}

// The cursor of a number field the user is not in stays at its start, so that a text longer than the
// field shows its sign whatever the room it gets later. QLineEdit puts the cursor at the end of every
// text the program sets, also of the text the field already holds, where it signals no change of the
// text (a page shown twice over): the cursor's own moves are watched, not the text's. A selection the
// program makes, and a drag over the field, place the cursor where the next text goes, and keep it.
class NumberFieldWatch : public QObject {
  public:
    explicit NumberFieldWatch(QLineEdit* box) : QObject(box), box_(box) {
        connect(box, &QLineEdit::cursorPositionChanged, this, &NumberFieldWatch::keep_start);
        keep_start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
            case QEvent::Resize:
                ShowWholeTextInTip(box_);
                break;
            case QEvent::DragEnter:
                // A drag the field refuses goes on elsewhere, and no leave comes.
                box_->event(event);
                dragged_over_ = event->isAccepted();
                return true;
            case QEvent::DragLeave:
                dragged_over_ = false;
                keep_start();
                break;
            case QEvent::Drop:
                // The field drops the text at the cursor it places, then the drag is over.
                box_->event(event);
                dragged_over_ = false;
                keep_start();
                return true;
            default:
                break;
        }
        return false;
    }

  private:
    void keep_start() {
        if (!dragged_over_ && !box_->hasFocus() && !box_->isModified() && !box_->hasSelectedText() &&
            box_->cursorPosition() != 0)
            box_->setCursorPosition(0);
    }

    QLineEdit* box_;
    bool dragged_over_ = false;
};

// The text with every digit made the widest digit of the font: the widest a number of that shape can be.
QString widest_digits(const QFontMetricsF& fm, const std::string& text) {
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(c);
    QString out = QString::fromStdString(text);
    for (QChar& c : out)
        if (c.isDigit()) c = widest;
    return out;
}

}  // namespace

QString LongestNumberText(const QFont& font, const NumberShape& shape) {
    const QFontMetricsF fm(font);
    QString longest;
    double longest_width = -1;
    auto consider = [&](const std::string& text) {
        const QString shown = widest_digits(fm, text);
        const double width = fm.horizontalAdvance(shown);
        if (width > longest_width) {
            longest = shown;
            longest_width = width;
        }
    };
    const int n = shape.length;
    // Every plain decimal of n characters: an optional sign, k integer digits, the decimals after a point.
    for (int sign = 0; sign <= 1; ++sign) {
        for (int k = 1; k <= n - sign; ++k) {
            const int decimals = n - sign - k - 1;
            std::string typed(sign ? "-" : "");
            typed.append(static_cast<std::size_t>(k), '9');
            if (decimals > 0) {
                typed += '.';
                typed.append(static_cast<std::size_t>(decimals), '9');
            }
            consider(typed);
            if (!shape.pattern.empty()) consider(format_pattern(leading_number(typed), shape.pattern));
        }
    }
    return longest;
}

int TextWidth(const QLineEdit* box, const QString& text) {
    // As the line edit lays the text out: its natural width, rounded.
    return static_cast<int>(std::lround(QFontMetricsF(box->font()).horizontalAdvance(text)));
}

int TextRoom(const QLineEdit* box) {
    // The panel option as the line edit makes it for its own painting.
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.rect = box->contentsRect();
    panel.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, box)
                               .marginsRemoved(box->textMargins());
    // One pixel for the cursor after the text: a text that fills the room exactly is scrolled.
    return contents.width() - 2 * kLineEditTextMargin - 1;
}

QFont NumberFieldFont() {
    return DesignFont("ＭＳ ゴシック", 9);
}

int SetNumberShape(QLineEdit* box, const NumberShape& shape) {
    const bool placed = box->property("twips_width").isValid();
    // A box of a layout keeps the height it had in the window's font, so that its rows stand as they did.
    if (!placed) box->setFixedHeight(box->sizeHint().height());
    box->setFont(NumberFieldFont());
    if (shape.typing_limited) {
        SetTypingMaxLength(box, shape.length);
    } else if (dynamic_cast<const TypingLengthValidator*>(box->validator())) {
        box->setValidator(nullptr);  // a limit the box was made with before it became a number field
    }
    if (!box->property(kNumberLengthProperty).isValid()) {
        NoteAcceptedText(box);
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            NoteAcceptedText(box);
            ShowWholeTextInTip(box);
        });
        box->installEventFilter(new NumberFieldWatch(box));
        TakeHalfWidthNumbers(box);
    }
    box->setProperty(kNumberLengthProperty, shape.length);
    box->setProperty(kTypingLimitedProperty, shape.typing_limited);
    box->setProperty(kPatternProperty, QString::fromStdString(shape.pattern));
    const int short_by = TextWidth(box, LongestNumberText(box->font(), shape)) - TextRoom(box);
    if (short_by <= 0) return 0;
    if (placed) {
        const TwipsRect r = TwipsOf(box);
        SetTwipsSize(box, r.width + short_by * kTwipsPerPixel, r.height);
    } else {
        box->setFixedWidth(box->width() + short_by);
    }
    return short_by;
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
