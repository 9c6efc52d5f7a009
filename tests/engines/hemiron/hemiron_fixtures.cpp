/*
 * Builds the hemiron tests' designs with the design kit and loads them into the engine as a run
 * does. read_design writes the calculation files into a fresh folder, clears the engine's global
 * design, makes that folder current and runs the readers. start_run pairs it with a fresh
 * HemironRun whose liquefaction work is allocated again. The design helpers only fill a
 * DesignData, which nothing reads until it is passed to start_run, so a test may change it before
 * starting.
 */
#include "tests/engines/hemiron/hemiron_fixtures.h"

#include <string>

#include "design_record/design_items.h"
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/hemiron/earth_pressure_run.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"
#include "tests/engine_kit/calc_files_kit.h"

using namespace kova::engine;

namespace hemiron_test {

void read_design(DesignData& d) {
    kova::test::EngineFolder folder;
    kova::test::write_calc_files(d, folder.path());
    if (::testing::Test::HasFatalFailure()) return;  // the writer refused the design: nothing to read
    // A fresh process starts from zero, whatever the last test left.
    design = DesignRecord{};
    // The readers open their files by name in the current folder, so they must run while here is
    // alive, inside this function.
    kova::test::CurrentFolder here(folder);
    read_condition_files();
    read_block_file();
    // Runs after both readers, on what they have filled, and stores the origin in the design's
    // quay reference.
    find_improved_ground_origin(design.quay_ref.origin);
    // Not stamped with the clock: the design keeps its date and time, as the tests state them.
}

HemironTest::HemironTest() {
    // Allocated at construction too, so a test that never calls start_run still has land and sea
    // liquefaction work to write into.
    allocate_liquefaction_work(run);
}

void HemironTest::start_run(DesignData& d) {
    // The run is cleared before the design is read, and a fresh run needs its liquefaction work
    // allocated again, as the constructor does.
    run = HemironRun{};
    allocate_liquefaction_work(run);
    read_design(d);
}

void HemironTest::reset_all() {
    auto d = kova::test::blank_design();
    for (kova::ActionPointList& side : d->action_pt) side.count = 1;  // no soil layer on either side
    start_run(*d);
}

void HemironTest::soil_profile_steps() {
    // The layers are prepared before the profile is built from them; tests call this after
    // start_run and before any case step.
    prepare_soil_layers(run);
    build_soil_profile(run);
}

SoilLayerProps sand_layer(double top, double gamma, double gamma_sub, double phi) {
    // Kind 0 marks sand; clay_layer passes 1 with a fixed 25-degree angle in the place of phi
    // here.
    return kova::test::layer(top, 0.0, gamma, gamma_sub, 0, phi, 99.0, 9.0);
}

SoilLayerProps clay_layer(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad) {
    return kova::test::layer(top, 0.0, gamma, gamma_sub, 1, 25.0, cohesion, cohesion_grad);
}

std::unique_ptr<DesignData> earth_pressure_design() {
    auto d = kova::test::blank_design();
    d->cst_value.WallFrictionAngle = 15.0;
    // Labels 1 to kBlockSlots, one for each slot, whether or not a block is placed in it.
    for (int s = 0; s < kova::kBlockSlots; ++s) d->blk_label[s] = s + 1;
    return d;
}

void improved_rectangle(DesignData& d, int slot, double x, double y, double width, double height) {
    kova::test::rectangle(d, slot, kova::kBlockImprovedRectangle, "", x, y, width, height, 0.0, 0.0, 0.0);
}

void improved_polygon(DesignData& d, int slot, double x, double y, const std::vector<double>& dx,
                      const std::vector<double>& dy) {
    kova::test::polygon(d, slot, kova::kBlockImprovedPolygon, "", x, y, dx, dy, 0.0, 0.0, 0.0);
}

void rectangle_block(DesignData& d, int slot, double x, double y, double width, double height, double wet,
                     double submerged, double saturated) {
    // The name is kept in a local string so its c_str stays valid for the whole call.
    const std::string name = "WALL" + std::to_string(slot);
    kova::test::rectangle(d, slot, kova::kBlockRectangle, name.c_str(), x, y, width, height, wet, submerged,
                          saturated);
}

std::unique_ptr<DesignData> straight_ground() {
    auto d = earth_pressure_design();
    // The order is H.W.L., L.W.L., R.W.L.: 2.0, 0.0, 1.0.
    d->tide_level = {2.0, 0.0, 1.0};
    d->water_gamma = 10.1;
    // The cohesion datum is the top of the land clay layer, -12.
    d->coh_datum = -12.0;
    kova::test::soil_layers(*d, kova::kActiveSide,
                            {sand_layer(3.0, 18.0, 10.0, 30.0), sand_layer(-5.0, 19.0, 10.0, 35.0),
                             clay_layer(-12.0, 17.0, 7.0, 20.0, 2.0)});
    kova::test::soil_layers(*d, kova::kPassiveSide,
                            {sand_layer(-8.0, 18.0, 9.0, 30.0), clay_layer(-14.0, 16.0, 6.0, 30.0, 1.0)});
    improved_rectangle(*d, 0, 0.0, -20.0, 12.0, 12.0);
    return d;
}

std::unique_ptr<DesignData> arbitrary_ground() {
    auto d = earth_pressure_design();
    d->seismic_sw = 2;
    d->tide_level = {0.0, 0.0, 1.0};
    d->water_gamma = 10.1;
    d->seismic_opt[kova::kClayZoneMethod] = 1;
    d->grd_arb = 1;
    d->grd_cnt = 3;
    const double gx[3] = {10.0, 20.0, 30.0}, gy[3] = {2.0, 4.0, 4.0};
    // Ground points are numbered 1 to 3 in the order of their x.
    for (int k = 0; k < 3; ++k) d->grd_no[k] = k + 1, d->grd_x[k] = gx[k], d->grd_y[k] = gy[k];
    d->emb_layer[0] = {5.0, 17.0, 9.0};
    d->emb_layer[1] = {3.5, 16.0, 8.0};
    d->load_strip[0] = {15.0, 25.0, 10.0, 5.0};
    d->load_strip[1] = {28.0, 40.0, 20.0, 0.0};
    SoilLayerProps liquefied = sand_layer(2.0, 18.0, 10.0, 30.0);
    // The top land layer is the liquefied one; its mud unit weight 17 is read back from land work
    // row 3 in the liquefaction tests.
    liquefied.liquefied = 1;
    liquefied.mud_gamma = 17.0;
    kova::test::soil_layers(*d, kova::kActiveSide, {liquefied, sand_layer(-6.0, 19.0, 10.0, 35.0)});
    kova::test::soil_layers(*d, kova::kPassiveSide, {sand_layer(-6.0, 18.0, 9.0, 30.0)});
    // The offsets give the corners (5, -15), (15, -16), (15, -12) and (5, -12).
    improved_polygon(*d, 0, 5.0, -15.0, {0.0, 10.0, 10.0, 0.0}, {0.0, -1.0, 3.0, 3.0});
    return d;
}

}  // namespace hemiron_test
