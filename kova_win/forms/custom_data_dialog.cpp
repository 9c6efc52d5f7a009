/*
 * Builds the fixed-size custom data dialog: seven number fields, check boxes and groups of option
 * buttons, with a status bar panel for hints. The constructor lays the controls out and then calls
 * Form_Load, which reads the custom data file into design_.cst_value and shows it in the controls.
 * Focus events on the fields reach eventFilter, which selects the text and shows a hint on entry,
 * and refuses and reformats the value on leaving. A button click stores the controls into
 * design_.cst_value for OK or Help, writes the file when values were stored or the file loaded
 * whole, and closes the dialog.
 */
#include "kova_win/forms/custom_data_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <string>

#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_numbers.h"
#include "kova_win/forms/controls.h"

namespace kova {
namespace {

// The same pattern that SetNumberShape gives every field in the constructor, so loaded and retyped
// values look alike.
QString field_text(double value) {
    return FieldText(value, "###0.000");
}

// Makes the button of `value` chosen; with no button for it none is.
void choose(std::initializer_list<QRadioButton*> buttons, int value) {
    // The list's order gives each button its value. For example, value 2 with {Option9, Option8,
    // Option10} checks Option10. A negative value, or one past the end, checks nothing.
    int k = 0;
    for (QRadioButton* b : buttons) {
        if (k++ == value) b->setChecked(true);
    }
}

// The index of the chosen button, or `none`.
int chosen(std::initializer_list<QRadioButton*> buttons, int none) {
    // The first checked button wins. When none is checked, StoreControls passes the old value as
    // `none`, so it is kept.
    int k = 0;
    for (QRadioButton* b : buttons) {
        if (b->isChecked()) return k;
        ++k;
    }
    return none;
}

// Buttons made for one frame share that parent, so Qt's auto-exclusivity lets only one of them be
// checked at a time.
QRadioButton* radio(const QString& text, const char* name, QGroupBox* frame, QLayout* layout) {
    auto* b = new QRadioButton(text, frame);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

// The parent may be another frame, as with the two water-level frames inside fra_ogm1[0].
QGroupBox* frame(const QString& title, const char* name, QWidget* parent) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    return f;
}

// The dialog keeps its fixed size: rows of option buttons sit close together.
template <class Layout>
Layout* compact(Layout* layout) {
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

Form3::Form3(DesignData& design, UserPrompt& prompt, HelpViewer& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      design_(design),
      prompt_(prompt),
      help_(help) {
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("カスタマイズ"));

    // Index 5 is skipped, so txt_gm1[5] stays null. Each field's focus events go to
    // Form3::eventFilter.
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {
        txt_gm1[i] = new QLineEdit(this);
        txt_gm1[i]->setObjectName(QStringLiteral("txt_gm1(%1)").arg(i));
        txt_gm1[i]->setAlignment(Qt::AlignRight);
        txt_gm1[i]->setFixedWidth(80);
        SetNumberShape(txt_gm1[i], {kNumberRoomLength, "###0.000"});
        txt_gm1[i]->installEventFilter(this);
    }

    // Left column: the angles; right column: the coefficients and lengths.
    auto* left = new QGridLayout;
    left->addWidget(new QLabel(QStringLiteral("壁面摩擦角 δ(度)"), this), 0, 0, 1, 2);
    left->addWidget(txt_gm1[2], 0, 2);
    left->addWidget(new QLabel(QStringLiteral("粘性土崩壊角 ζ(度)"), this), 1, 0, 1, 3);
    left->addWidget(new QLabel(QStringLiteral("常時"), this), 2, 1);
    left->addWidget(txt_gm1[3], 2, 2);
    left->addWidget(new QLabel(QStringLiteral("地震時"), this), 3, 1);
    left->addWidget(txt_gm1[4], 3, 2);
    // An empty narrow first column indents the two case labels under the angle heading that spans
    // the row above.
    left->setColumnMinimumWidth(0, 16);
    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("圧密平衡係数 Kc"), this), 0, 0);
    right->addWidget(txt_gm1[6], 0, 1);
    right->addWidget(new QLabel(QStringLiteral("静止土圧係数 K0"), this), 1, 0);
    right->addWidget(txt_gm1[7], 1, 1);
    right->addWidget(new QLabel(QStringLiteral("地表面形状ダミー長さ（ｍ）"), this), 2, 0);
    right->addWidget(txt_gm1[0], 2, 1);
    right->addWidget(new QLabel(QStringLiteral("抜け出しの検討ピッチ（ｍ）"), this), 3, 0);
    right->addWidget(txt_gm1[1], 3, 1);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addStretch();
    fields->addLayout(right);

    // Check1 is hidden and never added to a layout, and nothing here checks it. It is read only as
    // StoreControls' fallback for ToeRestraintOption.
    Check1 = new QCheckBox(QStringLiteral("着底部における改良体端部の側方拘束圧を考慮する"), this);
    Check1->setObjectName("Check1");
    Check1->hide();
    Check3 =
        new QCheckBox(QStringLiteral("背面土の鉛直力（側面付着力・主働土圧の鉛直成分）を考慮する"), this);
    Check3->setObjectName("Check3");
    Check4 = new QCheckBox(QStringLiteral("受働土圧の鉛直成分を考慮する"), this);
    Check4->setObjectName("Check4");
    connect(Check3, &QCheckBox::toggled, this, &Form3::Check3_Click);
    auto* check4_row = new QHBoxLayout;
    // Indents Check4 under Check3, which enables it.
    check4_row->addSpacing(20);
    check4_row->addWidget(Check4);

    Frame2 = frame(QStringLiteral("改良体の端趾圧の検討において"), "Frame2", this);
    auto* frame2 = compact(new QVBoxLayout(Frame2));
    // The shown order is Option9, Option10, Option8, but Form_Load and StoreControls index this
    // group as {Option9, Option8, Option10}.
    Option9 = radio(QStringLiteral("着底部における改良体端部の側方拘束圧を考慮する Ｐ＝静止土圧"), "Option9",
                    Frame2, frame2);
    Option10 = radio(QStringLiteral("着底部における改良体端部の側方拘束圧を考慮する Ｐ＝受働土圧強度"),
                     "Option10", Frame2, frame2);
    Option8 = radio(QStringLiteral("側方拘束圧を考慮しない"), "Option8", Frame2, frame2);

    Frame8 = frame(QStringLiteral("荷重計算方法"), "Frame8", this);
    auto* frame8 = compact(new QVBoxLayout(Frame8));
    Option6 = radio(QStringLiteral("海底面における崩壊角より上載荷重を算出し、全土層の上載荷重とする"),
                    "Option6", Frame8, frame8);
    Option7 = radio(QStringLiteral("各土層毎の崩壊角より上載荷重を算出"), "Option7", Frame8, frame8);
    Option1 = radio(QStringLiteral("改良体底面における崩壊角より上載荷重を算出し、全土層の上載荷重とする"),
                    "Option1", Frame8, frame8);

    fra_ogm3[1] = frame(QStringLiteral("設計震度、見かけの震度の丸め方法"), "fra_ogm3(1)", this);
    auto* rounding = compact(new QHBoxLayout(fra_ogm3[1]));
    opt_ogm3[2] = radio(QStringLiteral("四捨五入"), "opt_ogm3(2)", fra_ogm3[1], rounding);
    opt_ogm3[3] = radio(QStringLiteral("二捨三入、七捨八入"), "opt_ogm3(3)", fra_ogm3[1], rounding);
    // Replaces compact's zero spacing for this single row, and the stretch keeps both buttons at
    // the left.
    rounding->setSpacing(24);
    rounding->addStretch();

    fra_ogm1[0] = frame(QStringLiteral("見かけの震度を二建の式で計算する場合"), "fra_ogm1(0)", this);
    fra_ogm1[2] = frame(QStringLiteral("残留水位位置"), "fra_ogm1(2)", fra_ogm1[0]);
    auto* residual = compact(new QVBoxLayout(fra_ogm1[2]));
    opt_ogm1[2] = radio(QStringLiteral("実残留水位を使用"), "opt_ogm1(2)", fra_ogm1[2], residual);
    opt_ogm1[3] =
        radio(QStringLiteral("地表面天場位置を残留水位位置として使用"), "opt_ogm1(3)", fra_ogm1[2], residual);
    fra_ogm1[3] = frame(QStringLiteral("前面水位位置"), "fra_ogm1(3)", fra_ogm1[0]);
    auto* front = compact(new QVBoxLayout(fra_ogm1[3]));
    opt_ogm1[4] =
        radio(QStringLiteral("Ｌ．Ｗ．Ｌ．位置を前面水位として使用"), "opt_ogm1(4)", fra_ogm1[3], front);
    opt_ogm1[5] = radio(QStringLiteral("海底面位置を前面水位として使用"), "opt_ogm1(5)", fra_ogm1[3], front);
    // Places the two inner frames side by side. They are separate parents, so each is its own
    // exclusive pair.
    auto* niken = compact(new QHBoxLayout(fra_ogm1[0]));
    niken->setSpacing(6);
    niken->addWidget(fra_ogm1[2]);
    niken->addWidget(fra_ogm1[3]);

    Frame1 = frame(QStringLiteral("粘性土の土圧強度を求める時、ルート内がマイナス値の場合"), "Frame1", this);
    auto* frame1 = compact(new QGridLayout(Frame1));
    // Made without radio() because the grid places them at chosen cells. Sharing Frame1 as parent
    // still makes the four exclusive.
    Option3 = new QRadioButton(QStringLiteral("カスタマイズで指定した崩壊角を用いて計算する"), Frame1);
    Option3->setObjectName("Option3");
    Option4 = new QRadioButton(QStringLiteral("常時の土圧式で計算する"), Frame1);
    Option4->setObjectName("Option4");
    Option2 = new QRadioButton(QStringLiteral("岡部の式で計算する"), Frame1);
    Option2->setObjectName("Option2");
    Option5 = new QRadioButton(QStringLiteral("Σγｈ＋ｗで計算する"), Frame1);
    Option5->setObjectName("Option5");
    frame1->addWidget(Option3, 0, 0, 1, 2);
    frame1->addWidget(Option4, 1, 0);
    frame1->addWidget(Option2, 1, 1);
    frame1->addWidget(Option5, 2, 0);

    // cmd_ogm_Click relies on this order: 0 is OK, 1 is Cancel, 2 is Help.
    const char* captions[] = {"OK", "ｷｬﾝｾﾙ", "ﾍﾙﾌﾟ"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmd_ogm[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmd_ogm[i]->setObjectName(QStringLiteral("cmd_ogm(%1)").arg(i));
        // No button becomes the default, so Enter in a field does not close the dialog.
        cmd_ogm[i]->setAutoDefault(false);
        connect(cmd_ogm[i], &QPushButton::clicked, this, [this, i] { cmd_ogm_Click(i); });
        buttons->addWidget(cmd_ogm[i]);
    }

    stv_opt = new QStatusBar(this);
    stv_opt->setObjectName("stv_opt");
    // The panel's stretch of 1 lets it take the whole width for the focus hints.
    stv_opt->setSizeGripEnabled(false);
    stv_opt_panel1 = new QLabel(stv_opt);
    stv_opt->addWidget(stv_opt_panel1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 6, 9, 0);
    layout->setSpacing(4);
    layout->addLayout(fields);
    layout->addWidget(Check3);
    layout->addLayout(check4_row);
    layout->addWidget(Frame2);
    layout->addWidget(Frame8);
    layout->addWidget(fra_ogm3[1]);
    layout->addWidget(fra_ogm1[0]);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->addWidget(stv_opt);

    // The layout's minimum wins where it is larger. For example, a hint of 560×600 gives 560×649.
    setFixedSize(QSize(535, 649).expandedTo(minimumSizeHint()));
    // Called last, because it fills controls that must already exist.
    Form_Load();
}

void Form3::Form_Load() {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    const std::filesystem::path file = std::filesystem::path(design_.app_path) / kCustomDataFileName;
    std::string refusal;
    // Reads straight into design_.cst_value. loaded_ is true only for a whole read, and refusal
    // receives the reason for a failed one.
    loaded_ = ReadCustomDataFile(file, design_.cst_value, &refusal);
    // A file that does not read shows what it held up to its damage, and the installed values from there
    // on, so that OK writes a whole file of sensible values rather than zeros.
    CustomData c = InstalledCustomData();
    if (loaded_) {
        c = design_.cst_value;
    } else {
        ReadCustomDataFile(file, c);
        prompt_.show(refusal + "\n" + kCustomDataShownInstead, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    }

    txt_gm1[2]->setText(field_text(c.WallFrictionAngle));
    txt_gm1[3]->setText(field_text(c.ClayCollapseAngle[kNormalCase]));
    txt_gm1[4]->setText(field_text(c.ClayCollapseAngle[kSeismicCase]));
    txt_gm1[6]->setText(field_text(c.ConsolidationCoefficient));
    txt_gm1[7]->setText(field_text(c.RestPressureCoefficient));
    txt_gm1[0]->setText(field_text(c.GroundDummyLength));
    txt_gm1[1]->setText(field_text(c.PullOutPitch));

    choose({Option3, Option4, Option2, Option5}, c.ClayNegativeRootOption);
    // Value 1 checks Option8 and value 2 checks Option10, which differs from their order on
    // screen.
    choose({Option9, Option8, Option10}, c.ToeRestraintOption);
    choose({Option6, Option7, Option1}, c.SurchargeLoadMethod);
    choose({opt_ogm3[2], opt_ogm3[3]}, c.SeismicRoundingMethod);
    choose({opt_ogm1[2], opt_ogm1[3]}, c.NikenResidualWaterOption);
    choose({opt_ogm1[4], opt_ogm1[5]}, c.NikenFrontWaterOption);

    // The file stores 0 for checked. StoreControls writes the same encoding back.
    Check3->setChecked(c.BackfillVerticalOption == 0);
    Check4->setChecked(c.PassiveVerticalOption == 0);
    // setChecked emits toggled only on a change, so a Check3 left unchecked would otherwise leave
    // Check4 enabled.
    Check3_Click();
}

void Form3::Check3_Click() {
    Check4->setEnabled(Check3->isChecked());
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    // A menu or another window (a refusal's box among them) takes the focus only for a while: the field
    // keeps its edit until the focus really leaves it.
    const bool passing = event->type() == QEvent::FocusOut &&
                         (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
                          static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason);
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && !passing) {
        // The null txt_gm1[5] never equals watched, so only the seven real fields match.
        for (int i = 0; i < static_cast<int>(txt_gm1.size()); ++i) {
            if (txt_gm1[i] != watched) continue;
            if (event->type() == QEvent::FocusIn)
                txt_gm1_GotFocus(i);
            else
                txt_gm1_LostFocus(i);
        }
    }
    // The event is not consumed, so the field still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

void Form3::txt_gm1_GotFocus(int index) {
    QLineEdit* edit = txt_gm1[index];
    edit->selectAll();
    // A mouse click that gave the focus would place the cursor after this; select again once it has.
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    // Only fields 3 and 4 have a hint. Leaving any field clears the panel.
    if (index == 3) stv_opt_panel1->setText(QStringLiteral("常時における粘性土の崩壊角"));
    if (index == 4)
        stv_opt_panel1->setText(
            QStringLiteral("崩壊角を求める式でルート内がマイナス値になった場合に使用する崩壊角"));
}

void Form3::txt_gm1_LostFocus(int index) {
    // Refused as in every number field: the custom data file's readers refuse what is refused here.
    RefuseFieldValue(txt_gm1[index], prompt_);
    // Rewrites the text in the field pattern, so what was typed reads back as it will be stored.
    txt_gm1[index]->setText(field_text(ReadNumber(txt_gm1[index]->text())));
    stv_opt_panel1->clear();
}

// Writes into design_.cst_value itself, so Help's store stays in the design even though Help
// closes as Rejected.
void Form3::StoreControls() {
    CustomData& c = design_.cst_value;
    c.WallFrictionAngle = ReadNumber(txt_gm1[2]->text());
    c.ClayCollapseAngle[kNormalCase] = ReadNumber(txt_gm1[3]->text());
    c.ClayCollapseAngle[kSeismicCase] = ReadNumber(txt_gm1[4]->text());
    c.ConsolidationCoefficient = ReadNumber(txt_gm1[6]->text());
    c.RestPressureCoefficient = ReadNumber(txt_gm1[7]->text());
    c.GroundDummyLength = ReadNumber(txt_gm1[0]->text());
    c.PullOutPitch = ReadNumber(txt_gm1[1]->text());

    // A value that no button stands for stays as the file had it.
    c.ClayNegativeRootOption = chosen({Option3, Option4, Option2, Option5}, c.ClayNegativeRootOption);
    // When no button is checked, the fallback follows Check1, which stays unchecked here, so the
    // value becomes 1.
    c.ToeRestraintOption = chosen({Option9, Option8, Option10}, Check1->isChecked() ? 0 : 1);
    c.BackfillVerticalOption = Check3->isChecked() ? 0 : 1;
    c.PassiveVerticalOption = Check4->isChecked() ? 0 : 1;
    c.SurchargeLoadMethod = chosen({Option6, Option7, Option1}, c.SurchargeLoadMethod);
    // Only two buttons exist, so any other value stored becomes 1. For example, a file value of 5
    // checks neither button in Form_Load, and OK writes 1.
    c.SeismicRoundingMethod = opt_ogm3[2]->isChecked() ? 0 : 1;
    c.NikenResidualWaterOption = opt_ogm1[2]->isChecked() ? 0 : 1;
    c.NikenFrontWaterOption = opt_ogm1[4]->isChecked() ? 0 : 1;
}

void Form3::cmd_ogm_Click(int index) {
    // Help closes the dialog as OK does, so it keeps what the user typed as OK does.
    const bool stores = index == 0 || index == 2;
    if (stores) StoreControls();
    // Help opens before the file is written and the dialog closes.
    if (index == 2) ShowHelpContents(help_, prompt_, QString::fromStdString(design_.app_path), this);

    // A file that did not load is written back only with the fields stored: Cancel would replace it
    // with whatever part of it was read.
    if (stores || loaded_) {
        if (!WriteCustomDataFile(std::filesystem::path(design_.app_path) / kCustomDataFileName,
                                 design_.cst_value))
            prompt_.show(kCustomDataWriteError, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    }
    // Only OK reports Accepted. Help stores and writes like OK but closes as Rejected.
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace kova
