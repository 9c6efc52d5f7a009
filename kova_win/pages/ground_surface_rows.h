#pragma once
// The working rows of the ground-surface page: the ground points, embankment layers and surcharge
// strips as its three grids hold them between the page's show and store. The section view draws the
// ground line from the ground points while the arbitrary surface is chosen.

#include <array>
#include <functional>
#include <string>

#include "kova_win/design/design_data.h"

namespace kova {

struct GroundPointRow {
    int number = 0;
    double x = 0;
    double y = 0;
};

struct EmbankmentRow {
    int number = 0;
    double top = 0;
    double gamma = 0;      // in air
    double gamma_sub = 0;  // under water
};

struct SurchargeRow {
    int number = 0;
    double xmin = 0;
    double xmax = 0;
    double normal = 0;
    double seismic = 0;
};

// The grids' capacities less their header rows.
inline constexpr int kGroundPointRows = kGroundPointCapacity;
inline constexpr int kEmbankmentRows = kEmbankmentCapacity;
inline constexpr int kSurchargeRows = kLoadStripCapacity;

struct GroundSurfaceRows {
    std::array<GroundPointRow, kGroundPointRows> kj_row{};
    int kj_cnt = 0;
    std::array<EmbankmentRow, kEmbankmentRows> tj_row{};
    int tj_cnt = 0;
    std::array<SurchargeRow, kSurchargeRows> jk_row{};
    int jk_cnt = 0;
};

// From the design: every ground point, numbered from 1; the layers with a unit weight and the strips
// with a load greater than 0, numbered in their order (the design's counts of those are not asked).
void LoadGroundSurfaceRows(const DesignData& d, GroundSurfaceRows& rows);
// Into the design: the ground points and layers as they stand, zeros after them; the strips without
// a load greater than 0 are dropped with their range.
void StoreGroundSurfaceRows(const GroundSurfaceRows& rows, DesignData& d);

// The patterns of each grid's value columns, from column 1 on.
inline constexpr std::array<const char*, 2> kGroundPointPatterns = {"##0.000", "##0.000"};
inline constexpr std::array<const char*, 3> kEmbankmentPatterns = {"##0.00", "##0.000", "##0.000"};
inline constexpr std::array<const char*, 4> kSurchargePatterns = {"##0.000", "##0.00", "##0.00", "##0.00"};

// The tab-separated text of a grid row: the number, then the row's values in the grid's patterns.
std::string GroundPointRowText(const GroundPointRow& row);
std::string EmbankmentRowText(const EmbankmentRow& row);
std::string SurchargeRowText(const SurchargeRow& row);

// Reads a grid back after an edit: the count becomes `last_used` (the grid's last data row holding
// text, data rows from 1) and working row r takes cell(r + 1, column) for columns 1 on. The rows keep
// their numbers.
using GridCell = std::function<double(int row, int column)>;
void ReadGroundPointRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows);
void ReadEmbankmentRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows);
void ReadSurchargeRows(int last_used, const GridCell& cell, GroundSurfaceRows& rows);

}  // namespace kova
