/*
 * Produces the division figures: a table indexed by t gives each its drawing name and title,
 * division_page sets the text sizes and finds the section's extent, and write_division_figure
 * refuses a zero extent before any file is touched. Drawing runs in a fixed order: head, scale,
 * water levels, block outlines, the block or shear division, both dimension chains, then the
 * elevation labels. Labels are gathered while drawing and written to the figure's output file
 * afterwards.
 */
#include "engines/fentola/division_figure.h"

#include "engines/common/figure_labels.h"
#include "engines/common/figure_page.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/fentola/block_division_figure.h"
#include "engines/fentola/dimension_chain.h"
#include "engines/fentola/division_levels.h"
#include "engines/fentola/division_outlines.h"
#include "engines/fentola/division_scale.h"

namespace kova::engine {

namespace {

struct FigureKind {
    const char* name;
    const char* title;
};

// Indexed directly by t, which must lie from 0 to 3.
constexpr FigureKind kFigures[kDivisionFigureCount] = {
    {"M_BLKDV.PZK", "《 ブ ロ ッ ク 分 割 図 》"},
    {"M_FRKDV.PZK", "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》"},
    {"M_SEN1DV.PZK", "《 せ ん 断 の 検 討 (常 時)  分 割 図 》"},
    {"M_SEN2DV.PZK", "《 せ ん 断 の 検 討 (地 震 時)  分 割 図 》"},
};

}  // namespace

const char* division_figure_name(int t) {
    return kFigures[t].name;
}

FigurePage division_page() {
    FigurePage page;
    page.label_size = 70;
    page.number_size = 50;
    find_division_extent(page);
    return page;
}

void draw_division_figure(DrawingFile& file, FigurePage& page, int t) {
    write_figure_head(file, kFigures[t].name, kFigures[t].title);
    // Sets s, X0 and Y0 before any drawing step receives the page.
    fit_division_scale(page);
    find_blocks_extent(page);
    draw_division_water_levels(file, page);
    draw_block_outlines(file, page, t);
    if (t == 0 || t == 1)
        draw_block_division(file, page, t);
    else
        draw_shear_division(file, page, t);
    draw_level_marks(file, page, 0);
    draw_level_marks(file, page, 1);
    draw_elevation_labels(file, page, t);
}

void write_division_figure(std::FILE* pdt, int t) {
    const char* name = kFigures[t].name;
    FigurePage page = division_page();
    // Checked before anything of the figure is written: a zero extent has no scale.
    if (!division_extent_usable(page)) fail_figure_extent(name);

    pdt_drawing(pdt, 1, name);
    WholeOutputFile out(name);
    FigureLabels labels;
    // page.labels points at this local collection, so the page must not keep it beyond this call.
    page.labels = &labels;
    DrawingFile file(labels.stream(), DrawingWriter::Division);
    draw_division_figure(file, page, t);
    labels.write(out.stream(), DrawingWriter::Division);
    out.close();
}

}  // namespace kova::engine
