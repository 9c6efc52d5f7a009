#pragma once
// Form3 "カスタマイズ": edits the custom data of the installation, "DUZ_DAT.CST" in the program folder.
// It loads the file when it is created and writes it when it is left by one of its buttons; closing it
// by its frame writes nothing. OK and Help keep what was typed; Help then opens the program's help
// file, or says that the program folder has none.

#include <QDialog>
#include <array>

#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"
#include "kova_win/forms/help_viewer.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace kova {

class Form3 : public QDialog {
    Q_OBJECT
  public:
    Form3(DesignData& design, UserPrompt& prompt, HelpViewer& help, QWidget* parent = nullptr);

    // Text boxes by their index; there is no (5).
    std::array<QLineEdit*, 8> txt_gm1{};
    QCheckBox* Check1;  // never shown, always unchecked
    QCheckBox* Check3;
    QCheckBox* Check4;
    QGroupBox* Frame2;
    QRadioButton* Option9;
    QRadioButton* Option10;
    QRadioButton* Option8;
    QGroupBox* Frame8;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option1;
    std::array<QGroupBox*, 2> fra_ogm3{};     // (1) used
    std::array<QRadioButton*, 4> opt_ogm3{};  // (2), (3) used
    std::array<QGroupBox*, 4> fra_ogm1{};     // (0), (2), (3) used
    std::array<QRadioButton*, 6> opt_ogm1{};  // (2) to (5) used
    QGroupBox* Frame1;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option2;
    QRadioButton* Option5;
    std::array<QPushButton*, 3> cmd_ogm{};
    QStatusBar* stv_opt;
    QLabel* stv_opt_panel1;

  public slots:
    void cmd_ogm_Click(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void Check3_Click();
    void txt_gm1_GotFocus(int index);
    void txt_gm1_LostFocus(int index);
    void StoreControls();

    DesignData& design_;
    UserPrompt& prompt_;
    HelpViewer& help_;
    bool loaded_ = false;  // the file was read whole
};

}  // namespace kova
