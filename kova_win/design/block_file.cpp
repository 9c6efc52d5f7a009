/*
 * Writes and reads the block file through one shared layout description, with BlockWriter and
 * BlockReader supplying how each kind of item is written or read. WriteBlockLines emits a 0 line
 * and the used-slot count, then for every slot its type, two header integers and that type's
 * section, then the label table and shape catalogue. ReadBlockFile reads the same order back
 * through ReadBlockSection and stops at the first damaged field. Files before version 6 have no
 * label table, so labels are derived instead. The writer checks the catalogue counts against its
 * arrays before writing anything.
 */
#include "kova_win/design/block_file.h"

#include <initializer_list>
#include <string>
#include <type_traits>

#include "design_record/block_layout.h"
#include "design_record/design_items.h"
#include "kova_win/design/design_numbers.h"

namespace kova {
namespace {

// The window's writing of the block layout (block_layout.h). Trims the block and part names it writes.
class BlockWriter : public LayoutWriter {
  public:
    using LayoutWriter::LayoutWriter;

    // Text goes out as it is; the width argument is not used on writing.
    void exact_text(const std::string& s, int) { out_.text(s); }
    // The values go on one line, separated by commas, each in the three-decimal form.
    void fixed3(std::initializer_list<double*> items) {
        std::string line;
        for (double* v : items) {
            if (!line.empty()) line.push_back(',');
            line += format_fixed3(*v);
        }
        out_.raw(line);
    }
    void single_run(double* p, int n, int per_line) { drun(p, n, per_line); }
    template <class T>
    void window_checks(T& v, int) {
        i(v);
    }
    template <class T>
    void engines_check(T& v, int) {
        i(v);
    }
    // The writer's count hooks write the value without any check; only the reader holds counts to
    // their capacities.
    void catalogue_count(int& v, int, int) { i(v); }
    template <class Part, class Get>
    void kept_by_engines(Part&, Get, int n, int per_line) {
        out_.zero_run(n, per_line);
    }
    bool ok() const { return true; }
};

// The window's reading of the block layout: an item keeps its value when its field does not scan, a
// count beyond its array makes the file unreadable, and nothing is stored after a damaged field.
class BlockReader : public LayoutReader {
  public:
    using LayoutReader::LayoutReader;

    // Only a text that scans replaces s; a failed read keeps the earlier name.
    void exact_text(std::string& s, int) {
        std::string t;
        if (in_.text(t)) s = t;
    }
    void fixed3(std::initializer_list<double*> items) {
        // The line must hold as many items as there are pointers; each is then read in turn.
        in_.line_of(static_cast<int>(items.size()));
        for (double* v : items) item(*v);
    }
    void single_run(double* p, int n, int per_line) {
        run(p, n, per_line, [this](double& v) { single_item(v); });
    }
    // The engines check it: a design holding another count could not be calculated.
    template <class T>
    void engines_check(T& v, int capacity) {
        count(v, capacity);
    }
    template <class T>
    void window_checks(T& v, int capacity) {
        count(v, capacity);
    }
    void catalogue_count(int& v, int window_capacity, int) { count(v, window_capacity); }
    // Read past, each value in the form of the field the engines keep it in.
    template <class Part, class Get>
    void kept_by_engines(Part& p, Get get, int n, int per_line) {
        // Decided at compile time from the pointer type that get returns: integer fields are
        // skipped as integers, the others as numbers.
        constexpr bool whole = std::is_integral_v<std::remove_pointer_t<decltype(get(p))>>;
        // A per_line of 0 or less puts all n items on one line.
        if (per_line <= 0) per_line = n;
        for (int k = 0; k < n; k += per_line) {
            // For example, n 10 with per_line 4 reads lines of 4, 4 and 2 items.
            const int items = n - k < per_line ? n - k : per_line;
            in_.line_of(items);
            if (whole)
                in_.skip_integers(items);
            else
                in_.skip_numbers(items);
        }
    }
    // Lines of one whole number that the window reads past: a block's code lines, the file's first line.
    void passed(int lines) {
        for (int k = 0; k < lines; ++k) {
            in_.line_of(1);
            in_.skip_integers(1);
        }
    }
    bool ok() const { return !in_.failed(); }
};

// Caisson and L-shaped parts from their name on.
template <class IO, class Layout>
void boxed_part(IO& io, Layout& p, bool caisson, int outline_values) {
    block_head_lines(io, p);
    // The outline's last index is its size minus one.
    boxed_block_lines(io, p, caisson, static_cast<int>(p.outline_x.size()) - 1, outline_values);
}

// An empty slot also sets the first eight entries of every caisson part row to kNoVertex, so no
// cell of an earlier block remains.
void make_empty(WallBlock& b) {
    b.type = kBlockEmpty;
    b.sub_kind = 1;
    for (auto& row : b.cais.part_dim)
        for (int e = 0; e < 8; ++e) row[e] = kNoVertex;
}

bool is_polygon(int type) {
    return type == kBlockPolygon || type == kBlockImprovedPolygon;
}

// Checks every catalogue count against the window's arrays; only entries below shape_cnt are
// looked at.
bool catalogue_fits(const DesignData& d) {
    if (d.shape_cnt > kShapeEntries) return false;
    for (int e = 0; e < d.shape_cnt; ++e) {
        const ShapeCatalogEntry& s = d.shape_cat[e];
        if (s.point_count > kShapeRows || s.pair_count > kShapePairs || s.int_pair_count > kShapePairs)
            return false;
    }
    return true;
}

}  // namespace

// The limits are checked in order, so the message names only the first one exceeded; e also stays
// below kShapeEntries, so the loop never reads past the array.
std::string CatalogueBeyondEngines(const DesignData& d) {
    const auto beyond = [](const std::string& what, int limit) {
        return what + "が計算できる最大値(" + std::to_string(limit) + ")を超えています。";
    };
    if (d.shape_cnt > kEngineShapeEntries) return beyond("形状ｶﾀﾛｸﾞの形状数", kEngineShapeEntries);
    for (int e = 0; e < d.shape_cnt && e < kShapeEntries; ++e) {
        const ShapeCatalogEntry& s = d.shape_cat[e];
        const std::string entry = "形状ｶﾀﾛｸﾞ(" + std::to_string(e + 1) + ")の";
        if (s.point_count > kEngineShapeRows) return beyond(entry + "水没容積表の行数", kEngineShapeRows);
        if (s.pair_count > kEngineShapePairs) return beyond(entry + "外形の頂点数", kEngineShapePairs);
        if (s.int_pair_count > kEngineShapePairs) return beyond(entry + "作図線分数", kEngineShapePairs);
    }
    return std::string();
}

BlockWriteResult WriteBlockLines(DesignData& d, LineSink& out, bool refuse_wall_polygon) {
    // This is checked first, so a catalogue that does not fit writes no line at all.
    if (!catalogue_fits(d)) return BlockWriteResult::CapacityExceeded;
    BlockWriter io(out);
    out.ints({0});
    out.ints({used_block_slots(d)});

    // Every slot is written, empty ones included, whatever count was written above.
    for (int s = 0; s < kBlockSlots; ++s) {
        WallBlock& b = d.wall_blk[s];
        out.ints({b.type});
        switch (b.type) {
            case kBlockCaisson:
            case kBlockCaissonNoSlab:
                // A caisson writes its sub_kind then a 0 line; the other types write two 0 lines,
                // which the reader passes over.
                out.ints({b.sub_kind});
                out.ints({0});
                boxed_part(io, b.cais, true, kCaissonOutlineValues);
                break;
            case kBlockFourCorner:
                out.ints({0});
                out.ints({0});
                block_head_lines(io, b.quad);
                four_corner_block_lines(io, b.quad);
                break;
            case kBlockLShaped:
                out.ints({b.lblk.sub_kind});
                out.ints({0});
                boxed_part(io, b.lblk, false, kLBlockOutlineValues);
                break;
            case kBlockCatalogue:
                out.ints({0});
                out.ints({0});
                block_head_lines(io, b.cat);
                catalogue_block_lines(io, b.cat);
                break;
            default:
                // Only the type line of this slot has been written at this point, so the lines end
                // there.
                if (refuse_wall_polygon && d.improve_type == kWallForm && b.type == kBlockImprovedPolygon)
                    return BlockWriteResult::Refused;
                out.ints({0});
                out.ints({0});
                block_head_lines(io, b.vtx);
                // The second argument selects the polygon form of the vertex layout for both
                // polygon types.
                vertex_block_lines(io, b.vtx, is_polygon(b.type));
                break;
        }
    }

    block_catalogue_lines(io, d.blk_label.data(), kBlockSlots, d.shape_cnt, d.shape_cat);
    return BlockWriteResult::Complete;
}

void ReadBlockSection(FieldReader& in, WallBlock& b, int type, int caisson_outline_values) {
    // A type beyond the known codes is damage, as the engines judge it: the slot is left as it was.
    if (type < kBlockEmpty || type > kBlockCatalogue) {
        in.fail_at_last_line(ValuesReason(kBlockEmpty, kBlockCatalogue));
        return;
    }
    BlockReader io(in);
    // From here on b.type holds the new type even if a later field fails.
    b.type = type;
    switch (type) {
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            io.i(b.sub_kind);
            io.passed(1);
            boxed_part(io, b.cais, true, caisson_outline_values);
            break;
        case kBlockFourCorner:
            io.passed(2);
            block_head_lines(io, b.quad);
            four_corner_block_lines(io, b.quad);
            break;
        case kBlockLShaped:
            io.i(b.lblk.sub_kind);
            io.passed(1);
            boxed_part(io, b.lblk, false, kLBlockOutlineValues);
            break;
        case kBlockCatalogue:
            io.passed(2);
            block_head_lines(io, b.cat);
            catalogue_block_lines(io, b.cat);
            break;
        default:
            // An empty slot is reset first, then read with the same vertex layout as the other
            // types that reach default.
            if (type == kBlockEmpty) make_empty(b);
            io.passed(2);
            block_head_lines(io, b.vtx);
            vertex_block_lines(io, b.vtx, is_polygon(type));
            break;
    }
}

void ReadShapeEntry(FieldReader& in, ShapeCatalogEntry& c) {
    BlockReader io(in);
    shape_entry_lines(io, c);
}

bool ReadBlockFile(FieldReader& in, DesignData& d, int version) {
    BlockReader io(in);
    io.passed(1);
    // The stored block count is read, but the slot loop still runs over every slot.
    io.i(d.blk_cnt);

    for (int s = 0; s < kBlockSlots && !in.failed(); ++s) {
        int type = 0;
        in.line_of(1);
        // A type line that does not scan ends the slot loop.
        if (!in.integer(type)) break;
        ReadBlockSection(in, d.wall_blk[s], type,
                         version >= 3 ? kCaissonOutlineValues : kLBlockOutlineValues);
    }
    if (in.failed()) return false;

    // Before version 6 each slot of type 0 or above gets the next label in slot order; for
    // example, types -1, 2, 0 leave the first label untouched and give 0 and 1.
    if (version < 6) {
        int label = 0;
        for (int s = 0; s < kBlockSlots; ++s)
            if (d.wall_blk[s].type >= 0) d.blk_label[s] = label++;
    } else {
        block_catalogue_lines(io, d.blk_label.data(), kBlockSlots, d.shape_cnt, d.shape_cat);
    }
    // Read by lines, the file must end right after the layout; reading in other ways does not
    // check the end.
    return !in.failed() && (in.ends_here() || !in.by_lines());
}

}  // namespace kova
