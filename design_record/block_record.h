#pragma once
// The block file ("KOVABLK.CAL", ".MBJ"): the wall-block slots, their label table and the shape
// catalogue, one type for the windowed program and the engines. Texts are as the reader left them:
// UTF-8 in the windowed program, code-page-932 bytes clipped to their rooms in the engines.
//
// Integer fields that the file gives a 16-bit range are 16-bit here: the windowed program refuses a
// value outside that range, and so do the engines.

#include <array>
#include <cstdint>
#include <string>

#include "design_record/design_items.h"

namespace kova {

// The value of a vertex slot that holds no vertex.
inline constexpr double kNoVertex = 9999;

inline constexpr int kBlockSlots = 20;         // slots 0 to 19 are used
inline constexpr int kBlockSlotCapacity = 21;  // of the 21 that exist

// BlockType values of WallBlock::type.
enum BlockType : int {
    kBlockEmpty = -1,
    kBlockPolygon = 0,
    kBlockRectangle = 1,
    kBlockCaisson = 2,
    kBlockCaissonNoSlab = 3,
    kBlockFourCorner = 4,
    kBlockLShaped = 5,
    kBlockImprovedPolygon = 6,
    kBlockImprovedRectangle = 7,
    kBlockCatalogue = 8,
};

// An improved-soil rectangle in a wall or grid form (built_of_walls): it stands for the long and short
// walls, which are drawn, weighed and given side adhesion part by part.
constexpr bool rectangle_built_of_walls(int block_type, int improve_type) {
    return block_type == kBlockImprovedRectangle && built_of_walls(improve_type);
}

// The head values that open every part of a WallBlock. Each part carries its own copy: the windowed
// program keeps what a part held when the slot changes type, and a reader fills the part of the
// slot's type.
struct WallBlockHead {
    std::string name;
    double origin_x = 0;  // reference point; vertices of types 0 and 6 are relative to it
    double origin_y = 0;
    double head_value = 0;                // type 4: the displaced volume of the block
    std::array<double, 7> unit_weight{};  // [0] wet, [1] submerged, [2] saturated; 0 to 5 in the file
    double label_x = 0;                   // where the block letter is drawn
    double label_y = 0;
    double aux_x = 0;
    double aux_y = 0;
    bool operator==(const WallBlockHead&) const = default;
};

// Types 2 and 3: caisson and caisson without bottom slab.
struct CaissonLayout : WallBlockHead {
    std::int16_t count_a = 0;
    std::int16_t count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};  // rows 0 to 3, elements 0 to 3 used; [2][0] the
                                                       // block's length along the wall
    std::array<std::array<double, 9>, 2> dim_rows{};   // elements 0 to 7 used
    std::int16_t part_count = 0;
    std::array<std::string, 9> part_name{};           // 0 to 7 used
    std::array<std::array<double, 9>, 4> part_dim{};  // elements 0 to 7 used
    std::int16_t outline_count = 0;
    // 0 to 147 used, absolute. The engines read them in single precision, as the file's reading always
    // has, and hold that value.
    std::array<double, 149> outline_x{};
    std::array<double, 149> outline_y{};
    int tail_value = 0;
    bool operator==(const CaissonLayout&) const = default;
};

// Types -1, 0, 1, 6 and 7. Types 0 and 6: vertices relative to the origin, in outline order; types 1
// and 7: x[0] and y[0] the width and height, the four absolute corners in 10 to 13.
struct VertexLayout : WallBlockHead {
    std::int16_t vertex_count = 0;
    std::int16_t vertex_flag = 0;
    std::array<double, 119> x{};  // 0 to 117 used; kNoVertex where no vertex
    std::array<double, 119> y{};
    std::array<std::int16_t, 3> tail_code{};  // the engines read it; the windowed program writes zeros
    bool operator==(const VertexLayout&) const = default;
};

// Type 4: four-corner block.
struct QuadLayout : WallBlockHead {
    std::array<double, 4> quad_value{};  // [0] weight, [1] to [3] the three dimensions
    std::array<double, 5> corner_x{};    // 0 to 3 used, absolute
    std::array<double, 5> corner_y{};
    double quad_extra = 0;
    // The engines read these; the windowed program writes zeros and reads past them.
    std::array<double, 223> spare{};
    std::array<std::int16_t, 5> tail_code{};
    bool operator==(const QuadLayout&) const = default;
};

// Type 5: L-shaped block.
struct LBlockLayout : WallBlockHead {
    std::int16_t sub_kind = 0;  // 1 or 3
    std::int16_t count_a = 0;
    std::int16_t count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};
    std::array<std::array<double, 9>, 2> dim_rows{};
    std::int16_t part_count = 0;
    std::array<std::string, 9> part_name{};
    std::array<std::array<double, 9>, 4> part_dim{};
    std::int16_t outline_count = 0;
    std::array<double, 75> outline_x{};  // 0 to 73 used, absolute
    std::array<double, 75> outline_y{};
    int tail_value = 0;
    bool operator==(const LBlockLayout&) const = default;
};

// Type 8: catalogue block.
struct CatalogueLayout : WallBlockHead {
    std::array<double, 4> quad_value{};  // [1] is the width used to mirror the shape
    std::array<double, 5> corner_x{};
    std::array<double, 5> corner_y{};
    double quad_extra = 0;
    std::int16_t shape_index = 0;  // 0-based into shape_cat
    std::int16_t mirror = 0;       // not 0: the shape is mirrored
    // The engines read these; the windowed program writes zeros and reads past them.
    std::array<double, 223> spare{};
    std::array<std::int16_t, 3> tail_code{};
    bool operator==(const CatalogueLayout&) const = default;
};

// One block slot. Only the part of the slot's own type has meaning and reaches the block file; the
// other parts keep whatever they last held.
struct WallBlock {
    std::int16_t type = 0;      // BlockType
    std::int16_t sub_kind = 0;  // FootingForm of a caisson; 1 in the windowed program's empty slots
    std::int16_t aux_code = 0;  // the section's third line, 0 from the windowed program
    CaissonLayout cais;
    VertexLayout vtx;
    QuadLayout quad;
    LBlockLayout lblk;
    CatalogueLayout cat;

    // The head of the part of the slot's type.
    const WallBlockHead& head() const {
        switch (type) {
            case kBlockCaisson:
            case kBlockCaissonNoSlab:
                return cais;
            case kBlockFourCorner:
                return quad;
            case kBlockLShaped:
                return lblk;
            case kBlockCatalogue:
                return cat;
            default:
                return vtx;
        }
    }
    WallBlockHead& head() { return const_cast<WallBlockHead&>(static_cast<const WallBlock&>(*this).head()); }

    bool operator==(const WallBlock&) const = default;
};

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
// calculation file damaged, and the windowed program refuses to write one, saying the limit.
inline constexpr int kEngineShapeEntries = 20;
inline constexpr int kEngineShapeRows = 50;
inline constexpr int kEngineShapePairs = 99;

}  // namespace kova
