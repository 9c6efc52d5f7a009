/*
 * Checks the block slots of a design before a run and builds the refusal text. Every slot is
 * scanned for a wall-block type and for improved soil. A message is added for each kind that is
 * missing.
 */
#include "kova_win/mainwin/run_precheck.h"

#include "kova_win/blocks/improved_soil_layers.h"

namespace kova {
namespace {

bool IsWallBlock(int type) {
    switch (type) {
        case kBlockPolygon:
        case kBlockRectangle:
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
        case kBlockFourCorner:
        case kBlockLShaped:
        case kBlockCatalogue:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string MissingBlocksText(const DesignData& d) {
    bool wall = false, improved = false;
    for (int s = 0; s < kBlockSlots; ++s) {
        wall = wall || IsWallBlock(d.wall_blk[s].type);
        improved = improved || IsImprovedSoil(d.wall_blk[s]);
    }
    std::string text;
    if (!wall) text += "壁体ブロックが登録されていません。上部工で壁体ブロックを登録して下さい。";
    if (!improved) {
        // When both kinds are missing, the two messages are separated by one newline; a design
        // that has both gives an empty string.
        if (!text.empty()) text += "\n";
        text += "改良土ブロックが登録されていません。改良体で改良土ブロックを登録して下さい。";
    }
    return text;
}

}  // namespace kova
