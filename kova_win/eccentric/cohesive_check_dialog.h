#pragma once
// Form8 "偏心傾斜荷重の検討" for a cohesive bearing layer: per load case it shows tanθ, |ε| and Bk/Co
// of the last run; the user picks the class of each from the three lists, which serve one case's row at
// a time, and the dialog shows a and b of those classes, Nc = a + b (which may be typed instead) and
// qa = Nc·Co/Fs + Σγh. OK writes the print description of each case.

#include <QDialog>
#include <array>
#include <optional>

#include "kova_win/design/design_data.h"
#include "kova_win/eccentric/cohesive_check.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/window_services.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kova {

class Form8 : public QDialog {
    Q_OBJECT
  public:
    // Loads at once (Form_Load). `values` is the check's memory, kept for the program's run. A
    // bearing-capacity safety factor of 0 in `design` is replaced by 1 there.
    Form8(DesignData& design, CohesiveCheckValues& values, WindowServices& services, QWidget* owner);

    // False when the loading closed the dialog (the eccentric-load data or the coefficient table could not
    // be read): it is not to be shown.
    bool StaysOpen() const { return stays_open_; }

    // Values of the 常時 block (tanθ, |ε|, Bk/Co) and of the 地震時 block.
    Label* lbl_1;
    Label* lbl_2;
    Label* lbl_3;
    Label* lbl_4;
    Label* lbl_5;
    Label* lbl_6;
    // Class fields: (0 to 2) 常時, (3 to 5) 地震時, each tanθ, |ε|, Bk/Co.
    std::array<QLineEdit*, 6> txt_1{};
    // The class lists, over the class fields of the case they serve.
    QComboBox* cb1;
    QComboBox* cb2;
    QComboBox* cb3;
    // By case.
    std::array<Label*, 2> lbl_a{};
    std::array<Label*, 2> lbl_b{};
    std::array<QLineEdit*, 2> txt_2{};
    std::array<Label*, 2> lbl_q{};
    // Says which cases' base carries no check; empty while each does.
    QLabel* lbl_note;
    QPushButton* Command2;
    QPushButton* Command1;

    void cb1_Click() { ShowSelectedClasses(); }
    void cb2_Click() { ShowSelectedClasses(); }
    void cb3_Click() { ShowSelectedClasses(); }
    void ShowCoefficients(int t, int e, int j);
    void txt_1_GotFocus(int index);
    void txt_2_Change(int index);
    void txt_2_LostFocus(int index);
    void Command2_Click();
    void Command1_Click() { reject(); }

  private:
    void Form_Load();
    void ShowSelectedClasses();
    void PlaceLists(int c);
    // False when the user, shown the classes on the unsafe side of their values, chose not to write.
    bool ClassesAccepted();
    // Writes the report of each computed case; false (after its box) when a file could not be written.
    bool WriteCheckReport();

    DesignData& design_;
    CohesiveCheckValues& values_;
    WindowServices& services_;
    FocusHandlers* focus_;
    bool stays_open_ = true;
    bool data_read_ = false;
    // By case: the classes Nc was taken from, none while it is typed.
    std::array<std::optional<std::array<int, 3>>, 2> classes_{};
    // classes_ as they stood with the Nc the box last took: a refused Nc gives them back with the text.
    std::array<std::optional<std::array<int, 3>>, 2> classes_taken_{};
    bool showing_coefficients_ = false;
};

}  // namespace kova
