/*
 * Weighs a catalogue block per metre of wall for one pass. compute_catalogue_block_loads checks
 * the shape index and classifies the block against the residual water level with submersion. It
 * then takes the whole volume, or for a partly submerged block in the buoyancy pass the part below
 * water from submerged_volume, times the unit weight over the shape's length. It fills the load,
 * centroid and moment sums of block_results[slot][pass] and writes one five-row table form.
 */
#include "engines/tombari/catalogue_block.h"

#include <cmath>
#include <string>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/generated_forms.h"
#include "engines/common/round_to_unit.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/polygon_blocks.h"

namespace kova::engine {

namespace {

enum class Submersion { kSubmerged, kPartly, kDry };

// Levels within 0.0001 of the water are matched first: water at the top counts as submerged and
// water at the base as dry. A block of no height at water level counts as submerged because the
// top test comes first.
Submersion submersion(double base, double top, double rwl) {
    if (std::fabs(rwl - top) < 0.0001) return Submersion::kSubmerged;
    if (std::fabs(rwl - base) < 0.0001) return Submersion::kDry;
    if (rwl > top) return Submersion::kSubmerged;
    if (rwl > base) return Submersion::kPartly;
    return Submersion::kDry;
}

// The block volume below the water depth d (0 < d < Hs) from the submersion table. A table that stops
// short of d is continued to the whole volume at the block's height.
double submerged_volume(const ShapeCatalogEntry& shape, double d) {
    double depth0 = 0.0, volume0 = 0.0;
    // Points are read in order as (depth, volume) pairs rising in depth, starting from (0, 0). An
    // exact depth returns its volume; otherwise the first deeper point is interpolated from the
    // one before. Example: points (1, 2) and (2, 5) with d 1.5 give 2 + 0.5 × 3 / 1 = 3.5.
    for (int k = 0; k < shape.point_count; ++k) {
        if (std::fabs(shape.point_x[k] - d) < 0.0001) return rnd(shape.point_z[k]);
        if (shape.point_x[k] > d)
            return rnd(volume0 + (d - depth0) * (shape.point_z[k] - volume0) / (shape.point_x[k] - depth0));
        depth0 = shape.point_x[k];
        volume0 = shape.point_z[k];
    }
    const double height = shape.shape_value[kShapeHeight], volume = shape.shape_value[kShapeVolume];
    // Past the last point, or with no points at all, the line runs to the block's height and whole
    // volume.
    return rnd(volume0 + (d - depth0) * (volume - volume0) / (height - depth0));
}

}  // namespace

void check_catalogue_block(int slot) {
    const int index = design.wall_blk[slot].cat.shape_index;
    // The index is checked against both the shape count and the capacity before it indexes
    // shape_cat.
    if (index < 0 || index >= design.shape_cnt || index >= kShapeCatalogCapacity)
        fail_invalid_item(design.wall_blk[slot].head().name.c_str(), "形状カタログの番号");
}

void compute_catalogue_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const bool buoyancy = pass == kPassBuoyancy;
    BlockLoadResult& res = run.block_results[slot][pass];
    check_catalogue_block(slot);
    const ShapeCatalogEntry& shape = design.shape_cat[blk.cat.shape_index];
    const double Bs = shape.shape_value[kShapeWidth], L = shape.shape_value[kShapeLength],
                 Hs = shape.shape_value[kShapeHeight];
    const double gx = shape.shape_value[kShapeCentroidX], gy = shape.shape_value[kShapeCentroidY],
                 Vs = shape.shape_value[kShapeVolume];
    const double x0 = head.origin_x, y0 = head.origin_y, rwl = design.tide_level[kRwl];
    const Submersion state = submersion(y0, y0 + Hs, rwl);

    const std::string form_name = form_text(buoyancy ? "FKST_%02d.PFM" : "BKST_%02d.PFM", slot);
    if (buoyancy && state == Submersion::kDry) {
        write_no_buoyancy_form(run, slot, pdt, form_name.c_str());
        return;
    }

    // A fully submerged block keeps the whole volume; only the unit weight changes to that of
    // water.
    double V = Vs, gamma = head.unit_weight[kWetUnitWeight];
    if (buoyancy) {
        gamma = design.water_gamma;
        if (state == Submersion::kPartly) V = submerged_volume(shape, rwl - y0);
    }
    // A mirrored block measures the centroid from the far side: x0 10, Bs 4 and gx 1.5 give 12.5
    // instead of 11.5.
    const double X = blk.cat.mirror != 0 ? x0 + Bs - gx : x0 + gx;
    const double Y = y0 + gy;
    if (L == 0.0) fail_uncomputable(head.name.c_str(), "1 m あたりの荷重（ブロック長さが 0）");
    const double W = rnd(V * gamma / L);
    res.load = W;
    res.centroid_x = X;
    res.centroid_y = Y;
    // The moments use the rounded W with the unrounded centroid.
    res.sum_load_x = rnd(W * X);
    res.sum_load_y = rnd(W * Y);

    TableForm form(pdt, form_name.c_str(), {4, 28, 10, 10, 12, 12});
    form.add_row("2,@,@,@,@,@", form_text("《%s》,@,@,@,@,@", head.name.c_str()), "0100,@,@,@,@,@");
    form.add_row("3,2,3,3,3,3",
                 form_text("No, V × %s / L,重心座標,重心座標,W･x,W･y", buoyancy ? " γw  " : " γ   "),
                 "1011,1011,1011,1011,1011,1011");
    form.add_row("3,1,3,3,3,3", ",W(kN/m) ,x (m),y (m),(kN･m/m),(kN･m/m)", "1110,1110,1110,1110,1110,1110");
    form.add_row("1,2,1,1,1,1", form_text("1 , %6.3f×%6.3f/%6.3f,,,,", V, gamma, L),
                 "1011,1011,1011,1011,1011,1011");
    form.add_row(
        "3,1,1,1,1,1",
        form_text(",= %9.3f ,%8.3f ,%8.3f ,%10.3f ,%10.3f ", W, X, Y, res.sum_load_x, res.sum_load_y),
        "1110,1110,1110,1110,1110,1110");
    form.close();
}

}  // namespace kova::engine
