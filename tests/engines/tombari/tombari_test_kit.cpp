/*
 * Builds what the in-process block engine tests work with and compare against. It clears the
 * shared design and run, fills a block slot's head, and runs a body that writes a print
 * description inside a temporary current folder, keeping the text it wrote. It also formats the
 * block-sheet line groups and the weight-table header the tests expect. Every formatted line goes
 * through f, so its spacing comes from the printf field widths.
 */
#include "tests/engines/tombari/tombari_test_kit.h"

#include <cstdarg>
#include <cstring>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/load_summary.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace tombari_test {
using kova::test::append;

void TombariTest::reset_all() {
    // The labels are set to -1 after the design is blanked, so the blanking cannot overwrite them;
    // every slot starts with label -1.
    kova::test::blank_record(design);
    block_run = TombariRun{};
    for (int s = 0; s < kWallBlockSlots; ++s) design.blk_label[s] = -1;
}

void set_head(int slot, int type, const char* name, double origin_x, double origin_y, double wet,
              double submerged, double saturated) {
    // Writes to the shared design; only the slot's type and head change, and the three unit
    // weights go in by their index constants.
    WallBlock& b = design.wall_blk[slot];
    b.type = static_cast<std::int16_t>(type);
    WallBlockHead& h = b.head();
    h.name = name;
    h.origin_x = origin_x;
    h.origin_y = origin_y;
    h.unit_weight[kWetUnitWeight] = wet;
    h.unit_weight[kSubmergedUnitWeight] = submerged;
    h.unit_weight[kSaturatedUnitWeight] = saturated;
}

SheetRun::SheetRun(const std::function<void(std::FILE*)>& body) {
    {
        // The inner scope closes the file and drops the current-folder switch before the read, so
        // the read sees everything body wrote and finds it through folder_.
        kova::test::CurrentFolder current(folder_);
        std::FILE* pdt = std::fopen("T.PDT", "wb");
        body(pdt);
        std::fclose(pdt);
    }
    pdt_ = folder_.read("T.PDT");
}

std::string f(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[1024];
    // vsnprintf stops at 1023 characters and always ends the buffer, so longer text is cut, not
    // overrun.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::vector<std::string> opening(int rows, const std::string& name, const char* label) {
    std::vector<std::string> l;
    // With rows 0 the $R and $T lines are left out; with rows 3 the group starts "$R  3", "$T  ".
    if (rows > 0) append(l, {f("$R  %d", rows), "$T  "});
    append(l, {"$0  DUZ_BK00.PFM", "00  《" + name + "》 ", f("01  %s", label), "$H  DUZ_BK03.PFM",
               f("01  %s", label)});
    return l;
}

std::vector<std::string> slice(int n, const char* factor, double b, double h, double g, double w, double x,
                               double y, double mx, double my, const char* last) {
    std::vector<std::string> l = {"$0  DUZ_BK01.PFM", f("00  %2d ", n)};
    if (factor) l.push_back(f("01   %s", factor));
    // With no factor there is no 01 line, and b's line has six more spaces after its tag, so the
    // 02 line comes out wider.
    const std::string bf = factor ? "02  %6.3f" : "02        %6.3f";
    append(l, {f(bf.c_str(), b), f("03  %6.3f", h), f("04  %6.3f", g), f("05  %9.3f ", w), f("06  %8.3f ", x),
               f("07  %8.3f ", y), f("08  %10.3f ", mx), f(last, my)});
    return l;
}

std::vector<std::string> totals(double w, double x, double y, double mx, double my, const char* last) {
    // The group ends with the bare $H and $L lines after the five value lines.
    return {"$0  DUZ_BK02.PFM",
            f("00  %9.3f ", w),
            f("01  %7.3f ", x),
            f("02  %7.3f ", y),
            f("03  %10.3f ", mx),
            f(last, my),
            "$H  ",
            "$L  "};
}

std::vector<std::string> piece(int n, double w, double h, double g, double share, double load, double x,
                               double y, double mx, double my) {
    return {"$0  DUZ_BK01.PFM", f("00  %2d ", n),      f("01   %6.3f×", w),   f("02  %5.3f", h),
            f("03  %5.3f", g),  f("04  %5.3f", share), f("05  %9.3f ", load), f("06  %8.3f ", x),
            f("07  %8.3f ", y), f("08  %10.3f ", mx),  f("09  %12.3f ", my)};
}

const std::vector<std::string> kWeightHeader = {
    "4,18,12,18,10,14",           "3,3,3,@,3,3", "No,名 称,重 量  W$SV$Z,@,作用長さ,M$SWV$Z",
    "1011,1011,1011,@,1011,1011", "3,3,3,@,3,3", ",,(KN/m),@,x(m),(kN･m/m)",
    "1110,1110,1110,@,1110,1110",
};

}  // namespace tombari_test
