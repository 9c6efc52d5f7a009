#include "engines/seluvot/apparent_seismic_sections.h"

namespace kova::engine {

int write_apparent_seismic_notes(std::FILE*) {
    return 0;
}

int write_active_apparent_seismic(std::FILE*) {
    return 0;
}

int write_passive_apparent_seismic(std::FILE*) {
    return 0;
}

}  // namespace kova::engine
