#include "kova_win/mainwin/main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>

#include "kova_win/design/design_files.h"
#include "kova_win/design/quay_wall_import.h"
#include "kova_win/forms/custom_data_dialog.h"
#include "kova_win/forms/tide_case_dialog.h"

namespace kova {

Form1::Form1(const QString& app_path) : design_(std::make_unique<DesignData>()), prompt_(this) {
    setObjectName("Form1");
    design_->app_path = app_path.toStdString();
    design_->file_path = "無題";
    ResetDesignData(*design_);
    setWindowTitle(QString::fromUtf8(kMainCaption));

    mnu_file = menuBar()->addMenu(QStringLiteral("ファイル"));
    mnu_file->setObjectName("mnu_file");
    open = mnu_file->addAction(QStringLiteral("開く（&O）"), this, &Form1::open_Click);
    open->setObjectName("open");
    mnu_opt = menuBar()->addMenu(QStringLiteral("オプション"));
    mnu_opt->setObjectName("mnu_opt");
    custom = mnu_opt->addAction(QStringLiteral("カスタマイズ"), this, &Form1::custom_Click);
    custom->setObjectName("custom");
}

void Form1::open_Click() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj);;重力式係船岸ﾃﾞｰﾀ ﾌｧｲﾙ (*.tj2)"));
    if (path.isEmpty()) return;

    DesignData& d = *design_;
    d.file_path = path.toStdString();
    d.file_base = path.left(path.size() - 4).toStdString();
    const QString title = QFileInfo(path).fileName().section('.', 0, 0);
    setWindowTitle(QString::fromUtf8(kMainCaption) + " -" + title);

    const QString extension = path.right(3).toLower();
    if (extension == "msj") {
        ReadProjectFiles(d, d.file_base, prompt_);
    } else if (extension == "tj2") {
        ResetDesignData(d);
        ImportQuayWallData(d, d.file_base, quay_case_, prompt_, MakeTideCaseDialog(this));
    } else {
        prompt_.show("ファイルオープンエラー", "エラー", MB_OK | MB_ICONERROR);
    }
}

void Form1::custom_Click() {
    Form3 dialog(*design_, prompt_, help_, this);
    dialog.exec();
}

}  // namespace kova
