/*
 * Each reader picks the file name for one kind of force table and passes it, with its file kind,
 * to read_force_table. Where a kind has one file per load case, the name is chosen by the case.
 * The liquefied table has a single name and takes no case.
 */
#include "engines/seluvot/force_table_readers.h"

namespace kova::engine {

ForceTable read_dat_syu(std::int32_t c) {
    return read_force_table(kActiveHorizontalTables.of_case(c), kEarthPressureFileKind);
}

ForceTable read_dat_eki2() {
    return read_force_table(kLiquefiedTableName, kLiquefiedFileKind);
}

ForceTable read_dat_jyu(std::int32_t c) {
    return read_force_table(kPassiveHorizontalTables.of_case(c), kEarthPressureFileKind);
}

ForceTable read_dat_sui(std::int32_t c) {
    return read_force_table(kResidualWaterTables.of_case(c), kEarthPressureFileKind);
}

ForceTable read_dat_ent_active(std::int32_t c) {
    return read_force_table(kActiveVerticalTables.of_case(c), kEarthPressureFileKind);
}

ForceTable read_dat_ent_passive(std::int32_t c) {
    return read_force_table(kPassiveVerticalTables.of_case(c), kEarthPressureFileKind);
}

}  // namespace kova::engine
