#pragma once
// The line layout of the block file's parts, described once for the windowed program's writer and
// reader and for the engines' reader. Each side keeps its own slot dispatch (the type line and the two
// code lines after it), since the windowed program holds a slot's sub-kind only for the types that use
// it; everything after those three lines is described here, with the calls of conditions_layout.h and:
//   exact_text (s, room)            a whole line, neither trimmed nor filled with blanks
//   count (v, capacity)             a count both sides check against its capacity
//   engines_check (v, capacity)     a count the engines check; the window checks it in a project and
//                                   takes it as it stands in an imported design
//   window_checks (v, capacity)     a count the window checks; the engines take it as it stands
//   fixed3 ({&a, &b, ...})          values of one line, written with three decimals
//   single_run (p, n, per)          like drun; the engines read these values in single precision, and
//                                   both readers refuse one that has no finite value there
//   kept_by_engines (part, get, n, per)  n values, per to a line, that the window writes as zeros and
//                                   reads past; the engines keep them in get(part)
//   catalogue_count (v, window_capacity, engines_capacity)
//                                   a count of the shape catalogue, which the engines use less of
//   ok ()                           whether a list may go on (the window stops at a damaged field)

#include "design_record/block_record.h"

namespace kova {

inline constexpr int kBlockVertexValues = 118;
inline constexpr int kBlockPartValues = 8;
inline constexpr int kCaissonCellCapacity = 8;
inline constexpr int kCaissonOutlineValues = 148;
inline constexpr int kLBlockOutlineValues = 74;
inline constexpr int kBlockSpareValues = 223;
// The bytes, end included, that the engines keep of each text of the block file.
inline constexpr int kBlockNameBytes = 26;
inline constexpr int kPartNameBytes = 24;
inline constexpr int kShapeNameBytes = 64;

// The name and the head values that open every block after its code lines.
template <class IO, class Head>
void block_head_lines(IO& io, Head& h) {
    io.text(h.name, 16, kBlockNameBytes);
    io.d(h.origin_x);
    io.d(h.origin_y);
    io.d(h.head_value);
    io.drun(&h.unit_weight[0], 6, 0);
    io.dd(h.label_x, h.label_y);
    io.dd(h.aux_x, h.aux_y);
}

// Types -1, 0, 1, 6 and 7 after the head. Only the polygons index their vertices by the count, so only
// for them do the engines check it.
template <class IO, class Part>
void vertex_block_lines(IO& io, Part& p, bool polygon) {
    if (polygon)
        io.count(p.vertex_count, kBlockVertexValues);
    else
        io.window_checks(p.vertex_count, kBlockVertexValues);
    io.i(p.vertex_flag);
    io.drun(&p.x[0], kBlockVertexValues, 10);
    io.drun(&p.y[0], kBlockVertexValues, 10);
    io.kept_by_engines(
        p, [](auto& q) { return q.tail_code.data(); }, 3, 0);
}

// Caissons (types 2 and 3) and L-shaped blocks (type 5) after the head. The caisson's cell counts index
// rows of its dimensions; outline_values is what the file holds of an outline of outline_capacity.
template <class IO, class Part>
void boxed_block_lines(IO& io, Part& p, bool caisson, int outline_capacity, int outline_values) {
    if (caisson) {
        io.engines_check(p.count_a, kCaissonCellCapacity);
        io.engines_check(p.count_b, kCaissonCellCapacity);
    } else {
        io.i(p.count_a);
        io.i(p.count_b);
    }
    for (auto& row : p.dim_table) io.drun(&row[0], 4, 0);
    for (auto& row : p.dim_rows) io.drun(&row[0], 8, 0);
    io.count(p.part_count, kBlockPartValues);
    for (int k = 0; k < kBlockPartValues; ++k) io.text(p.part_name[k], 24, kPartNameBytes);
    for (auto& row : p.part_dim) io.drun(&row[0], kBlockPartValues, 0);
    io.count(p.outline_count, outline_capacity);
    if (caisson) {
        io.single_run(&p.outline_x[0], outline_values, 10);
        io.single_run(&p.outline_y[0], outline_values, 10);
    } else {
        io.drun(&p.outline_x[0], outline_values, 10);
        io.drun(&p.outline_y[0], outline_values, 10);
    }
    io.i(p.tail_value);
}

// Four-corner (type 4) and catalogue blocks (type 8) after the head, up to their own fields.
template <class IO, class Part>
void corner_block_lines(IO& io, Part& p) {
    for (double& value : p.quad_value) io.d(value);
    io.drun(&p.corner_x[0], 4, 0);
    io.drun(&p.corner_y[0], 4, 0);
    io.d(p.quad_extra);
}

template <class IO, class Part>
void four_corner_block_lines(IO& io, Part& p) {
    corner_block_lines(io, p);
    io.kept_by_engines(
        p, [](auto& q) { return q.spare.data(); }, kBlockSpareValues, 10);
    io.kept_by_engines(
        p, [](auto& q) { return q.tail_code.data(); }, 5, 0);
}

template <class IO, class Part>
void catalogue_block_lines(IO& io, Part& p) {
    corner_block_lines(io, p);
    io.i(p.shape_index);
    io.i(p.mirror);
    io.kept_by_engines(
        p, [](auto& q) { return q.spare.data(); }, kBlockSpareValues, 10);
    io.kept_by_engines(
        p, [](auto& q) { return q.tail_code.data(); }, 3, 0);
}

// One entry of the shape catalogue. The values line holds [0], [2], [1], [5], [3], [4].
template <class IO, class Entry>
void shape_entry_lines(IO& io, Entry& c) {
    io.exact_text(c.name1, kShapeNameBytes);
    io.exact_text(c.name2, kShapeNameBytes);
    auto& v = c.shape_value;
    io.fixed3({&v[kShapeWidth], &v[kShapeHeight], &v[kShapeLength], &v[kShapeVolume], &v[kShapeCentroidX],
               &v[kShapeCentroidY]});
    io.catalogue_count(c.point_count, kShapeRows, kEngineShapeRows);
    for (int r = 0; r < c.point_count && io.ok(); ++r)
        io.fixed3({&c.point_x[r], &c.point_y[r], &c.point_z[r]});
    // Pairs are numbered from 1; element 0 is not used.
    io.catalogue_count(c.pair_count, kShapePairs, kEngineShapePairs);
    for (int k = 1; k <= c.pair_count && io.ok(); ++k) io.fixed3({&c.pair_a[k], &c.pair_b[k]});
    io.catalogue_count(c.int_pair_count, kShapePairs, kEngineShapePairs);
    for (int k = 1; k <= c.int_pair_count && io.ok(); ++k) io.ii(c.int_pair_p[k], c.int_pair_q[k]);
}

// The file's end: the label table of the slots and the shape catalogue.
template <class IO, class Label, class Count, class Catalogue>
void block_catalogue_lines(IO& io, Label* labels, int slot_count, Count& shape_cnt, Catalogue& shape_cat) {
    io.irun(labels, slot_count, 0);
    io.catalogue_count(shape_cnt, kShapeEntries, kEngineShapeEntries);
    for (int e = 0; e < shape_cnt && io.ok(); ++e) shape_entry_lines(io, shape_cat[e]);
}

}  // namespace kova
