#include "tools/figure_audit_lib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engines/common/figure_label_places.h"
#include "engines/common/figure_ladder_solve.h"
#include "engines/common/figure_page.h"
#include "platform/cp932_codec.h"

namespace fs = std::filesystem;
using kova::DrawingRecord;
using kova::PageBox;
using kova::PageSegment;

namespace figure_audit {

Counts& Counts::operator+=(const Counts& o) {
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
    chain += o.chain;
    overlapping += o.overlapping;
    struck += o.struck;
    outside += o.outside;
    crossing += o.crossing;
    moved_marks += o.moved_marks;
    return *this;
}

bool Counts::faulty() const {
    return inverted + by_middles + chain + overlapping + struck + outside + crossing + moved_marks > 0;
}

std::string shown(std::string_view cp932) {
    const std::string s = kova::utf8_from_cp932_lenient(cp932);
    std::string out(1, '"');
    out.append(s, std::min(s.size(), s.find_first_not_of(' ')));
    out.push_back('"');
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

namespace {

// As the figures draw them: a leader into a band stops this short of its line; a water-level symbol's
// records.
using kova::engine::label_placement::kLeaderGap;
constexpr double kMillimetresPerUnit = 0.05;
constexpr std::size_t kSymbolRecords = kova::engine::kWaterMarkLines;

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
            t.symbol = after;
            for (std::size_t j = after; j < after + kSymbolRecords; ++j) {
                f.role[j] = kSymbolLine;
                f.level_of[j] = index;
            }
        }
        f.levels.push_back(t);
    }
}

// Sides: levels whose own lines share rows, joined until none is left to join (as the placement groups
// them); numbered in file order.
int group_levels(std::vector<LevelText>& levels) {
    std::vector<std::size_t> items(levels.size());
    std::vector<std::pair<int, int>> rows;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        items[i] = i;
        rows.push_back({levels[i].from, levels[i].to});
    }
    const std::vector<std::vector<std::size_t>> groups = kova::engine::groups_sharing_rows(items, rows);
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const std::size_t i : groups[g]) levels[i].side = static_cast<int>(g);
    return static_cast<int>(groups.size());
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

bool chain_text(const std::string& figure, std::string_view t);

// The levels' texts of each side in order: the elevations' among themselves, the water levels' and their
// chains' apart (a water level's name and symbol say which it is; its chain is counted by measure_chain).
void measure_order(Figure& f, int sides, const std::string& figure) {
    const std::vector<LevelText>& v = f.levels;
    const std::vector<DrawingRecord>& r = f.file.records;
    std::vector<bool> water(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        water[i] = water_level_text(r[v[i].record].text) || chain_text(figure, r[v[i].record].text);
    const auto side_name = [](int side) { return "side " + std::to_string(side + 1) + ": "; };
    f.counts.sides = sides;
    std::vector<bool> upside_down(static_cast<std::size_t>(sides), false);
    for (const LevelText& t : v) {
        if (t.leader != kNone) ++f.counts.led;
        if (t.bent) ++f.counts.bent;
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (v[i].side != v[j].side || v[i].x == v[j].x || water[i] != water[j]) continue;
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
    // The ends of each side's stack, its water levels apart: its highest and lowest levels' x.
    std::map<int, std::pair<int, int>> ends;
    const auto key = [&](std::size_t i) { return 2 * v[i].side + (water[i] ? 1 : 0); };
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto [it, first] = ends.try_emplace(key(i), v[i].x, v[i].x);
        if (!first) it->second = {std::min(it->second.first, v[i].x), std::max(it->second.second, v[i].x)};
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        const LevelText& t = v[i];
        if (t.leader == kNone && !t.bent) continue;
        const auto [top, bottom] = ends.at(key(i));
        for (std::size_t j = 0; j < v.size(); ++j) {
            const LevelText& o = v[j];
            if (o.side != t.side || &o == &t || water[i] != water[j]) continue;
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

// The cross-section figures, on the page of engines/common/figure_page.h (SELUVOT's pressure figures have
// a page of their own).
bool section_figure(const fs::path& p) {
    return reads_levels(p);
}

// A water chain's figures: FENTOLA's division figures and WIRANDO's check figures.
bool division_figure(const std::string& name) {
    return name.starts_with("M_") && name.ends_with("DV.PZK");
}
bool check_figure(const std::string& name) {
    return name == "JY_KJKZ.PZK" || name == "JS_KJKZ.PZK";
}

// A text of the title band: the figure's title at its place, or the note of what was left out.
bool title_text(const DrawingRecord& r) {
    return (r.v[0] == kova::engine::kFigureTitleX && r.v[1] == kova::engine::kFigureTitleY) ||
           left_out_note(r.text);
}

// The texts of a water chain: in a division figure the water levels and the structure's top and bottom
// (five blanks, then the level as "%+8.3f", itself padded with blanks), in a check figure the H.W.L and the
// L.W.L.
bool chain_text(const std::string& figure, std::string_view t) {
    if (division_figure(figure)) return water_level_text(t) || (t.size() == 13 && t.starts_with("     "));
    return check_figure(figure) && (t.starts_with("H.W.L") || t.starts_with("L.W.L"));
}

bool inside(const PageBox& b, const PageBox& room) {
    return b.x1 >= room.x1 && b.x2 <= room.x2 && b.y1 >= room.y1 && b.y2 <= room.y2;
}

// Whether the letters of two rooms overlap: they share more than an edge.
bool overlap(const PageBox& a, const PageBox& b) {
    return !a.empty() && !b.empty() && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Whether two segments cross at a point inside both (not at an end of either, not along each other).
bool cross_inside(const PageSegment& a, const PageSegment& b) {
    const auto turn = [](const PageSegment& s, int x, int y) {
        const long long v = static_cast<long long>(s.x2 - s.x1) * (y - s.y1) -
                            static_cast<long long>(s.y2 - s.y1) * (x - s.x1);
        return (v > 0) - (v < 0);
    };
    return turn(a, b.x1, b.y1) * turn(a, b.x2, b.y2) < 0 && turn(b, a.x1, a.y1) * turn(b, a.x2, a.y2) < 0;
}

std::string at_record(const DrawingRecord& r) {
    std::string s = record_text(r);
    s.append(" (line ");
    s.append(std::to_string(r.line));
    s.push_back(')');
    return s;
}

void measure_chain(Figure& f, const std::string& figure) {
    const std::vector<DrawingRecord>& r = f.file.records;
    std::vector<const LevelText*> chain;
    for (const LevelText& t : f.levels)
        if (chain_text(figure, r[t.record].text)) chain.push_back(&t);
    for (std::size_t i = 0; i < chain.size(); ++i)
        for (std::size_t j = i + 1; j < chain.size(); ++j) {
            if (chain[i]->x == chain[j]->x) continue;
            const LevelText &high = chain[i]->x < chain[j]->x ? *chain[i] : *chain[j],
                            &low = chain[i]->x < chain[j]->x ? *chain[j] : *chain[i];
            if (middle2(high.box) <= middle2(low.box)) continue;
            ++f.counts.chain;
            f.faults.push_back("chain: " + shown(r[high.record].text) + " below " +
                               shown(r[low.record].text));
        }
}

void measure_texts(Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    // The frame and the title rule: the lines before the title.
    std::size_t head = 0;
    while (head < r.size() && r[head].kind != 'K') ++head;
    // Each text's own records: its level's lines and symbol, its leader.
    std::vector<std::size_t> text_of(r.size(), kNone);
    for (const LevelText& t : f.levels) {
        for (std::size_t j = t.first_line; j < t.record; ++j) text_of[j] = t.record;
        if (t.symbol != kNone)
            for (std::size_t j = t.symbol; j < t.symbol + kSymbolRecords; ++j) text_of[j] = t.record;
    }
    for (const Leader& l : f.leaders)
        for (std::size_t j = l.first; j < l.first + l.count; ++j) text_of[j] = l.first - 1;
    std::vector<std::size_t> texts;
    for (std::size_t k = 0; k < r.size(); ++k)
        if (r[k].kind == 'K' && !kova::text_box(r[k]).empty()) texts.push_back(k);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawingRecord& t = r[texts[i]];
        const PageBox box = kova::text_box(t);
        const bool title = title_text(t);
        if (!title && !inside(box, kova::engine::kFigureTextRoom)) {
            ++f.counts.outside;
            f.faults.push_back("out: " + shown(t.text) + " at " + at_record(t));
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawingRecord& o = r[texts[j]];
            const bool twin = o.v[0] == t.v[0] && o.v[1] == t.v[1] && o.text == t.text;
            if (twin || !overlap(box, kova::text_box(o))) continue;
            ++f.counts.overlapping;
            f.faults.push_back("over: " + shown(t.text) + " and " + shown(o.text) + " at " + at_record(t));
        }
        for (std::size_t j = 0; j < r.size(); ++j) {
            if (text_of[j] == texts[i] || (title && j < head)) continue;
            bool meets = false;
            for (const PageSegment& s : kova::record_segments(r[j]))
                meets = meets || kova::segment_meets_box(s, box, 0);
            if (!meets) continue;
            ++f.counts.struck;
            f.faults.push_back("struck: " + shown(t.text) + " at " + at_record(t) + " by " + at_record(r[j]));
            break;
        }
    }
}

// The leaders, the levels' own lines bent to a column and a water chain's own lines where they run straight
// (its leader where its column is its level), pair by pair.
void measure_crossings(Figure& f, const std::string& figure) {
    const std::vector<DrawingRecord>& r = f.file.records;
    std::vector<std::pair<std::size_t, std::size_t>> paths;  // records [first, end) and their text
    for (const Leader& l : f.leaders) paths.push_back({l.first, l.first + l.count});
    for (const LevelText& t : f.levels)
        if (t.bent || (t.first_line < t.record && chain_text(figure, r[t.record].text)))
            paths.push_back({t.first_line, t.record});
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j) {
            bool crossing = false;
            for (std::size_t a = paths[i].first; a < paths[i].second && !crossing; ++a)
                for (std::size_t b = paths[j].first; b < paths[j].second && !crossing; ++b)
                    crossing = cross_inside(segment(r[a]), segment(r[b]));
            if (!crossing) continue;
            ++f.counts.crossing;
            f.faults.push_back("cross: " + at_record(r[paths[i].first]) + " and " +
                               at_record(r[paths[j].first]));
        }
}

// A water chain's symbol stands at the column its chain's rule laid (where its own lines end), wherever its
// text went; any other water level's symbol stays at its level.
void measure_marks(Figure& f, const std::string& figure) {
    const std::vector<DrawingRecord>& r = f.file.records;
    for (const LevelText& t : f.levels) {
        if (t.symbol == kNone) continue;
        // A chain's symbol at its column, where its own lines end (its text may stand off that column with
        // a leader); any other at its level.
        const int column = chain_text(figure, r[t.record].text) ? t.column : t.x;
        if (r[t.symbol].v[0] == column) continue;
        ++f.counts.moved_marks;
        f.faults.push_back("mark: " + shown(r[t.record].text) + " at column " + std::to_string(column) +
                           ", its symbol at " + std::to_string(r[t.symbol].v[0]));
    }
}

}  // namespace

bool left_out_note(const std::string& text) {
    static const std::string start = kova::cp932_from_utf8("※図に収まらない");
    return text.starts_with(start);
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
    const std::string name = p.filename().string();
    measure_order(f, sides, name);
    if (section_figure(p)) {
        measure_chain(f, name);
        measure_texts(f);
        measure_crossings(f, name);
        measure_marks(f, name);
    }
    return f;
}

}  // namespace figure_audit
