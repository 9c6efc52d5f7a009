#include "engines/common/earth_pressure_state.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engines/common/engine_messages.h"
#include "engines/common/output_file.h"

namespace kova::engine {

EarthPressureState earth_pressure;

namespace {

constexpr const char kStateFileMessage[] = "(ERROR)-土圧計算結果ファイル(DAT_PRN.DAT)がオープンできません.";

// The seven integers in file order.
template <class State>
auto head_fields(State& s) {
    return std::array{&s.surcharge_ref_row, &s.land_start,  &s.rwl_row,      &s.sea_start,
                      &s.land_row_cnt,      &s.sea_row_cnt, &s.ground_pt_cnt};
}

bool index_fits(std::int32_t row) {
    return row >= -1 && row < kLayerRows;
}

}  // namespace

void encode_earth_pressure_state(const EarthPressureState& state,
                                 unsigned char (&bytes)[kEarthPressureStateSize]) {
    auto fields = head_fields(state);
    for (std::size_t i = 0; i < fields.size(); ++i) std::memcpy(bytes + 4 * i, fields[i], 4);
    std::memcpy(bytes + kEarthPressureHeadSize,
                reinterpret_cast<const unsigned char*>(&state) + kEarthPressureTablesOffset,
                kEarthPressureStateSize - kEarthPressureHeadSize);
}

bool decode_earth_pressure_state(const unsigned char (&bytes)[kEarthPressureStateSize],
                                 EarthPressureState& state) {
    EarthPressureState head{};
    auto read = head_fields(head);
    for (std::size_t i = 0; i < read.size(); ++i) std::memcpy(read[i], bytes + 4 * i, 4);
    bool fits = head.land_row_cnt >= 0 && head.land_row_cnt <= kLayerRows && head.sea_row_cnt >= 0 &&
                head.sea_row_cnt <= kLayerRows && head.ground_pt_cnt >= 0 &&
                head.ground_pt_cnt <= kGroundProfilePoints && index_fits(head.surcharge_ref_row) &&
                index_fits(head.land_start) && index_fits(head.rwl_row) && index_fits(head.sea_start);
    if (!fits) return false;
    auto kept = head_fields(state);
    for (std::size_t i = 0; i < kept.size(); ++i) *kept[i] = *read[i];
    std::memcpy(reinterpret_cast<unsigned char*>(&state) + kEarthPressureTablesOffset,
                bytes + kEarthPressureHeadSize, kEarthPressureStateSize - kEarthPressureHeadSize);
    return true;
}

const char* earth_pressure_state_file_name(std::int32_t load_case) {
    return load_case == 0 ? "DAT_PRN1.DAT" : "DAT_PRN2.DAT";
}

int write_dat_prn(std::int32_t load_case) {
    const char* name = earth_pressure_state_file_name(load_case);
    std::FILE* f = std::fopen(name, "wb");
    if (!f) fail_with_message(-1, kStateFileMessage);
    static unsigned char bytes[kEarthPressureStateSize];
    encode_earth_pressure_state(earth_pressure, bytes);
    write_output_bytes(f, name, bytes, sizeof bytes);
    close_output_file(f, name);
    return 0;
}

int read_dat_prn(std::int32_t load_case) {
    std::FILE* f = std::fopen(earth_pressure_state_file_name(load_case), "rb");
    if (!f) fail_with_message(-1, kStateFileMessage);
    static unsigned char bytes[kEarthPressureStateSize];
    std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
    const bool longer = std::fgetc(f) != EOF;
    std::fclose(f);
    // A file of another length, or one whose counts do not fit the tables, is not a state this engine
    // can use: reading on would index past the rows.
    if (got != sizeof bytes || longer || !decode_earth_pressure_state(bytes, earth_pressure)) {
        fail_with_message(-1, kStateFileMessage);
    }
    return 0;
}

}  // namespace kova::engine
