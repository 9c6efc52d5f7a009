#include "engines/common/condition_files.h"

#include <cstdio>

#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "platform/cp932_clip.h"

namespace kova::engine {

namespace {

const char kConditionsMissing[] =
    "条件設定ファイル (KOVAJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char kCustomMissing[] =
    "カスタムデータ (DUZ_DAT.CST) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char kConditionsFile[] = "条件設定ファイル (KOVAJKN.CAL)";
const char kCustomFile[] = "カスタムデータ (DUZ_DAT.CST)";

// Five values a line over the 80 ground points, for one field of GroundPoint.
template <class Read>
void read_ground_field(Read read) {
    for (int j = 0; j < kGroundPointCapacity / 5; ++j) read(j * 5);
}

void read_conditions(CalcFileInput& in) {
    in.next_line();
    const std::string& first = in.line();
    if (!first.empty() && first[0] == '*') {
        CalcFileInput::scan_ints(first.c_str() + 1, &file_ver, 1);
        in.text(file_title, sizeof file_title);
    } else {
        file_ver = 0;
        kova::copy_into_room(file_title, sizeof file_title, first);
    }
    in.ints(run_date, 3);
    in.ints(run_time, 3);
    in.text(project_name, sizeof project_name);
    // The windowed program writes 0 or 2; a file may hold 1, which asks for the seismic case as 2 does.
    in.bounded_int(seismic_sw, 0, 2);
    in.bounded_int(improve_type, 0, 3);
    if (file_ver >= 2) {
        in.double_item(improve_ratio);
    } else {
        improve_ratio = 100.0;
    }
    in.doubles(tide_level, 3);
    in.double_item(water_gamma);
    in.double_item(coh_datum);
    in.bounded_int(clay_formula, 0, 1);
    for (int k = 0; k < 4; ++k) {
        double pair[2] = {safety_fs[kCaseNormal][k], safety_fs[kCaseSeismic][k]};
        in.doubles(pair, 2);
        safety_fs[kCaseNormal][k] = pair[0];
        safety_fs[kCaseSeismic][k] = pair[1];
    }
    for (auto& stress : allow_stress) in.doubles(stress, 2);
    // [2] is set by no window and handed on as it is; every other option has its listed values.
    static const int kSeismicOptionHighest[8] = {1, 3, -1, 1, 1, 3, 1, 1};
    for (int k = 0; k < 8; ++k) {
        if (kSeismicOptionHighest[k] < 0)
            in.int_item(seismic_opt[k]);
        else
            in.bounded_int(seismic_opt[k], 0, kSeismicOptionHighest[k]);
    }
    in.double_item(seismic_coef.design_ep);
    in.double_item(seismic_coef.apparent);
    in.double_item(seismic_coef.design_inertia);
    in.doubles(seismic_coef.regional, 2);
    in.doubles(seismic_coef.ground_type, 2);
    in.doubles(seismic_coef.importance, 2);
    in.double_item(liquefy_coef);
    in.bounded_int(liquefy_opt, 0, 2);
    in.double_item(seabed_level);
    in.bounded_int(seabed_opt, 0, 1);
    in.int_item(quay_ref.lead_code);
    in.double_item(quay_ref.origin[0]);
    in.double_item(quay_ref.origin[1]);
    in.double_item(quay_ref.third_value);
    in.int_item(quay_ref.tail_code);
    in.skip(14);  // the action points of both sides
    for (double& value : body_dim) in.double_item(value);
    // The counts that later index the arrays. A soil-layer count is one less than its action points and
    // so may be -1; no other count is negative.
    in.bounded_int(grd_cnt, 0, kGroundPointCapacity);
    in.bounded_int(emb_cnt, 0, kEmbankmentCapacity);
    in.bounded_int(load_cnt, 0, kLoadStripCapacity);
    in.bounded_int(layer_cnt[kSidePassive], -1, kSoilLayerCapacity);
    in.bounded_int(layer_cnt[kSideActive], -1, kSoilLayerCapacity);
    in.bounded_int(force_cnt[kCaseNormal], 0, kForceRowCapacity);
    in.bounded_int(force_cnt[kCaseSeismic], 0, kForceRowCapacity);
    in.int_item(used_slot_count);
    in.bounded_int(grd_arb, 0, 1);
    in.bounded_int(collapse_opt, 0, 1);
    in.double_item(surf_angle);
    in.double_item(seabed_angle);
    for (int k = 0; k < 3; ++k) {
        double row[kEmbankmentCapacity] = {emb_layer[0][k], emb_layer[1][k], emb_layer[2][k]};
        in.doubles(row, kEmbankmentCapacity);
        for (int layer = 0; layer < kEmbankmentCapacity; ++layer) emb_layer[layer][k] = row[layer];
    }
    read_ground_field([&](int first_point) {
        std::int32_t row[5];
        for (int i = 0; i < 5; ++i) row[i] = grd_point[first_point + i].grd_no;
        in.ints(row, 5);
        for (int i = 0; i < 5; ++i) grd_point[first_point + i].grd_no = row[i];
    });
    read_ground_field([&](int first_point) {
        double row[5];
        for (int i = 0; i < 5; ++i) row[i] = grd_point[first_point + i].grd_x;
        in.doubles(row, 5);
        for (int i = 0; i < 5; ++i) grd_point[first_point + i].grd_x = row[i];
    });
    read_ground_field([&](int first_point) {
        double row[5];
        for (int i = 0; i < 5; ++i) row[i] = grd_point[first_point + i].grd_y;
        in.doubles(row, 5);
        for (int i = 0; i < 5; ++i) grd_point[first_point + i].grd_y = row[i];
    });
    in.doubles(surf_load, 2);
    in.doubles(seabed_load, 2);
    for (int k = 0; k < 4; ++k) {
        double row[kLoadStripCapacity];
        for (int strip = 0; strip < kLoadStripCapacity; ++strip) row[strip] = load_strip[strip][k];
        in.doubles(row, kLoadStripCapacity);
        for (int strip = 0; strip < kLoadStripCapacity; ++strip) load_strip[strip][k] = row[strip];
    }
    for (int k = 0; k < 4; ++k) {
        double row[kTopLoadEntries];
        for (int entry = 0; entry < kTopLoadEntries; ++entry) row[entry] = top_load[entry][k];
        in.doubles(row, kTopLoadEntries);
        for (int entry = 0; entry < kTopLoadEntries; ++entry) top_load[entry][k] = row[entry];
    }
    in.bounded_int(top_load_sw, 0, 1);
    in.bounded_int(bear_layer.bear_type, 0, 1);
    in.double_item(bear_layer.gamma);
    in.double_item(bear_layer.beta);
    in.int_item(bear_layer.n_value);
    in.bounded_int(bear_layer.phi_formula, 0, 5);
    in.double_item(bear_layer.phi);
    in.double_item(bear_layer.nr);
    in.double_item(bear_layer.nq);
    in.double_item(bear_layer.co);
    in.double_item(bear_layer.k_grad);
    in.bounded_int(bear_layer.mu_opt, 0, 1);
    in.double_item(bear_layer.mu);
    in.bounded_int(bear_layer.landing, 0, 1);
    in.bounded_int(bear_layer.incl_width, 0, 1);
    for (auto& rows : ext_force) {
        for (ExternalForceRow& row : rows) {
            in.text(row.name, sizeof row.name);
            in.double_item(row.v);
            in.double_item(row.h);
            in.double_item(row.x);
            in.double_item(row.y);
        }
    }
    for (auto& side : soil_layer) {
        for (SoilLayerProps& layer : side) {
            in.double_item(layer.top);
            in.double_item(layer.bottom);
            in.double_item(layer.gamma);
            in.double_item(layer.gamma_sub);
            in.bounded_int(layer.clay, 0, 1);
            in.double_item(layer.phi);
            in.double_item(layer.cohesion);
            in.double_item(layer.cohesion_grad);
            in.bounded_int(layer.liquefied, 0, 1);
            in.double_item(layer.mud_gamma);
        }
    }
    in.ints(dim_cnt, 2);
    for (std::int32_t count : dim_cnt) {
        if (count < 0 || count > kDimPointCapacity) in.damaged();
    }
    for (auto* list : {dim_x, dim_y}) {
        for (int l = 0; l < 2; ++l) {
            for (int j = 0; j < kDimPointCapacity / 10; ++j) in.doubles(&list[l][j * 10], 10);
        }
    }
    for (auto& values : check_pt) {
        for (double& value : values) in.double_item(value);
    }
    in.double_item(dyn_water[0]);
    in.double_item(dyn_water[1]);
}

void read_custom_data(CalcFileInput& in) {
    in.double_item(WallFrictionAngle);
    in.doubles(ClayCollapseAngle, 2);
    in.double_item(ConsolidationCoefficient);
    in.double_item(RestPressureCoefficient);
    in.double_item(GroundDummyLength);
    in.bounded_int(ClayNegativeRootOption, 0, 3);
    in.bounded_int(ToeRestraintOption, 0, 2);
    in.bounded_int(SurchargeLoadMethod, 0, 2);
    in.bounded_int(SeismicRoundingMethod, 0, 1);
    in.bounded_int(NikenResidualWaterOption, 0, 1);
    in.bounded_int(NikenFrontWaterOption, 0, 1);
    in.double_item(PullOutPitch);
    in.bounded_int(BackfillVerticalOption, 0, 1);
    // Line 14 may be missing, or stand last without an end: then it is 1.
    in.next_line();
    if (in.met_end()) {
        PassiveVerticalOption = 1;
    } else if (!CalcFileInput::scan_exact_ints(in.line().c_str(), &PassiveVerticalOption, 1) ||
               PassiveVerticalOption < 0 || PassiveVerticalOption > 1) {
        in.damaged();
    }
    if (BackfillVerticalOption != 0) PassiveVerticalOption = 1;
}

}  // namespace

void read_condition_files() {
    std::FILE* file =
        open_input_file("KOVAJKN.CAL", kConditionsFile, with_folder_looked_in(kConditionsMissing));
    {
        CalcFileInput in(file, kConditionsFile);
        read_conditions(in);
    }
    std::fclose(file);

    file = open_input_file("DUZ_DAT.CST", kCustomFile, with_folder_looked_in(kCustomMissing));
    {
        CalcFileInput in(file, kCustomFile);
        read_custom_data(in);
    }
    std::fclose(file);
}

void cut_line_end(char* buffer, int length) {
    if (length <= 0) return;
    for (int i = 0; i < length; ++i) {
        if (buffer[i] == '\n') buffer[i] = '\0';
    }
    buffer[length - 1] = '\0';
}

}  // namespace kova::engine
