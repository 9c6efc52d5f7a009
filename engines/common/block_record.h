#pragma once
// The parts of the block file ("KOVABLK.CAL", ".MBJ") that the windowed program and the engines hold as
// one type. Texts are as the reader left them: UTF-8 in the windowed program, code-page-932 bytes clipped
// to their rooms in the engines.

#include <array>
#include <string>

namespace kova {

struct ShapeCatalogEntry {
    std::string name1;
    std::string name2;
    // [0] width (also mirrors the shape), [1] length along the wall, [2] height, [3] centroid x,
    // [4] centroid y, [5] volume of one block
    std::array<double, 7> shape_value{};
    int point_count = 0;  // submersion rows 0 .. point_count - 1
    std::array<double, 51> point_x{};
    std::array<double, 51> point_y{};
    std::array<double, 51> point_z{};
    int pair_count = 0;  // outline vertices 1 .. pair_count
    std::array<double, 101> pair_a{};
    std::array<double, 101> pair_b{};
    int int_pair_count = 0;  // drawing segments 1 .. int_pair_count
    std::array<int, 101> int_pair_p{};
    std::array<int, 101> int_pair_q{};
    bool operator==(const ShapeCatalogEntry&) const = default;
};

inline constexpr int kShapeEntries = 21;
inline constexpr int kShapeRows = 51;
inline constexpr int kShapePairs = 100;

// The engines use less of the catalogue than the windowed program holds: a count beyond these makes a
// calculation file damaged.
inline constexpr int kEngineShapeEntries = 20;
inline constexpr int kEngineShapeRows = 50;
inline constexpr int kEngineShapePairs = 99;

}  // namespace kova
