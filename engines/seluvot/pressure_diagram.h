#pragma once
// The pressure diagram of the case, "DOATU_Z%1d.PZK", and its figure page in the report.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

int write_pressure_diagram(std::FILE* report, std::int32_t load_case);

}  // namespace kova::engine
