/*
 * Helpers for the figure bench: load a sample project, reset one side's action points and the soil
 * layers between them, make layers cohesive or the body L-shaped, and write the design as
 * calculation files. side_points rebuilds the layers from the points it has just set, and
 * write_calc leaves the design's app_path pointing at the folder it wrote.
 */
#include "tests/design_kit/figure_design_kit.h"

#include "kova_win/blocks/block_outline.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "tests/design_kit/design_kit.h"

namespace fs = std::filesystem;

namespace figure_kit {

std::unique_ptr<kova::DesignData> sample(const fs::path& program, const char* name) {
    auto d = kova::test::new_design();
    kova::RecordingPrompt prompt;
    kova::ReadProjectFiles(*d, (program / "samples" / name).string(), prompt);
    // Any message box raised while reading counts as a failure, so the caller gets null rather
    // than a partly read design.
    if (!prompt.boxes.empty()) return nullptr;
    return d;
}

bool write_calc(kova::DesignData& d, const fs::path& folder) {
    fs::create_directories(folder);
    if (!kova::WriteCustomDataFile(folder / kova::kCustomDataFileName, d.cst_value)) return false;
    // as the run command writes the pair, in the folder it runs in
    d.app_path = folder.string();
    kova::RecordingPrompt prompt;
    int status = -1;
    // The design files take the base name CAL. Success is a status of 0, and a failed custom data
    // file has already returned false before any design file is written.
    kova::WriteDesignFiles(d, "CAL", 1, status, prompt);
    return status == 0;
}

void layers_between_points(kova::DesignData& d, std::size_t side, const kova::SoilLayerProps& props) {
    const kova::ActionPointList& a = d.action_pt[side];
    // n points give n - 1 layers, slot k running from point k down to point k + 1. A count of 0 or
    // 1 writes no layer, and slots past n - 2 keep their old values.
    for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(a.count); ++k) {
        kova::SoilLayerProps& layer = d.soil_layer[side][k];
        layer = props;
        layer.top = a.y[k];
        layer.bottom = a.y[k + 1];
    }
}

void side_points(kova::DesignData& d, std::size_t side, const std::vector<double>& levels,
                 const kova::SoilLayerProps& props) {
    kova::ActionPointList& a = d.action_pt[side];
    a.count = static_cast<int>(levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // Every point takes the first point's x, so the side's points stand on one vertical line.
        a.x[k] = a.x[0];
        a.y[k] = levels[k];
    }
    layers_between_points(d, side, props);
}

void make_clay(kova::SoilLayerProps& props) {
    props.clay = 1;
    props.phi = 0;
    props.cohesion = 40;
    props.cohesion_grad = 2;
}

void l_shaped_body(kova::DesignData& d) {
    kova::WallBlock& w = d.wall_blk[1];
    w.type = kova::kBlockLShaped;
    kova::LBlockLayout& l = w.lblk;
    l.name = w.vtx.name;
    l.sub_kind = 1;
    const double x0 = 2, y0 = -10;
    const double H = 11, S = 1.2, A2 = 2.5, A3 = 0.8, B0 = 8.8, B1 = 0.8, B2 = 2.5, B3 = 1.2, D0 = 0.5,
                 D1 = 0.3;
    l.origin_x = x0;
    l.origin_y = y0;
    l.unit_weight[kova::kWetUnitWeight] = 24;
    l.unit_weight[kova::kSubmergedUnitWeight] = 14;
    l.count_a = 2;
    l.dim_table[0] = {H, S, A2, A3, 0};
    l.dim_table[1] = {B0, B1, B2, B3, 0};
    l.dim_table[2] = {4, 0.4, 0, 0, 0};
    l.dim_table[3] = {D0, D1, 0, 0, 0};
    l.part_count = 1;
    l.part_name[0] = "中詰砂";
    // The fill thickness is H - S, 11 - 1.2 = 9.8 m.
    l.part_dim[kova::kFillThickness][0] = H - S;
    l.part_dim[kova::kFillGammaSaturated][0] = 20;
    l.part_dim[kova::kFillGammaWet][0] = 18;
    l.part_dim[kova::kFillGammaSubmerged][0] = 10;
    kova::BuildBlockOutline(d, 1);
    kova::CalcBlockLabelPoint(d, 1);
}

}  // namespace figure_kit
