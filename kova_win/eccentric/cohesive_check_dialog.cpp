/*
 * Builds the cohesive-ground eccentric check dialog and drives it. The constructor lays out the
 * captions, the value cells, a Nc box per case and three class lists, then Form_Load reads the
 * run's data and coefficient table into the shared values and computes each case with index 0 of
 * every list. The lists serve one case at a time: focusing a class field of the other case's block
 * saves their choices, restores that case's choices and moves them over its rows. ShowCoefficients
 * fills a, b and Nc for values_.active, and txt_2_Change turns Nc into qa. OK checks the classes
 * against the shown values, then writes the reports.
 */
#include "kova_win/eccentric/cohesive_check_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "design_record/input_limits.h"
#include "kova_win/eccentric/base_reaction.h"
#include "kova_win/eccentric/check_dialog_cells.h"
#include "kova_win/eccentric/check_report.h"
#include "kova_win/eccentric/cohesive_check_report.h"
#include "kova_win/eccentric/not_computed.h"
#include "kova_win/forms/design_fonts.h"

namespace kova {
namespace {

// Rows of the class fields, twips: tanθ, |ε|, Bk/Co of 常時, then of 地震時.
constexpr int kRowTop[6] = {285, 645, 1005, 1365, 1725, 2085};
constexpr int kRowHeight = 300;
// Shared by the class fields and by PlaceLists, so a list lies exactly over the field it serves.
constexpr int kClassLeft = 2700;
constexpr int kClassWidth = 1260;

// A cell on one of the six rows; row must be 0 to 5, as it indexes kRowTop unchecked, and case c
// owns rows 3c to 3c+2.
TwipsRect at(int left, int row, int width) {
    return {left, kRowTop[row], width, kRowHeight};
}

}  // namespace

Form8::Form8(DesignData& design, CohesiveCheckValues& values, WindowServices& services, QWidget* owner)
    : QDialog(owner), design_(design), values_(values), services_(services) {
    setObjectName("Form8");
    setWindowTitle(QStringLiteral("偏心傾斜荷重の検討"));
    SetDialogFrame(this, 7380, 3720);
    focus_ = new FocusHandlers(this);

    CaptionCell(this, QStringLiteral("常時"), {120, 285, 600, 1020});
    CaptionCell(this, QStringLiteral("地震時"), {120, 1365, 600, 1020});
    const char* const captions[3] = {"tanθ", "|ε|", "Bk/Co"};
    // row % 3 repeats the three captions for each block, so row 4 is captioned |ε| again, for 地震時.
    for (int row = 0; row < 6; ++row)
        CaptionCell(this, QString::fromUtf8(captions[row % 3]), at(780, row, 840));
    lbl_1 = ValueCell(this, "lbl_1", at(1680, 0, 960));
    lbl_2 = ValueCell(this, "lbl_2", at(1680, 1, 960));
    lbl_3 = ValueCell(this, "lbl_3", at(1680, 2, 960));
    lbl_4 = ValueCell(this, "lbl_4", at(1680, 3, 960));
    lbl_5 = ValueCell(this, "lbl_5", at(1680, 4, 960));
    lbl_6 = ValueCell(this, "lbl_6", at(1680, 5, 960));
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = QStringLiteral("txt_1(%1)").arg(i).toLatin1();
        txt_1[i] = NumberBox(this, name.constData(), QString(), at(kClassLeft, i, kClassWidth));
        // Read-only: focusing one only moves the lists to its case (txt_1_GotFocus).
        txt_1[i]->setReadOnly(true);
        txt_1[i]->setAlignment(Qt::AlignLeft);
        focus_->watch(
            txt_1[i], [this, i] { txt_1_GotFocus(i); }, nullptr);
    }

    for (int c = 0; c < 2; ++c) {
        // Case 0 is 常時 and case 1 is 地震時; the case's a, Nc and qa rows start beside its first
        // class field.
        const int row = 3 * c;
        // Gives names such as "lbl_a(1)" for case 1.
        const auto name = [c](const char* base) {
            return QStringLiteral("%1(%2)").arg(base).arg(c).toLatin1();
        };
        CaptionCell(this, QStringLiteral("ａ"), at(4140, row, 420));
        lbl_a[c] = ValueCell(this, name("lbl_a").constData(), at(4560, row, 960));
        CaptionCell(this, QStringLiteral("ｂ"), at(5640, row, 420));
        lbl_b[c] = ValueCell(this, name("lbl_b").constData(), at(6060, row, 960));
        CaptionCell(this, QStringLiteral("Ｎｃ"), at(4140, row + 1, 420));
        txt_2[c] = NumberBox(this, name("txt_2").constData(), QStringLiteral("0.00"), at(4560, row + 1, 960),
                             "###0.00");
        CaptionCell(this, QStringLiteral("ｑａ"), at(4140, row + 2, 420));
        lbl_q[c] = ValueCell(this, name("lbl_q").constData(), at(4560, row + 2, 1500));
        auto* unit = new QLabel(QStringLiteral("kN/m2"), this);
        SetTwips(unit, at(6120, row + 2, 900));
        SetFieldLimit(txt_2[c], eccentric_check_limit(EccentricCheckItem::kCohesiveNc));
        // Each edit recomputes qa at once; the value is only checked and rounded when the box
        // loses the focus.
        OnChange(txt_2[c], [this, c] { txt_2_Change(c); });
        focus_->watch(
            txt_2[c], [this, c] { SelectAllText(txt_2[c]); }, [this, c] { txt_2_LostFocus(c); });
    }

    const auto items = [](const auto& texts) {
        QStringList l;
        for (const char* t : texts) l << QString::fromUtf8(t);
        return l;
    };
    cb1 = ClassList(this, "cb1", items(kTanClassItems), at(kClassLeft, 0, kClassWidth));
    cb2 = ClassList(this, "cb2", items(kEpsClassItems), at(kClassLeft, 1, kClassWidth));
    cb3 = ClassList(this, "cb3", items(kBkCoClassItems), at(kClassLeft, 2, kClassWidth));
    // Index changes made by code also arrive here, so restoring a case's choices in txt_1_GotFocus
    // recomputes that case.
    connect(cb1, &QComboBox::currentIndexChanged, this, [this] { cb1_Click(); });
    connect(cb2, &QComboBox::currentIndexChanged, this, [this] { cb2_Click(); });
    connect(cb3, &QComboBox::currentIndexChanged, this, [this] { cb3_Click(); });

    // Under the rows, a line for each case.
    lbl_note = NoteCell(this, "lbl_note", {120, 2460, 7140, 600});

    Command2 = DialogButton(this, "Command2", QStringLiteral("OK"), {4560, 3120, 1200, 375});
    Command1 = DialogButton(this, "Command1", QStringLiteral("ｷｬﾝｾﾙ"), {5880, 3120, 1200, 375});
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
    // The lists open over the 常時 row, which the loading made the active one.
    PlaceLists(0);
    cb1->setFocus();
}

void Form8::Form_Load() {
    const QSize screen = services_.screen.screen_pixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    values_.active = 0;
    const std::filesystem::path folder(design_.app_path);
    // values_ outlives the dialog, so these are cleared before reading; a failed reading then
    // leaves no tanθ or flag from an earlier opening.
    values_.tan = {};
    values_.factor_taken_as_one = {};
    if (!ReadEccentricLoadForCheck(folder, values_.data, services_.prompt)) {
        // data_read_ stays false, so the handlers do nothing and OK only shows the unreadable box.
        stays_open_ = false;
        return;
    }
    // Without its coefficient table the check has no Nc: the dialog closes after the box, as the sandy
    // one does without its charts.
    if (!LoadCoefficientTable(folder, values_.table)) {
        services_.prompt.show(kCoefficientUnreadable, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        stays_open_ = false;
        return;
    }
    data_read_ = true;

    const EccentricLoadData& d = values_.data;
    const std::optional<double> bkco = CohesionRatio(d);
    values_.tan[0] = LoadInclination(d, 0);
    ShowValue(lbl_1, values_.tan[0], "##0.000");
    ShowValue(lbl_2, ShownEpsilon(d, 0), "##0.000");
    ShowValue(lbl_3, bkco, "##0.000");
    // The 地震時 case exists only when seismic_sw is nonzero; otherwise tan[1] stays empty and its
    // value cells stay blank.
    values_.tan[1].reset();
    if (design_.seismic_sw != 0) {
        values_.tan[1] = LoadInclination(d, 1);
        ShowValue(lbl_4, values_.tan[1], "##0.000");
        ShowValue(lbl_5, ShownEpsilon(d, 1), "##0.000");
        ShowValue(lbl_6, bkco, "##0.000");
    }

    lbl_note->setText(QString::fromStdString(CohesiveNotBearingNote(d, design_.seismic_sw != 0)));

    cb1->setCurrentIndex(0);
    cb2->setCurrentIndex(0);
    cb3->setCurrentIndex(0);
    // ShowCoefficients works on values_.active, so each case is computed by switching to it; it
    // ends at 0, the case the lists serve first.
    values_.active = 0;
    ShowCoefficients(0, 0, 0);
    values_.active = 1;
    ShowCoefficients(0, 0, 0);
    values_.active = 0;
    // The class fields say which classes each case was computed with.
    for (int i = 0; i < 6; ++i) txt_1[i]->setText(QStringLiteral("0"));
}

void Form8::ShowSelectedClasses() {
    ShowCoefficients(cb1->currentIndex(), cb2->currentIndex(), cb3->currentIndex());
}

void Form8::ShowCoefficients(int t, int e, int j) {
    const int c = values_.active;
    // With seismic_sw at 0 the 地震時 case keeps no coefficients, whatever the lists show.
    if (!data_read_ || (c == 1 && design_.seismic_sw == 0)) return;
    const ClassCoefficients k =
        CoefficientsOfClasses(values_.table, t, e, j, values_.data.ratio[c], values_.tan[c]);
    ShowValue(lbl_a[c], k.a, "##0.00");
    ShowValue(lbl_b[c], k.b, "##0.00");
    // Tells txt_2_Change that this text comes from the classes, so it keeps classes_ instead of
    // clearing it as for a typed Nc.
    showing_coefficients_ = true;
    txt_2[c]->setText(ShownValue(k.Nc, "##0.00"));
    txt_2_Change(c);
    showing_coefficients_ = false;
    // A list with no selection gives -1; it is kept as class 0. Recording classes_taken_ too means
    // a later refused edit falls back to these classes.
    classes_[c] = std::array<int, 3>{std::max(t, 0), std::max(e, 0), std::max(j, 0)};
    classes_taken_[c] = classes_[c];
}

void Form8::txt_2_Change(int c) {
    if (!data_read_) return;
    // A typed Nc no longer follows any class, so ClassesAccepted skips the case.
    if (!showing_coefficients_) classes_[c].reset();
    const EccentricLoadData& d = values_.data;
    values_.Nc[c] = HeldValue(txt_2[c]->text());
    // Once set it stays set until the next Form_Load; the report then notes beside Fs that 0 was
    // taken as 1.
    if (design_.safety_fs[c][kFsBearing] == 0) values_.factor_taken_as_one[c] = true;
    values_.qa[c] =
        CohesiveBearingCapacity(values_.Nc[c], d.Co, d.overburden, design_.safety_fs[c][kFsBearing]);
    ShowValue(lbl_q[c], values_.qa[c], "###0.000");
}

void Form8::txt_2_LostFocus(int c) {
    // Refused as the other number fields refuse it: the box gets back the Nc it held, and with it the
    // classes it came from.
    if (RefuseFieldValue(txt_2[c], services_.prompt)) {
        classes_[c] = classes_taken_[c];
        return;
    }
    // The value stands, so a later refusal returns to this Nc's classes.
    classes_taken_[c] = classes_[c];
    // "***" marks an Nc that could not be computed: it stays a mark, not a zero.
    if (HeldValue(txt_2[c]->text())) RoundTypedValue(txt_2[c], "###0.00");
}

void Form8::txt_1_GotFocus(int index) {
    // Fields 0 to 2 belong to case 0, fields 3 to 5 to case 1.
    const int row = index < 3 ? 0 : 1;
    // Lists already serving the row (a field under them took the focus) stay as they are.
    if (row == values_.active) return;
    const int other = 1 - row;
    QComboBox* lists[3] = {cb1, cb2, cb3};
    // Set before the indexes change, so any Click they raise computes the new case, not the one
    // left.
    values_.active = row;
    for (int k = 0; k < 3; ++k) {
        // Saves the choices of the case left and writes their texts into its class fields, which
        // the lists no longer cover; e.g. focusing txt_1(4) while case 0 is active fills txt_1(0)
        // to (2).
        values_.choices[other][k] = lists[k]->currentIndex();
        txt_1[3 * other + k]->setText(lists[k]->currentText());
    }
    for (int k = 0; k < 3; ++k) lists[k]->setCurrentIndex(values_.choices[row][k]);
    // A list set to the index it held raises no Click: the case is computed once more with all three.
    ShowSelectedClasses();
    PlaceLists(row);
}

void Form8::PlaceLists(int c) {
    QComboBox* lists[3] = {cb1, cb2, cb3};
    for (int k = 0; k < 3; ++k) {
        SetTwips(lists[k], at(kClassLeft, 3 * c + k, kClassWidth));
        // Lifts each list above the read-only field it covers.
        lists[k]->raise();
    }
}

void Form8::Command2_Click() {
    if (!data_read_) {
        services_.prompt.show(kEccentricLoadUnreadable, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The classes are checked before any file is written; the dialog closes only when every report
    // was written.
    if (!ClassesAccepted()) return;
    if (WriteCheckReport()) accept();
}

bool Form8::ClassesAccepted() {
    const EccentricLoadData& d = values_.data;
    const std::optional<double> bkco = CohesionRatio(d);
    std::vector<CaseUnsafeClasses> unsafe;
    // One case, or two when seismic_sw is nonzero.
    for (int c = 0; c < (design_.seismic_sw != 0 ? 2 : 1); ++c) {
        // An Nc typed, or one that could not be computed, owes nothing to the classes; nor does a case
        // whose check cannot pass.
        if (!classes_[c] || !values_.Nc[c] || !CohesiveNotBearingReason(d, c).empty()) continue;
        std::vector<UnsafeClass> found =
            UnsafeClasses(*classes_[c], {values_.tan[c], ShownEpsilon(d, c), bkco});
        if (!found.empty()) unsafe.push_back({c, std::move(found)});
    }
    if (unsafe.empty()) return true;
    // No is the default button; only an explicit Yes lets the reports be written.
    return services_.prompt.show(UnsafeClassText(unsafe), kApplicationTitle,
                                 MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool Form8::WriteCheckReport() {
    const std::filesystem::path folder(design_.app_path);
    return WriteCaseReports(design_.seismic_sw, services_.prompt, [&](int c) {
        // Each case's lambda gives the name of a file that failed, or empty when written.
        return WriteCohesiveCaseReport(folder, values_, c, design_.safety_fs[c][kFsBearing]);
    });
}

}  // namespace kova
