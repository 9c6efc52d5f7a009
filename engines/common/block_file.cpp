#include "engines/common/block_file.h"

#include <cstdio>

#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"

namespace kova::engine {

namespace {

const char kBlockFileMissing[] =
    "初期条件設定ファイル (KOVABLK.CAL) "
    "が見つかりません。\nインストールが正常に行われていない可能性があります。";

const char kBlockFile[] = "初期条件設定ファイル (KOVABLK.CAL)";

// Lines of a section after its type line, as the windowed program writes any type it does not know.
constexpr int kGenericSectionRest = 36;

// A count beyond its array makes the whole file damaged, at the line that holds the count.
void check_count(const CalcFileInput& in, int count, int capacity) {
    if (count < 0 || count > capacity) in.damaged();
}

// count values, ten a line.
template <class T, class Scan>
void read_by_tens(T* values, int count, Scan scan) {
    for (int first = 0; first < count; first += 10)
        scan(values + first, count - first < 10 ? count - first : 10);
}

void read_head(CalcFileInput& in, WallBlockHead& head) {
    in.short_item(head.sub_kind);
    in.short_item(head.aux_code);
    in.text(head.name, sizeof head.name);
    in.double_item(head.origin_x);
    in.double_item(head.origin_y);
    in.double_item(head.head_value);
    in.doubles(head.unit_weight, 6);
    double label[2] = {head.label_x, head.label_y};
    in.doubles(label, 2);
    head.label_x = label[0];
    head.label_y = label[1];
    double aux[2] = {head.aux_x, head.aux_y};
    in.doubles(aux, 2);
    head.aux_x = aux[0];
    head.aux_y = aux[1];
}

// Of the vertex types only the polygons index their vertices by the count.
void read_generic(CalcFileInput& in, VertexLayout& vtx, bool polygon) {
    in.short_item(vtx.vertex_count);
    if (polygon) check_count(in, vtx.vertex_count, kVertexCapacity);
    in.short_item(vtx.vertex_flag);
    read_by_tens(vtx.x, kVertexCapacity, [&](double* v, int n) { in.doubles(v, n); });
    read_by_tens(vtx.y, kVertexCapacity, [&](double* v, int n) { in.doubles(v, n); });
    in.shorts(vtx.tail_code, 3);
}

// The fields that caissons and L-shaped blocks share, from count_a to outline_count; the two cell
// counts index rows of cell_capacity values (none for a negative capacity).
template <class Layout>
void read_cell_fields(CalcFileInput& in, Layout& layout, int cell_capacity) {
    in.short_item(layout.count_a);
    if (cell_capacity >= 0) check_count(in, layout.count_a, cell_capacity);
    in.short_item(layout.count_b);
    if (cell_capacity >= 0) check_count(in, layout.count_b, cell_capacity);
    for (auto& row : layout.dim_table) in.doubles(row, 4);
    for (auto& row : layout.dim_rows) in.doubles(row, 8);
    in.short_item(layout.part_count);
    check_count(in, layout.part_count, kPartCapacity);
    for (auto& name : layout.part_name) in.text(name, sizeof name);
    for (auto& row : layout.part_dim) in.doubles(row, kPartCapacity);
    in.short_item(layout.outline_count);
}

void read_caisson(CalcFileInput& in, CaissonLayout& cais) {
    read_cell_fields(in, cais, 8);
    check_count(in, cais.outline_count, kCaissonOutlineCapacity);
    read_by_tens(cais.outline_x, kCaissonOutlineCapacity, [&](float* v, int n) { in.floats(v, n); });
    read_by_tens(cais.outline_y, kCaissonOutlineCapacity, [&](float* v, int n) { in.floats(v, n); });
    in.int_item(cais.tail_value);
}

void read_l_block(CalcFileInput& in, LBlockLayout& lblk) {
    read_cell_fields(in, lblk, -1);
    check_count(in, lblk.outline_count, kLBlockOutlineCapacity);
    read_by_tens(lblk.outline_x, kLBlockOutlineCapacity, [&](double* v, int n) { in.doubles(v, n); });
    read_by_tens(lblk.outline_y, kLBlockOutlineCapacity, [&](double* v, int n) { in.doubles(v, n); });
    in.int_item(lblk.tail_value);
}

// The fields that four-corner and catalogue blocks share.
template <class Layout>
void read_corners(CalcFileInput& in, Layout& layout) {
    for (double& value : layout.quad_value) in.double_item(value);
    in.doubles(layout.corner_x, 4);
    in.doubles(layout.corner_y, 4);
    in.double_item(layout.quad_extra);
}

template <class Layout>
void read_spare(CalcFileInput& in, Layout& layout) {
    read_by_tens(layout.spare, kSpareCount, [&](double* v, int n) { in.doubles(v, n); });
}

void read_four_corner(CalcFileInput& in, QuadLayout& quad) {
    read_corners(in, quad);
    read_spare(in, quad);
    in.shorts(quad.tail_code, 5);
}

void read_catalogue_block(CalcFileInput& in, CatalogueLayout& cat) {
    read_corners(in, cat);
    in.short_item(cat.shape_index);
    in.short_item(cat.mirror);
    read_spare(in, cat);
    in.shorts(cat.tail_code, 3);
}

void read_slot(CalcFileInput& in, WallBlock& block) {
    std::int32_t type = 0;
    in.int_item(type);
    if (type < kBlockEmpty || type > kBlockCatalogue) {
        // A type the program does not know: its section is passed over and the slot stays empty.
        in.skip(kGenericSectionRest);
        block.head.type = kBlockEmpty;
        return;
    }
    block.head.type = static_cast<std::int16_t>(type);
    read_head(in, block.head);
    switch (type) {
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            read_caisson(in, block.cais);
            break;
        case kBlockFourCorner:
            read_four_corner(in, block.quad);
            break;
        case kBlockLShaped:
            read_l_block(in, block.lblk);
            break;
        case kBlockCatalogue:
            read_catalogue_block(in, block.cat);
            break;
        default:
            read_generic(in, block.vtx, type == kBlockPolygon || type == kBlockImprovedPolygon);
            break;
    }
}

void read_catalogue_entry(CalcFileInput& in, ShapeCatalogEntry& entry) {
    in.text(entry.name1, sizeof entry.name1);
    in.text(entry.name2, sizeof entry.name2);
    // The file's order is [0], [2], [1], [5], [3], [4].
    static const int kOrder[6] = {0, 2, 1, 5, 3, 4};
    double values[6];
    for (int i = 0; i < 6; ++i) values[i] = entry.shape_value[kOrder[i]];
    in.doubles(values, 6);
    for (int i = 0; i < 6; ++i) entry.shape_value[kOrder[i]] = values[i];

    in.int_item(entry.point_count);
    check_count(in, entry.point_count, kShapePointCapacity);
    for (int r = 0; r < entry.point_count; ++r) {
        double row[3] = {entry.point_x[r], entry.point_y[r], entry.point_z[r]};
        in.doubles(row, 3);
        entry.point_x[r] = row[0];
        entry.point_y[r] = row[1];
        entry.point_z[r] = row[2];
    }
    in.int_item(entry.pair_count);
    check_count(in, entry.pair_count, kShapePairCapacity);
    for (int v = 1; v <= entry.pair_count; ++v) {
        double pair[2] = {entry.pair_a[v], entry.pair_b[v]};
        in.doubles(pair, 2);
        entry.pair_a[v] = pair[0];
        entry.pair_b[v] = pair[1];
    }
    in.int_item(entry.int_pair_count);
    check_count(in, entry.int_pair_count, kShapePairCapacity);
    for (int s = 1; s <= entry.int_pair_count; ++s) {
        std::int32_t pair[2] = {entry.int_pair_p[s], entry.int_pair_q[s]};
        in.ints(pair, 2);
        entry.int_pair_p[s] = pair[0];
        entry.int_pair_q[s] = pair[1];
    }
}

void read_blocks(CalcFileInput& in) {
    in.int_item(blk_file_code);
    in.int_item(blk_cnt);
    for (WallBlock& block : wall_blk) read_slot(in, block);
    in.ints(blk_label, kWallBlockSlots);
    in.int_item(shape_cnt);
    check_count(in, shape_cnt, kShapeCatalogCapacity);
    for (int w = 0; w < shape_cnt; ++w) read_catalogue_entry(in, shape_cat[w]);
}

}  // namespace

void read_block_file() {
    std::FILE* file = open_input_file("KOVABLK.CAL", kBlockFile, with_folder_looked_in(kBlockFileMissing));
    CalcFileInput in(file, kBlockFile);
    read_blocks(in);
    std::fclose(file);
}

}  // namespace kova::engine
