// Time of one full redraw of a busy section into an offscreen image: 20 blocks of mixed types, a
// 50-point ground line, 30 action points and 50 dimension points. A benchmark, not a timed test: it
// prints the figure and fails only when nothing was drawn.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <memory>

#include "kova_win/blocks/block_outline.h"
#include "kova_win/forms/painter_canvas.h"
#include "kova_win/view/section_drawing.h"
#include "kova_win/view/section_extents.h"
#include "tests/design_kit/design_kit.h"

// Reports from libfontconfig are left out of the leak check, since the fonts of the text drawing
// live in that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace {

// Sets up a caisson whose origin is at (x0, y0); the caller picks the type, with or without a
// slab.
void caisson(kova::WallBlock& b, int type, double x0, double y0) {
    b.type = type;
    b.sub_kind = 1;
    kova::CaissonLayout& c = b.cais;
    c.origin_x = x0, c.origin_y = y0;
    c.dim_table[0] = {14, 0.8, 1.2, 0, 0};
    c.dim_table[1] = {12, 1, 0.5, 0.25, 0};
    c.dim_table[3] = {0.3, 0.3, 0.5, 0, 0};
    c.count_a = 4;
    for (int i = 0; i < 4; ++i) c.dim_rows[0][i] = 2.5625;
}

std::unique_ptr<kova::DesignData> busy_design() {
    auto d = kova::test::new_design();
    d->shape_cnt = 1;
    kova::ShapeCatalogEntry& e = d->shape_cat[0];
    e.pair_count = 6;
    const double ex[] = {0, 0, 0, 1.5, 2, 2, 1}, ey[] = {0, 0, 2, 2, 1.5, 0, 1};
    // Indices start at 1, so element 0 of ex, ey, from and to is never read.
    for (int j = 1; j <= 6; ++j) e.pair_a[j] = ex[j], e.pair_b[j] = ey[j];
    e.int_pair_count = 8;
    const int from[] = {0, 1, 2, 3, 4, 5, 1, 2, 3}, to[] = {0, 2, 3, 4, 5, 1, 6, 6, 6};
    for (int k = 1; k <= 8; ++k) e.int_pair_p[k] = from[k], e.int_pair_q[k] = to[k];

    for (int slot = 0; slot < kova::kBlockSlots; ++slot) {
        kova::WallBlock& b = d->wall_blk[slot];
        // Five blocks a row, 16 m apart each way: slot 7 sits at (32, -16), so blocks about 12 m
        // wide do not overlap.
        const double x0 = (slot % 5) * 16.0, y0 = -(slot / 5) * 16.0;
        // slot % 10 gives each type two slots among the twenty, for example polygons at 0 and 10
        // and improved polygons at 6 and 16.
        switch (slot % 10) {
            case 0:
            case 6: {
                b.type = slot % 10 == 0 ? kova::kBlockPolygon : kova::kBlockImprovedPolygon;
                b.vtx.origin_x = x0, b.vtx.origin_y = y0;
                b.vtx.vertex_count = 12;
                for (int i = 0; i < 12; ++i) {
                    // Twelve points 0.5236 rad apart, about a full turn, on a circle of radius 5
                    // around (6, 6) relative to the origin.
                    b.vtx.x[i] = 6 + 5 * std::cos(i * 0.5236);
                    b.vtx.y[i] = 6 + 5 * std::sin(i * 0.5236);
                }
                break;
            }
            case 1:
            case 7:
                b.type = slot % 10 == 1 ? kova::kBlockRectangle : kova::kBlockImprovedRectangle;
                b.vtx.origin_x = x0, b.vtx.origin_y = y0;
                b.vtx.x[0] = 12, b.vtx.y[0] = 10;
                break;
            case 2:
                caisson(b, kova::kBlockCaisson, x0, y0);
                break;
            case 3:
                caisson(b, kova::kBlockCaissonNoSlab, x0, y0);
                break;
            case 4:
                b.type = kova::kBlockFourCorner;
                b.quad.origin_x = x0, b.quad.origin_y = y0;
                b.quad.quad_value = {0, 8, 10, 0};
                b.quad.quad_extra = 0.3;
                break;
            case 5:
            case 9: {
                b.type = kova::kBlockLShaped;
                kova::LBlockLayout& lb = b.lblk;
                lb.sub_kind = slot % 10 == 5 ? 1 : 3;
                lb.origin_x = x0, lb.origin_y = y0;
                lb.dim_table[0] = {10, 1.2, 2, 0.8, 0};
                lb.dim_table[1] = {9, 1, 1, 2, 0};
                lb.dim_table[3] = {0.4, 0.3, 0, 0, 0};
                break;
            }
            case 8:
                b.type = kova::kBlockCatalogue;
                b.cat.origin_x = x0, b.cat.origin_y = y0;
                b.cat.quad_value[kova::kQuadWidth] = 2;
                // Of the two catalogue blocks, at 8 and 18, only 18 is mirrored.
                b.cat.mirror = slot == 18 ? 1 : 0;
                break;
        }
        // The outline and the letter point are built after the type fields are set, because they
        // are worked out from them.
        kova::BuildBlockOutline(*d, slot);
        kova::CalcBlockLabelPoint(*d, slot);
        d->blk_label[slot] = slot;
    }
    for (int side = 0; side < 2; ++side) {
        d->action_pt[side].count = 15;
        for (int j = 0; j < 15; ++j)
            d->action_pt[side].x[j] = side * 60 + j, d->action_pt[side].y[j] = -j * 4;
    }
    d->dim_cnt = {25, 25};
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 25; ++i) d->dim_x[l][i] = i * 3, d->dim_y[l][i] = l == 0 ? 12 : -60;
    d->grd_arb = 1;
    d->grd_cnt = 50;
    // Heights repeat every seven points, from 12 up to 12 + 6 * 0.3 = 13.8.
    for (int i = 0; i < 50; ++i) d->grd_x[i] = i * 1.6, d->grd_y[i] = 12 + (i % 7) * 0.3;
    d->tide_level[kova::kRwl] = 1.5;
    return d;
}

TEST(SectionRedrawBenchmark, FullRedrawOfABusySection) {
    // An existing platform setting is kept; otherwise the offscreen one lets the test run without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kova_view_benchmark";
    static char* argv[] = {name, nullptr};
    // The application is created once and never destroyed, before any painter or font is used.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;

    auto d = busy_design();
    kova::SectionViewState v;
    // The extents also give view_width and view_height, which size the image below in pixels.
    kova::CalcSectionExtents(v, *d);
    kova::SectionPage page;
    page.visible_page = 3;  // the ground-surface page: the ground line with its numbers
    page.arbitrary_ground = true;
    for (int i = 0; i < d->grd_cnt; ++i) page.kj_row.push_back({i + 1, d->grd_x[i], d->grd_y[i]});

    QImage image(v.view_width / kova::kTwipsPerPixel, v.view_height / kova::kTwipsPerPixel,
                 QImage::Format_RGB32);
    // Every mark at once, more than any one page shows.
    auto redraw = [&] {
        // A new painter each round, ended when the lambda returns, so every round does the full
        // setup and drawing.
        QPainter painter(&image);
        kova::PainterCanvas canvas(painter, image.rect());
        kova::SectionDrawing drawing(canvas, *d, v, page);
        drawing.PaintSection();
        drawing.DrawActionPoints();
        drawing.DrawDimPoints();
    };
    // A first redraw outside the clock, so one-time setup is left out of the figure.
    redraw();
    constexpr int kRounds = 300;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRounds; ++i) redraw();
    // Nanoseconds divided by 1e6 give milliseconds, then divided by the 300 rounds.
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6 / kRounds;
    std::printf("section redraw: %.3f ms per redraw (%d rounds, %dx%d pixels)\n", ms, kRounds, image.width(),
                image.height());
    // The figure also goes into Google Test's report as a property.
    RecordProperty("ms_per_redraw", std::to_string(ms));

    // Only exact, opaque pixels count, since the image is RGB32 with alpha always 0xff.
    int white = 0, cyan = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == 0xffffffff) ++white;
            if (p == 0xff00ffff) ++cyan;
        }
    EXPECT_GT(white, 1000);  // outlines of twenty blocks
    EXPECT_GT(cyan, 100);    // action-point boxes and dimension strokes
}

}  // namespace
