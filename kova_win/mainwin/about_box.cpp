/*
 * Builds the version box: a fixed-size dialog with the program icon, two title lines, the version
 * text it is given and a read-only notice line, closed by an OK button that accepts it. Every
 * place and size is written in twips and turned into pixels through kTwipsPerPixel, either
 * directly or through SetTwips.
 */
#include "kova_win/mainwin/about_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/design_fonts.h"
#include "kova_win/mainwin/program_pictures.h"

namespace kova {

frmAbout::frmAbout(const QString& sys_ver, QWidget* owner) : QDialog(owner) {
    setObjectName("frmAbout");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    // The box's fixed size and its place on the screen are both given in twips, like every control
    // below.
    setFixedSize(4815 / kTwipsPerPixel, 2655 / kTwipsPerPixel);
    move(4485 / kTwipsPerPixel, 2940 / kTwipsPerPixel);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(ProgramIcon().pixmap(36, 36));
    SetTwips(picIcon, {240, 180, 540, 540});

    lblTitle[0] = new QLabel(QStringLiteral("ミルドア処理システム－係船岸"), this);
    lblTitle[0]->setObjectName("lblTitle(0)");
    lblTitle[0]->setFont(DesignFont("ＭＳ Ｐゴシック", 11.25, true));
    // The first title is sized to its own text by adjustSize and then only moved, so its width
    // follows its font and not a twips box.
    lblTitle[0]->adjustSize();
    lblTitle[0]->move(1080 / kTwipsPerPixel, 360 / kTwipsPerPixel);

    lblTitle[1] = new QLabel(QStringLiteral("for Windows"), this);
    lblTitle[1]->setObjectName("lblTitle(1)");
    lblTitle[1]->setFont(DesignFont("Impact", 11.25));
    SetTwips(lblTitle[1], {2040, 660, 1305, 285});

    lblVersion = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + sys_ver, this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setFont(DesignFont("ＭＳ ゴシック", 9.75));
    SetTwips(lblVersion, {780, 1050, 3225, 225});

    // The notice is a frameless, read-only line edit that takes no focus, painted with the
    // window's background so that it reads like a label.
    Text1 = new QLineEdit(QStringLiteral("KOVA プロジェクト"), this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setFont(DesignFont("ＭＳ Ｐゴシック", 11.25));
    Text1->setStyleSheet(QStringLiteral("background: palette(window);"));
    SetTwips(Text1, {300, 1770, 4275, 270});
    // Putting the cursor at 0 keeps the start of the notice in view if the text is wider than its
    // 4275-twip box.
    Text1->setCursorPosition(0);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    SetTwips(cmdOK, {2760, 2160, 1310, 405});
    // A click runs cmdOk_Click, whose accept ends the modal run with QDialog::Accepted.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void frmAbout::cmdOk_Click() {
    accept();
}

}  // namespace kova
