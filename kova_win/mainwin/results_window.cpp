/*
 * Builds and fills the results dialog Form6. The constructor lays out twip-placed caption cells, a
 * seven-row grid of value and verdict cells for the two cases, a hidden notes label and two
 * buttons, then calls Form_Load. Form_Load reads the verdict summary, the stop marker and the
 * run's conditions from the program folder, passes them to BuildResultsTable and copies the
 * captions, cells and notes into the labels, growing the window when there are notes. The summary
 * and the stop are kept in members so that Command2_Click can refuse an export that would show
 * unread or unreached checks as passed.
 */
#include "kova_win/mainwin/results_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "kova_win/forms/controls.h"
#include "kova_win/forms/design_fonts.h"
#include "kova_win/mainwin/results_export.h"
#include "kova_win/mainwin/results_table.h"
#include "kova_win/mainwin/run_state.h"

namespace kova {
namespace {

// Every cell is a boxed label filled with the palette's tool-tip base colour and drawn in the
// palette's text colour, so the cells stand apart from the dialog. centred is false only for the
// two group captions on the left, which are left-aligned and vertically centred.
QLabel* cell(QWidget* parent, const char* name, const QString& caption, TwipsRect place,
             bool centred = true) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    l->setPalette(p);
    l->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(DesignFont("ＭＳ Ｐゴシック", 9));
    SetTwips(l, place);
    return l;
}

// The window without notes, and its buttons; notes push the buttons down and the window's foot with them.
constexpr int kFrameWidth = 8940, kFrameHeight = 3255;
constexpr TwipsRect kCommand1Place{3600, 2640, 1575, 375};
constexpr TwipsRect kCommand2Place{360, 2400, 975, 615};
// The least height of the notes below the table: three lines.
constexpr int kNoteHeight = 840;

// Takes the rect by value, so the constant places stay unchanged and each call starts from the
// layout without notes.
TwipsRect moved_down(TwipsRect r, int by) {
    r.top += by;
    return r;
}

// A 24 by 24 transparent pixmap with a white page outline and four ruled lines at y 6, 9, 12 and
// 15; the button shows it at 16 by 16.
QIcon export_picture() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 15, 19);
    for (int y = 6; y <= 17; y += 3) p.drawLine(7, y, 16, y);
    return QIcon(pm);
}

}  // namespace

Form6::Form6(const DesignData& design, WindowServices& services, QWidget* owner)
    : QDialog(owner), design_(design), services_(services) {
    setObjectName("Form6");
    setWindowTitle(QStringLiteral("安定計算結果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size starts as the layout without notes; Form_Load enlarges it when notes are shown.
    setFixedSize(kFrameWidth / kTwipsPerPixel, kFrameHeight / kTwipsPerPixel);

    Label9 = cell(this, "Label9", QStringLiteral("検討項目"), {360, 360, 2175, 255});
    Label10 = cell(this, "Label10", QStringLiteral("常    時"), {2520, 360, 3015, 255});
    Label11 = cell(this, "Label11", QStringLiteral("地  震  時"), {5520, 360, 3015, 255});
    Label1 = cell(this, "Label1", QStringLiteral("外部安定"), {360, 600, 975, 735}, false);
    Label2 = cell(this, "Label2", QStringLiteral("内部安定"), {360, 1320, 975, 975}, false);
    Label3 = cell(this, "Label3", QStringLiteral("滑 動"), {1320, 600, 1215, 255});
    Label4 = cell(this, "Label4", QStringLiteral("転 倒"), {1320, 840, 1215, 255});
    Label5 = cell(this, "Label5", QStringLiteral("支持力"), {1320, 1080, 1215, 255});
    Label6 = cell(this, "Label6", QStringLiteral("端趾圧"), {1320, 1320, 1215, 255});
    Label7 = cell(this, "Label7", QStringLiteral("せん断 長壁"), {1320, 1560, 1215, 255});
    Label8 = cell(this, "Label8", QStringLiteral("せん断 短壁"), {1320, 1800, 1215, 255});
    Label12 = cell(this, "Label12", QStringLiteral("抜け出し"), {1320, 2040, 1215, 255});

    // Each row's pair of value cells in ResultsRow order, so row r of the table lands on the
    // labels of that check.
    std::array<std::array<QLabel*, 2>*, kResultsRows> rows = {&lbl_katu, &lbl_ten,  &lbl_siji, &lbl_tan,
                                                              &lbl_sen1, &lbl_sen2, &lbl_nuke};
    const char* const names[kResultsRows] = {"lbl_katu", "lbl_ten",  "lbl_siji", "lbl_tan",
                                             "lbl_sen1", "lbl_sen2", "lbl_nuke"};
    for (int r = 0; r < kResultsRows; ++r) {
        // Rows are 240 twips apart starting at 600, matching the caption column: row 6 sits at
        // 2040, the top of Label12. The normal value cell runs from 2520 to 5175, and its verdict
        // cell overlaps it by 15 and ends at 5535, the right edge of the 3015-wide Label10 header.
        const int top = 600 + 240 * r;
        for (int c = 0; c < 2; ++c) {
            // Names take the form name(index), for example lbl_katu(0) and lbl_katu(1) for the two
            // cases of the first row.
            const QByteArray name = QStringLiteral("%1(%2)").arg(names[r]).arg(c).toLatin1();
            (*rows[r])[c] = cell(this, name.constData(), QString(), {c == 0 ? 2520 : 5520, top, 2655, 255});
        }
        lbl_sw1[r] = cell(this, QStringLiteral("lbl_sw1(%1)").arg(r).toLatin1().constData(), QString(),
                          {5160, top, 375, 255});
        lbl_sw2[r] = cell(this, QStringLiteral("lbl_sw2(%1)").arg(r).toLatin1().constData(), QString(),
                          {8160, top, 375, 255});
    }

    // Hidden until there are notes. At its least height of three lines it covers the place the
    // buttons have in the layout without notes, which is why both buttons move down when it shows.
    Label13 = new QLabel(this);
    Label13->setObjectName("Label13");
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label13->setFont(DesignFont("ＭＳ Ｐゴシック", 9));
    SetTwips(Label13, {360, 2340, 8175, kNoteHeight});
    Label13->hide();

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName("Command1");
    SetTwips(Command1, kCommand1Place);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command2 = new QToolButton(this);
    Command2->setObjectName("Command2");
    Command2->setIcon(export_picture());
    Command2->setText(QStringLiteral("Text出力"));
    Command2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command2->setIconSize(QSize(16, 16));
    Command2->setFont(DesignFont("ＭＳ Ｐゴシック", 9));
    Command2->setToolTip(QStringLiteral("検討結果をﾃｷｽﾄ形式で保存します"));
    SetTwips(Command2, kCommand2Place);
    Command2->hide();
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void Form6::Form_Load() {
    if (QString::fromStdString(design_.cmd_line).toLower() == QStringLiteral("/td")) Command2->show();

    const std::filesystem::path folder(design_.app_path);
    CheckSummaryCases read{};
    std::error_code ec;
    // On failure summary_ stays empty, so every cell stays blank and Command2_Click refuses the
    // export.
    if (ReadCheckSummary(folder / "CAL_ANZ.DAT", read)) {
        summary_ = read;
    } else {
        // Read as the engines read it: a table they would refuse is shown by no verdict.
        if (std::filesystem::is_regular_file(folder / "CAL_ANZ.DAT", ec))
            unread_text_ = "計算結果ﾌｧｲﾙ(CAL_ANZ.DAT)の内容が正しくありません。";
        // Shown at once, before the dialog is visible. unread_text_ keeps the
        // missing-or-unreadable text unless the file exists as a regular file, and Command2_Click
        // reuses it.
        services_.prompt.show(unread_text_, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
    }
    // Kept in stop_ so the export can be refused for a stopped run even when its summary was read.
    stop_ = LastRunStop(folder);
    const std::optional<RunStop>& stop = stop_;
    // Explained by what the run read, not by the design as edited since; without its conditions file the
    // design gives the shape and the seismic switch, and no factor.
    const std::optional<RunConditions> run = ReadRunConditions(folder, design_);
    const ResultsTable t = BuildResultsTable(
        summary_ ? &*summary_ : nullptr, run ? run->improve_type : design_.improve_type,
        run ? run->seismic_sw : design_.seismic_sw, stop ? &*stop : nullptr, run ? &run->safety_fs : nullptr);
    std::string notes;
    for (const std::string& n : t.notes) notes += (notes.empty() ? "" : "\n") + n;
    if (!notes.empty()) {
        Label13->setText(QString::fromStdString(notes));
        Label13->show();
        // Three lines at the least; more when the notes wrap to more, so that none is cut off.
        const int wrapped = Label13->heightForWidth(Label13->width()) * kTwipsPerPixel;
        const int height =
            std::max(kNoteHeight, (wrapped + kTwipsPerPixel - 1) / kTwipsPerPixel * kTwipsPerPixel);
        TwipsRect place = TwipsOf(Label13);
        place.height = height;
        SetTwips(Label13, place);
        // The window and both buttons grow or move by the notes' height. With the least height of
        // 840, the window becomes 3255 + 840 = 4095 twips tall and Command1 moves from 2640 to
        // 3480.
        setFixedSize(kFrameWidth / kTwipsPerPixel, (kFrameHeight + height) / kTwipsPerPixel);
        SetTwips(Command1, moved_down(kCommand1Place, height));
        SetTwips(Command2, moved_down(kCommand2Place, height));
    }
    const QSize screen = services_.screen.screen_pixels();
    // Centred after the resize, so the grown height is counted.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    Label6->setText(QString::fromStdString(t.label6));
    Label7->setText(QString::fromStdString(t.label7));
    Label8->setText(QString::fromStdString(t.label8));
    Label12->setText(QString::fromStdString(t.label12));
    const std::array<std::array<QLabel*, 2>*, kResultsRows> rows = {&lbl_katu, &lbl_ten,  &lbl_siji, &lbl_tan,
                                                                    &lbl_sen1, &lbl_sen2, &lbl_nuke};
    for (int r = 0; r < kResultsRows; ++r) {
        for (int c = 0; c < 2; ++c) (*rows[r])[c]->setText(QString::fromStdString(t.value[r][c]));
        // Column 0 of verdict goes to lbl_sw1, the normal case, and column 1 goes to lbl_sw2, the
        // seismic case.
        lbl_sw1[r]->setText(QString::fromStdString(t.verdict[r][0]));
        lbl_sw2[r]->setText(QString::fromStdString(t.verdict[r][1]));
    }
}

void Form6::Command1_Click() {
    accept();
}

void Form6::Command2_Click() {
    // A refusal that holds whatever file is chosen comes before the file dialog, so that the user chooses
    // none in vain. Without the verdicts read, the rows would claim that every check passed.
    if (!summary_) {
        services_.prompt.show(unread_text_, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Nor may the rows of the checks a stopped run did not reach, which the table holds as passed.
    if (stop_) {
        services_.prompt.show(RunStopText(*stop_) + "計算を終えていない検討があるため、ﾃｷｽﾄ出力できません。",
                              kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::filesystem::path folder(design_.app_path);
    // The export is built from the text results in CAL_ANS.TXT together with the verdicts read at
    // load time; the summary is not read again here.
    const std::optional<std::vector<std::string>> source = ReadExportSource(folder / "CAL_ANS.TXT");
    if (!source) {
        services_.prompt.show("計算結果ﾌｧｲﾙ(CAL_ANS.TXT)が読み込み出来ません。", kApplicationTitle,
                              MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const QString proposed = QString::fromStdString(design_.file_base) + QStringLiteral(".txt");
    // The filter is given in description|pattern form. The proposed name is the design's file base
    // with .txt.
    const QString chosen =
        services_.files.save_file(this, QStringLiteral("ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)|*.txt"), proposed);
    // An empty name means the dialog was cancelled: nothing is written and no message is shown.
    if (chosen.isEmpty()) return;
    if (!WriteResultsExport(*source, *summary_, chosen.toStdString()))
        services_.prompt.show("ﾃｷｽﾄﾌｧｲﾙ(" + chosen.toStdString() + ")に書き込み出来ません。",
                              kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace kova
