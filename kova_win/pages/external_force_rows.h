#pragma once
// The external forces of one case as the engines take them: they read the first force_cnt rows, so
// the rows that carry a force are stored first.

#include <array>

#include "kova_win/design/design_data.h"

namespace kova {

// The rows of one case that the page enters.
inline constexpr int kExternalForceRows = kForceRowCapacity;

// Whether a row carries a force: its vertical or its horizontal force is not 0.
bool CarriesForce(const ExternalForceRow& row);

// Moves the rows 0 to 2 that carry a force to the front, in their order, and clears the others.
// Returns how many rows carry a force (the case's force_cnt).
int PackExternalForceRows(std::array<ExternalForceRow, kForceRowCapacity>& rows);

}  // namespace kova
