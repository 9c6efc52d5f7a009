// Reading "KOVABLK.CAL" into the engine block data, and the origin of the improved ground.
#include "engines/common/block_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/input_lines.h"
#include "tests/engines/common/calc_files_test_kit.h"

using namespace kova::engine;

namespace {
using namespace calc_files_test;
using kova::test::cp932;
using kova::test::cp932_lines;
using Lines = std::vector<std::string>;

// Field numbers of the value model: every value of a slot differs from every other of the file and
// is exact in binary (and in single precision).
enum Field {
    kOriginX = 1,
    kOriginY,
    kHeadValue,
    kUnitWeight,
    kLabel,
    kAux,
    // kX starts the layout fields at 10; the numbers only need to be distinct and below 22 for val
    // to keep values apart.
    kX = 10,
    kY,
    kDimTable,
    kDimRows,
    kPartDim,
    kOutlineX,
    kOutlineY,
    kQuadValue,
    kCornerX,
    kCornerY,
    kQuadExtra,
    kSpare,
};
// val(2, kOutlineX, 3) = 20000 + 15 × 200 + 0.75 = 23000.75. Quarters are exact in binary, and the
// largest value, below 200000, needs at most 20 significant bits, so single precision holds it
// too. With i below 224 (i / 4 under 56) and fields below 22 (under 4400), no two slots or fields
// share a value.
double val(int slot, int field, int i = 0) {
    return slot * 10000 + field * 200 + i / 4.0;
}

// Comma-separated with no trailing comma; an empty list gives an empty line.
std::string join(const std::vector<std::string>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + items[i];
    return s;
}
std::string num(double v) {
    return number_text(v);
}
// count values, of indexes first to first + count - 1, on one line.
std::string values(int slot, int field, int first, int count) {
    std::vector<std::string> items;
    for (int i = first; i < first + count; ++i) items.push_back(num(val(slot, field, i)));
    return join(items);
}
// count values of a field, ten a line.
void tens(Lines& out, int slot, int field, int count) {
    // 118 values give 12 lines, the last one of 8; 148 give 15, 74 give 8 and 223 give 23.
    for (int first = 0; first < count; first += 10)
        out.push_back(values(slot, field, first, std::min(10, count - first)));
}

// Japanese names, turned into code page 932 by cp932_lines, where each Japanese character takes
// two bytes.
std::string block_name(int slot) {
    return "ブロック" + std::to_string(slot);
}
std::string part_name(int slot, int k) {
    return "中詰" + std::to_string(slot) + "-" + std::to_string(k);
}

// The ten lines every type shares: type, sub kind, aux code, name, origin x and y, head value, six
// unit weights, two label values and two aux values.
void head(Lines& out, int slot, int type, int sub_kind, int aux_code) {
    out.push_back(std::to_string(type));
    out.push_back(std::to_string(sub_kind));
    out.push_back(std::to_string(aux_code));
    out.push_back(block_name(slot));
    out.push_back(num(val(slot, kOriginX)));
    out.push_back(num(val(slot, kOriginY)));
    out.push_back(num(val(slot, kHeadValue)));
    out.push_back(values(slot, kUnitWeight, 0, 6));
    out.push_back(values(slot, kLabel, 0, 2));
    out.push_back(values(slot, kAux, 0, 2));
}

// 37 lines: the ten of the head, the vertex count, a flag of slot + 1, twelve lines of 118 x
// values, twelve of 118 y values and a last line. All 118 values are written whatever the vertex
// count.
Lines generic_section(int slot, int type, int vertex_count) {
    Lines out;
    head(out, slot, type, 0, 0);
    out.push_back(std::to_string(vertex_count));
    out.push_back(std::to_string(slot + 1));
    tens(out, slot, kX, 118);
    tens(out, slot, kY, 118);
    out.push_back("0,0,0");
    EXPECT_EQ(out.size(), 37u);
    return out;
}

// 33 lines plus twice the outline lines: 148 outline values give 15 lines each way and 63 in all,
// 74 give 8 each and 49 in all. Within the section, indexes 10 and 11 are the cell counts, 19 to
// 26 the part names, 27 to 30 the part-dimension rows and 32 the first outline x line.
Lines cell_section(int slot, int type, int sub_kind, int outline_values) {
    Lines out;
    head(out, slot, type, sub_kind, 0);
    out.push_back("4");  // count_a
    out.push_back("3");  // count_b
    for (int r = 0; r < 4; ++r) out.push_back(values(slot, kDimTable, r * 4, 4));
    for (int r = 0; r < 2; ++r) out.push_back(values(slot, kDimRows, r * 8, 8));
    out.push_back("8");
    for (int k = 0; k < 8; ++k) out.push_back(part_name(slot, k));
    for (int r = 0; r < 4; ++r) out.push_back(values(slot, kPartDim, r * 8, 8));
    out.push_back(std::to_string(outline_values));
    tens(out, slot, kOutlineX, outline_values);
    tens(out, slot, kOutlineY, outline_values);
    // A last value that differs for each slot, checked as tail_value.
    out.push_back(std::to_string(slot * 7));
    EXPECT_EQ(out.size(), outline_values == 148 ? 63u : 49u);
    return out;
}

// Seven lines: four single values, a line of four corner x, a line of four corner y and one extra
// value.
void corners(Lines& out, int slot) {
    for (int i = 0; i < 4; ++i) out.push_back(num(val(slot, kQuadValue, i)));
    out.push_back(values(slot, kCornerX, 0, 4));
    out.push_back(values(slot, kCornerY, 0, 4));
    out.push_back(num(val(slot, kQuadExtra)));
}

// 41 lines: 10 of the head, 7 of the corners, 23 of spare values and a line of five codes.
Lines four_corner_section(int slot) {
    Lines out;
    head(out, slot, 4, 0, 0);
    corners(out, slot);
    tens(out, slot, kSpare, 223);
    out.push_back("1,2,3,4,5");
    EXPECT_EQ(out.size(), 41u);
    return out;
}

// 43 lines: as the four-corner block, with the shape index and mirror after the corners and three
// codes at the end.
Lines catalogue_section(int slot, int shape_index, int mirror) {
    Lines out;
    head(out, slot, 8, 0, 0);
    corners(out, slot);
    out.push_back(std::to_string(shape_index));
    out.push_back(std::to_string(mirror));
    tens(out, slot, kSpare, 223);
    out.push_back("6,7,8");
    EXPECT_EQ(out.size(), 43u);
    return out;
}

// A catalogue entry with the given counts; row r of the submersion table is (r + .25, r + .5, r + .75).
Lines catalogue_entry(const std::string& name1, int points, int pairs, int int_pairs) {
    // Two names, six values, the point count and a row for each point, the pair count and a row
    // for each pair, then the segment count and a row for each segment; (2, 3, 1) gives 12 lines
    // and (0, 0, 0) gives six.
    Lines out = {name1, "形状2", "1.000,3.000,2.000,6.000,4.000,5.000", std::to_string(points)};
    for (int r = 0; r < points; ++r) out.push_back(num(r + .25) + "," + num(r + .5) + "," + num(r + .75));
    out.push_back(std::to_string(pairs));
    for (int v = 1; v <= pairs; ++v) out.push_back(num(v * 1.5) + "," + num(v * -2.5));
    out.push_back(std::to_string(int_pairs));
    for (int s = 1; s <= int_pairs; ++s) out.push_back(std::to_string(s) + "," + std::to_string(s + 1));
    return out;
}

// The block file of one slot of every type (slots 0 to 8), slot 9 and the rest empty, two shapes.
Lines every_type_file() {
    // The second header line is the block count, 9 here, checked as blk_cnt.
    Lines out = {"0", "9"};
    auto add = [&](const Lines& section) { out.insert(out.end(), section.begin(), section.end()); };
    add(generic_section(0, 0, 5));
    add(generic_section(1, 1, 2));
    add(cell_section(2, 2, 7, 148));
    add(cell_section(3, 3, 5, 148));
    add(four_corner_section(4));
    add(cell_section(5, 5, 3, 74));
    add(generic_section(6, 6, 4));
    add(generic_section(7, 7, 2));
    add(catalogue_section(8, 1, 1));
    // Empty slots, type -1 with no vertices, still take 37 lines each.
    for (int slot = 9; slot < 20; ++slot) add(generic_section(slot, -1, 0));
    // Twenty labels, one for each slot, followed by the shape count.
    out.push_back("3,1,4,1,5,9,2,6,5,3,5,8,9,7,9,3,2,3,8,4");
    out.push_back("2");
    add(catalogue_entry("形状1", 2, 3, 1));
    add(catalogue_entry("", 0, 0, 0));
    return out;
}

// Indexes into every_type_file(): the first line of slots 2, 5 and 9 (two header lines, then 37
// lines of a generic section, 63 of a caisson, 41 of a four-corner block, 49 of an L-shaped block and
// 43 of a catalogue block), and the first catalogue entry counted from the end (entry 0 takes 12
// lines: two names, the values, 1 + 2 points, 1 + 3 pairs, 1 + 1 segment; entry 1 six).
constexpr std::size_t kSlot2 = 2 + 37 * 2;
// kSlot2 = 76; kSlot5 = 76 + 126 + 41 = 243, since slots 2 and 3 are caissons and slot 4 is the
// four-corner block.
constexpr std::size_t kSlot5 = kSlot2 + 63 * 2 + 41;
// kSlot9 = 243 + 49 + 74 + 43 = 409: the L-shaped block, generic slots 6 and 7, then the catalogue
// block.
constexpr std::size_t kSlot9 = kSlot5 + 49 + 37 * 2 + 43;
// lines.size() - 18 is the first line of catalogue entry 0, its first name.
constexpr std::size_t kCatalogueTail = 12 + 6;

void read_file(const calc_files_test::InFolder& f, const Lines& lines) {
    f.put("KOVABLK.CAL", cp932_lines(lines));
    read_block_file();
}

void expect_head(int slot, int type, int sub_kind) {
    const WallBlock& b = design.wall_blk[slot];
    const WallBlockHead& h = b.head();
    EXPECT_EQ(b.type, type) << slot;
    // An L-shaped block keeps its sub kind in its own layout; every other type keeps it in the
    // block.
    EXPECT_EQ(type == kBlockLShaped ? b.lblk.sub_kind : b.sub_kind, sub_kind) << slot;
    EXPECT_EQ(b.aux_code, 0) << slot;
    EXPECT_EQ(std::string(h.name), cp932(block_name(slot))) << slot;
    EXPECT_EQ(h.origin_x, val(slot, kOriginX)) << slot;
    EXPECT_EQ(h.origin_y, val(slot, kOriginY)) << slot;
    EXPECT_EQ(h.head_value, val(slot, kHeadValue)) << slot;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(h.unit_weight[i], val(slot, kUnitWeight, i)) << slot << i;
    EXPECT_EQ(h.label_x, val(slot, kLabel, 0)) << slot;
    EXPECT_EQ(h.label_y, val(slot, kLabel, 1)) << slot;
    EXPECT_EQ(h.aux_x, val(slot, kAux, 0)) << slot;
    EXPECT_EQ(h.aux_y, val(slot, kAux, 1)) << slot;
}

// All 118 places are checked, past the vertex count too, so the reader must store every value the
// file holds; ASSERT stops at the first mismatch instead of reporting hundreds.
void expect_generic(int slot, int vertex_count) {
    const VertexLayout& v = design.wall_blk[slot].vtx;
    EXPECT_EQ(v.vertex_count, vertex_count) << slot;
    EXPECT_EQ(v.vertex_flag, slot + 1) << slot;
    for (int i = 0; i < 118; ++i) {
        ASSERT_EQ(v.x[i], val(slot, kX, i)) << slot << " " << i;
        ASSERT_EQ(v.y[i], val(slot, kY, i)) << slot << " " << i;
    }
}

template <class Layout>
void expect_cells(int slot, const Layout& c, int outline_values) {
    EXPECT_EQ(c.count_a, 4);
    EXPECT_EQ(c.count_b, 3);
    // Flat index i maps row by row: dim_table is 4 by 4, dim_rows 2 by 8 and part_dim 4 by 8.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(c.dim_table[i / 4][i % 4], val(slot, kDimTable, i)) << slot << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(c.dim_rows[i / 8][i % 8], val(slot, kDimRows, i)) << slot << i;
    EXPECT_EQ(c.part_count, 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(std::string(c.part_name[k]), cp932(part_name(slot, k))) << slot << k;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(c.part_dim[i / 8][i % 8], val(slot, kPartDim, i)) << slot << i;
    EXPECT_EQ(c.outline_count, outline_values);
    for (int i = 0; i < outline_values; ++i) {
        ASSERT_EQ(c.outline_x[i], val(slot, kOutlineX, i)) << slot << " " << i;
        ASSERT_EQ(c.outline_y[i], val(slot, kOutlineY, i)) << slot << " " << i;
    }
    EXPECT_EQ(c.tail_value, slot * 7);
}

template <class Layout>
void expect_corners(int slot, const Layout& q) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.quad_value[i], val(slot, kQuadValue, i)) << slot << i;
        EXPECT_EQ(q.corner_x[i], val(slot, kCornerX, i)) << slot << i;
        EXPECT_EQ(q.corner_y[i], val(slot, kCornerY, i)) << slot << i;
    }
    EXPECT_EQ(q.quad_extra, val(slot, kQuadExtra));
    for (int i = 0; i < 223; ++i) ASSERT_EQ(q.spare[i], val(slot, kSpare, i)) << slot << " " << i;
}

TEST(BlockFile, EveryTypeFillsTheLayoutOfItsType) {
    calc_files_test::InFolder f;
    // A mark in element 0 that the reading must leave as it was.
    design.shape_cat[0].pair_a[0] = 42.0;  // element 0 of the pair arrays is not used
    read_file(f, every_type_file());
    EXPECT_EQ(design.blk_cnt, 9);
    expect_head(0, 0, 0);
    expect_generic(0, 5);
    expect_head(1, 1, 0);
    expect_generic(1, 2);
    expect_head(2, 2, 7);
    expect_cells(2, design.wall_blk[2].cais, 148);
    expect_head(3, 3, 5);
    expect_cells(3, design.wall_blk[3].cais, 148);
    expect_head(4, 4, 0);
    expect_corners(4, design.wall_blk[4].quad);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(design.wall_blk[4].quad.tail_code[i], i + 1);
    expect_head(5, 5, 3);
    expect_cells(5, design.wall_blk[5].lblk, 74);
    expect_head(6, 6, 0);
    expect_generic(6, 4);
    expect_head(7, 7, 0);
    expect_generic(7, 2);
    expect_head(8, 8, 0);
    expect_corners(8, design.wall_blk[8].cat);
    EXPECT_EQ(design.wall_blk[8].cat.shape_index, 1);
    EXPECT_EQ(design.wall_blk[8].cat.mirror, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(design.wall_blk[8].cat.tail_code[i], i + 6);
    for (int slot = 9; slot < 20; ++slot) {
        expect_head(slot, -1, 0);
        expect_generic(slot, 0);
    }
    // The labels line, item s for slot s, the empty slots included.
    const int labels[20] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
    for (int s = 0; s < 20; ++s) EXPECT_EQ(design.blk_label[s], labels[s]) << s;

    ASSERT_EQ(design.shape_cnt, 2);
    const ShapeCatalogEntry& e = design.shape_cat[0];
    EXPECT_EQ(std::string(e.name1), cp932("形状1"));
    EXPECT_EQ(std::string(e.name2), cp932("形状2"));
    // The line "1,3,2,6,4,5" is elements 0, 2, 1, 5, 3, 4 of the values 1 to 6.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.shape_value[i], i + 1.0) << i;
    EXPECT_EQ(e.point_count, 2);
    // Point rows go to index r from 0: row 1 is (1.25, 1.5, 1.75), row 0 ends in 0.75, and index
    // 2, past the count, stays 0.
    EXPECT_EQ(e.point_x[1], 1.25);
    EXPECT_EQ(e.point_y[1], 1.5);
    EXPECT_EQ(e.point_z[0], 0.75);
    EXPECT_EQ(e.point_x[2], 0.0);
    EXPECT_EQ(e.pair_count, 3);
    EXPECT_EQ(e.pair_a[0], 42.0);
    // Pairs and segments go to index 1 upward: pair 1 is (1.5, -2.5), pair 3 ends in -7.5, segment
    // 1 is (1, 2), and index 0 is left alone.
    EXPECT_EQ(e.pair_a[1], 1.5);
    EXPECT_EQ(e.pair_b[3], -7.5);
    EXPECT_EQ(e.int_pair_count, 1);
    EXPECT_EQ(e.int_pair_p[0], 0);
    EXPECT_EQ(e.int_pair_p[1], 1);
    EXPECT_EQ(e.int_pair_q[1], 2);
    // The second entry, with an empty name and no rows, reads as empty.
    EXPECT_EQ(design.shape_cat[1].name1, "");
    EXPECT_EQ(design.shape_cat[1].point_count, 0);
}

TEST(BlockFile, CaissonOutlinesAreHeldInSinglePrecision) {
    calc_files_test::InFolder f;
    Lines lines = every_type_file();
    // Its outline x values begin on line 33 of the section.
    lines[kSlot2 + 32] = "12.345,-3.1," + values(2, kOutlineX, 2, 8);
    read_file(f, lines);
    // Values 0 and 1 were replaced by numbers that are not exact in binary; values 2 to 9 stay as
    // written.
    EXPECT_EQ(design.wall_blk[2].cais.outline_x[0], 12.345f);
    EXPECT_EQ(design.wall_blk[2].cais.outline_x[1], -3.1f);
    // 12.345 is not exact in float, so the stored value, widened, differs from the double; this
    // shows the outline is held in float.
    EXPECT_NE(static_cast<double>(design.wall_blk[2].cais.outline_x[0]), 12.345);
    EXPECT_EQ(design.wall_blk[2].cais.outline_x[2], val(2, kOutlineX, 2));
    EXPECT_EQ(design.wall_blk[2].cais.outline_x[10], val(2, kOutlineX, 10));
}

TEST(BlockFile, NamesAreClippedToTheirRoomsAndBlankNamesKeepTheirBlanks) {
    calc_files_test::InFolder f;
    Lines lines = every_type_file();
    lines[kSlot2 + 3] = "あいうえおかきくけこさしすせ";  // slot 2 name: 28 bytes into 25
    lines[kSlot2 + 19] = std::string(24, ' ');           // slot 2 part name 0: 24 blanks into 23
    lines[kSlot2 + 20] = "パートパートパートパート";     // 24 bytes into 23
    lines[kSlot9 + 3] = std::string(16, ' ');
    std::size_t catalogue = lines.size() - kCatalogueTail;
    ASSERT_EQ(lines[catalogue], "形状1");
    lines[catalogue] = std::string(63, 'n') + "名";
    read_file(f, lines);
    // The name keeps 24 bytes, twelve whole characters.
    EXPECT_EQ(std::string(design.wall_blk[2].head().name), cp932("あいうえおかきくけこさし"));
    EXPECT_EQ(std::string(design.wall_blk[2].cais.part_name[0]), std::string(23, ' '));
    // Eleven characters, 22 bytes: a twelfth would pass the 23 bytes.
    EXPECT_EQ(std::string(design.wall_blk[2].cais.part_name[1]), cp932("パートパートパートパー"));
    EXPECT_EQ(std::string(design.wall_blk[9].head().name), std::string(16, ' '));
    // The two-byte character after 63 bytes is dropped.
    EXPECT_EQ(std::string(design.shape_cat[0].name1), std::string(63, 'n'));
    // Clipping a name shifts none of the lines read after it.
    EXPECT_EQ(design.shape_cat[0].point_count, 2);
    EXPECT_EQ(design.shape_cat[1].point_count, 0);
}

// The box for a damaged file at a 1-based line, its breaks written as a backslash and an n, as
// box() writes them.
std::string damaged_box(std::size_t line) {
    return "error: 初期条件設定ファイル (KOVABLK.CAL) の内容が正しくありません。\\n（" +
           std::to_string(line) + " 行目）";
}

// A slot's type beyond the known codes is damage, wherever the slot stands: passing its section over
// would drop a block of the design without a word.
TEST(BlockFile, ATypeBeyondTheKnownCodesIsDamageAtItsLine) {
    struct Case {
        int slot;
        int type;
    };
    for (const Case c :
         {Case{0, 9}, Case{0, -2}, Case{0, 99}, Case{1, 9}, Case{19, 32767}, Case{7, -32768}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", type " << c.type);
        calc_files_test::InFolder f;
        // Block count 1, with every section a vertex section, so the file stays well formed around
        // the bad type.
        Lines lines = {"0", "1"};
        for (int slot = 0; slot < 20; ++slot) {
            // The section as the windowed program wrote a type it did not know: a vertex section.
            Lines section = generic_section(slot, slot == c.slot ? c.type : slot == 1 ? 0 : -1, 3);
            lines.insert(lines.end(), section.begin(), section.end());
        }
        // Twenty labels, then a shape count of 0.
        lines.push_back("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19");
        lines.push_back("0");
        f.put("KOVABLK.CAL", cp932_lines(lines));
        EXPECT_EQ(failure_of([&] { read_block_file(); }).box(), damaged_box(3 + 37 * c.slot));
    }
}

// A negative unit weight of a block in use is refused at its line: of its head (wet, submerged,
// saturated) and of the fill layers of a caisson or an L-shaped block. The other values of those
// lines, and an empty slot, stand as they are.
TEST(BlockFile, ANegativeUnitWeightOfABlockInUseIsRefusedAtItsLine) {
    struct Case {
        const char* what;
        std::size_t line;  // index into the lines of every_type_file
        const char* text;
        bool refused;
    };
    // 2 + 7 is slot 0's unit-weight line; kSlot2 + 27 and + 28 are the caisson's first two
    // part-dimension rows; kSlot5 + 30 is the L-shaped block's fourth; kSlot9 - 43 + 7 is the
    // unit-weight line of the catalogue block in slot 8.
    const Case cases[] = {
        {"polygon, submerged", 2 + 7, "18,-10,20,0,0,0", true},
        {"polygon, a fourth value", 2 + 7, "18,10,20,-1,0,0", false},
        {"polygon, all 0", 2 + 7, "0,0,0,0,0,0", false},
        {"caisson, saturated", kSlot2 + 7, "18,10,-0.001,0,0,0", true},
        {"caisson fill below the R.W.L., layer 8", kSlot2 + 28, "1,2,3,4,5,6,7,-20", true},
        {"caisson fill thickness", kSlot2 + 27, "1,2,3,4,5,6,7,-20", false},
        {"L-shaped block fill, submerged", kSlot5 + 30, "-1,2,3,4,5,6,7,8", true},
        {"catalogue block, wet", kSlot9 - 43 + 7, "-1e29,10,20,0,0,0", true},
        {"empty slot", kSlot9 + 7, "-18,-10,-20,0,0,0", false},
    };
    for (const Case& c : cases) {
        calc_files_test::InFolder f;
        Lines lines = every_type_file();
        lines[c.line] = c.text;
        // Indexes are 0-based, while the box names a 1-based line.
        if (c.refused)
            EXPECT_EQ(failure_of([&] { read_file(f, lines); }).box(), damaged_box(c.line + 1)) << c.what;
        else
            read_file(f, lines);
    }
}

struct CapacityCase {
    const char* what;
    std::size_t line;  // index into the lines of every_type_file
    bool from_end;     // counted back from the end
    std::string text;
};

class BlockFileFailure : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(BlockFileFailure, ADamagedLineEndsTheEngineNamingTheFileAndTheLine) {
    const CapacityCase& c = GetParam();
    calc_files_test::InFolder f;
    Lines lines = every_type_file();
    // Counting back from the end, kCatalogueTail + 1 is the shape count and + 2 the labels; - 3 is
    // entry 0's point count, - 4 its first submersion row, - 6 its pair count and - 10 its segment
    // count.
    std::size_t index = c.from_end ? lines.size() - c.line : c.line;
    lines[index] = c.text;
    f.put("KOVABLK.CAL", cp932_lines(lines));
    EXPECT_EQ(failure_of([&] { read_block_file(); }).box(), damaged_box(index + 1)) << c.what;
}

// Counts one past what the layouts are filled with here (118 vertices, 148 and 74 outline values)
// or past what the reader takes are damage. So are negative counts, nan, text for a number, a
// short row, a value beyond float and a NUL inside a number.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BlockFileFailure,
    ::testing::Values(CapacityCase{"polygon vertices", 2 + 10, false, "119"},
                      CapacityCase{"caisson cells across", kSlot2 + 10, false, "9"},
                      CapacityCase{"caisson cells along", kSlot2 + 11, false, "9"},
                      CapacityCase{"caisson parts", kSlot2 + 18, false, "9"},
                      CapacityCase{"caisson outline", kSlot2 + 31, false, "149"},
                      CapacityCase{"L-block outline", kSlot5 + 31, false, "75"},
                      CapacityCase{"shapes", kCatalogueTail + 1, true, "21"},
                      CapacityCase{"points", kCatalogueTail - 3, true, "51"},
                      CapacityCase{"pairs", kCatalogueTail - 6, true, "100"},
                      CapacityCase{"segments", kCatalogueTail - 10, true, "100"},
                      CapacityCase{"negative vertices", 2 + 10, false, "-1"},
                      CapacityCase{"negative caisson parts", kSlot2 + 18, false, "-1"},
                      CapacityCase{"negative points", kCatalogueTail - 3, true, "-2"},
                      CapacityCase{"nan origin", kSlot2 + 4, false, "nan"},
                      CapacityCase{"text for a type", kSlot5, false, "five"},
                      CapacityCase{"beyond single precision", kSlot2 + 32, false, "1e39,0,0,0,0,0,0,0,0,0"},
                      CapacityCase{"nine of ten vertices", 2 + 12, false, "1,2,3,4,5,6,7,8,9"},
                      CapacityCase{"a submersion row without depth", kCatalogueTail - 4, true, ",1,2"},
                      // whole numbers beyond the 16-bit range, once read by their low bits
                      CapacityCase{"sub_kind 7 + 2^16", kSlot2 + 1, false, "65543"},
                      CapacityCase{"count_a 4 - 2^16", kSlot2 + 10, false, "-65532"},
                      CapacityCase{"a block count 2^31", 1, false, "2147483648"},
                      CapacityCase{"a label 2^15", kCatalogueTail + 2, true,
                                   "32768,1,2,3,4,5,6,7,8,9,10,11,"
                                   "12,13,14,15,16,17,18,19"},
                      CapacityCase{"a NUL in a vertex count", 2 + 10, false, std::string("4\0", 2)},
                      CapacityCase{"a NUL in a coordinate", kSlot2 + 4, false,
                                   std::string("1.") + '\0' + "5"}));

// A number far beyond any design quantity is refused at the line it was read from, on every line of every
// type's layout that holds numbers; a line of whole numbers is damaged by it too. The line an item was
// read from is the one the refusal names.
TEST(BlockFileDamagedFailure, ANumberBeyondAnyDesignIsRefusedAtItsLine) {
    calc_files_test::InFolder f;
    const Lines sound = every_type_file();
    f.put("KOVABLK.CAL", cp932_lines(sound));
    // The sound file reads, with no value flagged and each item tied to the file it came from.
    read_block_file();
    EXPECT_EQ(input_beyond_any_design(), nullptr);
    EXPECT_EQ(input_line_of(&design.wall_blk[2].head().unit_weight[1]).file, std::string(kBlockFileName));
    int found = 0;
    for (std::size_t n = 0; n < sound.size(); ++n) {
        // Only lines of digits, points, commas, minus signs and blanks are tried; names and empty
        // lines hold no numbers.
        if (sound[n].empty() || sound[n].find_first_not_of("0123456789.,- ") != std::string::npos) continue;
        Lines lines = sound;
        std::string far;
        // As many items as the line had, each 1e200, so only the size of the values is wrong, not
        // their count: "0,0,0" becomes "1e200,1e200,1e200".
        for (std::size_t items = std::count(sound[n].begin(), sound[n].end(), ',') + 1; items > 0; --items)
            far += far.empty() ? "1e200" : ",1e200";
        lines[n] = far;
        f.put("KOVABLK.CAL", cp932_lines(lines));
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(failure_of([&] { read_block_file(); }).box(), damaged_box(n + 1));
        ++found;
    }
    // More than 100 lines were tried, so the filter passed over few of the number lines.
    EXPECT_GT(found, 100);
}

TEST(BlockFileDamagedFailure, ALineAfterTheLastIsDamage) {
    calc_files_test::InFolder f;
    Lines lines = every_type_file();
    // A copy of the last line after a complete file, named at its own line, which is the new line
    // count.
    lines.push_back(lines.back());
    f.put("KOVABLK.CAL", cp932_lines(lines));
    EXPECT_EQ(failure_of([&] { read_block_file(); }).box(), damaged_box(lines.size()));
}

TEST(BlockFileDamagedFailure, AFileThatEndsEarlyIsDamagedAtTheLineItLacks) {
    calc_files_test::InFolder f;
    Lines lines = every_type_file();
    lines.resize(2 + 37);  // slot 0 only
    f.put("KOVABLK.CAL", cp932_lines(lines));
    EXPECT_EQ(failure_of([&] { read_block_file(); }).box(), damaged_box(40));
}

TEST(BlockFileMissingFailure, AMissingFileShowsItsBoxWithOkAndNoIconAndEndsWithOne) {
    calc_files_test::InFolder f;
    const char* text =
        "初期条件設定ファイル (KOVABLK.CAL) "
        "が見つかりません。\\nインストールが正常に行われていない可能性があります。";
    // The folder it was looked for in comes last.
    EXPECT_EQ(failure_of([&] { read_block_file(); }).box(),
              std::string("error: ") + text + "\\n（探したフォルダ: " + f.folder().path().string() + "）");
    // A second read of the same missing file fails again, its box with an OK button alone.
    EXPECT_EQ(failure_of([&] { read_block_file(); }).style, kova::MB_OK);
}

void set_block(int slot, int type, double ox, double oy) {
    design.wall_blk[slot].type = static_cast<std::int16_t>(type);
    design.wall_blk[slot].head().origin_x = ox;
    design.wall_blk[slot].head().origin_y = oy;
}

TEST(ImprovedGroundOrigin, TakesTheLowerLeftPointOfTheImprovedBodiesInSlotOrder) {
    calc_files_test::InFolder f;
    // All slots are emptied first, so only the blocks set below count.
    for (int slot = 0; slot < 20; ++slot) design.wall_blk[slot].type = -1;
    // Absolute (4, -18), (6, -25), (3, -22) around the origin (1, -20).
    set_block(0, 6, 1.0, -20.0);
    VertexLayout& v = design.wall_blk[0].vtx;
    v.vertex_count = 3;
    const double xs[3] = {3, 5, 2}, ys[3] = {2, -5, -2};
    for (int j = 0; j < 3; ++j) {
        v.x[j] = xs[j];
        v.y[j] = ys[j];
    }
    // Values past the vertex count must be passed over, or -100 would win.
    v.x[3] = -100;  // past the vertex count
    v.y[3] = -100;
    set_block(1, 7, 5.0, -20.0);
    // Type 0 is not an improved body, so its far lower origin is passed over.
    set_block(2, 0, -50.0, -50.0);  // not an improved body
    find_improved_ground_origin(design.quay_ref.origin);
    // The result (3, -22) is one vertex whole, not the least x and least y taken apart, which
    // would give (3, -25); slot 1's origin (5, -20) lowers neither.
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginX], 3.0);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginY], -22.0);

    // A rectangle lowers x and y each on its own.
    set_block(3, 7, 3.5, -30.0);
    // 3.5 is not below 3, so x stays; -30 is below -22, so y drops.
    find_improved_ground_origin(design.quay_ref.origin);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginX], 3.0);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginY], -30.0);
}

TEST(ImprovedGroundOrigin, WithoutImprovedBodiesItIsFarAway) {
    calc_files_test::InFolder f;
    // Types 0 to 5 are not improved bodies.
    for (int slot = 0; slot < 20; ++slot) set_block(slot, slot % 6, -1.0, -1.0);  // types 0 to 5
    design.quay_ref.origin[kQuayOriginX] = 1.0;
    find_improved_ground_origin(design.quay_ref.origin);
    // With no improved body found, both coordinates become 99999.99, overwriting the 1.0 placed
    // before.
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginX], 99999.99);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginY], 99999.99);
}

}  // namespace
