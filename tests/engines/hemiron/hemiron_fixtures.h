#pragma once
// Designs for the earth-pressure engine's tests, set straight into the engine's design data, and the
// calculation files written from that data for runs of the program.

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/common/resultants_file.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace hemiron_test {

using kova::test::failure_of;
using kova::test::FailureSeen;

// The run the in-process tests work on.
extern HemironRun run;

// Design data and block data zero, a fresh run with its liquefaction records, as the engine starts it.
void reset_all();

SoilLayerProps sand(double top, double gamma, double gamma_sub, double phi);
SoilLayerProps clay(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad);

// An improved-soil rectangle (with its four corners) or polygon in the given slot.
void improved_rectangle(int slot, double x, double y, double width, double height);
// A rectangular wall block (type 1) with its unit weights in air, submerged and saturated.
void rectangle_block(int slot, double x, double y, double width, double height, double wet, double submerged,
                     double saturated);
void improved_polygon(int slot, double x, double y, const std::vector<double>& dx,
                      const std::vector<double>& dy);

// A straight ground surface: land layers 3.0 (sand), -5.0 (sand), -12.0 (clay); sea layers -8.0
// (sand), -14.0 (clay); R.W.L. 1.0, L.W.L. 0.0; one improved rectangle from (0, -20), 12 wide;
// ClayZoneMethod 0.
void straight_ground_design();

// An arbitrary ground surface: two embankment layers (tops 5.0 and 3.5) over the land layers 2.0
// (liquefied sand) and -6.0 (sand); ground points (10, 2), (20, 4), (30, 4); strips 15..25 (10, 5)
// and 28..40 (20, 0); sea layer -6.0; an improved polygon with its lowest points (5, -15) at the
// front and (15, -16) at the rear.
void arbitrary_ground_design();

// The engine's steps from the input checks to the work rows, without the resultants file.
void soil_profile_steps();

// The calculation files of the current design data into folder, written by the windowed program.
void put_calc_files(const kova::test::EngineFolder& folder);

// A fresh folder as the current folder for the life of the object.
using kova::test::InFolder;

}  // namespace hemiron_test
