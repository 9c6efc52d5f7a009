// Writes the calculation files of the designs that tools/figure_bench.sh and tools/figure_instructions.sh
// time the figure engines on, one folder each, as a calculation run writes them: SAMPLE1 and SAMPLE1 with
// 50 dimension points a side or a first tide level of 1e100 (the largest any reader takes) or 15 action
// points a side (1 m layers) or 14 thin layers a side with the water levels near their boundaries, the
// version-0 project of the tests, the design with every item filled (its texts and catalogue past the
// engines' rooms) and a wall-form quay with its pull-out check; the crowded designs, whose levels lie close
// to the water levels and to each other: SAMPLE1 with 5, 10 or 15 action points a side 0.1 m to 0.25 m
// apart around its water levels (with thin layers below them or without), with 15 land points near its
// water levels or with its water levels inside nine layers 0.05 m to 0.15 m thick, and SAMPLE3 with 14
// thin clay layers a side; the most crowded, 15 action points a side 0.05 m to 0.15 m apart on the block
// form, the wall form, cohesive ground and an L-shaped body: all within 1.3 m, or 14 of them at the top of
// the layer stack with the water levels in its top or its base layers, or at the top or the bottom of the
// drawn range (the water levels there too, or not), and SAMPLE2 with 10 of them about its water levels
// (every engine runs through these); and, to compare the figures of two builds, the other samples, the
// samples with their water levels moved (near one another, near a layer, far out, below zero, at the seabed)
// and the designs of the figure tests.
//   figure_bench_designs OUT_FOLDER PROGRAM_FOLDER
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kova_win/design/design_data.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "tests/design_kit/design_kit.h"
#include "tests/design_kit/figure_design_kit.h"
#include "tests/engines/fentola/figure_designs.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The line of the conditions file that holds the three tide levels, its first value replaced.
void first_tide_level(const fs::path& folder, const std::string& value) {
    std::istringstream in(read_file(folder / "KOVAJKN.CAL"));
    std::string out, line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 9) line = value + line.substr(line.find(','));
        out += line + "\r\n";
    }
    write_file(folder / "KOVAJKN.CAL", out);
}

// The side's action points at the levels given in hundredths of a metre (so that every level is a round
// value), from the top down, with layers of the given properties between them.
void side_points(kova::DesignData& d, std::size_t side, const std::vector<int>& hundredths,
                 const kova::SoilLayerProps& props) {
    std::vector<double> levels;
    for (const int h : hundredths) levels.push_back(h / 100.0);
    figure_kit::side_points(d, side, levels, props);
}

// Thicknesses of thin layers, 0.4 m to 1.4 m, in hundredths; a side starts at its own offset.
constexpr std::array<int, 14> kThinLayers = {110, 140, 40, 60, 120, 90, 140, 50, 130, 70, 100, 80, 40, 120};

// Thicknesses of thin clay layers, 0.4 m to 1.2 m, in hundredths: any 13 of them in a row add up to less
// than 10 m.
constexpr std::array<int, 14> kThinClayLayers = {40, 60, 90, 50, 70, 80, 40, 100, 60, 90, 50, 110, 70, 120};

// Where each side's action points around SAMPLE1's water levels start (0.55 m and 0.45 m above its
// H.W.L), in hundredths of a metre, and the steps of 0.1 m to 0.25 m down from there: 15 points reach
// 0.1 m and 0.4 m below its L.W.L, and some lie on a water level.
constexpr std::array<int, 2> kNearTidesTop = {235, 225};
constexpr std::array<std::array<int, 14>, 2> kNearTides = {{
    {15, 15, 25, 20, 10, 25, 10, 15, 20, 10, 20, 25, 15, 20},
    {25, 25, 10, 25, 15, 25, 25, 15, 20, 20, 10, 25, 10, 15},
}};

// `count` levels from `top` down, the one after the k-th a step steps[(k + offset) % steps.size()] lower.
std::vector<int> levels_down(int top, std::size_t count, std::span<const int> steps, std::size_t offset) {
    std::vector<int> out;
    for (std::size_t k = 0; k < count; ++k)
        out.push_back(k == 0 ? top : out.back() - steps[(k - 1 + offset) % steps.size()]);
    return out;
}

// The side's first and last action points in hundredths of a metre.
int top_of(const kova::DesignData& d, std::size_t side) {
    return static_cast<int>(std::lround(d.action_pt[side].y[0] * 100));
}
int bottom_of(const kova::DesignData& d, std::size_t side) {
    const kova::ActionPointList& a = d.action_pt[side];
    return static_cast<int>(std::lround(a.y[static_cast<std::size_t>(a.count - 1)] * 100));
}

// Steps of 0.05 m to 0.15 m, in hundredths: layers thinner than a level's text is tall on the figures,
// any 13 of them in a row 1.2 m to 1.3 m.
constexpr std::array<int, 14> kCrowdedSteps = {10, 5, 15, 10, 5, 10, 15, 5, 10, 15, 10, 5, 15, 10};

// `count` crowded levels from `top` down, or up to `bottom`, the steps taken from the side's own offset.
std::vector<int> crowded_down(int top, std::size_t count, std::size_t offset) {
    return levels_down(top, count, kCrowdedSteps, offset);
}
std::vector<int> crowded_up_to(int bottom, std::size_t count, std::size_t offset) {
    std::vector<int> out = levels_down(0, count, kCrowdedSteps, offset);
    const int shift = bottom - out.back();
    for (int& y : out) y += shift;
    return out;
}

std::vector<int> then(std::vector<int> first, const std::vector<int>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: figure_bench_designs OUT_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    const fs::path out = argv[1], program = argv[2];
    bool ok = true;
    const auto put = [&](const char* name, kova::DesignData* d) {
        if (d == nullptr || !figure_kit::write_calc(*d, out / name)) {
            std::cerr << name << ": the design could not be written\n";
            ok = false;
        }
    };

    auto s1 = figure_kit::sample(program, "SAMPLE1");
    put("SAMPLE1", s1.get());
    auto dims = figure_kit::sample(program, "SAMPLE1");
    if (dims != nullptr)
        for (int side = 0; side < 2; ++side) {
            dims->dim_cnt[side] = 50;
            for (int k = 0; k < 50; ++k) dims->dim_x[side][k] = 0.28 * k;
        }
    put("SAMPLE1_50_DIMENSIONS", dims.get());
    put("SAMPLE1_TIDE_1E100", s1.get());
    if (ok) first_tide_level(out / "SAMPLE1_TIDE_1E100", "1e100");

    // The version-0 project: the design past the rooms saved, its files made version 0, opened again.
    {
        auto d = kova::test::design_past_the_rooms();
        const fs::path folder = out / "VERSION0_PROJECT";
        fs::create_directories(folder);
        kova::RecordingPrompt prompt;
        int status = -1;
        kova::WriteDesignFiles(*d, (folder / "OLD").string(), 0, status, prompt);
        write_file(folder / "OLD.MSJ", kova::test::conditions_as_version_0(read_file(folder / "OLD.MSJ")));
        write_file(folder / "OLD.MBJ", kova::test::blocks_as_version_0(read_file(folder / "OLD.MBJ")));
        auto old = std::make_unique<kova::DesignData>();
        old->cst_value = d->cst_value;
        kova::ReadProjectFiles(*old, (folder / "OLD").string(), prompt);
        put("VERSION0_PROJECT", status == 0 && prompt.boxes.empty() ? old.get() : nullptr);
    }
    put("EVERY_ITEM_FILLED", kova::test::design_past_the_rooms().get());
    put("WALL_WITH_PULL_OUT_CHECK", kova::test::layered_quay("WALL", kova::kWallForm, 1).get());

    put("SAMPLE2", figure_kit::sample(program, "SAMPLE2").get());
    put("SAMPLE3", figure_kit::sample(program, "SAMPLE3").get());
    for (const int shape : kova::test::kEveryImprovementShape)
        put(("QUAY_SHAPE_" + std::to_string(shape)).c_str(), figure_test::quay_on_every_shape(shape).get());
    {
        auto d = figure_test::quay_on_every_shape(kova::kBlockForm);
        figure_test::other_block_types(*d, 3);
        put("QUAY_EVERY_BLOCK_TYPE", d.get());
        d = figure_test::quay_on_every_shape(kova::kBlockForm);
        d->tide_level = {0.5, 0.45, 0.48};
        put("QUAY_WATER_LEVELS_CLOSE", d.get());
        d = figure_test::quay_on_every_shape(kova::kBlockForm);
        d->wall_blk[2].vtx.x[3] = 32767;
        put("QUAY_VERTEX_FAR_OUT", d.get());
    }
    // SAMPLE1 with 15 action points a side, 1 m apart from each side's first: 14 layers of 1 m.
    if (auto d = figure_kit::sample(program, "SAMPLE1")) {
        for (int side = 0; side < 2; ++side) {
            kova::ActionPointList& a = d->action_pt[static_cast<std::size_t>(side)];
            const double top = a.y[0], x = a.x[0];
            const kova::SoilLayerProps props = d->soil_layer[static_cast<std::size_t>(side)][0];
            a.count = 15;
            for (std::size_t k = 0; k < 15; ++k) {
                a.x[k] = x;
                a.y[k] = top - static_cast<double>(k);
            }
            figure_kit::layers_between_points(*d, static_cast<std::size_t>(side), props);
        }
        put("SAMPLE1_15_ACTION_POINTS", d.get());
    }
    // SAMPLE1 with 14 thin layers a side, 0.4 m to 1.4 m thick, and its water levels 0.1 m to 0.3 m from
    // the land side's layer boundaries: level lines close together, bands a few millimetres wide.
    if (auto d = figure_kit::sample(program, "SAMPLE1")) {
        for (const std::size_t side : {kova::kPassiveSide, kova::kActiveSide})
            side_points(*d, side, levels_down(top_of(*d, side), 15, kThinLayers, 7 * (1 - side)),
                        d->soil_layer[side][0]);
        // The land side's boundaries from +3.0: +1.9, +0.5, +0.1, -0.5, -1.7, -2.6, -4.0, ...; the sample's
        // water levels +1.8, 0.0 and +0.6 lie 0.1 m from three of them.
        put("SAMPLE1_14_THIN_LAYERS", d.get());
    }
    // SAMPLE1 with N action points a side 0.1 m to 0.25 m apart from just above its H.W.L down, through its
    // water levels (N = 15 reaches below its L.W.L): the levels crowd the water levels' texts on both
    // sides. Below them, either one layer down to the sample's last point, or thin layers 0.4 m to 1.4 m
    // thick to the fifteenth point (a side holds no more; none left for N = 15): how the figures' cost
    // grows with N.
    for (const std::size_t n : {5, 10, 15})
        for (const bool thin : {false, true}) {
            if (thin && n == 15) continue;
            auto d = figure_kit::sample(program, "SAMPLE1");
            if (d == nullptr) break;
            for (const std::size_t side : {kova::kPassiveSide, kova::kActiveSide}) {
                std::vector<int> y = levels_down(kNearTidesTop[side], n, kNearTides[side], 0);
                const std::vector<int> below =
                    thin ? levels_down(y.back(), 16 - n, kThinLayers, 7 * (1 - side))
                         : std::vector<int>{y.back(), bottom_of(*d, side)};
                y.insert(y.end(), below.begin() + 1, below.end());
                if (y.size() > 15) y.resize(15);
                side_points(*d, side, y, d->soil_layer[side][0]);
            }
            put(("SAMPLE1_" + std::to_string(n) + "_POINTS_NEAR_TIDES" + (thin ? "_THIN_LAYERS" : ""))
                    .c_str(),
                d.get());
        }
    // SAMPLE1 with 15 land points, 0.05 m to 0.15 m from its water levels (four about each) between the
    // ground and its -4.0 and -20.0.
    if (auto d = figure_kit::sample(program, "SAMPLE1")) {
        side_points(*d, kova::kActiveSide,
                    {300, 195, 185, 175, 165, 75, 65, 55, 45, 15, 5, -5, -15, -400, -2000},
                    d->soil_layer[kova::kActiveSide][0]);
        put("SAMPLE1_15_LAND_POINTS_NEAR_TIDES", d.get());
    }
    // SAMPLE3 with 14 clay layers a side, 0.4 m to 1.2 m thick (the sea side's last top above the
    // improved body's base at -20.0, as the earth-pressure engine requires).
    if (auto d = figure_kit::sample(program, "SAMPLE3")) {
        for (const std::size_t side : {kova::kPassiveSide, kova::kActiveSide}) {
            kova::SoilLayerProps props = d->soil_layer[side][0];
            figure_kit::make_clay(props);
            side_points(*d, side, levels_down(top_of(*d, side), 15, kThinClayLayers, 7 * side), props);
        }
        put("SAMPLE3_14_THIN_CLAY_LAYERS", d.get());
    }
    // SAMPLE1 with nine land layers 0.05 m to 0.15 m thick from +2.4 to +1.3 below the ground and a last one
    // down to -4.0, and its water levels moved inside the nine (H.W.L +1.8, L.W.L +1.4, R.W.L +1.55): the
    // figures' texts of levels close together above the land side's lowest level.
    if (auto d = figure_kit::sample(program, "SAMPLE1")) {
        side_points(*d, kova::kActiveSide, {300, 240, 230, 215, 205, 190, 185, 170, 160, 145, 130, -400},
                    d->soil_layer[kova::kActiveSide][0]);
        d->tide_level = {1.8, 1.4, 1.55};
        put("SAMPLE1_TIDES_IN_9_THIN_LAYERS", d.get());
    }
    // The crowded designs whose levels lie 0.05 m to 0.15 m apart, on each of the samples' forms (SAMPLE1
    // block form, SAMPLE2 wall form, SAMPLE3 tangent circles on cohesive ground, where every layer is
    // made clay) and with SAMPLE1's body an L-shaped block: fifteen levels a side within 1.3 m; fourteen a
    // side at the top of the layer stack with the water levels inside its top layers or its base layers,
    // and one more down to -20.0; fifteen a side from the top of the drawn range down, the H.W.L at that
    // top; fourteen a side up to the bottom of the drawn range at -20.0 below the side's first (the water
    // levels inside them, or the sample's); and ten a side about SAMPLE2's water levels above five thick
    // layers.
    {
        const std::vector<int> sea_15 = crowded_down(235, 15, 0), land_15 = crowded_down(300, 15, 7);
        const std::vector<int> sea2_15 = crowded_down(230, 15, 3), land2_15 = crowded_down(300, 15, 10);
        const std::vector<int> sea3_15 = crowded_down(230, 15, 5), land3_15 = crowded_down(300, 15, 12);
        // 2.95 to 1.65 and 3.0 to 1.7: the water levels +2.93, +2.87, +2.78 lie in the top layers of both
        // sides, +1.87, +1.78, +1.72 in their base layers.
        const std::vector<int> sea_top = then(crowded_down(295, 14, 4), {-2000}),
                               land_top = then(crowded_down(300, 14, 0), {-2000});
        const std::array<double, 3> tides_at_top = {2.93, 2.78, 2.87}, tides_at_base = {1.87, 1.72, 1.78};
        // From +3.0, the top of the blocks: +2.83 and +2.62 lie inside the layers.
        const std::vector<int> sea_from_top = crowded_down(300, 15, 6),
                               land_from_top = crowded_down(300, 15, 0);
        const std::array<double, 3> tides_from_top = {3.0, 2.62, 2.83};
        // -18.75 to -20.0 and -18.7 to -20.0, the base of the blocks: -18.8, -19.33, -19.88 lie inside.
        const std::vector<int> sea_bottom = crowded_up_to(-2000, 14, 3),
                               land_bottom = then({300}, crowded_up_to(-2000, 14, 9));
        const std::vector<int> sea1_bottom = then({-1000}, sea_bottom),
                               sea2_bottom = then({-800}, sea_bottom);
        const std::array<double, 3> tides_at_bottom = {-18.8, -19.88, -19.33};
        const std::vector<int> sea_about = then(crowded_down(230, 10, 2), {-100, -400, -800, -1200, -1900}),
                               land_about = then(crowded_down(300, 10, 9), {-100, -500, -1000, -1500, -2000});
        const struct {
            const char* name;
            const char* sample;
            std::vector<int> sea, land;
            std::optional<std::array<double, 3>> tides;  // none: the sample's
            bool l_shaped = false;
        } crowded[] = {
            {"SAMPLE1_15_LAYERS_WITHIN_1_5M", "SAMPLE1", sea_15, land_15, {}},
            {"SAMPLE2_15_LAYERS_WITHIN_1_5M", "SAMPLE2", sea2_15, land2_15, {}},
            {"SAMPLE3_15_CLAY_LAYERS_WITHIN_1_5M", "SAMPLE3", sea3_15, land3_15, {}},
            {"SAMPLE1_LBLOCK_15_LAYERS_WITHIN_1_5M", "SAMPLE1", sea_15, land_15, {}, true},
            {"SAMPLE1_TIDES_AT_TOP_OF_THIN_LAYERS", "SAMPLE1", sea_top, land_top, tides_at_top},
            {"SAMPLE1_TIDES_AT_BASE_OF_THIN_LAYERS", "SAMPLE1", sea_top, land_top, tides_at_base},
            {"SAMPLE2_TIDES_AT_TOP_OF_THIN_LAYERS", "SAMPLE2", sea_top, land_top, tides_at_top},
            {"SAMPLE3_TIDES_AT_BASE_OF_THIN_CLAY_LAYERS", "SAMPLE3", sea_top, land_top, tides_at_base},
            {"SAMPLE1_LBLOCK_TIDES_AT_TOP_OF_THIN_LAYERS", "SAMPLE1", sea_top, land_top, tides_at_top, true},
            {"SAMPLE1_STACK_AT_FRAME_TOP", "SAMPLE1", sea_from_top, land_from_top, tides_from_top},
            {"SAMPLE3_STACK_AT_FRAME_TOP", "SAMPLE3", sea_from_top, land_from_top, tides_from_top},
            {"SAMPLE1_STACK_AT_FRAME_BOTTOM", "SAMPLE1", sea1_bottom, land_bottom, {}},
            {"SAMPLE1_TIDES_IN_STACK_AT_FRAME_BOTTOM", "SAMPLE1", sea1_bottom, land_bottom, tides_at_bottom},
            {"SAMPLE2_STACK_AT_FRAME_BOTTOM", "SAMPLE2", sea2_bottom, land_bottom, {}},
            {"SAMPLE2_10_THIN_LAYERS_ABOUT_TIDES", "SAMPLE2", sea_about, land_about, {}},
        };
        for (const auto& c : crowded) {
            auto d = figure_kit::sample(program, c.sample);
            if (d == nullptr) {
                put(c.name, nullptr);
                continue;
            }
            const bool clay = std::string_view(c.sample) == "SAMPLE3";
            for (const std::size_t side : {kova::kPassiveSide, kova::kActiveSide}) {
                kova::SoilLayerProps props = d->soil_layer[side][0];
                if (clay) figure_kit::make_clay(props);
                side_points(*d, side, side == kova::kPassiveSide ? c.sea : c.land, props);
            }
            if (c.tides) d->tide_level = *c.tides;
            if (c.l_shaped) figure_kit::l_shaped_body(*d);
            put(c.name, d.get());
        }
    }
    // The samples with their water levels moved: H.W.L, L.W.L and R.W.L.
    const struct {
        const char* sample;
        const char* name;
        std::array<double, 3> tides;
    } moved_water[] = {
        {"SAMPLE1", "SAMPLE1_LWL_RWL_CLOSE", {1.8, 0.5, 0.6}},
        {"SAMPLE1", "SAMPLE1_LWL_0_2", {1.8, 0.2, 0.6}},
        {"SAMPLE1", "SAMPLE1_HWL_1_6", {1.6, 0.0, 0.6}},
        {"SAMPLE3", "SAMPLE3_LWL_0_2", {1.8, 0.2, 0.6}},
        {"SAMPLE2", "SAMPLE2_WATER_FAR_OUT", {12.0, -30.0, 0.6}},
        {"SAMPLE2", "SAMPLE2_NEGATIVE_WATER", {-1.0, -2.0, -1.5}},
        {"SAMPLE2", "SAMPLE2_RAISED_HWL", {2.5, 0.0, 1.0}},
        {"SAMPLE1", "SAMPLE1_LWL_AT_SEABED", {1.8, -10.0, 0.6}},
        {"SAMPLE1", "SAMPLE1_LWL_ON_AN_ELEVATION", {1.8, -20.0, 0.6}},
    };
    for (const auto& m : moved_water)
        if (auto d = figure_kit::sample(program, m.sample)) {
            d->tide_level = m.tides;
            put(m.name, d.get());
        }
    if (auto d = figure_kit::sample(program, "SAMPLE1")) {
        d->tide_level[kova::kRwl] = -3.9;
        put("SAMPLE1_RWL_NEAR_A_LAYER", d.get());
        const double seabed = d->soil_layer[kova::kPassiveSide][0].top;
        d->tide_level = {seabed + 0.1, seabed - 0.3, seabed - 0.2};
        put("SAMPLE1_WATER_ABOUT_THE_SEABED", d.get());
    }
    return ok ? 0 : 1;
}
