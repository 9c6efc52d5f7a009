/*
 * Turns a line weight into its width in millimetres; weights other than 1 and 3 draw 0.25 wide.
 */
#include "report_viewer/report_canvas.h"

namespace kova::report {

double weight_width(int weight) {
    switch (weight) {
        case 1:
            return 0.12;
        case 3:
            return 0.5;
        default:
            return 0.25;
    }
}

}  // namespace kova::report
