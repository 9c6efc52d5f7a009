#include "kova_win/eccentric/sandy_check_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <filesystem>

#include "design_record/input_limits.h"
#include "kova_win/eccentric/base_reaction.h"
#include "kova_win/eccentric/chart_reading.h"
#include "kova_win/eccentric/check_dialog_cells.h"
#include "kova_win/eccentric/check_report.h"
#include "kova_win/eccentric/not_computed.h"
#include "kova_win/eccentric/sandy_check_report.h"
#include "kova_win/forms/design_fonts.h"

namespace kova {
namespace {

// Columns of the table, twips: caption, tanθ, |ε|, φ, N, F, design safety factor. N holds the longest
// number it takes (SetNumberShape).
constexpr int kColumnLeft[7] = {240, 1140, 2160, 3180, 4080, 5175, 6195};
constexpr int kColumnWidth[7] = {900, 1020, 1020, 900, 1095, 1020, 1200};
constexpr int kRowTop[3] = {240, 600, 960};
constexpr int kRowHeight = 330;

TwipsRect cell(int column, int row) {
    return {kColumnLeft[column], kRowTop[row], kColumnWidth[column], kRowHeight};
}

}  // namespace

Form7::Form7(const DesignData& design, SandyCheckValues& values, WindowServices& services, QWidget* owner)
    : QDialog(owner), design_(design), values_(values), services_(services) {
    setObjectName("Form7");
    setWindowTitle(QStringLiteral("偏心傾斜荷重の検討"));
    SetDialogFrame(this, 7635, 2880);
    focus_ = new FocusHandlers(this);

    const char* const captions[7] = {"検討", "tanθ", "|ε|", "φ", "Ｎ", "Ｆ", "設計安全率"};
    for (int k = 0; k < 7; ++k) CaptionCell(this, QString::fromUtf8(captions[k]), cell(k, 0));
    CaptionCell(this, QStringLiteral("常時"), cell(0, 1));
    CaptionCell(this, QStringLiteral("地震時"), cell(0, 2));

    const QStringList phis = {QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"),
                              QStringLiteral("45")};
    lbl_1 = ValueCell(this, "lbl_1", cell(1, 1));
    lbl_3 = ValueCell(this, "lbl_3", cell(2, 1));
    cb_1 = ClassList(this, "cb_1", phis, cell(3, 1));
    txt_N1 = NumberBox(this, "txt_N1", QString(), cell(4, 1), "###0.00");
    lbl_5 = ValueCell(this, "lbl_5", cell(5, 1));
    txt_f1 = NumberBox(this, "txt_f1", QStringLiteral("1.000"), cell(6, 1), "###0.000");
    lbl_2 = ValueCell(this, "lbl_2", cell(1, 2));
    lbl_4 = ValueCell(this, "lbl_4", cell(2, 2));
    cb_2 = ClassList(this, "cb_2", phis, cell(3, 2));
    txt_N2 = NumberBox(this, "txt_N2", QString(), cell(4, 2), "###0.00");
    lbl_6 = ValueCell(this, "lbl_6", cell(5, 2));
    txt_f2 = NumberBox(this, "txt_f2", QStringLiteral("1.000"), cell(6, 2), "###0.000");

    // Room for three lines: the notes of both rows.
    lbl_note = NoteCell(this, "lbl_note", {240, 1380, 7155, 840});

    cmd_ok = DialogButton(this, "cmd_ok", QStringLiteral("OK"), {4875, 2280, 1200, 375});
    Command1 = DialogButton(this, "Command1", QStringLiteral("ｷｬﾝｾﾙ"), {6195, 2280, 1200, 375});

    for (QLineEdit* box : {txt_N1, txt_N2})
        SetFieldLimit(box, eccentric_check_limit(EccentricCheckItem::kSandyN));
    for (QLineEdit* box : {txt_f1, txt_f2})
        SetFieldLimit(box, eccentric_check_limit(EccentricCheckItem::kSandyRequiredFactor));
    connect(cb_1, &QComboBox::currentIndexChanged, this, [this] { cb_1_Click(); });
    connect(cb_2, &QComboBox::currentIndexChanged, this, [this] { cb_2_Click(); });
    OnChange(txt_N1, [this] { txt_N1_Change(); });
    OnChange(txt_N2, [this] { txt_N2_Change(); });
    focus_->watch(
        txt_N1, [this] { SelectAllText(txt_N1); }, [this] { txt_N1_LostFocus(); });
    focus_->watch(
        txt_N2, [this] { SelectAllText(txt_N2); }, [this] { txt_N2_LostFocus(); });
    focus_->watch(
        txt_f1, [this] { SelectAllText(txt_f1); }, [this] { txt_f1_LostFocus(); });
    focus_->watch(
        txt_f2, [this] { SelectAllText(txt_f2); }, [this] { txt_f2_LostFocus(); });
    connect(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void Form7::Form_Load() {
    const QSize screen = services_.screen.screen_pixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    // N, qa and F of an earlier opening belong to its run and charts: a loading that ends before the
    // charts are read must not leave them for OK to write beside this run's loads.
    values_.N = {};
    values_.qa = {};
    values_.F = {};
    const std::filesystem::path folder(design_.app_path);
    if (!ReadEccentricLoadForCheck(folder, values_.data, services_.prompt)) {
        stays_open_ = false;
        return;
    }
    // Without its charts the check reads no N: the dialog closes after the box, as the cohesive one does
    // without its coefficient table.
    if (LoadPhiCharts(folder, values_.charts, services_.prompt) != ChartFileStatus::kRead) {
        stays_open_ = false;
        return;
    }
    data_read_ = true;
    const EccentricLoadData& d = values_.data;
    tan_[0] = ShowValue(lbl_1, LoadInclination(d, 0), "##0.000");
    eps_[0] = ShowValue(lbl_3, ShownEpsilon(d, 0), "##0.000");
    if (design_.seismic_sw != 0) {
        tan_[1] = ShowValue(lbl_2, LoadInclination(d, 1), "##0.000");
        eps_[1] = ShowValue(lbl_4, ShownEpsilon(d, 1), "##0.000");
    }
    cb_1->setCurrentIndex(0);
    cb_2->setCurrentIndex(0);
}

void Form7::PhiChosen(int c) {
    if (!data_read_) return;
    QComboBox* list = c == 0 ? cb_1 : cb_2;
    // |ε| and tanθ to the three decimals shown; 0 on a row that shows none.
    const double eps = eps_[c].value_or(0);
    const double tan = tan_[c].value_or(0);
    const int phi = list->currentIndex();
    double N = 0;
    QLineEdit* box = c == 0 ? txt_N1 : txt_N2;
    // A computed case whose eccentricity has no number has no point on the chart.
    const bool point = (c == 1 && design_.seismic_sw == 0) || ShownEpsilon(values_.data, c).has_value();
    const bool read = point && ReadChartN(values_.charts, phi, eps, tan, N);
    outside_[c] = read && LiesOutsideChart(values_.charts[phi], eps, tan);
    typed_[c] = false;
    typed_taken_[c] = false;
    reading_chart_ = true;
    if (read)
        box->setText(FormatPattern(N, "##0.00"));
    else
        box->setText(QString::fromUtf8(kNotComputed));
    reading_chart_ = false;
    ShowOutsideNote();
}

ChartNote Form7::ReportChartNote(int c) const {
    // The seismic row of a design without it has no point.
    if (!outside_[c] || (c == 1 && design_.seismic_sw == 0)) return ChartNote::kInside;
    return typed_[c] ? ChartNote::kEntered : ChartNote::kNotRead;
}

ChartNote Form7::RowChartNote(int c) const {
    // A row whose base carries no check is not invited to enter N; its report still says where N came from.
    if (!BaseNotBearingReason(values_.data, c).empty()) return ChartNote::kInside;
    return ReportChartNote(c);
}

void Form7::ShowOutsideNote() {
    std::string note = BaseNotBearingNote(values_.data, design_.seismic_sw != 0);
    const std::string chart_note = OutsideChartNote(RowChartNote(0), RowChartNote(1));
    if (!note.empty() && !chart_note.empty()) note += "\n";
    lbl_note->setText(QString::fromStdString(note + chart_note));
}

void Form7::NChanged(int c) {
    if (!data_read_ || (c == 1 && design_.seismic_sw == 0)) return;
    if (!reading_chart_ && !typed_[c]) {
        typed_[c] = true;
        if (outside_[c]) ShowOutsideNote();
    }
    const EccentricLoadData& d = values_.data;
    values_.N[c] = HeldValue((c == 0 ? txt_N1 : txt_N2)->text());
    values_.qa[c] = SandyBearingCapacity(d.gamma, d.B, values_.N[c]);
    // A base that carries no check has no safety factor, whatever N is entered.
    values_.F[c] =
        BaseNotBearingReason(d, c).empty() ? SandySafetyFactor(values_.qa[c], d.V[c], d.B) : std::nullopt;
    ShowValue(c == 0 ? lbl_5 : lbl_6, values_.F[c], "##0.000");
}

void Form7::NLeft(QLineEdit* box) {
    const int c = box == txt_N1 ? 0 : 1;
    // Refused as the other number fields refuse it: the box gets back the N it held, and with it where
    // that N came from.
    if (RefuseFieldValue(box, services_.prompt)) {
        if (typed_[c] != typed_taken_[c]) {
            typed_[c] = typed_taken_[c];
            ShowOutsideNote();
        }
        return;
    }
    typed_taken_[c] = typed_[c];
    // "***" marks an N the chart could not give: it stays a mark, not a zero.
    if (HeldValue(box->text())) RoundTypedValue(box, "###0.00");
}

void Form7::FactorLeft(QLineEdit* box) {
    if (!RefuseFieldValue(box, services_.prompt)) RoundTypedValue(box, "###0.000");
}

void Form7::cmd_ok_Click() {
    if (!data_read_) {
        services_.prompt.show(kEccentricLoadUnreadable, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    values_.tan = tan_;
    values_.phi[0] = cb_1->currentIndex();
    values_.phi[1] = cb_2->currentIndex();
    values_.Fa[0] = ReadNumber(txt_f1);
    values_.Fa[1] = ReadNumber(txt_f2);
    values_.chart_note = {ReportChartNote(0), ReportChartNote(1)};
    if (WriteCheckReport()) accept();
}

bool Form7::WriteCheckReport() {
    const std::filesystem::path folder(design_.app_path);
    return WriteCaseReports(design_.seismic_sw, services_.prompt,
                            [&](int c) { return WriteSandyCaseReport(folder, values_, c); });
}

}  // namespace kova
