#pragma once
// Form1, the main window of KOVA_WIN: menu bar, toolbar, the strip of page buttons, the seven input
// pages, the section view with its scroll bars and the status bar. The program starts by Form_Load
// and ends when the window closes.
//
// Its members keep the names of the design: controls (opt_menu, tab_gm, pic_gm, ...), control arrays
// as arrays indexed as the design indexes them, and handlers (opt_menu_Click, Form_QueryUnload, ...)
// as plain methods that tests call. Places and sizes are twips (kova_win/forms/controls.h).

#include <QLockFile>
#include <QMainWindow>
#include <array>
#include <memory>

#include "kova_win/design/design_data.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/window_services.h"
#include "kova_win/pages/page_host.h"
#include "kova_win/view/section_view_state.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kova {

class SectionView;
class BearingLayerPage;
class DesignConditionsPage;
class DimensionLinePage;
class EarthPressurePage;
class GroundSurfacePage;
class ImprovedBodyPage;
class InputPage;
class SuperstructurePage;

// The main window's caption.
inline constexpr const char* kMainCaption = "ミルドア処理システム－係船岸";
// The project name of a design that has none yet.
inline constexpr const char* kUntitled = "無題";

class Form1 : public QMainWindow, public PageHost {
    Q_OBJECT
  public:
    Form1(const QString& app_path, WindowServices& services);
    ~Form1() override;

    // --- start-up and shut-down ------------------------------------------------------------------
    // The program's start. False when the program must end at once (a second instance, a program
    // folder that cannot be written); the reason has been shown.
    bool Form_Load(const QString& command_line);
    // Lays the controls out for an outer window size in twips.
    void Form_Resize(int width, int height);
    // Before the window closes: true keeps it open.
    bool Form_QueryUnload();
    void end_Click();
    void custom_Click();

    // --- file commands ---------------------------------------------------------------------------
    void new_Click();
    void open_Click();
    void mnuRecentFile_Click(int index);
    // True when the project was written; a failure has been reported and the design stays changed.
    bool save_Click();
    bool add_save_Click();
    // The project's title as the caption shows it: the file name cut before its first ".".
    static QString TitleOf(const QString& path);

    // --- recent files ----------------------------------------------------------------------------
    void UpdateFileMenu(const QString& filename);
    bool OnRecentFilesList(const QString& filename, int& npos) const;
    void WriteRecentFiles(const QString& OpenFileName, int npos);
    void GetRecentFiles();

    // --- calculation run and results ------------------------------------------------------------
    void cal_Click();
    void ans_Click();
    void hensin_Click();
    void printout_Click();
    // Starts app_path/NAME and waits for it; true when it ended with 0 or 1 (`exit_code`). Otherwise
    // one box has named the program and what happened.
    bool RunAndWait(const QString& name, const QStringList& arguments, int& exit_code);
    // The window takes no input while an engine or the viewer runs; it is still repainted.
    void SetWindowEnabled(bool enabled);
    // The engines of a run, in their order.
    static const std::array<const char*, 8> kEngineChain;

    // --- menus, toolbar, help, version box -------------------------------------------------------
    void Toolbar1_ButtonClick(int index);
    void help_Click();
    void ver_Click();
    void a_dsp_Click();
    void b_dsp_Click();
    void s_dsp_Click();

    // --- input pages -----------------------------------------------------------------------------
    void opt_menu_Click(int index);
    void inp_menu_Click(int index);
    void tab_gm_Click(int index);
    void ShowAllPages();
    void StoreAllPages();
    // Save and Save As store only the visible page (pages 1 and 5 store nothing there), and a check
    // point typed on page 1 is not lost: page 1 is stored too while it is the visible page.
    void StoreVisiblePage();

    // --- the section view (replaced by the view itself) ------------------------------------------
    void pic_gm_Paint();
    // A click on the picture outside the zoom modes: the mouse editor of the visible page.
    void pic_gm_EditorMouseDown(int button, int shift, float x, float y);
    void EnterZoomInMode();
    void EnterZoomOutMode();

    // --- PageHost --------------------------------------------------------------------------------
    DesignData& design() override { return *design_; }
    UserPrompt& prompt() override { return services_.prompt; }
    DialogRunner& dialogs() override { return services_.dialogs; }
    QWidget* owner() override { return this; }
    SectionEditState& edit_state() override { return edit_; }
    InputPage* page(int index) override;
    void SetStatusText(const QString& text) override;
    QString StatusText() const override { return status_text(1); }
    void RepaintSection() override { pic_gm_Paint(); }
    void CalcSectionExtents() override;
    void ViewAll() override;

    WindowServices& services() { return services_; }
    // Panel 1 or 2 of the status bar.
    QString status_text(int panel) const;

    // --- controls --------------------------------------------------------------------------------
    QMenu* mnu_file = nullptr;
    QAction* new_ = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* add_save = nullptr;
    QAction* printout = nullptr;
    std::array<QAction*, 6> mnuRecentFile{};  // (0) the separator
    QAction* end = nullptr;
    QMenu* mnu_opt = nullptr;
    QAction* custom = nullptr;
    QMenu* mnu_dsp = nullptr;
    QAction* a_dsp = nullptr;
    QAction* b_dsp = nullptr;
    QAction* s_dsp = nullptr;
    QMenu* mnu_inp = nullptr;
    std::array<QAction*, 7> inp_menu{};
    QMenu* mnu_cal = nullptr;
    QAction* cal = nullptr;
    QAction* ans = nullptr;
    QAction* hensin = nullptr;
    QMenu* mnu_hlp = nullptr;
    QAction* help = nullptr;
    QAction* ver = nullptr;

    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 13> toolbar_button{};  // by index 1 to 12; separators stay null

    QFrame* frm_menu = nullptr;
    std::array<QToolButton*, 7> opt_menu{};

    std::array<InputPage*, 7> tab_gm{};
    DesignConditionsPage* design_conditions_page = nullptr;
    SuperstructurePage* superstructure_page = nullptr;
    ImprovedBodyPage* improved_body_page = nullptr;
    GroundSurfacePage* ground_surface_page = nullptr;
    BearingLayerPage* bearing_layer_page = nullptr;
    DimensionLinePage* dimension_line_page = nullptr;
    EarthPressurePage* earth_pressure_page = nullptr;

    SectionView* section_view = nullptr;  // the picture's paint, zoom, scroll and read-out
    QWidget* pic_gm = nullptr;
    QScrollBar* hsb_gm = nullptr;
    QScrollBar* vsb_gm = nullptr;
    QStatusBar* stv_gm = nullptr;

    // --- variables of the window -----------------------------------------------------------------
    int tabs = 7;
    int tab_no = 0;
    SectionViewState section_state;              // the section view's, with the next three
    int& bs_mode = section_state.bs_mode;        // zoom mode of the section view: 0 none, 1 in, 2 out
    int& view_width = section_state.view_width;  // drawing area of the section view, twips
    int& view_height = section_state.view_height;
    bool second_instance = false;
    // The name of the current project as the file commands test it (the Open and Save As dialog's
    // file name): the project's path, "無題", or after an import the bare title.
    QString dlg1_FileName = QString::fromUtf8(kUntitled);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateMenus();
    void CreateToolbar();
    void CreatePageStrip();
    void CreatePages(QWidget* client);
    void CreateSectionView(QWidget* client);
    void CreateStatusBar();
    // False, with the box said, when the program folder cannot be written; asked before the lock, so
    // that a lock left there cannot hide it.
    bool ProgramFolderWritable();
    bool TakeInstanceLock();
    void ShowSplashBriefly();
    // The save question before New, Open and a recent file; false when the command must end.
    bool AskToSaveBeforeReplacing();
    // Reads a project or an import into a fresh design; true (and the design taken over) only when
    // the files were read without a fault.
    bool ReadIntoDesign(const QString& base, bool import);
    void ReturnToFirstPage(bool update_file_menu);
    // hsb_gm and vsb_gm back to 0, no zoom mode, the view refitted (the end of a file command).
    void ResetSectionView();
    // The first steps of the commands on the results: the pages stored and the "EDT" pair written.
    void StorePagesForResults();
    // The results, eccentric-check and print commands: false (after its box) when the result file
    // is missing; the notice when the last run stopped short of its last engine (stopped_text: what the
    // command then does), and when the data changed since the run.
    bool ResultsAvailable(const char* result_file, const char* missing_text, const char* changed_text,
                          const char* title, const char* stopped_text);
    void ShowEccentricCheck();

    std::unique_ptr<DesignData> design_;
    WindowServices& services_;
    SectionEditState edit_;
    std::array<QLabel*, 3> stv_panel_{};  // (1) and (2)
    std::unique_ptr<QLockFile> instance_lock_;
    bool closing_checked_ = false;  // Form_QueryUnload already let the window close
    std::array<QString, 6> recent_caption_{};
    int quay_case_ = 0;                     // the tide case an import keeps between imports
    bool outside_program_running_ = false;  // an engine or the viewer runs: the window cannot close
};

}  // namespace kova
