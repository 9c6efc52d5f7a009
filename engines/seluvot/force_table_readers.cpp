#include "engines/seluvot/force_table_readers.h"

namespace kova::engine {

namespace {

constexpr const char kEarthPressureKind[] = "土圧計算結果ファイル";

const char* by_case(std::int32_t c, const char* normal, const char* seismic) {
    return c == 0 ? normal : seismic;
}

}  // namespace

ForceTable read_dat_syu(std::int32_t c) {
    return read_force_table(by_case(c, "DAT_SYU1.DAT", "DAT_SYU2.DAT"), kEarthPressureKind);
}

ForceTable read_dat_eki2() {
    return read_force_table("DAT_EKI2.DAT", "液状化土圧計算結果ファイル");
}

ForceTable read_dat_jyu(std::int32_t c) {
    return read_force_table(by_case(c, "DAT_JYU1.DAT", "DAT_JYU2.DAT"), kEarthPressureKind);
}

ForceTable read_dat_sui(std::int32_t c) {
    return read_force_table(by_case(c, "DAT_SUI1.DAT", "DAT_SUI2.DAT"), kEarthPressureKind);
}

ForceTable read_dat_ent_active(std::int32_t c) {
    return read_force_table(by_case(c, "DAT_ENT1.DAT", "DAT_ENT2.DAT"), kEarthPressureKind);
}

ForceTable read_dat_ent_passive(std::int32_t c) {
    return read_force_table(by_case(c, "DAT_ENT3.DAT", "DAT_ENT4.DAT"), kEarthPressureKind);
}

}  // namespace kova::engine
