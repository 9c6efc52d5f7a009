#include "kova_win/forms/message_box_prompt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace kova {
namespace {

QString from_utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Where a Japanese line may be broken without cutting a word: after the end of a sentence or clause, or
// at a blank.
bool ends_a_phrase(QChar c) {
    return c == QChar(0x3002) || c == QChar(0x3001) || c == QChar(0xFF0C) || c == QChar(0xFF0E) ||
           c == QChar(0xFF61) || c == QChar(0xFF64) || c == QChar(0x3000) || c == QLatin1Char(' ');
}

// A line wider than the room, broken after the last phrase end that still fits (or the first one, when
// none does); a line without one stays whole.
QStringList broken_between_phrases(const QString& line, const QFontMetrics& fm, int room) {
    QStringList out;
    QString rest = line;
    while (fm.horizontalAdvance(rest) > room) {
        int cut = -1;
        for (int i = 0; i + 1 < rest.size(); ++i) {
            if (!ends_a_phrase(rest[i])) continue;
            if (cut >= 0 && fm.horizontalAdvance(rest.left(i + 1)) > room) break;
            cut = i + 1;
        }
        if (cut < 0) break;
        out << rest.left(cut);
        rest = rest.mid(cut);
    }
    out << rest;
    return out;
}

QMessageBox::Icon icon_of(unsigned style) {
    switch (style & MB_ICON_MASK) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void KeepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || box.textFormat() == Qt::RichText) return;
    box.ensurePolished();  // the label's font as it will be shown
    const QFontMetrics fm(label->font());
    // Qt's box grows to at most this width (less its icon and margins), and then wraps anywhere.
    const QScreen* screen = box.screen();
    const int screen_width = screen ? screen->availableGeometry().width() : 1024;
    const int room = (screen_width <= 1024 ? screen_width : std::min(screen_width - 480, 1000)) - 160;
    QStringList lines;
    for (const QString& line : box.text().split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))))
        lines << broken_between_phrases(line, fm, room);
    const QString text = lines.join(QLatin1Char('\n'));
    if (text != box.text()) box.setText(text);
    // Qt's box wraps a line longer than about half a screen wherever a Japanese text allows it, inside a
    // word as well; a label as wide as its longest line never needs to.
    label->setWordWrap(false);
    label->setMinimumWidth(label->sizeHint().width());
}

int MessageBoxPrompt::show(std::string_view text, std::string_view title, unsigned style) {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton second = QMessageBox::NoButton;
    switch (style & MB_BUTTON_MASK) {
        case MB_OKCANCEL:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            second = QMessageBox::Cancel;
            break;
        case MB_YESNOCANCEL:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = QMessageBox::Yes;
            second = QMessageBox::No;
            break;
        case MB_YESNO:
            buttons = QMessageBox::Yes | QMessageBox::No;
            first = QMessageBox::Yes;
            second = QMessageBox::No;
            break;
        default:
            buttons = QMessageBox::Ok;
            break;
    }
    QMessageBox box(icon_of(style), from_utf8(title), from_utf8(text), buttons, owner_);
    box.setDefaultButton((style & MB_DEFBUTTON2) && second != QMessageBox::NoButton ? second : first);
    KeepLinesWhole(box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Ok:
            return IDOK;
        default:
            // Closed without a button: the box's escape answer.
            if (buttons & QMessageBox::Cancel) return IDCANCEL;
            return (buttons & QMessageBox::Ok) ? IDOK : IDNO;
    }
}

}  // namespace kova
