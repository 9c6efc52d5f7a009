#pragma once
// States and designs for the report engine's tests: an earth-pressure state set row by row for the
// sections written in-process, and whole designs whose calculation files the engines run on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/common/force_table_file.h"
#include "engines/seluvot/seluvot_state.h"
#include "kova_win/design/design_data.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace seluvot_test {

// The fixture of the in-process tests: the run they work on, fresh for each test (the run owns its
// figures, so one that a step left when it ended the run goes with it).
class SeluvotTest : public ::testing::Test {
  protected:
    SeluvotRun run;
};

// Design data zero and the run made fresh; the run stamp 26-03-07 09:05:03 and the title "untitled".
void reset_report_state(SeluvotRun& run);

// A layer row of each side of the run's earth-pressure state: top, thickness, friction angle in degrees
// (0 clay), unit weight in use, and the cohesion at the top and the bottom.
void land_row(SeluvotRun& run, int i, double top, double thickness, double phi_degrees, double gamma,
              double c_top = 0, double c_bottom = 0);
void sea_row(SeluvotRun& run, int i, double top, double thickness, double phi_degrees, double gamma,
             double c_top = 0, double c_bottom = 0);

// A force table in the current folder: the pieces given, the totals and the count of the pieces.
void put_force_table(const std::string& name, const std::vector<ForcePiece>& pieces, double total_force,
                     double total_moment);
// Empty force tables of every kind of the case, for a report whose tables are not under test.
void put_empty_force_tables(int load_case);

// The lines of code-page-932 text ended by CR LF, converted to UTF-8.
std::vector<std::string> utf8_lines(const std::string& bytes);
// What a writer puts into a stream, as UTF-8 lines.
template <class Write>
std::vector<std::string> written_lines(Write write) {
    return utf8_lines(kova::test::written(write));
}
// The lines of a file of the current folder, converted to UTF-8.
std::vector<std::string> report_lines(const std::string& name);

// A design the whole chain runs on: a wall block on an improved rectangle, sand over clay on the land
// side with a liquefied sand layer, sand over clay on the sea side.
std::unique_ptr<kova::DesignData> chain_design(int improve_type, int seismic_sw);

}  // namespace seluvot_test
