#include "kova_win/design/block_file.h"

#include <string>

#include "kova_win/design/design_numbers.h"

namespace kova {
namespace {

class BlockWriter {
  public:
    explicit BlockWriter(LineSink& out) : out_(out) {}

    void name(std::string& s, int blanks) {
        s = trim_spaces(s);
        out_.text(s, blanks);
    }
    void i(int& v) { out_.ints({v}); }
    void d(double& v) { out_.doubles({v}); }
    void dd(double& a, double& b) { out_.doubles({a, b}); }
    void count(int& v, int) { i(v); }
    void drun(double* p, int n) { out_.double_run(p, n, 10); }
    void zeros(int n) { out_.zero_run(n, 10); }

  private:
    LineSink& out_;
};

class BlockReader : public LayoutReader {
  public:
    using LayoutReader::LayoutReader;

    void name(std::string& s, int blanks) { text(s, blanks); }
    void zeros(int n) { in_.skip_numbers(n); }
};

template <class IO>
void head(IO& io, WallBlockHead& h) {
    io.d(h.origin_x);
    io.d(h.origin_y);
    io.d(h.head_value);
    io.drun(h.unit_weight.data(), 6);
    io.dd(h.label_x, h.label_y);
    io.dd(h.aux_x, h.aux_y);
}

// Lines 4 to the end of the caisson and L-shaped sections, from the name to tail_value.
template <class IO, class Layout>
void boxed_part(IO& io, Layout& p, int outline_values) {
    io.name(p.name, 16);
    head(io, p);
    io.i(p.count_a);
    io.i(p.count_b);
    for (auto& row : p.dim_table) io.drun(row.data(), 4);
    for (auto& row : p.dim_rows) io.drun(row.data(), 8);
    io.count(p.part_count, 8);
    for (int k = 0; k < 8; ++k) io.name(p.part_name[k], 24);
    for (auto& row : p.part_dim) io.drun(row.data(), 8);
    io.count(p.outline_count, static_cast<int>(p.outline_x.size()) - 1);
    io.drun(p.outline_x.data(), outline_values);
    io.drun(p.outline_y.data(), outline_values);
    io.i(p.tail_value);
}

template <class IO, class Layout>
void quad_part(IO& io, Layout& p) {
    io.name(p.name, 16);
    head(io, p);
    for (double& v : p.quad_value) io.d(v);
    io.drun(p.corner_x.data(), 4);
    io.drun(p.corner_y.data(), 4);
    io.d(p.quad_extra);
}

template <class IO>
void vertex_part(IO& io, VertexLayout& p) {
    io.name(p.name, 16);
    head(io, p);
    io.count(p.vertex_count, 118);
    io.i(p.vertex_flag);
    io.drun(p.x.data(), 118);
    io.drun(p.y.data(), 118);
}

void make_empty(WallBlock& b) {
    b.type = kBlockEmpty;
    b.sub_kind = 1;
    for (auto& row : b.cais.part_dim)
        for (int e = 0; e < 8; ++e) row[e] = kNoVertex;
}

bool is_vertex_type(int type) {
    return type == kBlockEmpty || type == kBlockPolygon || type == kBlockRectangle ||
           type == kBlockImprovedPolygon || type == kBlockImprovedRectangle;
}

bool catalogue_fits(const DesignData& d) {
    if (d.shape_cnt > kShapeEntries) return false;
    for (int e = 0; e < d.shape_cnt; ++e) {
        const ShapeCatalogEntry& s = d.shape_cat[e];
        if (s.point_count > kShapeRows || s.pair_count > kShapePairs || s.int_pair_count > kShapePairs)
            return false;
    }
    return true;
}

std::string fixed3_line(std::initializer_list<double> values) {
    std::string line;
    for (double v : values) {
        if (!line.empty()) line.push_back(',');
        line += format_fixed3(v);
    }
    return line;
}

}  // namespace

BlockWriteResult WriteBlockLines(DesignData& d, LineSink& out, bool refuse_wall_polygon) {
    if (!catalogue_fits(d)) return BlockWriteResult::CapacityExceeded;
    BlockWriter io(out);
    out.ints({0});
    int used = 0;
    for (int s = 0; s < kBlockSlots; ++s)
        if (d.wall_blk[s].type != kBlockEmpty) ++used;
    out.ints({used});

    for (int s = 0; s < kBlockSlots; ++s) {
        WallBlock& b = d.wall_blk[s];
        out.ints({b.type});
        switch (b.type) {
            case kBlockCaisson:
            case kBlockCaissonNoBottom:
                out.ints({b.sub_kind});
                out.ints({0});
                boxed_part(io, b.cais, 148);
                break;
            case kBlockFourCorner:
                out.ints({0});
                out.ints({0});
                quad_part(io, b.quad);
                out.zero_run(223, 10);
                out.zero_run(5, 0);
                break;
            case kBlockLShaped:
                out.ints({b.lblk.sub_kind});
                out.ints({0});
                boxed_part(io, b.lblk, 74);
                break;
            case kBlockCatalogue:
                out.ints({0});
                out.ints({0});
                quad_part(io, b.cat);
                out.ints({b.cat.shape_index});
                out.ints({b.cat.mirror});
                out.zero_run(223, 10);
                out.zero_run(3, 0);
                break;
            default:
                if (refuse_wall_polygon && d.improve_type == 1 && b.type == kBlockImprovedPolygon)
                    return BlockWriteResult::Refused;
                out.ints({0});
                out.ints({0});
                vertex_part(io, b.vtx);
                out.zero_run(3, 0);
                break;
        }
    }

    out.int_run(d.blk_label.data(), kBlockSlots, 0);
    out.ints({d.shape_cnt});
    for (int e = 0; e < d.shape_cnt; ++e) {
        const ShapeCatalogEntry& c = d.shape_cat[e];
        const auto& v = c.shape_value;
        out.text(c.name1);
        out.text(c.name2);
        out.raw(fixed3_line({v[0], v[2], v[1], v[5], v[3], v[4]}));
        out.raw(std::to_string(c.point_count));
        for (int r = 0; r < c.point_count; ++r)
            out.raw(fixed3_line({c.point_x[r], c.point_y[r], c.point_z[r]}));
        out.raw(std::to_string(c.pair_count));
        for (int k = 1; k <= c.pair_count; ++k) out.raw(fixed3_line({c.pair_a[k], c.pair_b[k]}));
        out.raw(std::to_string(c.int_pair_count));
        for (int k = 1; k <= c.int_pair_count; ++k)
            out.raw(std::to_string(c.int_pair_p[k]) + "," + std::to_string(c.int_pair_q[k]));
    }
    return BlockWriteResult::Complete;
}

void ReadBlockSection(FieldReader& in, WallBlock& b, int type, int caisson_outline_values) {
    BlockReader io(in);
    b.type = type;
    switch (type) {
        case kBlockCaisson:
        case kBlockCaissonNoBottom:
            io.i(b.sub_kind);
            in.skip_numbers(1);
            boxed_part(io, b.cais, caisson_outline_values);
            break;
        case kBlockFourCorner:
            in.skip_numbers(2);
            quad_part(io, b.quad);
            in.skip_numbers(223 + 5);
            break;
        case kBlockLShaped:
            io.i(b.lblk.sub_kind);
            in.skip_numbers(1);
            boxed_part(io, b.lblk, 74);
            break;
        case kBlockCatalogue:
            in.skip_numbers(2);
            quad_part(io, b.cat);
            io.i(b.cat.shape_index);
            io.i(b.cat.mirror);
            in.skip_numbers(223 + 3);
            break;
        default:
            if (type == kBlockEmpty) make_empty(b);
            in.skip_numbers(2);
            if (is_vertex_type(type)) {
                vertex_part(io, b.vtx);
            } else {
                // An unknown type: read past its section as it is written and leave the slot empty.
                make_empty(b);
                VertexLayout ignored;
                vertex_part(io, ignored);
            }
            in.skip_numbers(3);
            break;
    }
}

void ReadShapeEntry(FieldReader& in, ShapeCatalogEntry& c) {
    BlockReader io(in);
    std::string name;
    if (in.text(name)) c.name1 = name;
    if (in.text(name)) c.name2 = name;
    for (int k : {0, 2, 1, 5, 3, 4}) io.d(c.shape_value[k]);
    io.count(c.point_count, kShapeRows);
    for (int r = 0; r < c.point_count && !in.failed(); ++r) {
        io.d(c.point_x[r]);
        io.d(c.point_y[r]);
        io.d(c.point_z[r]);
    }
    io.count(c.pair_count, kShapePairs);
    for (int k = 1; k <= c.pair_count && !in.failed(); ++k) io.dd(c.pair_a[k], c.pair_b[k]);
    io.count(c.int_pair_count, kShapePairs);
    for (int k = 1; k <= c.int_pair_count && !in.failed(); ++k) {
        io.i(c.int_pair_p[k]);
        io.i(c.int_pair_q[k]);
    }
}

bool ReadBlockFile(FieldReader& in, DesignData& d, int version) {
    BlockReader io(in);
    in.skip_numbers(1);
    io.i(d.blk_cnt);

    for (int s = 0; s < kBlockSlots && !in.failed(); ++s) {
        int type = 0;
        if (!in.integer(type)) break;
        ReadBlockSection(in, d.wall_blk[s], type, version >= 3 ? 148 : 74);
    }
    if (in.failed()) return false;

    if (version < 6) {
        int label = 0;
        for (int s = 0; s < kBlockSlots; ++s)
            if (d.wall_blk[s].type >= 0) d.blk_label[s] = label++;
        return true;
    }

    for (int s = 0; s < kBlockSlots; ++s) io.i(d.blk_label[s]);
    io.count(d.shape_cnt, kShapeEntries);
    for (int e = 0; e < d.shape_cnt && !in.failed(); ++e) ReadShapeEntry(in, d.shape_cat[e]);
    return !in.failed();
}

}  // namespace kova
