/*
 * Moves the ground-surface data between the design and the page's working rows, and between those
 * rows and grid text. LoadGroundSurfaceRows copies the design into the rows, keeping only layers
 * and strips with a positive value and renumbering them. The *RowText functions give each row's
 * grid text, and after a grid edit the Read* functions take the counts and values back from the
 * cells. StoreGroundSurfaceRows writes the rows back and zeroes the unused slots. Every count is
 * clamped to its capacity in both directions, so no count indexes past the arrays.
 */
#include "kova_win/pages/ground_surface_rows.h"

#include <algorithm>

#include "kova_win/forms/control_numbers.h"

namespace kova {
namespace {

// A negative count becomes 0, and a count above the capacity becomes the capacity: 25 with
// capacity 20 gives 20.
int within(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

template <std::size_t N>
std::string row_text(int number, const std::array<double, N>& values, const std::array<const char*, N>& patterns) {
    // The row number comes first, then each value after a tab in its column's pattern.
    std::string text = format_pattern(number, "#0");
    for (std::size_t k = 0; k < N; ++k) text += '\t' + format_field(values[k], patterns[k]);
    return text;
}

}  // namespace

void LoadGroundSurfaceRows(const DesignData& d, GroundSurfaceRows& rows) {
    // Clears the rows past the new count, so no values from an earlier design remain.
    rows.kj_row.fill({});
    rows.kj_cnt = within(d.grd_cnt, kGroundPointRows);
    for (int i = 0; i < rows.kj_cnt; ++i) rows.kj_row[i] = {i + 1, d.grd_x[i], d.grd_y[i]};

    rows.tj_row.fill({});
    rows.tj_cnt = 0;
    // Scans every slot rather than the design's count; empty slots close up, so weights in slots 0
    // and 2 give rows 1 and 2.
    for (int k = 0; k < kEmbankmentRows; ++k) {
        const auto& layer = d.emb_layer[k];
        if (layer[kEmbGamma] > 0 || layer[kEmbGammaSub] > 0) {
            rows.tj_row[rows.tj_cnt] = {rows.tj_cnt + 1, layer[kEmbTop], layer[kEmbGamma],
                                        layer[kEmbGammaSub]};
            ++rows.tj_cnt;
        }
    }

    rows.jk_row.fill({});
    rows.jk_cnt = 0;
    for (int k = 0; k < kSurchargeRows; ++k) {
        const auto& strip = d.load_strip[k];
        if (strip[kLoadNormal] > 0 || strip[kLoadSeismic] > 0) {
            rows.jk_row[rows.jk_cnt] = {rows.jk_cnt + 1, strip[kLoadXmin], strip[kLoadXmax],
                                        strip[kLoadNormal], strip[kLoadSeismic]};
            ++rows.jk_cnt;
        }
    }
}

void StoreGroundSurfaceRows(const GroundSurfaceRows& rows, DesignData& d) {
    const int points = within(rows.kj_cnt, kGroundPointRows);
    for (int i = 0; i < kGroundPointRows; ++i) {
        d.grd_x[i] = i < points ? rows.kj_row[i].x : 0;
        d.grd_y[i] = i < points ? rows.kj_row[i].y : 0;
    }
    d.grd_cnt = points;

    const int layers = within(rows.tj_cnt, kEmbankmentRows);
    for (int i = 0; i < kEmbankmentRows; ++i) {
        const EmbankmentRow& r = rows.tj_row[i];
        // Layers are stored even with zero weights, but the next load drops such a layer.
        d.emb_layer[i] =
            i < layers ? std::array<double, 3>{r.top, r.gamma, r.gamma_sub} : std::array<double, 3>{};
    }
    d.emb_cnt = layers;

    // Strips are packed to the front: rows with loads (0,0), (5,0), (0,2) give load_cnt 2 in slots
    // 0 and 1.
    d.load_cnt = 0;
    for (int i = 0; i < within(rows.jk_cnt, kSurchargeRows); ++i) {
        const SurchargeRow& r = rows.jk_row[i];
        if (r.normal > 0 || r.seismic > 0) d.load_strip[d.load_cnt++] = {r.xmin, r.xmax, r.normal, r.seismic};
    }
    // Zeroes the slots after the kept strips.
    for (int i = d.load_cnt; i < kSurchargeRows; ++i) d.load_strip[i] = {};
}

std::string GroundPointRowText(const GroundPointRow& r) {
    return row_text(r.number, std::array{r.x, r.y}, kGroundPointPatterns);
}

std::string EmbankmentRowText(const EmbankmentRow& r) {
    return row_text(r.number, std::array{r.top, r.gamma, r.gamma_sub}, kEmbankmentPatterns);
}

std::string SurchargeRowText(const SurchargeRow& r) {
    return row_text(r.number, std::array{r.xmin, r.xmax, r.normal, r.seismic}, kSurchargePatterns);
}

void ReadGroundPointRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows) {
    // Cell rows start at 1 because grid row 0 is the header; rows past the count keep their old
    // values, and the number fields are not touched.
    rows.kj_cnt = within(last_used, kGroundPointRows);
    for (int i = 0; i < rows.kj_cnt; ++i) {
        rows.kj_row[i].x = cell(i + 1, 1);
        rows.kj_row[i].y = cell(i + 1, 2);
    }
}

void ReadEmbankmentRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows) {
    rows.tj_cnt = within(last_used, kEmbankmentRows);
    for (int i = 0; i < rows.tj_cnt; ++i) {
        EmbankmentRow& r = rows.tj_row[i];
        r.top = cell(i + 1, 1);
        r.gamma = cell(i + 1, 2);
        r.gamma_sub = cell(i + 1, 3);
    }
}

void ReadSurchargeRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows) {
    rows.jk_cnt = within(last_used, kSurchargeRows);
    for (int i = 0; i < rows.jk_cnt; ++i) {
        SurchargeRow& r = rows.jk_row[i];
        r.xmin = cell(i + 1, 1);
        r.xmax = cell(i + 1, 2);
        r.normal = cell(i + 1, 3);
        r.seismic = cell(i + 1, 4);
    }
}

}  // namespace kova
