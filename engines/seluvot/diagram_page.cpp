#include "engines/seluvot/diagram_page.h"

namespace kova::engine {

void init_drawing_frame() {}

}  // namespace kova::engine
