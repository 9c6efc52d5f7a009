#pragma once
// The designs of the block engine's runs, described through the test design kit: a blank design with what
// every run here shares, the test's own items, and labels given to the first slots; written into the
// folder by the windowed program's own writers.

#include <memory>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/engine_kit.h"

namespace tombari_test {

// The test design kit's blank design titled "untitled" with what every run here shares: the project
// "project", a full improvement, water of 10 kN/m3, safety factors 1.2 and 1.1, external forces named
// "force", no soil layer on either side but every layer 18 and 10 kN/m3, the rest pressure coefficient
// 0.5, a pull-out pitch of 1 and the vertical forces of the backfill and the passive side asked for.
std::unique_ptr<kova::DesignData> block_run_design();

// A further soil layer of one side (kPassiveSide, kActiveSide) from top to bottom, cohesive where clay
// is 1.
void add_layer(kova::DesignData& d, int side, double top, double bottom, int clay = 0, double cohesion = 0,
               double cohesion_grad = 0);

// Writes "DUZ_DAT.CST", "KOVAJKN.CAL" and "KOVABLK.CAL" of the design into the folder; labels[s] is the
// label of slot s (-1 past the list).
void put_calc_files(const kova::test::EngineFolder& folder, kova::DesignData& d,
                    const std::vector<int>& labels);

}  // namespace tombari_test
