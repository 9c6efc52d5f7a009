/*
 * Writes the force-table forms of one load case into the report, in a fixed order of tables. Each
 * layered table reads its force file, walks the state's land or sea layer rows, and takes that
 * file's pieces in order through a PieceSource for every layer whose end pressures give pieces.
 * The walk must therefore visit layers in the order the file's pieces were written. Totals come
 * from each file, except in the other-force tables, which add them up here. Rows are gathered as
 * align, text and border strings, and each form is announced with its "$R" count before TableForm
 * writes it.
 */
#include "engines/seluvot/force_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/common/engine_messages.h"
#include "engines/common/generated_forms.h"
#include "engines/common/print_description.h"
#include "engines/common/round_to_unit.h"
#include "engines/seluvot/force_table_readers.h"
#include "engines/seluvot/layer_pieces.h"
#include "engines/seluvot/print_file.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

struct FormRow {
    // Each string holds one comma-separated field per column, so every row's fields must match the
    // form's widths.
    std::string align, text, border;
};
using Rows = std::vector<FormRow>;

// Five columns: number, calculation or name, force, arm, moment, matching the header built below.
const std::vector<int> kWidths = {6, 24, 12, 10, 12};

struct Heads {
    const char* title;  // null: a short form
    const char* subtitle;
    const char* second;
    const char* force;
    const char* arm;
};

// A full header has five rows and a short one three. The "$R" count depends on this because it is
// the size of the row list.
Rows header_rows(const Heads& h) {
    Rows rows;
    if (h.title) {
        rows.push_back({"2,@,@,@,@", std::string(h.title) + ",@,@,@,@", "0000,@,@,@,@"});
        rows.push_back({"2,@,@,@,@", ",@,@,@,@", "0000,@,@,@,@"});
    }
    rows.push_back({"2,@,@,@,@", std::string(h.subtitle) + ",@,@,@,@", "0100,@,@,@,@"});
    rows.push_back({"3,3,3,3,3",
                    std::string("番号,") + h.second + "," + h.force + "," + h.arm + ",モーメント",
                    "1011,1011,1011,1011,1011"});
    rows.push_back({"3,3,3,3,3", ",,(kN/m),(m),(kN･m/m)", "1110,1110,1110,1110,1110"});
    return rows;
}

constexpr const char* kCalc = "算      式";
const Heads kActiveHeads = {"主働土圧合力", "《主働土圧／水平成分》", kCalc, "水平力", "作用高"};
const Heads kActiveVerticalHeads = {nullptr, "《主働土圧／鉛直成分》", kCalc, "鉛直力", "作用長さ"};
const Heads kPassiveHeads = {"受働土圧合力", "《受働土圧／水平成分》", kCalc, "水平力", "作用高"};
const Heads kPassiveVerticalHeads = {nullptr, "《受働土圧／鉛直成分》", kCalc, "鉛直力", "作用長さ"};
const Heads kWaterHeads = {"残留水圧合力", "《残留水圧》", kCalc, "水平力", "作用高"};
const Heads kOtherHeads = {"その他の外力合力", "《その他の外力／水平成分》", "名      称", "水平力",
                           "作用高"};
const Heads kOtherVerticalHeads = {nullptr, "《その他の外力／鉛直成分》", "名      称", "鉛直力", "作用長さ"};

FormRow total_row(double force, double moment) {
    // The arm cell is left empty, since a total has no single arm.
    return {"3,@,1,1,1", form_text("合　　　計,@,%10.3lf ,,%10.3lf ", force, moment),
            "1111,@,1111,1111,1111"};
}

FormRow note_row() {
    return {"2,@,@,@,@", "※ 受動側の液状化泥土圧（動的圧力）,@,@,@,@", "0001,@,@,@,@"};
}

FormRow piece_row(int number, const ForcePiece& p, double height, bool triangle, bool marked) {
    // A triangle prints as 1/2 x width x height, for example width 12.5 and height 2.0 as "1/2x
    // 12.500x 2.000". A marked row gets ※ before its number.
    const char* format = triangle ? "%s%2d ,1/2x%8.3lfx%6.3lf ,%10.3lf ,%7.3lf ,%10.3lf "
                                  : "%s%2d ,%8.3lfx%6.3lf ,%10.3lf ,%7.3lf ,%10.3lf ";
    return {"1,1,1,1,1",
            form_text(format, marked ? "※" : "", number, p.width, height, p.force, p.lever_arm, p.moment),
            "1111,1111,1111,1111,1111"};
}

// The pieces of one table in file order; a row that asks for a piece the file does not hold means the
// table and the state disagree, and the run ends rather than print another piece.
class PieceSource {
  public:
    PieceSource(const ForceTable& table, const char* name) : table_(table), name_(name) {}
    const ForcePiece& take() {
        // If show_error_message returned, the read below would go past the table's pieces. The
        // source holds a reference, so the table must outlive it.
        if (next_ >= table_.count) {
            const std::string text = std::string("(ERROR)-") + kEarthPressureFileKind + "(" + name_ +
                                     ")の分割数が土層と合いません.";
            show_error_message(-1, text.c_str());
        }
        return table_.pieces[next_++];
    }
    const ForceTable& table() const { return table_; }

  private:
    const ForceTable& table_;
    const char* name_;
    std::int32_t next_ = 0;
};

// The rows of one layer: number counts the rows of the table.
void add_layer_rows(Rows& rows, double top, double bottom, double height, PieceSource& pieces, int& number,
                    bool marked = false) {
    const LayerPieces kind = layer_pieces(top, bottom);
    if (kind == LayerPieces::None) return;
    // Every piece of a layer of any kind other than Rectangle is printed in the triangle format.
    const bool triangle = kind != LayerPieces::Rectangle;
    // number is passed by reference, so row numbers keep running across layers. A None layer takes
    // no pieces and prints nothing.
    for (int k = 0; k < layer_piece_count(kind); ++k)
        rows.push_back(piece_row(++number, pieces.take(), height, triangle, marked));
}

// Writes a form named in the report right before it is created, its "$R" line counting the rows it holds
// (and one more for the first part of a table).
void write_form(std::FILE* report, const char* name, const Rows& rows, const std::vector<int>& widths,
                int extra) {
    // extra is 1 for a whole form or the first part and 0 for a continuation, per the comment
    // above.
    pdt_row_count(report, static_cast<int>(rows.size()) + extra);
    TableForm form(report, name, widths, open_print_file);
    for (const FormRow& r : rows) form.add_row(r.align, r.text, r.border);
    form.close();
}

std::string form_name(const char* format, std::int32_t c) {
    // Cases print one higher, so case 0 gives SD_SUI_1.PFM.
    return form_text(format, static_cast<int>(c) + 1);
}

void write_active_table(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    const ForceTable syu = read_dat_syu(c);
    PieceSource active(syu, kActiveHorizontalTables.of_case(c));
    Rows pieces;
    int number = 0;
    const RowRange land = land_layer_rows(run);
    for (std::int32_t i = land.first; i < land.end; ++i) {
        const double a = run.earth_pressure.active_results[i].p_h[0],
                     b = run.earth_pressure.active_results[i].p_h[1];
        // A layer whose top is negative and bottom not positive, for example -3.0 and 0.0, is
        // passed over without taking any pieces from the file.
        if (a < 0.0 && b <= 0.0) continue;
        add_layer_rows(pieces, a, b, run.earth_pressure.land_rows[i].thickness, active, number);
    }
    ForceTable eki{};
    // Outside case 1 the liquefied table stays zeroed and its source is never asked for a piece.
    if (c == 1) eki = read_dat_eki2();
    PieceSource liquefied(eki, kLiquefiedTableName);
    if (c == 1) {
        // The liquefied rows keep their own count, so after the land rows they start again at ※1.
        int marked = 0;
        const RowRange sea = sea_layer_rows(run);
        for (std::int32_t i = sea.first; i < sea.end; ++i) {
            if (run.earth_pressure.sea_rows[i].liquefied != 1) continue;
            const PassiveResultRow& p = run.earth_pressure.passive_results[i];
            add_layer_rows(pieces, p.p_liq_dyn[0], p.p_liq_dyn[1], run.earth_pressure.sea_rows[i].thickness,
                           liquefied, marked, true);
        }
    }
    // In case 1 the closing total is the liquefied table's, not the active table's.
    Rows closing = {c == 0 ? total_row(syu.total_force, syu.total_moment)
                           : total_row(eki.total_force, eki.total_moment)};
    if (c == 1) closing.push_back(note_row());

    // If, say, the limit were 20 and there were 25 piece rows, 20 would go into SD_SUI_x and the
    // other 5, with the total, into SD_SUI1x. When every piece fits, the total closes the first
    // form and no second form is written.
    const auto first_part = std::min<std::size_t>(pieces.size(), kFirstFormPieceRows);
    Rows first = header_rows(kActiveHeads);
    first.insert(first.end(), pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(first_part));
    if (first_part == pieces.size()) first.insert(first.end(), closing.begin(), closing.end());
    write_form(report, form_name("SD_SUI_%d.PFM", c).c_str(), first, kWidths, 1);
    if (first_part == pieces.size()) return;
    Heads rest_heads = kActiveHeads;
    // The continuation repeats the column headings without the title and its blank row.
    rest_heads.title = nullptr;
    Rows rest = header_rows(rest_heads);
    rest.insert(rest.end(), pieces.begin() + static_cast<std::ptrdiff_t>(first_part), pieces.end());
    rest.insert(rest.end(), closing.begin(), closing.end());
    write_form(report, form_name("SD_SUI1%d.PFM", c).c_str(), rest, kWidths, 0);
}

void write_active_vertical_table(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    const ForceTable ent = read_dat_ent_active(c);
    // An empty table writes no form at all, not even a header.
    if (ent.count == 0) return;
    PieceSource source(ent, kActiveVerticalTables.of_case(c));
    Rows rows = header_rows(kActiveVerticalHeads);
    int number = 0;
    const RowRange land = land_layer_rows(run);
    for (std::int32_t i = land.first; i < land.end; ++i) {
        const ActiveResultRow& a = run.earth_pressure.active_results[i];
        // A liquefied layer whose flow pressure replaced the ordinary one has no vertical force here.
        if (c == 1 && run.earth_pressure.land_rows[i].liquefied == 1 && design.liquefy_opt == 1 &&
            (a.p_h_own[0] < a.p_liq[0] || a.p_h_own[1] < a.p_liq[1]))
            continue;
        if (layer_pieces(a.p_h[0], a.p_h[1]) == LayerPieces::None) continue;
        // A friction angle that is not positive (or NaN) takes no pieces and writes no rows, yet
        // row numbering still jumps by two.
        if (!(run.earth_pressure.land_rows[i].phi_rad > 0.0)) {
            number += 2;
            continue;
        }
        add_layer_rows(rows, a.p_h[0], a.p_h[1], run.earth_pressure.land_rows[i].thickness, source, number);
    }
    rows.push_back(total_row(ent.total_force, ent.total_moment));
    write_form(report, form_name("SD_EN_%d.PFM", c).c_str(), rows, kWidths, 1);
}

void write_passive_table(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    const ForceTable jyu = read_dat_jyu(c);
    PieceSource source(jyu, kPassiveHorizontalTables.of_case(c));
    Rows rows = header_rows(kPassiveHeads);
    int number = 0;
    const RowRange sea = sea_layer_rows(run);
    // Every sea row is handed on unfiltered, and add_layer_rows drops layers whose kind is None.
    for (std::int32_t i = sea.first; i < sea.end; ++i)
        add_layer_rows(rows, run.earth_pressure.passive_results[i].p_h[0],
                       run.earth_pressure.passive_results[i].p_h[1], run.earth_pressure.sea_rows[i].thickness,
                       source, number);
    rows.push_back(total_row(jyu.total_force, jyu.total_moment));
    write_form(report, form_name("JD_SUI_%d.PFM", c).c_str(), rows, kWidths, 1);
}

void write_passive_vertical_table(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    const ForceTable ent = read_dat_ent_passive(c);
    if (ent.count == 0) return;
    PieceSource source(ent, kPassiveVerticalTables.of_case(c));
    Rows rows = header_rows(kPassiveVerticalHeads);
    int number = 0;
    const RowRange sea = sea_layer_rows(run);
    for (std::int32_t i = sea.first; i < sea.end; ++i) {
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        if (layer_pieces(p.p_v[0], p.p_v[1]) == LayerPieces::None) continue;
        if (!(run.earth_pressure.sea_rows[i].phi_rad > 0.0)) {
            number += 2;
            continue;
        }
        add_layer_rows(rows, p.p_v[0], p.p_v[1], run.earth_pressure.sea_rows[i].thickness, source, number);
    }
    // The moment cell of the total is printed as 0.000 whatever the file holds.
    rows.push_back(total_row(ent.total_force, 0.0));
    write_form(report, form_name("JD_EN_%d.PFM", c).c_str(), rows, kWidths, 1);
}

// The residual water from the R.W.L. row or the ground surface, whichever is lower, down to the base.
void write_water_table(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    const ForceTable sui = read_dat_sui(c);
    // A total of at most 0.00001, or a NaN, writes no water form.
    if (!(sui.total_force > 0.00001)) return;
    PieceSource source(sui, kResidualWaterTables.of_case(c));
    Rows rows = header_rows(kWaterHeads);
    const std::int32_t first = land_layer_rows(run).first;
    // Clamping keeps a stray R.W.L. row index inside land_rows.
    const std::int32_t water = std::clamp(run.earth_pressure.rwl_row, 0, kLayerRows - 1);
    const std::int32_t layer =
        run.earth_pressure.land_rows[first].top < run.earth_pressure.land_rows[water].top ? first : water;
    const ActiveResultRow& a = run.earth_pressure.active_results[layer];
    const LayerPieces kind = layer_pieces(a.p_water[0], a.p_water[1]);
    int number = 0;
    if (kind == LayerPieces::None) {
        // Neither end of the layer carries residual water while the table does: its pieces are listed as
        // the earth-pressure engine split them.
        for (std::int32_t k = 0; k < sui.count; ++k) {
            const ForcePiece& p = source.take();
            // The file's own piece kind chooses the format here: kind 0 is printed as a triangle,
            // each piece with its own height.
            rows.push_back(piece_row(++number, p, p.height, p.kind == 0, false));
        }
    } else {
        // Triangular pieces come first, and one rectangular piece always follows them. A plain
        // Rectangle layer gives just that one piece.
        if (kind != LayerPieces::Rectangle) {
            for (int k = 0; k < layer_piece_count(kind); ++k) {
                const ForcePiece& p = source.take();
                rows.push_back(piece_row(++number, p, p.height, true, false));
            }
        }
        const ForcePiece& p = source.take();
        rows.push_back(piece_row(++number, p, p.height, false, false));
    }
    rows.push_back(total_row(sui.total_force, sui.total_moment));
    write_form(report, form_name("SD_ZAN_%d.PFM", c).c_str(), rows, kWidths, 1);
}

void write_dynamic_water_table(std::FILE* report) {
    const double force = design.dyn_water[kDynWaterForce];
    // The arm is measured from the quay origin's y. For example, an elevation of 5.5 and an origin
    // of 1.0 give an arm of 4.5, so a force of 10 gives a moment of 45.000.
    const double arm = design.dyn_water[kDynWaterElevation] - design.quay_ref.origin[kQuayOriginY];
    const double moment = round_to_unit(arm * force, 0.001, 0);
    Rows rows = {
        {"2,@,@,@", "動水圧合力,@,@,@", "0000,@,@,@"},
        {"2,@,@,@", ",@,@,@", "0000,@,@,@"},
        {"2,@,@,@", "《動水圧》,@,@,@", "0100,@,@,@"},
        {"3,3,3,3", "番号,水平力,作用高,モーメント", "1011,1011,1011,1011"},
        {"3,3,3,3", ",(kN/m),(m),(kN･m/m)", "1110,1110,1110,1110"},
        {"1,1,1,1", form_text("%d ,%10.3lf ,%7.3lf ,%10.3lf ", 1, force, arm, moment), "1111,1111,1111,1111"},
        {"3,1,1,1", form_text("合計,%10.3lf ,,%10.3lf ", force, moment), "1111,1111,1111,1111"}};
    // Four columns, with no calculation column; a single force row and its total.
    write_form(report, "DOUSUI.PFM", rows, {6, 12, 10, 12}, 1);
}

// A comma would split the name's cell: it is written full-width.
std::string force_name(const char* name) {
    std::string out;
    for (const char* p = name; *p; ++p) {
        // Other bytes are copied one by one, so multibyte characters pass through unchanged;
        // "crane, rail" becomes "crane，rail".
        if (*p == ',')
            out += "，";
        else
            out += *p;
    }
    return out;
}

// A moment as its row shows it, so that the total adds up to the printed rows; a tie of the fourth decimal
// goes the way the row's own format takes it, not to the even neighbour.
double printed_moment(double moment) {
    // For example, two moments of 0.3334 print as 0.333 each. Their raw sum 0.6668 would print as
    // 0.667, but the sum of printed values, 0.666, matches the rows.
    return std::strtod(form_text("%.3lf", moment).c_str(), nullptr);
}

void write_other_force_tables(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    // The force count is clamped to the row capacity, so a bad count cannot index past ext_force.
    const std::int32_t n = std::clamp(design.force_cnt[c], 0, kForceRowCapacity);
    if (n == 0) return;
    // The horizontal form comes first (SONOTA_1/2), then the vertical form (SONOTA_3/4), each
    // using its own arm and moment.
    for (int vertical = 0; vertical < 2; ++vertical) {
        Rows rows = header_rows(vertical ? kOtherVerticalHeads : kOtherHeads);
        double force_sum = 0.0, moment_sum = 0.0;
        for (std::int32_t k = 0; k < n; ++k) {
            const ExternalForceRow& f = design.ext_force[c][k];
            const OtherForceRow& o = run.earth_pressure.other_forces[k];
            const double force = vertical ? f.v : f.h;
            const double arm = vertical ? o.x_arm : o.y_arm;
            const double moment = vertical ? o.v_moment : o.h_moment;
            rows.push_back({"1,2,1,1,1",
                            form_text("%d , %-22s,%10.3lf ,%7.3lf ,%10.3lf ", k + 1,
                                      force_name(f.name.c_str()).c_str(), force, arm, moment),
                            "1111,1111,1111,1111,1111"});
            // Forces are summed unrounded, while moments are summed as printed.
            force_sum += force;
            moment_sum += printed_moment(moment);
        }
        rows.push_back(total_row(force_sum, moment_sum));
        const char* name = vertical ? (c == 0 ? "SONOTA_3.PFM" : "SONOTA_4.PFM")
                                    : (c == 0 ? "SONOTA_1.PFM" : "SONOTA_2.PFM");
        write_form(report, name, rows, kWidths, 1);
    }
}

}  // namespace

void write_force_tables(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    // Each table writes its "$R" line and form name into the report as it goes, so this call order
    // is the order of the forms in the report.
    write_active_table(run, report, c);
    write_active_vertical_table(run, report, c);
    write_passive_table(run, report, c);
    write_passive_vertical_table(run, report, c);
    write_water_table(run, report, c);
    if (c == 1) write_dynamic_water_table(report);
    // The two fixed template forms are listed only when BackfillVerticalOption is 0.
    if (design.cst_value.BackfillVerticalOption == 0) {
        pdt_template(report, 0, "M_FTYA_A.PFM");
        pdt_template(report, 0, "M_FTYA_B.PFM");
    }
    write_other_force_tables(run, report, c);
}

}  // namespace kova::engine
