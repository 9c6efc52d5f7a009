// The outlines built here reach the engines through the calculation block file: written by the
// windowed program's writer and read by the engines' reader, every vertex must come back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engines/common/block_file.h"
#include "engines/common/block_outline.h"
#include "engines/common/engine_block_data.h"
#include "kova_win/blocks/block_outline.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/design_text_io.h"
#include "tests/design_kit/design_kit.h"

using namespace kova::engine;

namespace {

namespace fs = std::filesystem;

// A point in absolute coordinates, so the vertices a slot holds and the ones the engine reader
// returns compare field by field.
struct Vertex {
    double x, y;
};

// The outline a slot holds in the windowed program, in absolute coordinates.
std::vector<Vertex> held_outline(const kova::WallBlock& b) {
    // Collects the outline from whichever layout the block type uses, so its length is the vertex
    // count the reader must report; any other type, the empty slot among them, gives an empty
    // list.
    std::vector<Vertex> out;
    switch (b.type) {
        case kova::kBlockPolygon:
        case kova::kBlockImprovedPolygon:
            for (int i = 0; i < b.vtx.vertex_count; ++i)
                out.push_back({b.vtx.origin_x + b.vtx.x[i], b.vtx.origin_y + b.vtx.y[i]});
            break;
        case kova::kBlockRectangle:
        case kova::kBlockImprovedRectangle:
            // Rectangles are read from entries 10 to 13 with no origin added; only entry 0 and the
            // origin are set by hand, so these four corners must come from the outline build.
            for (int i = 10; i < 14; ++i) out.push_back({b.vtx.x[i], b.vtx.y[i]});
            break;
        case kova::kBlockCaisson:
        case kova::kBlockCaissonNoSlab:
            for (int i = 0; i < b.cais.outline_count; ++i)
                out.push_back({b.cais.outline_x[i], b.cais.outline_y[i]});
            break;
        case kova::kBlockFourCorner:
            for (int i = 0; i < 4; ++i) out.push_back({b.quad.corner_x[i], b.quad.corner_y[i]});
            break;
        case kova::kBlockLShaped:
            for (int i = 0; i < b.lblk.outline_count; ++i)
                out.push_back({b.lblk.outline_x[i], b.lblk.outline_y[i]});
            break;
        case kova::kBlockCatalogue:
            for (int i = 0; i < 4; ++i) out.push_back({b.cat.corner_x[i], b.cat.corner_y[i]});
            break;
        default:
            break;
    }
    return out;
}

// Gives a caisson a fixed dimension table and one row of cell widths; count_a is the number of
// cells, so {3.3, 2.9, 3.3} makes it 3.
void set_caisson(kova::WallBlock& b, int type, int variant, std::vector<double> cells, double x0, double y0) {
    b.type = type;
    b.sub_kind = variant;
    kova::CaissonLayout& c = b.cais;
    c.name = "caisson";
    c.origin_x = x0;
    c.origin_y = y0;
    c.dim_table[0] = {12.5, 0.7, 0.9, 0, 0};
    c.dim_table[1] = {9.25, 1.35, 0.45, 0.25, 0};
    c.dim_table[3] = {0.25, 0.15, 0.35, 0, 0};
    c.count_a = static_cast<int>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) c.dim_rows[0][i] = cells[i];
}

// Variant 3 changes three entries of the dimension table, so slots 5 and 6 get L shapes of
// different proportions.
void set_l_block(kova::WallBlock& b, int variant, double x0, double y0) {
    b.type = kova::kBlockLShaped;
    kova::LBlockLayout& lb = b.lblk;
    lb.name = std::string("L");
    lb.sub_kind = variant;
    lb.origin_x = x0;
    lb.origin_y = y0;
    lb.dim_table[0] = {5, 0.8, variant == 3 ? 1.0 : 1.5, 0.6, 0};
    lb.dim_table[1] = {4, variant == 3 ? 0.6 : 0.5, variant == 3 ? 0.4 : 1.0, 1, 0};
    lb.dim_table[3] = {0.3, 0.2, 0, 0, 0};
}

// A design with one block of every type, built by the geometry under test.
std::unique_ptr<kova::DesignData> design_with_every_type() {
    auto d = kova::test::new_design();
    auto& blk = d->wall_blk;

    // Slots 0 and 7 share the same five relative vertices and origin and differ only in type, so
    // both polygon types pass the same data through the writer.
    for (int s : {0, 7}) {
        kova::VertexLayout& v = blk[s].vtx;
        blk[s].type = s == 0 ? kova::kBlockPolygon : kova::kBlockImprovedPolygon;
        v.name = "polygon";
        v.origin_x = 1.5;
        v.origin_y = -2.25;
        v.vertex_count = 5;
        const double vx[] = {0, 0, 2.5, 3.125, 3}, vy[] = {0, 4, 4.5, 1.75, 0};
        for (int i = 0; i < 5; ++i) {
            v.x[i] = vx[i];
            v.y[i] = vy[i];
        }
    }
    // Only the origin and the first entry are set here; the outline build fills the rest, which
    // held_outline later reads.
    for (int s : {1, 8}) {
        kova::VertexLayout& v = blk[s].vtx;
        blk[s].type = s == 1 ? kova::kBlockRectangle : kova::kBlockImprovedRectangle;
        v.name = "rectangle";
        v.origin_x = -3.2;
        v.origin_y = -14.6;
        v.x[0] = 21.35;
        v.y[0] = 6.8;
    }
    set_caisson(blk[2], kova::kBlockCaisson, 1, {3.3, 2.9, 3.3}, 4.125, -8.5);
    set_caisson(blk[3], kova::kBlockCaissonNoSlab, 7, {4.2, 4.2}, -1.75, -6.05);
    blk[4].type = kova::kBlockFourCorner;
    blk[4].quad.name = "quad";
    blk[4].quad.origin_x = 12.4;
    blk[4].quad.origin_y = 2.1;
    blk[4].quad.quad_value = {0, 2.6, 1.9, 1};
    blk[4].quad.quad_extra = -0.35;
    set_l_block(blk[5], 3, 20.3, 1.45);
    set_l_block(blk[6], 1, -7.6, 0.95);

    // The loop starts at 1, so ex[0] and ey[0] are never copied; entries 1 to 5 of each pair array
    // match pair_count 5.
    d->shape_cnt = 1;
    kova::ShapeCatalogEntry& e = d->shape_cat[0];
    e.name1 = "shape";
    e.name2 = "shape";
    e.shape_value = {3, 1, 2, 1.5, 1, 5, 0};
    e.pair_count = 5;
    const double ex[] = {0, 0, 0.75, 3, 3, 1.5}, ey[] = {0, 0, 2, 2, 0, -0.5};
    for (int j = 1; j <= 5; ++j) {
        e.pair_a[j] = ex[j];
        e.pair_b[j] = ey[j];
    }
    // Slots 9 and 10 use the same catalogue shape, slot 10 mirrored, so the mirrored build is
    // checked against the plain one's file round trip.
    for (int s : {9, 10}) {
        kova::CatalogueLayout& c = blk[s].cat;
        blk[s].type = kova::kBlockCatalogue;
        c.name = "catalogue";
        c.origin_x = 30.05;
        c.origin_y = -1.2;
        c.quad_value = {0, 3, 2, 1};
        c.shape_index = 0;
        c.mirror = s == 10 ? 1 : 0;
    }

    // Every filled slot must build its outline before writing; slots above 10 stay empty and later
    // test the reader's refusal.
    for (int s = 0; s <= 10; ++s) {
        EXPECT_TRUE(kova::BuildBlockOutline(*d, s)) << "slot " << s;
        kova::CalcBlockLabelPoint(*d, s);
        d->blk_label[s] = s;
    }
    return d;
}

TEST(OutlineFileRoundTrip, EngineReaderGetsEveryVertexOfEveryType) {
    auto d = design_with_every_type();
    kova::LineSink sink;
    // The writer must report a complete write and the sink no error, or there is no file to read.
    ASSERT_EQ(kova::WriteBlockLines(*d, sink, true), kova::BlockWriteResult::Complete);
    ASSERT_TRUE(sink.ok());

    // mkdtemp replaces the XXXXXX in place, which is why it is given the string's writable buffer.
    std::string temp = (fs::temp_directory_path() / "kova_outline_XXXXXX").string();
    ASSERT_NE(mkdtemp(temp.data()), nullptr);
    const fs::path folder = temp;
    ASSERT_TRUE(kova::write_lines_atomically(folder / "KOVABLK.CAL", sink.lines()));

    const fs::path back = fs::current_path();
    // read_block_file takes no path, so the temporary folder is made the current directory for the
    // read and the previous one restored before the folder is removed.
    fs::current_path(folder);
    // Clears the engines' global record so every vertex checked below must have come from this
    // file.
    design = DesignRecord{};
    read_block_file();
    fs::current_path(back);
    fs::remove_all(folder);

    for (int s = 0; s < kova::kBlockSlots; ++s) {
        SCOPED_TRACE(::testing::Message() << "slot " << s << " type " << d->wall_blk[s].type);
        const std::vector<Vertex> held = held_outline(d->wall_blk[s]);
        std::int32_t first = 0, end = 0;
        if (d->wall_blk[s].type == kova::kBlockEmpty) {
            // An empty slot must be refused with -1 rather than given an empty range.
            EXPECT_EQ(get_outline_range(s, first, end), -1);
            continue;
        }
        ASSERT_EQ(get_outline_range(s, first, end), 0);
        // The range is half-open, so end - first is the vertex count; each filled type must give
        // at least four.
        ASSERT_EQ(end - first, static_cast<std::int32_t>(held.size()));
        ASSERT_GE(held.size(), 4u);
        for (std::int32_t i = first; i < end; ++i) {
            double x = 0, y = 0;
            ASSERT_EQ(get_block_vertex(s, i, x, y), 0);
            // The reader numbers vertices from first, while held starts at 0, hence i - first.
            EXPECT_NEAR(x, held[i - first].x, 1e-9) << "vertex " << i;
            EXPECT_NEAR(y, held[i - first].y, 1e-9) << "vertex " << i;
        }
    }
}

}  // namespace
