/*
 * Builds the part table of a caisson without bottom slab for one pass and evaluates it.
 * compute_bottomless_caisson_loads takes the geometry and the water band, picks the concrete unit
 * weight for the pass, lists the concrete rows and then the fill rows, hands them to
 * evaluate_part_rows against the caisson's origin and writes the weight and centroid tables. The
 * fill rows come from fill_pieces, which cuts each layer at the residual water level measured from
 * the caisson base. Every group of rows ends with its own subtotal row, in the order the groups
 * are appended.
 */
#include "engines/tombari/caisson_without_slab.h"

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_part_table.h"
#include "engines/tombari/caisson_buoyancy.h"
#include "engines/tombari/caisson_geometry.h"
#include "engines/tombari/fill_layers.h"
#include "engines/tombari/polygon_blocks.h"

namespace kova::engine {

namespace {

// One part of a fill layer between two levels, with its unit weight.
struct FillPiece {
    double top, bottom, gamma;
};

// The walls, vertical haunches, footing and footing haunch of the band, then their subtotal.
void add_concrete_rows(std::vector<PartRow>& rows, const CaissonGeometry& g, const CaissonWaterBand& band,
                       double gamma_c, double xw, const FootingCentres& fc) {
    const double d0 = band.d0, d1 = band.d1, e = band.e;
    const int nA = g.nA, nB = g.nB;
    const bool split = band.band == 2;
    rows.push_back(
        part_row("側 壁   縦断側  ", g.tw, g.L, d0, kPartBox, 2, gamma_c, g.x_off + g.Wb / 2.0, d0 / 2.0));
    rows.push_back(part_row("隔 壁   縦断側  ", g.tp, g.L, d0, kPartBox, nA - 1, gamma_c, g.xp, d0 / 2.0));
    rows.push_back(part_row("側 壁   横断側  ", g.WA, g.te, d0, kPartBox, 2, gamma_c, xw, d0 / 2.0));
    rows.push_back(part_row("隔 壁   横断側  ", g.WA, g.tq, d0, kPartBox, nB - 1, gamma_c, xw, d0 / 2.0));
    // A haunch side under 0.0001 keeps the row but gives it a count of zero.
    rows.push_back(part_row("垂直ﾊﾝﾁ         ", g.v, g.v, d0, kPartTriangularPrism,
                            g.v < 0.0001 ? 0 : 4 * nA * nB, gamma_c, g.xm, d0 / 2.0));
    rows.push_back(part_row("ﾌｰﾁﾝｸﾞ          ", g.f, g.L, d1, kPartBox, g.nF, gamma_c, fc.footing, d1 / 2.0));
    const double haunch_height = g.fh - e;
    // Band 3 lists no triangular footing haunch, and band 2 adds a box part beside it; both are
    // over the height fh - e and counted nF times.
    if (band.band != 3)
        rows.push_back(part_row(split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", band.a2, g.L, haunch_height,
                                kPartTriangularPrism, g.nF, gamma_c, fc.haunch, d1 + haunch_height / 3.0));
    if (split)
        rows.push_back(part_row("ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", band.a3, g.L, haunch_height, kPartBox, g.nF, gamma_c,
                                fc.haunch_rest, d1 + haunch_height / 2.0));
    rows.push_back(subtotal_row());
}

// The pieces of the layer from zt down to zb that the pass weighs, against the water level w above the
// base: the weight pass splits the layer at the water, the buoyancy pass keeps its part below it.
std::vector<FillPiece> fill_pieces(const FillLayer& layer, double zt, double zb, double w, bool buoyancy) {
    const double sat = layer.saturated, wet = layer.wet, sub = layer.submerged;
    std::vector<FillPiece> pieces;
    // The case depends on where the water w lies. With zt 5, zb 2 and w 3, the weight pass gets
    // 5–3 at the wet weight and 3–2 at the saturated weight, while the buoyancy pass gets only 3–2
    // at saturated minus submerged. With w at or below zb, the buoyancy pass gets no piece, so the
    // layer adds no rows.
    if (w >= zt) {
        pieces.push_back({zt, zb, buoyancy ? sat - sub : sat});
    } else if (w > zb) {
        if (!buoyancy) pieces.push_back({zt, w, wet});
        pieces.push_back({w, zb, buoyancy ? sat - sub : sat});
    } else if (!buoyancy) {
        pieces.push_back({zt, zb, wet});
    }
    return pieces;
}

// One fill piece: a row per cell type, the layer's name in the first, the vertical haunches deducted,
// then their subtotal.
void add_fill_piece_rows(std::vector<PartRow>& rows, const CaissonGeometry& g,
                         const std::vector<CellType>& types, const std::string& name, const FillPiece& p) {
    const double h = p.top - p.bottom;
    bool first = true;
    for (const CellType& t : types) {
        // Only the first cell-type row carries the layer's name; the rest print it blank.
        rows.push_back(part_row(first ? name : std::string(), t.a, t.b, h, kPartBox, t.count, p.gamma,
                                cell_centre_of_width(g, t.a), p.bottom + h / 2.0));
        first = false;
    }
    // Unlike the concrete row, the deduction is left out entirely, not zeroed, when the haunch
    // side is 0.0001 or less.
    if (g.v > 0.0001)
        rows.push_back(part_row("      垂直ハンチ", g.v, g.v, h, deducted(kPartTriangularPrism),
                                4 * g.nA * g.nB, p.gamma, g.xm, p.bottom + h / 2.0));
    rows.push_back(subtotal_row());
}

// The fill layers from the top of the caisson down, each in the pieces the pass weighs.
void add_fill_rows(std::vector<PartRow>& rows, const CaissonGeometry& g, const CaissonLayout& c,
                   bool buoyancy) {
    const DistinctValues widths = count_distinct_values(g.wA.data(), g.nA);
    const DistinctValues lengths = count_distinct_values(g.wB.data(), g.nB);
    // Pairs the distinct cell widths and lengths into cell types, each weighed as one row with its
    // count.
    const std::vector<CellType> types = combine_distinct_counts(widths, lengths);
    // Levels here are heights above the caisson base y0, so the residual water level is shifted by
    // y0. Layers stack down from the top g.H, each starting where the previous one ended.
    const double w = design.tide_level[kRwl] - g.y0;

    double zt = g.H;
    for (const FillLayer& layer : fill_layers(c)) {
        const double zb = zt - layer.thickness;
        for (const FillPiece& p : fill_pieces(layer, zt, zb, w, buoyancy))
            add_fill_piece_rows(rows, g, types, layer.name, p);
        zt = zb;
    }
}

void write_tables(int slot, std::FILE* pdt, bool buoyancy, const CaissonGeometry& g,
                  const std::vector<PartRow>& rows, const BlockLoadResult& res) {
    // Both passes use the same layout; only the unit weight column's heading changes to γ－γ' in
    // the buoyancy pass.
    const PartTableStyle style = {
        "《%s》,@,@,@,@,@",
        std::string("名 称, 形状寸法,数,V,") + (buoyancy ? " γ－γ'" : "   γ   ") + ",W",
        ",(m$U3$Z/個) ,,(m$U3$Z),(kN/m$U3$Z),(kN)",
        {18, 28, 4, 10, 10, 12},
        " %-16s, %5.2f×%5.2f×%6.3f,%2d ,%8.3f ,%6.3f ,%10.3f ",
        " %-16s, %5.2f×%5.2f×%6.3f×1/%1d,%2d ,%8.3f ,%6.3f ,%10.3f ",
        "《%s》,@,@,@,@,@",
        "小 計,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ",
    };
    // The slot is printed as two digits; the buoyancy pass uses the FR names, the weight pass the
    // BL names.
    const std::string weight_form = form_text(buoyancy ? "FRKVV_%02d.PFM" : "BLKVV_%02d.PFM", slot);
    const std::string centroid_form = form_text(buoyancy ? "FRKVM_%02d.PFM" : "BLKVM_%02d.PFM", slot);
    write_part_tables(pdt, weight_form.c_str(), centroid_form.c_str(), g.name, rows, res, style);
}

}  // namespace

void compute_bottomless_caisson_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const CaissonGeometry g = caisson_geometry(slot);
    const WallBlock& blk = design.wall_blk[slot];
    const bool buoyancy = pass == kPassBuoyancy;

    CaissonWaterBand band = caisson_water_band(g, design.tide_level[kRwl]);
    // For band 4 the buoyancy pass writes only the note, and nothing below is computed.
    if (buoyancy && band.band == 4) {
        const std::string name = form_text("FRKVV_%02d.PFM", slot);
        write_no_buoyancy_form(run, slot, pdt, name.c_str());
        return;
    }
    // The weight pass weighs the concrete of the whole body.
    if (!buoyancy) band = caisson_water_band(g, g.y0);

    // The buoyancy pass weighs the concrete at wet minus submerged unit weight, as fill_pieces
    // does the fill below the water.
    const double gamma_c =
        buoyancy ? blk.head().unit_weight[kWetUnitWeight] - blk.head().unit_weight[kSubmergedUnitWeight]
                 : blk.head().unit_weight[kWetUnitWeight];
    const double xw = weighted_cell_centre(g);
    // The footing centres take e and s from the band chosen above, so in the weight pass they
    // follow the band at base level.
    const FootingCentres fc = footing_centres(g, band.e, band.s);

    std::vector<PartRow> rows;
    add_concrete_rows(rows, g, band, gamma_c, xw, fc);
    add_fill_rows(rows, g, blk.cais, buoyancy);

    BlockLoadResult& res = run.block_results[slot][pass];
    // Rows hold coordinates relative to the caisson; they are shifted by its origin here, and the
    // result goes to the pass's own slot.
    evaluate_part_rows(rows, g.x0, g.y0, {false, NoLoad::rounds_to_zero}, res);
    write_tables(slot, pdt, buoyancy, g, rows, res);
}

}  // namespace kova::engine
