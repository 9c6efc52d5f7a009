/*
 * Runs the block engine. engine_main reads the condition and block files, checks the blocks, then
 * writes one print description DM<case>00BLK.PDT per computed case. The normal case runs a weight
 * pass and then a buoyancy pass over the blocks, with their summaries, into one TombariRun. The
 * seismic case runs no block pass and builds its tables from what the normal case left in the run.
 * After the cases, the surcharge strip weights, side adhesion and hydrodynamic force are set, and
 * the resultants are written from run.cal_ans.
 */
#include "engines/tombari/block_engine_run.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/output_file.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/polygon_division.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/common/run_stamp.h"
#include "engines/common/surcharge_flags.h"
#include "engines/common/surcharge_strips.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/block_engine_errors.h"
#include "engines/tombari/caisson_buoyancy.h"
#include "engines/tombari/caisson_weight.h"
#include "engines/tombari/caisson_without_slab.h"
#include "engines/tombari/catalogue_block.h"
#include "engines/tombari/l_block.h"
#include "engines/tombari/load_summary.h"
#include "engines/tombari/polygon_blocks.h"
#include "engines/tombari/rect_blocks.h"
#include "engines/tombari/side_adhesion.h"

namespace kova::engine {

namespace {

// Point lists of one side of the water level.
constexpr int kCutCapacity = 100;

// Points of one part of a block outline, capped at kCutCapacity; one point more ends the run
// through fail_beyond_bound.
struct PointList {
    std::vector<double> x, y;
    void add(const char* block_name, double px, double py) {
        if (x.size() >= kCutCapacity) fail_beyond_bound(block_name, "水位による分割");
        x.push_back(px);
        y.push_back(py);
    }
    int size() const { return static_cast<int>(x.size()); }
};

// The part of a closed outline at or above (upper) or at or below the residual water level, in one walk
// along the outline with the crossings of its edges put in.
PointList water_part(const char* name, const double* ox, const double* oy, int n, bool upper) {
    // Vertices lying on the water level pass both tests, so they appear in the upper and the lower
    // part alike. Each edge adds its crossing before its end vertex, and the closing edge back to
    // the first vertex adds its crossing last. A square spanning y 0 to 2 cut at level 1 gives an
    // upper part of its two top corners and two crossings.
    const double rwl = design.tide_level[kRwl];
    auto keeps = [&](double y) { return upper ? y >= rwl : y <= rwl; };
    auto crossing = [&](PointList& part, int a, int b) {
        double cx, cy;
        // A zero result is taken as the edge crossing the level line, which spans x from -100 to
        // 100.
        if (intersect_segments(ox[a], oy[a], ox[b], oy[b], -100.0, rwl, 100.0, rwl, cx, cy) == 0)
            part.add(name, cx, cy);
    };
    PointList part;
    if (n < 1) return part;
    if (keeps(oy[0])) part.add(name, ox[0], oy[0]);
    for (int i = 0; i + 1 < n; ++i) {
        crossing(part, i, i + 1);
        if (keeps(oy[i + 1])) part.add(name, ox[i + 1], oy[i + 1]);
    }
    crossing(part, n - 1, 0);
    return part;
}

// The pieces handed to the sheet writer, with the unit weight each uses in the weight pass.
struct Pieces {
    std::vector<double> cx, cy, base, height;
    std::vector<std::int32_t> shape, selector;

    // An empty part adds nothing. Each piece keeps unit_weight as its selector, so the parts above
    // and below the water level can use different unit weights. More than kDivisionCapacity pieces
    // in all ends the run.
    void add(const char* name, const PointList& part, std::int32_t unit_weight) {
        if (part.size() < 1) return;
        PolygonDivision division{};
        divide_polygon(part.x.data(), part.y.data(), part.size(), division, std::string_view(name));
        for (int i = 0; i < division.piece_count; ++i) {
            if (cx.size() >= kDivisionCapacity) fail_beyond_bound(name, "ブロック分割");
            cx.push_back(division.piece_cx[i]);
            cy.push_back(division.piece_cy[i]);
            base.push_back(division.piece_base[i]);
            height.push_back(division.piece_height[i]);
            shape.push_back(division.piece_kind[i]);
            selector.push_back(unit_weight);
        }
    }
};

void compute_polygon_loads(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    const WallBlock& blk = design.wall_blk[slot];
    const WallBlockHead& head = blk.head();
    const int n = blk.vtx.vertex_count;
    std::vector<double> ox, oy;
    for (int i = 0; i < n; ++i) {
        // Block vertices are relative to the block origin; the outline is built in absolute
        // coordinates.
        ox.push_back(head.origin_x + blk.vtx.x[i]);
        oy.push_back(head.origin_y + blk.vtx.y[i]);
    }
    Pieces pieces;
    if (pass == kPassWeight) {
        // With equal wet and saturated unit weights, the water level makes no difference, so the
        // whole outline is one part with selector 0. Otherwise the part above the level takes
        // selector 0 and the part below takes selector 1. The comparison is exact.
        if (head.unit_weight[kWetUnitWeight] == head.unit_weight[kSaturatedUnitWeight]) {
            PointList whole;
            for (int i = 0; i < n; ++i) whole.add(head.name.c_str(), ox[i], oy[i]);
            pieces.add(head.name.c_str(), whole, 0);
        } else {
            pieces.add(head.name.c_str(), water_part(head.name.c_str(), ox.data(), oy.data(), n, true), 0);
            pieces.add(head.name.c_str(), water_part(head.name.c_str(), ox.data(), oy.data(), n, false), 1);
        }
    } else {
        // The buoyancy pass uses only the part at or below the water level.
        pieces.add(head.name.c_str(), water_part(head.name.c_str(), ox.data(), oy.data(), n, false), 1);
    }
    write_triangle_tables(run, slot, pieces.cx.data(), pieces.cy.data(), pieces.base.data(),
                          pieces.height.data(), pieces.shape.data(), pieces.selector.data(),
                          static_cast<int>(pieces.cx.size()), pass, pdt);
    // Only plain polygon blocks, not improved ones, add their weight to the normal-case polygon
    // strip weight, which engine_main zeroes before the weight pass.
    if (pass == kPassWeight && blk.type == kBlockPolygon)
        run.cal_ans.improvement.polygon_strip_weight[kNormalCase] +=
            run.block_results[slot][kPassWeight].load;
}

void compute_block(TombariRun& run, int slot, std::FILE* pdt, int pass) {
    // Improved rectangles follow the improvement form, and caissons have separate weight and
    // buoyancy routines; the other types take the pass as an argument.
    switch (design.wall_blk[slot].type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            compute_polygon_loads(run, slot, pdt, pass);
            break;
        case kBlockRectangle:
            compute_rect_block_loads(run, slot, pdt, pass);
            break;
        case kBlockImprovedRectangle:
            if (design.improve_type == kWallForm)
                compute_rect_body_loads_wall(run, slot, pdt, pass);
            else if (design.improve_type == kGridForm)
                compute_rect_body_loads_grid(run, slot, pdt, pass);
            else
                compute_rect_block_loads(run, slot, pdt, pass);
            break;
        case kBlockCaisson:
            if (pass == kPassWeight)
                compute_caisson_weight(run, slot, pdt);
            else
                compute_caisson_buoyancy(run, slot, pdt);
            break;
        case kBlockCaissonNoSlab:
            compute_bottomless_caisson_loads(run, slot, pdt, pass);
            break;
        case kBlockFourCorner:
            compute_quad_block_loads(run, slot, pdt, pass);
            break;
        case kBlockLShaped:
            compute_l_block_loads(run, slot, pdt, pass);
            break;
        case kBlockCatalogue:
            compute_catalogue_block_loads(run, slot, pdt, pass);
            break;
        default:  // empty slots
            break;
    }
}

void run_pass(TombariRun& run, std::FILE* pdt, int pass) {
    // Blocks are computed in label order, and blocks sharing a label in slot order. Slots with a
    // negative type are skipped, and a block whose label lies outside 0 to kWallBlockSlots - 1 is
    // never matched.
    for (int k = 0; k < kWallBlockSlots; ++k)
        for (int s = 0; s < kWallBlockSlots; ++s)
            if (design.wall_blk[s].type >= 0 && design.blk_label[s] == k) compute_block(run, s, pdt, pass);
    pdt_template(pdt, 0, "DUZ_BXY.PFM");
}

// Prints total weight W, total buoyancy U and their difference.
void write_weight_balance(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 0, "HEK_JRYO.PFM");
    pdt_value(pdt, 0, "%12.3lf", run.total_weight);
    pdt_value(pdt, 1, "%12.3lf", run.total_buoyancy);
    pdt_value(pdt, 2, "%12.3lf", run.total_weight - run.total_buoyancy);
}

void fill_effective_weight(TombariRun& run, ResultantRecord& rec) {
    // Effective weight is weight less buoyancy, split into body and unimproved part. W 100, U 40,
    // unimproved weight 30 and unimproved buoyancy 10 give 60 in all, 40 for the body and 20
    // unimproved; the moments split the same way.
    const double w = run.total_weight, u = run.total_buoyancy, wu = run.unimproved_weight,
                 uu = run.unimproved_buoyancy;
    const double mw = run.total_weight_moment, mu = run.total_buoyancy_moment;
    const double mwu = run.unimproved_weight_moment, muu = run.unimproved_buoyancy_moment;
    rec.eff_weight = w - u;
    rec.eff_weight_body = (w - wu) - (u - uu);
    rec.eff_weight_unimproved = wu - uu;
    rec.eff_weight_moment = mw - mu;
    rec.eff_weight_body_moment = (mw - mwu) - (mu - muu);
    rec.eff_weight_unimproved_moment = mwu - muu;
}

// Inertia splits the same way, with the body taking the total less the unimproved part.
void fill_inertia(TombariRun& run, ResultantRecord& rec) {
    rec.inertia = run.total_inertia;
    rec.inertia_body = run.total_inertia - run.unimproved_inertia;
    rec.inertia_unimproved = run.unimproved_inertia;
    rec.inertia_moment = run.total_inertia_moment;
    rec.inertia_body_moment = run.total_inertia_moment - run.unimproved_inertia_moment;
    rec.inertia_unimproved_moment = run.unimproved_inertia_moment;
}

}  // namespace

void check_block_data() {
    // The checks run before any result is computed; only caissons, L-shaped blocks and catalogue
    // blocks are checked here.
    for (int s = 0; s < kWallBlockSlots; ++s) {
        switch (design.wall_blk[s].type) {
            case kBlockCaisson:
            case kBlockCaissonNoSlab:
                caisson_geometry(s);
                break;
            case kBlockLShaped:
                check_l_block_counts(design.wall_blk[s]);
                break;
            case kBlockCatalogue:
                check_catalogue_block(s);
                break;
            default:
                break;
        }
    }
}

void find_short_wall_bottom(TombariRun& run) {
    // Starts below any real elevation so that the first improved rectangle is taken. The strict
    // comparison keeps the earlier slot on ties, and with no improved rectangle the value is left
    // unchanged.
    double highest = -99999.999;
    for (int s = 0; s < kWallBlockSlots; ++s) {
        const WallBlock& blk = design.wall_blk[s];
        if (blk.type == kBlockImprovedRectangle && blk.head().origin_y > highest) {
            highest = blk.head().origin_y;
            // The bottom is the block origin plus its first vertex's y, less the body dimension
            // Ds.
            run.short_wall_bottom = blk.head().origin_y + blk.vtx.y[0] - design.body_dim[kova::kBodyDs];
        }
    }
}

double load_surcharge_strips(TombariRun& run, std::int32_t load_case) {
    SurchargeStrips& s = run.surcharge_strips;
    // Computes this case's strips from the improvement width, copies them into the rows the load
    // tables list, and returns the sum of their weights.
    compute_surcharge_strips(load_case, run.cal_ans.improvement.improvement_width, s);
    run.current_strips.clear();
    double total = 0.0;
    for (int i = 0; i < s.strip_count; ++i) {
        run.current_strips.push_back({s.strip_weight[i], s.strip_arm[i], s.strip_moment[i],
                                      s.strip_inertia[i], s.strip_height[i], s.strip_inertia_moment[i]});
        total += s.strip_weight[i];
    }
    return total;
}

void compute_block_weights(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 0, "DUZ_BLK.PFM");
    run_pass(run, pdt, kPassWeight);
}

void compute_block_buoyancy(TombariRun& run, std::FILE* pdt) {
    pdt_template(pdt, 1, "DUZ_FRK.PFM");
    run_pass(run, pdt, kPassBuoyancy);
}

void write_cal_ans(TombariRun& run) {
    WeightTotals& t = run.cal_ans.weight_totals;
    t.total_weight = run.total_weight;
    t.total_weight_moment = run.total_weight_moment;
    t.total_inertia = run.total_inertia;
    t.total_inertia_moment = run.total_inertia_moment;
    t.total_buoyancy = run.total_buoyancy;
    t.total_buoyancy_moment = run.total_buoyancy_moment;

    // The check runs before either file is written.
    require_finite_first_stage(run.cal_ans);

    write_resultants_file(run.cal_ans);
    write_resultants_text_file(run.cal_ans.record);
}

void engine_main() {
    TombariRun run;
    read_condition_files();
    read_block_file();
    check_block_data();

    stamp_run_date_time();

    // The surcharge flags and the improved ground origin are set once, before the cases, and hold
    // for both.
    flag_surcharge_loads(run.surcharge_strips.load_present);
    find_improved_ground_origin(design.quay_ref.origin);

    run.case_caption[0] = "〈常  時〉";
    run.case_caption[1] = "〈地震時〉";

    double strip_total[2] = {0.0, 0.0};
    for (std::int32_t load_case = 0; load_case < computed_cases(); ++load_case) {
        const std::string pdt_name = form_text("DM%1d00BLK.PDT", load_case);
        std::FILE* pdt = open_print_description(pdt_name.c_str());
        put_linef(pdt, "改良地盤系重量及び浮力%s", run.case_caption[load_case]);
        write_pdt_header(pdt, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
        pdt_template(pdt, 1, "DUZ_BWT.PFM");
        // Wall and grid bodies need the short-wall bottom before their tables.
        if (built_of_walls(design.improve_type)) find_short_wall_bottom(run);

        ResultantRecord& rec = run.cal_ans.record[load_case];
        if (load_case == kNormalCase) {
            // Zeroed before the weight pass, which adds plain polygon block weights to it.
            run.cal_ans.improvement.polygon_strip_weight[0] = 0.0;
            strip_total[0] = load_surcharge_strips(run, load_case);
            compute_block_weights(run, pdt);
            write_vertical_summary(run, pdt);
            compute_block_buoyancy(run, pdt);
            write_buoyancy_summary(run, pdt);
            write_weight_balance(run, pdt);
            fill_effective_weight(run, rec);
        } else {
            // The seismic case runs no block pass. It reloads its strips, drops the unimproved
            // weight and its moment, and writes its table and balance from the sums the normal
            // case left, adding the inertia record.
            strip_total[1] = load_surcharge_strips(run, load_case);
            run.unimproved_weight = 0.0;
            run.unimproved_weight_moment = 0.0;
            pdt_template(pdt, 0, "DUZ_BLV.PFM");
            write_vertical_table(run, pdt, load_case);
            write_weight_balance(run, pdt);
            write_seismic_summary(run, pdt);
            fill_effective_weight(run, rec);
            fill_inertia(run, rec);
        }
        close_print_description(pdt, pdt_name.c_str());
    }

    ImprovementWidthBlock& iw = run.cal_ans.improvement;
    // The seismic value is set before the normal strips are added, so it holds the polygon weight
    // plus only the seismic strips. A polygon weight of 50 with strips of 10 normal and 12 seismic
    // gives 60 and 62.
    iw.polygon_strip_weight[1] = iw.polygon_strip_weight[0] + strip_total[1];
    iw.polygon_strip_weight[0] += strip_total[0];

    // Side adhesion starts at zero in both records and is filled in by write_side_adhesion only
    // when BackfillVerticalOption is 0.
    for (ResultantRecord& rec : run.cal_ans.record) {
        rec.adhesion_active = 0.0;
        rec.adhesion_passive = 0.0;
        rec.adhesion_active_moment = 0.0;
    }
    if (design.cst_value.BackfillVerticalOption == 0) {
        write_side_adhesion(run, 0);
        write_side_adhesion(run, 1);
    }

    // The normal case has no hydrodynamic force. The seismic moment is the force times its
    // elevation above the origin y, passed through rnd: force 5 at elevation 2.0 over origin -1.0
    // gives 15 before rounding.
    ResultantRecord& normal = run.cal_ans.record[0];
    normal.hydrodynamic = 0.0;
    normal.hydrodynamic_moment = 0.0;
    ResultantRecord& seismic = run.cal_ans.record[1];
    seismic.hydrodynamic = design.dyn_water[kDynWaterForce];
    seismic.hydrodynamic_moment =
        rnd((design.dyn_water[kDynWaterElevation] - design.quay_ref.origin[kQuayOriginY]) *
            design.dyn_water[kDynWaterForce]);

    write_cal_ans(run);
}

}  // namespace kova::engine
