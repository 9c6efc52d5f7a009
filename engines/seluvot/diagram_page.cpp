#include "engines/seluvot/diagram_page.h"

void init_drawing_frame() {}
