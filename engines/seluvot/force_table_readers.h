#pragma once
// The force tables of the earth-pressure engine, one reader per kind; each ends the run with its own
// message when the file is missing or is not a whole table.

#include <cstdint>

#include "engines/common/force_table_file.h"

namespace kova::engine {

ForceTable read_dat_syu(std::int32_t load_case);
ForceTable read_dat_eki2();
ForceTable read_dat_jyu(std::int32_t load_case);
ForceTable read_dat_sui(std::int32_t load_case);
ForceTable read_dat_ent_active(std::int32_t load_case);
ForceTable read_dat_ent_passive(std::int32_t load_case);

}  // namespace kova::engine
