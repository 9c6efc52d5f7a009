#pragma once
// The limits of the values a design may hold, listed once for the window's fields and grid cells, the
// window's reading of a project and the engines' readers:
//  - a number far beyond any design quantity, in any item of the design files and any number field;
//  - values that no design holds: a negative required safety factor, a negative unit weight (a weight
//    that lifts) and, in the eccentric check, a negative bearing capacity factor. A 0 stays in all: an
//    empty field saves it, and projects of earlier versions hold it in factors their design never uses;
//    a check that does use a required factor of 0 is judged not satisfied, with that reason, since every
//    safety factor would meet it;
//  - what a block dialog takes when it is closed: a block's unit weights and a rectangle's sides above 0.

#include <optional>

#include "design_record/block_layout.h"
#include "design_record/design_record.h"

namespace kova {

// A magnitude far beyond any design quantity: a number above it is no design's own but the mark of a
// damaged file, the input an engine names when a value it writes is not finite, and a value the window
// refuses where it is typed and the eccentric check refuses to read.
inline constexpr double kBeyondAnyDesignQuantity = 1e100;

// Whether |value| is above kBeyondAnyDesignQuantity (false for NaN, which no reader takes as a number).
constexpr bool beyond_any_design_quantity(double value) {
    return value > kBeyondAnyDesignQuantity || value < -kBeyondAnyDesignQuantity;
}

// The kinds of limited items, each named in the window's box that refuses one. kBearingFactor: a bearing
// capacity factor (N, Nc) entered in the eccentric check.
enum class InputLimit { kSafetyFactor, kUnitWeight, kBearingFactor };

// Whether value lies beyond what an item of that kind may hold: below 0, the same for every kind, which
// only decides the words of the window's box that refuses it (0 is taken).
constexpr bool beyond_input_limit(InputLimit /*kind*/, double value) {
    return value < 0;
}

// The items typed into the eccentric check's dialogs that have a limit: N of the sandy ground and its
// required safety factor, Nc of the cohesive ground.
enum class EccentricCheckItem { kSandyN, kSandyRequiredFactor, kCohesiveNc };

// The limit of an item of the eccentric check.
constexpr InputLimit eccentric_check_limit(EccentricCheckItem item) {
    switch (item) {
        case EccentricCheckItem::kSandyRequiredFactor:
            return InputLimit::kSafetyFactor;
        case EccentricCheckItem::kSandyN:
        case EccentricCheckItem::kCohesiveNc:
            break;
    }
    return InputLimit::kBearingFactor;
}

// Whether a block dialog closed with 終了 refuses value, one of its block's unit weights or a
// rectangle's width or height: it takes only a value above 0, a block of no weight or no size being no
// block. (Typed, a unit weight is refused below 0 as every unit weight is, beyond_input_limit.)
constexpr bool refused_at_block_close(double value) {
    return !(value > 0);
}

// Calls visit(item, limit) for every item of the conditions file that has a limit: the water, the
// safety factors, the first `embankments` embankment layers, the bearing layer, and the first `layers`
// soil layers of each side. This list is the only one: the readers and the window's fields take it.
template <class Record, class Visit>
void visit_condition_limits(Record& d, const int (&layers)[2], int embankments, Visit visit) {
    visit(d.water_gamma, InputLimit::kUnitWeight);
    for (auto& fs : d.safety_fs)
        for (auto& value : fs) visit(value, InputLimit::kSafetyFactor);
    for (int l = 0; l < embankments && l < kEmbankmentCapacity; ++l) {
        visit(d.emb_layer[l][1], InputLimit::kUnitWeight);
        visit(d.emb_layer[l][2], InputLimit::kUnitWeight);
    }
    visit(d.bear_layer.gamma, InputLimit::kUnitWeight);
    for (int side = 0; side < 2; ++side) {
        for (int l = 0; l < layers[side] && l < kSoilLayerCapacity; ++l) {
            auto& s = d.soil_layer[side][l];
            visit(s.gamma, InputLimit::kUnitWeight);
            visit(s.gamma_sub, InputLimit::kUnitWeight);
            visit(s.mud_gamma, InputLimit::kUnitWeight);
        }
    }
}

// Calls visit(item, limit) for every item of the conditions file that has a limit and is in use: the
// embankment layers the design counts, and the soil layers of each side in use (`layers` of them; the
// windowed program counts its action points less one, the engines read the count).
template <class Record, class Visit>
void visit_limited_condition_items(Record& d, const int (&layers)[2], Visit visit) {
    visit_condition_limits(d, layers, d.emb_cnt, visit);
}

// The limit of an item of the conditions file, of any layer whether in use or not: the one a field or
// cell that holds the item refuses beyond; none for an item without one.
template <class Record>
std::optional<InputLimit> condition_item_limit(const Record& d, const void* item) {
    std::optional<InputLimit> found;
    const int every_layer[2] = {kSoilLayerCapacity, kSoilLayerCapacity};
    visit_condition_limits(d, every_layer, kEmbankmentCapacity, [&](const double& value, InputLimit limit) {
        if (&value == item) found = limit;
    });
    return found;
}

// Calls visit(item, InputLimit::kUnitWeight) for every unit weight of a block slot in use: the wet,
// submerged and saturated unit weights of its head, and those of the fill layers of a caisson or an
// L-shaped block.
template <class Block, class Visit>
void visit_limited_block_items(Block& block, Visit visit) {
    if (block.type == kBlockEmpty) return;
    auto& head = block.head();
    for (int k = 0; k < 3; ++k) visit(head.unit_weight[k], InputLimit::kUnitWeight);
    auto fills = [&](auto& part) {
        for (int row = 1; row <= 3; ++row)
            for (int k = 0; k < part.part_count && k < kBlockPartValues; ++k)
                visit(part.part_dim[row][k], InputLimit::kUnitWeight);
    };
    if (block.type == kBlockCaisson || block.type == kBlockCaissonNoSlab) fills(block.cais);
    if (block.type == kBlockLShaped) fills(block.lblk);
}

}  // namespace kova
