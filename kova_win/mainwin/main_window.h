#pragma once
// Form1, the main window: for now its caption and the menu entries that open the file dialog for a
// gravity quay wall design or a project, and the customisation dialog.

#include <QMainWindow>
#include <memory>

#include "kova_win/design/design_data.h"
#include "kova_win/forms/help_viewer.h"
#include "kova_win/forms/message_box_prompt.h"

class QAction;
class QMenu;

namespace kova {

inline constexpr const char* kMainCaption = "ミルドア処理システム－係船岸";

class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(const QString& app_path);

    QMenu* mnu_file;
    QAction* open;
    QMenu* mnu_opt;
    QAction* custom;

  private slots:
    void open_Click();
    void custom_Click();

  private:
    std::unique_ptr<DesignData> design_;
    MessageBoxPrompt prompt_;
    DesktopHelpViewer help_;
    int quay_case_ = 0;  // the tide case the import keeps between imports
};

}  // namespace kova
