#include "tests/engines/tombari/tombari_test_kit.h"

#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/load_summary.h"

namespace tombari_test {

void reset_all() {
    reset_engine_design_data();
    reset_engine_block_data();
    reset_block_engine_data();
    current_strips.clear();
    for (WallBlock& b : wall_blk) b.head.type = kBlockEmpty;
    for (int s = 0; s < kWallBlockSlots; ++s) blk_label[s] = -1;
}

void set_head(int slot, int type, const char* name, double origin_x, double origin_y, double wet,
              double submerged, double saturated) {
    WallBlockHead& h = wall_blk[slot].head;
    h.type = static_cast<std::int16_t>(type);
    std::strncpy(h.name, name, sizeof h.name - 1);
    h.origin_x = origin_x;
    h.origin_y = origin_y;
    h.unit_weight[0] = wet;
    h.unit_weight[1] = submerged;
    h.unit_weight[2] = saturated;
}

void set_rectangle(int slot, int type, const char* name, double origin_x, double origin_y, double width,
                   double height, double wet, double submerged, double saturated) {
    set_head(slot, type, name, origin_x, origin_y, wet, submerged, saturated);
    VertexLayout& v = wall_blk[slot].vtx;
    v.vertex_count = 4;
    v.x[0] = width;
    v.y[0] = height;
    const double cx[4] = {origin_x, origin_x, origin_x + width, origin_x + width};
    const double cy[4] = {origin_y, origin_y + height, origin_y + height, origin_y};
    for (int i = 0; i < 4; ++i) {
        v.x[kRectangleCornerFirst + i] = cx[i];
        v.y[kRectangleCornerFirst + i] = cy[i];
    }
}

SheetRun::SheetRun(const std::function<void(std::FILE*)>& body) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    std::FILE* pdt = std::fopen("T.PDT", "wb");
    body(pdt);
    std::fclose(pdt);
    std::filesystem::current_path(before);
    pdt_ = folder_.read("T.PDT");
}

std::string f(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

}  // namespace tombari_test
