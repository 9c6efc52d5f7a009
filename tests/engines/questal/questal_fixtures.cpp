#include "tests/engines/questal/questal_fixtures.h"

#include <cstring>
#include <utility>
#include <vector>

std::unique_ptr<ResultantsThirdStage> sample_third_stage() {
    auto s = std::make_unique<ResultantsThirdStage>();
    std::memset(s.get(), 0, sizeof *s);
    ResultantsSecondStage& second = s->second;
    second.first.weight_totals.total_weight = 1234.5;
    second.first.improvement.improvement_width = 10;
    second.first.improvement.polygon_strip_weight[1] = 77;
    second.land_layer_cnt = 2;
    second.land_layers[0].top = 999.99;
    second.land_layers[1].top = -15;
    second.sea_layer_cnt = 4;
    second.sea_layers[0].top = -8;
    second.sea_layers[0].gamma_sub = 9;
    second.sea_layers[1].top = -10;
    second.sea_layers[1].gamma_sub = 10;
    second.sea_layers[2].top = -12;
    second.sea_layers[2].gamma_sub = 9;
    second.sea_layers[3].top = -15;
    second.sea_layers[3].gamma_sub = 8;     // the base: never a term
    second.sea_layers[20].mud_gamma = 5.5;  // beyond the count, passed through

    const std::vector<std::pair<int, double>> normal = {
        {0, 1000},     {1, 900},  {2, 100},  {6, 200}, {7, 30},    {9, 40},    {10, 30},  {11, 50},
        {12, 10.0006}, {13, 20},  {14, 10},  {15, -5}, {16, 5000}, {17, 4500}, {18, 500}, {22, 900},
        {23, 120},     {25, 100}, {26, 600}, {27, 60}, {28, 150},  {29, 80}};
    const std::vector<std::pair<int, double>> seismic = {
        {0, 1000},  {1, 900},   {2, 100},  {3, 120},  {4, 100},  {5, 20},   {6, 250},   {7, 30},
        {8, 20},    {9, 40},    {10, 30},  {11, 60},  {12, 10},  {13, 20},  {14, 10},   {15, -5},
        {16, 5000}, {17, 4500}, {18, 500}, {19, 800}, {20, 700}, {21, 100}, {22, 1100}, {23, 120},
        {24, 100},  {25, 100},  {26, 700}, {27, 60},  {28, 150}, {29, 80}};
    double* n = &second.first.record[0].eff_weight;
    double* e = &second.first.record[1].eff_weight;
    for (auto [slot, v] : normal) n[slot] = v;
    for (auto [slot, v] : seismic) e[slot] = v;

    ExternalStabilityBlock& x = s->external;
    x.sliding_fs[0] = 2.929;
    x.sliding_fs[1] = 1.648;
    x.overturning_fs[0] = 5.49;
    x.overturning_fs[1] = 2.766;
    x.ground_reaction[0][0] = 150.25;
    x.ground_reaction[0][1] = 69.991;
    x.ground_reaction[1][0] = 330;
    x.ground_reaction[1][1] = 0;
    x.bearing_qa[0] = 400;
    x.bearing_qa[1] = 500;
    s->reaction_width[0] = 10;
    s->reaction_width[1] = 7.5;
    return s;
}

std::string third_stage_bytes(const ResultantsThirdStage& stage) {
    std::string bytes(sizeof stage, '\0');
    std::memcpy(bytes.data(), &stage, sizeof stage);
    return bytes;
}

std::string toe_custom_data(const std::string& k0, int toe_option) {
    std::vector<std::string> lines(14, "0");
    lines[3] = k0;
    lines[6] = std::to_string(toe_option);
    return kova::test::cp932_lines(lines);
}

InFolder::InFolder(const kova::test::EngineFolder& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder.path());
}

InFolder::~InFolder() {
    std::filesystem::current_path(before_);
}
