#pragma once
// What the report engine keeps during its run besides the design data, in one object the run makes and
// passes to each of its steps: the earth-pressure state of the case being reported (read whole per case,
// replaced by the next), the seabed level of the land-side sections, the turn of the last surcharge
// diagram, and the page, figures and labels of the diagrams.

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engines/common/angle_units.h"
#include "engines/common/earth_pressure_state.h"
#include "engines/common/engine_messages.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/pressure_diagram.h"
#include "engines/seluvot/pressure_labels.h"
#include "engines/seluvot/surcharge_figure.h"

namespace kova::engine {

struct SeluvotRun {
    EarthPressureState earth_pressure{};
    // The land_side_seabed_level() of the run.
    double active_seabed_level = 0.0;
    // 0 upright, 1 quarter-turned: how the last surcharge diagram was laid out.
    std::int32_t surcharge_layout_turned = 0;

    DiagramLayout diagram_layout{};
    // The pressure figure of the case while it is drawn (alloc_pressure_figure), and its scales. The run
    // owns its figures, so a run that ends early frees them too.
    std::unique_ptr<PressureFigure> pressure_figure;
    PressureScales pressure_scales{};
    // The polyline grows with the points it needs: the ground points and every failure line's ground point.
    std::vector<LoadPoint> load_polyline;
    // The surcharge figure of the case while it is drawn (alloc_surcharge_figure).
    std::unique_ptr<SurchargeFigure> surcharge_figure;
    // The largest surcharge of the case (kN/m2), which scales the load blocks.
    double largest_surcharge = 0.0;
    // The box of the last label of the family being placed.
    LabelBox last_label_box{};
};

// Makes one of the run's figures; memory that cannot be had ends the run with the message numbered
// out_of_memory.
template <class Figure>
void alloc_figure(std::unique_ptr<Figure>& figure, std::int32_t out_of_memory) {
    try {
        figure = std::make_unique<Figure>();
    } catch (const std::bad_alloc&) {
        show_error_message(out_of_memory);
    }
}

void find_active_seabed_level(SeluvotRun& run);

// The layer rows of a side: from its start row up to, not including, its last row, which only closes
// the table with the bottom level.
struct RowRange {
    std::int32_t first;
    std::int32_t end;
    std::int32_t count() const { return end > first ? end - first : 0; }
};
RowRange land_layer_rows(const SeluvotRun& run);
RowRange sea_layer_rows(const SeluvotRun& run);

}  // namespace kova::engine
