// Shows the main window with a design in its section view, for looking at it and for screenshots: a
// quay wall section with a block of every type, or a project given by its path. The window runs on a
// fresh program folder of its own.
//
//   section_view_shot [--project BASE] [--page N] [--sub-tab N] [--zoom-at X Y] [--pointer X Y]
//                     [--mode N] [--click X Y] [--right-click X Y] [--grab FILE.png] [--quit-after MS]
//
// --page chooses the input page (default 6, the action points); --zoom-at and --pointer give a zoom-in
// click and a pointer position in picture pixels. --mode chooses a mode button of the page (opt_gm3,
// opt_gm6, opt_gm12 or opt_gm4); --click and --right-click, repeated, press the mouse on the picture at
// a section point (metres), in their order, after the page is chosen.

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kova_win/blocks/block_outline.h"
#include "kova_win/design/design_files.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/mainwin/main_window.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "kova_win/pages/input_page.h"
#include "kova_win/pages/superstructure_page.h"
#include "kova_win/view/section_view.h"

using namespace kova;

namespace {

// Fills the block's type, name and origin in slot `slot`, labels the slot with its own index and
// returns the block so the caller can set the fields of its type.
WallBlock& place(DesignData& d, int slot, int type, double x0, double y0, const char* name) {
    WallBlock& b = d.wall_blk[slot];
    b.type = type;
    b.head().name = name;
    b.head().origin_x = x0;
    b.head().origin_y = y0;
    d.blk_label[slot] = slot;
    return b;
}

// A caisson quay wall on a rubble mound over deep-mixed ground, with back blocks of the other types.
void quay_wall(DesignData& d) {
    // Resetting first gives every slot, count and table not set below its reset state, so only the
    // eleven blocks placed here (slots 0 to 10) and the listed tables hold data.
    ResetDesignData(d);
    d.tide_level = {1.6, 0.0, 0.8};

    WallBlock& cs = place(d, 0, kBlockCaisson, 0, -11, "ケーソン");
    cs.sub_kind = 1;
    cs.cais.dim_table[0] = {13, 0.6, 1.0, 0, 0};
    cs.cais.dim_table[1] = {10, 1.0, 0.4, 0.2, 0};
    cs.cais.dim_table[3] = {0.3, 0.3, 0.4, 0, 0};
    cs.cais.count_a = 4;
    for (int i = 0; i < 4; ++i) cs.cais.dim_rows[0][i] = 2.15;

    WallBlock& top = place(d, 1, kBlockRectangle, 1, 2, "上部工");
    top.vtx.x[0] = 10, top.vtx.y[0] = 1.5;

    WallBlock& curb = place(d, 2, kBlockFourCorner, 1, 3.5, "車止め");
    curb.quad.quad_value = {0, 1.2, 0.8, 0};
    curb.quad.quad_extra = 0.25;

    // The first and last vertices, offset by this origin, are (-8, -13) and (36, -13): the two
    // ends of the lower dimension line set at the end.
    WallBlock& mound = place(d, 3, kBlockPolygon, -8, -13, "基礎捨石");
    mound.vtx.vertex_count = 4;
    const double mx[] = {0, 4, 40, 44}, my[] = {0, 2, 2, 0};
    for (int i = 0; i < 4; ++i) mound.vtx.x[i] = mx[i], mound.vtx.y[i] = my[i];

    // The catalogue's point and index-pair arrays are filled from index 1, so element 0 of ex, ey,
    // from and to is never copied; the five index pairs join points 1-2, 2-3, 3-4, 4-1 and 5-6.
    d.shape_cnt = 1;
    ShapeCatalogEntry& e = d.shape_cat[0];
    e.name1 = "根固";
    e.shape_value[kShapeWidth] = 2;
    e.pair_count = 6;
    const double ex[] = {0, 0, 0.6, 2, 2, 1.3, 1.3}, ey[] = {0, 0, 1.5, 1.5, 0, 1.5, 0};
    for (int j = 1; j <= 6; ++j) e.pair_a[j] = ex[j], e.pair_b[j] = ey[j];
    e.int_pair_count = 5;
    const int from[] = {0, 1, 2, 3, 4, 5}, to[] = {0, 2, 3, 4, 1, 6};
    for (int k = 1; k <= 5; ++k) e.int_pair_p[k] = from[k], e.int_pair_q[k] = to[k];
    // Two catalogue blocks of the one entry, at x -2.5 and 12.5; only slot 5 is mirrored, and each
    // aux point lies 1 to the right of its block's origin.
    for (int slot : {4, 5}) {
        WallBlock& c = place(d, slot, kBlockCatalogue, slot == 4 ? -2.5 : 12.5, -11, "根固ブロック");
        c.cat.quad_value[kQuadWidth] = 2;
        c.cat.mirror = slot == 5 ? 1 : 0;
        c.cat.aux_x = c.head().origin_x + 1, c.cat.aux_y = -10.25;
    }

    WallBlock& l1 = place(d, 6, kBlockLShaped, 14, -11, "L型ブロック");
    l1.lblk.sub_kind = 1;
    l1.lblk.dim_table[0] = {4, 0.6, 1.0, 0.5, 0};
    l1.lblk.dim_table[1] = {4, 0.5, 1.0, 0.8, 0};
    l1.lblk.dim_table[3] = {0.2, 0.2, 0, 0, 0};

    WallBlock& open = place(d, 7, kBlockCaissonNoSlab, 20, -11, "セルラー");
    open.sub_kind = 5;
    open.cais.dim_table[0] = {4, 0, 0, 0, 0};
    open.cais.dim_table[1] = {6, 0, 0.4, 0.3, 0};
    open.cais.dim_table[3] = {0.3, 0, 0, 0, 0};
    open.cais.count_a = 2;
    open.cais.dim_rows[0][0] = open.cais.dim_rows[0][1] = 2.45;

    WallBlock& l3 = place(d, 8, kBlockLShaped, 27, -11, "L型ブロック");
    l3.lblk.sub_kind = 3;
    l3.lblk.dim_table[0] = {5, 0.8, 1, 0, 0};
    l3.lblk.dim_table[1] = {4, 0.6, 0.4, 0, 0};
    l3.lblk.dim_table[3] = {0.3, 0, 0, 0, 0};

    WallBlock& body = place(d, 9, kBlockImprovedRectangle, -6, -26, "改良体");
    body.vtx.x[0] = 26, body.vtx.y[0] = 13;

    WallBlock& back = place(d, 10, kBlockImprovedPolygon, 20, -26, "改良体");
    back.vtx.vertex_count = 6;
    const double bx[] = {0, 0, 16, 16, 10, 10}, by[] = {0, 13, 13, 5, 5, 0};
    for (int i = 0; i < 6; ++i) back.vtx.x[i] = bx[i], back.vtx.y[i] = by[i];

    // Outlines are built for slots 0 to 10 in order, and label points are computed in the loop for
    // all but catalogue blocks; those of slots 4 and 5 come only after every outline, slot 10's
    // included, exists.
    for (int slot = 0; slot <= 10; ++slot) {
        BuildBlockOutline(d, slot);
        if (d.wall_blk[slot].type != kBlockCatalogue) CalcBlockLabelPoint(d, slot);
    }
    CalcBlockLabelPoint(d, 4);
    CalcBlockLabelPoint(d, 5);

    d.check_pt[kNormalCase][kCheckX] = 6;
    d.check_pt[kNormalCase][kCheckY] = 3.5;

    // grd_no holds 1-based point numbers while the arrays are 0-based: point 1 is (11, 3.5) and
    // point 5 is (50, 2.5).
    d.grd_arb = 1;
    const double gx[] = {11, 20, 24, 40, 50}, gy[] = {3.5, 3.5, 3.0, 3.0, 2.5};
    d.grd_cnt = 5;
    for (int i = 0; i < 5; ++i) d.grd_no[i] = i + 1, d.grd_x[i] = gx[i], d.grd_y[i] = gy[i];

    // Six active-side points fall from 3.5 to -11 along x 11 and 12; the two passive-side points
    // stand at x 0, the caisson's origin x.
    ActionPointList& active = d.action_pt[kActiveSide];
    const double ax[] = {11, 11, 11, 11, 12, 12}, ay[] = {3.5, 2.0, -2.0, -6.0, -10.0, -11.0};
    active.count = 6;
    for (int j = 0; j < 6; ++j) active.x[j] = ax[j], active.y[j] = ay[j];
    ActionPointList& passive = d.action_pt[kPassiveSide];
    passive.count = 2;
    passive.x[0] = 0, passive.y[0] = -10;
    passive.x[1] = 0, passive.y[1] = -11;

    const double ux[] = {1, 2.2, 11, 12}, uy[] = {3.5, 4.3, 3.5, 2};
    const double lx[] = {-8, 0, 12, 36}, ly[] = {-13, -11, -11, -13};
    d.dim_cnt = {4, 4};
    for (int i = 0; i < 4; ++i) {
        d.dim_x[0][i] = ux[i], d.dim_y[0][i] = uy[i];
        d.dim_x[1][i] = lx[i], d.dim_y[1][i] = ly[i];
    }
}

// An index past argv reads as 0 instead of reading out of bounds, so a trailing option without its
// value still parses; atof also gives 0 for text that is no number.
double arg_number(int argc, char** argv, int i) {
    return i < argc ? std::atof(argv[i]) : 0;
}

// Each message raised while a project is read goes to standard error as "title: text" and is
// answered with 1 at once, so no dialog waits for a user; the views are printed by length because
// they need not end in a null.
struct PrintedPrompt : UserPrompt {
    int show(std::string_view text, std::string_view title, unsigned) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
        return 1;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string project, grab;
    int page = 6, sub_tab = 0, quit_after = 0, mode = -1;
    struct Click {
        Qt::MouseButton button;
        double X, Y;
    };
    std::vector<Click> clicks;
    bool zoom = false, pointer = false;
    double zx = 0, zy = 0, px = 0, py = 0;
    // Options are read in order and unknown ones are skipped. --project and --grab are taken only
    // when a value follows, while the numeric options always consume their values, which read as 0
    // when missing. Repeated --click and --right-click add up; other repeated options keep the
    // last value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--project" && i + 1 < argc) {
            project = argv[++i];
        } else if (a == "--page") {
            page = static_cast<int>(arg_number(argc, argv, ++i));
        } else if (a == "--sub-tab") {
            sub_tab = static_cast<int>(arg_number(argc, argv, ++i));
        } else if (a == "--grab" && i + 1 < argc) {
            grab = argv[++i];
        } else if (a == "--quit-after") {
            quit_after = static_cast<int>(arg_number(argc, argv, ++i));
        } else if (a == "--zoom-at") {
            zoom = true;
            zx = arg_number(argc, argv, ++i);
            zy = arg_number(argc, argv, ++i);
        } else if (a == "--mode") {
            mode = static_cast<int>(arg_number(argc, argv, ++i));
        } else if (a == "--click" || a == "--right-click") {
            const Qt::MouseButton button = a == "--click" ? Qt::LeftButton : Qt::RightButton;
            const double X = arg_number(argc, argv, ++i);
            clicks.push_back({button, X, arg_number(argc, argv, ++i)});
        } else if (a == "--pointer") {
            pointer = true;
            px = arg_number(argc, argv, ++i);
            py = arg_number(argc, argv, ++i);
        }
    }

    // The temporary folder is removed when main returns, so every run starts from an empty program
    // folder.
    QTemporaryDir folder;
    // The start-up reads the bearing-factor table that the installation puts into the program folder.
    QFile::copy(QStringLiteral(KOVA_PROGRAM_FOLDER "/sj_keisu"), folder.filePath(QStringLiteral("sj_keisu")));
    QtWindowServices desktop;
    Form1 window(folder.path(), desktop.services);
    desktop.prompt.set_owner(&window);
    // A failed load ends the tool with exit code 1 before any design is set.
    if (!window.Form_Load(QString())) return 1;
    DesignData& d = window.design();
    if (project.empty()) {
        quay_wall(d);
    } else {
        PrintedPrompt printer;
        ReadProjectFiles(d, project, printer);
    }
    window.ShowAllPages();  // as Open does: the pages show the design they store when left
    window.show();
    window.ViewAll();
    // Only pages 0 to 6 select a menu option; when window.page gives no page, the sub-tab is left
    // as it is.
    if (page >= 0 && page < 7) SetValue(window.opt_menu[page], true);
    if (InputPage* p = window.page(page)) p->setCurrentIndex(sub_tab);
    SectionView& view = *window.section_view;
    // Picture pixels are turned into twips by multiplying by kTwipsPerPixel, because
    // pic_gm_MouseDown takes twip coordinates, and the zoom-in mode is entered first so that the
    // press acts as a zoom click.
    if (zoom) {
        view.EnterZoomInMode();
        view.pic_gm_MouseDown(1, 0, static_cast<float>(zx * kTwipsPerPixel),
                              static_cast<float>(zy * kTwipsPerPixel));
    }
    // Valid modes run 0 to 5 on page 1 (opt_gm3), 0 to 3 on pages 2 and 5 (opt_gm6, opt_gm12) and
    // 0 to 2 on page 6 (opt_gm4); any other page or mode sets nothing. Pages 1, 2 and 5 also get
    // the button's GotFocus handler, while page 6 gets only the button's value.
    if (mode >= 0) {
        QAbstractButton* button = nullptr;
        if (page == 1 && mode < 6) button = window.superstructure_page->opt_gm3[mode];
        if (page == 2 && mode < 4) button = window.improved_body_page->opt_gm6[mode];
        if (page == 5 && mode < 4) button = window.dimension_line_page->opt_gm12[mode];
        if (page == 6 && mode < 3) button = window.earth_pressure_page->opt_gm4[mode];
        if (button) SetValue(button, true);
        if (page == 1 && mode < 6) window.superstructure_page->opt_gm3_GotFocus(mode);
        if (page == 2 && mode < 4) window.improved_body_page->opt_gm6_GotFocus(mode);
        if (page == 5 && mode < 4) window.dimension_line_page->opt_gm12_GotFocus(mode);
    }
    // The view state is read again for each click, so a click that moves or rescales the view
    // changes where the next ones land. A section point in metres maps to pixels as (X -
    // view_xmin) * view_scale / kTwipsPerPixel, with y flipped from view_ymax, then offset to the
    // picture's contents: with view_xmin -10, view_scale 300 and kTwipsPerPixel 15, X = 5 lands at
    // pixel 300. The press holds the button, and the release holds none.
    for (const Click& c : clicks) {
        const SectionViewState& v = window.section_state;
        QWidget* pic = window.pic_gm;
        const QPointF at = QPointF((c.X - v.view_xmin) * v.view_scale / kTwipsPerPixel,
                                   (v.view_ymax - c.Y) * v.view_scale / kTwipsPerPixel) +
                           pic->contentsRect().topLeft();
        QMouseEvent press(QEvent::MouseButtonPress, at, pic->mapToGlobal(at), c.button, c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(pic, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, pic->mapToGlobal(at), c.button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pic, &release);
    }
    // The pointer move comes after every click, so it is the last mouse event the view sees.
    if (pointer)
        view.pic_gm_MouseMove(0, 0, static_cast<float>(px * kTwipsPerPixel),
                              static_cast<float>(py * kTwipsPerPixel));

    // When only --grab is given, the grab waits 300 ms; without --grab or --quit-after, the window
    // stays open until it is closed. The lambda's references stay valid because app.exec runs
    // inside main.
    if (!grab.empty() || quit_after > 0) {
        QTimer::singleShot(quit_after > 0 ? quit_after : 300, [&] {
            if (!grab.empty()) window.grab().save(QString::fromStdString(grab));
            QCoreApplication::exit(0);  // no closing, so no save question
        });
    }
    return app.exec();
}
