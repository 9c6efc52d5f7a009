#pragma once
// The viewer's window: the print descriptions of the folder on the left in binding order, the sheets
// of the chosen one on the right; printing through the print dialog and saving as PDF, the whole
// report or the chosen description.

#include <QMainWindow>
#include <filesystem>
#include <vector>

#include "report_viewer/report_folder.h"
#include "report_viewer/report_pages.h"

class QAction;
class QLabel;
class QListWidget;
class QScrollArea;
class QStackedWidget;

namespace kova::report {

class PageView;

class ViewerWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit ViewerWindow(std::filesystem::path folder, QWidget* parent = nullptr);

    PageView* page_view() const { return view_; }
    const std::vector<ReportListing>& listing() const { return listing_; }

    // The sheets of the whole report, every description in binding order.
    std::vector<ReportPage> report_pages();
    // The sheets of the chosen description; none when nothing is chosen.
    std::vector<ReportPage> chosen_pages();

    // Writes the PDF without asking; false with the reason when it fails.
    bool write_pdf(const QString& path, bool whole_report, QString* error);
    // Writes the PDF the user chose and says where it went in the status bar, or why not in a box.
    void save_pdf_as(const QString& path, bool whole_report);

    // The commands of the menus, each asking what it needs.
    void print_report();
    void save_report_pdf();
    void save_chosen_pdf();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build_actions();
    void show_description(int row);
    void zoom_by(double factor);
    void fit_width();
    void ask_and_save(bool whole_report);

    std::filesystem::path folder_;
    FolderFiles files_;
    std::vector<ReportListing> listing_;
    QListWidget* list_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    bool fit_width_ = true;
    std::vector<QAction*> output_actions_;
};

}  // namespace kova::report
