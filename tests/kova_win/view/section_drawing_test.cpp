// The section drawing, recorded: every expected call is worked out by hand from a view of 100 twips
// per metre with section (0, 10) at the picture's top-left corner, so that picture x = 100 X and
// picture y = 1000 - 100 Y.

#include "kova_win/view/section_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kova_win/forms/recording_canvas.h"
#include "kova_win/view/section_transform.h"
#include "tests/design_kit/design_kit.h"

namespace {

using kova::DesignData;
using kova::SectionPage;
using kova::SectionViewState;
using Ops = std::vector<std::string>;

constexpr int kOtherPage = 4;  // the bearing-layer page shows no marks of its own

struct Pt {
    double x, y;
};

class SectionDrawingTest : public ::testing::Test {
  protected:
    SectionDrawingTest() {
        v.view_xmin = 0;
        v.view_ymax = 10;
        v.view_scale = 100;
        v.sect_xmin = 0;
        v.sect_ymax = 8;
        v.sect_ymin = -0.5;
        page.visible_page = kOtherPage;
    }

    Ops paint() {
        kova::RecordingCanvas canvas;
        kova::SectionDrawing(canvas, *d, v, page).PaintSection();
        return canvas.ops;
    }

    template <class Draw>
    Ops record(Draw draw) {
        kova::RecordingCanvas canvas;
        kova::SectionDrawing drawing(canvas, *d, v, page);
        draw(drawing);
        return canvas.ops;
    }

    kova::WallBlock& block(int slot, int type, Pt ref, Pt label) {
        kova::WallBlock& b = d->wall_blk[slot];
        b.type = type;
        kova::WallBlockHead* h = &b.vtx;
        if (type == kova::kBlockCaisson || type == kova::kBlockCaissonNoSlab) h = &b.cais;
        if (type == kova::kBlockFourCorner) h = &b.quad;
        if (type == kova::kBlockLShaped) h = &b.lblk;
        if (type == kova::kBlockCatalogue) h = &b.cat;
        h->origin_x = ref.x, h->origin_y = ref.y;
        h->label_x = label.x, h->label_y = label.y;
        d->blk_label[slot] = slot;
        return b;
    }

    template <class Xs, class Ys>
    static void points(Xs& xs, Ys& ys, int first, std::vector<Pt> pts) {
        for (const Pt& p : pts) {
            xs[first] = p.x;
            ys[first] = p.y;
            ++first;
        }
    }

    // One block of every type; the catalogue blocks stand left of the picture.
    void every_type() {
        kova::WallBlock& poly = block(0, kova::kBlockPolygon, {1, 1}, {1.25, 1.25});
        poly.vtx.vertex_count = 3;
        points(poly.vtx.x, poly.vtx.y, 0, {{0, 0}, {1, 0}, {0, 1}});

        kova::WallBlock& rect = block(1, kova::kBlockRectangle, {3, 1}, {3.5, 2});
        points(rect.vtx.x, rect.vtx.y, 10, {{3, 1}, {3, 3}, {4, 3}, {4, 1}});

        kova::WallBlock& cais = block(2, kova::kBlockCaisson, {5, 1}, {6, 2.5});
        cais.cais.outline_count = 4;
        cais.cais.count_a = 1;
        cais.cais.tail_value = 16;
        points(cais.cais.outline_x, cais.cais.outline_y, 0,
               {{5, 1},
                {5, 4},
                {7, 4},
                {7, 1},  // outline
                {5.25, 4},
                {5.25, 1.5},
                {5.5, 1.25},
                {6.5, 1.25},
                {6.75, 1.5},
                {6.75, 4},  // cell
                {5.5, 4},
                {5.5, 1.25},
                {6.5, 4},
                {6.5, 1.25},
                {5.25, 1.5},
                {6.75, 1.5}});  // pairs

        kova::WallBlock& open = block(3, kova::kBlockCaissonNoSlab, {8, 1}, {8.5, 2});
        open.cais.outline_count = 4;
        open.cais.count_a = 1;
        open.cais.tail_value = 12;
        points(open.cais.outline_x, open.cais.outline_y, 0,
               {{8, 1},
                {8, 3},
                {9, 3},
                {9, 1},
                {8.25, 3},
                {8.25, 1},
                {8.75, 3},
                {8.75, 1},
                {8.375, 3},
                {8.375, 1},
                {8.625, 3},
                {8.625, 1}});

        kova::WallBlock& quad = block(4, kova::kBlockFourCorner, {1, 5}, {1.75, 5.5});
        points(quad.quad.corner_x, quad.quad.corner_y, 0, {{1, 5}, {1.5, 6}, {2.5, 6}, {2, 5}});

        // Footing form: eight outline vertices, then the inner polyline and the counterfort edge.
        kova::WallBlock& lf = block(5, kova::kBlockLShaped, {3, 5}, {4, 6});
        lf.lblk.sub_kind = 1;
        lf.lblk.outline_count = 8;
        points(lf.lblk.outline_x, lf.lblk.outline_y, 0,
               {{3, 5},
                {3, 5.25},
                {3.5, 5.25},
                {3.75, 5.5},
                {3.75, 7},
                {5, 7},
                {5, 5},
                {3.75, 5},
                {4, 7},
                {4, 5.75},
                {4.25, 5.5},
                {5, 5.5},
                {4.5, 7},
                {5, 6}});

        // Inclined face: nine outline vertices and the inner points 9 and 10.
        kova::WallBlock& li = block(6, kova::kBlockLShaped, {6, 5}, {7, 6});
        li.lblk.sub_kind = 3;
        li.lblk.outline_count = 9;
        points(li.lblk.outline_x, li.lblk.outline_y, 0,
               {{6, 5},
                {6, 5.5},
                {6.25, 7},
                {6.75, 7},
                {7, 6.75},
                {8, 6.75},
                {8, 5.75},
                {8, 5.5},
                {8, 5},
                {6.5, 5.75},
                {6.75, 5.5}});

        kova::WallBlock& ip = block(7, kova::kBlockImprovedPolygon, {1, 0}, {2, -0.25});
        ip.vtx.vertex_count = 4;
        points(ip.vtx.x, ip.vtx.y, 0, {{0, 0}, {0, -0.5}, {2, -0.5}, {2, 0}});

        kova::WallBlock& ir = block(8, kova::kBlockImprovedRectangle, {4, -0.5}, {5, -0.25});
        points(ir.vtx.x, ir.vtx.y, 10, {{4, -0.5}, {4, 0}, {6, 0}, {6, -0.5}});

        // The block's width (1.5) mirrors, not the entry's (2).
        d->shape_cnt = 1;
        kova::ShapeCatalogEntry& e = d->shape_cat[0];
        e.shape_value[kova::kShapeWidth] = 2;
        e.pair_count = 5;
        points(e.pair_a, e.pair_b, 1, {{0, 0}, {0.5, 1}, {1.5, 1}, {1.5, 0}, {0.755, 0.5}});
        e.int_pair_count = 5;
        const int from[] = {1, 2, 3, 4, 2}, to[] = {2, 3, 4, 1, 5};
        for (int k = 1; k <= 5; ++k) e.int_pair_p[k] = from[k - 1], e.int_pair_q[k] = to[k - 1];
        for (int slot : {9, 10}) {
            const double y = slot == 9 ? 1 : 3;
            kova::WallBlock& cat = block(slot, kova::kBlockCatalogue, {-2, y}, {-1.25, y + 0.5});
            cat.cat.quad_value[kova::kQuadWidth] = 1.5;
            cat.cat.shape_index = 0;
            cat.cat.mirror = slot == 10 ? 1 : 0;
        }

        d->check_pt[kova::kNormalCase][kova::kCheckX] = 1;
        d->check_pt[kova::kNormalCase][kova::kCheckY] = 1;
        d->tide_level[kova::kRwl] = 2.5;
    }

    std::unique_ptr<DesignData> d = kova::test::new_design();
    SectionViewState v;
    SectionPage page;
};

TEST_F(SectionDrawingTest, OneBlockOfEveryTypeWithCheckPointAndLevels) {
    every_type();
    const Ops want = {
        "clear 0",
        // polygon: cross at (100, 900), letter at label (125, 875) less (70, 75)
        "line 12 85 900 115 900",
        "line 12 100 885 100 915",
        "text 13 55 800 A",
        "line 15 100 900 200 900",
        "line 15 200 900 100 800",
        "line 15 100 800 100 900",
        // rectangle: corner slots 10 to 13
        "line 12 285 900 315 900",
        "line 12 300 885 300 915",
        "text 13 280 725 B",
        "line 15 300 900 300 700",
        "line 15 300 700 400 700",
        "line 15 400 700 400 900",
        "line 15 400 900 300 900",
        // caisson: outline, the cell's six-point polyline, three dotted pairs
        "line 12 485 900 515 900",
        "line 12 500 885 500 915",
        "text 13 530 675 C",
        "line 15 500 900 500 600",
        "line 15 500 600 700 600",
        "line 15 700 600 700 900",
        "line 15 700 900 500 900",
        "line 15 525 600 525 850",
        "line 15 525 850 550 875",
        "line 15 550 875 650 875",
        "line 15 650 875 675 850",
        "line 15 675 850 675 600",
        "dotted 15 550 600 550 875",
        "dotted 15 650 600 650 875",
        "dotted 15 525 850 675 850",
        // caisson without bottom slab: two wall faces per cell, pairs truncated (837.5 -> 837)
        "line 12 785 900 815 900",
        "line 12 800 885 800 915",
        "text 13 780 725 D",
        "line 15 800 900 800 700",
        "line 15 800 700 900 700",
        "line 15 900 700 900 900",
        "line 15 900 900 800 900",
        "line 15 825 700 825 900",
        "line 15 875 700 875 900",
        "dotted 15 837 700 837 900",
        "dotted 15 862 700 862 900",
        // four-corner block
        "line 12 85 500 115 500",
        "line 12 100 485 100 515",
        "text 13 105 375 E",
        "line 15 100 500 150 400",
        "line 15 150 400 250 400",
        "line 15 250 400 200 500",
        "line 15 200 500 100 500",
        // L-shaped block with footing: closed after its eight vertices
        "line 12 285 500 315 500",
        "line 12 300 485 300 515",
        "text 13 330 325 F",
        "line 15 300 500 300 475",
        "line 15 300 475 350 475",
        "line 15 350 475 375 450",
        "line 15 375 450 375 300",
        "line 15 375 300 500 300",
        "line 15 500 300 500 500",
        "line 15 500 500 375 500",
        "line 15 375 500 300 500",
        "line 15 400 300 400 425",
        "line 15 400 425 425 450",
        "line 15 425 450 500 450",
        "line 15 450 300 500 400",
        // L-shaped block with inclined face: 3-9, 9-10, 10-7, 4-10, 6-9
        "line 12 585 500 615 500",
        "line 12 600 485 600 515",
        "text 13 630 325 G",
        "line 15 600 500 600 450",
        "line 15 600 450 625 300",
        "line 15 625 300 675 300",
        "line 15 675 300 700 325",
        "line 15 700 325 800 325",
        "line 15 800 325 800 425",
        "line 15 800 425 800 450",
        "line 15 800 450 800 500",
        "line 15 800 500 600 500",
        "line 15 675 300 650 425",
        "line 15 650 425 675 450",
        "line 15 675 450 800 450",
        "line 15 700 325 675 450",
        "line 15 800 425 650 425",
        // improved-soil polygon and rectangle: green letters
        "line 12 85 1000 115 1000",
        "line 12 100 985 100 1015",
        "text 10 130 950 H",
        "line 15 100 1000 100 1050",
        "line 15 100 1050 300 1050",
        "line 15 300 1050 300 1000",
        "line 15 300 1000 100 1000",
        "line 12 385 1050 415 1050",
        "line 12 400 1035 400 1065",
        "text 10 430 950 I",
        "line 15 400 1050 400 1000",
        "line 15 400 1000 600 1000",
        "line 15 600 1000 600 1050",
        "line 15 600 1050 400 1050",
        // catalogue block: its entry's segments, floored (-124.5 -> -125)
        "line 12 -215 900 -185 900",
        "line 12 -200 885 -200 915",
        "text 13 -195 775 J",
        "line 15 -200 900 -150 800",
        "line 15 -150 800 -50 800",
        "line 15 -50 800 -50 900",
        "line 15 -50 900 -200 900",
        "line 15 -150 800 -125 850",
        // mirrored about X = -2 + 1.5 / 2: vertex 5 at -1.255 m (-125.5 -> -126)
        "line 12 -215 700 -185 700",
        "line 12 -200 685 -200 715",
        "text 13 -195 575 K",
        "line 15 -50 700 -100 600",
        "line 15 -100 600 -200 600",
        "line 15 -200 600 -200 700",
        "line 15 -200 700 -50 700",
        "line 15 -100 600 -126 650",
        // check point, then R.W.L. 2.5 (step 1180), top 8 and bottom -0.5 left of sect_xmin
        "box 13 75 875 125 925",
        "text 10 -1225 580 R.W.L.  +2.500",
        "line 12 -1240 750 -45 750",
        "text 11 -1225 30 天端高 8.000",
        "line 12 -1240 200 -45 200",
        "text 11 -1225 880 下限高 -0.500",
        "line 12 -1240 1050 -45 1050",
    };
    EXPECT_THAT(paint(), ::testing::ElementsAreArray(want));
}

TEST_F(SectionDrawingTest, UnsetPolygonVerticesAreSkippedOrLeaveOnlyCrossAndLetter) {
    kova::WallBlock& b = block(0, kova::kBlockPolygon, {1, 1}, {1, 1});
    b.vtx.vertex_count = 4;
    points(b.vtx.x, b.vtx.y, 0, {{0, 0}, {1, kova::kNoVertex}, {1, 1}, {0, 1}});
    EXPECT_EQ(record([](auto& s) { s.DrawBlock(0, 0); }),
              (Ops{"line 12 85 900 115 900", "line 12 100 885 100 915", "text 13 30 825 A",
                   "line 15 100 900 200 800", "line 15 200 800 100 800", "line 15 100 800 100 900"}));

    b.vtx.x[0] = kova::kNoVertex;
    EXPECT_EQ(record([](auto& s) { s.DrawBlock(0, 1); }),
              (Ops{"line 14 85 900 115 900", "line 14 100 885 100 915", "text 14 30 825 A"}));

    // The same for a rectangle whose first corner is unset.
    kova::WallBlock& r = block(1, kova::kBlockImprovedRectangle, {1, 1}, {1, 1});
    points(r.vtx.x, r.vtx.y, 10, {{kova::kNoVertex, 1}, {1, 2}, {2, 2}, {2, 1}});
    EXPECT_EQ(record([](auto& s) { s.DrawBlock(1, 0); }),
              (Ops{"line 12 85 900 115 900", "line 12 100 885 100 915", "text 10 30 825 B"}));
}

TEST_F(SectionDrawingTest, ACaissonWithoutCellsDrawsItsOutlineAndPairs) {
    kova::WallBlock& b = block(0, kova::kBlockCaisson, {0, 0}, {0, 0});
    b.cais.outline_count = 3;
    b.cais.count_a = 0;
    b.cais.tail_value = 6;  // one pair, and an odd point left over
    points(b.cais.outline_x, b.cais.outline_y, 0, {{0, 0}, {0, 1}, {1, 0}, {0.5, 1}, {0.5, 0}, {9, 9}});
    const Ops ops = record([](auto& s) { s.DrawBlock(0, 0); });
    EXPECT_EQ(Ops(ops.begin() + 3, ops.end()), (Ops{"line 15 0 1000 0 900", "line 15 0 900 100 1000",
                                                    "line 15 100 1000 0 1000", "dotted 15 50 900 50 1000"}));
}

TEST_F(SectionDrawingTest, LettersRunFromAToZAndAgain) {
    block(0, kova::kBlockRectangle, {0, 0}, {1, 9});
    for (auto [label, letter] : {std::pair{0, "A"}, {25, "Z"}, {26, "A"}, {27, "B"}}) {
        d->blk_label[0] = label;
        EXPECT_EQ(record([](auto& s) { s.DrawBlockLabel(0, 0); }),
                  Ops{std::string("text 13 30 25 ") + letter});
    }
}

TEST_F(SectionDrawingTest, EveryWaterLevelLabelHasFourteenCharacters) {
    block(0, kova::kBlockRectangle, {0, 0}, {0, 0});
    const struct {
        double r;
        const char* text;
        int step;
    } cases[] = {
        {-150, "R.W.L.-150.000", 1240}, {-15, "R.W.L. -15.000", 1210}, {-1.5, "R.W.L.  -1.500", 1180},
        {0, "R.W.L.   0.000", 1180},    {1.5, "R.W.L.  +1.500", 1180}, {15, "R.W.L. +15.000", 1210},
        {150, "R.W.L.+150.000", 1240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        d->tide_level[kova::kRwl] = c.r;
        const Ops ops = record([](auto& s) { s.DrawLevelLabels(); });
        ASSERT_EQ(ops.size(), 6u);
        const int h = static_cast<int>(1000 - 100 * c.r);
        EXPECT_EQ(ops[0],
                  "text 10 " + std::to_string(-c.step - 45) + " " + std::to_string(h - 170) + " " + c.text);
        EXPECT_EQ(std::string(c.text).size(), 14u);
        EXPECT_EQ(ops[1], "line 12 " + std::to_string(-c.step - 60) + " " + std::to_string(h) + " -45 " +
                              std::to_string(h));
        // The elevation labels keep the same step.
        EXPECT_EQ(ops[2], "text 11 " + std::to_string(-c.step - 45) + " 30 天端高 8.000");
        EXPECT_EQ(ops[4], "text 11 " + std::to_string(-c.step - 45) + " 880 下限高 -0.500");
    }
}

TEST_F(SectionDrawingTest, WithoutBlocksOnlyTheGroundLineAndThePageMarksAreDrawn) {
    page.arbitrary_ground = true;
    page.kj_row = {{1, 0, 5}, {2, 2, 5}, {3, 3, 4.5}};
    EXPECT_EQ(paint(), (Ops{"clear 0", "line 10 0 500 200 500", "line 10 200 500 300 550"}));

    // On the ground-surface page each point carries its position, above the line where it runs on.
    page.visible_page = 3;
    EXPECT_EQ(paint(), (Ops{"clear 0", "line 10 0 500 200 500", "line 10 200 500 300 550",
                            "text 10 100 330 1", "text 10 300 330 2", "text 10 400 475 3"}));

    page.arbitrary_ground = false;
    EXPECT_EQ(paint(), Ops{"clear 0"});
}

TEST_F(SectionDrawingTest, ActionPointsAndTheCurrentLayerOnTheEarthPressurePage) {
    page.visible_page = 6;
    auto& passive = d->action_pt[kova::kPassiveSide];
    passive.count = 2;
    points(passive.x, passive.y, 0, {{1, 5}, {kova::kNoVertex, 0}});
    auto& active = d->action_pt[kova::kActiveSide];
    active.count = 2;
    points(active.x, active.y, 0, {{3, 6}, {3, 4}});
    const Ops marks = {"box 11 55 455 145 545", "text 11 200 425 1",      "box 11 255 355 345 445",
                       "text 11 400 325 1",     "box 11 255 555 345 645", "text 11 400 525 2"};
    Ops want = {"clear 0"};
    want.insert(want.end(), marks.begin(), marks.end());
    EXPECT_EQ(paint(), want);

    page.sub_tab = 1;
    page.cur_side = kova::kActiveSide;
    page.cur_pt = 0;
    want.push_back("line 11 300 400 300 600");
    EXPECT_EQ(paint(), want);

    // Not on the other pages.
    page.visible_page = 5;
    EXPECT_EQ(paint(), Ops{"clear 0"});
}

TEST_F(SectionDrawingTest, DimensionPointNumbersMoveLeftFromTen) {
    page.visible_page = 5;
    d->dim_cnt = {10, 1};
    for (int i = 0; i < 10; ++i) d->dim_x[0][i] = 2, d->dim_y[0][i] = 9 - 0.5 * i;
    d->dim_x[1][0] = 4, d->dim_y[1][0] = 1;
    const Ops ops = paint();
    ASSERT_EQ(ops.size(), 1u + 11 * 4);
    // Point 9 of the upper list at (200, 500), point 10 at (200, 550).
    EXPECT_EQ(Ops(ops.begin() + 1 + 8 * 4, ops.begin() + 1 + 10 * 4),
              (Ops{"line 11 185 485 215 485", "line 11 185 500 215 500", "line 11 185 515 215 515",
                   "text 11 10 425  9", "line 11 185 535 215 535", "line 11 185 550 215 550",
                   "line 11 185 565 215 565", "text 11 -90 475  10"}));
    EXPECT_EQ(Ops(ops.end() - 4, ops.end()), (Ops{"line 10 385 885 415 885", "line 10 385 900 415 900",
                                                  "line 10 385 915 415 915", "text 10 210 825  1"}));
}

// A rectangle block from (1, 2) to (4, 6), picture (100, 400) to (400, 800); the numbers of points at
// its corners stand clear of its edges, those of points beside a single edge where they always stood.
class PointNumbersTest : public SectionDrawingTest {
  protected:
    PointNumbersTest() {
        kova::WallBlock& b = block(0, kova::kBlockRectangle, {1, 2}, {2.5, 4});
        points(b.vtx.x, b.vtx.y, 10, {{1, 2}, {1, 6}, {4, 6}, {4, 2}});
    }
    Ops texts() {
        Ops out;
        for (const std::string& op : paint())
            if (op.rfind("text 1", 0) == 0 && op.find("高") == std::string::npos &&
                op.find("R.W.L.") == std::string::npos && op != "text 13 180 525 A")
                out.push_back(op);
        return out;
    }
};

TEST_F(PointNumbersTest, ActionPointNumbersStandClearOfTheBodysEdges) {
    page.visible_page = 6;
    auto& passive = d->action_pt[kova::kPassiveSide];
    passive.count = 3;
    points(passive.x, passive.y, 0, {{1, 6}, {1, 4}, {1, 2}});
    auto& active = d->action_pt[kova::kActiveSide];
    active.count = 1;
    points(active.x, active.y, 0, {{4, 4}});
    // Top and bottom corner: above the edge, inside the block at the bottom; the others level.
    EXPECT_EQ(texts(),
              (Ops{"text 11 200 230 1", "text 11 200 525 2", "text 11 200 630 3", "text 11 500 525 1"}));
}

TEST_F(PointNumbersTest, DimensionPointNumbersStandClearOfTheBlocksTopEdge) {
    page.visible_page = 5;
    d->dim_cnt = {2, 1};
    d->dim_x[0][0] = 1, d->dim_y[0][0] = 6;  // top corners: left of the sea-side one is clear
    d->dim_x[0][1] = 4, d->dim_y[0][1] = 6;  // the top edge runs left of the harbour-side one
    d->dim_x[1][0] = 1, d->dim_y[1][0] = 2;
    EXPECT_EQ(texts(), (Ops{"text 11 -90 325  1", "text 11 210 230  2", "text 10 -90 725  1"}));
}

// A lower dimension point at the body's bottom-left corner, where the label 下限高 stands left of the
// section: its number keeps clear of the label's red line and of its text, whose length follows the
// bottom's elevation (the three full-width characters take 165 twips each, a point 45, a minus 60).
TEST_F(SectionDrawingTest, ADimensionPointNumberStandsClearOfTheBottomLevelLabel) {
    page.visible_page = 5;
    const struct {
        double bottom;
        const char* label;
        const char* number;
    } cases[] = {
        // The text ends 245 twips left of the point: the number goes above the line.
        {2, "text 11 -1125 630 下限高 2.000", "text 10 -90 630  1"},
        // A longer text reaches the place above the line too: the number goes below it.
        {-12.5, "text 11 -1125 2080 下限高 -12.500", "text 10 -90 2290  1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottom);
        kova::WallBlock& b = block(0, kova::kBlockRectangle, {1, c.bottom}, {2.5, 4});
        points(b.vtx.x, b.vtx.y, 10, {{1, c.bottom}, {1, 6}, {4, 6}, {4, c.bottom}});
        v.sect_xmin = 1;
        v.sect_ymin = c.bottom;
        d->dim_cnt = {0, 1};
        d->dim_x[1][0] = 1, d->dim_y[1][0] = c.bottom;
        const Ops ops = paint();
        EXPECT_NE(std::find(ops.begin(), ops.end(), c.label), ops.end());
        EXPECT_EQ(ops.back(), c.number);
    }
}

TEST_F(PointNumbersTest, GroundPointNumbersStandClearOfTheGroundLineAndTheBlock) {
    page.visible_page = 3;
    page.arbitrary_ground = true;
    // Along the block's top edge, up a step at its harbour-side corner, then level again.
    page.kj_row = {{1, 0, 6}, {2, 4, 6}, {3, 4, 7}, {4, 6, 7}};
    // Where the line runs on right of a point, its number stands above it; right of the step's foot
    // and of the last point the number stays level.
    EXPECT_EQ(texts(),
              (Ops{"text 10 100 230 1", "text 10 500 325 2", "text 10 500 130 3", "text 10 700 225 4"}));
}

TEST(LabelPlacement, ASegmentMeetsTheRoomWhereItEndsInOrCrossesIt) {
    using kova::LabelRoom;
    using kova::PictureSegment;
    const LabelRoom room{0, 0, 100, 50};
    const struct {
        PictureSegment s;
        bool meets;
    } cases[] = {
        {{-50, 25, 150, 25}, true},    // across
        {{50, 25, 60, 30}, true},      // wholly inside
        {{50, 25, 500, 25}, true},     // from inside out
        {{-50, 60, 150, 60}, false},   // level, below
        {{-50, -50, -10, 200}, false}, // left of it
        {{-50, 100, 120, -60}, true},  // slanting through a corner region
        {{-50, 60, 60, 130}, false},   // slanting past it
        {{100, 50, 200, 200}, true},   // from its corner
        {{30, 30, 30, 30}, true},      // a point inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s.x1 << "," << c.s.y1 << " " << c.s.x2 << "," << c.s.y2);
        EXPECT_EQ(kova::SegmentMeetsRoom(c.s, room), c.meets);
    }
}

TEST(LabelPlacement, TheFirstClearPlaceElseTheFirst) {
    using kova::LabelOffset;
    EXPECT_EQ(kova::LabelWidth(" 12"), 40 + 200);
    const kova::LabelRoom r = kova::LabelRoomAt(0, 0, " 1");
    EXPECT_EQ(r.left, 40 - 15);
    EXPECT_EQ(r.right, 140 + 15);
    EXPECT_EQ(r.top, -15);
    EXPECT_EQ(r.bottom, 150);
    const LabelOffset places[] = {{100, -75}, {100, -170}, {100, 40}};
    const std::vector<kova::PictureSegment> edge = {{0, 0, 1000, 0}};
    EXPECT_EQ(kova::PlaceLabel(0, 0, "1", places, {}).dy, -75);
    EXPECT_EQ(kova::PlaceLabel(0, 0, "1", places, edge).dy, -170);
    const std::vector<kova::PictureSegment> everywhere = {{150, -1000, 150, 1000}};
    EXPECT_EQ(kova::PlaceLabel(0, 0, "1", places, everywhere).dy, -75);
}

TEST_F(SectionDrawingTest, TheEditedBlockIsDrawnAgainInYellowWithTheBasePoint) {
    every_type();
    page.visible_page = 1;
    page.sel_blk = 1;
    v.base_pt_x = 2;
    v.base_pt_y = 2;
    const Ops rectangle = {"line 14 285 900 315 900", "line 14 300 885 300 915", "text 14 280 725 B",
                           "line 14 300 900 300 700", "line 14 300 700 400 700", "line 14 400 700 400 900",
                           "line 14 400 900 300 900"};
    const Ops base = {"line 9 185 785 215 785", "line 9 185 800 215 800", "line 9 185 815 215 815"};
    const Ops plain = paint();  // ed_mode 0: nothing more

    const struct {
        int ed_mode, sel_blk, page;
        bool block, base;
    } cases[] = {
        {1, 1, 1, true, false},
        {1, -1, 1, false, false},
        {3, 1, 2, true, true},
        {4, 1, 1, true, true},
        {4, -1, 1, false, false},
        {3, -1, 1, false, true},
        {1, 1, kOtherPage, false, false},
        {2, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ed_mode " << c.ed_mode << " sel_blk " << c.sel_blk);
        page.ed_mode = c.ed_mode;
        page.sel_blk = c.sel_blk;
        page.visible_page = c.page;
        Ops want = plain;
        if (c.block) want.insert(want.end(), rectangle.begin(), rectangle.end());
        if (c.base) want.insert(want.end(), base.begin(), base.end());
        EXPECT_EQ(paint(), want);
    }
}

// Far-off values (an R.W.L. of 1e7 in a zoomed view, points of 1e300) are held at the edge of the
// transform's range, and every mark and label drawn about them stays within the integers: no overflow
// (which the sanitizers stop at), no coordinate wrapped to the other side of the picture.
TEST_F(SectionDrawingTest, FarOffValuesAreHeldOffThePictureWithoutOverflow) {
    every_type();
    v.view_scale = 10000;
    const double far = 1e300;
    d->check_pt[kova::kNormalCase][kova::kCheckX] = far;
    d->check_pt[kova::kNormalCase][kova::kCheckY] = -far;
    for (kova::ActionPointList& side : d->action_pt) {
        side.count = 2;
        side.x[0] = -far, side.y[0] = far;
        side.x[1] = far, side.y[1] = -far;
    }
    for (int l = 0; l < 2; ++l) {
        d->dim_cnt[l] = 10;
        for (int i = 0; i < 10; ++i) d->dim_x[l][i] = i % 2 ? far : -far, d->dim_y[l][i] = i % 2 ? -far : far;
    }
    kova::WallBlock& poly = d->wall_blk[0];
    poly.vtx.origin_x = far, poly.vtx.origin_y = -far;
    poly.vtx.label_x = -far, poly.vtx.label_y = far;
    page.arbitrary_ground = true;
    page.kj_row = {{1, -far, far}, {2, far, -far}};
    v.base_pt_x = far, v.base_pt_y = -far;

    // Every coordinate of an op (the numbers after its colour; a text's own words are not read).
    auto coordinates = [](const std::string& op) {
        std::istringstream in(op);
        std::string kind;
        int colour = 0;
        in >> kind >> colour;
        std::vector<long long> xy;
        long long n = 0;
        for (int k = 0; k < (kind == "text" ? 2 : 4) && in >> n; ++k) xy.push_back(n);
        return xy;
    };
    const long long room = kova::kFarTwips + 2000LL;
    for (double rwl : {1e7, -1e7, 1e300, -1e300}) {
        d->tide_level[kova::kRwl] = rwl;
        for (int visible : {1, 3, 5, 6}) {
            SCOPED_TRACE(::testing::Message() << "R.W.L. " << rwl << " page " << visible);
            page.visible_page = visible;
            page.ed_mode = 3, page.sel_blk = 0;
            page.sub_tab = 1, page.cur_pt = 0;
            const Ops ops = paint();
            for (const std::string& op : ops) {
                if (op.rfind("clear", 0) == 0) continue;
                for (long long c : coordinates(op)) EXPECT_LE(std::llabs(c), room) << op;
            }
            // The water level's line lies above the picture for a high level, below it for a low one.
            const std::string level = "line 12 -1300 ";
            ASSERT_EQ(std::count_if(ops.begin(), ops.end(),
                                    [&](const std::string& op) { return op.rfind(level, 0) == 0; }),
                      3);
            const auto it = std::find_if(ops.begin(), ops.end(),
                                         [&](const std::string& op) { return op.rfind(level, 0) == 0; });
            EXPECT_EQ(coordinates(*it)[1], rwl > 0 ? -kova::kFarTwips : kova::kFarTwips);
        }
    }
}

}  // namespace
