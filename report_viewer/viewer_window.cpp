/*
 * Builds the viewer's main window: the folder's print descriptions listed beside a scrolled
 * PageView, or a label when there are none. Choosing a row lays out that description with
 * lay_out_report and shows it fitted to the width. The zoom actions turn fitting off until "fit to
 * page width" turns it back on. Printing and PDF saving lay pages out again from files_ and
 * listing_, either for the whole listing or for the current row.
 */
#include "report_viewer/viewer_window.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include "qt_japanese/qt_translations.h"
#include "report_viewer/page_view.h"
#include "report_viewer/report_output.h"
#include "report_viewer/report_text.h"

namespace kova::report {
namespace {

// Goes through display_text, so damaged bytes show as '?'.
QString from_cp932(const std::string& bytes) {
    return QString::fromStdString(display_text(bytes));
}

// Two lines per item: the file name, then the title, or a placeholder when the title is empty.
QString item_text(const ReportListing& l) {
    const QString title = l.title.empty() ? QStringLiteral("（表題なし）") : from_cp932(l.title);
    return QString::fromStdString(l.file_name) + QStringLiteral("\n") + title;
}

}  // namespace

// folder_ is declared before files_ and listing_, so both are built from the moved-in path.
// Reordering those members would hand them a moved-from path.
ViewerWindow::ViewerWindow(std::filesystem::path folder, QWidget* parent)
    : QMainWindow(parent),
      folder_(std::move(folder)),
      files_(folder_),
      listing_(list_print_descriptions(folder_)) {
    setWindowTitle(QStringLiteral("帳票表示 － %1").arg(QString::fromStdString(folder_.string())));
    resize(1100, 860);

    list_ = new QListWidget;
    list_->setAlternatingRowColors(true);
    // Row i stands for listing_[i]; show_description, chosen_pages and ask_and_save index listing_
    // by row.
    for (const ReportListing& l : listing_) list_->addItem(item_text(l));

    view_ = new PageView;
    scroll_ = new QScrollArea;
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->verticalScrollBar()->setSingleStep(40);

    empty_ = new QLabel(QStringLiteral("このフォルダに帳票（.PDT）はありません。"));
    empty_->setAlignment(Qt::AlignCenter);
    stack_ = new QStackedWidget;
    stack_->addWidget(scroll_);
    stack_->addWidget(empty_);

    auto* split = new QSplitter;
    split->addWidget(list_);
    split->addWidget(stack_);
    split->setStretchFactor(1, 1);
    split->setSizes({300, 800});
    setCentralWidget(split);

    // The actions are built before the empty check, since output_actions_ must hold them to be
    // disabled.
    build_actions();
    // Connected before setCurrentRow(0), so choosing row 0 shows the first description.
    connect(list_, &QListWidget::currentRowChanged, this, &ViewerWindow::show_description);
    if (listing_.empty()) {
        stack_->setCurrentWidget(empty_);
        for (QAction* a : output_actions_) a->setEnabled(false);
        statusBar()->showMessage(QStringLiteral("帳票はありません"));
    } else {
        list_->setCurrentRow(0);
    }
}

void ViewerWindow::build_actions() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* print = file->addAction(QStringLiteral("印刷(&P)..."), this, &ViewerWindow::print_report);
    print->setShortcut(QKeySequence::Print);
    QAction* pdf_all =
        file->addAction(QStringLiteral("全帳票をPDFに保存(&A)..."), this, &ViewerWindow::save_report_pdf);
    QAction* pdf_one = file->addAction(QStringLiteral("選択中の帳票をPDFに保存(&S)..."), this,
                                       &ViewerWindow::save_chosen_pdf);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    // Only the output commands are disabled when the folder has no reports; quitting stays
    // possible.
    output_actions_ = {print, pdf_all, pdf_one};

    QMenu* show = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    // The factors 1.25 and 0.8 multiply to 1, so zooming in and then out returns to the same zoom.
    QAction* zoom_in = show->addAction(QStringLiteral("拡大(&I)"), this, [this] { zoom_by(1.25); });
    zoom_in->setShortcut(QKeySequence::ZoomIn);
    QAction* zoom_out = show->addAction(QStringLiteral("縮小(&O)"), this, [this] { zoom_by(0.8); });
    zoom_out->setShortcut(QKeySequence::ZoomOut);
    // The flag stays set, so later resizes and newly chosen descriptions keep refitting.
    QAction* fit = show->addAction(QStringLiteral("ページ幅に合わせる(&W)"), this, [this] {
        fit_width_ = true;
        fit_width();
    });

    QToolBar* bar = addToolBar(QStringLiteral("操作"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(print);
    bar->addAction(pdf_all);
    bar->addAction(pdf_one);
    bar->addSeparator();
    bar->addAction(zoom_in);
    bar->addAction(zoom_out);
    bar->addAction(fit);
}

void ViewerWindow::show_description(int row) {
    // A row of -1 arrives when the list has no current row; the view is then emptied.
    if (row < 0 || row >= static_cast<int>(listing_.size())) {
        view_->set_pages({});
        return;
    }
    // chosen_pages reads list_->currentRow(), which equals row when called from the signal.
    view_->set_pages(chosen_pages());
    fit_width();
    scroll_->verticalScrollBar()->setValue(0);
    statusBar()->showMessage(
        QStringLiteral("%1　%2ページ　（帳票 %3 件）")
            .arg(QString::fromStdString(listing_[static_cast<std::size_t>(row)].file_name))
            .arg(view_->pages().size())
            .arg(listing_.size()));
}

// The layout is redone on every call, with every description in listing_.
std::vector<ReportPage> ViewerWindow::report_pages() {
    return lay_out_report(files_, listing_);
}

std::vector<ReportPage> ViewerWindow::chosen_pages() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(listing_.size())) return {};
    return lay_out_report(files_, {listing_[static_cast<std::size_t>(row)]});
}

void ViewerWindow::zoom_by(double factor) {
    fit_width_ = false;
    view_->set_zoom(view_->zoom() * factor);
}

void ViewerWindow::fit_width() {
    if (!fit_width_) return;
    // The usable width leaves a gap on each side. A room of 50 pixels or less leaves the zoom as
    // it was.
    const int room = scroll_->viewport()->width() - 2 * PageView::kGap;
    if (room > 50) view_->set_zoom(room / kSheetWidth);
}

void ViewerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fit_width();
}

bool ViewerWindow::write_pdf(const QString& path, bool whole_report, QString* error) {
    const std::vector<ReportPage> pages = whole_report ? report_pages() : chosen_pages();
    // The whole report, or an empty selection, is titled "帳票"; otherwise the title is the first
    // page's title.
    const QString title = whole_report || pages.empty()
                              ? QStringLiteral("帳票")
                              : QString::fromStdString(display_text(pages.front().title));
    return save_pdf(path, pages, title, error);
}

void ViewerWindow::ask_and_save(bool whole_report) {
    if (listing_.empty()) return;
    QString proposed = QStringLiteral("帳票.pdf");
    if (!whole_report && list_->currentRow() >= 0) {
        const std::string& name = listing_[static_cast<std::size_t>(list_->currentRow())].file_name;
        // Replaces the last four characters of the file name, so "A001.PDT" is proposed as
        // "A001.pdf".
        proposed = QString::fromStdString(name.substr(0, name.size() - 4)) + QStringLiteral(".pdf");
    }
    const QString path = RunFileDialog(
        this, whole_report ? QStringLiteral("全帳票をPDFに保存") : QStringLiteral("選択中の帳票をPDFに保存"),
        QString::fromStdString((folder_ / proposed.toStdString()).string()), QStringLiteral("PDF (*.pdf)"),
        true, false);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    save_pdf_as(path, whole_report);
}

void ViewerWindow::save_pdf_as(const QString& path, bool whole_report) {
    QString error;
    if (!write_pdf(path, whole_report, &error)) {
        QMessageBox::warning(this, QStringLiteral("PDFに保存"), error);
        return;
    }
    // Stays until the next description is chosen: where the file went is what the user looks for next.
    statusBar()->showMessage(QStringLiteral("PDFに保存しました：%1").arg(QDir::toNativeSeparators(path)));
}

void ViewerWindow::save_report_pdf() {
    ask_and_save(true);
}
void ViewerWindow::save_chosen_pdf() {
    ask_and_save(false);
}

void ViewerWindow::print_report() {
    if (listing_.empty()) return;
    // All pages are laid out first, so the dialog can bound the page range by their count.
    const std::vector<ReportPage> all = report_pages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("帳票"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // "Selection" is offered only while a row is chosen.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, list_->currentRow() >= 0);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, static_cast<int>(all.size()));
    if (dialog.exec() != QDialog::Accepted) return;

    std::vector<ReportPage> chosen;
    // Points into chosen or all, both of which live until paint_pages returns.
    std::vector<const ReportPage*> pages;
    switch (printer.printRange()) {
        case QPrinter::Selection:
            chosen = chosen_pages();
            for (const ReportPage& p : chosen) pages.push_back(&p);
            break;
        case QPrinter::PageRange: {
            // The range is clamped to the pages there are: with 10 pages, 3 to 20 prints all[2] to
            // all[9].
            const int from = std::max(1, printer.fromPage());
            const int to = std::min(static_cast<int>(all.size()), printer.toPage());
            for (int i = from; i <= to; ++i) pages.push_back(&all[static_cast<std::size_t>(i - 1)]);
            break;
        }
        default:
            for (const ReportPage& p : all) pages.push_back(&p);
            break;
    }
    // Copies that the printer cannot make itself are printed here, collated or page by page.
    if (!printer.supportsMultipleCopies() && printer.copyCount() > 1) {
        const std::vector<const ReportPage*> one = pages;
        const auto copies = static_cast<std::size_t>(printer.copyCount());
        pages.clear();
        // For pages A and B with 2 copies, collated gives A,B,A,B (i % 2), and uncollated gives
        // A,A,B,B (i / 2).
        for (std::size_t i = 0; i < one.size() * copies; ++i)
            pages.push_back(printer.collateCopies() ? one[i % one.size()] : one[i / copies]);
    }
    QString error;
    // A failed print is reported in a warning box; nothing goes to the status bar.
    if (!paint_pages(printer, pages, &error)) QMessageBox::warning(this, QStringLiteral("印刷"), error);
}

}  // namespace kova::report
