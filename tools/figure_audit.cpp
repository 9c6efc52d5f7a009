// Audits the figures of calculation runs: how the label placement left the levels' texts, and, given two
// runs of the same designs (a build before a change and one after), what changed.
//   figure_audit [--summary] RUN_FOLDER [OTHER_RUN_FOLDER]
// A run folder is a design's folder after the eight engines ran in it (its ".PZK" figure files: FENTOLA's,
// WIRANDO's and SELUVOT's), or a folder of such folders, one a design (tools/figure_runs.sh makes one);
// two designs' folders are compared as one design whatever their names.
// For each figure file it prints a line, and for each design and for all of them a line of sums
// ("(design)", "(all designs)"; --summary: the sums only), of these columns:
//   texts    the text records;
//   lead, mm the leaders and their length in mm (a unit of the page is 0.05 mm). A leader is the thin line
//            the label placement adds from a line to a text it moved off that line (a level's text, or a
//            layer's value outside its band): a line record of line type 0, weight 1, right after the
//            text's record, ending at the text's room grown by the leader's gap;
//   crossed  the level lines the leaders cross, the lines they start on not counted, each line once a
//            leader. A level's text is a text of a signed number with three decimals, a water level's name
//            before it or not, whose record comes right after a line of constant page x: that line (with
//            the lines of the same x right before it) is its level's line;
//   led      the levels' texts off their lines (with a leader);
//   inv      the pairs of levels' texts off their lines that read upside down: the higher level's text (its
//            line at the smaller page x) wholly below the other's, both of one group of level lines (lines
//            that share rows, joined until none is left to join, as the placement groups them);
//   +on-line the pairs read so of a level's text off its line and one on its line (or beyond its end), of
//            one group;
//   past     the levels' texts off their lines that stand past the far end of their group's stack: wholly
//            below the text of the group's lowest level, or wholly above the text of its highest, where a
//            reader takes them for that end's level. Each is named under its figure's line.
// With two run folders it audits both side by side ("|" between them), for the designs and figure files
// both hold, and compares each figure, naming under its line: the texts by their strings (a text of the
// first run that the second lacks is "lost", one it gains "gained"; the note of what a figure left out
// names its counts and is compared apart from them), and the records other than the texts and the
// leaders, which must be the same and in the same order (else the first that differs is named). Last it
// counts the figure files with a text lost or other records changed. A design or figure file that only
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

namespace {

// As the label placement draws them.
constexpr int kLeaderGap = 6;
constexpr double kMillimetresPerUnit = 0.05;

struct Leader {
    std::size_t record = 0;  // index among the figure's records
    std::size_t text = 0;    // the record of its text
};

struct LevelText {
    std::size_t record = 0;
    int line_x = 0;
    int from = 0, to = 0;  // the rows of its line
    PageBox box;
    bool led = false;
    int group = -1;
};

struct Counts {
    long texts = 0, leaders = 0, crossed = 0, led = 0, inverted = 0, inverted_on_line = 0, past_end = 0;
    double leader_mm = 0;
    Counts& operator+=(const Counts& o) {
        texts += o.texts;
        leaders += o.leaders;
        crossed += o.crossed;
        led += o.led;
        inverted += o.inverted;
        inverted_on_line += o.inverted_on_line;
        past_end += o.past_end;
        leader_mm += o.leader_mm;
        return *this;
    }
};

struct Figure {
    kova::DrawingRecords file;
    std::vector<bool> is_leader;
    std::vector<Leader> leaders;
    std::vector<LevelText> levels;
    std::vector<std::string> notes;  // the texts off their lines past the end of their stack
    Counts counts;
    long doubtful = 0;  // thin solid lines right after a text that do not end at it: not leaders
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

// Whether the line record, right after the text record, is its leader.
bool leader_of(const DrawingRecord& line, const DrawingRecord& text) {
    if (!leader_line(line)) return false;
    const PageBox b = kova::text_box(text);
    if (b.empty()) return false;
    const int x = line.v[2], y = line.v[3];
    return x >= b.x1 - kLeaderGap - 1 && x <= b.x2 + kLeaderGap + 1 && y >= b.y1 - kLeaderGap - 1 &&
           y <= b.y2 + kLeaderGap + 1;
}

// Whether two levels' texts read upside down: the higher level's (the smaller line x) wholly below.
bool upside_down(const LevelText& a, const LevelText& b) {
    return (a.line_x < b.line_x && a.box.x1 > b.box.x2) || (b.line_x < a.line_x && b.box.x1 > a.box.x2);
}

void find_leaders_and_levels(Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    f.is_leader.assign(r.size(), false);
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k].kind != 'K') continue;
        ++f.counts.texts;
        if (k + 1 < r.size() && leader_of(r[k + 1], r[k])) {
            f.is_leader[k + 1] = true;
            f.leaders.push_back({k + 1, k});
        } else if (k + 1 < r.size() && leader_line(r[k + 1])) {
            ++f.doubtful;
        }
        if (k == 0 || !constant_x_line(r[k - 1]) || !level_text(r[k].text)) continue;
        LevelText t;
        t.record = k;
        t.line_x = r[k - 1].v[0];
        t.from = std::min(r[k - 1].v[1], r[k - 1].v[3]);
        t.to = std::max(r[k - 1].v[1], r[k - 1].v[3]);
        for (std::size_t j = k - 1; j > 0 && constant_x_line(r[j - 1]) && r[j - 1].v[0] == t.line_x; --j) {
            t.from = std::min({t.from, r[j - 1].v[1], r[j - 1].v[3]});
            t.to = std::max({t.to, r[j - 1].v[1], r[j - 1].v[3]});
        }
        t.box = kova::text_box(r[k]);
        t.led = k + 1 < r.size() && f.is_leader[k + 1];
        f.levels.push_back(t);
    }
}

// Groups of level lines that share rows, joined until none is left to join.
void group_levels(std::vector<LevelText>& levels) {
    int groups = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].group >= 0) continue;
        levels[i].group = groups;
        std::vector<std::size_t> open{i};
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            for (std::size_t j = 0; j < levels.size(); ++j)
                if (levels[j].group < 0 && levels[j].from <= levels[k].to && levels[k].from <= levels[j].to) {
                    levels[j].group = groups;
                    open.push_back(j);
                }
        }
        ++groups;
    }
}

void measure_leaders(Figure& f) {
    const std::vector<DrawingRecord>& r = f.file.records;
    for (const Leader& l : f.leaders) {
        const DrawingRecord& s = r[l.record];
        const double dx = s.v[2] - s.v[0], dy = s.v[3] - s.v[1];
        f.counts.leader_mm += std::hypot(dx, dy) * kMillimetresPerUnit;
        // Each level line once: by its page x and rows.
        std::set<std::pair<int, int>> crossed;
        for (const LevelText& t : f.levels) {
            const int x = t.line_x;
            if (x == s.v[0] || x < std::min(s.v[0], s.v[2]) || x > std::max(s.v[0], s.v[2])) continue;
            const double y = s.v[1] + dy * (x - s.v[0]) / dx;
            if (y >= t.from && y <= t.to) crossed.insert({x, t.from});
        }
        f.counts.crossed += static_cast<long>(crossed.size());
    }
    f.counts.leaders = static_cast<long>(f.leaders.size());
}

void measure_order(Figure& f) {
    const std::vector<LevelText>& v = f.levels;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].led) ++f.counts.led;
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (v[i].group != v[j].group || (!v[i].led && !v[j].led) || !upside_down(v[i], v[j])) continue;
            ++(v[i].led && v[j].led ? f.counts.inverted : f.counts.inverted_on_line);
        }
    }
    // The ends of each group's stack: the texts of its highest and lowest levels.
    std::map<int, std::pair<int, int>> ends;  // group: the least and the greatest line x
    for (const LevelText& t : v) {
        auto [it, first] = ends.try_emplace(t.group, t.line_x, t.line_x);
        if (!first)
            it->second = {std::min(it->second.first, t.line_x), std::max(it->second.second, t.line_x)};
    }
    for (const LevelText& t : v) {
        if (!t.led) continue;
        const auto [top, bottom] = ends.at(t.group);
        for (const LevelText& o : v) {
            if (o.group != t.group || &o == &t) continue;
            const bool below_lowest = o.line_x == bottom && t.line_x < bottom && t.box.x1 > o.box.x2;
            const bool above_highest = o.line_x == top && t.line_x > top && t.box.x2 < o.box.x1;
            if (!below_lowest && !above_highest) continue;
            ++f.counts.past_end;
            std::string note = shown(f.file.records[t.record].text);
            note.append(below_lowest ? " below " : " above ");
            note.append(shown(f.file.records[o.record].text));
            f.notes.push_back(note);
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
    find_leaders_and_levels(f);
    if (f.doubtful > 0)
        std::fprintf(stderr,
                     "figure_audit: %s: %ld thin lines right after a text that do not end at it, not "
                     "counted as leaders\n",
                     p.c_str(), f.doubtful);
    group_levels(f.levels);
    measure_leaders(f);
    measure_order(f);
    return f;
}

// The strings of the figure's texts, in file order.
std::multiset<std::string> texts(const Figure& f) {
    std::multiset<std::string> out;
    for (const DrawingRecord& r : f.file.records)
        if (r.kind == 'K') out.insert(r.text);
    return out;
}

// The records other than texts and leaders, with their fields only (not their lines).
std::vector<DrawingRecord> fixed_records(const Figure& f) {
    std::vector<DrawingRecord> out;
    for (std::size_t k = 0; k < f.file.records.size(); ++k) {
        DrawingRecord r = f.file.records[k];
        if (r.kind == 'K' || f.is_leader[k]) continue;
        r.line = 0;
        out.push_back(r);
    }
    return out;
}

std::string counts_line(const Counts& c) {
    char s[160];
    std::snprintf(s, sizeof s, "%5ld %4ld %8.1f %5ld %4ld %5ld %6ld %5ld", c.texts, c.leaders, c.leader_mm,
                  c.crossed, c.led, c.inverted, c.inverted_on_line, c.past_end);
    return s;
}

const char* const kHeader = "texts lead     mm crossed  led inv +on-line past";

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
    const std::vector<DrawingRecord> ra = fixed_records(a), rb = fixed_records(b);
    if (ra != rb) {
        sound = false;
        std::size_t k = 0;
        while (k < ra.size() && k < rb.size() && ra[k] == rb[k]) ++k;
        notes.push_back("records other than texts and leaders differ from number " + std::to_string(k + 1) +
                        " on (" + std::to_string(ra.size()) + " against " + std::to_string(rb.size()) + ")");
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
