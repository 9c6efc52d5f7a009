/*
 * Builds the main window and wires its controls. The constructor creates the menus, toolbar, page
 * strip, section view, pages and status bar in that order, and each step connects its actions to
 * Form1's handler methods through lambdas that carry an index where a control array needs one.
 * Form_Resize lays the controls out in twips from the outer frame size. closeEvent consults
 * Form_QueryUnload unless an outside program is running. page and status_text bound their indexes
 * and return null or empty outside them.
 */
#include "kova_win/mainwin/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "kova_win/forms/custom_data_dialog.h"
#include "kova_win/mainwin/program_pictures.h"
#include "kova_win/pages/bearing_layer_page.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/ground_surface_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "kova_win/pages/superstructure_page.h"

namespace kova {

Form1::Form1(const QString& app_path, WindowServices& services)
    : design_(std::make_unique<DesignData>()), services_(services) {
    setObjectName("Form1");
    design_->app_path = app_path.toStdString();
    design_->file_path = kUntitled;
    setWindowTitle(QString::fromUtf8(kMainCaption));
    setWindowIcon(ProgramIcon());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    CreateMenus();
    Toolbar1 = new QToolBar(client);
    CreateToolbar();
    frm_menu = new QFrame(client);
    CreatePageStrip();
    CreateSectionView(client);
    CreatePages(client);
    CreateStatusBar();
}

Form1::~Form1() = default;

void Form1::CreateMenus() {
    // A null handler means the caller connects the action itself, as save and add_save do: their
    // handlers return bool and do not fit the void member-pointer type.
    auto item = [this](QMenu* menu, const char* caption, const char* name, void (Form1::*handler)()) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(name);
        return a;
    };
    auto top = [this](const char* caption, const char* name) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        return m;
    };

    mnu_file = top("ファイル", "mnu_file");
    new_ = item(mnu_file, "新規作成（&N）", "new", &Form1::new_Click);
    open = item(mnu_file, "開く（&O）", "open", &Form1::open_Click);
    separator(mnu_file, "a");
    save = item(mnu_file, "上書き保存（&S）", "save", nullptr);
    connect(save, &QAction::triggered, this, [this] { save_Click(); });
    add_save = item(mnu_file, "名前を付けて保存（&A）", "add_save", nullptr);
    connect(add_save, &QAction::triggered, this, [this] { add_save_Click(); });
    separator(mnu_file, "b");
    printout = item(mnu_file, "帳票印刷（&P）", "printout", &Form1::printout_Click);
    // Slot 0 is a hidden separator. Slots 1 to 5 start hidden, with placeholder captions that are
    // also kept in recent_caption_, and each passes its own index to mnuRecentFile_Click.
    // recent_caption_[0] stays empty.
    mnuRecentFile[0] = separator(mnu_file, "mnuRecentFile(0)");
    mnuRecentFile[0]->setVisible(false);
    for (int i = 1; i <= 5; ++i) {
        recent_caption_[i] = QStringLiteral("RecentFile%1").arg(i);
        mnuRecentFile[i] = mnu_file->addAction(recent_caption_[i]);
        mnuRecentFile[i]->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(i));
        mnuRecentFile[i]->setVisible(false);
        connect(mnuRecentFile[i], &QAction::triggered, this, [this, i] { mnuRecentFile_Click(i); });
    }
    separator(mnu_file, "d");
    end = item(mnu_file, "システムの終了", "end", &Form1::end_Click);

    mnu_opt = top("オプション", "mnu_opt");
    custom = item(mnu_opt, "カスタマイズ", "custom", &Form1::custom_Click);

    mnu_dsp = top("表示", "mnu_dsp");
    a_dsp = item(mnu_dsp, "全体", "a_dsp", &Form1::a_dsp_Click);
    b_dsp = item(mnu_dsp, "拡大", "b_dsp", &Form1::b_dsp_Click);
    s_dsp = item(mnu_dsp, "縮小", "s_dsp", &Form1::s_dsp_Click);

    mnu_inp = top("データ入力", "mnu_inp");
    const char* const entries[] = {"設計条件", "本体工",     "改良体", "地表面",
                                   "支持層",   "土圧作用点", "寸法線"};
    for (int i = 0; i < 7; ++i) {
        inp_menu[i] = mnu_inp->addAction(QString::fromUtf8(entries[i]));
        inp_menu[i]->setObjectName(QStringLiteral("inp_menu(%1)").arg(i));
        connect(inp_menu[i], &QAction::triggered, this, [this, i] { inp_menu_Click(i); });
    }

    mnu_cal = top("安定計算", "mnu_cal");
    cal = item(mnu_cal, "実行", "cal", &Form1::cal_Click);
    ans = item(mnu_cal, "結果表示", "ans", &Form1::ans_Click);
    separator(mnu_cal, "e");
    hensin = item(mnu_cal, "偏心傾斜による検討", "hensin", &Form1::hensin_Click);

    mnu_hlp = top("ヘルプ", "mnu_hlp");
    help = item(mnu_hlp, "ミルドア処理システムのヘルプ", "help", &Form1::help_Click);
    separator(mnu_hlp, "c");
    ver = item(mnu_hlp, "ﾊﾞｰｼﾞｮﾝ情報(&A)", "ver", &Form1::ver_Click);
}

void Form1::CreateToolbar() {
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    SetTwips(Toolbar1, {0, 0, 12000, 420});
    // The tips are indexed 1 to 12 (entry 0 is never read). A null entry becomes a separator with
    // no action, so toolbar_button stays null at 4, 7 and 11.
    const char* const tips[] = {nullptr, "新規",   "開く", "上書き保存", nullptr, "計算",  "印刷",
                                nullptr, "全表示", "拡大", "縮小",       nullptr, "ヘルプ"};
    for (int index = 1; index <= 12; ++index) {
        if (!tips[index]) {
            Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(ToolbarIcon(index), QString::fromUtf8(tips[index]));
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(index));
        a->setToolTip(QString::fromUtf8(tips[index]));
        // The view's buttons stay pressed while their mode is on.
        a->setCheckable(index >= 8 && index <= 10);
        // The index counts separator places too, so 計算 arrives as 5 and ヘルプ as 12.
        connect(a, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        toolbar_button[index] = a;
    }
}

void Form1::CreatePageStrip() {
    frm_menu->setObjectName("frm_menu");
    frm_menu->setFrameShape(QFrame::NoFrame);
    SetTwips(frm_menu, {0, 420, 9135, 570});
    const char* const captions[] = {"設計条件", "上部工", "改良体", "地表面", "支持層", "寸法線", "土圧作用"};
    // Buttons 5 and 6 are placed out of order, so the strip reads 0, 1, 2, 3, 4, 6, 5 from left to
    // right: 土圧作用 at 4200 twips comes before 寸法線 at 5040.
    const int lefts[] = {0, 840, 1680, 2520, 3360, 5040, 4200};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QToolButton(frm_menu);
        b->setObjectName(QStringLiteral("opt_menu(%1)").arg(i));
        b->setText(QString::fromUtf8(captions[i]));
        b->setCheckable(true);
        // Auto-exclusive among the buttons of frm_menu: checking one clears the others, and
        // checking button 0 below marks the first page as chosen at start.
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The chosen page is the one pressed button. A button that could take the focus would keep its
        // focus frame when another is clicked, and two would look chosen; the menu データ入力 chooses a
        // page from the keyboard.
        b->setFocusPolicy(Qt::NoFocus);
        SetTwips(b, {lefts[i], 0, 855, 555});
        opt_menu[i] = b;
    }
    opt_menu[0]->setChecked(true);
    for (int i = 0; i < 7; ++i) OnClick(opt_menu[i], [this, i] { opt_menu_Click(i); });
}

void Form1::CreatePages(QWidget* client) {
    design_conditions_page = new DesignConditionsPage(*this, client);
    superstructure_page = new SuperstructurePage(*this, client);
    improved_body_page = new ImprovedBodyPage(*this, client);
    ground_surface_page = new GroundSurfacePage(*this, client);
    bearing_layer_page = new BearingLayerPage(*this, client);
    dimension_line_page = new DimensionLinePage(*this, client);
    earth_pressure_page = new EarthPressurePage(*this, client);
    // tab_gm lists the pages in the order they were created. page and Form_Resize index into it,
    // and Form_Resize treats slot 0 as the wide page.
    tab_gm = {design_conditions_page, superstructure_page, improved_body_page, ground_surface_page,
              bearing_layer_page,     dimension_line_page, earth_pressure_page};
    for (InputPage* p : tab_gm) {
        // The page whose index is 0 spans the window from 120 twips at 11675 twips wide; the
        // others share a 4335-twip column at 7380. All start hidden and disabled, and raise puts
        // each one above the client's widgets made before it.
        SetTwips(p, {p->index() == 0 ? 120 : 7380, 1020, p->index() == 0 ? 11675 : 4335, 6855});
        p->hide();
        p->setEnabled(false);
        p->raise();
        // A tab change inside a page reports the page's index, not the tab's.
        connect(p, &QTabWidget::currentChanged, this, [this, p] { tab_gm_Click(p->index()); });
    }
}

void Form1::CreateStatusBar() {
    stv_gm = statusBar();
    stv_gm->setObjectName("stv_gm");
    stv_gm->setSizeGripEnabled(false);
    stv_gm->setFixedHeight(360 / kTwipsPerPixel);
    // Only panels 1 and 2 are made, and stv_panel_[0] stays null. Panel 1 takes three shares of
    // the width and panel 2 one, with minimum widths of 400 and 200.
    for (int panel = 1; panel <= 2; ++panel) {
        stv_panel_[panel] = new QLabel(stv_gm);
        stv_panel_[panel]->setObjectName(QStringLiteral("stv_gm_panel%1").arg(panel));
        stv_panel_[panel]->setFrameShape(QFrame::Panel);
        stv_panel_[panel]->setFrameShadow(QFrame::Sunken);
        stv_panel_[panel]->setMinimumWidth(panel == 1 ? 400 : 200);
        stv_gm->addWidget(stv_panel_[panel], panel == 1 ? 3 : 1);
    }
}

InputPage* Form1::page(int index) {
    // An index outside 0 to 6 returns null instead of reading past tab_gm; for example, page(7)
    // gives nullptr.
    return index >= 0 && index < 7 ? tab_gm[index] : nullptr;
}

void Form1::SetStatusText(const QString& text) {
    // Only panel 1 carries the page prompts; panel 2 is left to other code.
    stv_panel_[1]->setText(text);
}

QString Form1::status_text(int panel) const {
    // Any other panel number, including 0 whose label is null, yields an empty text.
    return panel == 1 || panel == 2 ? stv_panel_[panel]->text() : QString();
}

void Form1::Form_Resize(int W, int H) {
    // Windows of 5200 by 2100 twips or less keep their last layout. For example, 12000 by 9000
    // gives pic_gm 6720 by 6375, pages 1 to 6 at left 7500 and 6855 high, and page 0 11675 by
    // 6915.
    if (!(H > 2100 && W > 5200)) return;
    SetTwipsSize(vsb_gm, W - 4800 - 480, H - 2145);
    SetTwipsSize(hsb_gm, W - 4800, H - 2145 - 480);
    SetTwipsSize(pic_gm, W - 4800 - 480, H - 2145 - 480);
    for (int i = 1; i <= 6; ++i) SetTwipsLeft(tab_gm[i], W - 4335 - 165);
    // The view size is read back from pic_gm after it was sized, so it follows any twips-to-pixel
    // rounding, less 60 twips each way.
    view_width = TwipsOf(pic_gm).width - 60;
    view_height = TwipsOf(pic_gm).height - 60;
    SetTwipsSize(tab_gm[0], W - 325, H - 2085);
    for (int i = 1; i <= 6; ++i) SetTwipsSize(tab_gm[i], 4335, H - 2145);
    // The toolbar is docked: it spans the window.
    SetTwipsSize(Toolbar1, W, 420);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QRect frame = frameGeometry();
    // The frame size includes the title bar and borders, matching the outer size Form_Resize
    // expects.
    Form_Resize(frame.width() * kTwipsPerPixel, frame.height() * kTwipsPerPixel);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing while an engine or the viewer runs would pull the window from under the wait.
    if (outside_program_running_ || Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}

void Form1::custom_Click() {
    Form3 dialog(*design_, services_.prompt, services_.help, this);
    // The dialog's result is not used here.
    services_.dialogs.exec(dialog);
}

void Form1::end_Click() {
    // The menu command goes through close, so it takes the same closeEvent path and save question
    // as the title bar's close button.
    close();
}

}  // namespace kova
