#include "kova_win/design/conditions_file.h"

#include <string>

#include "design_items/design_items.h"
#include "kova_win/design/design_numbers.h"

namespace kova {
namespace {

// One description of the line layout serves the writer and the reader.
class ConditionsWriter {
  public:
    explicit ConditionsWriter(LineSink& out) : out_(out) {}

    bool has(int) const { return true; }
    template <class Read, class Fill>
    void since(int, Read read, Fill) {
        read();
    }
    void text(std::string& s, int blanks) {
        s = trim_spaces(s);
        out_.text(s, blanks);
    }
    void i(int& v) { out_.ints({v}); }
    void d(double& v) { out_.doubles({v}); }
    void ii(int& a, int& b) { out_.ints({a, b}); }
    void dd(double& a, double& b) { out_.doubles({a, b}); }
    void ddd(double& a, double& b, double& c) { out_.doubles({a, b, c}); }
    void irun(int* p, int n, int per_line) { out_.int_run(p, n, per_line); }
    void drun(double* p, int n, int per_line) { out_.double_run(p, n, per_line); }
    void computed(int v) { out_.ints({v}); }
    void count(int& v, int) { i(v); }
    void counts(int& a, int& b, int) { ii(a, b); }

  private:
    LineSink& out_;
};

class ConditionsReader : public LayoutReader {
  public:
    ConditionsReader(FieldReader& in, int version) : LayoutReader(in), version_(version) {}

    template <class Read, class Fill>
    void since(int version, Read read, Fill fill) {
        if (version_ >= version)
            read();
        else if (!in_.failed())
            fill();
    }
    void ii(int& a, int& b) { i(a), i(b); }
    void ddd(double& a, double& b, double& c) { d(a), d(b), d(c); }
    void irun(int* p, int n, int) {
        for (int k = 0; k < n; ++k) i(p[k]);
    }
    void computed(int) { in_.skip_numbers(1); }
    void counts(int& a, int& b, int capacity) { count(a, capacity), count(b, capacity); }

  private:
    int version_;
};

template <class IO>
void lines_3_to_24(IO& io, DesignData& d) {
    io.irun(d.run_date.data(), 3, 0);
    io.irun(d.run_time.data(), 3, 0);
    io.text(d.project_name, 64);
    io.i(d.seismic_sw);
    io.i(d.improve_type);
    io.since(
        2, [&] { io.d(d.improve_ratio); }, [&] { d.improve_ratio = 100; });
    io.drun(d.tide_level.data(), 3, 0);
    io.d(d.water_gamma);
    io.d(d.coh_datum);
    io.i(d.clay_formula);
    for (int k = 0; k < 4; ++k) io.dd(d.safety_fs[kNormalCase][k], d.safety_fs[kSeismicCase][k]);
    io.dd(d.allow_stress[0][kNormalCase], d.allow_stress[0][kSeismicCase]);
    io.dd(d.allow_stress[1][kNormalCase], d.allow_stress[1][kSeismicCase]);
    io.since(
        5, [&] { io.dd(d.allow_stress[2][kNormalCase], d.allow_stress[2][kSeismicCase]); },
        [&] { d.allow_stress[2][kNormalCase] = d.allow_stress[2][kSeismicCase] = 0; });
    for (int k = 0; k < 5; ++k) io.i(d.seismic_opt[k]);
}

template <class IO>
void lines_26_to_56(IO& io, DesignData& d) {
    io.since(
        9,
        [&] {
            io.i(d.seismic_opt[kClayTopComparison]);
            io.i(d.seismic_opt[kClayDeepComparison]);
        },
        [&] { d.seismic_opt[kClayTopComparison] = d.seismic_opt[kClayDeepComparison] = 1; });
    SeismicCoefficients& c = d.seismic_coef;
    io.d(c.design_ep);
    io.d(c.apparent);
    io.d(c.design_inertia);
    io.dd(c.regional[0], c.regional[1]);
    io.dd(c.ground_type[0], c.ground_type[1]);
    io.dd(c.importance[0], c.importance[1]);
    io.since(
        4,
        [&] {
            io.d(d.liquefy_coef);
            io.i(d.liquefy_opt);
        },
        [&] {
            d.liquefy_coef = 1.0;
            d.liquefy_opt = 1;
        });
    io.since(
        11,
        [&] {
            io.d(d.seabed_level);
            io.i(d.seabed_opt);
        },
        [&] {
            d.seabed_level = 0;
            d.seabed_opt = 0;
        });
    io.i(d.quay_ref.first);
    for (double& v : d.quay_ref.doubles) io.d(v);
    io.i(d.quay_ref.last);
    for (ActionPointList& side : d.action_pt) {
        io.count(side.count, 15);
        io.drun(side.x.data(), 15, 5);
        io.drun(side.y.data(), 15, 5);
    }
}

template <class IO>
void lines_57_to_521(IO& io, DesignData& d) {
    for (int k = 0; k < 12; ++k) io.d(d.body_dim[k]);
    io.count(d.grd_cnt, 80);
    io.count(d.emb_cnt, 3);
    io.count(d.load_cnt, 5);
    io.computed(d.action_pt[kPassiveSide].count - 1);
    io.computed(d.action_pt[kActiveSide].count - 1);
    io.count(d.force_cnt[kNormalCase], 3);
    io.count(d.force_cnt[kSeismicCase], 3);
    int used = 0;
    for (int s = 0; s < kBlockSlots; ++s)
        if (d.wall_blk[s].type != kBlockEmpty) ++used;
    io.computed(used);
    io.i(d.grd_arb);
    io.since(
        8, [&] { io.i(d.collapse_opt); }, [&] { d.collapse_opt = 0; });
    io.d(d.surf_angle);
    io.d(d.seabed_angle);
    for (int f = 0; f < 3; ++f) io.ddd(d.emb_layer[0][f], d.emb_layer[1][f], d.emb_layer[2][f]);
    io.irun(d.grd_no.data(), 80, 5);
    io.drun(d.grd_x.data(), 80, 5);
    io.drun(d.grd_y.data(), 80, 5);
    io.drun(d.surf_load.data(), 2, 0);
    io.since(
        13, [&] { io.drun(d.seabed_load.data(), 2, 0); }, [&] { d.seabed_load[0] = d.seabed_load[1] = 0; });
    for (int f = 0; f < 4; ++f) {
        double row[5];
        for (int s = 0; s < 5; ++s) row[s] = d.load_strip[s][f];
        io.drun(row, 5, 0);
        for (int s = 0; s < 5; ++s) d.load_strip[s][f] = row[s];
    }
    for (int f = 0; f < 4; ++f) {
        double row[4];
        for (int s = 0; s < 4; ++s) row[s] = d.top_load[s][f];
        io.drun(row, 4, 0);
        for (int s = 0; s < 4; ++s) d.top_load[s][f] = row[s];
    }
    io.i(d.top_load_sw);

    BearingLayer& b = d.bear_layer;
    io.i(b.bear_type);
    io.d(b.gamma);
    io.d(b.beta);
    io.i(b.n_value);
    io.i(b.phi_formula);
    io.d(b.phi);
    io.d(b.nr);
    io.d(b.nq);
    io.d(b.co);
    io.d(b.k_grad);
    io.since(
        7,
        [&] {
            io.i(b.mu_opt);
            io.d(b.mu);
        },
        [&] {
            b.mu_opt = 1;
            b.mu = 0;
        });
    io.since(
        10, [&] { io.i(b.landing); }, [&] { b.landing = 1; });
    io.since(
        12, [&] { io.i(b.incl_width); }, [&] { b.incl_width = 0; });

    for (auto& rows : d.ext_force) {
        for (int r = 0; r < 3; ++r) {
            ExternalForceRow& f = rows[r];
            io.text(f.name, 5);
            io.d(f.v);
            io.d(f.h);
            io.d(f.x);
            io.d(f.y);
        }
    }

    for (int side = 0; side < 2; ++side) {
        for (int layer = 0; layer < 15; ++layer) {
            SoilLayerProps& s = d.soil_layer[layer][side];
            io.d(s.top);
            io.d(s.bottom);
            io.d(s.gamma);
            io.d(s.gamma_sub);
            io.i(s.clay);
            io.d(s.phi);
            io.d(s.cohesion);
            io.d(s.cohesion_grad);
            io.since(
                4,
                [&] {
                    io.i(s.liquefied);
                    io.d(s.mud_gamma);
                },
                [&] {
                    s.liquefied = 0;
                    s.mud_gamma = 0;
                });
        }
    }

    io.counts(d.dim_cnt[0], d.dim_cnt[1], 50);
    io.drun(d.dim_x[0].data(), 50, 10);
    io.drun(d.dim_x[1].data(), 50, 10);
    io.drun(d.dim_y[0].data(), 50, 10);
    io.drun(d.dim_y[1].data(), 50, 10);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 6; ++k) io.d(d.check_pt[c][k]);
    io.d(d.dyn_water[0]);
    io.d(d.dyn_water[1]);
}

}  // namespace

void WriteConditionsLines1To56(DesignData& d, LineSink& out, bool clay_zone_forced) {
    ConditionsWriter io(out);
    out.text("*000013");
    out.text(d.file_title.empty() ? std::string("untitled") : d.file_title);
    lines_3_to_24(io, d);
    out.ints({clay_zone_forced ? 1 : d.seismic_opt[kClayZoneMethod]});
    lines_26_to_56(io, d);
}

void WriteConditionsLines57To521(DesignData& d, LineSink& out) {
    ConditionsWriter io(out);
    lines_57_to_521(io, d);
}

bool ReadConditionsFile(FieldReader& in, DesignData& d) {
    std::string first;
    if (!in.text(first)) return false;
    int version = 0;
    std::string title = first;
    if (!first.empty() && first[0] == '*') {
        if (!parse_design_integer(std::string_view(first).substr(1), version)) return false;
        if (!in.text(title)) return false;
    }
    d.file_ver = version;
    title = trim_spaces(title);
    d.file_title = title == "untitled" ? std::string() : title;

    ConditionsReader io(in, version);
    lines_3_to_24(io, d);
    io.i(d.seismic_opt[kClayZoneMethod]);
    lines_26_to_56(io, d);
    lines_57_to_521(io, d);
    return !in.failed();
}

}  // namespace kova
