/*
 * Ties the section picture and its two scroll bars to the shared view state and design. Toolbar
 * clicks either enter a zoom mode (bs_mode 1 or 2, with the magnifier pointer) or call view all,
 * which clears the mode, resets the bars and refits from the content. Picture clicks go to
 * ZoomClick during a zoom mode and otherwise leave through EditorMouseDown. Bar changes step the
 * view, pointer moves update status panel 2, and each paint draws a SectionDrawing of the design,
 * the view state and the page that page_source reports.
 */
#include "kova_win/view/section_view.h"

#include <QPainter>
#include <QPixmap>

#include "kova_win/view/pointer_readout.h"
#include "kova_win/view/section_extents.h"
#include "kova_win/view/section_transform.h"
#include "kova_win/view/zoom_and_scroll.h"

namespace kova {

SectionView::SectionView(DesignData& design, SectionViewState& state, QWidget* owner)
    : QObject(owner),
      view(state),
      pic_gm(new SectionPicture(owner)),
      hsb_gm(new QScrollBar(Qt::Horizontal, owner)),
      vsb_gm(new QScrollBar(Qt::Vertical, owner)),
      d_(design) {
    pic_gm->setObjectName(QStringLiteral("pic_gm"));
    hsb_gm->setObjectName(QStringLiteral("hsb_gm"));
    vsb_gm->setObjectName(QStringLiteral("vsb_gm"));
    // Only the direction of a change counts, so the bars never run out and a drag counts once.
    hsb_gm->setRange(-32767, 32767);
    vsb_gm->setRange(-32768, 32767);
    for (QScrollBar* bar : {hsb_gm, vsb_gm}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // Both bars start at 0, matching hsb_last and vsb_last as ViewAll sets them.
        bar->setValue(0);
        bar->setTracking(false);
    }
    // Raised above its sibling controls so it is drawn over them where they overlap.
    pic_gm->raise();
    pic_gm->on_paint = [this](Canvas& canvas) { pic_gm_Paint(canvas); };
    connect(hsb_gm, &QScrollBar::valueChanged, this, &SectionView::hsb_gm_Change);
    connect(vsb_gm, &QScrollBar::valueChanged, this, &SectionView::vsb_gm_Change);
    connect(pic_gm, &SectionPicture::MouseDown, this, &SectionView::pic_gm_MouseDown);
    connect(pic_gm, &SectionPicture::MouseMove, this, &SectionView::pic_gm_MouseMove);
    // The pointer read-out tells of the picture: it goes with it.
    connect(pic_gm, &SectionPicture::Hidden, this, [this] { emit StatusPanelText(2, QString()); });
}

void SectionView::CalcSectionExtents() {
    kova::CalcSectionExtents(view, d_);
}

void SectionView::FitDrawingScale() {
    kova::FitDrawingScale(view);
}

void SectionView::ViewAll() {
    // If setValue(0) emits a change, the handler steps the view once, but the refit below replaces
    // the edges anyway.
    view.hsb_last = 0;
    hsb_gm->setValue(0);
    view.vsb_last = 0;
    vsb_gm->setValue(0);
    // Clearing the mode sends the next picture click to the page editors again.
    view.bs_mode = 0;
    CalcSectionExtents();
    pic_gm->unsetCursor();
    // No zoom mode is left on, so no zoom button stays pressed either.
    for (int b : {kToolViewAll, kToolZoomIn, kToolZoomOut}) emit ToolbarButtonPressed(b, false);
    Repaint();
}

void SectionView::EnterZoomInMode() {
    pic_gm->setCursor(ZoomPointer());
    view.bs_mode = 1;
    emit ToolbarButtonPressed(kToolZoomIn, true);
}

void SectionView::EnterZoomOutMode() {
    pic_gm->setCursor(ZoomPointer());
    view.bs_mode = 2;
    emit ToolbarButtonPressed(kToolZoomOut, true);
}

void SectionView::a_dsp_Click() {
    // The View All button is shown pressed first, then ViewAll releases it together with the zoom
    // buttons.
    emit ToolbarButtonPressed(kToolViewAll, true);
    ViewAll();
}

void SectionView::b_dsp_Click() {
    EnterZoomInMode();
}

void SectionView::s_dsp_Click() {
    EnterZoomOutMode();
}

void SectionView::Repaint() {
    pic_gm->update();
}

void SectionView::pic_gm_Paint(Canvas& canvas) {
    // Without page_source a default SectionPage is used.
    const SectionPage page = page_source ? page_source() : SectionPage{};
    SectionDrawing(canvas, d_, view, page).PaintSection();
}

void SectionView::hsb_gm_Change(int value) {
    if (ScrollHorizontal(view, value)) Repaint();
}

void SectionView::vsb_gm_Change(int value) {
    if (ScrollVertical(view, value)) Repaint();
}

void SectionView::pic_gm_MouseDown(int button, int shift, float x, float y) {
    // Outside the zoom modes the click is passed on as it came, in picture twips.
    if (view.bs_mode != 1 && view.bs_mode != 2) {
        emit EditorMouseDown(button, shift, x, y);
        return;
    }
    switch (ZoomClick(view, BlockExists(d_), button, x, y)) {
        // The zoom mode is already cleared in the state; only the pointer and the toolbar buttons
        // are reset here, with no repaint.
        case ZoomClickResult::ModeEnded:
            pic_gm->unsetCursor();
            for (int b : {kToolViewAll, kToolZoomIn, kToolZoomOut}) emit ToolbarButtonPressed(b, false);
            break;
        case ZoomClickResult::Zoomed:
            Repaint();
            break;
        case ZoomClickResult::Ignored:
            break;
    }
}

void SectionView::pic_gm_MouseMove(int, int, float x, float y) {
    // With no block the read-out keeps its previous text.
    if (!BlockExists(d_)) return;
    emit StatusPanelText(2, QString::fromStdString(PointerReadout(SectionX(view, x), SectionY(view, y))));
}

QCursor SectionView::ZoomPointer() {
    // A magnifying glass whose lens centre is the hot spot.
    QPixmap glass(32, 32);
    // Transparent fill so only the glass shows; the thin white stroke drawn over the wider black
    // one keeps it visible on dark and light backgrounds.
    glass.fill(Qt::transparent);
    QPainter p(&glass);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4));
    p.drawEllipse(QPoint(12, 12), 8, 8);
    p.drawLine(18, 18, 28, 28);
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QPoint(12, 12), 8, 8);
    p.drawLine(18, 18, 28, 28);
    p.end();
    return QCursor(glass, 12, 12);
}

}  // namespace kova
