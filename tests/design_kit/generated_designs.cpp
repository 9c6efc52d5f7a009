#include "tests/design_kit/generated_designs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "kova_win/view/section_extents.h"
#include "tests/design_kit/figure_design_kit.h"

namespace figure_kit {

namespace {

// std::mt19937 gives the same numbers everywhere; the standard's distributions do not, so these are ours.
class Draw {
  public:
    explicit Draw(unsigned seed) : engine_(seed) {}
    // A whole number from lo to hi, each as likely (the engine's 32 bits, the uneven top refused).
    int from(int lo, int hi) {
        const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
        std::uint64_t r = engine_();
        while (r >= limit) r = engine_();
        return static_cast<int>(lo + static_cast<std::int64_t>(r % range));
    }
    bool percent(int p) { return from(0, 99) < p; }

  private:
    std::mt19937 engine_;
};

constexpr double kFarOut = 1e20;

enum Form { kBlockSample, kWallSample, kCirclesSample, kLBlockSample };
constexpr const char* kFormNames[] = {"block", "wall", "tangent circles", "L-block"};
constexpr const char* kSampleOf[] = {"SAMPLE1", "SAMPLE2", "SAMPLE3", "SAMPLE1"};
enum Ground { kSandy, kCohesive, kMixed };
constexpr const char* kGroundNames[] = {"sandy", "cohesive", "mixed"};

// A side's levels in millimetres from the top down: `layers` layers 5 mm to 400 mm thick, the stack
// starting at the top of the drawn range, ending at its bottom, or with one of its boundaries at `about`
// (where the water levels gather), kept inside the drawn range.
std::vector<int> side_levels(Draw& draw, int top, int bottom, int about, const char*& where) {
    const int layers = draw.from(1, 14);
    std::vector<int> y{0};
    for (int k = 0; k < layers; ++k) y.push_back(y.back() - draw.from(5, 400));
    int shift = 0;
    switch (draw.from(0, 2)) {
        case 0:
            where = "at the top";
            shift = top - y.front();
            break;
        case 1:
            where = "at the bottom";
            shift = bottom - y.back();
            break;
        default:
            where = "about the water";
            shift = about - y[static_cast<std::size_t>(draw.from(0, layers))];
            shift = std::min(shift, top - y.front());
            shift = std::max(shift, bottom - y.back());
            break;
    }
    for (int& v : y) v += shift;
    return y;
}

// A water level in millimetres, or far out: on a boundary of either side, just off one, inside a layer,
// at an edge of the drawn range or about the place the water gathers.
double water_level(Draw& draw, const std::vector<int>& boundaries, int top, int bottom, int about) {
    const int how = draw.from(0, 99);
    const auto boundary = [&] {
        return boundaries[static_cast<std::size_t>(draw.from(0, static_cast<int>(boundaries.size()) - 1))];
    };
    int mm = about;
    if (how < 6) return kFarOut;
    if (how < 30) {
        mm = boundary();
    } else if (how < 55) {
        mm = boundary() + (draw.percent(50) ? 1 : -1) * draw.from(1, 20);
    } else if (how < 75) {
        // Inside the layer below a boundary (the gap to the next boundary down, of either side).
        const int b = boundary();
        int next = bottom;
        for (const int o : boundaries)
            if (o < b && o > next) next = o;
        mm = b - draw.from(0, std::max(0, b - next - 2)) - 1;
    } else if (how < 88) {
        mm = draw.percent(50) ? top : bottom;
    } else {
        mm = about + draw.from(-400, 400);
    }
    return mm / 1000.0;
}

std::string metres(double v) {
    char s[32];
    std::snprintf(s, sizeof s, v == kFarOut ? "%g" : "%+.3f", v);
    return s;
}

}  // namespace

GeneratedDesign generated_design(unsigned seed, const std::filesystem::path& program) {
    GeneratedDesign g;
    char name[32];
    std::snprintf(name, sizeof name, "GEN_%06u", seed);
    g.name = name;
    Draw draw(seed);
    const int form = draw.from(kBlockSample, kLBlockSample);
    g.design = sample(program, kSampleOf[form]);
    if (g.design == nullptr) return g;
    kova::DesignData& d = *g.design;
    if (form == kLBlockSample) l_shaped_body(d);
    // The drawn range: the blocks' extent, in millimetres.
    kova::SectionViewState view;
    kova::CalcSectionExtents(view, d);
    const int top = static_cast<int>(std::lround(view.sect_ymax * 1000)),
              bottom = static_cast<int>(std::lround(view.sect_ymin * 1000));
    const int ground = draw.from(kSandy, kMixed);
    if (draw.percent(50))
        d.seismic_sw = 0;
    else if (d.seismic_sw == 0)
        d.seismic_sw = 2;
    const int about = draw.percent(30) ? (draw.percent(50) ? top : bottom) : draw.from(bottom, top);
    g.about = std::string(kFormNames[form]) + ", " + kGroundNames[ground] + " ground, seismic " +
              (d.seismic_sw != 0 ? "on" : "off") + ", drawn " + metres(top / 1000.0) + " to " +
              metres(bottom / 1000.0);
    std::vector<int> boundaries;
    for (const std::size_t side : {kova::kPassiveSide, kova::kActiveSide}) {
        const char* where = "";
        const std::vector<int> y = side_levels(draw, top, bottom, about, where);
        std::vector<double> levels;
        for (const int v : y) levels.push_back(v / 1000.0);
        const kova::SoilLayerProps props = d.soil_layer[side][0];
        side_points(d, side, levels, props);
        for (std::size_t k = 0; k + 1 < y.size(); ++k) {
            kova::SoilLayerProps& layer = d.soil_layer[side][k];
            if (ground == kCohesive || (ground == kMixed && draw.percent(50))) {
                make_clay(layer);
            } else if (layer.clay != 0) {
                // The sample's clay made sand of its own weights.
                layer.clay = 0;
                layer.phi = 30;
                layer.cohesion = 0;
                layer.cohesion_grad = 0;
            }
        }
        boundaries.insert(boundaries.end(), y.begin(), y.end());
        g.about += std::string(side == kova::kPassiveSide ? "; sea " : "; land ") +
                   std::to_string(y.size() - 1) + " layers " + where + ", " + metres(levels.front()) +
                   " to " + metres(levels.back());
    }
    for (double& t : d.tide_level) t = water_level(draw, boundaries, top, bottom, about);
    if (d.tide_level[kova::kHwl] < d.tide_level[kova::kLwl])
        std::swap(d.tide_level[kova::kHwl], d.tide_level[kova::kLwl]);
    g.about += "; H.W.L " + metres(d.tide_level[kova::kHwl]) + ", L.W.L " + metres(d.tide_level[kova::kLwl]) +
               ", R.W.L " + metres(d.tide_level[kova::kRwl]);
    return g;
}

}  // namespace figure_kit
