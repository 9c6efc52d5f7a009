// Every printed comparison is true of its numbers. Over the three samples and quays that fail for a
// reason their comparisons do not show (the resultant behind the toe, a lifted base, a shear stress
// acting the other way), whose checks are not all made (no shear plane in the body, the grid form's
// pull-out) or whose pull-out check is given up, every page of the chain's reports is laid out as the
// viewer lays it out and read line by line: each comparison sign stands between two numbers it is true
// of, every ＯＵＴ that its comparison does not show carries its reason, no check not made prints
// "0.000 ＜ 0", and a ground reaction that has no distribution is printed as such, not as a result.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "kova_win/design/design_data.h"
#include "report_viewer/report_folder.h"
#include "report_viewer/report_pages.h"
#include "report_viewer/report_text.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
namespace fs = std::filesystem;
using test::EngineFolder;

// ---------------------------------------------------------------------------------------------------
// Reading a printed line (UTF-8, its raised and lowered parts on the base line).

const std::vector<std::string> kSigns = {"＜", "＞", "≦", "≧"};
const std::vector<std::string> kUnits = {"m", "kN/m", "kN/㎡", "kN・m/m", "°", "％", "m3", "kN/m3", "㎡"};

bool is_sign(const std::string& t) {
    return std::find(kSigns.begin(), kSigns.end(), t) != kSigns.end();
}
bool is_unit(const std::string& t) {
    return std::find(kUnits.begin(), kUnits.end(), t) != kUnits.end();
}
bool is_verdict(const std::string& t) {
    return t == "ＯＵＴ" || t == "OUT" || t == "Ｏ.Ｋ.";
}

// A number as printed: ASCII, or a whole number in full-width digits ("０", "３").
std::optional<double> number_of(const std::string& t) {
    static const std::regex ascii(R"(-?[0-9]+(\.[0-9]+)?)");
    if (std::regex_match(t, ascii)) return std::stod(t);
    static const std::string digits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    if (t.empty()) return std::nullopt;
    double v = 0;
    for (std::size_t i = 0; i < t.size();) {
        int d = -1;
        for (int k = 0; k < 10; ++k)
            if (t.compare(i, digits[k].size(), digits[k]) == 0) d = k;
        if (d < 0) return std::nullopt;
        v = v * 10 + d;
        i += digits[d].size();
    }
    return v;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The tokens of a line: blank-separated, the raise and lower marks dropped, a verdict set apart from the
// bracket of its reason, brackets at the ends of a token dropped.
std::vector<std::string> tokens_of(std::string line) {
    for (const char* mark : {"$S", "$U", "$Z"}) line = replace_all(line, mark, "");
    line = replace_all(line, "　", " ");
    for (const char* v : {"ＯＵＴ", "OUT"}) line = replace_all(line, v, std::string(" ") + v + " ");
    for (const std::string& s : kSigns) line = replace_all(line, s, " " + s + " ");
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string t;
    while (in >> t) {
        for (const char* open : {"（", "("})
            while (t.rfind(open, 0) == 0) t.erase(0, std::string(open).size());
        for (const char* close : {"）", ")", "、", "。"}) {
            const std::string c = close;
            while (t.size() >= c.size() && t.compare(t.size() - c.size(), c.size(), c) == 0)
                t.erase(t.size() - c.size());
        }
        if (!t.empty()) tokens.push_back(t);
    }
    return tokens;
}

struct Comparison {
    double left = 0, right = 0;
    std::string sign;
    bool both_printed = false;  // both operands are numbers printed on the line
};

bool holds(const Comparison& c) {
    if (c.sign == "＜") return c.left < c.right;
    if (c.sign == "＞") return c.left > c.right;
    if (c.sign == "≦") return c.left <= c.right;
    return c.left >= c.right;
}

// Reads the lines of one report in order: the values that symbols are given ("ｑａ ＝ … ＝ 2472.200",
// continued on a line that begins with "＝"), and the comparisons of each line with their operands,
// a symbol standing for the last value given to it.
class ReportReader {
  public:
    struct Line {
        std::string text;
        std::vector<Comparison> comparisons;
        std::vector<std::string> unread;  // signs whose operands are no numbers
    };

    Line read(const std::string& text) {
        Line line{text, {}, {}};
        const std::vector<std::string> t = tokens_of(text);
        define(t);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (!is_sign(t[i])) continue;
            std::optional<double> left, right;
            bool left_printed = false, right_printed = false;
            std::size_t l = i;
            while (l > 0 && is_unit(t[l - 1])) --l;
            if (l > 0) left = operand(t[l - 1], left_printed);
            if (i + 1 < t.size()) right = right_operand(t, i + 1, right_printed);
            if (!left || !right) {
                line.unread.push_back(t[i]);
                continue;
            }
            line.comparisons.push_back({*left, *right, t[i], left_printed && right_printed});
        }
        return line;
    }

  private:
    // The value of a chain "S ＝ … ＝ N" from the token at i on ("＝" there): the number after its last
    // "＝", the chain ending at a sign, a verdict or the end of the line.
    static std::optional<double> chain_value(const std::vector<std::string>& t, std::size_t i) {
        std::optional<double> value;
        for (; i < t.size() && !is_sign(t[i]) && !is_verdict(t[i]); ++i)
            if (t[i] == "＝") value = i + 1 < t.size() ? number_of(t[i + 1]) : std::nullopt;
        return value;
    }

    void define(const std::vector<std::string>& t) {
        if (!t.empty() && t[0] == "＝" && !last_symbol_.empty()) {
            if (auto v = chain_value(t, 0)) symbols_[last_symbol_] = *v;
        }
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (t[i] != "＝" || t[i - 1] == "＝" || number_of(t[i - 1]) || is_sign(t[i - 1]) ||
                is_unit(t[i - 1]))
                continue;
            last_symbol_ = t[i - 1];
            if (auto v = chain_value(t, i)) symbols_[last_symbol_] = *v;
        }
    }

    std::optional<double> operand(const std::string& token, bool& printed) const {
        if (auto v = number_of(token)) {
            printed = token.find_first_of("0123456789") != std::string::npos;
            return v;
        }
        auto s = symbols_.find(token);
        if (s == symbols_.end()) return std::nullopt;
        return s->second;
    }

    std::optional<double> right_operand(const std::vector<std::string>& t, std::size_t i,
                                        bool& printed) const {
        if (auto v = number_of(t[i])) {
            printed = t[i].find_first_of("0123456789") != std::string::npos;
            return v;
        }
        if (i + 1 < t.size() && t[i + 1] == "＝") {
            if (auto v = chain_value(t, i + 1)) return v;
        }
        return operand(t[i], printed);
    }

    std::map<std::string, double> symbols_;
    std::string last_symbol_;
};

// Whether a check passes at or above its limit (safety factors, the capacity against the reaction), as
// the line's first comparison shows it.
bool at_least(const std::string& line, const std::vector<std::string>& tokens) {
    if (line.find("Ｆｓ") != std::string::npos || line.find("安全率") != std::string::npos) return true;
    return !tokens.empty() && tokens[0] == "ｑａ";
}

// The text after the verdict: the reason of an ＯＵＴ.
std::string after_out(const std::string& line) {
    for (const char* v : {"ＯＵＴ", "OUT"}) {
        std::size_t at = line.find(v);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + std::string(v).size());
        while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        return rest;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------
// The runs: the three samples and the designs below, each through the whole chain. CTest runs them once,
// in PrintedComparisonRuns, into the folder KOVA_PRINTED_RUNS names (a folder of the build tree, one
// subfolder a run), and the PrintedComparisons tests read them there; run without that variable, a
// test's process runs them itself into temporary folders.

std::unique_ptr<DesignData> restrained_toe() {
    // K0 with two decimals and the lateral restraint at rest
    auto d = test::layered_quay("静止土圧 0.45", kova::kBlockForm, 2);
    d->cst_value.RestPressureCoefficient = 0.45;
    d->cst_value.ToeRestraintOption = 0;
    return d;
}

std::unique_ptr<DesignData> passive_restrained_toe() {
    // the passive intensity at the base above the reaction at the toe in the normal case: σ below 0
    auto d = test::layered_quay("受働拘束", kova::kBlockForm, 2);
    d->cst_value.ToeRestraintOption = 2;
    return d;
}

std::unique_ptr<DesignData> landward_pull() {
    // a landward pull on the wall body whose moment turns the overturning moment below 0
    auto d = test::layered_quay("陸側への外力", kova::kBlockForm, 2);
    for (int c = 0; c < 2; ++c) {
        d->force_cnt[c] = 1;
        d->ext_force[c][0] = {"係留", 0, -3000, 4, 0};
    }
    return d;
}

std::unique_ptr<DesignData> walls_lower_than_their_dimensions() {
    // Ds + Dl 14 m over a body 12 m high: the plane height comes from the body, 12 m and 12 - 9 m
    auto d = test::layered_quay("短壁深さ不一致", kova::kWallForm, 2);
    d->body_dim[kova::kBodyDs] = 5;
    return d;
}

const std::vector<const char*> kSamples = {"SAMPLE1", "SAMPLE2", "SAMPLE3"};

using DesignMaker = std::function<std::unique_ptr<DesignData>()>;

// The designs run beside the samples: each a name of its own and how the design kit makes it.
std::vector<std::pair<std::string, DesignMaker>> designs_run() {
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<DesignData>()>>> designs = {
        {"block pushed over", [] { return test::quay_pushed_over("転倒 ブロック式", kova::kBlockForm); }},
        {"wall pushed over", [] { return test::quay_pushed_over("転倒 壁式", kova::kWallForm); }},
        {"circles pushed over", [] { return test::quay_pushed_over("転倒 接円式", kova::kTangentCircles); }},
        {"grid pushed over", [] { return test::quay_pushed_over("転倒 格子式", kova::kGridForm); }},
        {"block lifted", [] { return test::quay_lifted("浮上 ブロック式", kova::kBlockForm); }},
        {"wall lifted", [] { return test::quay_lifted("浮上 壁式", kova::kWallForm); }},
        {"circles lifted", [] { return test::quay_lifted("浮上 接円式", kova::kTangentCircles); }},
        {"block without shear plane",
         [] { return test::quay_without_shear_plane("せん断面なし", kova::kBlockForm); }},
        {"wall without shear plane",
         [] { return test::quay_without_shear_plane("せん断面なし", kova::kWallForm); }},
        {"grid", [] { return test::layered_quay("格子式", kova::kGridForm, 2); }},
        {"pull-out given up", [] { return test::quay_with_mismatched_layers("抜け出し中止"); }},
        {"nothing pulls out", [] { return test::quay_without_pull_out_force("抜け出す力なし"); }},
        {"bearing beyond its formula",
         [] { return test::quay_beyond_bearing_formula("支持力 範囲外", kova::kBlockForm, 1); }},
        {"bearing without cohesion",
         [] { return test::quay_beyond_bearing_formula("支持力 c0", kova::kWallForm, 0); }},
        {"bearing with a cohesion below 0",
         [] { return test::quay_beyond_bearing_formula("支持力 c負", kova::kBlockForm, -0.001); }},
        {"K0 of two decimals", restrained_toe},
        {"toe restrained by the passive pressure", passive_restrained_toe},
        {"overturning moment below 0", landward_pull},
        {"walls lower than their dimensions", walls_lower_than_their_dimensions},
    };
    return designs;
}

// The folder of a run's files: a subfolder of the shared folder, or a temporary folder of this process.
class RunFolder {
  public:
    explicit RunFolder(fs::path shared) : path_(std::move(shared)) {}
    explicit RunFolder(std::unique_ptr<EngineFolder> own) : own_(std::move(own)), path_(own_->path()) {}
    const fs::path& path() const { return path_; }
    const EngineFolder* own() const { return own_.get(); }

  private:
    std::unique_ptr<EngineFolder> own_;
    fs::path path_;
};

struct ChainRun {
    std::string name;
    std::optional<RunFolder> folder;
    std::unique_ptr<DesignData> design;  // null for a sample
};

// Every run's name and design (null for a sample), in order.
std::vector<ChainRun> planned_runs() {
    std::vector<ChainRun> all;
    for (const char* sample : kSamples) all.push_back({sample, std::nullopt, nullptr});
    for (const auto& [name, make] : designs_run()) all.push_back({name, std::nullopt, make()});
    return all;
}

// The runs' shared folder when CTest gives one, and the file its runs' names are written to once every
// run has ended.
std::optional<fs::path> shared_folder() {
    const char* dir = std::getenv("KOVA_PRINTED_RUNS");
    if (dir == nullptr || *dir == 0) return std::nullopt;
    return fs::path(dir);
}
const char* const kRunsEnded = "runs_ended.txt";

// A run's subfolder of the shared folder.
fs::path subfolder(const fs::path& shared, const std::string& run_name) {
    std::string name = run_name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return shared / name;
}

// Runs every chain, each in a temporary folder of its own (made for every run, even past one that fails).
std::vector<ChainRun> run_chains() {
    std::vector<ChainRun> all = planned_runs();
    for (ChainRun& r : all) r.folder.emplace(std::make_unique<EngineFolder>());
    for (ChainRun& r : all) {
        SCOPED_TRACE(r.name);
        const EngineFolder& folder = *r.folder->own();
        if (r.design)
            test::write_calc_files(*r.design, folder.path());
        else
            test::put_sample(folder, r.name);
        if (::testing::Test::HasFatalFailure()) break;
        test::RunOptions quiet;
        test::run_engines(folder, test::run_order(), quiet);
        if (::testing::Test::HasFatalFailure()) break;
    }
    return all;
}

const std::vector<ChainRun>& runs() {
    static std::vector<ChainRun> all;
    if (!all.empty()) return all;
    if (const std::optional<fs::path> shared = shared_folder()) {
        all = planned_runs();
        std::set<std::string> ended;
        std::ifstream in(*shared / kRunsEnded);
        for (std::string line; std::getline(in, line);) ended.insert(line);
        for (ChainRun& r : all) {
            r.folder.emplace(subfolder(*shared, r.name));
            if (ended.count(r.name) == 0)
                ADD_FAILURE() << "the run \"" << r.name << "\" is not in " << *shared
                              << ": PrintedComparisonRuns runs the chains before these tests";
        }
        return all;
    }
    all = run_chains();
    return all;
}

const ChainRun& run_named(const std::string& name) {
    for (const ChainRun& r : runs())
        if (r.name == name) return r;
    throw std::runtime_error("no run " + name);
}

// The printed lines of every page of a report, in order, their raise and lower marks dropped.
std::vector<std::string> printed_lines(const ChainRun& run, const std::string& description) {
    FolderFiles files(run.folder->path(), test::program_path("VODARUZ2").parent_path());
    const PrintDescription d = read_print_description(run.folder->path() / description);
    std::vector<std::string> lines;
    for (const ReportPage& page : lay_out_description(d, files))
        for (const PageItem& item : page.items) {
            if (item.kind == ItemKind::Filled)
                for (const TemplateLine& l : item.lines)
                    if (!l.rule) lines.push_back(display_text(l.text));
            if (item.kind == ItemKind::Text && item.form)
                for (int k = item.first; k < item.first + item.count; ++k)
                    lines.push_back(display_text(item.form->lines.at(static_cast<std::size_t>(k))));
        }
    for (std::string& l : lines)
        for (const char* mark : {"$S", "$U", "$Z"}) l = replace_all(l, mark, "");
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// ---------------------------------------------------------------------------------------------------

// Every engine of every chain ends as it should; with KOVA_PRINTED_RUNS set, the runs' files are left
// there for the tests below, each in its subfolder, and their names in kRunsEnded once all have ended.
TEST(PrintedComparisonRuns, EveryEngineOfEveryChainEnds) {
    const std::optional<fs::path> shared = shared_folder();
    if (!shared) {
        runs();
        return;
    }
    fs::remove_all(*shared);
    fs::create_directories(*shared);
    const std::vector<ChainRun> all = run_chains();
    if (HasFatalFailure()) return;  // the engine that failed is reported
    std::string ended;
    for (const ChainRun& r : all) {
        const fs::path to = subfolder(*shared, r.name);
        ASSERT_TRUE(fs::create_directory(to)) << "another run has the folder of " << r.name << ": " << to;
        fs::copy(r.folder->path(), to, fs::copy_options::recursive);
        ended += r.name + "\n";
    }
    std::ofstream out(*shared / kRunsEnded, std::ios::binary);
    out << ended;
    out.close();
    ASSERT_TRUE(out) << "cannot write " << *shared / kRunsEnded;
}

TEST(PrintedComparisons, AreTrueAndEveryOutThatTheyDoNotShowSaysWhy) {
    int checked = 0;
    std::ostringstream wrong;
    for (const ChainRun& run : runs()) {
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (const ReportListing& l : list_print_descriptions(run.folder->path())) {
            ReportReader reader;
            for (const std::string& text : printed_lines(run, l.file_name)) {
                const std::string where = run.name + " " + l.file_name + ": " + text + "\n";
                const ReportReader::Line line = reader.read(text);
                if (!line.unread.empty()) wrong << "  unread sign: " << where;
                for (const Comparison& c : line.comparisons) {
                    ++checked;
                    if (!holds(c)) wrong << "  false: " << where;
                    if (c.both_printed && c.left == 0 && c.right == 0) wrong << "  0 against 0: " << where;
                }
                const bool out =
                    text.find("ＯＵＴ") != std::string::npos || text.find("OUT") != std::string::npos;
                const bool ok = text.find("Ｏ.Ｋ.") != std::string::npos;
                if (!out && !ok) continue;
                const bool shows_failure =
                    !line.comparisons.empty() &&
                    (at_least(text, tokens_of(text)) ? line.comparisons[0].left < line.comparisons[0].right
                                                     : line.comparisons[0].left > line.comparisons[0].right);
                if (out && !shows_failure && after_out(text).empty())
                    wrong << "  OUT without a reason: " << where;
                if (ok && shows_failure) wrong << "  Ｏ.Ｋ. against its numbers: " << where;
            }
        }
    }
    EXPECT_GT(checked, 400);
    EXPECT_EQ(wrong.str(), "");
}

// The pages that need a ground reaction a base does not give say so, with the reason, and print none.
TEST(PrintedComparisons, AReactionWithoutDistributionIsNoResult) {
    struct Expected {
        const char* run;
        const char* reason;
        std::vector<const char*> out_pages;  // each says ＯＵＴ with the reason
    };
    const Expected expected[] = {
        {"block pushed over", "合力の作用位置が底面外", {"DM106SIJ.PDT", "DM107TAN.PDT", "DM108SEN.PDT"}},
        {"wall pushed over", "合力の作用位置が底面外", {"DM106SIJ.PDT", "DM107TAN.PDT", "DM108SEN.PDT"}},
        {"circles pushed over", "合力の作用位置が底面外", {"DM106SIJ.PDT", "DM108ORK.PDT"}},
        {"grid pushed over", "合力の作用位置が底面外", {"DM106SIJ.PDT", "DM107TAN.PDT", "DM108SEN.PDT"}},
        {"block lifted",
         "底面が浮き上がる",
         {"DM006SIJ.PDT", "DM007TAN.PDT", "DM008SEN.PDT", "DM106SIJ.PDT", "DM004TEN.PDT", "DM104TEN.PDT"}},
        {"wall lifted",
         "底面が浮き上がる",
         {"DM006SIJ.PDT", "DM007TAN.PDT", "DM008SEN.PDT", "DM004TEN.PDT", "DM104TEN.PDT"}},
        {"circles lifted",
         "底面が浮き上がる",
         {"DM008ORK.PDT", "DM108ORK.PDT", "DM004TEN.PDT", "DM104TEN.PDT"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.run);
        const ChainRun& run = run_named(e.run);
        const std::string digit = std::string(e.out_pages[0]).substr(2, 1);
        const std::string reaction = joined(printed_lines(run, "DM" + digit + "05HAN.PDT"));
        EXPECT_NE(reaction.find(e.reason), std::string::npos) << reaction;
        EXPECT_NE(reaction.find("算定できません"), std::string::npos) << reaction;
        for (const char* shape : {"三角形分布", "台形分布", "等分布", "分布幅 ３ｘ"})
            EXPECT_EQ(reaction.find(shape), std::string::npos) << shape << "\n" << reaction;
        for (const char* page : e.out_pages) {
            const std::string text = joined(printed_lines(run, page));
            EXPECT_NE(text.find(std::string("ＯＵＴ（") + e.reason + "）"), std::string::npos) << page << "\n"
                                                                                               << text;
            EXPECT_NE(text.find("算定できません"), std::string::npos) << page << "\n" << text;
        }
        const std::string summary = joined(printed_lines(run, "DMMCALAS.PDT"));
        EXPECT_NE(summary.find(std::string("OUT ") + e.reason), std::string::npos) << summary;
    }
}

// A check not made says so; one given up says so with the factor it required.
TEST(PrintedComparisons, ChecksNotMadeAndGivenUpSaySo) {
    const std::string block = joined(printed_lines(run_named("block without shear plane"), "DMMCALAS.PDT"));
    EXPECT_NE(block.find("検討なし"), std::string::npos) << block;
    const std::string no_plane =
        joined(printed_lines(run_named("block without shear plane"), "DM008SEN.PDT"));
    EXPECT_NE(no_plane.find("検討なし（改良体内にせん断面がない）"), std::string::npos) << no_plane;
    const std::string wall = joined(printed_lines(run_named("wall without shear plane"), "DMMCALAS.PDT"));
    EXPECT_NE(wall.find("検討なし"), std::string::npos) << wall;
    const std::string grid = joined(printed_lines(run_named("grid"), "DMMCALAS.PDT"));
    EXPECT_NE(grid.find("検討なし"), std::string::npos) << grid;

    const ChainRun& given_up = run_named("pull-out given up");
    const std::string page = joined(printed_lines(given_up, "DM009NUK.PDT"));
    EXPECT_NE(page.find("算定できません"), std::string::npos) << page;
    EXPECT_NE(page.find("ＯＵＴ（受働と主働の土層が合わない）"), std::string::npos) << page;
    const std::string summary = joined(printed_lines(given_up, "DMMCALAS.PDT"));
    const std::regex row(R"(抜け出しの最小安全率 Ｆｓ +算定できません +([0-9.]+) +OUT)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(summary, m, row)) << summary;
    EXPECT_EQ(std::stod(m[1].str()), given_up.design->safety_fs[kNormalCase][kFsPullOut]);
    EXPECT_EQ(summary.find("9999.999"), std::string::npos) << summary;
}

// A capacity beyond the bearing formula's range prints the ratio that leaves it, recomputed from its own
// numbers, and no formula line; the summary gives the reason beside the verdict.
TEST(PrintedComparisons, ACapacityBeyondTheFormulaGivesItsRatioAndNoFormulaLine) {
    for (const char* name :
         {"bearing beyond its formula", "bearing without cohesion", "bearing with a cohesion below 0"}) {
        SCOPED_TRACE(name);
        const ChainRun& run = run_named(name);
        const bool no_cohesion = std::string(name) != "bearing beyond its formula";
        for (const char* page : {"DM006SIJ.PDT", "DM106SIJ.PDT"}) {
            const std::string text = joined(printed_lines(run, page));
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find("×（1.018×"), std::string::npos);  // no formula line with numbers
            EXPECT_NE(text.find("ＯＵＴ（実用式の適用範囲外）"), std::string::npos);
            std::smatch m;
            if (no_cohesion) {
                EXPECT_NE(text.find("ｃ が ０ 以下のため"), std::string::npos);
                continue;
            }
            const std::regex ratio(
                R"(ｋ・Ｂ'／ｃ ＝ +([0-9.]+)× *([0-9.]+)／ *([0-9.]+) ＝ +([0-9.]+) +＞ +４)");
            ASSERT_TRUE(std::regex_search(text, m, ratio));
            const double k = std::stod(m[1]), b = std::stod(m[2]), c = std::stod(m[3]), r = std::stod(m[4]);
            EXPECT_NEAR(k * b / c, r, 0.0005);
            EXPECT_GT(r, 4.0);
        }
        const std::string summary = joined(printed_lines(run, "DMMCALAS.PDT"));
        const std::regex row(R"(支持力 ｑａ +-?[0-9.]+ +算定できません +OUT 実用式の適用範囲外)");
        EXPECT_TRUE(std::regex_search(summary, row)) << summary;
    }
}

// Where nothing pushes the soil out, each level says so without a factor, the check is satisfied and the
// summary says why; the seismic case, which the inertia pushes, keeps its factors.
TEST(PrintedComparisons, NothingPushingTheSoilOutSatisfiesThePullOutCheck) {
    const ChainRun& run = run_named("nothing pulls out");
    const std::string page = joined(printed_lines(run, "DM009NUK.PDT"));
    EXPECT_NE(page.find("押し出す力が０以下のため、この深さでは抜け出さない"), std::string::npos) << page;
    EXPECT_NE(page.find("無改良土は抜け出さない。"), std::string::npos) << page;
    EXPECT_EQ(page.find("ＯＵＴ"), std::string::npos) << page;
    EXPECT_EQ(page.find("（Ｒ＋ΣＰｐ）／"), std::string::npos) << page;
    const std::string seismic = joined(printed_lines(run, "DM109NUK.PDT"));
    EXPECT_NE(seismic.find("（Ｒ＋ΣＰｐ）／（ΣＰａ＋ΣＰｗ＋Ｈ）"), std::string::npos) << seismic;
    const std::string summary = joined(printed_lines(run, "DMMCALAS.PDT"));
    const std::regex row(R"(抜け出しの最小安全率 Ｆｓ +― +[0-9.]+ +押し出す力がない)");
    EXPECT_TRUE(std::regex_search(summary, row)) << summary;
    EXPECT_EQ(summary.find("9999.999"), std::string::npos) << summary;
}

// A coefficient is printed with the decimals its formula needs: P = K0·Σγ'h recomputes.
TEST(PrintedComparisons, TheRestPressureCoefficientRecomputesItsPressure) {
    const std::string toe = joined(printed_lines(run_named("K0 of two decimals"), "DM007TAN.PDT"));
    std::smatch k0, sum, p;
    ASSERT_TRUE(std::regex_search(toe, k0, std::regex(R"(Ｋ0 +＝ +([0-9.]+))"))) << toe;
    ASSERT_TRUE(std::regex_search(toe, sum, std::regex(R"(Σγ'ｈ +＝ +([0-9.]+))"))) << toe;
    ASSERT_TRUE(std::regex_search(toe, p, std::regex(R"(Ｐ +＝ +Ｋ0・Σγ'ｈ +＝ +([0-9.]+))"))) << toe;
    EXPECT_EQ(k0[1].str(), "0.45");
    EXPECT_NEAR(std::stod(k0[1].str()) * std::stod(sum[1].str()), std::stod(p[1].str()), 0.0005);
}

// Lines that read as their numbers say, each in the design made for it: a toe pressure below 0 under
// the passive restraint within its limit passes; a negative Mo stands bare on its own line and bracketed
// after the minus of x; the plane height of the wall form recomputes from the heights printed beside it.
TEST(PrintedComparisons, EdgeLinesReadAsTheirNumbersSay) {
    struct Case {
        const char* run;
        const char* page;
        const char* pattern;                                    // its groups are the line's numbers
        std::function<void(const std::vector<double>&)> holds;  // what they must satisfy
    };
    const Case cases[] = {
        {"toe restrained by the passive pressure", "DM007TAN.PDT",
         R"(σ ＝ +(-[0-9.]+) +＜ +σａ ＝ +([0-9.]+) +kN/㎡ +Ｏ.Ｋ.)",
         [](const std::vector<double>& n) { EXPECT_LT(n[0], 0.0); }},
        {"overturning moment below 0", "DM005HAN.PDT", R"(Ｍｏ +＝ +(-[0-9.]+) +kN)",
         [](const std::vector<double>& n) { EXPECT_LT(n[0], 0.0); }},
        {"overturning moment below 0", "DM005HAN.PDT",
         R"(（ *([0-9.]+)－ *（(-[0-9.]+)）） *／ *([0-9.]+) +＝ +([-0-9.]+) +m)",
         [](const std::vector<double>& n) { EXPECT_NEAR((n[0] - n[1]) / n[2], n[3], 0.0005); }},
        {"walls lower than their dimensions", "DM008SEN.PDT",
         R"(Ｚ ＝ Ｈ・ａ＋Ｄ・ｓ ＝ +([0-9.]+)× *([0-9.]+)＋ *([0-9.]+)× *([0-9.]+) +＝ +([0-9.]+) +m)",
         [](const std::vector<double>& n) {
             EXPECT_EQ(n[0], 12.0);
             EXPECT_EQ(n[2], 3.0);
             EXPECT_NEAR(n[0] * n[1] + n[2] * n[3], n[4], 0.0005);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.run) + " " + c.page + " " + c.pattern);
        const std::string page = joined(printed_lines(run_named(c.run), c.page));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(page, m, std::regex(c.pattern))) << page;
        std::vector<double> numbers;
        for (std::size_t k = 1; k < m.size(); ++k) numbers.push_back(std::stod(m[k].str()));
        c.holds(numbers);
    }
    // Nowhere a bracketed Mo on its own line.
    const std::string reaction =
        joined(printed_lines(run_named("overturning moment below 0"), "DM005HAN.PDT"));
    EXPECT_FALSE(std::regex_search(reaction, std::regex(R"(Ｍｏ +＝ +（)"))) << reaction;
}

}  // namespace
}  // namespace kova::report
