/*
 * Prepares the designs the block engine tests run on. block_run_design fills a blank design with
 * what every run shares, add_layer appends soil layers one side at a time, and put_calc_files sets
 * the slot labels and writes the calculation files into a folder. Layers need block_run_design
 * first, since it sets each side's count to 1.
 */
#include "tests/engines/tombari/calc_files.h"

#include "tests/engine_kit/calc_files_kit.h"

namespace tombari_test {

std::unique_ptr<kova::DesignData> block_run_design() {
    auto d = kova::test::blank_design();
    d->project_name = "project";
    d->improve_ratio = 100;
    d->water_gamma = 10.0;
    for (int k = 0; k < 4; ++k) {
        d->safety_fs[kova::kNormalCase][k] = 1.2;
        d->safety_fs[kova::kSeismicCase][k] = 1.1;
    }
    for (auto& rows : d->ext_force)
        for (int r = 0; r < 3; ++r) rows[r].name = "force";
    for (int side = 0; side < 2; ++side) {
        d->action_pt[side].count = 1;  // the count of layers and one
        for (int i = 0; i < 15; ++i) {
            d->soil_layer[side][i].gamma = 18;
            d->soil_layer[side][i].gamma_sub = 10;
        }
    }
    d->cst_value.RestPressureCoefficient = 0.5;
    d->cst_value.PullOutPitch = 1;
    d->cst_value.BackfillVerticalOption = 1;
    d->cst_value.PassiveVerticalOption = 1;
    return d;
}

void add_layer(kova::DesignData& d, int side, double top, double bottom, int clay, double cohesion,
               double cohesion_grad) {
    // The layer goes into slot count - 1, and the count then grows. Starting from 1, the first
    // layer fills slot 0 and the count becomes 2.
    kova::SoilLayerProps& s = d.soil_layer[side][d.action_pt[side].count - 1];
    s.top = top;
    s.bottom = bottom;
    s.clay = clay;
    s.cohesion = cohesion;
    s.cohesion_grad = cohesion_grad;
    ++d.action_pt[side].count;
}

void put_calc_files(const kova::test::EngineFolder& folder, kova::DesignData& d,
                    const std::vector<int>& labels) {
    // Slots past the list get -1. For example, labels {3, 5} give slot 0 the label 3, slot 1 the
    // label 5, and every later slot -1.
    for (int s = 0; s < kova::kBlockSlots; ++s)
        d.blk_label[s] = s < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(s)] : -1;
    // The wall-form designs of these tests hold an improved polygon, which the run command refuses; the
    // engine computes it all the same.
    kova::test::write_calc_files(d, folder.path(), kova::test::Refusals::none);
}

}  // namespace tombari_test
