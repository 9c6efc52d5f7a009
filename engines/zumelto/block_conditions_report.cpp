/*
 * Writes the block-condition print description, one page block per used wall block.
 * write_block_conditions_pdt opens the file, writes the title and header, then the page blocks,
 * then the end mark, and closes the file. write_block_pages walks the labels in order, and for
 * each label the slots in order, handing every matching block to one PageBlocks object.
 * PageBlocks::write dispatches on the block type to a layout routine. Each layout routine starts
 * with open, which uses the object's first_ flag to treat the first page block differently, then
 * fills the numbered fields of its templates from the block's head and its type-specific layout.
 */
#include "engines/zumelto/block_conditions_report.h"

#include <algorithm>

#include "engines/common/engine_block_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"

namespace kova::engine {

namespace {

constexpr char kReportName[] = "DM0000JS.PDT";

// A caisson dimension below this is not given and prints as dashes.
constexpr double kLeastDimension = 0.0001;

// Holds the output file and whether a page block has been written yet. One instance must serve the
// whole report so that only its first page block is handled as the first.
class PageBlocks {
  public:
    explicit PageBlocks(std::FILE* pdt) : f_(pdt) {}

    // Improved and plain variants of polygons and rectangles share a layout, as do the caisson
    // variants. Any other type, including a negative one, writes nothing and leaves first_
    // unchanged.
    void write(const WallBlock& b, int label) {
        switch (b.type) {
            case kBlockPolygon:
            case kBlockImprovedPolygon:
                polygon(b, label);
                break;
            case kBlockRectangle:
            case kBlockImprovedRectangle:
                rectangle(b, label);
                break;
            case kBlockFourCorner:
                four_corner(b, label);
                break;
            case kBlockCatalogue:
                catalogue(b, label);
                break;
            case kBlockLShaped:
                l_block(b, label);
                break;
            case kBlockCaisson:
            case kBlockCaissonNoSlab:
                caisson(b, label);
                break;
            default:
                break;
        }
    }

  private:
    // The count line (not before the first page block), the template and the letter and name fields.
    void open(int rows, const char* form, const WallBlock& b, int label) {
        // The row count goes before every page block except the first. The template line carries 1
        // for the first page block and 0 for all later ones, so a second page block reads "$R"
        // with its count, then "$0" with its template.
        if (!first_) put_linef(f_, "$R  %2d", rows);
        put_linef(f_, "$%1d  %s", first_ ? 1 : 0, form);
        first_ = false;
        // The letter follows the label, so label 0 prints A and label 2 prints C. Blocks that
        // share a label print the same letter.
        pdt_value(f_, 0, "%cブロック", 'A' + label);
        pdt_value(f_, 1, "《%s》", b.head().name.c_str());
    }

    void polygon(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        const VertexLayout& v = b.vtx;
        const int n = v.vertex_count;
        // One row holds three vertices, plus five fixed rows. With 7 vertices, (7 + 2) / 3 = 3
        // vertex rows and 8 rows in all.
        open((n + 2) / 3 + 5, "DUZ_BKN0.PFM", b, label);
        pdt_value(f_, 2, "%7.3f", h.unit_weight[kSaturatedUnitWeight]);
        pdt_value(f_, 3, "%7.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 4, "%7.3f", h.unit_weight[kSubmergedUnitWeight]);
        pdt_value(f_, 5, "%8.3f", h.origin_x);
        pdt_value(f_, 6, "%8.3f", h.origin_y);
        // With 7 vertices, k takes 0, 3 and 6. The last row shows vertex 7 and fills its two
        // unused slots with dashes, so every row has all nine fields.
        for (int k = 0; k < n; k += 3) {
            pdt_template(f_, 0, "DUZ_BKN1.PFM");
            for (int i = 0; i < 3; ++i) {
                const int field = 3 * i;
                if (k + i < n) {
                    pdt_value(f_, field, "%2d", k + i + 1);
                    pdt_value(f_, field + 1, "%8.3f", v.x[k + i]);
                    pdt_value(f_, field + 2, "%8.3f", v.y[k + i]);
                } else {
                    pdt_value(f_, field, "--");
                    pdt_value(f_, field + 1, "--------");
                    pdt_value(f_, field + 2, "--------");
                }
            }
        }
    }

    void rectangle(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        open(5, "DUZ_BKK.PFM", b, label);
        // A rectangle prints only its first vertex, ahead of the unit weights, where the polygon
        // layout puts its weights first.
        pdt_value(f_, 2, "%8.3f", b.vtx.x[0]);
        pdt_value(f_, 3, "%8.3f", b.vtx.y[0]);
        pdt_value(f_, 4, "%7.3f", h.unit_weight[kSaturatedUnitWeight]);
        pdt_value(f_, 5, "%7.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 6, "%7.3f", h.unit_weight[kSubmergedUnitWeight]);
        pdt_value(f_, 7, "%8.3f", h.origin_x);
        pdt_value(f_, 8, "%8.3f", h.origin_y);
    }

    void four_corner(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        const QuadLayout& q = b.quad;
        open(8, "DUZ_BKH.PFM", b, label);
        pdt_value(f_, 2, "%9.3f", q.quad_value[kQuadWeight]);
        pdt_value(f_, 3, "%8.3f", h.head_value);
        pdt_value(f_, 4, "%8.3f", q.quad_value[kQuadWidth]);
        pdt_value(f_, 5, "%8.3f", q.quad_value[kQuadHeight]);
        pdt_value(f_, 6, "%8.3f", q.quad_value[kQuadLength]);
        // This field alone has two decimals, while the other dimensions have three.
        pdt_value(f_, 7, "%4.2f", q.quad_extra);
        pdt_value(f_, 8, "%8.3f", h.aux_x);
        pdt_value(f_, 9, "%8.3f", h.aux_y);
        pdt_value(f_, 10, "%8.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 11, "%8.3f", h.unit_weight[kSubmergedUnitWeight]);
        pdt_value(f_, 12, "%8.3f", h.origin_x);
        pdt_value(f_, 13, "%8.3f", h.origin_y);
    }

    void catalogue(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        const CatalogueLayout& c = b.cat;
        open(7, "DUZ_BKSK.PFM", b, label);
        pdt_value(f_, 3, "%8.3f", h.head_value);
        pdt_value(f_, 4, "%8.3f", c.quad_value[kQuadWidth]);
        pdt_value(f_, 5, "%8.3f", c.quad_value[kQuadHeight]);
        pdt_value(f_, 6, "%8.3f", c.quad_value[kQuadLength]);
        // Fields 2, 7 and 11 of this template stay empty. The auxiliary point is printed relative
        // to the origin: aux 12.5 with origin 10.0 prints 2.500.
        pdt_value(f_, 8, "%8.3f", h.aux_x - h.origin_x);
        pdt_value(f_, 9, "%8.3f", h.aux_y - h.origin_y);
        pdt_value(f_, 10, "%8.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 12, "%8.3f", h.origin_x);
        pdt_value(f_, 13, "%8.3f", h.origin_y);
        // mirror 0 selects the first orientation text, and any other value selects the second.
        pdt_value(f_, 14, "%s", c.mirror == 0 ? "左向き" : "右向き");
    }

    void l_block(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        const LBlockLayout& l = b.lblk;
        // Sub-kind 3 uses a shorter template with one fewer fixed row and shows only the first 9
        // of the 12 dimensions.
        const bool kind3 = l.sub_kind == 3;
        open(l.part_count + (kind3 ? 11 : 12), kind3 ? "DUZ_BKL1.PFM" : "DUZ_BKL0.PFM", b, label);
        // Sub-kinds 1 and 2 get their own footing texts. Every other value, 3 included, gets the
        // third text.
        const char* form = l.sub_kind == 1   ? "フーチング水平"
                           : l.sub_kind == 2 ? "フーチング台形"
                                             : "前 壁 傾 斜   ";
        pdt_value(f_, 2, "%s", form);
        pdt_value(f_, 3, "%7.3f", h.origin_x);
        pdt_value(f_, 4, "%7.3f", h.origin_y);
        pdt_value(f_, 5, "%7.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 6, "%7.3f", h.unit_weight[kSubmergedUnitWeight]);
        const auto& d = l.dim_table;
        // The table is reordered into template order. For sub-kind 3 the last three entries,
        // d[1][3], d[0][3] and d[3][1], are not printed.
        const double dims[] = {d[1][0], d[0][0], d[2][0], d[1][1], d[0][1], d[2][1],
                               d[1][2], d[0][2], d[3][0], d[1][3], d[0][3], d[3][1]};
        const int shown = kind3 ? 9 : 12;
        for (int i = 0; i < shown; ++i) pdt_value(f_, 7 + i, "%6.3f", dims[i]);
        // The part header and part rows appear only when there are parts. Their rows are already
        // counted in the number passed to open.
        if (l.part_count > 0) {
            pdt_template(f_, 0, "DUZ_BKL2.PFM");
            parts(l.part_count, l.part_name, l.part_dim);
        }
    }

    void caisson(const WallBlock& b, int label) {
        const WallBlockHead& h = b.head();
        const CaissonLayout& c = b.cais;
        const int c1 = c.count_a;
        const int c2 = c.count_b;
        // The longer of the two cell columns sets the number of cell rows.
        const int cells = std::max(c1, c2);
        // With count_a 3, count_b 2 and no parts, cells is 3 and the block takes 16 rows.
        open(cells + c.part_count + 13, "DUZ_BKS0.PFM", b, label);
        const char* footing = "フーチングなし";
        // Sub-kinds 1 to 4 name a footing shape. Any other value keeps the no-footing text.
        switch (b.sub_kind) {
            case 1:
                footing = "水平形状、両側";
                break;
            case 2:
                footing = "台形形状、両側";
                break;
            case 3:
                footing = "水平形状、片側";
                break;
            case 4:
                footing = "台形形状、片側";
                break;
            default:
                break;
        }
        pdt_value(f_, 2, "%s", footing);
        pdt_value(f_, 3, "%7.3f", h.unit_weight[kWetUnitWeight]);
        pdt_value(f_, 4, "%7.3f", h.unit_weight[kSubmergedUnitWeight]);
        const auto& d = c.dim_table;
        const double dims[] = {d[1][0], d[1][2], d[1][3], d[2][0], d[2][1], d[2][2],
                               d[0][0], d[0][1], d[1][1], d[0][2], d[3][2]};
        for (int i = 0; i < 11; ++i) {
            // Zero, negative and tiny dimensions all print as six dashes rather than a number.
            if (dims[i] >= kLeastDimension) {
                pdt_value(f_, 5 + i, "%6.3f", dims[i]);
            } else {
                pdt_value(f_, 5 + i, "------");
            }
        }
        pdt_value(f_, 16, "%3d", c1);
        pdt_value(f_, 17, "%3d", c2);
        // The first entry of each cell column always goes into the main template, even when that
        // column's count is zero.
        pdt_value(f_, 18, "%6.3f", c.dim_rows[0][0]);
        pdt_value(f_, 19, "%6.3f", c.dim_rows[1][0]);
        pdt_value(f_, 20, "%8.3f", h.origin_x);
        pdt_value(f_, 21, "%8.3f", h.origin_y);
        // The remaining cells start at index 1. With count_a 3 and count_b 2, row j=2 prints
        // dim_rows[0][2] and dashes for the second column.
        for (int j = 1; j < cells; ++j) {
            pdt_template(f_, 0, "DUZ_BKS1.PFM");
            for (int row = 0; row < 2; ++row) {
                if (j < (row == 0 ? c1 : c2)) {
                    pdt_value(f_, row, "%6.3f", c.dim_rows[row][j]);
                } else {
                    pdt_value(f_, row, "------");
                }
            }
        }
        pdt_template(f_, 0, "DUZ_BKS2.PFM");
        // d[3][0] gets its own template after the cell rows, and unlike the main dimensions it is
        // printed even when near zero.
        pdt_value(f_, 0, "%6.3f", d[3][0]);
        if (c.part_count > 0) {
            pdt_template(f_, 0, "DUZ_BKS3.PFM");
            parts(c.part_count, c.part_name, c.part_dim);
        }
    }

    // L-blocks and caissons share this routine and the BKS4 row template. count must not exceed
    // the 9 entries each array holds.
    void parts(int count, const std::array<std::string, 9>& names,
               const std::array<std::array<double, 9>, 4>& dims) {
        for (int j = 0; j < count; ++j) {
            pdt_template(f_, 0, "DUZ_BKS4.PFM");
            pdt_value(f_, 0, "%6.3f", dims[0][j]);
            // The name is left-aligned in 16 columns.
            pdt_value(f_, 1, "%-16s", names[j].c_str());
            pdt_value(f_, 2, "%6.3f", dims[1][j]);
            pdt_value(f_, 3, "%6.3f", dims[2][j]);
            pdt_value(f_, 4, "%6.3f", dims[3][j]);
        }
    }

    std::FILE* f_;
    // Cleared by the first call to open and never set again.
    bool first_ = true;
};

}  // namespace

void write_block_pages(std::FILE* pdt) {
    PageBlocks pages(pdt);
    // The label loop runs to kWallBlockSlots. A slot whose label lies outside 0 to kWallBlockSlots
    // - 1 is never written, and a slot with a negative type is skipped.
    for (int label = 0; label < kWallBlockSlots; ++label) {
        for (int slot = 0; slot < kWallBlockSlots; ++slot) {
            // Reads the global design data, so the slots must be filled before this is called.
            if (design.wall_blk[slot].type >= 0 && design.blk_label[slot] == label)
                pages.write(design.wall_blk[slot], label);
        }
    }
}

void write_block_conditions_pdt() {
    // The header is written after the title line, and the end mark is written after the last page
    // block and before the file is closed.
    std::FILE* f = open_print_description(kReportName);
    put_line(f, "ブロック諸条件");
    write_pdt_header(f);
    write_block_pages(f);
    pdt_end(f);
    close_print_description(f, kReportName);
}

}  // namespace kova::engine
