/*
 * Checks WriteBlockLines, which writes the twenty block slots and the shape catalogue as text
 * lines into a LineSink. It also checks ReadBlockFile, which reads such lines back through a
 * FieldReader for a given file version. The number of lines depends on each slot's type. Names are
 * trimmed or padded with blanks, and catalogue numbers leave rounded to three decimals.
 */
#include "kova_win/design/block_file.h"

#include <gtest/gtest.h>

#include "design_test_kit.h"

namespace {

using namespace kova;
using namespace kova::test;

std::vector<std::string> block_lines(DesignData& d) {
    LineSink out;
    // A complete write is required; lines are turned from CP932 into UTF-8 so they compare with
    // the UTF-8 literals below.
    EXPECT_EQ(WriteBlockLines(d, out, false), BlockWriteResult::Complete);
    std::vector<std::string> lines;
    for (const std::string& l : out.lines()) lines.push_back(utf8_from_cp932(l));
    return lines;
}

// The section of slot `slot` when every slot before it is empty (37 lines each).
std::vector<std::string> section(const std::vector<std::string>& lines, int slot, int length) {
    auto first = lines.begin() + 2 + 37 * slot;
    return {first, first + length};
}

TEST(BlockFile, EachBlockTypeTakesItsNumberOfLines) {
    const struct {
        int type;
        int lines;
    } cases[] = {{2, 63}, {3, 63}, {4, 41}, {5, 49}, {8, 43}, {-1, 37},
                 {0, 37}, {1, 37}, {6, 37}, {7, 37}, {9, 37}};
    for (const auto& c : cases) {
        auto d = new_design();
        d->wall_blk[19].type = c.type;
        std::vector<std::string> lines = block_lines(*d);
        // Slot 19 is the last, so its lines are followed only by the two closing lines, the label
        // line and the catalogue count.
        EXPECT_EQ(lines.size(), 2u + 19 * 37 + c.lines + 2) << "type " << c.type;
        // The second line is 1 as soon as any slot has a type other than -1.
        EXPECT_EQ(lines[1], c.type == -1 ? "0" : "1");
        EXPECT_EQ(lines[2 + 19 * 37], std::to_string(c.type));
    }
}

TEST(BlockFile, ACaissonOutlineIsCutIntoLinesOfTen) {
    auto d = new_design();
    WallBlock& b = d->wall_blk[0];
    b.type = 2;
    b.sub_kind = 4;
    for (int k = 0; k < 148; ++k) b.cais.outline_x[k] = k, b.cais.outline_y[k] = -k;
    std::vector<std::string> s = section(block_lines(*d), 0, 63);
    EXPECT_EQ(s[1], "4");
    EXPECT_EQ(s[2], "0");
    EXPECT_EQ(s[32], "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(s[46], "140,141,142,143,144,145,146,147");
    EXPECT_EQ(s[47], "0,-1,-2,-3,-4,-5,-6,-7,-8,-9");
    EXPECT_EQ(s[61], "-140,-141,-142,-143,-144,-145,-146,-147");
}

TEST(BlockFile, EmptyNamesBecomeBlanksAndOtherNamesAreTrimmed) {
    auto d = new_design();
    WallBlock& b = d->wall_blk[0];
    b.type = 5;
    b.lblk.sub_kind = 3;
    b.lblk.name = "  Ｌ型 ";
    std::vector<std::string> s = section(block_lines(*d), 0, 49);
    // Trimming changes the name in the design itself, not just the written line.
    EXPECT_EQ(b.lblk.name, "Ｌ型");
    EXPECT_EQ(s[1], "3");
    EXPECT_EQ(s[3], "Ｌ型");
    // Each of the eight empty part names becomes 24 blanks.
    for (int k = 19; k < 27; ++k) EXPECT_EQ(s[k], std::string(24, ' '));
    EXPECT_EQ(s[39], "0,0,0,0");  // outline_x 70 to 73
    EXPECT_EQ(s[48], "0");
}

TEST(BlockFile, CatalogueValuesAreStoredRoundedToThreeDecimals) {
    auto d = new_design();
    d->shape_cnt = 1;
    ShapeCatalogEntry& c = d->shape_cat[0];
    c.shape_value = {1.23456, 2, 3, 4, 5, 6.0005, 0};
    c.point_count = 1;
    c.point_x[0] = 0.5;
    c.pair_count = 1;
    c.pair_a[1] = -2.0004;
    LineSink out;
    ASSERT_EQ(WriteBlockLines(*d, out, false), BlockWriteResult::Complete);
    // The last ten lines are the label line, the catalogue count, the two names and the values,
    // then the point list and both pair lists, each after its count.
    std::vector<std::string> tail(out.lines().end() - 10, out.lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "1", "", "",
                                              "1.235,3.000,2.000,6.001,4.000,5.000", "1", "0.500,0.000,0.000",
                                              "1", "-2.000,0.000", "0"}));

    FieldReader back(out.lines());
    auto r = new_design();
    // Read back, the values are the rounded ones: 1.23456 became 1.235.
    ASSERT_TRUE(ReadBlockFile(back, *r, 13));
    EXPECT_EQ(r->shape_cat[0].shape_value[kShapeWidth], 1.235);
    EXPECT_EQ(r->shape_cat[0].shape_value[kShapeVolume], 6.001);
    EXPECT_EQ(r->shape_cat[0].pair_a[1], -2.0);
}

TEST(BlockFile, BeforeVersion6TheLabelsFollowTheSlotsAndTheCatalogueStays) {
    auto d = new_design();
    for (int s : {1, 4, 5, 9}) d->wall_blk[s].type = 0;
    LineSink out;
    WriteBlockLines(*d, out, false);
    std::vector<std::string> lines = out.lines();
    lines.resize(2 + 20 * 37);  // no label line and no catalogue before version 6

    auto r = new_design();
    r->shape_cnt = 3;
    r->shape_cat[2].name1 = "既存";
    r->blk_label[0] = 17;
    FieldReader in(lines);
    ASSERT_TRUE(ReadBlockFile(in, *r, 5));
    // Used slots 1, 4, 5 and 9 are numbered 0 to 3 in slot order, while empty slot 0 keeps its 17
    // and the other empty slots their 0.
    const int labels[] = {17, 0, 0, 0, 1, 2, 0, 0, 0, 3};
    for (int s = 0; s < 10; ++s) EXPECT_EQ(r->blk_label[s], labels[s]) << s;
    EXPECT_EQ(r->shape_cnt, 3);
    EXPECT_EQ(r->shape_cat[2].name1, "既存");
}

}  // namespace
