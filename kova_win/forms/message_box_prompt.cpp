#include "kova_win/forms/message_box_prompt.h"

#include <QMessageBox>
#include <QString>

namespace kova {
namespace {

QString from_utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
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
