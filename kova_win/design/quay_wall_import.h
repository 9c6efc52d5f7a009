#pragma once
// Import of a design made by the gravity quay wall design program: its conditions file ".TJ2", wall
// block file ".TB2", check-point file ".TK2" and hand-over file ".SIN", all with one base name. The
// files are only read here; the design takes the tide levels, the seismic switch, the body-top
// surcharges, the external forces, the blocks with their labels and catalogue, the reference values of
// the adopted check point and the superstructure check points with the hydrodynamic pressure.

#include <functional>
#include <string>

#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

// Format versions of the quay wall design that change what its files hold.
inline constexpr int kQuayLongCaissonOutline = 2130;  // caisson outlines of 148 values
inline constexpr int kQuayVersion2133 = 2133;
inline constexpr int kQuayVersion2200 = 2200;  // both tide cases, block labels and catalogue

// Shows the dialog that asks which tide case to adopt when the design holds results of both. It sets
// quay_case (1 L.W.L., 2 H.W.L.) when the user confirms; a dialog closed by its frame leaves it alone.
using TideCaseDialog = std::function<void(int& quay_case)>;

// Reads base + ".TJ2", ".TB2", ".TK2" and ".SIN" into a design that ResetDesignData has just reset.
// quay_case is the tide case kept between imports: a version 2200 design stores its own case there.
// A file that cannot be read is reported through prompt and ends the import; what was stored before
// stays. An extension is looked for as written and then in any letter case.
void ImportQuayWallData(DesignData& d, const std::string& base, int& quay_case, UserPrompt& prompt,
                        const TideCaseDialog& data_dialog);

}  // namespace kova
