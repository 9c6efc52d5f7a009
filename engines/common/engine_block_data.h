#pragma once
// The engine's copy of the wall blocks, the label table and the shape catalogue, as read from
// "KOVABLK.CAL". Every slot is a common head followed by one of five layouts chosen by its type; the
// data are process-wide, zero at start and filled once per run.

#include <cstdint>

#include "engines/common/block_record.h"

namespace kova::engine {

// Block types of WallBlockHead::type.
enum BlockType : std::int16_t {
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

constexpr int kWallBlockSlots = 20;
constexpr int kBlockNameRoom = 26;
constexpr int kPartNameRoom = 24;
constexpr int kVertexCapacity = 118;
constexpr int kRectangleCornerFirst = 10;  // the four absolute corners of types 1 and 7: x[10..13], y[10..13]
constexpr int kPartCapacity = 8;
constexpr int kCaissonOutlineCapacity = 148;
constexpr int kLBlockOutlineCapacity = 74;
constexpr int kSpareCount = 223;

struct WallBlockHead {
    std::int16_t type;      // a BlockType; -1 empty
    std::int16_t sub_kind;  // FootingForm of types 2 and 3, variant of type 5
    std::int16_t aux_code;
    char name[kBlockNameRoom];
    double origin_x, origin_y;  // reference point; vertices of types 0 and 6 are relative to it
    double head_value;          // type 4: the displaced volume of the block
    double unit_weight[6];      // [0] wet, [1] submerged, [2] saturated
    double label_x, label_y;
    double aux_x, aux_y;
};

// Types -1, 0, 1, 6, 7. Types 1 and 7: x[0], y[0] width and height, the absolute corners in 10 to 13.
struct VertexLayout {
    std::int16_t vertex_count;
    std::int16_t vertex_flag;
    double x[kVertexCapacity];
    double y[kVertexCapacity];
    std::int16_t tail_code[3];
};

// Types 2 and 3.
struct CaissonLayout {
    std::int16_t count_a;
    std::int16_t count_b;
    double dim_table[4][4];  // [2][0] the block's length along the wall
    double dim_rows[2][8];
    std::int16_t part_count;
    char part_name[kPartCapacity][kPartNameRoom];
    double part_dim[4][kPartCapacity];
    std::int16_t outline_count;
    float outline_x[kCaissonOutlineCapacity];  // absolute, single precision as in the file's reading
    float outline_y[kCaissonOutlineCapacity];
    std::int32_t tail_value;
};

// Type 5: the caisson fields up to outline_count, then a double-precision outline.
struct LBlockLayout {
    std::int16_t count_a;
    std::int16_t count_b;
    double dim_table[4][4];
    double dim_rows[2][8];
    std::int16_t part_count;
    char part_name[kPartCapacity][kPartNameRoom];
    double part_dim[4][kPartCapacity];
    std::int16_t outline_count;
    double outline_x[kLBlockOutlineCapacity];  // absolute
    double outline_y[kLBlockOutlineCapacity];
    std::int32_t tail_value;
};

// Type 4.
struct QuadLayout {
    double quad_value[4];  // [0] weight, [1] to [3] the three dimensions
    double corner_x[4];    // absolute corners
    double corner_y[4];
    double quad_extra;
    double spare[kSpareCount];
    std::int16_t tail_code[5];
};

// Type 8.
struct CatalogueLayout {
    double quad_value[4];
    double corner_x[4];
    double corner_y[4];
    double quad_extra;
    std::int16_t shape_index;  // entry of shape_cat
    std::int16_t mirror;       // not 0: the shape is mirrored
    double spare[kSpareCount];
    std::int16_t tail_code[3];
};

// One slot: the head and the layout of its type (only that layout has meaning).
struct WallBlock {
    WallBlockHead head;
    union {
        VertexLayout vtx;
        CaissonLayout cais;
        QuadLayout quad;
        LBlockLayout lblk;
        CatalogueLayout cat;
    };
};

constexpr int kShapeCatalogCapacity = kEngineShapeEntries;
constexpr int kShapeNameRoom = 64;
constexpr int kShapePointCapacity = kEngineShapeRows;
constexpr int kShapePairCapacity = kEngineShapePairs;  // pairs are numbered from 1; element 0 is not used

// The shape catalogue entry of the block record, the windowed program's type too; the engines use
// kShapeCatalogCapacity entries of it, kShapePointCapacity rows and pairs 1 to kShapePairCapacity.
using ShapeCatalogEntry = kova::ShapeCatalogEntry;

extern WallBlock wall_blk[kWallBlockSlots];
extern std::int32_t blk_file_code;               // the file's first line; read, not used
extern std::int32_t blk_cnt;                     // used slots as the writer counted them
extern std::int32_t blk_label[kWallBlockSlots];  // blocks are computed and reported in label order
extern std::int32_t shape_cnt;
extern ShapeCatalogEntry shape_cat[kShapeCatalogCapacity];

// Zeroes all of the above, as at the start of a run (for running several reads in one process).
void reset_engine_block_data();

}  // namespace kova::engine
