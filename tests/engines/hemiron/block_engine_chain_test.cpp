// The block engine and the earth-pressure engine run one after the other on the same calculation files,
// as a calculation run starts them: designs of every improvement shape, with the normal case alone and
// with both cases. The earth-pressure engine must end with exit code 0, keep the block engine's slots
// of the resultants, and hand on force tables whose totals are the resultant slots of their kind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "design_record/design_items.h"
#include "engines/common/resultants_file.h"
#include "engines/hemiron/force_table.h"
#include "engines/hemiron/hemiron_state.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engines/hemiron/hemiron_fixtures.h"

using namespace kova::engine;

namespace {
using namespace hemiron_test;
using namespace kova::test;

// Runs the block engine and then the earth-pressure engine over one calculation folder, then
// checks the force tables the second engine writes against the resultant records in CAL_ANS.DAT.
// read_table copies a fixed-size table file into ForceTableFile. force_sum and moment_sum re-add
// its first count pieces so the stored totals can be compared with them. chain_design builds one
// design for each Chain parameter. The test keeps the block engine's CAL_ANS.DAT before the second
// run, and the file must grow from 632 to 5040 bytes with its first 128 bytes unchanged.
struct ForceTableFile {
    ForcePiece pieces[kForcePieceRows];
    double total_force = 0, total_moment = 0;
    // count starts at -1, so a table that fails the size check yields no pieces in force_sum or
    // moment_sum, whose loops run only while i < count.
    std::int32_t count = -1;
};

// Reads the whole file; on a wrong size it records a test failure and returns the default table
// with count -1. The pieces fill the start, then the two totals sit at bytes 3200 and 3208 and
// count at 3216, each copied raw in host byte order.
ForceTableFile read_table(const EngineFolder& folder, const std::string& name) {
    const std::string b = folder.read(name);
    ForceTableFile t;
    EXPECT_EQ(b.size(), kForceTableSize) << name;
    if (b.size() != kForceTableSize) return t;
    std::memcpy(t.pieces, b.data(), sizeof t.pieces);
    std::memcpy(&t.total_force, b.data() + 3200, 8);
    std::memcpy(&t.total_moment, b.data() + 3208, 8);
    std::memcpy(&t.count, b.data() + 3216, 4);
    return t;
}

// Only the first count rows are summed, so any rows after them are ignored, and a count of 0 or -1
// gives 0.
double force_sum(const ForceTableFile& t) {
    double s = 0;
    for (int i = 0; i < t.count; ++i) s += t.pieces[i].force;
    return s;
}
double moment_sum(const ForceTableFile& t) {
    double s = 0;
    for (int i = 0; i < t.count; ++i) s += t.pieces[i].moment;
    return s;
}

// seismic_sw 0 runs the normal case only, and a nonzero value runs both cases, as the test names
// show; arbitrary_ground picks which ground builder chain_design uses.
struct Chain {
    std::int32_t improve_type;
    std::int32_t seismic_sw;
    bool arbitrary_ground;
};

// A wall block on the improved body; the wall and grid shapes with their improvement pattern.
std::unique_ptr<DesignData> chain_design(const Chain& c) {
    std::unique_ptr<DesignData> d;
    // Each ground gets its own block placement; only straight ground adds a surface load and a
    // liquefied second active-side layer with a mud unit weight.
    if (c.arbitrary_ground) {
        d = arbitrary_ground();
        rectangle_block(*d, 1, 5.0, -6.0, 8.0, 9.0, 22.0, 12.0, 22.0);
    } else {
        d = straight_ground();
        rectangle_block(*d, 1, 0.0, -8.0, 8.0, 10.0, 22.0, 12.0, 22.0);
        d->surf_load = {10.0, 5.0};
        d->soil_layer[kova::kActiveSide][1].liquefied = 1;
        d->soil_layer[kova::kActiveSide][1].mud_gamma = 18.0;
    }
    d->soil_layer[kova::kPassiveSide][0].liquefied = 1;
    kova::VertexLayout& body = d->wall_blk[0].vtx;
    body.unit_weight[kWetUnitWeight] = body.unit_weight[kSaturatedUnitWeight] = 18.0;
    body.unit_weight[kSubmergedUnitWeight] = 8.0;
    d->improve_type = c.improve_type;
    d->seismic_sw = c.seismic_sw;
    d->seismic_coef.design_ep = 0.15;
    d->seismic_coef.design_inertia = 0.15;
    d->seismic_coef.apparent = 0.2;
    d->seismic_opt[kova::kApparentSeismicMethod] = 1;
    d->liquefy_coef = 0.3;
    d->seabed_load = {2.0, 1.0};
    d->cst_value.ClayCollapseAngle = {45.0, 45.0};
    d->cst_value.ConsolidationCoefficient = 0.5;
    // With this option set, the checks below expect empty ENT tables and zero vertical active and
    // passive resultants.
    d->cst_value.BackfillVerticalOption = 1;
    d->body_dim[kova::kBodyDs] = 3.0;
    d->body_dim[kova::kBodyLs] = 1.0;
    d->body_dim[kova::kBodyBs] = 10.0;
    d->body_dim[kova::kBodyLl] = 3.0;
    d->body_dim[kova::kBodyBl1] = 2.0;
    d->dyn_water = {30.0, -2.0};
    d->tide_level[kHwl] = 1.5;
    // One external force per case; horizontal 3.0 or 6.0 and vertical 12.0 must come back as
    // other_h and other_v.
    d->force_cnt = {1, 1};
    d->ext_force[kNormalCase][0] = {"", 12.0, 3.0, 4.0, 2.0};
    d->ext_force[kSeismicCase][0] = {"", 12.0, 6.0, 4.0, 2.0};
    return d;
}

class BlockEngineChain : public ::testing::TestWithParam<Chain> {};

TEST_P(BlockEngineChain, ForceTablesAgreeWithTheResultants) {
    auto d = chain_design(GetParam());
    EngineFolder folder;
    write_calc_files(*d, folder.path());
    // The block engine has to run first, and its 632-byte CAL_ANS.DAT is kept as the baseline for
    // the slot checks.
    EngineRun blocks = run_engine(KOVA_TOMBARI_PROGRAM, folder, {});
    ASSERT_EQ(blocks.exit_code, 0) << blocks.err;
    const std::string first = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(first.size(), 632u);

    EngineRun earth = run_engine(KOVA_HEMIRON_PROGRAM, folder, {});
    ASSERT_EQ(earth.exit_code, 0) << earth.err;
    EXPECT_TRUE(earth.boxes.empty());
    const std::string cal = folder.read("CAL_ANS.DAT");
    // The first 128 bytes, which come before the two resultant records, must survive the second
    // engine unchanged.
    ASSERT_EQ(cal.size(), 5040u);
    EXPECT_EQ(cal.substr(0, 128), first.substr(0, 128));

    // Two records follow byte 128: index 0 is the normal case and index 1 the seismic case.
    ResultantRecord before[2], rec[2];
    std::memcpy(before, first.data() + 128, sizeof before);
    std::memcpy(rec, cal.data() + 128, sizeof rec);
    const bool seismic = GetParam().seismic_sw != 0;
    for (int c = 0; c < 2; ++c) {
        const ResultantRecord& b = before[c];
        const ResultantRecord& r = rec[c];
        // the block engine's slots stay
        for (auto slot : {&ResultantRecord::eff_weight, &ResultantRecord::eff_weight_body,
                          &ResultantRecord::eff_weight_unimproved, &ResultantRecord::inertia,
                          &ResultantRecord::inertia_moment, &ResultantRecord::hydrodynamic,
                          &ResultantRecord::hydrodynamic_moment, &ResultantRecord::eff_weight_moment,
                          &ResultantRecord::adhesion_active}) {
            // Exact equality is used because these slots must be left untouched, not recomputed.
            EXPECT_EQ(r.*slot, b.*slot) << c;
        }
        // With seismic_sw 0 the seismic record must match the block engine's byte for byte, and no
        // case-2 tables are read.
        if (c == 1 && !seismic) {
            EXPECT_EQ(std::memcmp(&r, &b, sizeof r), 0);  // the seismic record as the block engine left it
            continue;
        }
        // File names carry the case digit, e.g. case 0 reads DAT_SYU1.DAT and case 1 reads
        // DAT_SYU2.DAT; ENT1 and ENT2 are the active files and ENT3 and ENT4 the passive ones.
        const char digit = c == 0 ? '1' : '2';
        auto name = [&](const char* stem) { return std::string(stem) + digit + ".DAT"; };
        const ForceTableFile syu = read_table(folder, name("DAT_SYU"));
        const ForceTableFile jyu = read_table(folder, name("DAT_JYU"));
        const ForceTableFile sui = read_table(folder, name("DAT_SUI"));
        const ForceTableFile ent_a = read_table(folder, c == 0 ? "DAT_ENT1.DAT" : "DAT_ENT2.DAT");
        const ForceTableFile ent_p = read_table(folder, c == 0 ? "DAT_ENT3.DAT" : "DAT_ENT4.DAT");
        EXPECT_DOUBLE_EQ(syu.total_force, force_sum(syu));
        EXPECT_DOUBLE_EQ(syu.total_moment, moment_sum(syu));
        EXPECT_GT(syu.count, 0);
        // Totals must equal the record slots exactly, but only approximately equal the re-added
        // pieces, because a different summing order can change rounding.
        EXPECT_EQ(jyu.total_force, r.passive_h);
        EXPECT_EQ(jyu.total_moment, r.passive_h_moment);
        EXPECT_DOUBLE_EQ(jyu.total_force, force_sum(jyu));
        EXPECT_EQ(sui.total_force, r.residual_water);
        EXPECT_EQ(sui.total_moment, r.residual_water_moment);
        EXPECT_DOUBLE_EQ(sui.total_force, force_sum(sui));
        EXPECT_GT(r.residual_water, 0.0);
        // without the vertical component of the backfill
        EXPECT_EQ(ent_a.count, 0);
        EXPECT_EQ(ent_p.count, 0);
        EXPECT_EQ(r.active_v, 0.0);
        EXPECT_EQ(r.passive_v, 0.0);
        EXPECT_EQ(r.other_h, c == 0 ? 3.0 : 6.0);
        EXPECT_EQ(r.other_v, 12.0);
        // In the normal case active_h is the SYU total alone; in the seismic case it is DAT_EKI2's
        // total, which must equal the SYU total plus a positive EKI piece sum.
        if (c == 0) {
            EXPECT_EQ(syu.total_force, r.active_h);
            EXPECT_EQ(syu.total_moment, r.active_h_moment);
        } else {
            // the liquefied sea layers add their dynamic pieces to the active side
            const ForceTableFile eki = read_table(folder, "DAT_EKI2.DAT");
            EXPECT_EQ(eki.total_force, r.active_h);
            EXPECT_EQ(eki.total_moment, r.active_h_moment);
            EXPECT_DOUBLE_EQ(r.active_h, syu.total_force + force_sum(eki));
            EXPECT_GT(force_sum(eki), 0.0);
        }
    }
    // DAT_PRN2.DAT must exist exactly when the seismic case runs, and DMMATOME.PDT after every
    // run.
    EXPECT_EQ(folder.exists("DAT_PRN2.DAT"), seismic);
    EXPECT_TRUE(folder.exists("DMMATOME.PDT"));
}

// Eight cases: four improvement shapes, each run with seismic_sw 0 and 2; only tangent circles use
// arbitrary ground.
INSTANTIATE_TEST_SUITE_P(ImprovementShapes, BlockEngineChain,
                         ::testing::Values(
                             Chain{kova::kBlockForm, 0, false}, Chain{kova::kBlockForm, 2, false},
                             Chain{kova::kWallForm, 0, false}, Chain{kova::kWallForm, 2, false},
                             Chain{kova::kTangentCircles, 0, true}, Chain{kova::kTangentCircles, 2, true},
                             Chain{kova::kGridForm, 0, false}, Chain{kova::kGridForm, 2, false}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             // Names look like "Type<n>Normal" or "Type<n>BothCases", where n is
                             // the numeric improve_type.
                             return "Type" + std::to_string(info.param.improve_type) +
                                    (info.param.seismic_sw == 0 ? "Normal" : "BothCases");
                         });

}  // namespace
