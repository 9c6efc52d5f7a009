#include "engines/seluvot/liquefaction_sections.h"

namespace kova::engine {

int write_liquefaction_title(std::FILE*) {
    return 0;
}
int write_liquefied_land_layers(std::FILE*) {
    return 0;
}
int write_liquefied_land_intensities(std::FILE*) {
    return 0;
}
int write_liquefied_sea_layers(std::FILE*) {
    return 0;
}
int write_liquefied_sea_pressures(std::FILE*) {
    return 0;
}
int write_liquefied_sea_intensities(std::FILE*) {
    return 0;
}

}  // namespace kova::engine
