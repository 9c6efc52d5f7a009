#pragma once
// Form7 "偏心傾斜荷重の検討" for a sandy bearing layer: per load case it shows tanθ = H/V and
// |ε| = 2e/B of the last run, reads N from the chart of the φ chosen for the row (N may be typed
// instead), and shows the safety factor F = qa/(V/B) beside the design safety factor the user gives.
// OK writes the print description and the chart figure of each case.

#include <QDialog>
#include <array>
#include <optional>

#include "kova_win/design/design_data.h"
#include "kova_win/eccentric/check_dialog_cells.h"
#include "kova_win/eccentric/sandy_check.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/window_services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kova {

class Form7 : public QDialog {
    Q_OBJECT
  public:
    // Loads at once (Form_Load). `values` is the check's memory, kept for the program's run.
    Form7(const DesignData& design, SandyCheckValues& values, WindowServices& services, QWidget* owner);

    // False when the loading closed the dialog (the eccentric-load data or a chart could not be read): it
    // is not to be shown.
    bool StaysOpen() const { return stays_open_; }

    // 常時 row: tanθ, |ε|, φ, N, F, design safety factor; 地震時 row likewise.
    Label* lbl_1;
    Label* lbl_3;
    QComboBox* cb_1;
    QLineEdit* txt_N1;
    Label* lbl_5;
    QLineEdit* txt_f1;
    Label* lbl_2;
    Label* lbl_4;
    QComboBox* cb_2;
    QLineEdit* txt_N2;
    Label* lbl_6;
    QLineEdit* txt_f2;
    // Says which rows' points lie outside the chart of their φ; empty while none does.
    QLabel* lbl_note;
    QPushButton* cmd_ok;
    QPushButton* Command1;

    void cb_1_Click() { PhiChosen(0); }
    void cb_2_Click() { PhiChosen(1); }
    void txt_N1_Change() { NChanged(0); }
    void txt_N2_Change() { NChanged(1); }
    void txt_N1_LostFocus() { NLeft(txt_N1); }
    void txt_N2_LostFocus() { NLeft(txt_N2); }
    void txt_f1_LostFocus() { FactorLeft(txt_f1); }
    void txt_f2_LostFocus() { FactorLeft(txt_f2); }
    void cmd_ok_Click();
    void Command1_Click() { reject(); }

  private:
    void Form_Load();
    void PhiChosen(int c);
    void NChanged(int c);
    void NLeft(QLineEdit* box);
    void FactorLeft(QLineEdit* box);
    void ShowOutsideNote();
    // Writes the report of each computed case; false (after its box) when a file could not be written.
    bool WriteCheckReport();

    const DesignData& design_;
    SandyCheckValues& values_;
    WindowServices& services_;
    FocusHandlers* focus_;
    bool stays_open_ = true;
    bool data_read_ = false;
    // By case: tanθ and |ε| as their labels' pattern gives them, also where a label has no room to show
    // the whole number; none on a row that shows none.
    std::array<std::optional<double>, 2> tan_{};
    std::array<std::optional<double>, 2> eps_{};
    // By case: the point lies outside the chart of the row's φ; N was typed since the chart was read.
    std::array<bool, 2> outside_{};
    std::array<bool, 2> typed_{};
    // typed_ as it stood with the N the box last took: a refused N gives it back with the text.
    std::array<bool, 2> typed_taken_{};
    // Set while the chart reading writes N into its box.
    bool reading_chart_ = false;
    // How N of the row came about: for the report, whatever the base carries; for the dialog's note,
    // which invites no N for a row whose base carries no check.
    ChartNote ReportChartNote(int c) const;
    ChartNote RowChartNote(int c) const;
};

}  // namespace kova
