/*
 * Turns every field of a WallBlock into one byte string through put overloads. Plain values are
 * copied as raw bytes, strings get their length first, and arrays are written element by element,
 * recursing into nested arrays. slot_bytes walks all five layouts of a slot in a fixed order, so
 * two strings are equal only where every field is equal bit for bit. fill_distinct prepares a slot
 * whose numbers all differ, so that a stray write has something to change.
 */
#pragma once
// The bytes of every field of a block slot, so that a test can tell that a call left a slot, or all
// but the named fields of it, exactly as it was (-0.0 and NaN included).

#include <array>
#include <cstring>
#include <string>
#include <type_traits>

#include "kova_win/design/design_data.h"

namespace kova::test {

template <typename T>
void put(std::string& out, const T& value) {
    // Only types that may be copied as bytes pass here; a std::string takes the overload below.
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// The length prefix keeps adjacent texts apart: names ab and c would otherwise give the same bytes
// as a and bc.
inline void put(std::string& out, const std::string& text) {
    put(out, text.size());
    out += text;
}

// Each element picks its own overload, so arrays of arrays and arrays of strings work as well.
template <typename T, std::size_t N>
void put(std::string& out, const std::array<T, N>& values) {
    for (const T& v : values) put(out, v);
}

inline void put_head(std::string& out, const WallBlockHead& h) {
    put(out, h.name);
    put(out, h.origin_x);
    put(out, h.origin_y);
    put(out, h.head_value);
    put(out, h.unit_weight);
    put(out, h.label_x);
    put(out, h.label_y);
    put(out, h.aux_x);
    put(out, h.aux_y);
}

// Used for cais and lblk, which carry the same members.
template <typename Part>
void put_cells_and_parts(std::string& out, const Part& p) {
    put(out, p.count_a);
    put(out, p.count_b);
    put(out, p.dim_table);
    put(out, p.dim_rows);
    put(out, p.part_count);
    put(out, p.part_name);
    put(out, p.part_dim);
    put(out, p.outline_count);
    put(out, p.outline_x);
    put(out, p.outline_y);
    put(out, p.tail_value);
}

// Every layout is written whatever b.type is, so a write into a layout the slot does not use still
// changes the string.
inline std::string slot_bytes(const WallBlock& b) {
    std::string out;
    put(out, b.type);
    put(out, b.sub_kind);
    put_head(out, b.cais);
    put_cells_and_parts(out, b.cais);
    put_head(out, b.vtx);
    put(out, b.vtx.vertex_count);
    put(out, b.vtx.vertex_flag);
    put(out, b.vtx.x);
    put(out, b.vtx.y);
    put_head(out, b.quad);
    put(out, b.quad.quad_value);
    put(out, b.quad.corner_x);
    put(out, b.quad.corner_y);
    put(out, b.quad.quad_extra);
    put(out, b.lblk.sub_kind);
    put_head(out, b.lblk);
    put_cells_and_parts(out, b.lblk);
    put_head(out, b.cat);
    put(out, b.cat.quad_value);
    put(out, b.cat.corner_x);
    put(out, b.cat.corner_y);
    put(out, b.cat.quad_extra);
    put(out, b.cat.shape_index);
    put(out, b.cat.mirror);
    return out;
}

// Fills every number of a slot with a value of its own, so that a stray write shows.
inline void fill_distinct(WallBlock& b) {
    // Starting at 0.125 and adding 1.0 each time gives 1.125, 2.125, 3.125 and so on: values a
    // double holds exactly and that all differ.
    double next = 0.125;
    auto fill = [&next](auto& values) {
        for (auto& v : values) v = (next += 1.0);
    };
    for (WallBlockHead* h : {static_cast<WallBlockHead*>(&b.cais), static_cast<WallBlockHead*>(&b.vtx),
                             static_cast<WallBlockHead*>(&b.quad), static_cast<WallBlockHead*>(&b.lblk),
                             static_cast<WallBlockHead*>(&b.cat)}) {
        h->name = "block";
        h->origin_x = (next += 1.0);
        h->origin_y = (next += 1.0);
        h->head_value = (next += 1.0);
        fill(h->unit_weight);
        h->label_x = (next += 1.0);
        h->label_y = (next += 1.0);
        h->aux_x = (next += 1.0);
        h->aux_y = (next += 1.0);
    }
    // Two-dimensional tables are filled row by row, continuing the same run of values.
    for (auto& row : b.cais.dim_table) fill(row);
    for (auto& row : b.cais.dim_rows) fill(row);
    for (auto& row : b.cais.part_dim) fill(row);
    fill(b.cais.outline_x);
    fill(b.cais.outline_y);
    fill(b.vtx.x);
    fill(b.vtx.y);
    fill(b.quad.quad_value);
    fill(b.quad.corner_x);
    fill(b.quad.corner_y);
    b.quad.quad_extra = (next += 1.0);
    for (auto& row : b.lblk.dim_table) fill(row);
    for (auto& row : b.lblk.dim_rows) fill(row);
    for (auto& row : b.lblk.part_dim) fill(row);
    fill(b.lblk.outline_x);
    fill(b.lblk.outline_y);
    fill(b.cat.quad_value);
    fill(b.cat.corner_x);
    fill(b.cat.corner_y);
    b.cat.quad_extra = (next += 1.0);
    // Counts get small fixed integers instead of running values.
    b.cais.count_a = 3;
    b.cais.outline_count = 7;
    b.cais.tail_value = 11;
    b.lblk.outline_count = 5;
    b.lblk.tail_value = 13;
    b.vtx.vertex_count = 4;
}

}  // namespace kova::test
