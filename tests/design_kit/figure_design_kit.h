#pragma once
// What the figure bench and the generated crowded designs share: the samples as the window opens them,
// a side's soil layers laid between action points, SAMPLE1's body made an L-shaped block, and the
// calculation pair written as a run writes it.

#include <filesystem>
#include <memory>
#include <vector>

#include "kova_win/design/design_data.h"

namespace figure_kit {

// The shipped sample (SAMPLE1, SAMPLE2 or SAMPLE3) of the program folder opened as the window opens it;
// none where it asked anything.
std::unique_ptr<kova::DesignData> sample(const std::filesystem::path& program, const char* name);

// The custom data and the calculation pair in the folder (made first), as the run command writes them
// in the folder it runs in; false where a file could not be written.
bool write_calc(kova::DesignData& d, const std::filesystem::path& folder);

// The side's layers between its consecutive action points (one fewer than the points), each with the
// properties given.
void layers_between_points(kova::DesignData& d, std::size_t side, const kova::SoilLayerProps& props);

// The side's action points at the levels given (m), from the top down, all at the x of its first point,
// with layers of the given properties between them.
void side_points(kova::DesignData& d, std::size_t side, const std::vector<double>& levels,
                 const kova::SoilLayerProps& props);

// The layer's properties made those of the clay the crowded designs use: no friction, a cohesion of 40
// growing by 2 a metre.
void make_clay(kova::SoilLayerProps& props);

// SAMPLE1's body (slot 1, 10 m wide from -10 to +1) made an L-shaped block of the same extent: the
// footing form with a haunch (variant 1), with counterforts and a sand fill, its outline and inner lines
// built from its dimensions as the window builds them.
void l_shaped_body(kova::DesignData& d);

}  // namespace figure_kit
