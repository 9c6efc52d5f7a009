#pragma once
// Designs for the earth-pressure engine's tests, each described once as a design of the windowed program
// with the test design kit. The in-process tests start the engine on it as its run does, through the
// calculation files the windowed program writes and the engine's own readers; the program runs on the
// same files.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/common/resultants_file.h"
#include "engines/hemiron/hemiron_state.h"
#include "kova_win/design/design_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace hemiron_test {

using kova::DesignData;
using kova::test::failure_of;
using kova::test::FailureSeen;

// Radians per degree, to state an expected angle in degrees.
constexpr double kDeg = 3.141592653589793 / 180.0;

// Writes the calculation files of d into a fresh folder and reads them into the engine's design and
// blocks as its run does: the design data and blocks cleared, then filled by the engine's readers, and
// the origin of the improved ground found. The date and time stay those of the design.
void read_design(DesignData& d);

// The fixture of the in-process tests: the run they work on, fresh for each test.
class HemironTest : public ::testing::Test {
  protected:
    HemironTest();

    // A fresh run on the design read in by read_design.
    void start_run(DesignData& d);
    // The test design kit's blank design, with no soil layer on either side, started: for tests of
    // single routines, which then set the few values of the design data they use.
    void reset_all();
    // The engine's steps from the input checks to the work rows, without the resultants file.
    void soil_profile_steps();

    HemironRun run;
};

// Layers whose unused properties carry values the engine must ignore: sand with a cohesion (99, growing
// 9 per metre), clay with a friction angle (25 degrees).
SoilLayerProps sand_layer(double top, double gamma, double gamma_sub, double phi);
SoilLayerProps clay_layer(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad);

// The blank design with what every design here shares: a wall friction angle of 15 degrees, slot s
// labelled s + 1.
std::unique_ptr<DesignData> earth_pressure_design();

// An improved-soil rectangle or polygon (no unit weights) in the given slot.
void improved_rectangle(DesignData& d, int slot, double x, double y, double width, double height);
void improved_polygon(DesignData& d, int slot, double x, double y, const std::vector<double>& dx,
                      const std::vector<double>& dy);
// A rectangular wall block named "WALL<slot>" with its unit weights in air, submerged and saturated.
void rectangle_block(DesignData& d, int slot, double x, double y, double width, double height, double wet,
                     double submerged, double saturated);

// A straight ground surface: land layers 3.0 (sand), -5.0 (sand), -12.0 (clay); sea layers -8.0
// (sand), -14.0 (clay); H.W.L. 2.0, R.W.L. 1.0, L.W.L. 0.0; water 10.1 kN/m3; the cohesion datum -12;
// one improved rectangle from (0, -20), 12 wide and high, in slot 0; ClayZoneMethod 0.
std::unique_ptr<DesignData> straight_ground();

// An arbitrary ground surface: two embankment layers (tops 5.0 and 3.5) over the land layers 2.0
// (liquefied sand) and -6.0 (sand); ground points (10, 2), (20, 4), (30, 4); strips 15..25 (10, 5)
// and 28..40 (20, 0); sea layer -6.0; both cases; ClayZoneMethod 1; an improved polygon in slot 0 with
// its lowest points (5, -15) at the front and (15, -16) at the rear.
std::unique_ptr<DesignData> arbitrary_ground();

// A fresh folder as the current folder for the life of the object.
using kova::test::InFolder;

}  // namespace hemiron_test
