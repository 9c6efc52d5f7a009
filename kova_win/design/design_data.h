#pragma once
// The whole design that the windowed program holds while it runs, under the names that every window,
// file routine and engine shares. Texts are UTF-8; they become code page 932 only in the files.
//
// Integer items keep the range of a signed 16-bit integer in every file; a file value outside it
// does not read. Arrays are sized by capacity: std::array<double, 16> with elements 0 to 14 used
// means that 16 elements exist and only 0 to 14 ever reach a file or a window.
//
// Every record compares equal when all its fields are equal (NaN never is).
//
// One DesignData is large (a few hundred kilobytes): keep it on the heap or as a static, never copy
// it needlessly. A default-constructed one is all zeros (type 0 in every slot); ResetDesignData gives
// it the defaults of a new design.

#include <array>
#include <string>

#include "engines/common/block_record.h"
#include "engines/common/design_record.h"

namespace kova {

// The value of a vertex slot that holds no vertex.
inline constexpr double kNoVertex = 9999;

inline constexpr int kBlockSlots = 20;  // slots 0 to 19 used of the 21 that exist

// BlockType values of WallBlock::type.
enum BlockType : int {
    kBlockEmpty = -1,
    kBlockPolygon = 0,
    kBlockRectangle = 1,
    kBlockCaisson = 2,
    kBlockCaissonNoBottom = 3,
    kBlockFourCorner = 4,
    kBlockLShaped = 5,
    kBlockImprovedPolygon = 6,
    kBlockImprovedRectangle = 7,
    kBlockCatalogue = 8,
};

// The head values that open every part of a WallBlock. Each part carries its own copy.
struct WallBlockHead {
    std::string name;
    double origin_x = 0;
    double origin_y = 0;
    double head_value = 0;
    std::array<double, 7> unit_weight{};  // 0 to 5 stored in the block file
    double label_x = 0;
    double label_y = 0;
    double aux_x = 0;
    double aux_y = 0;
    bool operator==(const WallBlockHead&) const = default;
};

// Types 2 and 3: caisson and caisson without bottom slab.
struct CaissonLayout : WallBlockHead {
    int count_a = 0;
    int count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};  // rows 0 to 3, elements 0 to 3 used
    std::array<std::array<double, 9>, 2> dim_rows{};   // elements 0 to 7 used
    int part_count = 0;
    std::array<std::string, 9> part_name{};           // 0 to 7 used
    std::array<std::array<double, 9>, 4> part_dim{};  // elements 0 to 7 used
    int outline_count = 0;
    std::array<double, 149> outline_x{};  // 0 to 147 used
    std::array<double, 149> outline_y{};
    int tail_value = 0;
    bool operator==(const CaissonLayout&) const = default;
};

// Types -1, 0, 1, 6 and 7.
struct VertexLayout : WallBlockHead {
    int vertex_count = 0;
    int vertex_flag = 0;
    std::array<double, 119> x{};  // 0 to 117 used; kNoVertex where no vertex
    std::array<double, 119> y{};
    bool operator==(const VertexLayout&) const = default;
};

// Type 4: four-corner block.
struct QuadLayout : WallBlockHead {
    std::array<double, 4> quad_value{};
    std::array<double, 5> corner_x{};  // 0 to 3 used
    std::array<double, 5> corner_y{};
    double quad_extra = 0;
    bool operator==(const QuadLayout&) const = default;
};

// Type 5: L-shaped block.
struct LBlockLayout : WallBlockHead {
    int sub_kind = 0;  // 1 or 3
    int count_a = 0;
    int count_b = 0;
    std::array<std::array<double, 5>, 4> dim_table{};
    std::array<std::array<double, 9>, 2> dim_rows{};
    int part_count = 0;
    std::array<std::string, 9> part_name{};
    std::array<std::array<double, 9>, 4> part_dim{};
    int outline_count = 0;
    std::array<double, 75> outline_x{};  // 0 to 73 used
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
    int shape_index = 0;  // 0-based into shape_cat
    int mirror = 0;
    bool operator==(const CatalogueLayout&) const = default;
};

// One block slot. Only the part of the slot's own type has meaning and reaches the block file; the
// other parts keep whatever they last held.
struct WallBlock {
    int type = 0;      // BlockType
    int sub_kind = 0;  // FootingForm of a caisson; 1 in empty slots
    CaissonLayout cais;
    VertexLayout vtx;
    QuadLayout quad;
    LBlockLayout lblk;
    CatalogueLayout cat;
    bool operator==(const WallBlock&) const = default;
};

// The design record with what only the windowed program holds: its program state and the wall blocks
// with their shape catalogue (the block file).
struct DesignData : DesignRecord {
    // Program and file state; in no file and left alone by ResetDesignData.
    std::string app_path;   // the program folder
    std::string file_path;  // the current project file, "無題" for a new design
    std::string file_base;  // file_path less its extension
    std::string sys_ver;
    std::string cmd_line;

    // Wall blocks and the shape catalogue.
    int blk_cnt = 0;
    std::array<WallBlock, 21> wall_blk{};
    std::array<int, 21> blk_label{};
    int shape_cnt = 0;
    std::array<ShapeCatalogEntry, 21> shape_cat{};

    bool operator==(const DesignData&) const = default;
};

// Gives every item that has a default its default value (start-up, New, before an import). Block
// slots become empty but keep their names and other head values; the program state is left alone.
void ResetDesignData(DesignData& d);

}  // namespace kova
