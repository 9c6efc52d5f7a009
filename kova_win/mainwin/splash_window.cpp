/*
 * Builds the start-up splash: a frameless, always-on-top widget of fixed size, centred on the
 * primary screen. It paints a background picture under two white, centred labels for the version
 * and the application title. The widget is not deleted on close, so a caller can keep it on the
 * stack. Any key press closes it.
 */
#include "kova_win/mainwin/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/design_fonts.h"
#include "kova_win/mainwin/program_pictures.h"

namespace kova {
namespace {

QLabel* white_label(const QString& text, const QFont& font, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

}  // namespace

frmSplash::frmSplash(const QString& sys_ver)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose, false);
    // 4800 by 3000 twips, converted to pixels through kTwipsPerPixel.
    setFixedSize(4800 / kTwipsPerPixel, 3000 / kTwipsPerPixel);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move((s->size().width() - width()) / 2, (s->size().height() - height()) / 2);
    setFocusPolicy(Qt::StrongFocus);

    lblVersion =
        white_label(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + sys_ver, DesignFont("ＭＳ Ｐゴシック", 12, true), this);
    lblVersion->setObjectName("lblVersion");
    SetTwips(lblVersion, {3000, 1665, 1545, 240});
    lblVersion->adjustSize();
    // Sized to its text about the centre of its place, and kept inside the window.
    const int left = (3000 + 1545 / 2) / kTwipsPerPixel - lblVersion->width() / 2;
    // The left edge is clamped between 0 and 4 pixels short of the right edge, so a long version
    // string stays inside the window.
    lblVersion->move(std::max(0, std::min(left, width() - lblVersion->width() - 4)), 1665 / kTwipsPerPixel);

    lblProductName = white_label(QString::fromUtf8(kApplicationTitle),
                                 DesignFont("ＭＳ Ｐゴシック", 18, true, true), this);
    lblProductName->setObjectName("lblProductName");
    lblProductName->adjustSize();
    // Centred on the middle of a 3780-twip place that starts at 510, and set 810 twips from the
    // top; unlike the version label, it is not clamped.
    lblProductName->move((510 + 3780 / 2) / kTwipsPerPixel - lblProductName->width() / 2,
                         810 / kTwipsPerPixel);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintSplashBackground(p, rect());
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    close();
}

}  // namespace kova
