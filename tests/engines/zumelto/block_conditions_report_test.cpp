// The block-condition report: page blocks in label order with their row counts, and the fields of every
// block type, worked out by hand.
#include "engines/zumelto/block_conditions_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engines/zumelto/zumelto_test_kit.h"

using namespace kova::engine;

namespace {
using namespace zumelto_test;
using namespace kova::test;

// Fills one slot's type, name, origin and report label and hands the slot back so a test can go on
// to set its shape; the label (0 printed as A, 1 as B and so on) decides where the block stands in
// the report, before its slot number does.
WallBlock& block(int slot, BlockType type, int label, const char* name, double x, double y) {
    WallBlock& b = design.wall_blk[slot];
    b.type = type;
    set_text(b.head().name, name);
    b.head().origin_x = x;
    b.head().origin_y = y;
    design.blk_label[slot] = label;
    return b;
}

// Stores the three unit weights; each block type prints them in its own order, e.g. the polygon's
// rows 02 to 04 read saturated 20, wet 18, submerged 10, while the rectangle's rows 04 to 06 read
// 22.5, 22, 12.
void weights(WallBlock& b, double wet, double submerged, double saturated) {
    b.head().unit_weight[kWetUnitWeight] = wet;
    b.head().unit_weight[kSubmergedUnitWeight] = submerged;
    b.head().unit_weight[kSaturatedUnitWeight] = saturated;
}

// Captures only what write_block_pages writes: the expected texts here start at the first "$1"
// page line, with no title, header or "$E" around it.
std::string block_pages() {
    return written([](std::FILE* f) { write_block_pages(f); });
}

TEST(BlockConditionsReport, NoUsedBlockLeavesTheTitleHeaderAndEnd) {
    ReportFolder f;
    // A label on its own, with no block placed in the slot, gives no page.
    design.blk_label[0] = 0;
    write_block_conditions_pdt();
    EXPECT_TRUE(same_bytes(f.read("DM0000JS.PDT"), cp932_lines({"ブロック諸条件", kHeader, "$E"})));
}

// Slot 1 and 2 share label 0 and come first, in slot order; slot 0 (label 2) is a polygon of four
// vertices: ceil(4 / 3) + 5 = 7 rows and two vertex pages; slot 3's label is out of range.
TEST(BlockConditionsReport, LabelOrderBeforeSlotOrderAndAPolygonOfFourVertices) {
    ReportFolder f;
    // Label 2 prints as "Cブロック" and puts this slot last, though it is slot 0.
    WallBlock& poly = block(0, kBlockPolygon, 2, "上部工", 1.5, -2);
    weights(poly, 18, 10, 20);
    poly.vtx.vertex_count = 4;
    // A 4 x 3 rectangle traced as four vertices; three vertices fit on a vertex page, so vertex 4
    // needs a second page.
    const double vx[4] = {0, 4, 4, 0}, vy[4] = {0, 0, 3, 3};
    for (int i = 0; i < 4; ++i) {
        poly.vtx.x[i] = vx[i];
        poly.vtx.y[i] = vy[i];
    }
    // The rectangle's width and height sit in vtx.x[0] and vtx.y[0] and come out as rows 02 and
    // 03.
    WallBlock& wall = block(1, kBlockRectangle, 0, "壁体", 0, -8);
    weights(wall, 22, 12, 22.5);
    wall.vtx.x[0] = 8;
    wall.vtx.y[0] = 10;
    WallBlock& body = block(2, kBlockImprovedRectangle, 0, "改良体", 0, -20);
    weights(body, 18, 8, 18);
    body.vtx.x[0] = 12;
    body.vtx.y[0] = 12;
    // Label 20 lies outside the labels the report prints, so this slot never shows up in the
    // expected pages.
    block(3, kBlockRectangle, 20, "外", 0, 0);

    write_block_conditions_pdt();

    // A "$R" row gives the row count of the block page after it: 5 for the improved rectangle and
    // 7 for the polygon; the first block opens with "$1" and has no count. Unused vertex cells on
    // the last vertex page print as dashes of two and eight characters.
    const std::vector<std::string> expected = {
        "ブロック諸条件", kHeader,
        // slot 1
        "$1  DUZ_BKK.PFM", "00  Aブロック", "01  《壁体》", "02     8.000", "03    10.000", "04   22.500",
        "05   22.000", "06   12.000", "07     0.000", "08    -8.000",
        // slot 2
        "$R   5", "$0  DUZ_BKK.PFM", "00  Aブロック", "01  《改良体》", "02    12.000", "03    12.000",
        "04   18.000", "05   18.000", "06    8.000", "07     0.000", "08   -20.000",
        // slot 0
        "$R   7", "$0  DUZ_BKN0.PFM", "00  Cブロック", "01  《上部工》", "02   20.000", "03   18.000",
        "04   10.000", "05     1.500", "06    -2.000", "$0  DUZ_BKN1.PFM", "00   1", "01     0.000",
        "02     0.000", "03   2", "04     4.000", "05     0.000", "06   3", "07     4.000", "08     3.000",
        "$0  DUZ_BKN1.PFM", "00   4", "01     0.000", "02     3.000", "03  --", "04  --------",
        "05  --------", "06  --", "07  --------", "08  --------", "$E"};
    EXPECT_TRUE(same_bytes(f.read("DM0000JS.PDT"), cp932_lines(expected)));
}

// A catalogue block facing right, then a caisson with dimensions of 0, below 0.0001 and exactly 0.0001,
// rows of three and two cells (two continuation pages, the second with dashes) and one part:
// max(3, 2) + 1 + 13 = 17 rows.
TEST(BlockConditionsReport, CatalogueBlockAndCaisson) {
    ReportFolder f;
    WallBlock& cat = block(5, kBlockCatalogue, 0, "方塊", 4, -3);
    weights(cat, 23, 13, 23);
    // Rows 03 and 08 both print 1.5, and rows 04 to 06 print quad_value[1] to [3]; 9.9 in
    // quad_value[0] appears in none of the rows.
    cat.head().head_value = 1.5;
    const double q[4] = {9.9, 2, 3, 4};
    for (int i = 0; i < 4; ++i) cat.cat.quad_value[i] = q[i];
    cat.head().aux_x = 5.5;
    cat.head().aux_y = -1;
    // A mirror of 1 prints as "右向き" in row 14, the catalogue page's last row.
    cat.cat.mirror = 1;

    // Slot 2 with label 4 ("E") follows slot 5 with label 0, so label order wins over slot order
    // here as well.
    WallBlock& cais = block(2, kBlockCaisson, 4, "ケーソン", 2, -8);
    // For a caisson the footing kind is the block's own sub_kind; 3 prints as "水平形状、片側".
    cais.sub_kind = 3;
    weights(cais, 21, 11, 21);
    CaissonLayout& c = cais.cais;
    auto& d = c.dim_table;
    // By the expected rows, a dimension of 0, -1 or 0.00005 prints as "------", while exactly
    // 0.0001 prints as "0.000" in row 10, so the limit lets 0.0001 through.
    d[1][0] = 0.5;
    d[1][2] = 0;
    d[1][3] = -1;
    d[2][0] = 10;
    d[2][1] = 0.00005;
    d[2][2] = 0.0001;
    d[0][0] = 1.2;
    d[0][1] = 0.4;
    d[1][1] = 0.3;
    d[0][2] = 12.5;
    d[3][2] = 2.25;
    d[3][0] = 0.6;
    // The counts print as rows 16 and 17 and set how many cells each of the two dim_rows holds.
    c.count_a = 3;
    c.count_b = 2;
    // Only the first cell of each row fits on the main page (rows 18 and 19: 3.5 and 5); every
    // later cell index gets its own DUZ_BKS1 page with both rows, and row 1, having just two
    // cells, shows dashes on the page for index 2.
    c.dim_rows[0][0] = 3.5;
    c.dim_rows[0][1] = 4;
    c.dim_rows[0][2] = 3.75;
    c.dim_rows[1][0] = 5;
    c.dim_rows[1][1] = 5.5;
    // A single part gives one DUZ_BKS4 page: thickness, the name padded to sixteen characters,
    // then saturated, wet and submerged weights.
    c.part_count = 1;
    set_text(c.part_name[0], "中詰砂");
    c.part_dim[kFillThickness][0] = 1.5;
    c.part_dim[kFillGammaSaturated][0] = 18;
    c.part_dim[kFillGammaWet][0] = 10;
    c.part_dim[kFillGammaSubmerged][0] = 0.25;

    // The DUZ_BKS2 page carries d[3][0] (0.6); DUZ_BKS3 comes out with no rows at all in this
    // case.
    const std::vector<std::string> expected = {"$1  DUZ_BKSK.PFM",
                                               "00  Aブロック",
                                               "01  《方塊》",
                                               "03     1.500",
                                               "04     2.000",
                                               "05     3.000",
                                               "06     4.000",
                                               "08     1.500",
                                               "09     2.000",
                                               "10    23.000",
                                               "12     4.000",
                                               "13    -3.000",
                                               "14  右向き",
                                               "$R  17",
                                               "$0  DUZ_BKS0.PFM",
                                               "00  Eブロック",
                                               "01  《ケーソン》",
                                               "02  水平形状、片側",
                                               "03   21.000",
                                               "04   11.000",
                                               "05   0.500",
                                               "06  ------",
                                               "07  ------",
                                               "08  10.000",
                                               "09  ------",
                                               "10   0.000",
                                               "11   1.200",
                                               "12   0.400",
                                               "13   0.300",
                                               "14  12.500",
                                               "15   2.250",
                                               "16    3",
                                               "17    2",
                                               "18   3.500",
                                               "19   5.000",
                                               "20     2.000",
                                               "21    -8.000",
                                               "$0  DUZ_BKS1.PFM",
                                               "00   4.000",
                                               "01   5.500",
                                               "$0  DUZ_BKS1.PFM",
                                               "00   3.750",
                                               "01  ------",
                                               "$0  DUZ_BKS2.PFM",
                                               "00   0.600",
                                               "$0  DUZ_BKS3.PFM",
                                               "$0  DUZ_BKS4.PFM",
                                               "00   1.500",
                                               "01  中詰砂          ",
                                               "02  18.000",
                                               "03  10.000",
                                               "04   0.250"};
    EXPECT_TRUE(same_bytes(block_pages(), cp932_lines(expected)));
}

// A four-corner block, L-shaped blocks of sub-kind 1 (12 rows, no parts) and 3 (two parts: 2 + 11
// rows), and a caisson without bottom slab of one cell a row and no parts (1 + 0 + 13 rows).
TEST(BlockConditionsReport, FourCornerLShapedAndCaissonWithoutSlab) {
    ReportFolder f;
    WallBlock& quad = block(0, kBlockFourCorner, 0, "異形", 0.5, -1.5);
    weights(quad, 20, 10, 20);
    // Four-corner rows 02 to 13: quad_value[0] rounded to three places (12.3456 to 12.346),
    // head_value, quad_value[1] to [3], quad_extra to two places (0.456 to 0.46), the aux point,
    // the wet and submerged weights and the origin.
    quad.head().head_value = 0.75;
    const double q[4] = {12.3456, 1, 2, 3};
    for (int i = 0; i < 4; ++i) quad.quad.quad_value[i] = q[i];
    quad.quad.quad_extra = 0.456;
    quad.head().aux_x = 1.25;
    quad.head().aux_y = -0.5;

    for (int slot : {1, 2}) {
        // Labels 1 and 2 follow the slot numbers, so the two L-shaped blocks print as B and C
        // right after the A block.
        WallBlock& l = block(slot, kBlockLShaped, slot, slot == 1 ? "L型" : "L型２", 3, -4);
        l.lblk.sub_kind = slot == 1 ? 1 : 3;
        weights(l, 23, 13, 23);
        // Each cell gets row + 1 plus a tenth of its column, so every printed value names its
        // cell: 2.1 is dim_table[1][1] and 4.0 is dim_table[3][0]; sub-kind 1 prints twelve of
        // them in rows 07 to 18.
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) l.lblk.dim_table[r][k] = r + 1 + k / 10.0;
    }
    LBlockLayout& l3 = design.wall_blk[2].lblk;
    // Two parts give two DUZ_BKS4 pages; the second part has no name and prints sixteen blanks in
    // its row 01.
    l3.part_count = 2;
    set_text(l3.part_name[0], "突起");
    const double parts[2][4] = {{0.5, 18, 10, 1}, {0.25, 19, 11, 2}};
    // part_dim is indexed [field][part], so parts[j][r] lands as field r of part j.
    for (int j = 0; j < 2; ++j)
        for (int r = 0; r < 4; ++r) l3.part_dim[r][j] = parts[j][r];

    // Without a slab, sub_kind 0 prints "フーチングなし", and every dimension left at zero prints as
    // dashes except the one set to 8.
    WallBlock& box = block(3, kBlockCaissonNoSlab, 3, "函", 0, 0);
    box.sub_kind = 0;
    weights(box, 20, 10, 20);
    box.cais.count_a = box.cais.count_b = 1;
    box.cais.dim_table[2][0] = 8;

    // Sub-kind 3 stops its dimension rows at 15 and adds an empty DUZ_BKL2 page before the parts;
    // its count of 13 is two part pages plus 11 rows. The box's row cells and its DUZ_BKS2 value
    // print as 0.000 rather than dashes, even though they are zero.
    const std::vector<std::string> expected = {"$1  DUZ_BKH.PFM",
                                               "00  Aブロック",
                                               "01  《異形》",
                                               "02     12.346",
                                               "03     0.750",
                                               "04     1.000",
                                               "05     2.000",
                                               "06     3.000",
                                               "07  0.46",
                                               "08     1.250",
                                               "09    -0.500",
                                               "10    20.000",
                                               "11    10.000",
                                               "12     0.500",
                                               "13    -1.500",
                                               "$R  12",
                                               "$0  DUZ_BKL0.PFM",
                                               "00  Bブロック",
                                               "01  《L型》",
                                               "02  フーチング水平",
                                               "03    3.000",
                                               "04   -4.000",
                                               "05   23.000",
                                               "06   13.000",
                                               "07   2.000",
                                               "08   1.000",
                                               "09   3.000",
                                               "10   2.100",
                                               "11   1.100",
                                               "12   3.100",
                                               "13   2.200",
                                               "14   1.200",
                                               "15   4.000",
                                               "16   2.300",
                                               "17   1.300",
                                               "18   4.100",
                                               "$R  13",
                                               "$0  DUZ_BKL1.PFM",
                                               "00  Cブロック",
                                               "01  《L型２》",
                                               "02  前 壁 傾 斜   ",
                                               "03    3.000",
                                               "04   -4.000",
                                               "05   23.000",
                                               "06   13.000",
                                               "07   2.000",
                                               "08   1.000",
                                               "09   3.000",
                                               "10   2.100",
                                               "11   1.100",
                                               "12   3.100",
                                               "13   2.200",
                                               "14   1.200",
                                               "15   4.000",
                                               "$0  DUZ_BKL2.PFM",
                                               "$0  DUZ_BKS4.PFM",
                                               "00   0.500",
                                               "01  突起            ",
                                               "02  18.000",
                                               "03  10.000",
                                               "04   1.000",
                                               "$0  DUZ_BKS4.PFM",
                                               "00   0.250",
                                               "01                  ",
                                               "02  19.000",
                                               "03  11.000",
                                               "04   2.000",
                                               "$R  14",
                                               "$0  DUZ_BKS0.PFM",
                                               "00  Dブロック",
                                               "01  《函》",
                                               "02  フーチングなし",
                                               "03   20.000",
                                               "04   10.000",
                                               "05  ------",
                                               "06  ------",
                                               "07  ------",
                                               "08   8.000",
                                               "09  ------",
                                               "10  ------",
                                               "11  ------",
                                               "12  ------",
                                               "13  ------",
                                               "14  ------",
                                               "15  ------",
                                               "16    1",
                                               "17    1",
                                               "18   0.000",
                                               "19   0.000",
                                               "20     0.000",
                                               "21     0.000",
                                               "$0  DUZ_BKS2.PFM",
                                               "00   0.000"};
    EXPECT_TRUE(same_bytes(block_pages(), cp932_lines(expected)));
}

TEST(BlockConditionsReport, FootingTextsBySubKind) {
    ReportFolder f;
    // Each case pairs a block type and footing sub-kind with the expected footing row. Caisson
    // sub-kind 5 and no-slab sub-kind 0 share "フーチングなし", and L-shaped sub-kinds 0 and 3 share the
    // inclined front wall text.
    const struct {
        BlockType type;
        int sub_kind;
        const char* text;
    } cases[] = {
        {kBlockCaisson, 1, "02  水平形状、両側"},       {kBlockCaisson, 2, "02  台形形状、両側"},
        {kBlockCaissonNoSlab, 4, "02  台形形状、片側"}, {kBlockCaisson, 5, "02  フーチングなし"},
        {kBlockLShaped, 2, "02  フーチング台形"},       {kBlockLShaped, 0, "02  前 壁 傾 斜   "},
    };
    for (const auto& c : cases) {
        // Empties every slot first, so slot 0 is the only block and its footing row sits at index
        // 3, after "$1", the letter and the name.
        for (WallBlock& b : block_slots(design)) b.type = kBlockEmpty;
        // L-shaped blocks keep their footing kind in lblk.sub_kind, while the caisson types use
        // the block's own sub_kind, so the next line picks the field by type.
        WallBlock& b = block(0, c.type, 0, "B", 0, 0);
        (c.type == kBlockLShaped ? b.lblk.sub_kind : b.sub_kind) = static_cast<std::int16_t>(c.sub_kind);
        const std::vector<std::string> lines = lines_of(block_pages());
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(lines[3], cp932(c.text)) << c.type << " " << c.sub_kind;
    }
}

}  // namespace
