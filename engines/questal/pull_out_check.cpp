/*
 * Checks, for each computed load case, whether the unimproved soil below the short-wall bottom z_s
 * can be pulled out. run_pull_out_check first reads the whole pressure profile file, one block per
 * case. For each case it merges the land block (active and water pressure) with the sea block
 * (passive pressure) into one table of rows split at z_s, and cuts that table at every pitch below
 * z_s. It then accumulates resistance and driving force level by level, downward from z_s. Each
 * case gets a report page and a summary row holding the least safety factor. A layer mismatch
 * gives up that case and every later one and returns -1; a case with no level below z_s is given
 * up alone.
 */
#include "engines/questal/pull_out_check.h"

#include <cmath>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/check_summary.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/not_computable.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/printed_comparison.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"
#include "engines/questal/shear_block_weight.h"
#include "platform/message_box.h"

namespace kova::engine {

namespace {

const char* const kSafetyFactor = "無改良土の抜け出しの安全率 Fs";
const char* const kShortWallBottom = "短壁下端の標高";
// These reasons are kept in the verdict table's row state; the first two also end a given-up page
// after ＯＵＴ.
const char* const kLayersDoNotMatch = "受働と主働の土層が合わない";
const char* const kNoLevelBelowShortWall = "短壁下端より下に検討深さがない";
const char* const kNothingPulls = "押し出す力がない";

// The merged table grows with the pitch; past this many rows the depth is not divided further.
constexpr std::size_t kPullOutRowLimit = 1000;

// Reads one 32-bit integer in native byte order straight from the binary file; returns false on a
// short read.
bool read_int(std::FILE* f, std::int32_t& v) {
    return std::fread(&v, sizeof v, 1, f) == 1;
}

// A value that is not finite was never computed: the file is damaged.
bool read_doubles(std::FILE* f, double* v, int count) {
    if (std::fread(v, sizeof(double), static_cast<std::size_t>(count), f) != static_cast<std::size_t>(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

bool read_count(std::FILE* f, std::int32_t& n) {
    // A count that is negative or above kLayerTableRows is refused, so no block can claim more
    // rows than the layer table holds.
    return read_int(f, n) && n >= 0 && n <= kLayerTableRows;
}

double cohesion_at(const PullOutLayerRow& row, const PullOutInput& in, double z) {
    // Cohesion grows by the gradient with depth below coh_datum. For example, datum 0, z = -5,
    // gradient 2 and base 10 give 5 × 2 + 10 = 20, which is then passed through rnd.
    return rnd((in.coh_datum - z) * row.cohesion_gradient + row.cohesion_base);
}

// The value of a pair at the elevation z of a row from top to bottom, linear between its ends.
double at_level(double v_top, double v_bottom, double top, double bottom, double z) {
    // For example, values 10 at top -2 and 30 at bottom -6 give 20 / 4 × 1 + 10 = 15 at z = -3.
    return rnd((v_bottom - v_top) / (top - bottom) * (top - z) + v_top);
}

// Rows that end at or above the short-wall bottom take no part.
bool above_short_wall(double bottom, double z_s) {
    // Both sides pass through rnd first; a bottom within 0.0001 of z_s counts as lying at z_s and
    // is dropped as well.
    return rnd(bottom) > rnd(z_s) || std::fabs(rnd(z_s) - rnd(bottom)) < 0.0001;
}

// One side's row as one part or as two parts split at z_s: top, bottom and a pair of values each.
struct Part {
    double top, bottom, v1_top, v1_bottom, v2_top, v2_bottom;
};

// A row whose top lies above z_s becomes an upper part ending at z_s and a lower part starting
// there, with both value pairs interpolated at z_s; any other row stays whole. The callers here
// drop rows ending at or above z_s, so for them the lower part reaches below z_s.
int split_at(double top, double bottom, const double (&v1)[2], const double (&v2)[2], double z_s,
             Part (&parts)[2]) {
    // For example, a row from -1 to -5 with z_s = -3 gives the parts -1 to -3 and -3 to -5.
    double rt = rnd(top), rb = rnd(bottom);
    if (rt > rnd(z_s)) {
        double v1z = at_level(v1[0], v1[1], top, bottom, z_s);
        double v2z = at_level(v2[0], v2[1], top, bottom, z_s);
        parts[0] = {rt, z_s, rnd(v1[0]), v1z, rnd(v2[0]), v2z};
        parts[1] = {z_s, rb, v1z, rnd(v1[1]), v2z, rnd(v2[1])};
        return 2;
    }
    parts[0] = {rt, rb, rnd(v1[0]), rnd(v1[1]), rnd(v2[0]), rnd(v2[1])};
    return 1;
}

void write_row_listing(std::FILE* f, const PullOutInput& in, const PullOutLayerRow& row) {
    // Prints one merged row: both ends with their cohesion, active, passive and water values. The
    // seismic layout also shows the land layer's gamma_sub plus 10.
    bool seismic = in.load_case == 1;
    pdt_template(f, 0, seismic ? "JJ_NUK14.PFM" : "JJ_NUK04.PFM");
    pdt_value(f, 0, "%7.3lf", row.top);
    pdt_value(f, 1, "%8.3lf", row.cohesion_top);
    pdt_value(f, 2, "%8.3lf", row.active_top);
    pdt_value(f, 3, "%8.3lf", row.passive_top);
    pdt_value(f, 4, "%8.3lf", row.water_top);
    pdt_value(f, 10, "%7.3lf", row.bottom);
    pdt_value(f, 11, "%8.3lf", row.cohesion_bottom);
    pdt_value(f, 12, "%8.3lf", row.active_bottom);
    pdt_value(f, 13, "%8.3lf", row.passive_bottom);
    pdt_value(f, 14, "%8.3lf", row.water_bottom);
    if (seismic) pdt_value(f, 5, "%8.3lf", in.land_layers[row.land_row].gamma_sub + 10.0);
}

// A level's verdict; a required factor of 0 sets no requirement, so its failure gives the reason.
void put_pull_out_verdict(std::FILE* f, bool pass, double fs, double required_fs) {
    // The reason is looked up only for a level that failed.
    const char* reason = pass ? "" : judge_safety_factor(fs, required_fs).reason;
    if (pass)
        pdt_value(f, 7, "%s", "Ｏ.Ｋ.");
    else if (reason[0] == '\0')
        pdt_value(f, 7, "%s", "ＯＵＴ");
    else
        pdt_value(f, 7, "ＯＵＴ（%s）", reason);
}

void write_level(std::FILE* f, const PullOutInput& in, const std::vector<PullOutLayerRow>& rows,
                 const PullOutLevel& lv, const PullOutLayerRow& first) {
    bool seismic = in.load_case == 1;
    const PullOutLayerRow& row = rows[static_cast<std::size_t>(lv.row)];
    // A level that nothing pushes out has no safety factor: its block ends with the driving sum instead.
    const char* const names[2][2][2] = {{{"JJ_NUK07.PFM", "JJ_NUK06.PFM"}, {"JJ_NUK09.PFM", "JJ_NUK08.PFM"}},
                                        {{"JJ_NUK17.PFM", "JJ_NUK16.PFM"}, {"JJ_NUK19.PFM", "JJ_NUK18.PFM"}}};
    // The layout is chosen by load case, by whether anything drives the level, and by whether it
    // is the first level.
    pdt_template(f, 0, names[seismic][!lv.driven][lv.first]);
    pdt_value(f, 0, "%d", lv.row);
    pdt_value(f, 1, "%8.3lf", lv.R);
    pdt_value(f, 2, "%8.3lf", lv.sum_pp);
    pdt_value(f, 3, "%8.3lf", lv.sum_pa);
    if (seismic) pdt_value(f, 13, "%8.3lf", lv.H);
    pdt_value(f, 12, "%8.3lf", lv.sum_pw);
    if (lv.driven) pdt_value(f, 4, "%s", checked_value_text(lv.fs, 8).c_str());
    pdt_value(f, 10, "%7.3f", in.z_s);
    pdt_value(f, 11, "%7.3f", row.bottom);
    pdt_value(f, 20, "%7.3lf", first.cohesion_top);
    pdt_value(f, 21, "%6.3lf", rnd(in.Ls));
    pdt_value(f, 22, "%7.3lf", lv.Ct);
    pdt_value(f, 23, "%7.3lf", row.cohesion_top);
    pdt_value(f, 24, "%7.3lf", row.cohesion_bottom);
    pdt_value(f, 25, "%6.3lf", lv.h);
    pdt_value(f, 26, "%8.3lf", lv.sum_c);
    pdt_value(f, 27, "%7.3lf", lv.Cb);
    pdt_value(f, 29, "%6.3lf", in.B);
    pdt_value(f, 30, "%7.3lf", row.active_top);
    pdt_value(f, 31, "%7.3lf", row.active_bottom);
    pdt_value(f, 32, "%7.3lf", row.passive_top);
    pdt_value(f, 33, "%7.3lf", row.passive_bottom);
    pdt_value(f, 34, "%7.3lf", row.water_top);
    pdt_value(f, 35, "%7.3lf", row.water_bottom);
    // After the first level, the page also shows each sum as it stood before this level, that is,
    // the sum less this level's own part.
    if (!lv.first) {
        pdt_value(f, 28, "%8.3lf", rnd(lv.sum_c - lv.side));
        pdt_value(f, 36, "%9.3lf", rnd(lv.sum_pa - lv.Pa));
        pdt_value(f, 37, "%9.3lf", rnd(lv.sum_pp - lv.Pp));
        pdt_value(f, 38, "%9.3lf", rnd(lv.sum_pw - lv.Pw));
    }
    if (seismic) {
        pdt_value(f, 40, "%6.3lf", in.land_layers[row.land_row].gamma_sub + 10.0);
        if (!lv.first) pdt_value(f, 41, "%9.3lf", rnd(lv.sum_w - lv.W));
        pdt_value(f, 43, "%9.3lf", lv.sum_w);
        pdt_value(f, 42, "%4.2lf", in.kh);
    }
    // An undriven level shows its driving sum in place of a factor and prints Ｏ.Ｋ., matching the
    // pass that compute_pull_out_levels gave it.
    if (!lv.driven) {
        pdt_value(f, 14, "%8.3lf", lv.driving);
        pdt_value(f, 7, "%s", "Ｏ.Ｋ.");
        return;
    }
    // The factor and the requirement are compared as printed, so the sign matches the figures on
    // the page.
    std::string required = limit_text(in.required_fs, 1, 1);
    pdt_value(f, 5, "%s",
              report_sign(printed_order(checked_value_text(lv.fs, 8), required), kPullOutRow).c_str());
    pdt_value(f, 6, "%s", required.c_str());
    put_pull_out_verdict(f, lv.pass, lv.fs, in.required_fs);
}

const char* report_name(int c) {
    return c == 0 ? "DM009NUK.PDT" : "DM109NUK.PDT";
}

// A case whose check found no safety factor: not satisfied, against the factor it required, and why,
// in the verdict table and on its page.
void given_up(QuestalRun& run, const PullOutInput& in, const char* why) {
    // The summary value stays as run_pull_out_check set it before any case ran; only the flag, the
    // required factor and the row note change here.
    CheckRowView row = check_row(run.check_summary[in.load_case], kPullOutRow);
    row.flag = 1;
    row.limit = in.required_fs;
    set_check_row(run.check_summary[in.load_case], kPullOutRow, row);
    run.row_state[in.load_case][kPullOutRow].note = RowNote::not_completed;
    run.row_state[in.load_case][kPullOutRow].reason = why;
    const char* name = report_name(in.load_case);
    std::FILE* f = open_print_description(name);
    write_pull_out_given_up(f, in, why);
    close_print_description(f, name);
}

[[noreturn]] void profile_damaged() {
    // Reports the profile file as damaged; this call does not return.
    fail_damaged_file("計算結果ファイル (DAT_ANS.DAT)");
}

}  // namespace

// Reads into a local block and hands it over only when both counts and every entry were read
// whole, so a failed read leaves block unchanged.
bool read_pressure_profile_block(std::FILE* f, PressureProfileBlock& block) {
    PressureProfileBlock read;
    std::int32_t n = 0;
    if (!read_count(f, n)) return false;
    for (int i = 0; i < n; ++i) {
        ProfileLandEntry e;
        // Six doubles are read in one call starting at e.top, so the entry's doubles from top
        // onward must lie in that order; row indices outside the layer table are refused.
        if (!read_int(f, e.row) || !read_doubles(f, &e.top, 6)) return false;
        if (e.row < 0 || e.row >= kLayerTableRows) return false;
        read.land.push_back(e);
    }
    if (!read_count(f, n)) return false;
    for (int i = 0; i < n; ++i) {
        ProfileSeaEntry e;
        // A sea entry carries four doubles starting at e.top, under the same layout rule as a land
        // entry.
        if (!read_int(f, e.row) || !read_doubles(f, &e.top, 4)) return false;
        if (e.row < 0 || e.row >= kLayerTableRows) return false;
        read.sea.push_back(e);
    }
    block = std::move(read);
    return true;
}

bool merge_pull_out_rows(const PressureProfileBlock& block, const PullOutInput& in,
                         std::vector<PullOutLayerRow>& rows) {
    // Land rows build the table: geometry, active and water pressure, and cohesion taken from the
    // land layer row each entry names.
    rows.clear();
    for (const ProfileLandEntry& e : block.land) {
        if (above_short_wall(e.bottom, in.z_s)) continue;
        Part parts[2];
        int n = split_at(e.top, e.bottom, {e.active_top, e.active_bottom}, {e.water_top, e.water_bottom},
                         in.z_s, parts);
        const LayerRow& layer = in.land_layers[e.row];
        for (int i = 0; i < n; ++i) {
            PullOutLayerRow row;
            row.land_row = e.row;
            row.top = parts[i].top;
            row.bottom = parts[i].bottom;
            row.active_top = parts[i].v1_top;
            row.active_bottom = parts[i].v1_bottom;
            row.water_top = parts[i].v2_top;
            row.water_bottom = parts[i].v2_bottom;
            row.cohesion_gradient = layer.cohesion_grad;
            row.cohesion_base = layer.cohesion;
            row.cohesion_top = cohesion_at(row, in, row.top);
            row.cohesion_bottom = cohesion_at(row, in, row.bottom);
            rows.push_back(row);
        }
    }
    // Sea parts must line up one for one with the land parts, in order, with equal top and bottom
    // after rnd. A surplus sea part or an unequal level makes the merge fail.
    std::size_t at = 0;
    for (const ProfileSeaEntry& e : block.sea) {
        if (above_short_wall(e.bottom, in.z_s)) continue;
        Part parts[2];
        // The second value pair is zeros because the sea side carries only passive pressure.
        int n = split_at(e.top, e.bottom, {e.passive_top, e.passive_bottom}, {0.0, 0.0}, in.z_s, parts);
        for (int i = 0; i < n; ++i, ++at) {
            if (at >= rows.size()) return false;
            PullOutLayerRow& row = rows[at];
            if (rnd(row.top) != rnd(parts[i].top) || rnd(row.bottom) != rnd(parts[i].bottom)) return false;
            row.sea_row = e.row;
            row.passive_top = parts[i].v1_top;
            row.passive_bottom = parts[i].v1_bottom;
        }
    }
    return true;
}

void subdivide_pull_out_rows(std::vector<PullOutLayerRow>& rows, const PullOutInput& in) {
    // The sign of the pitch is ignored, and a pitch under 0.0001 leaves the table undivided.
    double p = std::fabs(in.pitch);
    if (p < 0.0001 || rows.empty()) return;
    // Levels step down from z_s by the pitch while they stay above the deepest bottom. For
    // example, rows from -2 to -6 with z_s = -2 and pitch 1.5 are cut at -3.5 and -5.0, giving
    // three rows.
    for (double level = in.z_s - p; level > rows.back().bottom; level -= p) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            PullOutLayerRow& row = rows[k];
            // A level that already lies on a row boundary, within 0.0001, needs no cut.
            if (std::fabs(row.top - level) < 0.0001 || std::fabs(row.bottom - level) < 0.0001) break;
            // Rows are ordered top to bottom, so the first row whose bottom lies below the level
            // is the one that holds it.
            if (row.bottom >= level) continue;
            if (rows.size() >= kPullOutRowLimit) {
                engine_fatal("無改良土の抜け出し：検討深さの分割数が上限を超えました。",
                             kova::MB_OK | kova::MB_ICONERROR);
            }
            // The copy keeps the layer rows and cohesion terms of the row it was cut from. Its top
            // and the upper row's bottom meet at the level with the same interpolated values.
            PullOutLayerRow lower = row;
            lower.top = level;
            lower.active_top = at_level(row.active_top, row.active_bottom, row.top, row.bottom, level);
            lower.passive_top = at_level(row.passive_top, row.passive_bottom, row.top, row.bottom, level);
            lower.water_top = at_level(row.water_top, row.water_bottom, row.top, row.bottom, level);
            lower.cohesion_top = cohesion_at(row, in, level);
            row.active_bottom = lower.active_top;
            row.passive_bottom = lower.passive_top;
            row.water_bottom = lower.water_top;
            row.bottom = level;
            row.cohesion_bottom = lower.cohesion_top;
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(k) + 1, lower);
            break;
        }
    }
}

std::vector<PullOutLevel> compute_pull_out_levels(const std::vector<PullOutLayerRow>& rows,
                                                  const PullOutInput& in) {
    std::vector<PullOutLevel> levels;
    double Ls1 = rnd(in.Ls);
    double sum_c = 0, sum_pa = 0, sum_pp = 0, sum_pw = 0, sum_w = 0, H = 0;
    int f = -1;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const PullOutLayerRow& row = rows[static_cast<std::size_t>(k)];
        // Upper parts left by the split at z_s stay in the table and are listed, but they start no
        // level. Levels begin at the first row whose top is at or below z_s.
        if (row.top - in.z_s > 0.0001) continue;
        if (f < 0) f = k;
        PullOutLevel lv;
        lv.row = k;
        lv.first = k == f;
        lv.h = row.top - row.bottom;
        // Every level's Ct uses the cohesion at the top of the first level.
        lv.Ct = rnd(Ls1 * rows[static_cast<std::size_t>(f)].cohesion_top);
        // The side term adds both end cohesions times the height, without halving. R sums the top,
        // side and bottom terms over the width B.
        lv.side = rnd((row.cohesion_top + row.cohesion_bottom) * lv.h);
        sum_c += lv.side;
        lv.Cb = rnd(Ls1 * row.cohesion_bottom);
        // For example, on a first level with B = 2, Ls = 1, cohesion 20 at top and 30 at bottom
        // and h = 1: Ct = 20, side = 50, Cb = 30, so R = (20 + 50 + 30) × 2 = 200.
        lv.R = (lv.Ct + sum_c + lv.Cb) * in.B;
        // Each pressure is the mean of its two ends times the height and Ls. For example, active 5
        // and 15 give Pa = 10, and passive 10 and 20 give Pp = 15.
        lv.Pa = rnd((row.active_top + row.active_bottom) * 0.5 * lv.h * Ls1);
        lv.Pp = rnd((row.passive_top + row.passive_bottom) * 0.5 * lv.h * Ls1);
        lv.Pw = rnd((row.water_top + row.water_bottom) * 0.5 * lv.h * Ls1);
        sum_pa += lv.Pa;
        sum_pp += lv.Pp;
        sum_pw += lv.Pw;
        lv.W = rnd(in.B * in.Ls * lv.h * (in.land_layers[row.land_row].gamma_sub + 10.0));
        sum_w += lv.W;
        // Only the seismic case adds the inertia force H of the accumulated weight; in the normal
        // case H stays 0.
        if (in.load_case == 1) H = rnd(sum_w * in.kh);
        lv.sum_c = sum_c;
        lv.sum_pa = sum_pa;
        lv.sum_pp = sum_pp;
        lv.sum_pw = sum_pw;
        lv.sum_w = sum_w;
        lv.H = H;
        // The driving sum passes through rnd for the test and the page, but the factor divides by
        // the unrounded sum. With the example and no water, this gives (200 + 15) / 10 = 21.5.
        const double driving = sum_pa + sum_pw + H;
        lv.driving = rnd(driving);
        if (lv.driving <= 0.0) {
            // Nothing pushes the soil out here: it cannot be pulled out at this level.
            lv.driven = false;
            lv.pass = true;
        } else {
            lv.fs = round_to_unit(checked_quotient(lv.R + sum_pp, driving, kSafetyFactor), 0.001, 1);
            lv.pass = judge_safety_factor(lv.fs, in.required_fs).pass;
        }
        levels.push_back(lv);
    }
    return levels;
}

namespace {

void write_pull_out_head(std::FILE* f, const PullOutInput& in) {
    bool seismic = in.load_case == 1;
    put_line(f, seismic ? "無改良土の抜け出し　　〈地震時〉" : "無改良土の抜け出し　　〈常  時〉");
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    pdt_template_with_drawing(f, 1, seismic ? "JJ_NUK11.PFM" : "JJ_NUK01.PFM", "JJ_NUK01.PZK");
}

}  // namespace

// A given-up case gets the header, the width, Ls, z_s, the required factor and ＯＵＴ with the
// reason, and no rows or levels.
void write_pull_out_given_up(std::FILE* f, const PullOutInput& in, const char* why) {
    write_pull_out_head(f, in);
    pdt_template(f, 0, "JJ_NUK05.PFM");
    pdt_value(f, 0, "%6.3lf", in.B);
    pdt_value(f, 1, "%5.3lf", in.Ls);
    pdt_value(f, 10, "%7.3lf", in.z_s);
    pdt_value(f, 6, "%s", limit_text(in.required_fs, 1, 1).c_str());
    pdt_value(f, 7, "ＯＵＴ（%s）", why);
}

void write_pull_out_report(std::FILE* f, const PullOutInput& in, const std::vector<PullOutLayerRow>& rows,
                           const std::vector<PullOutLevel>& levels) {
    bool seismic = in.load_case == 1;
    write_pull_out_head(f, in);
    pdt_template(f, 0, seismic ? "JJ_NUK13.PFM" : "JJ_NUK03.PFM");
    pdt_value(f, 0, "%6.3lf", in.B);
    pdt_value(f, 1, "%5.3lf", in.Ls);
    if (seismic) pdt_value(f, 2, "%4.2lf", in.kh);
    for (const PullOutLayerRow& row : rows) write_row_listing(f, in, row);
    for (const PullOutLevel& lv : levels) {
        // Every level is passed the row of the first level, whose top cohesion sets Ct.
        write_level(f, in, rows, lv, rows[static_cast<std::size_t>(levels.front().row)]);
    }
    // The page ends with a closing Ｏ.Ｋ. block only when no level is driven.
    for (const PullOutLevel& lv : levels)
        if (lv.driven) return;
    pdt_template(f, 0, "JJ_NUK10.PFM");
    pdt_value(f, 6, "%s", limit_text(in.required_fs, 1, 1).c_str());
    pdt_value(f, 7, "%s", "Ｏ.Ｋ.");
}

int run_pull_out_check(QuestalRun& run, double width, const LayerRow (&land_layers)[kLayerTableRows],
                       double (&pull_out_fs)[2][kLayerTableRows]) {
    // Each summary starts with the no-factor value, whether its case is computed or not, so a
    // given-up case keeps that value.
    for (CheckSummary& summary : run.check_summary) {
        CheckRowView row = check_row(summary, kPullOutRow);
        row.value = kNoSafetyFactorFound;
        set_check_row(summary, kPullOutRow, row);
    }
    std::optional<double> bottom = short_wall_bottom();
    // Without a short-wall bottom, the check is refused under that name.
    if (!bottom) refuse_not_computable(kShortWallBottom);

    std::FILE* profile = open_input_file(kPressureProfileFile, "計算結果ファイル (DAT_ANS.DAT)");
    // The whole file is read first: one block per computed case and nothing after them.
    std::vector<PressureProfileBlock> blocks(static_cast<std::size_t>(computed_cases()));
    bool whole = true;
    for (PressureProfileBlock& block : blocks) whole = whole && read_pressure_profile_block(profile, block);
    // Any byte after the last block also marks the file as damaged.
    whole = whole && std::fgetc(profile) == EOF;
    std::fclose(profile);
    if (!whole) profile_damaged();
    // Gathers the case's input from the shared design data; only the load case and the required
    // factor differ between cases.
    auto input_of = [&](int c) {
        PullOutInput in;
        in.load_case = c;
        in.B = width;
        in.Ls = design.body_dim[kBodyLs];
        in.z_s = *bottom;
        in.pitch = design.cst_value.PullOutPitch;
        in.coh_datum = design.coh_datum;
        in.kh = design.seismic_coef.design_inertia;
        in.required_fs = design.safety_fs[c][kFsPullOut];
        in.land_layers = land_layers;
        return in;
    };
    int result = 0;
    for (int c = 0; c < computed_cases(); ++c) {
        const PullOutInput in = input_of(c);
        const PressureProfileBlock& block = blocks[static_cast<std::size_t>(c)];
        std::vector<PullOutLayerRow> rows;
        if (!merge_pull_out_rows(block, in, rows)) {
            kova::engine_message_box("受働と主働の土層が合いません、抜け出しの検討を終了します。", "error",
                                     kova::MB_OK);
            // A check that could not be made is not satisfied: this case and those after it are out,
            // with the value 9999.999 that tells it and the safety factor they required.
            for (int rest = c; rest < computed_cases(); ++rest)
                given_up(run, input_of(rest), kLayersDoNotMatch);
            // A mismatch stops the loop, and the caller receives -1.
            result = -1;
            break;
        }
        subdivide_pull_out_rows(rows, in);
        std::vector<PullOutLevel> levels = compute_pull_out_levels(rows, in);
        // Without a level below the short-wall bottom no safety factor was found: not satisfied.
        if (levels.empty()) {
            given_up(run, in, kNoLevelBelowShortWall);
            continue;
        }

        const char* name = report_name(c);
        std::FILE* f = open_print_description(name);
        write_pull_out_report(f, in, rows, levels);
        close_print_description(f, name);

        // The least factor of the levels that have one governs, the shallowest of equal minima; a level
        // that nothing pushes out has none and keeps its factor's slot without a number.
        const PullOutLevel* least = nullptr;
        for (const PullOutLevel& lv : levels) {
            if (!lv.driven) continue;
            std::size_t index = static_cast<std::size_t>(lv.row - levels.front().row);
            // Slots count from the first level. Levels beyond the table's row count are still
            // judged but not stored.
            if (index < kLayerTableRows) pull_out_fs[c][index] = lv.fs;
            // The strict comparison keeps the shallowest of equal minima.
            if (!least || lv.fs < least->fs) least = &lv;
        }
        CheckSummary& summary = run.check_summary[c];
        CheckRowView row = check_row(summary, kPullOutRow);
        row.elevation1 = in.z_s;
        row.limit = in.required_fs;
        if (least) {
            row.value = least->fs;
            // The governing depth is the bottom of the row of the least level.
            row.elevation2 = rows[static_cast<std::size_t>(least->row)].bottom;
            row.flag = least->pass ? 0 : 1;
            if (!least->pass)
                run.row_state[c][kPullOutRow].reason = judge_safety_factor(least->fs, in.required_fs).reason;
        } else {
            // Nothing pulls the soil out at any depth: satisfied, with the value that stands for no
            // factor and the depth the check went down to.
            row.value = kNoSafetyFactorFound;
            row.elevation2 = rows[static_cast<std::size_t>(levels.back().row)].bottom;
            row.flag = 0;
            run.row_state[c][kPullOutRow] = {RowNote::nothing_acts, kNothingPulls};
        }
        set_check_row(summary, kPullOutRow, row);
    }
    return result;
}

int check_pull_out(QuestalRun& run) {
    // Takes the improvement width and land layers from the second-stage resultants and stores the
    // factors in the run's internal record.
    const ResultantsSecondStage& stage = run.cal_ans.third.second;
    return run_pull_out_check(run, stage.first.improvement.improvement_width, stage.land_layers,
                              run.cal_ans.internal.pull_out_fs);
}

}  // namespace kova::engine
