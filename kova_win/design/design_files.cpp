#include "kova_win/design/design_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "design_record/input_limits.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/conditions_file.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_text_io.h"
#include "kova_win/design/input_limit_texts.h"
#include "platform/atomic_file.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kFileBoxStyle = MB_OK | MB_ICONEXCLAMATION;
const char* const kConditionsUnreadable = "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。";
const char* const kBlocksUnreadable = "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。";

struct PairNames {
    fs::path conditions;
    fs::path blocks;
    const char* conditions_write_error;
    const char* blocks_write_error;
};

PairNames project_pair(const std::string& base) {
    return {fs::path(base + ".MSJ"), fs::path(base + ".MBJ"), "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。",
            "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)に書き込み出来ません。"};
}

PairNames work_pair(const fs::path& folder, const std::string& tag) {
    return {WorkConditionsFile(folder, tag), folder / ("KOVABLK." + tag),
            "計算用条件ﾌｧｲﾙ(KOVAJKN)に書き込み出来ません。",
            "計算用壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(KOVABLK)に書き込み出来ません。"};
}

// Line 25 of a work file holds 1 when the surcharges come from each layer's failure angle over an
// arbitrary ground surface. The custom data are read from the file each time, so one design and one
// installation always give the same work files; without a readable line 8 the method counts as 0.
bool clay_zone_forced(const DesignData& d, const fs::path& folder) {
    CustomData custom;
    ReadCustomDataFile(folder / kCustomDataFileName, custom);
    return custom.SurchargeLoadMethod != 0 && d.grd_arb == 1 &&
           d.seismic_opt[kClayZoneMethod] != kClayZoneApparentBoth;
}

// Line 25 as the calculation file will hold it lies within the engines' four methods: either the
// design's own ClayZoneMethod does, or the work files hold 1 in its place.
bool clay_zone_method_reaches_engines(const DesignData& d) {
    const int method = d.seismic_opt[kClayZoneMethod];
    return (method >= kClayZoneIntensityLower && method <= kClayZoneCoefficientBoth) ||
           clay_zone_forced(d, fs::path(d.app_path));
}

// The pair is written as a pair: both files are complete in their temporary files before either
// replaces its old file, and a failure on either keeps both old files as they were. A refused
// calculation is no failure: its shortened files stand as the engines would find them.
int write_pair(DesignData& d, const PairNames& names, bool work, bool calculation, const fs::path& folder,
               UserPrompt& prompt) {
    if (calculation) {
        // A catalogue the engines cannot hold refuses the run before anything is written: the run
        // says the limit, where the engines would find the calculation file damaged.
        if (const std::string beyond = CatalogueBeyondEngines(d); !beyond.empty()) {
            prompt.show(beyond, kApplicationTitle, kFileBoxStyle);
            return -1;
        }
    }
    bool forced = work && clay_zone_forced(d, folder);
    if (forced && calculation) {
        prompt.show(
            "海底面～海底面-"
            "10ｍ位置にある粘土層の土圧は\n見かけの震度を用いて算出します（直線補間は行いません）",
            "粘土層の土圧", kFileBoxStyle);
    }
    LineSink conditions;
    WriteConditionsLines1To56(d, conditions, forced);
    AtomicFile conditions_file(names.conditions);
    if (calculation && d.body_dim[kBodyDh1] > d.body_dim[kBodyDh2]) {
        // The refused calculation file ends after line 56; the block file keeps its old contents.
        if (!open_for_output(conditions_file)) {
            prompt.show(names.conditions_write_error, kApplicationTitle, kFileBoxStyle);
            return -1;
        }
        prompt.show("支持層面が傾斜する場合は海側方向に下り傾斜として下さい。", kApplicationTitle,
                    kFileBoxStyle);
        if (conditions.ok()) write_and_commit(conditions_file, conditions.lines());
        return -1;
    }
    WriteConditionsLines57To521(d, conditions);
    if (!conditions.ok() || !open_for_output(conditions_file) ||
        !write_lines_to(conditions_file, conditions.lines())) {
        prompt.show(names.conditions_write_error, kApplicationTitle, kFileBoxStyle);
        return -1;
    }

    LineSink blocks;
    BlockWriteResult result = WriteBlockLines(d, blocks, calculation);
    const bool refused = result == BlockWriteResult::Refused;
    AtomicFile blocks_file(names.blocks);
    if ((!refused && result != BlockWriteResult::Complete) || !blocks.ok() || !open_for_output(blocks_file) ||
        !write_lines_to(blocks_file, blocks.lines())) {
        prompt.show(names.blocks_write_error, kApplicationTitle, kFileBoxStyle);
        return -1;
    }
    if (int failed = commit_pair(conditions_file, blocks_file); failed != 0) {
        prompt.show(failed == 1 ? names.conditions_write_error : names.blocks_write_error, kApplicationTitle,
                    kFileBoxStyle);
        return -1;
    }
    if (refused) {
        prompt.show("壁式改良の場合、改良土ブロックの上限・下限は水平にして下さい。", kApplicationTitle,
                    kFileBoxStyle);
        return -1;
    }
    return 0;
}

std::string upper_ascii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// base + extension, or, when no such file exists, a file beside it whose extension differs only in
// letter case (the first in name order).
fs::path find_project_file(const std::string& base, const std::string& extension) {
    fs::path exact(base + extension);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    fs::path folder = exact.parent_path();
    std::string stem = fs::path(base).filename().string();
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (n.size() == stem.size() + extension.size() && n.compare(0, stem.size(), stem) == 0 &&
            upper_ascii(n.substr(stem.size())) == extension)
            found.push_back(folder / n);
    }
    if (found.empty()) return exact;
    std::sort(found.begin(), found.end());
    return found.front();
}

}  // namespace

fs::path WorkConditionsFile(const fs::path& folder, const std::string& tag) {
    return folder / ("KOVAJKN." + tag);
}

void WriteDesignFiles(DesignData& d, const std::string& name, int to_work, int& status, UserPrompt& prompt) {
    if (to_work == 0) {
        status = write_pair(d, project_pair(name), false, false, fs::path(), prompt);
        return;
    }
    fs::path folder(d.app_path);
    status = write_pair(d, work_pair(folder, name), true, name == "CAL", folder, prompt);
}

void ReadProjectFiles(DesignData& d, const std::string& base, UserPrompt& prompt) {
    const CustomData custom = d.cst_value;
    ResetDesignData(d);
    d.cst_value = custom;

    std::vector<std::string> lines;
    if (!read_file_lines(find_project_file(base, ".MSJ"), lines)) {
        prompt.show(kConditionsUnreadable, kApplicationTitle, kFileBoxStyle);
        return;
    }
    FieldReader conditions(std::move(lines), FieldReader::Lines::by_lines);
    if (!ReadConditionsFile(conditions, d)) {
        prompt.show(UnreadableFileText(kConditionsUnreadable, conditions), kApplicationTitle, kFileBoxStyle);
        return;
    }
    if (!clay_zone_method_reaches_engines(d)) {
        const long line = conditions.line_of_item(&d.seismic_opt[kClayZoneMethod]);
        prompt.show(RefusedLineText(kConditionsUnreadable, line,
                                    ValuesReason(kClayZoneIntensityLower, kClayZoneCoefficientBoth)),
                    kApplicationTitle, kFileBoxStyle);
        return;
    }

    lines.clear();
    const bool blocks_read = read_file_lines(find_project_file(base, ".MBJ"), lines);
    FieldReader blocks(std::move(lines), FieldReader::Lines::by_lines);
    if (!blocks_read || !ReadBlockFile(blocks, d, d.file_ver)) {
        prompt.show(UnreadableFileText(kBlocksUnreadable, blocks), kApplicationTitle, kFileBoxStyle);
        return;
    }
    if (NeedsDynamicWaterConversion(d)) d.dyn_water[kDynWaterElevation] += d.check_pt[kSeismicCase][kCheckY];

    // Values that no design holds are damage, as their fields refuse them when typed and the engines
    // refuse them at their lines.
    std::string refused;
    const auto refuse = [&](const FieldReader& file, const char* unreadable) {
        return [&file, unreadable, &refused](const double& item, InputLimit limit) {
            if (refused.empty() && beyond_input_limit(limit, item))
                refused =
                    RefusedLineText(unreadable, file.line_of_item(&item), RefusedValueReason(item, limit));
        };
    };
    const int layers[2] = {d.action_pt[kPassiveSide].count - 1, d.action_pt[kActiveSide].count - 1};
    visit_limited_condition_items(d, layers, refuse(conditions, kConditionsUnreadable));
    for (int s = 0; s < kBlockSlots; ++s)
        visit_limited_block_items(d.wall_blk[s], refuse(blocks, kBlocksUnreadable));
    if (!refused.empty()) prompt.show(refused, kApplicationTitle, kFileBoxStyle);
    // Every number read is within the design quantities (FieldReader::number), so the quantities
    // the pages derive from them (Bs, Dl, the converted hydrodynamic elevation) have a number.
}

bool DesignFilesDiffer(const DesignData& d, const std::string& tag_a, const std::string& tag_b) {
    fs::path folder(d.app_path);
    for (const char* prefix : {"KOVAJKN.", "KOVABLK."}) {
        std::vector<std::string> a, b;
        if (!read_file_lines(folder / (prefix + tag_a), a) || !read_file_lines(folder / (prefix + tag_b), b))
            return true;
        if (a != b) return true;
    }
    return false;
}

}  // namespace kova
