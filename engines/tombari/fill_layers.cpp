/*
 * Turns the part arrays of a caisson or L-shaped block layout into FillLayer records, one per part
 * in index order. The name is clipped to 16 bytes of code page 932, and both overloads share
 * layers_of.
 */
#include "engines/tombari/fill_layers.h"

#include "platform/cp932_clip.h"

namespace kova::engine {

namespace {

template <class Layout>
std::vector<FillLayer> layers_of(const Layout& l) {
    std::vector<FillLayer> layers;
    // A part_count of zero or less gives an empty list.
    for (int k = 0; k < l.part_count; ++k) {
        layers.push_back({std::string(kova::clip_cp932(l.part_name[k], 16)), l.part_dim[kFillThickness][k],
                          l.part_dim[kFillGammaSaturated][k], l.part_dim[kFillGammaWet][k],
                          l.part_dim[kFillGammaSubmerged][k]});
    }
    return layers;
}

}  // namespace

std::vector<FillLayer> fill_layers(const CaissonLayout& layout) {
    return layers_of(layout);
}

std::vector<FillLayer> fill_layers(const LBlockLayout& layout) {
    return layers_of(layout);
}

}  // namespace kova::engine
