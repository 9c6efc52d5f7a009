// Audits the figures of calculation runs: how the label placement left the levels' texts, and, given two
// runs of the same designs (a build before a change and one after), what changed.
//   figure_audit [--summary] RUN_FOLDER [OTHER_RUN_FOLDER]
// A run folder is a design's folder after the eight engines ran in it (its ".PZK" figure files: FENTOLA's,
// WIRANDO's and SELUVOT's), or a folder of such folders, one a design (tools/figure_runs.sh makes one);
// two designs' folders are compared as one design whatever their names.
//
// What it reads in a figure (page x grows toward lower elevations, page y toward the sea side):
//   A level's text is a text of a signed number with three decimals, a water level's name before it or not,
//   whose record comes right after its own lines, which draw its level: one line of constant page x; or
//   three that bend from the level to another page x, its column (a line of constant x, a slanted line
//   and a line of constant x, end to end, of one line type and weight), as the figures bend the stack of
//   water levels; or a line of constant x and an inclined line starting at that x (an inclined seabed or
//   ground surface). Its level's x is where its own lines start; its rows are those they span. SELUVOT's
//   pressure figures (DOATU_*) write such a text before its lines: no level's text is read there.
//   A leader is what the label placement adds right after a text that it moved off its line (a level's
//   text, or a layer's value outside its band): one thin line (line type 0, weight 1) ending at the text's
//   room grown by the leader's gap, or two that bend from the level's line to a column and run along it
//   beside the text (within a letter of its room across, along its rows). A level's column is the x its
//   bent own lines end at, else its level's x (a two-line leader leaves its level's line, which stays).
//   A water level's symbol is the six line records after a water level's text and its leader; it stands
//   at the level's column.
//   A side is a group of levels' texts whose own lines share rows, joined until none is left to join (a
//   figure's sea side and its land side), as the placement groups them.
//
// For each figure file it prints a line, and for each design and for all of them a line of sums
// ("(design)", "(all designs)"; --summary: the sums only), of these columns:
//   texts    the text records;
//   lead, mm the leaders and their length in mm, summed over their lines (a unit of the page is 0.05 mm);
//   crossed  the levels' own lines the leaders cross or touch, those a leader starts on not counted, each
//            level once a leader (levels whose lines start at one point once: a water level and the
//            elevation of the same height);
//   led      the levels' texts with a leader;
//   bent     the levels' texts whose own lines bend to another column;
//   inv      the pairs of levels' texts of one side, on their lines or off them, that read wholly upside
//            down: the higher level's text (its level at the smaller page x) wholly below the other's
//            (its room's least x beyond the other's greatest);
//   mid      the pairs of one side that read upside down by their middles: the higher level's text's
//            middle in page x beyond the other's (those of inv among them). Two texts of one level's x
//            count in neither;
//   sides    the sides that hold a pair of inv or mid, of all sides ("1/2");
//   past     the levels' texts with a leader or bent own lines that stand past the far end of their
//            side's stack: wholly below the text of the side's lowest level, or wholly above the text of
//            its highest, where a reader takes them for that end's level.
// Under a figure's line it names each pair of inv and mid by its side (numbered in the figure's order),
// the higher level's text first: `side 1: "+3.000" below "+1.850" (wholly)`, or "(by middles)" for a pair
// of mid alone; and each text of past: `side 2: "+2.200" above "+3.000" (past the end)`.
//
// With two run folders it audits both side by side ("|" between them), for the designs and figure files
// both hold, and compares each figure, naming under its line: the texts by their strings (a text of the
// first run that the second lacks is "lost", one it gains "gained"; the note of what a figure left out
// names its counts and is compared apart from them), and the other records, which must be the same and
// in the same order (else the first that differs is named), but for what placing the labels may change:
// the leaders are left out; a level's own lines of constant x, straight or bent to a column, are compared
// as the one line from where they start to the row they end at, with their type and weight (so a level
// still drawn from its height compares equal wherever its text's column went, and one whose start or end
// moved is a changed record); a water level's symbol is compared with its column taken as page x 0. Last
// it counts the figure files with a text lost or other records changed. A design or figure file that only
// one run holds is named. Exit code 0; 1 where a figure lost a text or changed another record; 2 where a
// folder cannot be read. The lines of a file that are no record are left out, and said so on standard
// error, as are thin lines right after a text that do not end at it (not counted as leaders).
// A tool for development, not a test: it trusts the files to be the engines' own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932_codec.h"
#include "report_records/drawing_records.h"

namespace fs = std::filesystem;
using kova::DrawingRecord;
using kova::PageBox;
using kova::PageSegment;

namespace {

// As the label placement draws them.
constexpr int kLeaderGap = 6;
constexpr double kMillimetresPerUnit = 0.05;
constexpr std::size_t kSymbolRecords = 6;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// What a record is to the audit.
enum Role { kOther, kText, kLeaderLine, kOwnLine, kSymbolLine };

struct Leader {
    std::size_t first = 0, count = 0;  // its records: one, or two that bend to a column; none: count 0
};

struct LevelText {
    std::size_t record = 0;      // its text
    std::size_t first_line = 0;  // its own lines: the records from this one up to its text
    bool straight = false;       // they draw its level as one line of constant x, bent to a column or not
    bool bent = false;
    int x = 0, column = 0;
    int from = 0, to = 0;  // the rows of its own lines
    PageBox box;
    std::size_t leader = kNone;  // among the figure's leaders
    int side = -1;
    bool chained = false;  // a text of a water chain, laid by the chain's own rule
};

struct Counts {
    long texts = 0, leaders = 0, crossed = 0, led = 0, bent = 0, inverted = 0, by_middles = 0, sides = 0,
         upside_down_sides = 0, past_end = 0;
    double leader_mm = 0;
    Counts& operator+=(const Counts& o) {
        texts += o.texts;
        leaders += o.leaders;
        crossed += o.crossed;
        led += o.led;
        bent += o.bent;
        inverted += o.inverted;
        by_middles += o.by_middles;
        sides += o.sides;
        upside_down_sides += o.upside_down_sides;
        past_end += o.past_end;
        leader_mm += o.leader_mm;
        return *this;
    }
};

struct Figure {
    kova::DrawingRecords file;
    std::vector<Role> role;             // of each record
    std::vector<std::size_t> level_of;  // of each own line and symbol line: its level's text among levels
    std::vector<Leader> leaders;
    std::vector<LevelText> levels;
    std::vector<std::string> notes;  // the pairs read upside down, the texts past the end of their stack
    Counts counts;
    long doubtful = 0;  // thin solid lines right after a text that are no leader
};

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A signed number with three decimals, a water level's name and blanks before it or not: "  -4.000",
// "H.W.L  +1.800".
bool level_text(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    const std::size_t sign = t.find_last_of("+-");
    if (sign == std::string_view::npos) return false;
    const std::string_view number = t.substr(sign + 1), name = t.substr(0, sign);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos || point == 0 || number.size() - point != 4) return false;
    for (std::size_t k = 0; k < number.size(); ++k)
        if (k != point && (number[k] < '0' || number[k] > '9')) return false;
    const std::string_view bare = name.substr(0, name.find_last_not_of(' ') + 1);
    return bare.empty() || bare == "H.W.L" || bare == "L.W.L" || bare == "R.W.L";
}

// A level's text with a water level's name (level_text holds).
bool water_level_text(std::string_view t) {
    return t.find(".W.L") != std::string_view::npos;
}

// A text of a water chain: a water level's, or one of the levels stacked with them (the structure's top and
// bottom: five blanks before the value).
bool chain_text(std::string_view t) {
    return water_level_text(t) || t.substr(0, 5) == "     ";
}

// A text of the figure as printed, in double quotes, without its leading blanks.
std::string shown(std::string_view cp932) {
    const std::string s = kova::utf8_from_cp932_lenient(cp932);
    std::string out(1, '"');
    out.append(s, std::min(s.size(), s.find_first_not_of(' ')));
    out.push_back('"');
    return out;
}

bool constant_x_line(const DrawingRecord& r) {
    return r.kind == 'L' && r.v[0] == r.v[2];
}

// Whether the line record may be a leader: a thin solid line.
bool leader_line(const DrawingRecord& line) {
    return line.kind == 'L' && line.v[4] == 0 && line.v[5] == kova::kThinLine;
}

// Whether the second line starts where the first ends.
bool joined(const DrawingRecord& a, const DrawingRecord& b) {
    return a.v[2] == b.v[0] && a.v[3] == b.v[1];
}

// Whether the point lies in the box grown by `grow` (and a unit for rounding).
bool near_box(int x, int y, const PageBox& b, int grow) {
    return x >= b.x1 - grow - 1 && x <= b.x2 + grow + 1 && y >= b.y1 - grow - 1 && y <= b.y2 + grow + 1;
}

PageSegment segment(const DrawingRecord& r) {
    return {r.v[0], r.v[1], r.v[2], r.v[3], r.v[5]};
}

// The leader right after the text record k: two thin lines, the first across to a column, the second
// along it to end beside the text (within a letter of its room); or one thin line ending at the text's
// room grown by the leader's gap.
Leader leader_after(const std::vector<DrawingRecord>& r, std::size_t k) {
    const PageBox b = kova::text_box(r[k]);
    if (b.empty()) return {};
    if (k + 2 < r.size()) {
        const DrawingRecord &across = r[k + 1], &along = r[k + 2];
        // The column runs beside the text: within a letter of its room across, along its rows.
        const int letter = r[k].v[2];
        if (leader_line(across) && leader_line(along) && !constant_x_line(across) && constant_x_line(along) &&
            joined(across, along) && along.v[0] >= b.x1 - letter && along.v[0] <= b.x2 + letter &&
            std::min(along.v[1], along.v[3]) <= b.y2 && std::max(along.v[1], along.v[3]) >= b.y1)
            return {k + 1, 2};
    }
    if (k + 1 < r.size() && leader_line(r[k + 1]) && near_box(r[k + 1].v[2], r[k + 1].v[3], b, kLeaderGap))
        return {k + 1, 1};
    return {};
}

// The own lines of the level's text at record k, among the records before it that are nothing else yet;
// false where there are none.
bool find_own_lines(const Figure& f, std::size_t k, LevelText& t) {
    const std::vector<DrawingRecord>& r = f.file.records;
    const auto free_line = [&](std::size_t j) { return r[j].kind == 'L' && f.role[j] == kOther; };
    const auto rows = [&](std::size_t first) {
        t.first_line = first;
        t.from = std::min(r[first].v[1], r[first].v[3]);
        t.to = std::max(r[first].v[1], r[first].v[3]);
        for (std::size_t j = first + 1; j < k; ++j) {
            t.from = std::min({t.from, r[j].v[1], r[j].v[3]});
            t.to = std::max({t.to, r[j].v[1], r[j].v[3]});
        }
    };
    if (k == 0 || !free_line(k - 1)) return false;
    const DrawingRecord& last = r[k - 1];
    if (constant_x_line(last)) {
        // Bent from its level to a column: the first line's x is its level's.
        if (k >= 3 && free_line(k - 2) && free_line(k - 3)) {
            const DrawingRecord &start = r[k - 3], &across = r[k - 2];
            const auto alike = [&](const DrawingRecord& o) {
                return o.v[4] == last.v[4] && o.v[5] == last.v[5];
            };
            if (constant_x_line(start) && !constant_x_line(across) && joined(start, across) &&
                joined(across, last) && alike(start) && alike(across)) {
                rows(k - 3);
                t.straight = t.bent = true;
                t.x = start.v[0];
                t.column = last.v[0];
                return true;
            }
        }
        rows(k - 1);
        t.straight = true;
        t.x = t.column = last.v[0];
        return true;
    }
    // An inclined line after its level's line, from the same x.
    if (k >= 2 && free_line(k - 2) && constant_x_line(r[k - 2]) && r[k - 2].v[0] == last.v[0]) {
        rows(k - 2);
        t.x = t.column = last.v[0];
        return true;
    }
    return false;
}

// SELUVOT's pressure figures write a level's text before its lines.
bool reads_levels(const fs::path& p) {
    return !p.filename().string().starts_with("DOATU");
}

void find_leaders_and_levels(Figure& f, bool levels) {
    const std::vector<DrawingRecord>& r = f.file.records;
    f.role.assign(r.size(), kOther);
    f.level_of.assign(r.size(), kNone);
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k].kind != 'K') continue;
        f.role[k] = kText;
        ++f.counts.texts;
        const Leader leader = leader_after(r, k);
        if (leader.count > 0) {
            for (std::size_t j = 0; j < leader.count; ++j) f.role[leader.first + j] = kLeaderLine;
            f.leaders.push_back(leader);
        } else if (k + 1 < r.size() && leader_line(r[k + 1])) {
            ++f.doubtful;
        }
        LevelText t;
        t.record = k;
        if (!levels || !level_text(r[k].text) || !find_own_lines(f, k, t)) continue;
        const std::size_t index = f.levels.size();
        for (std::size_t j = t.first_line; j < k; ++j) {
            f.role[j] = kOwnLine;
            f.level_of[j] = index;
        }
        t.box = kova::text_box(r[k]);
        t.chained = chain_text(r[k].text);
        std::size_t after = k + 1;
        if (leader.count > 0) {
            t.leader = f.leaders.size() - 1;
            after += leader.count;
            // A two-line leader leaves its level's line, which stays with its symbol.
        }
        if (water_level_text(r[k].text) && after + kSymbolRecords <= r.size() &&
            std::all_of(r.begin() + static_cast<std::ptrdiff_t>(after),
                        r.begin() + static_cast<std::ptrdiff_t>(after + kSymbolRecords),
                        [](const DrawingRecord& s) { return s.kind == 'L'; })) {
            for (std::size_t j = after; j < after + kSymbolRecords; ++j) {
                f.role[j] = kSymbolLine;
                f.level_of[j] = index;
            }
        }
        f.levels.push_back(t);
    }
}

// Sides: levels whose own lines share rows, joined until none is left to join; numbered in file order.
int group_levels(std::vector<LevelText>& levels) {
    int sides = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].side >= 0) continue;
        levels[i].side = sides;
        std::vector<std::size_t> open{i};
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            for (std::size_t j = 0; j < levels.size(); ++j)
                if (levels[j].side < 0 && levels[j].from <= levels[k].to && levels[k].from <= levels[j].to) {
                    levels[j].side = sides;
                    open.push_back(j);
                }
        }
        ++sides;
    }
    return sides;
}

void measure_leaders(Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    for (const Leader& l : f.leaders) {
        std::vector<PageSegment> pieces;
        for (std::size_t j = l.first; j < l.first + l.count; ++j) {
            pieces.push_back(segment(r[j]));
            f.counts.leader_mm +=
                std::hypot(r[j].v[2] - r[j].v[0], r[j].v[3] - r[j].v[1]) * kMillimetresPerUnit;
        }
        const PageSegment start{r[l.first].v[0], r[l.first].v[1], r[l.first].v[0], r[l.first].v[1]};
        // Each level once: by where its lines start.
        std::set<std::pair<int, int>> crossed;
        for (const LevelText& t : f.levels) {
            bool starts_on = false, meets = false;
            for (std::size_t j = t.first_line; j < t.record; ++j) {
                const PageSegment own = segment(r[j]);
                starts_on = starts_on || kova::segments_meet(own, start, 0);
                for (const PageSegment& p : pieces) meets = meets || kova::segments_meet(own, p, 0);
            }
            if (meets && !starts_on) crossed.insert({r[t.first_line].v[0], r[t.first_line].v[1]});
        }
        f.counts.crossed += static_cast<long>(crossed.size());
    }
    f.counts.leaders = static_cast<long>(f.leaders.size());
}

// Twice a text's middle in page x.
long middle2(const PageBox& b) {
    return static_cast<long>(b.x1) + b.x2;
}

void measure_order(Figure& f, int sides) {
    const std::vector<LevelText>& v = f.levels;
    const std::vector<DrawingRecord>& r = f.file.records;
    const auto side_name = [](int side) { return "side " + std::to_string(side + 1) + ": "; };
    f.counts.sides = sides;
    std::vector<bool> upside_down(static_cast<std::size_t>(sides), false);
    for (const LevelText& t : v) {
        if (t.leader != kNone) ++f.counts.led;
        if (t.bent) ++f.counts.bent;
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            // A water chain's text is not read in order with an elevation's: its name and symbol say
            // which it is.
            if (v[i].side != v[j].side || v[i].x == v[j].x || v[i].chained != v[j].chained) continue;
            const LevelText &high = v[i].x < v[j].x ? v[i] : v[j], &low = v[i].x < v[j].x ? v[j] : v[i];
            const bool wholly = high.box.x1 > low.box.x2;
            if (!wholly && middle2(high.box) <= middle2(low.box)) continue;
            ++f.counts.by_middles;
            if (wholly) ++f.counts.inverted;
            upside_down[static_cast<std::size_t>(high.side)] = true;
            f.notes.push_back(side_name(high.side) + shown(r[high.record].text) + " below " +
                              shown(r[low.record].text) + (wholly ? " (wholly)" : " (by middles)"));
        }
    f.counts.upside_down_sides = std::count(upside_down.begin(), upside_down.end(), true);
    // The ends of each side's stack, its chain apart: its highest and lowest levels' x.
    std::map<int, std::pair<int, int>> ends;
    for (const LevelText& t : v) {
        auto [it, first] = ends.try_emplace(2 * t.side + t.chained, t.x, t.x);
        if (!first) it->second = {std::min(it->second.first, t.x), std::max(it->second.second, t.x)};
    }
    for (const LevelText& t : v) {
        if (t.leader == kNone && !t.bent) continue;
        const auto [top, bottom] = ends.at(2 * t.side + t.chained);
        for (const LevelText& o : v) {
            if (o.side != t.side || &o == &t || o.chained != t.chained) continue;
            const bool below_lowest = o.x == bottom && t.x < bottom && t.box.x1 > o.box.x2;
            const bool above_highest = o.x == top && t.x > top && t.box.x2 < o.box.x1;
            if (!below_lowest && !above_highest) continue;
            ++f.counts.past_end;
            f.notes.push_back(side_name(t.side) + shown(r[t.record].text) +
                              (below_lowest ? " below " : " above ") + shown(r[o.record].text) +
                              " (past the end)");
            break;
        }
    }
}

Figure audit(const fs::path& p) {
    Figure f;
    f.file = kova::parse_drawing_records(read_bytes(p));
    if (!f.file.problems.empty())
        std::fprintf(stderr, "figure_audit: %s: %zu lines that are no record, left out\n", p.c_str(),
                     f.file.problems.size());
    find_leaders_and_levels(f, reads_levels(p));
    if (f.doubtful > 0)
        std::fprintf(stderr,
                     "figure_audit: %s: %ld thin lines right after a text that do not end at it, not "
                     "counted as leaders\n",
                     p.c_str(), f.doubtful);
    const int sides = group_levels(f.levels);
    measure_leaders(f);
    measure_order(f, sides);
    return f;
}

// The strings of the figure's texts.
std::multiset<std::string> texts(const Figure& f) {
    std::multiset<std::string> out;
    for (const DrawingRecord& r : f.file.records)
        if (r.kind == 'K') out.insert(r.text);
    return out;
}

std::string record_text(const DrawingRecord& r) {
    std::string s(1, r.kind);
    for (int k = 0; k < kova::record_fields(r.kind); ++k) {
        s.push_back(' ');
        s.append(std::to_string(r.v[static_cast<std::size_t>(k)]));
    }
    return s;
}

// A record as the comparison takes it, and how to name it.
struct Compared {
    DrawingRecord r;
    std::string name;
};

// The records other than texts and leaders, with their fields only (not their lines): a level's straight
// own lines as one line from their start to their end row, a water level's symbol with its column at 0.
std::vector<Compared> fixed_records(const Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    std::vector<Compared> out;
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (f.role[k] == kText || f.role[k] == kLeaderLine) continue;
        DrawingRecord c = r[k];
        c.line = 0;
        c.text.clear();
        std::string name = record_text(c);
        const std::size_t level = f.level_of[k];
        if (level != kNone) {
            const LevelText& t = f.levels[level];
            const std::string of = shown(r[t.record].text);
            if (f.role[k] == kOwnLine && t.straight) {
                if (k != t.first_line) continue;
                const DrawingRecord& end = r[t.record - 1];
                c.v = {t.x, r[k].v[1], t.x, end.v[3], end.v[4], end.v[5], 0};
                name = "the line of " + of + " from (" + std::to_string(t.x) + ", " + std::to_string(c.v[1]) +
                       ") to row " + std::to_string(c.v[3]) + ", type " + std::to_string(c.v[4]) +
                       ", weight " + std::to_string(c.v[5]);
            } else if (f.role[k] == kSymbolLine) {
                c.v[0] -= t.column;
                c.v[2] -= t.column;
                name = "a line of the symbol of " + of + " at column " + std::to_string(t.column) + ": " +
                       record_text(r[k]);
            }
        }
        out.push_back({c, name});
    }
    return out;
}

std::string counts_line(const Counts& c) {
    char s[200];
    const std::string sides = std::to_string(c.upside_down_sides) + "/" + std::to_string(c.sides);
    std::snprintf(s, sizeof s, "%5ld %4ld %8.1f %7ld %4ld %4ld %4ld %4ld %7s %4ld", c.texts, c.leaders,
                  c.leader_mm, c.crossed, c.led, c.bent, c.inverted, c.by_middles, sides.c_str(), c.past_end);
    return s;
}

const char* const kHeader = "texts lead       mm crossed  led bent  inv  mid   sides past";

bool has_figures(const fs::path& d) {
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().extension() == ".PZK") return true;
    return false;
}

// The designs of a run folder: the folder itself where it holds figure files, else its folders that do.
std::map<std::string, fs::path> designs(const fs::path& run) {
    std::map<std::string, fs::path> out;
    if (has_figures(run)) {
        fs::path named = fs::absolute(run).lexically_normal();
        if (named.filename().empty()) named = named.parent_path();
        out[named.filename().string()] = run;
        return out;
    }
    for (const auto& e : fs::directory_iterator(run))
        if (e.is_directory() && has_figures(e.path())) out[e.path().filename().string()] = e.path();
    return out;
}

std::vector<std::string> figure_names(const fs::path& d) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(d))
        if (e.path().extension() == ".PZK") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The strings of `a` that `b` lacks, as many times as it lacks them.
std::vector<std::string> lacking(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::vector<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// The note of what a figure left out, in its title band: it names its counts, so it changes with them.
bool left_out_note(const std::string& text) {
    static const std::string start = kova::cp932_from_utf8("※図に収まらない");
    return text.starts_with(start);
}

// Compares two figures; appends what differs to `notes` and returns whether nothing was lost and the
// fixed records are the same. The note of what was left out is compared apart from the other texts.
bool compare(const Figure& a, const Figure& b, std::vector<std::string>& notes) {
    bool sound = true;
    std::multiset<std::string> ta = texts(a), tb = texts(b);
    std::string note_a = "none", note_b = "none";
    for (auto [t, note] : {std::pair{&ta, &note_a}, std::pair{&tb, &note_b}})
        for (auto it = t->begin(); it != t->end();)
            if (left_out_note(*it)) {
                *note = shown(*it);
                it = t->erase(it);
            } else {
                ++it;
            }
    for (const std::string& t : lacking(ta, tb)) {
        notes.push_back("lost " + shown(t));
        sound = false;
    }
    for (const std::string& t : lacking(tb, ta)) notes.push_back("gained " + shown(t));
    if (note_a != note_b) notes.push_back("left-out note " + note_a + " -> " + note_b);
    const std::vector<Compared> ra = fixed_records(a), rb = fixed_records(b);
    std::size_t k = 0;
    while (k < ra.size() && k < rb.size() && ra[k].r == rb[k].r) ++k;
    if (k < ra.size() || k < rb.size()) {
        sound = false;
        notes.push_back("records other than texts and leaders differ from number " + std::to_string(k + 1) +
                        " on (" + std::to_string(ra.size()) + " against " + std::to_string(rb.size()) +
                        "): " + (k < ra.size() ? ra[k].name : "none") + " -> " +
                        (k < rb.size() ? rb[k].name : "none"));
    }
    return sound;
}

int run(const std::vector<fs::path>& runs, bool summary) {
    std::vector<std::map<std::string, fs::path>> found;
    for (const fs::path& r : runs) {
        std::error_code ec;
        if (!fs::is_directory(r, ec)) {
            std::fprintf(stderr, "figure_audit: %s is not a folder\n", r.c_str());
            return 2;
        }
        found.push_back(designs(r));
    }
    const bool two = runs.size() == 2;
    // Two designs' folders: the one design, whatever the folders are called.
    if (two && has_figures(runs[0]) && has_figures(runs[1])) found[1] = {{found[0].begin()->first, runs[1]}};
    std::printf("%-42s %-12s %s%s%s\n", "design", "figure", kHeader, two ? "   |  " : "", two ? kHeader : "");
    std::vector<Counts> all(runs.size());
    long figures = 0, unsound = 0;
    if (two)
        for (const auto& [name, folder] : found[1])
            if (!found[0].count(name)) std::printf("%-42s only in the second run\n", name.c_str());
    for (const auto& [name, folder] : found[0]) {
        if (two && !found[1].count(name)) {
            std::printf("%-42s only in the first run\n", name.c_str());
            continue;
        }
        std::vector<Counts> sum(runs.size());
        std::vector<std::string> names = figure_names(folder);
        if (two) {
            const std::vector<std::string> other = figure_names(found[1].at(name));
            for (const std::string& n : other)
                if (!std::binary_search(names.begin(), names.end(), n))
                    std::printf("%-42s %-12s only in the second run\n", name.c_str(), n.c_str());
        }
        for (const std::string& n : names) {
            std::vector<Figure> f{audit(folder / n)};
            if (two) {
                if (!fs::exists(found[1].at(name) / n)) {
                    std::printf("%-42s %-12s only in the first run\n", name.c_str(), n.c_str());
                    continue;
                }
                f.push_back(audit(found[1].at(name) / n));
            }
            std::vector<std::string> notes = f[0].notes;
            if (two) {
                for (std::string& s : notes) s = "first run: " + s;
                for (const std::string& s : f[1].notes) notes.push_back("second run: " + s);
                ++figures;
                if (!compare(f[0], f[1], notes)) ++unsound;
            }
            for (std::size_t k = 0; k < f.size(); ++k) sum[k] += f[k].counts;
            if (summary) continue;
            std::printf("%-42s %-12s %s", name.c_str(), n.c_str(), counts_line(f[0].counts).c_str());
            if (two) std::printf("   |  %s", counts_line(f[1].counts).c_str());
            std::printf("\n");
            for (const std::string& s : notes) std::printf("    %s\n", s.c_str());
        }
        std::printf("%-42s %-12s %s", name.c_str(), "(design)", counts_line(sum[0]).c_str());
        if (two) std::printf("   |  %s", counts_line(sum[1]).c_str());
        std::printf("\n");
        for (std::size_t k = 0; k < sum.size(); ++k) all[k] += sum[k];
    }
    std::printf("%-42s %-12s %s", "(all designs)", "", counts_line(all[0]).c_str());
    if (two) std::printf("   |  %s", counts_line(all[1]).c_str());
    std::printf("\n");
    if (two)
        std::printf("%ld figure files compared, %ld with a text lost or other records changed\n", figures,
                    unsound);
    return unsound > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> runs;
    bool summary = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a == "--summary")
            summary = true;
        else
            runs.emplace_back(a);
    }
    if (runs.empty() || runs.size() > 2) {
        std::fprintf(stderr, "usage: figure_audit [--summary] RUN_FOLDER [OTHER_RUN_FOLDER]\n");
        return 2;
    }
    return run(runs, summary);
}
