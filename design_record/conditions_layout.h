#pragma once
// The line layout of the conditions file from line 3 on, described once for the windowed program's
// writer and reader and for the engines' reader. Line 25 (ClayZoneMethod) is each side's own: the
// writer of the work files may force it to 1, so the engines hold it to 0 .. 3 as they read it and the
// window refuses a project whose calculation file would hold another value.
//
// An IO is one of them and gives each call its own rules. A call is one line unless it says otherwise:
//   i, d                      one number
//   ii, dd, ddd               two or three numbers on one line
//   irun, drun (p, n, per)    n numbers, per to a line (0: all on one line)
//   drow (n, at)              n numbers on one line, the k-th of them the item at(k)
//   text (s, blanks, room)    a whole line; the writer writes `blanks` blanks for an empty text, the
//                             engines keep room - 1 bytes of it
//   option (v, low, high)     a switch or option with its listed values (both readers refuse others)
//   count (v, capacity)       a count of entries of a list of that capacity
//   counts (a, b, capacity)   two counts on one line
//   computed (value, item)    a value the writer derives from the block file: the window reads past
//                             it, the engines read it into item
//   computed (value, item, low, high)  a soil-layer count, derived from the action points of its side:
//                             both readers refuse a file whose count is not that value (the engines read
//                             it into item, within low .. high)
//   since (version, read, fill)      lines a file of an older version lacks: the window fills them
//                                    in; the engines read every line of the current version
//   versioned (version, read, fill)  the same, honoured by the engines too
//   passed_by_engines (lines, read)  lines the engines pass over, but for the counts among them

#include "design_record/design_items.h"
#include "design_record/design_record.h"

namespace kova {

template <class IO>
void conditions_lines_3_to_24(IO& io, DesignRecord& d) {
    io.irun(d.run_date.data(), 3, 0);
    io.irun(d.run_time.data(), 3, 0);
    io.text(d.project_name, 64, kProjectNameRoom);
    // The windowed program writes 0 or 2; a file may hold 1, which asks for the seismic case as 2 does.
    io.option(d.seismic_sw, 0, 2);
    io.option(d.improve_type, 0, 3);
    io.versioned(
        2, [&] { io.d(d.improve_ratio); }, [&] { d.improve_ratio = 100; });
    io.drun(d.tide_level.data(), 3, 0);
    io.d(d.water_gamma);
    io.d(d.coh_datum);
    io.option(d.clay_formula, 0, 1);
    for (int k = 0; k < 4; ++k) io.dd(d.safety_fs[kNormalCase][k], d.safety_fs[kSeismicCase][k]);
    io.dd(d.allow_stress[kAllowCompressive][kNormalCase], d.allow_stress[kAllowCompressive][kSeismicCase]);
    io.dd(d.allow_stress[kAllowShear][kNormalCase], d.allow_stress[kAllowShear][kSeismicCase]);
    io.since(
        5,
        [&] {
            io.dd(d.allow_stress[kDesignStrength][kNormalCase],
                  d.allow_stress[kDesignStrength][kSeismicCase]);
        },
        [&] {
            d.allow_stress[kDesignStrength][kNormalCase] = d.allow_stress[kDesignStrength][kSeismicCase] = 0;
        });
    io.option(d.seismic_opt[kSeismicCoefMode], 0, 1);
    io.option(d.seismic_opt[kApparentSeismicMethod], 0, 3);
    io.i(d.seismic_opt[kSeismicOptUnset]);  // set by no window and handed on as it is
    io.option(d.seismic_opt[kRwlCoefficientOption], 0, 1);
    io.option(d.seismic_opt[kClayFormulaChoice], 0, 1);
}

template <class IO>
void conditions_lines_26_to_56(IO& io, DesignRecord& d) {
    io.since(
        9,
        [&] {
            io.option(d.seismic_opt[kClayTopComparison], 0, 1);
            io.option(d.seismic_opt[kClayDeepComparison], 0, 1);
        },
        [&] { d.seismic_opt[kClayTopComparison] = d.seismic_opt[kClayDeepComparison] = 1; });
    SeismicCoefficients& c = d.seismic_coef;
    io.d(c.design_ep);
    io.d(c.apparent);
    io.d(c.design_inertia);
    io.dd(c.regional[kForEarthPressure], c.regional[kForInertia]);
    io.dd(c.ground_type[kForEarthPressure], c.ground_type[kForInertia]);
    io.dd(c.importance[kForEarthPressure], c.importance[kForInertia]);
    io.since(
        4,
        [&] {
            io.d(d.liquefy_coef);
            io.option(d.liquefy_opt, 0, 2);
        },
        [&] {
            d.liquefy_coef = 1.0;
            d.liquefy_opt = 1;
        });
    io.since(
        11,
        [&] {
            io.d(d.seabed_level);
            io.option(d.seabed_opt, 0, 1);
        },
        [&] {
            d.seabed_level = 0;
            d.seabed_opt = 0;
        });
    io.i(d.quay_ref.lead_code);
    io.d(d.quay_ref.origin[kQuayOriginX]);
    io.d(d.quay_ref.origin[kQuayOriginY]);
    io.d(d.quay_ref.third_value);
    io.i(d.quay_ref.tail_code);
    io.passed_by_engines(14, [&] {
        for (ActionPointList& side : d.action_pt) {
            io.count(side.count, kActionPointCapacity);
            io.drun(side.x.data(), kActionPointCapacity, 5);
            io.drun(side.y.data(), kActionPointCapacity, 5);
        }
    });
}

// used_slots: the block slots in use, which the record does not hold.
template <class IO>
void conditions_lines_57_to_521(IO& io, DesignRecord& d, int used_slots) {
    for (int k = 0; k < 12; ++k) io.d(d.body_dim[k]);
    io.count(d.grd_cnt, kGroundPointCapacity);
    io.count(d.emb_cnt, kEmbankmentCapacity);
    io.count(d.load_cnt, kLoadStripCapacity);
    // A soil-layer count is one less than its action points and so may be -1.
    io.computed(d.action_pt[kPassiveSide].count - 1, d.layer_cnt[kPassiveSide], -1, kSoilLayerCapacity);
    io.computed(d.action_pt[kActiveSide].count - 1, d.layer_cnt[kActiveSide], -1, kSoilLayerCapacity);
    io.count(d.force_cnt[kNormalCase], kForceRowCapacity);
    io.count(d.force_cnt[kSeismicCase], kForceRowCapacity);
    io.computed(used_slots, d.used_slot_count);
    io.option(d.grd_arb, 0, 1);
    io.since(
        8, [&] { io.option(d.collapse_opt, 0, 1); }, [&] { d.collapse_opt = 0; });
    io.d(d.surf_angle);
    io.d(d.seabed_angle);
    for (int f = 0; f < 3; ++f) io.ddd(d.emb_layer[0][f], d.emb_layer[1][f], d.emb_layer[2][f]);
    io.irun(d.grd_no.data(), kGroundPointCapacity, 5);
    io.drun(d.grd_x.data(), kGroundPointCapacity, 5);
    io.drun(d.grd_y.data(), kGroundPointCapacity, 5);
    io.drun(d.surf_load.data(), 2, 0);
    io.since(
        13, [&] { io.drun(d.seabed_load.data(), 2, 0); },
        [&] { d.seabed_load[kNormalCase] = d.seabed_load[kSeismicCase] = 0; });
    // A line holds one value of every strip (of every top load); the record keeps them strip by strip.
    for (int f = 0; f < 4; ++f)
        io.drow(kLoadStripCapacity, [&d, f](int s) -> double& { return d.load_strip[s][f]; });
    for (int f = 0; f < 4; ++f)
        io.drow(kTopLoadEntries, [&d, f](int s) -> double& { return d.top_load[s][f]; });
    io.option(d.top_load_sw, 0, 1);

    BearingLayer& b = d.bear_layer;
    io.option(b.bear_type, 0, 1);
    io.d(b.gamma);
    io.d(b.beta);
    io.i(b.n_value);
    io.option(b.phi_formula, 0, 5);
    io.d(b.phi);
    io.d(b.nr);
    io.d(b.nq);
    io.d(b.co);
    io.d(b.k_grad);
    io.since(
        7,
        [&] {
            io.option(b.mu_opt, 0, 1);
            io.d(b.mu);
        },
        [&] {
            b.mu_opt = 1;
            b.mu = 0;
        });
    io.since(
        10, [&] { io.option(b.landing, 0, 1); }, [&] { b.landing = 1; });
    io.since(
        12, [&] { io.option(b.incl_width, 0, 1); }, [&] { b.incl_width = 0; });

    for (auto& rows : d.ext_force) {
        for (ExternalForceRow& f : rows) {
            io.text(f.name, 5, kForceNameRoom);
            io.d(f.v);
            io.d(f.h);
            io.d(f.x);
            io.d(f.y);
        }
    }

    for (auto& side : d.soil_layer) {
        for (SoilLayerProps& s : side) {
            io.d(s.top);
            io.d(s.bottom);
            io.d(s.gamma);
            io.d(s.gamma_sub);
            io.option(s.clay, 0, 1);
            io.d(s.phi);
            io.d(s.cohesion);
            io.d(s.cohesion_grad);
            io.since(
                4,
                [&] {
                    io.option(s.liquefied, 0, 1);
                    io.d(s.mud_gamma);
                },
                [&] {
                    s.liquefied = 0;
                    s.mud_gamma = 0;
                });
        }
    }

    io.counts(d.dim_cnt[0], d.dim_cnt[1], kDimPointCapacity);
    io.drun(d.dim_x[0].data(), kDimPointCapacity, 10);
    io.drun(d.dim_x[1].data(), kDimPointCapacity, 10);
    io.drun(d.dim_y[0].data(), kDimPointCapacity, 10);
    io.drun(d.dim_y[1].data(), kDimPointCapacity, 10);
    for (auto& values : d.check_pt)
        for (double& value : values) io.d(value);
    io.d(d.dyn_water[kDynWaterForce]);
    io.d(d.dyn_water[kDynWaterElevation]);
}

}  // namespace kova
