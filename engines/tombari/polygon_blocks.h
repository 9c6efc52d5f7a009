#pragma once
// Weight and buoyancy of polygon blocks and improved-soil polygons (weighed piece by piece after the
// division of their outline) and of four-corner blocks (one rectangle with unit weights derived from
// the block's own weight and volume), per metre of wall, with their calculation sheets in the block
// report.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct TombariRun;

// Names the form in the print description, writes it as the note that no buoyancy acts on the block
// ("FRKNI_%02d.PFM" of the slot for a polygon), and sets the buoyancy of the slot to 0.
void write_no_buoyancy_form(TombariRun& run, int slot, std::FILE* pdt, const char* form_name);

// Weighs the n pieces of a divided polygon (pass 0 weight: selector 0 wet, else saturated unit weight;
// pass 1 buoyancy) into block_results of the slot and writes its sheet. Rounds base and height in place.
// A buoyancy pass without pieces writes the no-buoyancy note instead.
void write_triangle_tables(TombariRun& run, int slot, const double* cx, const double* cy, double* base,
                           double* height, const std::int32_t* shape, const std::int32_t* selector, int n,
                           int pass, std::FILE* pdt);

struct BlockLoadResult;

// The sheet's closing line of totals (load, its centroid and first moments) and the end of its table.
void write_sheet_totals(std::FILE* pdt, const BlockLoadResult& res);
// The load, centroid and moments of one piece of a sheet (fields 5 to 9 of its row).
void write_sheet_piece_values(std::FILE* pdt, double w, double x, double y, double mx, double my);

// Four-corner block of the slot; the no-buoyancy note when no buoyancy acts.
void compute_quad_block_loads(TombariRun& run, int slot, std::FILE* pdt, int pass);

}  // namespace kova::engine
