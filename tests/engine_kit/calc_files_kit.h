#pragma once
// The one way engine tests make "KOVAJKN.CAL", "KOVABLK.CAL" and "DUZ_DAT.CST": a design is filled in
// memory (kova::DesignData, texts in UTF-8) and written by the windowed program's own writers, exactly
// as a calculation run writes them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/engine_kit/engine_kit.h"

namespace kova::test {

// A design with the windowed program's defaults of a new design, the title "untitled".
std::unique_ptr<DesignData> new_design();
// A design of zeros: every number 0, the title "untitled", every block slot empty (label 0); for tests
// that state every value they rely on.
std::unique_ptr<DesignData> blank_design();

// A rectangular block of type 1 or 7: width and height in x[0], y[0], the absolute corners from the
// lower left clockwise in 10 to 13.
void rectangle(DesignData& d, int slot, int type, const char* name, double x, double y, double width,
               double height, double wet = 18, double submerged = 10, double saturated = 20);
// A polygon block of type 0 or 6, its vertices relative to (ox, oy).
void polygon(DesignData& d, int slot, int type, const char* name, double ox, double oy,
             const std::vector<double>& x, const std::vector<double>& y, double wet = 18,
             double submerged = 10, double saturated = 20);

// A layer with every property but liquefaction given, its bottom and its kind (1 cohesive) included.
SoilLayerProps layer(double top, double bottom, double gamma, double gamma_sub, int clay, double phi,
                     double cohesion, double cohesion_grad);
SoilLayerProps sand(double top, double gamma, double gamma_sub, double phi);
SoilLayerProps clay(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad);

// What the quays of the chain tests share: an improved body 12 m wide from -20 to -8 (the seabed), the
// tide levels 2.0, 0.0 and 1.0, the cohesion datum -12, an 80 % improvement, a design seismic coefficient
// of 0.15, a sand bearing layer and custom data every engine accepts. Blocks, ground, cases and checks
// are the test's own.
void quay_basics(DesignData& d);
// quay_basics on a new design, with a wall block 8 m wide and 10 m high (22 and 12 kN/m3) on the improved
// rectangle (18 and 8 kN/m3), labelled 1 and 2.
std::unique_ptr<DesignData> quay_design();

// Whether the calculation pair is written with the run command's refusals, or as the work pair is
// written, without them: a design the run refuses can still reach an engine in an edited file.
enum class Refusals { as_the_run, none };

// Writes "DUZ_DAT.CST" from the design's custom data, then the calculation pair, into folder. A design
// the writer refuses fails the test.
void write_calc_files(DesignData& d, const std::filesystem::path& folder,
                      Refusals refusals = Refusals::as_the_run);

// The eight engines of a calculation run, in the order the run starts them.
const std::vector<std::string>& run_order();

// Writes the design's calculation files into folder and runs the engines there one after the other, as
// a calculation run does, with the options given and every box shown on the output: each must end with
// exit code 0 (the chain stops at the first that does not) and show no box.
void run_chain(DesignData& d, const EngineFolder& folder,
               const std::vector<std::string>& engines = run_order(), RunOptions options = {});

// The engines' copy of the design (engine_design_data.h, engine_block_data.h) as a design of the
// windowed program, for tests that state their designs in the engines' terms.
std::unique_ptr<DesignData> design_from_engine_data();

}  // namespace kova::test
