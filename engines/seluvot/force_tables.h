#pragma once
// The force tables of the case as generated table forms, the last section of the report.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

int write_force_tables(std::FILE* report, std::int32_t load_case);

}  // namespace kova::engine
