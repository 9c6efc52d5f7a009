#include "engines/tombari/caisson_without_slab.h"

#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/generated_forms.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_part_table.h"
#include "engines/tombari/caisson_buoyancy.h"
#include "engines/tombari/caisson_geometry.h"
#include "engines/tombari/fill_layers.h"

namespace kova::engine {

namespace {

// One part of a fill layer between two levels, with its unit weight.
struct FillPiece {
    double top, bottom, gamma;
};

}  // namespace

int compute_bottomless_caisson_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const CaissonGeometry g = caisson_geometry(slot);
    const WallBlock& blk = design.wall_blk[slot];
    const CaissonLayout& c = blk.cais;
    const bool buoyancy = pass == kPassBuoyancy;
    BlockLoadResult& res = run.block_results[slot][pass];

    CaissonWaterBand band = caisson_water_band(g, design.tide_level[kRwl]);
    if (buoyancy && band.band == 4) {
        char name[32];
        std::snprintf(name, sizeof name, "FRKVV_%02d.PFM", slot);
        TextForm note(pdt, name, 2);
        note.line("");
        note.line(std::string("《") + g.name + "》 浮力は作用しない");
        note.close();
        res.load = 0.0;
        return -1;
    }
    // The weight pass weighs the concrete of the whole body.
    if (!buoyancy) band = caisson_water_band(g, g.y0);

    const double gamma_c =
        buoyancy ? blk.head().unit_weight[kWetUnitWeight] - blk.head().unit_weight[kSubmergedUnitWeight]
                 : blk.head().unit_weight[kWetUnitWeight];
    const double d0 = band.d0, d1 = band.d1, e = band.e;
    const double xw = weighted_cell_centre(g);
    const FootingCentres fc = footing_centres(g, e, band.s);
    const int nA = g.nA, nB = g.nB;
    const bool split = band.band == 2;

    std::vector<PartRow> rows;
    rows.push_back(
        part_row("側 壁   縦断側  ", g.tw, g.L, d0, kPartBox, 2, gamma_c, g.x_off + g.Wb / 2.0, d0 / 2.0));
    rows.push_back(part_row("隔 壁   縦断側  ", g.tp, g.L, d0, kPartBox, nA - 1, gamma_c, g.xp, d0 / 2.0));
    rows.push_back(part_row("側 壁   横断側  ", g.WA, g.te, d0, kPartBox, 2, gamma_c, xw, d0 / 2.0));
    rows.push_back(part_row("隔 壁   横断側  ", g.WA, g.tq, d0, kPartBox, nB - 1, gamma_c, xw, d0 / 2.0));
    rows.push_back(part_row("垂直ﾊﾝﾁ         ", g.v, g.v, d0, kPartTriangularPrism,
                            g.v < 0.0001 ? 0 : 4 * nA * nB, gamma_c, g.xm, d0 / 2.0));
    rows.push_back(part_row("ﾌｰﾁﾝｸﾞ          ", g.f, g.L, d1, kPartBox, g.nF, gamma_c, fc.footing, d1 / 2.0));
    const double haunch_height = g.fh - e;
    if (band.band != 3)
        rows.push_back(part_row(split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", band.a2, g.L, haunch_height,
                                kPartTriangularPrism, g.nF, gamma_c, fc.haunch, d1 + haunch_height / 3.0));
    if (split)
        rows.push_back(part_row("ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", band.a3, g.L, haunch_height, kPartBox, g.nF, gamma_c,
                                fc.haunch_rest, d1 + haunch_height / 2.0));
    rows.push_back(subtotal_row());

    const DistinctValues widths = count_distinct_values(g.wA.data(), nA);
    const DistinctValues lengths = count_distinct_values(g.wB.data(), nB);
    const std::vector<CellType> types = combine_distinct_counts(widths, lengths);
    const double w = design.tide_level[kRwl] - g.y0;

    double zt = g.H;
    for (const FillLayer& layer : fill_layers(c)) {
        const double zb = zt - layer.thickness;
        const double sat = layer.saturated, wet = layer.wet, sub = layer.submerged;
        std::vector<FillPiece> pieces;
        if (w >= zt) {
            pieces.push_back({zt, zb, buoyancy ? sat - sub : sat});
        } else if (w > zb) {
            if (!buoyancy) pieces.push_back({zt, w, wet});
            pieces.push_back({w, zb, buoyancy ? sat - sub : sat});
        } else if (!buoyancy) {
            pieces.push_back({zt, zb, wet});
        }
        const std::string& name = layer.name;
        for (const FillPiece& p : pieces) {
            const double h = p.top - p.bottom;
            bool first = true;
            for (const CellType& t : types) {
                rows.push_back(part_row(first ? name : std::string(), t.a, t.b, h, kPartBox, t.count, p.gamma,
                                        cell_centre_of_width(g, t.a), p.bottom + h / 2.0));
                first = false;
            }
            if (g.v > 0.0001)
                rows.push_back(part_row("      垂直ハンチ", g.v, g.v, h, deducted(kPartTriangularPrism),
                                        4 * nA * nB, p.gamma, g.xm, p.bottom + h / 2.0));
            rows.push_back(subtotal_row());
        }
        zt = zb;
    }

    evaluate_part_rows(rows, g.x0, g.y0, {false, NoLoad::rounds_to_zero}, res);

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
    char weight_form[32], centroid_form[32];
    std::snprintf(weight_form, sizeof weight_form, buoyancy ? "FRKVV_%02d.PFM" : "BLKVV_%02d.PFM", slot);
    std::snprintf(centroid_form, sizeof centroid_form, buoyancy ? "FRKVM_%02d.PFM" : "BLKVM_%02d.PFM", slot);
    write_part_tables(pdt, weight_form, centroid_form, g.name, rows, res, style);
    return 0;
}

}  // namespace kova::engine
