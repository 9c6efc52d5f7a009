#pragma once
// frmAbout, the version box: the program's title, its version text from "SYSVER.DAT" and a notice.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kova {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    frmAbout(const QString& sys_ver, QWidget* owner);

    QLabel* picIcon;
    std::array<QLabel*, 2> lblTitle{};
    QLabel* lblVersion;
    QLineEdit* Text1;
    QPushButton* cmdOK;

    void cmdOk_Click();
};

}  // namespace kova
