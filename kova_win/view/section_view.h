#pragma once
// The section view of the main window: its state, the picture pic_gm with the scroll bars hsb_gm and
// vsb_gm, view all, the zoom modes, scrolling and the pointer read-out. The main window places the
// three controls, sets view_width and view_height from its layout, says through page_source what its
// input pages show, and takes the status texts, toolbar states and editor clicks from the signals.

#include <QCursor>
#include <QObject>
#include <QScrollBar>
#include <functional>

#include "kova_win/design/design_data.h"
#include "kova_win/forms/canvas.h"
#include "kova_win/view/section_drawing.h"
#include "kova_win/view/section_picture.h"
#include "kova_win/view/section_view_state.h"

namespace kova {

// Toolbar buttons whose pressed state the view sets.
inline constexpr int kToolViewAll = 8;
inline constexpr int kToolZoomIn = 9;
inline constexpr int kToolZoomOut = 10;

class SectionView : public QObject {
    Q_OBJECT
  public:
    // The three controls become children of `owner`; `state` is kept by the caller.
    SectionView(DesignData& design, SectionViewState& state, QWidget* owner);

    SectionViewState& view;
    SectionPicture* pic_gm;
    QScrollBar* hsb_gm;
    QScrollBar* vsb_gm;
    // What the input pages show at the time of a paint; without it, no page's marks are drawn.
    std::function<SectionPage()> page_source;

    void CalcSectionExtents();
    void FitDrawingScale();
    // Ends a zoom mode, resets the scroll bars, refits and repaints.
    void ViewAll();
    void EnterZoomInMode();
    void EnterZoomOutMode();
    // Menu 表示: 全体, 拡大, 縮小.
    void a_dsp_Click();
    void b_dsp_Click();
    void s_dsp_Click();

    // Schedules a paint of the whole picture.
    void Repaint();
    // The paint: the whole section on `canvas`.
    void pic_gm_Paint(Canvas& canvas);

    // The pointer shown over the picture in the zoom modes.
    static QCursor ZoomPointer();

  signals:
    void StatusPanelText(int panel, const QString& text);
    void ToolbarButtonPressed(int button, bool pressed);
    // A click on the picture outside the zoom modes, for the editor of the visible page.
    void EditorMouseDown(int button, int shift, float x, float y);

  public slots:
    void hsb_gm_Change(int value);
    void vsb_gm_Change(int value);
    void pic_gm_MouseDown(int button, int shift, float x, float y);
    void pic_gm_MouseMove(int button, int shift, float x, float y);

  private:
    DesignData& d_;
};

}  // namespace kova
