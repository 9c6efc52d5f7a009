#include "kova_win/design/quay_wall_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "design_record/conditions_item_values.h"
#include "design_record/input_limits.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/design_text_io.h"
#include "kova_win/design/input_limit_texts.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConditionsUnreadable = "条件ﾌｧｲﾙ(.TJ2)が読み込み出来ません。";
constexpr const char* kBlocksUnreadable = "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.TB2)が読み込み出来ません。";
constexpr const char* kCheckPointsUnreadable = "検討点ﾌｧｲﾙ(.TK2)が読み込み出来ません。";
constexpr const char* kHandOverUnreadable = "ミルドア引き渡しﾌｧｲﾙ(.SIN)が読み込み出来ません。";

constexpr int kCheckPointRecords = 15;  // in the file; the import holds one more, all zero
constexpr int kMaxGroup30Entries = 4;   // entries of the counted run near the end of the .TJ2
// The .TJ2 numbers the body-top surcharge switch from 1, top_load_sw from 0.
constexpr int kTopLoadSwitchFrom = 1;

// Items of a file in order. Once one fails the rest fail too and store nothing. An item the design takes
// is held to what a project holds, so that a saved import always opens again.
class Items {
  public:
    explicit Items(FieldReader& in) : in_(in) {}

    int i() {
        int v = 0;
        in_.integer(v);
        return v;
    }
    double d() {
        double v = 0;
        in_.number(v);
        return v;
    }
    // An item checked once the file is read: noted, so that a refusal names its line.
    template <class T>
    void noted(T& target) {
        if (read(target)) in_.note_item(&target);
    }
    // A number read into the design: beyond any design quantity the file is refused at its line, and
    // the item keeps its value.
    void held(double& target) {
        double v = 0;
        if (!in_.quantity(v)) return;
        target = v;
        in_.note_item(&target);
    }
    void skip_i(int n) {
        for (int k = 0; k < n && ok(); ++k) i();
    }
    void skip_d(int n) { in_.skip_numbers(n); }
    std::string line(bool trimmed) {
        std::string s;
        in_.text(s);
        return trimmed ? trim_spaces(s) : s;
    }
    void skip_lines(int n) {
        for (int k = 0; k < n && ok(); ++k) line(false);
    }
    bool ok() const { return !in_.failed(); }

  private:
    bool read(int& v) { return in_.integer(v); }
    bool read(double& v) { return in_.number(v); }

    FieldReader& in_;
};

// What the import takes from the .TJ2.
struct QuayConditions {
    int version = 0;
    int seismic_flag = 0;
    std::array<double, 8> water{};  // [0] H.W.L., [1] L.W.L., [2] R.W.L.
    int top_load_switch = 0;
    int check_point = 0;  // record of the .TK2, from 1
    std::array<int, 2> force_cnt{};
    std::array<double, 4> top_xmin{};
    std::array<double, 4> top_xmax{};
    std::array<double, 4> lwl_normal{};
    std::array<double, 4> lwl_seismic{};
    std::array<ExternalForceRow, 6> forces{};  // normal rows 0 to 2, then seismic rows 0 to 2
    int hydro_flag = 0;
    std::array<double, 3> hwl_normal{};
    std::array<double, 3> hwl_seismic{};
    // L.W.L. [0], [1]; H.W.L. [2], [3]. A design before version 2200 holds the L.W.L. results only.
    std::array<int, 4> result_flags{1, 1, 0, 0};
};

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// base + ext as written, else a file beside it whose extension differs only in letter case: the design
// program's files may come from a system that does not tell letter case apart.
fs::path import_file(const std::string& base, const std::string& ext) {
    fs::path exact(base + ext);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    fs::path folder = exact.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = exact.filename().string();
    const std::string stem = name.substr(0, name.size() - ext.size());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (candidate.size() == name.size() && candidate.compare(0, stem.size(), stem) == 0 &&
            equal_ignoring_case(candidate.substr(stem.size()), ext))
            return it->path();
    }
    return exact;
}

// Reads one file of the design through `read`. False when the file cannot be read or `read` refuses it,
// with the box that says so in `box`: the file's own text, then the line and what is wrong there.
template <class Read>
bool read_import_file(const fs::path& path, const char* unreadable, std::string& box, Read&& read) {
    std::vector<std::string> lines;
    if (!read_file_lines(path, lines)) {
        box = unreadable;
        return false;
    }
    FieldReader in(std::move(lines));
    if (read(in)) return true;
    box = UnreadableFileText(unreadable, in);
    return false;
}

// The conditions file in its item groups, numbered in file order. Most items are only stepped over.
bool read_conditions(FieldReader& in, QuayConditions& c, int& quay_case) {
    Items it(in);

    // 1 version; 2 title; 3; 4.
    c.version = it.i();
    it.line(true);
    it.skip_i(3 + 3);
    it.line(true);
    it.skip_i(1);
    // 5 seismic flag; 6 water levels; 7; 8 body-top surcharge switch; 9.
    c.seismic_flag = it.i();
    for (double& v : c.water) it.noted(v);
    it.skip_i(2);
    it.skip_d(8);
    it.skip_i(2);
    it.noted(c.top_load_switch);
    it.skip_d(1);
    it.skip_i(1);
    it.skip_d(1);
    it.skip_i(2);
    // 10 adopted check point; 11 external-force counts; 12; 13 to 16 body-top surcharges.
    c.check_point = it.i();
    for (int& v : c.force_cnt) it.noted(v);
    it.skip_d(5 * 2);
    for (double& v : c.top_xmin) it.noted(v);
    for (double& v : c.top_xmax) it.noted(v);
    for (double& v : c.lwl_normal) it.noted(v);
    for (double& v : c.lwl_seismic) it.noted(v);
    // 17; 18.
    it.skip_d(1 + 16 + 2 * 16 + 2 * 16);
    for (int k = 0; k < 5 && it.ok(); ++k) {
        it.skip_i(1);
        it.skip_d(8 + 4);
        it.skip_i(2);
        it.skip_d(9);
    }
    // 19 external forces, the normal case's rows and then the seismic case's.
    for (ExternalForceRow& f : c.forces) {
        f.name = it.line(true);
        it.noted(f.v);
        it.noted(f.h);
        it.noted(f.x);
        it.noted(f.y);
    }
    // 20; 21.
    it.skip_i(1);
    it.skip_d(16 + 16 + 2 * 16);
    it.skip_i(2);
    it.skip_d(2 * 50 + 2 * 50);
    it.skip_i(1 + 1 + 4);
    it.skip_d(4);
    it.skip_lines(4);
    it.skip_d(4 + 1);
    it.skip_i(1);
    it.skip_lines(4);
    it.skip_i(3 * 4);
    it.skip_d(5 * 4 + 15 * 4 + 5 * 2);
    // 22 hydrodynamic flag; 23.
    c.hydro_flag = it.i();
    it.skip_d(2 + 2 + 16);
    it.skip_i(1);
    for (int k = 0; k < 3 && it.ok(); ++k) {
        it.line(true);
        it.skip_d(4);
    }
    // 24.
    if (c.version >= kQuayVersion2133) {
        it.skip_i(1);
        it.skip_d(1);
    }
    if (c.version < kQuayVersion2200) return it.ok();

    // 25, 26 high-water body-top surcharges; 27; 28 the tide case stored with the design; 29.
    for (double& v : c.hwl_normal) it.noted(v);
    for (double& v : c.hwl_seismic) it.noted(v);
    it.skip_d(3);
    const int stored_case = it.i();
    if (it.ok()) quay_case = stored_case;
    it.skip_d(1 + 5 + 5);
    it.skip_i(3);
    it.skip_d(3 * 50 + 3 * 50);
    it.skip_i(1);
    // 30 a counted run; 31; 32 result flags; 33.
    const int n = it.i();
    if (n < 0 || n > kMaxGroup30Entries) in.fail_at_last_line(ValuesReason(0, kMaxGroup30Entries));
    for (int k = 0; k < n && it.ok(); ++k) it.skip_d(3);
    it.skip_i(5 + 7);
    for (int& v : c.result_flags) v = it.i();
    it.skip_i(2 + 1 + 1 + 1);
    it.skip_d(1);
    return it.ok();
}

// The results the design holds of the L.W.L. case (flags [0] and [1]) and of the H.W.L. case ([2], [3]).
int low_water_results(const QuayConditions& c) {
    return (c.result_flags[0] == 1) + (c.result_flags[1] == 1);
}
int high_water_results(const QuayConditions& c) {
    return (c.result_flags[2] == 1) + (c.result_flags[3] == 1);
}

// Whether every item of the conditions file that the design may take is one a project holds: a number
// within the design quantities, the body-top surcharge switch and the external-force counts within the
// values the conditions file takes for them. Else the file is refused at the first such item's line. The
// water levels and loads of a tide case count when the case may be adopted: when the design holds
// results of it (with results of both, the dialog may adopt either).
bool taken_conditions_fit(FieldReader& in, QuayConditions& c, DesignRecord& d) {
    const bool low = low_water_results(c) != 0;
    const bool high = high_water_results(c) != 0;
    auto number = [&](double& v) {
        if (!in.failed() && beyond_any_design_quantity(v))
            in.fail_at_item(&v, RefusedValueReason(v, std::nullopt));
    };
    // v is taken as item + offset.
    auto whole = [&](int& v, const int& item, int offset) {
        const auto [lowest, highest] = conditions_item_values(d, item).value();
        if (!in.failed() && (v - offset < lowest || v - offset > highest))
            in.fail_at_item(&v, ValuesReason(lowest + offset, highest + offset));
    };

    for (int k = 0; k < 3; ++k)
        if (low || (high && k == 0)) number(c.water[k]);
    whole(c.top_load_switch, d.top_load_sw, kTopLoadSwitchFrom);
    for (int k = 0; k < 2; ++k) whole(c.force_cnt[k], d.force_cnt[k], 0);
    for (double& v : c.top_xmin) number(v);
    for (double& v : c.top_xmax) number(v);
    if (low) {
        for (double& v : c.lwl_normal) number(v);
        for (double& v : c.lwl_seismic) number(v);
    }
    for (ExternalForceRow& f : c.forces)
        for (double* v : {&f.v, &f.h, &f.x, &f.y}) number(*v);
    if (high) {
        for (double& v : c.hwl_normal) number(v);
        for (double& v : c.hwl_seismic) number(v);
    }
    return !in.failed();
}

// Whether the unit weights of a block are ones a project holds (design_record/input_limits.h), as its
// readers judge them; else the file is refused at the first one's line.
bool unit_weights_fit(FieldReader& in, const WallBlock& b) {
    visit_limited_block_items(b, [&](const double& item, InputLimit limit) {
        if (!in.failed() && beyond_input_limit(limit, item))
            in.fail_at_item(&item, RefusedValueReason(item, limit));
    });
    return !in.failed();
}

bool read_blocks(FieldReader& in, int version, DesignData& d) {
    Items it(in);

    it.skip_i(1);
    int count = it.i();
    if (!it.ok()) return false;
    d.blk_cnt = count;

    // Used records fill the slots from 0 upwards in file order, empty ones from 19 downwards. A record
    // of a type no block has makes the file unreadable, as it does a block file; a record holding a unit
    // weight no block has leaves its slot as it was.
    const int outline_values = version >= kQuayLongCaissonOutline ? 148 : 74;
    std::array<bool, kBlockSlots> used{};
    int u = 0;
    int e = 0;
    for (int r = 0; r < kBlockSlots; ++r) {
        int type = it.i();
        if (!it.ok()) return false;
        used[r] = type >= kBlockPolygon && type <= kBlockCatalogue;
        WallBlock& block = d.wall_blk[used[r] ? u++ : kBlockSlots - 1 - e++];
        const WallBlock before = block;
        ReadBlockSection(in, block, type, outline_values);
        if (!it.ok()) return false;
        if (!unit_weights_fit(in, block)) {
            block = before;
            return false;
        }
    }

    if (version < kQuayVersion2200) {
        int label = 0;
        for (int s = 0; s < kBlockSlots; ++s)
            if (d.wall_blk[s].type >= 0) d.blk_label[s] = label++;
        return true;
    }

    int k = 0;
    for (int r = 0; r < kBlockSlots; ++r) {
        int label = it.i();
        if (!it.ok()) return false;
        if (used[r]) d.blk_label[k++] = label;
    }
    int shapes = it.i();
    if (shapes < 0 || shapes > kShapeEntries) in.fail_at_last_line(ValuesReason(0, kShapeEntries));
    if (!it.ok()) return false;
    d.shape_cnt = shapes;
    for (int s = 0; s < shapes && it.ok(); ++s) ReadShapeEntry(in, d.shape_cat[s]);
    return it.ok();
}

// check_point: the record the design takes, from 1.
bool read_check_points(FieldReader& in, int check_point,
                       std::array<QuayReference, kCheckPointRecords + 1>& refs) {
    Items it(in);
    for (int r = 0; r < kCheckPointRecords && it.ok(); ++r) {
        QuayReference& q = refs[r];
        auto number = [&](double& v) {
            if (r + 1 == check_point)
                it.held(v);
            else
                v = it.d();
        };
        q.lead_code = it.i();
        for (double& v : q.origin) number(v);
        number(q.third_value);
        q.tail_code = it.i();
        it.skip_i(20 + 1);
        it.skip_d(16 + 16 + 1 + 16 + 2 * 16 + 2 * 16);
    }
    it.skip_d(kCheckPointRecords * 16);
    return it.ok();
}

// 1 L.W.L., 2 H.W.L., 0 when the design holds results of neither.
int choose_tide_case(const QuayConditions& c, int& quay_case, const TideCaseDialog& data_dialog) {
    const int low = low_water_results(c);
    const int high = high_water_results(c);
    if (low != 0 && high == 0) return 1;
    if (low == 0 && high != 0) return 2;
    if (low == 0 && high == 0) return 0;
    if (data_dialog) data_dialog(quay_case);
    return quay_case;
}

// The groups of the adopted case go into the design: 3 and 4 for the H.W.L. case, else 1 and 2, and the
// hydrodynamic pair of the last of them when the design asks for it. What the design would not keep is
// stepped over, so that only what it keeps is held to what a project holds.
bool read_hand_over(FieldReader& in, int tide_case, bool hydrodynamic, DesignData& d) {
    Items it(in);
    if (tide_case == 2) it.skip_d(2 * 8);
    for (int load_case : {kNormalCase, kSeismicCase}) {
        for (int k = 0; k < 6; ++k) it.held(d.check_pt[load_case][k]);
        if (load_case == kSeismicCase && hydrodynamic) {
            it.held(d.dyn_water[kDynWaterForce]);
            it.held(d.dyn_water[kDynWaterElevation]);
        } else {
            it.skip_d(2);
        }
    }
    // The elevation the design keeps is this height above the seismic check point (take_conditions).
    const double elevation = d.dyn_water[kDynWaterElevation] + d.check_pt[kSeismicCase][kCheckY];
    if (hydrodynamic && it.ok() && beyond_any_design_quantity(elevation))
        in.fail_at_item(&d.dyn_water[kDynWaterElevation], RefusedValueReason(elevation, std::nullopt));
    return it.ok();
}

void take_conditions(const QuayConditions& c, int tide_case, DesignData& d) {
    // The hand-over file gives the height of the hydrodynamic force above the seismic check point.
    d.dyn_water[kDynWaterElevation] += d.check_pt[kSeismicCase][kCheckY];
    if (c.hydro_flag != 1) d.dyn_water = {0, 0};

    if (tide_case == 1) {
        for (int k = 0; k < 3; ++k) d.tide_level[k] = c.water[k];
    } else if (tide_case == 2) {
        d.tide_level = {c.water[0], c.water[0], c.water[0]};
    }

    d.seismic_sw = c.seismic_flag == 1 ? 2 : 0;

    for (int e = 0; e < kTopLoadEntries; ++e) {
        auto& entry = d.top_load[e];
        entry[kLoadXmin] = c.top_xmin[e];
        entry[kLoadXmax] = c.top_xmax[e];
        if (tide_case == 1) {
            entry[kLoadNormal] = c.lwl_normal[e];
            entry[kLoadSeismic] = c.lwl_seismic[e];
        } else if (tide_case == 2) {
            entry[kLoadNormal] = e < 3 ? c.hwl_normal[e] : 0;
            entry[kLoadSeismic] = e < 3 ? c.hwl_seismic[e] : 0;
        }
    }
    d.top_load_sw = c.top_load_switch - kTopLoadSwitchFrom;

    for (int r = 0; r < 3; ++r) {
        d.ext_force[kNormalCase][r] = c.forces[r];
        d.ext_force[kSeismicCase][r] = c.forces[3 + r];
    }
    d.force_cnt = c.force_cnt;
}

void report(UserPrompt& prompt, std::string_view text) {
    prompt.show(text, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void ImportQuayWallData(DesignData& d, const std::string& base, int& quay_case, UserPrompt& prompt,
                        const TideCaseDialog& data_dialog) {
    std::string box;
    QuayConditions c;
    if (!read_import_file(import_file(base, ".TJ2"), kConditionsUnreadable, box, [&](FieldReader& in) {
            return read_conditions(in, c, quay_case) && taken_conditions_fit(in, c, d);
        }))
        return report(prompt, box);

    if (!read_import_file(import_file(base, ".TB2"), kBlocksUnreadable, box,
                          [&](FieldReader& in) { return read_blocks(in, c.version, d); }))
        return report(prompt, box);

    std::array<QuayReference, kCheckPointRecords + 1> refs{};
    if (!read_import_file(import_file(base, ".TK2"), kCheckPointsUnreadable, box,
                          [&](FieldReader& in) { return read_check_points(in, c.check_point, refs); }))
        return report(prompt, box);

    const int tide_case = choose_tide_case(c, quay_case, data_dialog);

    if (!read_import_file(import_file(base, ".SIN"), kHandOverUnreadable, box, [&](FieldReader& in) {
            return read_hand_over(in, tide_case, c.hydro_flag == 1, d);
        }))
        return report(prompt, box);
    take_conditions(c, tide_case, d);
    if (c.check_point < 1 || c.check_point > kCheckPointRecords + 1)
        return report(prompt, kHandOverUnreadable);
    d.quay_ref = refs[c.check_point - 1];
}

}  // namespace kova
