/*
 * Maps the drawing's palette indexes to RGB colours.
 */
#include "kova_win/forms/canvas.h"

#include <array>

namespace kova {

Rgb PaletteRgb(int colour) {
    static constexpr std::array<Rgb, 16> kPalette = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // A negative or too-large index gives the default Rgb {0, 0, 0}, which is black.
    if (colour < 0 || colour >= static_cast<int>(kPalette.size())) return {};
    return kPalette[colour];
}

}  // namespace kova
