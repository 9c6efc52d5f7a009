// Writes the calculation files of the designs that tools/figure_bench.sh times the figure engines on, one
// folder each, as a calculation run writes them: SAMPLE1 and SAMPLE1 with 50 dimension points a side or
// a first tide level of 1e100 (the largest any reader takes) or 15 action points a side (1 m layers) or 14
// thin layers a side with the water levels near their boundaries, the
// version-0 project of the tests, the design with every item filled (its texts and catalogue past the
// engines' rooms) and a wall-form quay with its pull-out check; and, to compare the figures of two builds,
// the other samples, the samples with their water levels moved (near one another, near a layer, far out,
// below zero, at the seabed) and the designs of the figure tests.
//   figure_bench_designs OUT_FOLDER PROGRAM_FOLDER
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "tests/design_kit/design_kit.h"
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

bool write_calc(kova::DesignData& d, const fs::path& folder) {
    fs::create_directories(folder);
    if (!kova::WriteCustomDataFile(folder / kova::kCustomDataFileName, d.cst_value)) return false;
    // as the run command writes the pair, in the folder it runs in
    d.app_path = folder.string();
    kova::RecordingPrompt prompt;
    int status = -1;
    kova::WriteDesignFiles(d, "CAL", 1, status, prompt);
    return status == 0;
}

std::unique_ptr<kova::DesignData> sample(const fs::path& program, const char* name) {
    auto d = kova::test::new_design();
    kova::RecordingPrompt prompt;
    kova::ReadProjectFiles(*d, (program / "samples" / name).string(), prompt);
    if (!prompt.boxes.empty()) return nullptr;
    return d;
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

// The side's layers between its consecutive action points (one fewer than the points), each with the
// properties given.
void layers_between_points(kova::DesignData& d, std::size_t side, const kova::SoilLayerProps& props) {
    const kova::ActionPointList& a = d.action_pt[side];
    for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(a.count); ++k) {
        kova::SoilLayerProps& layer = d.soil_layer[side][k];
        layer = props;
        layer.top = a.y[k];
        layer.bottom = a.y[k + 1];
    }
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
        if (d == nullptr || !write_calc(*d, out / name)) {
            std::cerr << name << ": the design could not be written\n";
            ok = false;
        }
    };

    auto s1 = sample(program, "SAMPLE1");
    put("SAMPLE1", s1.get());
    auto dims = sample(program, "SAMPLE1");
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

    put("SAMPLE2", sample(program, "SAMPLE2").get());
    put("SAMPLE3", sample(program, "SAMPLE3").get());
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
    if (auto d = sample(program, "SAMPLE1")) {
        for (int side = 0; side < 2; ++side) {
            kova::ActionPointList& a = d->action_pt[static_cast<std::size_t>(side)];
            const double top = a.y[0], x = a.x[0];
            const kova::SoilLayerProps props = d->soil_layer[static_cast<std::size_t>(side)][0];
            a.count = 15;
            for (std::size_t k = 0; k < 15; ++k) {
                a.x[k] = x;
                a.y[k] = top - static_cast<double>(k);
            }
            layers_between_points(*d, static_cast<std::size_t>(side), props);
        }
        put("SAMPLE1_15_ACTION_POINTS", d.get());
    }
    // SAMPLE1 with 14 thin layers a side, 0.4 m to 1.4 m thick, and its water levels 0.1 m to 0.3 m from
    // the land side's layer boundaries: level lines close together, bands a few millimetres wide.
    if (auto d = sample(program, "SAMPLE1")) {
        constexpr std::array<double, 14> thickness = {1.1, 1.4, 0.4, 0.6, 1.2, 0.9, 1.4,
                                                      0.5, 1.3, 0.7, 1.0, 0.8, 0.4, 1.2};
        for (int side = 0; side < 2; ++side) {
            kova::ActionPointList& a = d->action_pt[static_cast<std::size_t>(side)];
            const double x = a.x[0];
            const kova::SoilLayerProps props = d->soil_layer[static_cast<std::size_t>(side)][0];
            a.count = 15;
            for (std::size_t k = 0; k < 15; ++k) {
                a.x[k] = x;
                // in tenths of a metre, so that every boundary is a round value
                double tenths = std::round(a.y[0] * 10);
                for (std::size_t j = 0; j < k; ++j)
                    tenths -= std::round(thickness[(j + 7 * (1 - side)) % 14] * 10);
                if (k > 0) a.y[k] = tenths / 10;
            }
            layers_between_points(*d, static_cast<std::size_t>(side), props);
        }
        // The land side's boundaries from +3.0: +1.9, +0.5, +0.1, -0.5, -1.7, -2.6, -4.0, ...; the sample's
        // water levels +1.8, 0.0 and +0.6 lie 0.1 m from three of them.
        put("SAMPLE1_14_THIN_LAYERS", d.get());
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
        if (auto d = sample(program, m.sample)) {
            d->tide_level = m.tides;
            put(m.name, d.get());
        }
    if (auto d = sample(program, "SAMPLE1")) {
        d->tide_level[kova::kRwl] = -3.9;
        put("SAMPLE1_RWL_NEAR_A_LAYER", d.get());
        const double seabed = d->soil_layer[kova::kPassiveSide][0].top;
        d->tide_level = {seabed + 0.1, seabed - 0.3, seabed - 0.2};
        put("SAMPLE1_WATER_ABOUT_THE_SEABED", d.get());
    }
    return ok ? 0 : 1;
}
