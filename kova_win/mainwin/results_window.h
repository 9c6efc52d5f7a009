#pragma once
// Form6 "安定計算結果", the verdict table of the last run: each check of both cases with its value,
// limit and mark, the rows following the improvement shape and the seismic switch of the current
// design. A button shown only with the switch "/td" saves the results as text.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "kova_win/design/design_data.h"
#include "kova_win/forms/window_services.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/run_state.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kova {

class Form6 : public QDialog {
    Q_OBJECT
  public:
    // Reads "CAL_ANZ.DAT" of the program folder and fills the table (Form_Load).
    Form6(const DesignData& design, WindowServices& services, QWidget* owner);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12;
    // Below the table, shown only when there is something to say: that the run stopped, and why the
    // checks without a number have none. The window grows by its height.
    QLabel* Label13;
    // Value cells by case: 0 normal, 1 seismic.
    std::array<QLabel*, 2> lbl_katu{}, lbl_ten{}, lbl_siji{}, lbl_tan{}, lbl_sen1{}, lbl_sen2{}, lbl_nuke{};
    std::array<QLabel*, kResultsRows> lbl_sw1{}, lbl_sw2{};  // verdicts of the normal and the seismic case
    QPushButton* Command1;
    QToolButton* Command2;  // graphical: its picture above its caption

    void Command1_Click();
    void Command2_Click();

  private:
    void Form_Load();

    const DesignData& design_;
    WindowServices& services_;
    std::optional<CheckSummaryCases> summary_;
    // Where the run that wrote it stopped: its table holds the checks it did not reach as passed.
    std::optional<RunStop> stop_;
    // Why the verdict table was not read: missing or unreadable, or damaged.
    std::string unread_text_ = "計算結果ﾌｧｲﾙ(CAL_ANZ.DAT)が読み込み出来ません。";
};

}  // namespace kova
