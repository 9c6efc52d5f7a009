/*
 * Builds the fixed-size modal dialog that asks which tide case of the quay results to load, and
 * returns the choice through the caller's int. The int is written only when OK is pressed, so a
 * dialog closed otherwise leaves it as set. MakeTideCaseDialog wraps the dialog in a callable run
 * through the DialogRunner.
 */
#include "kova_win/forms/tide_case_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kova_win/forms/window_services.h"

namespace kova {

data_Dialog::data_Dialog(int& quay_case, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      quay_case_(quay_case) {
    setObjectName("data_Dialog");
    setWindowTitle(QStringLiteral("重力式係船岸データの読込み"));

    Label1 =
        new QLabel(QStringLiteral("H.W.L/L.W.Lの検討結果があります。どちらか一方を選択して下さい。"), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    Frame1 = new QGroupBox(QStringLiteral("採用する検討結果"), this);
    Frame1->setObjectName("Frame1");
    Option1[0] = new QRadioButton(QStringLiteral("H.W.Lの検討"), Frame1);
    Option1[0]->setObjectName("Option1(0)");
    Option1[1] = new QRadioButton(QStringLiteral("L.W.Lの検討"), Frame1);
    Option1[1]->setObjectName("Option1(1)");
    // L.W.L starts checked, so OK without a change gives 1.
    Option1[1]->setChecked(true);
    auto* frame_layout = new QVBoxLayout(Frame1);
    frame_layout->addWidget(Option1[0]);
    frame_layout->addWidget(Option1[1]);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &data_Dialog::OKButton_Click);

    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame1, 1);
    lower->addWidget(OKButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(lower);

    // At least 402 by 195, grown to the layout's minimum so that no text is cut.
    setFixedSize(QSize(402, 195).expandedTo(minimumSizeHint()));
}

void data_Dialog::OKButton_Click() {
    // The radio buttons share Frame1 and so exclude each other: H.W.L gives 2, L.W.L 1.
    quay_case_ = Option1[0]->isChecked() ? 2 : 1;
    accept();
}

TideCaseDialog MakeTideCaseDialog(DialogRunner& dialogs, QWidget* owner) {
    // The runner is captured by reference and must outlive the returned callable.
    return [&dialogs, owner](int& quay_case) {
        data_Dialog dialog(quay_case, owner);
        dialogs.exec(dialog);
    };
}

}  // namespace kova
