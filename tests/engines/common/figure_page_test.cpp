// The page of the cross-section figures: head records, the quarter-turned transform, piece numbers, the
// water-level symbol, the extents of the blocks and the outlines with their letters. Page coordinates
// are worked out by hand from page x = X0 - trunc((y - ymin) s) and page y = Y0 - trunc((x - xmin) s).
#include "engines/common/figure_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_block_outlines.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/division_drawing_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;
using kova::DrawingFile;

namespace {
using kova::test::drawn;
using kova::test::lines_of;
using kova::test::rectangle_labelled_in_middle;

// s = 100 from (xmin, ymin) = (0, -20) at the page point (3600, 4895).
FigurePage hundred_page() {
    // Maps world x 0 to 40 and y -20 to -10 onto the page at 100 units a metre, so page x = 3600 -
    // trunc((y + 20) * 100) and page y = 4895 - trunc(x * 100); for example, (40, -10) lands at
    // (2600, 895).
    FigurePage page;
    page.xmin = 0;
    page.xmax = 40;
    page.ymin = -20;
    page.ymax = -10;
    page.s = 100;
    page.X0 = 3600;
    page.Y0 = 4895;
    return page;
}

// Before each test, SetUp blanks `design`, so blocks, labels and body sizes left by one test never
// reach the next; the figure calls under test read their blocks from `design`.
class FigurePageTest : public ::testing::Test {
  protected:
    void SetUp() override { kova::test::blank_record(design); }
};

TEST_F(FigurePageTest, HeadIsTheNameTheSizeLiteralTheFrameTheTitleRuleAndTheTitle) {
    // `drawn` runs the callback against a drawing file and returns the lines it wrote. The frame
    // is the rectangle from 100 to 4000 across and 300 to 6200 along, with a rule at page x 400
    // and the title's text record at 325.
    const auto lines = drawn([](DrawingFile& d) { write_figure_head(d, "M_X.PZK", "TITLE"); });
    const std::vector<std::string> expected = {
        "M_X.PZK",
        "46  65",
        "L  100  300 4000  300 0 3",
        "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3",
        "L  100 6200  100  300 0 3",
        "L  400  300  400 6200 0 3",
        "K  325 6000  150  150   90 2",
        "TITLE",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FigurePageTest, PieceNumbersAreCentredAndTheWaterMarkIsTurnedAQuarter) {
    const FigurePage page = hundred_page();
    const auto lines = drawn([&](DrawingFile& d) {
        // (2, -19): page (3600 - 100, 4895 - 200) = (3500, 4695)
        put_piece_number(d, page, 2.0, -19.0, 12);  // + 50/2, + 2*50/4
        put_piece_number(d, page, 2.0, -19.0, 7);   // + 50/2, + 1*50/4 = 12
        // The mark sits at a bare page point and does not use the page transform: a triangle, then
        // dashes at x + 10, + 20 and + 30 whose half-lengths are 75, 50 and 25.
        put_water_level_mark(d, 2000, 5000);
        put_world_line(d, page, 0.0, -20.0, 40.0, -10.0, 3);
    });
    const std::vector<std::string> expected = {
        "K 3525 4720   50   50   90 2",
        "12",
        "K 3525 4707   50   50   90 2",
        "7",
        // triangle pointing at (2000, 5000) from smaller page x, then three dashes shorter each
        "L 2000 5000 1950 5025 0 2",
        "L 1950 5025 1950 4975 0 2",
        "L 1950 4975 2000 5000 0 2",
        "L 2010 5075 2010 4925 0 2",
        "L 2020 5050 2020 4950 0 2",
        "L 2030 5025 2030 4975 0 2",
        // (0, -20) -> (3600, 4895); (40, -10) -> (2600, 895); weight 1
        "L 3600 4895 2600  895 3 1",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FigurePageTest, ExtentsTakeEveryOutlineAndKeepACaissonExtremeRounded) {
    // The caisson's outline is single precision in slot 3. Its point (1, -2.5) sets ymin, and
    // 3.14159 sets xmax.
    WallBlock& c = design.wall_blk[3];
    c.type = kBlockCaisson;
    c.cais.outline_count = 3;
    const float cx[3] = {0.0f, 3.14159f, 1.0f}, cy[3] = {0.0f, 1.0f, -2.5f};
    for (int i = 0; i < 3; ++i) {
        c.cais.outline_x[i] = cx[i];
        c.cais.outline_y[i] = cy[i];
    }
    WallBlock& p = design.wall_blk[5];
    p.type = kBlockPolygon;
    // Polygon vertices are offset by this origin: x runs from -1 to 0, giving xmin, and y runs
    // from 2 to 3.25, giving ymax.
    p.head().origin_x = -1.0;
    p.head().origin_y = 2.0;
    p.vtx.vertex_count = 3;
    const double px[3] = {0, 0.5, 1}, py[3] = {0, 1.25, 0};
    for (int i = 0; i < 3; ++i) {
        p.vtx.x[i] = px[i];
        p.vtx.y[i] = py[i];
    }
    FigurePage page;
    widen_extent_by_blocks(page);
    EXPECT_DOUBLE_EQ(page.xmax, 3.142);  // the single-precision 3.14159 kept as the file's 0.001
    EXPECT_EQ(page.xmin, -1.0);          // polygon vertices are relative to their origin
    EXPECT_EQ(page.ymin, -2.5);
    EXPECT_EQ(page.ymax, 3.25);
    // The top and bottom come from the same blocks as the extent above: 3.25 from the polygon and
    // -2.5 from the caisson.
    find_blocks_extent(page);
    EXPECT_EQ(page.zt, 3.25);
    EXPECT_EQ(page.zb, -2.5);
}

TEST_F(FigurePageTest, BlockLettersWrapAfterZ) {
    // Letters wrap every 26, so 27 gives 'B'.
    EXPECT_EQ(block_letter(0), 'A');
    EXPECT_EQ(block_letter(27), 'B');
    EXPECT_EQ(block_letter(25), 'Z');
}

// Slot 0 the upper body (0, -10) 10 x 5, slot 1 the lower body (0, -20) 10 x 10; Bl1 1, Bl2 3, Ds 2,
// Dl 1.5. Corner 11 is (0, -5) -> (2100, 4895), corner 12 (10, -5) -> (2100, 3895).
class ImprovedBodyLines : public FigurePageTest {
  protected:
    void SetUp() override {
        FigurePageTest::SetUp();
        // Both bodies are drawn as rectangles, and a letter is placed at the middle of each.
        rectangle_labelled_in_middle(design, 0, kBlockImprovedRectangle, 0, -10, 10, 5);
        rectangle_labelled_in_middle(design, 1, kBlockImprovedRectangle, 0, -20, 10, 10);
        // A stored label of 27 prints 'B' for slot 0, and 0 prints 'A' for slot 1, as the expected
        // letters show.
        design.blk_label[0] = 27;
        design.blk_label[1] = 0;
        design.body_dim[kova::kBodyDs] = 2;
        design.body_dim[kova::kBodyDl] = 1.5;
        design.body_dim[kova::kBodyBl1] = 1;
        design.body_dim[kova::kBodyBl2] = 3;
    }
    std::vector<std::string> outlines() {
        const FigurePage page = hundred_page();
        return drawn([&](DrawingFile& d) { draw_block_outlines_and_letters(d, page); });
    }
};

// The upper body's four solid sides come first, then four dashed sides (style 1) inside it, then
// its letter; the lower body follows with no dashes.
TEST_F(ImprovedBodyLines, WallFormDashesOnlyTheFirstBody) {
    design.improve_type = kova::kWallForm;
    const std::vector<std::string> expected = {
        "L 2600 4895 2100 4895 0 3",
        "L 2100 4895 2100 3895 0 3",
        "L 2100 3895 2600 3895 0 3",
        "L 2600 3895 2600 4895 0 3",
        // (1, -5)-(7, -5); (7, -5)-(7, -7); (1, -7)-(7, -7); (1, -5)-(1, -7)
        "L 2100 4795 2100 4195 1 3",
        "L 2100 4195 2300 4195 1 3",
        "L 2300 4795 2300 4195 1 3",
        "L 2100 4795 2300 4795 1 3",
        // label (5, -7.5) -> (2350, 4395), + 70/2 and + 70/4
        "K 2385 4412   70   70   90 2",
        "B",
        "L 3600 4895 2600 4895 0 3",
        "L 2600 4895 2600 3895 0 3",
        "L 2600 3895 3600 3895 0 3",
        "L 3600 3895 3600 4895 0 3",
        "K 3135 4412   70   70   90 2",
        "A",
    };
    EXPECT_EQ(outlines(), expected);
}

TEST_F(ImprovedBodyLines, GridFormDashesTheLongWallsDownToDl) {
    design.improve_type = kova::kGridForm;
    const auto lines = outlines();
    ASSERT_GE(lines.size(), 8u);
    // (1, -5)-(7, -5); (7, -7)-(7, -8.5); (1, -7)-(7, -7); (1, -7)-(1, -8.5)
    const std::vector<std::string> dashes(lines.begin() + 4, lines.begin() + 8);
    const std::vector<std::string> expected = {"L 2100 4795 2100 4195 1 3", "L 2300 4195 2450 4195 1 3",
                                               "L 2300 4795 2300 4195 1 3", "L 2300 4795 2450 4795 1 3"};
    EXPECT_EQ(dashes, expected);
}

TEST_F(ImprovedBodyLines, BlockAndCircleFormsHaveNoDashes) {
    // A form value of 0 or 2 leaves only the two bodies' solid sides and their letters. Each
    // letter is a text record followed by its string, which makes 8 + 4 lines.
    for (int shape : {0, 2}) {
        design.improve_type = shape;
        EXPECT_EQ(outlines().size(), 12u) << shape;  // two times four lines and a letter
    }
}

TEST_F(FigurePageTest, MirroredCatalogueShapeAndOpenCaissonCells) {
    WallBlock& k = design.wall_blk[0];
    k.type = kBlockCatalogue;
    k.head().origin_x = 4;
    k.head().origin_y = -18;
    k.head().label_x = 5;
    k.head().label_y = -17;
    // Shape 1 of the catalogue is drawn mirrored across its width of 2, then moved to the block's
    // origin (4, -18).
    k.cat.shape_index = 1;
    k.cat.mirror = 1;
    ShapeCatalogEntry& e = design.shape_cat[1];
    e.shape_value[kShapeWidth] = 2;  // the width the shape is mirrored in
    e.pair_count = 3;
    // The pair tables are read from index 1, so the zeroth entries here are never set.
    const double ex[4] = {0, 0, 0, 2}, ey[4] = {0, 0, 2, 0};
    for (int i = 1; i <= 3; ++i) {
        e.pair_a[i] = ex[i];
        e.pair_b[i] = ey[i];
    }
    e.int_pair_count = 2;
    // Each int pair joins two numbered points with a line: 1 to 2 and 3 to 1, which draws the two
    // sides expected below.
    e.int_pair_p[1] = 1, e.int_pair_q[1] = 2;
    e.int_pair_p[2] = 3, e.int_pair_q[2] = 1;

    WallBlock& c = design.wall_blk[1];
    c.type = kBlockCaissonNoSlab;
    c.head().label_x = 1;
    c.head().label_y = -19;
    c.cais.outline_count = 4;
    c.cais.count_a = 1;
    // The first four points are closed into the outline. The next two pairs are one cell's solid
    // faces; for example, (0.5, -19) to (0.5, -20) maps to page y 4895 - 50 = 4845. The last pair,
    // at x 1, is drawn dotted.
    c.cais.tail_value = 10;  // the outline, one cell's two faces and one dotted pair
    const float cx[10] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5, 1, 1};
    const float cy[10] = {-20, -19, -19, -20, -19, -20, -19, -20, -19, -20};
    for (int i = 0; i < 10; ++i) {
        c.cais.outline_x[i] = cx[i];
        c.cais.outline_y[i] = cy[i];
    }
    // Labels 2 and 3 print 'C' and 'D'. The catalogue letter at (5, -17) maps to (3300, 4395) and
    // is shifted by 35 and 17 to (3335, 4412).
    design.blk_label[0] = 2;
    design.blk_label[1] = 3;
    const FigurePage page = hundred_page();
    const auto lines = drawn([&](DrawingFile& d) { draw_block_outlines_and_letters(d, page); });
    const std::vector<std::string> expected = {
        // points 1 (0, 0), 2 (0, 2), 3 (2, 0) mirrored to x' = 2 - x and moved to (4, -18):
        // (6, -18) -> (3400, 4295), (6, -16) -> (3200, 4295), (4, -18) -> (3400, 4495)
        "L 3400 4295 3200 4295 0 3",
        "L 3400 4495 3400 4295 0 3",
        "K 3335 4412   70   70   90 2",
        "C",
        "L 3600 4895 3500 4895 0 3",
        "L 3500 4895 3500 4695 0 3",
        "L 3500 4695 3600 4695 0 3",
        "L 3600 4695 3600 4895 0 3",
        "L 3500 4845 3600 4845 0 3",
        "L 3500 4745 3600 4745 0 3",
        "L 3500 4795 3600 4795 1 3",
        "K 3535 4812   70   70   90 2",
        "D",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
