#pragma once
// data_Dialog: asks which tide case of an imported gravity quay wall design to adopt when the design
// holds results of both.

#include <QDialog>
#include <array>

#include "kova_win/design/quay_wall_import.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kova {

class data_Dialog : public QDialog {
    Q_OBJECT
  public:
    // quay_case changes only when OK is pressed: 2 for H.W.L., otherwise 1.
    data_Dialog(int& quay_case, QWidget* parent = nullptr);

    QLabel* Label1;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> Option1;  // (0) H.W.L., (1) L.W.L.
    QPushButton* OKButton;

  private slots:
    void OKButton_Click();

  private:
    int& quay_case_;
};

class DialogRunner;

// The import's question, shown modally over owner through the program's dialog runner.
TideCaseDialog MakeTideCaseDialog(DialogRunner& dialogs, QWidget* owner);

}  // namespace kova
