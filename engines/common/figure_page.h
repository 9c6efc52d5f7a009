#pragma once
// The page of the cross-section figures (division figures and check-condition figures): the frame and
// title band, the section laid quarter-turned on the portrait page, the text sizes, and the primitives
// that turn section points (metres) into drawing-file records.

#include <cstdint>
#include <string>

#include "report_records/drawing_file.h"
#include "report_records/drawing_records.h"

namespace kova::engine {

class FigureLabels;

// Page state of the figure being drawn; each figure starts from a fresh one.
struct FigurePage {
    // Extent of the section (m): start values that any point replaces.
    double xmin = 9999.9, xmax = -9999.9;
    double ymin = 9999.9, ymax = -9999.9;
    double s = 0.0;                 // page units per metre
    std::int32_t X0 = 0, Y0 = 0;    // page point of the section point (xmin, ymin)
    std::int32_t label_size = 70;   // block letters, elevations, water levels
    std::int32_t number_size = 50;  // piece numbers
    // Highest and lowest outline vertex elevation of all used blocks.
    double zt = -999.999, zb = 999.999;
    // Where the figure's labels are collected to keep clear of its lines; none: they stay as drawn.
    FigureLabels* labels = nullptr;

    // Page x of an elevation: higher lies at smaller page x.
    std::int32_t page_x(double elevation) const;
    // Page y of a section x: farther landward lies at smaller page y.
    std::int32_t page_y(double x) const;
};

// A computed page value truncated toward zero; values beyond the page's integer range are held at
// its ends, and a value that is not a number becomes 0.
std::int32_t page_trunc(double value);

// A figure whose section has no width or no height cannot be scaled: an "error" box that names the
// figure's drawing file, then exit code 1.
[[noreturn]] void fail_figure_extent(const char* figure_name);

// The frame of these figures, and where their texts must lie: inside the frame and beyond the title band,
// whose rule runs along page x kFigureTextRoom.x1.
inline constexpr PageBox kFigureFrame{100, 300, 4000, 6200};
inline constexpr PageBox kFigureTextRoom{400, kFigureFrame.y1, kFigureFrame.x2, kFigureFrame.y2};

// Name line, the fixed second line, the frame, the title rule, the title record and the title, whose
// anchor stands at (kFigureTitleX, kFigureTitleY) in the title band.
inline constexpr int kFigureTitleX = 325, kFigureTitleY = 6000;
void write_figure_head(DrawingFile& file, const char* name, const char* title);

// A text of these figures: square characters of the given size, at the angle 90, pen 2.
void put_figure_text(DrawingFile& file, int x, int y, int size, const char* text);

// Widens the page's extents with every outline point of every used block. Caisson points that become
// an extreme are kept rounded to 0.001 (the comparison uses the point as stored).
void widen_extent_by_blocks(FigurePage& page);

// Sets zt and zb from the outlines of all used blocks.
void find_blocks_extent(FigurePage& page);

// A line between two section points, of the given line type and weight 1.
void put_world_line(DrawingFile& file, const FigurePage& page, double x1, double y1, double x2, double y2,
                    int type);
// The anchor of a piece number's text centred on the section point in the number size.
struct PiecePoint {
    int x = 0, y = 0;
};
PiecePoint piece_number_anchor(const FigurePage& page, double x, double y, const std::string& text);
// The number centred on the section point in the number size.
void put_piece_number(DrawingFile& file, const FigurePage& page, double x, double y, int number);
// The water-level symbol pointing at the page point (px, py) from the side of the higher elevations: this
// many line records, reaching this far along page y either way.
inline constexpr int kWaterMarkLines = 6;
inline constexpr int kWaterMarkReach = 75;
void put_water_level_mark(DrawingFile& file, int px, int py);

}  // namespace kova::engine
